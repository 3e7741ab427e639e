/*
 * Runs two nested key-driven menus that change the settings in place, so each choice takes effect
 * at once and shows in the texts built on the next pass. Numbers come through one prompt helper
 * that returns nothing when the entry is cancelled, and the old value then stays. The speed menu
 * is reached from the options bar, and the route is drawn again once it returns.
 */
#include "routing/travel_options.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/base/decimal_numbers.h"
#include "common/console/command_bar.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "routing/route_drawing.h"

namespace {

constexpr int NOT_ROUTED_TYPE = 6;
// Slot of the off-road speed in travel_speeds, after the slots 0 to 6 of street types 1 to 7. It
// matches menu key 8, since '8' - '1' = 7.
constexpr std::size_t OFF_ROAD_SPEED = 7;

bool metric() { return metric_units_in_use(settings) == DistanceUnits::kilometres; }

// Cuts the text at 199 characters. The values go straight to snprintf, so strings must be passed
// as C strings and each type must match its format.
template <typename... Values>
std::string formatted(const char* format, Values... values) {
    char text[200];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// The number typed at the prompt; nothing for an empty entry, ESC or a text that is no number.
std::optional<double> number_typed(const std::string& prompt) {
    show_prompt_line(prompt);
    std::string entry;
    if (input_line(entry, TRAVEL_OPTION_ENTRY_LENGTH) != KEY_ENTER || entry.empty()) return std::nullopt;
    return read_leading_real(entry);
}

}  // namespace

void travel_options() {
    for (;;) {
        const char* currency = metric() ? " " : "$";
        const char* distance = metric() ? "km" : "mile";
        const char* fuel_unit = metric() ? "km/L" : "mi/gal";
        const KeyCode key = command_prompt(
            BarChoice::items_only, formatted("Options: |Cost: %s%.2f/%s |Fuel Usage: %.1f %s |Speed |ESC ", currency,
                                             travel_cost_in_use(settings), distance, fuel_usage_in_use(settings),
                                             fuel_unit));
        if (key == KEY_ESC) return;
        if (key == 'C') {
            if (const auto cost = number_typed(formatted("Enter new Travel Cost/%s or ESC to cancel: ", distance)))
                settings.travel_cost = *cost;
        } else if (key == 'F') {
            if (const auto usage = number_typed(formatted("Enter fuel usage (%s) or ESC to cancel: ", fuel_unit)))
                settings.fuel_usage = *usage;
        } else if (key == 'S') {
            set_speeds();
            draw_route(route);
        }
    }
}

void set_speeds() {
    for (;;) {
        const std::vector<std::string> titles = {" --- Set Speed ---",
                                                 formatted("To set the travel speed (%s)", metric() ? "km/h" : "mph"),
                                                 "for a street, choose one:"};
        std::vector<std::string> items;
        // Names are indexed by the type itself but speeds by type - 1: type 3 takes name 3 and
        // speed slot 2.
        for (int type = 1; type <= 7; ++type) {
            const char* name = settings.street_type_names[static_cast<std::size_t>(type)].c_str();
            items.push_back(type == NOT_ROUTED_TYPE
                                ? formatted("%d. %13s: (not used)", type, name)
                                : formatted("%d. %13s: %d", type, name,
                                            settings.travel_speeds[static_cast<std::size_t>(type - 1)]));
        }
        items.push_back(formatted("8.      off-road: %d", settings.travel_speeds[OFF_ROAD_SPEED]));
        items.push_back("ESC");
        const KeyCode key = popup_menu(titles, items);
        if (key == KEY_ESC) return;
        popup_menu_close();
        // Keys outside 1 to 8 and the key of the unused type only bring the menu up again.
        if (key < '1' || key > '8' || key == '0' + NOT_ROUTED_TYPE) continue;
        const auto slot = static_cast<std::size_t>(key - '1');
        const std::string prompt =
            key == '8' ? std::string("Enter new off-road speed:")
                       : formatted("Enter new %s speed:", settings.street_type_names[slot + 1].c_str());
        // The limits are applied before the cast because 30000 fits in 16 bits while a larger
        // entry might not. The lower limit keeps a street type routable. So 45.9 becomes 45, 0.4
        // becomes 1 and 99999 becomes 30000.
        if (const auto speed = number_typed(prompt))
            settings.travel_speeds[slot] = static_cast<std::int16_t>(std::clamp(*speed, LOWEST_SPEED, HIGHEST_SPEED));
    }
}
