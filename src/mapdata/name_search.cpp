#include "mapdata/name_search.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "common/base/geometry.h"
#include "mapdata/record_windows.h"
#include "mapdata/store_dialogue.h"

namespace {

constexpr std::string_view UNCHAINED_SCAN_NOTE = "Searching...";
constexpr std::string_view BAND_SCAN_NOTE = "Searching....";
constexpr std::string_view TAIL_SCAN_NOTE = "Searching unsorted streets...";

bool street_in_set(std::int32_t index, AreaNumber area) {
    return index >= 0 && index < area_descriptor(area).header.street_max;
}

// The link must climb and stay in the set: a damaged .KV5 then ends the chain instead of circling in it.
std::int32_t chain_link_after(std::int32_t street, AreaNumber area) {
    read_chain_link(street, area);
    const std::int32_t link = current_chain_link;
    return link > street && street_in_set(link, area) ? link : NAME_SEARCH_END;
}

bool current_street_touches(const Box& window) {
    return current_street && segment_crosses_box_args(window, current_street->end_a(), current_street->end_b());
}

bool street_touches_view(std::int32_t street, AreaNumber area, const Box& window) {
    return fetch_street_in_area(street, area) && current_street_touches(window);
}

// The next street of the name that the walk step reaches after `previous` (WALK_START begins), made current;
// with a window, the next one whose segment touches it.
template <typename WalkStep>
std::int32_t walk_to_name(std::int32_t name_number, std::int32_t previous, WalkStep step,
                          std::optional<Box> window = std::nullopt) {
    for (std::int32_t street = step(previous); street >= 0; street = step(street))
        if (current_street->name_number == name_number && (!window || current_street_touches(*window)))
            return street;
    return NAME_SEARCH_END;
}

// The steps that the plain and the whole-file enumerations share; they differ in their walk and its note.
template <typename WalkStep>
std::int32_t next_street_of_name(std::int32_t name_number, std::int32_t previous, AreaNumber area,
                                 NameSearchState& state, WalkStep step, std::string_view scan_note) {
    switch (state) {
    case NameSearchState::First: {
        read_name_index(name_number, area);
        const std::int32_t first = current_name_index.first_street;
        if (first != NOT_CHAINED) {
            state = NameSearchState::Chained;
            return street_in_set(first, area) ? first : NAME_SEARCH_END;
        }
        state = NameSearchState::Unchained;
        if (!scan_note.empty()) store_dialogue.show_progress(scan_note);
        return walk_to_name(name_number, WALK_START, step);
    }
    case NameSearchState::Chained: return chain_link_after(previous, area);
    case NameSearchState::Unchained: return walk_to_name(name_number, previous, step);
    }
    return NAME_SEARCH_END;
}

// The first street of the name that touches the view, walking on after `previous` through the band and the
// tail, shown streets only.
std::int32_t first_street_of_name_in_view(std::int32_t name_number, std::int32_t previous, AreaNumber area,
                                          const StreetWalkView& view) {
    return walk_to_name(
        name_number, previous, [&](std::int32_t street) { return next_visible_street(street, area, view); },
        view.window);
}

}  // namespace

std::int32_t next_street_with_name(std::int32_t name_number, std::int32_t previous, AreaNumber area,
                                   NameSearchState& state, const StreetWalkView& view) {
    return next_street_of_name(
        name_number, previous, area, state,
        [&](std::int32_t street) { return next_visible_street(street, area, view); }, UNCHAINED_SCAN_NOTE);
}

std::int32_t next_street_with_name_all(std::int32_t name_number, std::int32_t previous, AreaNumber area,
                                       NameSearchState& state, const StreetTypeSwitches& shown_types) {
    // A walk of the view between two calls (the intersection search makes one) moves the band; the walk
    // over the whole file goes on over the whole sorted part.
    if (state == NameSearchState::Unchained) {
        AreaDescriptor& descriptor = area_descriptor(area);
        descriptor.band_first = 0;
        descriptor.band_end = sorted_street_count(area);
    }
    return next_street_of_name(
        name_number, previous, area, state,
        [&](std::int32_t street) { return next_street_in_area(street, area, shown_types); }, {});
}

std::int32_t next_street_with_name_in_view(std::int32_t name_number, std::int32_t previous, AreaNumber area,
                                           NameSearchState& state, const StreetWalkView& view) {
    const bool first_call = state == NameSearchState::First;
    for (std::int32_t street = previous;;) {
        street = next_street_with_name(name_number, street, area, state, view);
        if (street < 0 || state == NameSearchState::Unchained) return street;
        switch (street_band_position(street, area, view.window)) {
        case BandPosition::InBand:
        case BandPosition::UnsortedTail:
            if (street_touches_view(street, area, view.window)) return street;
            break;
        case BandPosition::SouthOfView:
            // The sorted part has no smaller key at a higher index: only the tail can still reach the view.
            store_dialogue.show_progress(TAIL_SCAN_NOTE);
            return first_street_of_name_in_view(name_number, sorted_street_count(area) - 1, area, view);
        case BandPosition::NorthOfBand: {
            // current_name_index is still the entry that the first call read.
            if (first_call && street_band_position(current_name_index.last_street, area, view.window) ==
                                  BandPosition::NorthOfBand)
                return NAME_SEARCH_END;
            store_dialogue.show_progress(BAND_SCAN_NOTE);
            compute_visible_bands(view.window);
            // Never back to this street or before it: in a set whose sorted part is out of order a chain can
            // lead north again after a street already returned.
            const std::int32_t walk_after = std::max(area_descriptor(area).band_first - 1, street);
            return first_street_of_name_in_view(name_number, walk_after, area, view);
        }
        }
    }
}
