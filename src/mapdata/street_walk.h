// The streets that can lie in the view: per area a band of the sorted part, bounded by a binary search on
// each street's smaller y, followed by the unsorted tail, which is always walked whole; which areas are
// shown at the current zoom (area A, or in its place the sub-file set loaded into area B); and the tests
// that every walk applies to a street (deleted, street type switched off).
//
// Invariant of a band: it holds every sorted street whose smaller y lies from view_y1 - 100 (exclusive) to
// view_y2 (inclusive), so every sorted street that reaches into the view is in it, since none spans 100
// map units in y. Sort keys are compared as signed 16-bit numbers.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "common/base/geometry.h"
#include "mapdata/areas.h"
#include "mapdata/format/settings_record.h"
#include "mapdata/record_windows.h"

// The display switch of each street type, true = shown; the settings record holds them.
using StreetTypeSwitches = std::array<bool, STREET_TYPE_COUNT>;

enum class AreaSwitchMode : std::int16_t {
    AllShown = 0,
    AreaAHidden = 1,  // the sub-file set in area B stands in for area A
    AreaBHidden = 2,
};
// The zoom switching state of the last band computation.
extern AreaSwitchMode area_switch_mode;

inline constexpr std::int32_t WALK_END = -2;
inline constexpr std::int32_t WALK_START = -1;

// What a walk over the shown streets needs from the view and the settings.
struct StreetWalkView {
    Box window;  // map units, y1 <= y2
    StreetTypeSwitches shown_types{};
};

// Sets area_switch_mode from the view's width and A's threshold, and the band of every loaded area.
void compute_visible_bands(const Box& view);
// The same with the band running from lower_y to upper_y (the mode still from the view's width); gives
// area C's band end.
std::int32_t compute_bands_for_y(const Box& view, int lower_y, int upper_y);
// The bands and the switching mode as last computed, for a walk that narrows them to put them back.
struct ComputedBands {
    struct Band {
        std::int32_t first = 0;
        std::int32_t end = 0;
    };
    std::array<Band, AREA_COUNT> bands{};
    AreaSwitchMode mode = AreaSwitchMode::AllShown;
};
[[nodiscard]] ComputedBands computed_bands();
void restore_computed_bands(const ComputedBands& kept);
// False for area A when mode is AreaAHidden and for area B when it is AreaBHidden: callers walk the areas
// A, B and C in turn and leave out a hidden one.
[[nodiscard]] bool area_is_shown(AreaNumber area);

// The first sorted street index whose sort key is above y (a negative y counts as 0); the number of sorted
// streets when none is. 0 for an unused area.
[[nodiscard]] std::int32_t find_street_at_y(int y, AreaNumber area);
// The streets counted as sorted: sort_max, but never beyond street_max.
[[nodiscard]] std::int32_t sorted_street_count(AreaNumber area);

// The next shown street after `previous` (WALK_START begins, computing the bands) in the band and then the
// unsorted tail, made current; WALK_END when no more, or when a street cannot be read. The walk does not
// test a street against the view.
[[nodiscard]] std::int32_t next_visible_street(std::int32_t previous, AreaNumber area, const StreetWalkView& view);
// The same walk over the bands as they were last computed (compute_bands_for_y narrows them), not computing
// them again: WALK_START begins at the area's band_first.
[[nodiscard]] std::int32_t next_street_in_computed_band(std::int32_t previous, AreaNumber area,
                                                        const StreetTypeSwitches& shown_types);
// The same over the whole file, 0 to street_max - 1; it sets the area's band to the whole sorted part.
[[nodiscard]] std::int32_t next_street_in_area(std::int32_t previous, AreaNumber area,
                                               const StreetTypeSwitches& shown_types);

// The walk of next_visible_street over a whole area, from its band as last computed, taking the records
// a window at a time: visit(index, street) is called with each shown street made current (street is the same
// record, held in the window), and returns false to stop the walk, which then returns false. At the end
// current_street is what next_visible_street leaves.
template <typename Visit>
bool walk_computed_band(AreaNumber area, const StreetTypeSwitches& shown_types, Visit visit);

enum class BandPosition {
    NorthOfBand = -1,  // its smaller y is below view_y1 - 100: it cannot reach the view
    InBand = 0,
    SouthOfView = 1,  // its smaller y is above view_y2
    UnsortedTail = 2,
};
[[nodiscard]] BandPosition street_band_position(std::int32_t index, AreaNumber area, const Box& view);
[[nodiscard]] bool is_sorted_street(std::int32_t index, AreaNumber area);
// True when the display switch of current_street's type is on.
[[nodiscard]] bool street_type_shown(const StreetTypeSwitches& shown_types);

// The running number of a street over the three areas, for tables of one bit per street: A's streets,
// then B's, then C's.
[[nodiscard]] std::int32_t street_bit_index(StreetNumber number);

template <typename Visit>
bool walk_computed_band(AreaNumber area, const StreetTypeSwitches& shown_types, Visit visit) {
    const AreaDescriptor& descriptor = area_descriptor(area);
    std::int32_t candidate = descriptor.band_first;
    for (;;) {
        const std::int32_t sorted = sorted_street_count(area);
        const std::int32_t count = std::max(descriptor.header.street_max, 0);
        if (candidate >= descriptor.band_end && candidate < sorted) candidate = sorted;
        if (candidate >= count) return true;
        // A set whose count promises more streets than its file holds ends here.
        const std::span<const StreetRecord> held = streets_held_from(candidate, area);
        if (held.empty()) {
            current_street.reset();
            return true;
        }
        // The records held, up to the band's end while in the band.
        const std::int32_t stop = candidate < descriptor.band_end ? std::min(descriptor.band_end, count) : count;
        const auto looked_at = static_cast<size_t>(std::min(static_cast<std::int32_t>(held.size()), stop - candidate));
        const std::uint64_t fills = street_window_fills();
        const std::int32_t band_end = descriptor.band_end;
        std::int32_t next = candidate + static_cast<std::int32_t>(looked_at);
        bool last_passed_over = false;
        for (size_t k = 0; k < looked_at; ++k) {
            const StreetRecord& street = held[k];
            last_passed_over = street.deleted() || !shown_types[static_cast<size_t>(street.street_type())];
            if (last_passed_over) continue;
            current_street = street;
            if (!visit(candidate + static_cast<std::int32_t>(k), street)) return false;
            // A visit that fetched streets or moved the band: the walk goes on as the next fetch would.
            if (street_window_fills() != fills || descriptor.band_end != band_end) {
                next = candidate + static_cast<std::int32_t>(k) + 1;
                break;
            }
        }
        // A fetch of each street in turn leaves the last one looked at current, when it was passed over.
        if (last_passed_over) current_street = held[looked_at - 1];
        candidate = next;
    }
}
