// The travel options: the cost and the fuel usage typed on the options bar, and the speed menu, whose entries
// are limited to 1 .. 30000 and truncated; type 6 asks nothing.
#include "routing/travel_options.h"

#include <gtest/gtest.h>

#include "routing_fixture.h"

namespace {

TEST(TravelOptions, TheCostAndFuelUsageTakeANumberAndKeepTheirValueOtherwise) {
    RoutingMachine machine;
    machine.machine().type("c").enter("0.5").type("f").enter("abc").type("f").press(BIOS_KEY_ESC);
    machine.machine().press(BIOS_KEY_ESC);
    travel_options();
    EXPECT_EQ(settings.travel_cost, 0.5);
    EXPECT_EQ(settings.fuel_usage, 20.0);
    EXPECT_EQ(machine.view.console.trimmed_row(24), "Options:  Cost: $0.50/mile  Fuel Usage: 20.0 mi/gal  Speed  ESC");
}

TEST(TravelOptions, ASpeedTypedIsLimitedAndTruncatedAndTypeSixAsksNothing) {
    RoutingMachine machine;
    machine.machine().type("1").enter("40000").type("2").enter("0.5").type("6").type("3").enter("27.9");
    machine.machine().type("4").enter("").type("8").enter("12").press(BIOS_KEY_ESC);
    set_speeds();
    EXPECT_EQ(settings.travel_speeds, (std::array<std::int16_t, 8>{30000, 1, 27, 20, 20, 1, 1, 12}));
}

}  // namespace
