// Visible bands, zoom switching and the walks over the shown streets, checked against brute force.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>

#include "mapdata/record_windows.h"
#include "mapdata/street_walk.h"
#include "store_fixture.h"

using ::testing::ElementsAre;

namespace {

// Each test writes a street set into the folder of a fresh StoreMachine, opens it into an area and
// then walks it with a view made of a window and the shown types. The sorted part of a set is
// ordered by the smaller y of each street, so a view needs just one run of it, from band_first up
// to but not including band_end, plus the unsorted tail behind it. The walks and band calculations
// leave their results in shared state: the area descriptors, area_switch_mode and current_street.
// The checks therefore read that state straight after the call that set it, before another view
// replaces it.
constexpr int HIDDEN_TYPE = 5;

StreetTypeSwitches all_but_hidden_type() {
    StreetTypeSwitches switches{};
    switches.fill(true);
    switches[HIDDEN_TYPE] = false;
    return switches;
}

// Starting at WALK_START also brings the area's band up to date for the view, so callers can check
// band_first and band_end afterwards without computing them. Each index returned is the starting
// point of the next step, and the view must stay the same until WALK_END.
std::vector<std::int32_t> walk(AreaNumber area, const StreetWalkView& view) {
    std::vector<std::int32_t> streets;
    for (std::int32_t s = next_visible_street(WALK_START, area, view); s != WALK_END; s = next_visible_street(s, area, view))
        streets.push_back(s);
    return streets;
}

// Takes and returns a copy, so it can wrap a street inside an initializer list.
StreetBytes of_hidden_type(StreetBytes street) {
    street.type = HIDDEN_TYPE;
    return street;
}

StreetBytes deleted(StreetBytes street) {
    street.deleted = true;
    return street;
}

// The smaller y is the sort key whichever end comes first, and y grows southwards, so this is the
// northern end of the street.
int min_y(const StreetBytes& street) { return std::min(street.ya, street.yb); }
int max_y(const StreetBytes& street) { return std::max(street.ya, street.yb); }

// Sorted streets with many equal keys (on a 10-unit grid) spanning up to 99 units, then an unsorted tail;
// some deleted, some of a hidden type.
SetFiles random_sorted_set(std::mt19937& random, int sorted, int tail) {
    SetFiles set;
    std::uniform_int_distribution<int> key(1, 300);
    std::uniform_int_distribution<int> span(0, 99);
    std::uniform_int_distribution<int> coordinate(1, 3500);
    std::uniform_int_distribution<int> one_in(0, 9);
    std::vector<int> keys;
    // Keys run from 10 to 3000 in steps of 10. With only 300 possible values, a sorted part of
    // more than 300 streets must contain equal keys.
    for (int i = 0; i < sorted; ++i) keys.push_back(key(random) * 10);
    std::sort(keys.begin(), keys.end());
    const auto add = [&](int y, int other_y) {
        StreetBytes street{coordinate(random), y, coordinate(random), other_y, 0};
        if (one_in(random) == 0) street.type = HIDDEN_TYPE;
        if (one_in(random) == 0) street.deleted = true;
        // Half the streets are stored with their ends reversed. The key is the smaller y either
        // way, so the swap doesn't disturb the sorting.
        if (one_in(random) < 5) std::swap(street.ya, street.yb);
        set.streets.push_back(street);
    };
    // The second y is at most 99 beyond the key. The tests rely on this limit: a longer street
    // could reach into a view from north of the 100-unit margin and be missed.
    for (const int y : keys) add(y, y + span(random));
    for (int i = 0; i < tail; ++i) add(coordinate(random), coordinate(random));
    // sort_max is the number of leading streets in key order; whatever follows is the tail.
    set.header.sort_max = sorted;
    set.names = {"ANY ST"};
    return set;
}

TEST(StreetWalk, BandsMatchABruteForceWalkOnRandomViews) {
    // The fixed seed gives the same streets and views on each run of a build, so a failure can be
    // repeated.
    std::mt19937 random(1866);
    StoreMachine store;
    const int sorted = 400;
    const SetFiles set = random_sorted_set(random, sorted, 25);
    store.write_set("city", set);
    ASSERT_TRUE(store.open(AreaNumber::A, "city"));

    std::uniform_int_distribution<int> top(1, 3300);
    std::uniform_int_distribution<int> height(0, 600);
    // The first tops lie around the point where y1 - 100 turns positive, and 110 puts the margin
    // on 10, the lowest possible key. At the other end, 3100 puts it on 3000, the highest possible
    // key, so from there on the band is empty and only the tail is walked.
    std::vector<int> tops = {1, 50, 100, 101, 110, 3000, 3100, 3200, 3300};
    for (int i = 0; i < 300; ++i) tops.push_back(top(random));
    // Views whose edges fall on keys.
    for (int i = 0; i < 60; ++i) tops.push_back(min_y(set.streets[static_cast<size_t>(i * 6)]) + (i % 2 ? 100 : 0));
    int views = 0;
    for (const int y1 : tops) {
        // Every seventh view, beginning with the first, has no height, so y1 equals y2.
        const int y2 = y1 + (views % 7 == 0 ? 0 : height(random));
        ++views;
        const StreetWalkView view{{1, static_cast<std::int16_t>(y1), 32000, static_cast<std::int16_t>(y2)},
                                  all_but_hidden_type()};

        std::vector<std::int32_t> expected;
        int keys_at_or_north_of_margin = 0;
        int keys_at_or_north_of_bottom = 0;
        for (int i = 0; i < static_cast<int>(set.streets.size()); ++i) {
            const StreetBytes& street = set.streets[static_cast<size_t>(i)];
            const int key = min_y(street);
            if (i < sorted && key <= std::max(y1 - 100, 0)) ++keys_at_or_north_of_margin;
            if (i < sorted && key <= y2) ++keys_at_or_north_of_bottom;
            // Tail streets are candidates wherever they lie. A sorted one needs a key above y1 -
            // 100: for y1 = 500, key 400 is left out because its street ends at 499 at the latest,
            // while key 410 is kept and may reach 509.
            const bool candidate = i >= sorted || (key > y1 - 100 && key <= y2);
            if (candidate && !street.deleted && street.type != HIDDEN_TYPE) expected.push_back(i);
        }
        const std::vector<std::int32_t> walked = walk(AreaNumber::A, view);
        EXPECT_EQ(walked, expected) << y1 << ".." << y2;
        // Both bounds are counts of sorted keys, which makes them indices too: the first is the
        // first street beyond the margin, the second the first street south of the view. Deleted
        // and hidden streets count here, though the walk skips them.
        EXPECT_EQ(area_descriptor(AreaNumber::A).band_first, keys_at_or_north_of_margin) << y1 << ".." << y2;
        EXPECT_EQ(area_descriptor(AreaNumber::A).band_end, keys_at_or_north_of_bottom) << y1 << ".." << y2;

        // What matters to the drawing: no street that reaches into the view is left out.
        const std::set<std::int32_t> visited(walked.begin(), walked.end());
        for (int i = 0; i < sorted; ++i) {
            const StreetBytes& street = set.streets[static_cast<size_t>(i)];
            if (street.deleted || street.type == HIDDEN_TYPE || max_y(street) < y1 || min_y(street) > y2) continue;
            EXPECT_TRUE(visited.count(i)) << "street " << i << " in view " << y1 << ".." << y2;
        }
        for (int i = 0; i < static_cast<int>(set.streets.size()); i += 7) {
            const int key = min_y(set.streets[static_cast<size_t>(i)]);
            // The position depends on the key alone, so deleted and hidden streets have one as
            // well. A key exactly at y1 - 100 counts as InBand here although the walk leaves it
            // out: for y1 = 210, key 110 is such a case.
            const BandPosition position = i >= sorted       ? BandPosition::UnsortedTail
                                          : key > y2        ? BandPosition::SouthOfView
                                          : key < y1 - 100  ? BandPosition::NorthOfBand
                                                            : BandPosition::InBand;
            EXPECT_EQ(street_band_position(i, AreaNumber::A, view.window), position) << i << " in " << y1 << ".." << y2;
        }
    }
}

// The walk a window of records at a time against the walk street by street: the same streets, each current
// as it is visited, the same street current at the end, whether the visits fetch other streets in between
// (which refills the window) or stop the walk.
TEST(StreetWalk, TheWalkByWindowsIsTheWalkStreetByStreet) {
    std::mt19937 random(2024);
    StoreMachine store;
    const int sorted = 5000;
    SetFiles set = random_sorted_set(random, sorted, 700);
    set.streets.back().deleted = true;  // passed over last, it is current at the end
    store.write_set("city", set);
    ASSERT_TRUE(store.open(AreaNumber::A, "city"));
    std::uniform_int_distribution<int> top(1, 3300), height(0, 900), any_street(0, sorted + 699);
    struct Visit {
        std::int32_t index;
        std::optional<StreetRecord> street;
        bool operator==(const Visit&) const = default;
    };
    for (int round = 0; round < 60; ++round) {
        const int y1 = top(random), y2 = y1 + height(random);
        const StreetWalkView view{{1, static_cast<std::int16_t>(y1), 32000, static_cast<std::int16_t>(y2)},
                                  all_but_hidden_type()};
        const int fetch_every = round % 3 == 0 ? 0 : 1 + round % 40;  // 0: the visits fetch nothing
        // Round 5, for example, fetches another street after every 6th visit and stops at the
        // 186th. A walk with fewer streets than that simply runs to its end.
        const int stop_after = round % 4 == 1 ? 1 + round * 37 : -1;    // -1: the walk runs to its end
        const std::int32_t fetched = any_street(random);
        const auto visit = [&](std::vector<Visit>& visits, std::int32_t index) {
            // The current street is copied before the fetch below, which may make another one
            // current.
            visits.push_back({index, current_street});
            if (fetch_every > 0 && visits.size() % static_cast<size_t>(fetch_every) == 0)
                (void)fetch_street_in_area(fetched, AreaNumber::A);
            return static_cast<int>(visits.size()) != stop_after;
        };

        // Both walks begin with the cache invalidated, so the second can't profit from streets the
        // first left there.
        invalidate_street_cache();
        std::vector<Visit> expected;
        compute_visible_bands(view.window);
        for (std::int32_t s = next_visible_street(WALK_START, AreaNumber::A, view); s != WALK_END;
             s = next_visible_street(s, AreaNumber::A, view))
            if (!visit(expected, s)) break;
        // Kept as a copy, because the second walk changes current_street again.
        const std::optional<StreetRecord> expected_at_end = current_street;

        invalidate_street_cache();
        std::vector<Visit> walked;
        // walk_computed_band is given no window and works on the bands as they stand, so they must
        // be computed for this view first.
        compute_visible_bands(view.window);
        const bool ended = walk_computed_band(AreaNumber::A, view.shown_types,
                                              [&](std::int32_t index, const StreetRecord& street) {
                                                  // Checked before visit runs, since its fetch may
                                                  // replace current_street.
                                                  EXPECT_EQ(street, *current_street);
                                                  return visit(walked, index);
                                              });
        ASSERT_EQ(walked, expected) << "round " << round;
        // The walk reports false only when a visit stopped it, even if that visit was to the last
        // street.
        EXPECT_EQ(ended, static_cast<int>(walked.size()) != stop_after) << "round " << round;
        EXPECT_EQ(current_street, expected_at_end) << "round " << round;
    }
}

TEST(StreetWalk, TheLastSortedStreetIsInTheBandOfAViewEndingAtItsKey) {
    StoreMachine store;
    SetFiles set;
    set.streets = {{1, 100, 9, 150, 0}, {1, 200, 9, 210, 0}, {1, 300, 9, 300, 0}, {1, 300, 9, 390, 0}};
    set.header.sort_max = 4;
    set.names = {"ANY ST"};
    store.write_set("town", set);
    ASSERT_TRUE(store.open(AreaNumber::A, "town"));
    StreetWalkView view{{1, 250, 32000, 300}, {}};
    view.shown_types.fill(true);
    // The margin is 150, so only key 100 falls north of the band. Street 1 is visited although it
    // ends at 210, above the view's top of 250: the band offers candidates, not exact hits.
    EXPECT_THAT(walk(AreaNumber::A, view), ElementsAre(1, 2, 3));
    // The result is the number of sorted keys at or below the given y, so equal keys are all
    // passed: 300 gives 4, while 299 stops after the keys 100 and 200.
    EXPECT_EQ(find_street_at_y(300, AreaNumber::A), 4);
    EXPECT_EQ(find_street_at_y(299, AreaNumber::A), 2);
    EXPECT_EQ(find_street_at_y(-5, AreaNumber::A), 0);
    EXPECT_EQ(find_street_at_y(100, AreaNumber::A), 1);
}

TEST(StreetWalk, WithoutASortedPartTheWholeFileIsTheTail) {
    StoreMachine store;
    SetFiles set;
    set.streets = {{1, 900, 9, 950, 0}, of_hidden_type({1, 20, 9, 20, 0}), {1, 5000, 9, 5010, 0}};
    set.names = {"ANY ST"};
    store.write_set("town", set);
    ASSERT_TRUE(store.open(AreaNumber::B, "town"));
    const StreetWalkView view{{1, 1, 100, 100}, all_but_hidden_type()};
    // Street 2 lies at y 5000, far outside the view of 1 to 100, but tail streets aren't compared
    // with the window. Only its type keeps street 1 out.
    EXPECT_THAT(walk(AreaNumber::B, view), ElementsAre(0, 2));
    EXPECT_EQ(area_descriptor(AreaNumber::B).band_first, 0);
    EXPECT_EQ(area_descriptor(AreaNumber::B).band_end, 0);
}

TEST(StreetWalk, TheWholeFileWalkSkipsDeletedAndHiddenStreetsInOrder) {
    StoreMachine store;
    SetFiles set;
    set.streets = {{1, 10, 9, 20, 0},
                   deleted({1, 30, 9, 40, 0}),
                   {1, 50, 9, 60, 0},
                   of_hidden_type({1, 5, 9, 6, 0}),
                   {1, 1, 9, 2, 0}};
    set.header.sort_max = 3;
    set.names = {"ANY ST"};
    store.write_set("town", set);
    ASSERT_TRUE(store.open(AreaNumber::C, "town"));
    std::vector<std::int32_t> streets;
    for (std::int32_t s = next_street_in_area(WALK_START, AreaNumber::C, all_but_hidden_type()); s != WALK_END;
         s = next_street_in_area(s, AreaNumber::C, all_but_hidden_type()))
        streets.push_back(s);
    EXPECT_THAT(streets, ElementsAre(0, 2, 4));
    EXPECT_EQ(area_descriptor(AreaNumber::C).band_first, 0);
    // The band spans the whole sorted part, 0 to sort_max, and street 4 is reached as part of the
    // tail.
    EXPECT_EQ(area_descriptor(AreaNumber::C).band_end, 3);
}

// A view no wider than A's threshold shows the sub-file set in B in its place; a wider one hides B. The bands
// of every loaded area follow each view, hidden or not.
TEST(StreetWalk, ZoomSwitchingFollowsTheThresholdAndEveryBandIsKeptCurrent) {
    StoreMachine store;
    SetFiles main;
    main.streets = {{1, 100, 9, 110, 0}, {1, 5000, 9, 5010, 0}};
    main.header.sort_max = 2;
    main.header.sub_filename = "detail";
    main.names = {"ANY ST"};
    // The three areas get the same streets, so one expected band per case holds for each of them.
    store.write_set("main", main);
    store.write_set("detail", main);
    store.write_set("other", main);
    ASSERT_TRUE(store.open(AreaNumber::A, "main"));
    ASSERT_TRUE(store.open(AreaNumber::B, "detail"));
    ASSERT_TRUE(store.open(AreaNumber::C, "other"));

    struct Case {
        bool sub_file_loaded;
        std::int16_t x1, x2, y1, y2;
        AreaSwitchMode mode;
        std::int32_t band_first, band_end;
    };
    // A width of 2000 still hides A, in either order of the x values, and 2001 hides B. In the
    // third case the margin is 5010, beyond both keys, which leaves an empty band at 2. The last
    // case has the width of the first but no sub-file, so nothing is hidden.
    const Case cases[] = {
        {true, 1000, 3000, 4950, 6000, AreaSwitchMode::AreaAHidden, 1, 2},
        {true, 3000, 1000, 1, 100, AreaSwitchMode::AreaAHidden, 0, 1},
        {true, 1000, 3001, 5110, 6000, AreaSwitchMode::AreaBHidden, 2, 2},
        {false, 1000, 3000, 1, 4999, AreaSwitchMode::AllShown, 0, 1},
    };
    for (const Case& c : cases) {
        // Set by hand for each case, so the switching doesn't depend on what opening the sets left
        // here.
        area_descriptor(AreaNumber::A).sub_file_loaded = c.sub_file_loaded;
        compute_visible_bands({c.x1, c.y1, c.x2, c.y2});
        EXPECT_EQ(area_switch_mode, c.mode) << c.x1 << ".." << c.x2;
        EXPECT_EQ(area_is_shown(AreaNumber::A), c.mode != AreaSwitchMode::AreaAHidden);
        EXPECT_EQ(area_is_shown(AreaNumber::B), c.mode != AreaSwitchMode::AreaBHidden);
        for (const AreaNumber area : ALL_AREAS) {
            EXPECT_EQ(area_descriptor(area).band_first, c.band_first) << area_index(area);
            EXPECT_EQ(area_descriptor(area).band_end, c.band_end) << area_index(area);
        }
    }
    // The y range passed separately replaces the window's own 1 to 100, which would have given a
    // band from 0 to 1.
    EXPECT_EQ(compute_bands_for_y({1000, 1, 3000, 100}, 4000, 5000), 2);  // the key 5000 is in
    EXPECT_EQ(area_descriptor(AreaNumber::B).band_first, 1);
}

TEST(StreetWalk, BitIndicesRunOverTheThreeAreas) {
    StoreMachine store;
    const auto streets = [](int count) {
        SetFiles set;
        set.streets.assign(static_cast<size_t>(count), {1, 1, 2, 2, 0});
        set.names = {"ANY ST"};
        return set;
    };
    store.write_set("a", streets(100));
    store.write_set("b", streets(50));
    store.write_set("c", streets(3));
    ASSERT_TRUE(store.open(AreaNumber::A, "a"));
    ASSERT_TRUE(store.open(AreaNumber::B, "b"));
    ASSERT_TRUE(store.open(AreaNumber::C, "c"));
    // A street number is the area's index times 1000000 plus the street's index, while bit indices
    // are packed by the streets loaded: C starts at 100 + 50 = 150, and street 7 of B gets 100 + 7
    // = 107. A bit index therefore holds only while the earlier areas keep their street counts.
    EXPECT_EQ(street_bit_index(StreetNumber{2000000}), 150);
    EXPECT_EQ(street_bit_index(StreetNumber{2000002}), 152);
    EXPECT_EQ(street_bit_index(StreetNumber{1000007}), 107);
    EXPECT_EQ(street_bit_index(StreetNumber{99}), 99);
}

}  // namespace
