// The streets of a name, found through the name index or by scanning, in full and in the view, with the
// progress texts each call shows; and damaged indexes that must end an enumeration.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "mapdata/name_search.h"
#include "mapdata/record_windows.h"
#include "store_fixture.h"

namespace {

constexpr int HIDDEN_TYPE = 5;
// More calls than any fixture has streets: an enumeration that gets here would not have ended.
constexpr int CALL_LIMIT = 40;

struct Step {
    std::int32_t street;
    std::string note;  // what the call left on the message line
    friend bool operator==(const Step&, const Step&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Step& step) {
        return out << "{" << step.street << ", \"" << step.note << "\"}";
    }
};

enum class Variant { Plain, InView, All };

StreetWalkView view_of(Box window) {
    StreetWalkView view{window, {}};
    view.shown_types.fill(true);
    view.shown_types[HIDDEN_TYPE] = false;
    return view;
}

std::int32_t call_variant(Variant variant, std::int32_t name, std::int32_t previous, NameSearchState& state,
                          const StreetWalkView& view) {
    switch (variant) {
    case Variant::Plain: return next_street_with_name(name, previous, AreaNumber::A, state, view);
    case Variant::InView: return next_street_with_name_in_view(name, previous, AreaNumber::A, state, view);
    case Variant::All: return next_street_with_name_all(name, previous, AreaNumber::A, state, view.shown_types);
    }
    return NAME_SEARCH_END;
}

// Runs one enumeration as a caller does, up to its end or CALL_LIMIT calls, each call on a cleared message
// line. `between` runs after every call that found a street.
std::vector<Step> enumerate(StoreMachine& store, Variant variant, std::int32_t name, const StreetWalkView& view,
                            NameSearchState& state, const std::function<void()>& between = {}) {
    std::vector<Step> steps;
    state = NameSearchState::First;
    std::int32_t previous = -1;
    for (int call = 0; call < CALL_LIMIT; ++call) {
        std::int32_t street = 0;
        store.dialogue.line.clear();
        store.notices_of([&] { street = call_variant(variant, name, previous, state, view); });
        steps.push_back({street, store.dialogue.line});
        if (street < 0) break;
        if (between) between();
        previous = street;
    }
    return steps;
}

Bytes kv4_bytes(const std::vector<std::pair<std::int32_t, std::int32_t>>& entries) {
    Bytes bytes = companion_header_bytes("STREET FILE4");
    for (const auto& [first, last] : entries) put32(bytes, first), put32(bytes, last);
    return bytes;
}

// The links of streets 0 to count - 1; a street not given ends its chain.
Bytes kv5_bytes(int count, const std::map<std::int32_t, std::int32_t>& links) {
    Bytes bytes = companion_header_bytes("STREET FILE5");
    for (std::int32_t street = 0; street < count; ++street) {
        const auto link = links.find(street);
        put32(bytes, link == links.end() ? -1 : link->second);
    }
    return bytes;
}

StreetBytes deleted(StreetBytes street) {
    street.deleted = true;
    return street;
}

constexpr std::int32_t MAIN = 0, OAK = 1, HIGHWAY = 2, NO_STREETS = 3, NORTH = 4, BEYOND_INDEX = 5;
constexpr Box CITY_VIEW{1000, 1000, 2000, 2000};

// The view's band holds the sorted streets 4 to 12 (keys above 900, up to 2000); 0 to 3 lie north of it,
// 13 to 15 south of the view, 16 to 22 are the unsorted tail. x 5000 lies beside the view.
SetFiles city_set() {
    SetFiles set;
    set.streets = {
        {1500, 100, 1500, 150, MAIN},                   // 0
        {1500, 200, 1500, 210, NORTH},                  // 1
        {1500, 300, 1500, 310, NORTH},                  // 2
        {1500, 850, 1500, 860, HIGHWAY},                // 3
        {5000, 960, 5000, 970, MAIN},                   // 4
        {1500, 1050, 1500, 950, HIGHWAY},               // 5: reaches into the view from the margin
        {1500, 1100, 1500, 1200, OAK},                  // 6
        {1500, 1200, 1500, 1210, MAIN},                 // 7
        {1500, 1300, 1500, 1310, HIGHWAY, HIDDEN_TYPE}, // 8: of a type switched off
        {5000, 1400, 5000, 1410, OAK},                  // 9
        {1500, 1500, 1500, 1510, MAIN},                 // 10
        {1500, 1550, 1500, 1560, MAIN},                 // 11: renamed after the index was made, not chained
        {1500, 1600, 1500, 1610, HIGHWAY},              // 12
        {1500, 2500, 1500, 2510, OAK},                  // 13
        {1500, 2600, 1500, 2610, MAIN},                 // 14
        {1500, 2700, 1500, 2710, HIGHWAY},              // 15
        deleted({1400, 1400, 1400, 1450, MAIN}),        // 16: deleted after the index was made
        {5000, 1000, 5000, 1100, OAK},                  // 17
        {5000, 1800, 5000, 1900, HIGHWAY},              // 18
        {1300, 1700, 1300, 1750, MAIN},                 // 19
        {1200, 1800, 1200, 1900, OAK},                  // 20
        {1100, 1100, 1900, 1900, HIGHWAY},              // 21
        {1000, 500, 1000, 2500, OAK},                   // 22: crosses the whole view
    };
    set.header.sort_max = 16;
    set.names = {"MAIN ST", "OAK ST", "LONG HWY", "EMPTY LN", "NORTH RD", "NEW ST"};
    set.kv4 = kv4_bytes({{0, 19}, {6, 22}, {-2, -1}, {-1, -1}, {1, 2}});
    set.kv5 = kv5_bytes(23, {{0, 4}, {4, 7}, {7, 10}, {10, 14}, {14, 16}, {16, 19},  // MAIN
                             {6, 9}, {9, 13}, {13, 17}, {17, 20}, {20, 22},          // OAK
                             {1, 2}});                                               // NORTH
    return set;
}

TEST(NameSearch, StreetsOfANameComeInTheOrderOfItsIndexEntryOrOfTheScan) {
    StoreMachine store;
    store.write_set("city", city_set());
    ASSERT_TRUE(store.open(AreaNumber::A, "city"));
    const StreetWalkView view = view_of(CITY_VIEW);
    const std::string band_scan = "Searching....";
    const std::string tail_scan = "Searching unsorted streets...";

    struct Case {
        const char* what;
        std::int32_t name;
        Variant variant;
        std::vector<Step> steps;
        NameSearchState state_at_end;
    };
    const Case cases[] = {
        {"a chain as it stands, deleted streets too", MAIN, Variant::Plain,
         {{0, ""}, {4, ""}, {7, ""}, {10, ""}, {14, ""}, {16, ""}, {19, ""}, {-1, ""}}, NameSearchState::Chained},
        {"the whole file follows the chain too", MAIN, Variant::All,
         {{0, ""}, {4, ""}, {7, ""}, {10, ""}, {14, ""}, {16, ""}, {19, ""}, {-1, ""}}, NameSearchState::Chained},
        // Starts north: the band is scanned (4 lies beside the view); then the chain, which leaves out 11, until
        // it passes the view, and the tail is scanned, without the deleted 16.
        {"a chain starting north of the view", MAIN, Variant::InView,
         {{7, band_scan}, {10, ""}, {19, tail_scan}, {-1, ""}}, NameSearchState::Chained},
        // The chain passes 9 beside the view; the tail is scanned past 17, beside it too; the chain goes on
        // from 20.
        {"a chain reaching south of the view", OAK, Variant::InView,
         {{6, ""}, {20, tail_scan}, {22, ""}, {-1, ""}}, NameSearchState::Chained},
        {"an unchained name: the band and the tail, shown streets only", HIGHWAY, Variant::Plain,
         {{5, "Searching..."}, {12, ""}, {18, ""}, {21, ""}, {-1, ""}}, NameSearchState::Unchained},
        {"an unchained name in view: the same streets, untested", HIGHWAY, Variant::InView,
         {{5, "Searching..."}, {12, ""}, {18, ""}, {21, ""}, {-1, ""}}, NameSearchState::Unchained},
        {"an unchained name over the whole file, silently", HIGHWAY, Variant::All,
         {{3, ""}, {5, ""}, {12, ""}, {15, ""}, {18, ""}, {21, ""}, {-1, ""}}, NameSearchState::Unchained},
        {"first and last street north of the view: no scan", NORTH, Variant::InView, {{-1, ""}},
         NameSearchState::Chained},
        {"first and last street north, not in view", NORTH, Variant::Plain, {{1, ""}, {2, ""}, {-1, ""}},
         NameSearchState::Chained},
        {"a name without streets", NO_STREETS, Variant::Plain, {{-1, ""}}, NameSearchState::Chained},
        {"a name without streets in view", NO_STREETS, Variant::InView, {{-1, ""}}, NameSearchState::Chained},
        {"a name without streets, whole file", NO_STREETS, Variant::All, {{-1, ""}}, NameSearchState::Chained},
        {"a name beyond the end of the index", BEYOND_INDEX, Variant::InView, {{-1, ""}}, NameSearchState::Chained},
    };
    for (const Case& c : cases) {
        NameSearchState state = NameSearchState::First;
        EXPECT_THAT(enumerate(store, c.variant, c.name, view, state), ::testing::ElementsAreArray(c.steps)) << c.what;
        EXPECT_EQ(state, c.state_at_end) << c.what;
    }
}

// The intersection search walks a view between two calls of its whole-file enumeration; the walk moves
// the band, and the enumeration must still go over the whole file.
TEST(NameSearch, AWalkOfAViewBetweenCallsLeavesTheWholeFileEnumerationWhole) {
    StoreMachine store;
    store.write_set("city", city_set());
    ASSERT_TRUE(store.open(AreaNumber::A, "city"));
    const StreetWalkView narrow_view = view_of({1000, 1000, 1100, 1100});
    const auto walk_narrow_view = [&] {
        for (std::int32_t s = next_visible_street(WALK_START, AreaNumber::A, narrow_view); s != WALK_END;
             s = next_visible_street(s, AreaNumber::A, narrow_view)) {
        }
    };
    NameSearchState state = NameSearchState::First;
    const std::vector<Step> steps =
        enumerate(store, Variant::All, HIGHWAY, view_of(CITY_VIEW), state, walk_narrow_view);
    EXPECT_THAT(steps, ::testing::ElementsAre(Step{3, ""}, Step{5, ""}, Step{12, ""}, Step{15, ""}, Step{18, ""},
                                              Step{21, ""}, Step{-1, ""}));
}

// A damaged name index ends the enumeration, with streets of the set only. Streets 0 to 2 count as sorted,
// but 2 lies north of the other two; 3 to 5 are the tail; all but 2 lie in the view, all but 1 carry name 0.
TEST(NameSearch, ADamagedIndexEndsEveryEnumeration) {
    SetFiles set;
    set.streets = {{1000, 1000, 1100, 1010, 0}, {1000, 1010, 1100, 1020, 1}, {1000, 100, 1100, 110, 0},
                   {1000, 1200, 1100, 1210, 0}, {1000, 1300, 1100, 1310, 0}, {1000, 1400, 1100, 1410, 0}};
    set.header.sort_max = 3;
    set.names = {"ELM ST", "FIR ST"};
    const StreetWalkView view = view_of({900, 900, 2000, 2000});

    struct Case {
        const char* what;
        std::pair<std::int32_t, std::int32_t> entry;
        std::map<std::int32_t, std::int32_t> links;
        std::vector<std::int32_t> found;          // by the plain and the whole-file enumerations
        std::vector<std::int32_t> found_in_view;
    };
    const Case cases[] = {
        {"a link back to an earlier street", {3, 5}, {{3, 4}, {4, 3}}, {3, 4, -1}, {3, 4, -1}},
        {"a link to the street itself", {3, 3}, {{3, 3}}, {3, -1}, {3, -1}},
        {"a link to the first index beyond the set", {3, 6}, {{3, 6}}, {3, -1}, {3, -1}},
        {"a link far beyond the set", {3, 999999}, {{3, 999999}}, {3, -1}, {3, -1}},
        {"a link of -2", {3, 5}, {{3, -2}}, {3, -1}, {3, -1}},
        {"a link of -7", {3, 5}, {{3, -7}}, {3, -1}, {3, -1}},
        {"a first street beyond the set", {6, 6}, {}, {-1}, {-1}},
        {"a first street far beyond the set", {999999, 999999}, {}, {-1}, {-1}},
        {"a first street of -3", {-3, 5}, {{3, 4}}, {-1}, {-1}},
        // In view: 0, then 2 north of the band, whose scan must not find 0 again.
        {"a chain that leads north again", {0, 3}, {{0, 2}, {2, 3}}, {0, 2, 3, -1}, {0, 3, -1}},
    };
    for (const Case& c : cases) {
        StoreMachine store;
        set.kv4 = kv4_bytes({c.entry, {-1, -1}});
        set.kv5 = kv5_bytes(6, c.links);
        store.write_set("town", set);
        ASSERT_TRUE(store.open(AreaNumber::A, "town")) << c.what;
        const auto streets_of = [&](Variant variant) {
            NameSearchState state = NameSearchState::First;
            std::vector<std::int32_t> streets;
            for (const Step& step : enumerate(store, variant, 0, view, state)) streets.push_back(step.street);
            return streets;
        };
        EXPECT_EQ(streets_of(Variant::Plain), c.found) << c.what;
        EXPECT_EQ(streets_of(Variant::All), c.found) << c.what;
        EXPECT_EQ(streets_of(Variant::InView), c.found_in_view) << c.what;
    }
}

}  // namespace
