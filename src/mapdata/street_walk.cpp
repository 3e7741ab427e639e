/*
 * Finds the streets that may touch a view without reading every record. The front part of each
 * area is sorted by smaller y, so a binary search gives a band of indices there; the unsorted tail
 * after it is walked in full. Bands and the switch mode are shared state: computing them for a new
 * view changes them for every walk in progress. The walks do not ask whether an area is hidden;
 * that is what area_is_shown is for.
 */
#include "mapdata/street_walk.h"

#include <algorithm>
#include <cstdlib>

#include "mapdata/record_windows.h"

// The initial value shows every area until bands are first computed.
AreaSwitchMode area_switch_mode = AreaSwitchMode::AllShown;

namespace {

AreaSwitchMode switch_mode_for(const Box& view) {
    const AreaDescriptor& area_a = area_descriptor(AreaNumber::A);
    if (!area_a.sub_file_loaded) return AreaSwitchMode::AllShown;
    const int width = std::abs(view.x2 - view.x1);
    // A width equal to the threshold still hides area A; one unit more hides B instead. Area C is
    // never hidden.
    return width <= area_a.header.threshold ? AreaSwitchMode::AreaAHidden : AreaSwitchMode::AreaBHidden;
}

// Bands of every loaded area, hidden or not, so that no walk meets a band of an older view.
void compute_bands(const Box& view, int lower_y, int upper_y) {
    area_switch_mode = switch_mode_for(view);
    for (const AreaNumber area : ALL_AREAS) {
        AreaDescriptor& descriptor = area_descriptor(area);
        // A street is sorted by its smaller y, so one that starts above the view can still reach
        // into it; the search therefore starts SORTED_SPAN_LIMIT further up.
        descriptor.band_first = find_street_at_y(lower_y - SORTED_SPAN_LIMIT, area);
        descriptor.band_end = find_street_at_y(upper_y, area);
    }
}

// A negative count in the header is taken as no streets.
std::int32_t street_count(AreaNumber area) { return std::max(area_descriptor(area).header.street_max, 0); }

// The walk from a candidate on: the band, then the tail, skipping deleted streets and hidden types.
std::int32_t walk_from(std::int32_t candidate, AreaNumber area, const StreetTypeSwitches& shown_types) {
    const AreaDescriptor& descriptor = area_descriptor(area);
    const std::int32_t sorted = sorted_street_count(area);
    const std::int32_t count = street_count(area);
    for (;; ++candidate) {
        // Jumps from the end of the band to the tail. With band_end 40, 100 sorted streets and 120
        // in all, candidate 40 becomes 100 and the walk goes on to 119.
        if (candidate >= descriptor.band_end && candidate < sorted) candidate = sorted;
        if (candidate >= count) return WALK_END;
        // A set whose count promises more streets than its file holds ends here.
        if (!fetch_street_in_area(candidate, area)) return WALK_END;
        // The street returned is left in current_street, ready for the caller.
        if (!current_street->deleted() && street_type_shown(shown_types)) return candidate;
    }
}

}  // namespace

// Here y1 must be the smaller y: the width is taken without regard to order, but these bounds are
// not.
void compute_visible_bands(const Box& view) { compute_bands(view, view.y1, view.y2); }

std::int32_t compute_bands_for_y(const Box& view, int lower_y, int upper_y) {
    compute_bands(view, lower_y, upper_y);
    return area_descriptor(AreaNumber::C).band_end;
}

// For a walk nested in another: keep the bands, compute new ones, then restore these.
ComputedBands computed_bands() {
    ComputedBands kept;
    kept.mode = area_switch_mode;
    for (const AreaNumber area : ALL_AREAS)
        kept.bands[area_index(area)] = {area_descriptor(area).band_first, area_descriptor(area).band_end};
    return kept;
}

// The kept bands are record indices, so they fit only while the sorted part is unchanged.
void restore_computed_bands(const ComputedBands& kept) {
    area_switch_mode = kept.mode;
    for (const AreaNumber area : ALL_AREAS) {
        area_descriptor(area).band_first = kept.bands[area_index(area)].first;
        area_descriptor(area).band_end = kept.bands[area_index(area)].end;
    }
}

bool area_is_shown(AreaNumber area) {
    if (area == AreaNumber::A) return area_switch_mode != AreaSwitchMode::AreaAHidden;
    if (area == AreaNumber::B) return area_switch_mode != AreaSwitchMode::AreaBHidden;
    return true;
}

std::int32_t sorted_street_count(AreaNumber area) {
    // A sort_max of 150 with 120 streets gives 120, so the sorted part never runs past the count.
    return std::clamp(area_descriptor(area).header.sort_max, 0, street_count(area));
}

// Gives the first sorted index whose key is greater than y. For keys 10, 20, 20, 35, a y of 20
// gives 3 and a y of 40 gives 4, so as an exclusive end it takes in the streets at y itself.
std::int32_t find_street_at_y(int y, AreaNumber area) {
    if (!area_descriptor(area).used()) return 0;
    const int wanted = std::max(y, 0);
    std::int32_t low = 0;
    std::int32_t high = sorted_street_count(area);
    while (low < high) {
        const std::int32_t middle = low + (high - low) / 2;
        // A record that cannot be read counts as lying beyond every y.
        const std::optional<std::int16_t> key = street_min_y(middle, area);
        if (!key || *key > wanted)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

std::int32_t next_visible_street(std::int32_t previous, AreaNumber area, const StreetWalkView& view) {
    if (previous < 0) {
        // Only the first call looks at the window, and it recomputes the bands of all areas; later
        // calls rely on nothing having changed them since.
        compute_visible_bands(view.window);
        return walk_from(area_descriptor(area).band_first, area, view.shown_types);
    }
    return walk_from(previous + 1, area, view.shown_types);
}

// Bands must have been computed before the first call, which starts at whatever band_first holds.
std::int32_t next_street_in_computed_band(std::int32_t previous, AreaNumber area,
                                         const StreetTypeSwitches& shown_types) {
    return walk_from(previous < 0 ? area_descriptor(area).band_first : previous + 1, area, shown_types);
}

std::int32_t next_street_in_area(std::int32_t previous, AreaNumber area, const StreetTypeSwitches& shown_types) {
    if (previous < 0) {
        // Widens this area's band to the whole sorted part and leaves it so; a later walk in
        // computed bands needs them computed or restored first.
        AreaDescriptor& descriptor = area_descriptor(area);
        descriptor.band_first = 0;
        descriptor.band_end = sorted_street_count(area);
        return walk_from(0, area, shown_types);
    }
    return walk_from(previous + 1, area, shown_types);
}

BandPosition street_band_position(std::int32_t index, AreaNumber area, const Box& view) {
    // The tail has no order by y, so it is sorted out before any key is read.
    if (!is_sorted_street(index, area)) return BandPosition::UnsortedTail;
    const std::optional<std::int16_t> key = street_min_y(index, area);
    // An unreadable record counts as south, in line with find_street_at_y, which places it beyond
    // every y.
    if (!key || *key > view.y2) return BandPosition::SouthOfView;
    if (*key < view.y1 - SORTED_SPAN_LIMIT) return BandPosition::NorthOfBand;
    return BandPosition::InBand;
}

bool is_sorted_street(std::int32_t index, AreaNumber area) { return index < sorted_street_count(area); }

// Judges the street fetched last, so the fetch must come first; after a failed one the answer is
// false.
bool street_type_shown(const StreetTypeSwitches& shown_types) {
    return current_street && shown_types[static_cast<size_t>(current_street->street_type())];
}

// Packs the areas without gaps, unlike the global numbers. With 300 streets in A and 200 in B,
// street 1000005 gives 305 and 2000007 gives 507. A changed count in A or B shifts the indices of
// the areas after it.
std::int32_t street_bit_index(StreetNumber number) {
    const StreetLocation location = split_street_number(number);
    std::int32_t before = 0;
    for (const AreaNumber area : ALL_AREAS) {
        if (area == location.area) break;
        before += street_count(area);
    }
    return before + location.index;
}
