// The walk over the streets that the map shows: the visible bands of the areas A, B and C, each followed by
// its unsorted tail, leaving out a hidden area, deleted streets and street types switched off. The street
// drawing and the name placement both walk this way, so a name is looked for on exactly the streets drawn.
#pragma once

#include <cstdint>
#include <type_traits>

#include "common/display/map_transform.h"
#include "mapdata/areas.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "mapdata/street_walk.h"
#include "view/view_window.h"

// The view window and the street type switches of the settings.
[[nodiscard]] inline StreetWalkView street_walk_view() {
    StreetWalkView view{map_view.window, {}};
    for (int type = 0; type < STREET_TYPE_COUNT; ++type)
        view.shown_types[static_cast<std::size_t>(type)] = street_type_switch_in_use(settings, type);
    return view;
}

// Calls visit(area, index) with each shown street made current, which the walk does not test against the
// view; visit returns false to stop the walk. False when it was stopped. A visit that takes a third argument
// is also given the street's record.
template <typename Visit> bool walk_shown_streets(const StreetWalkView& view, Visit visit) {
    compute_visible_bands(view.window);
    for (const AreaNumber area : ALL_AREAS) {
        if (!area_descriptor(area).used() || !area_is_shown(area)) continue;
        // As next_visible_street begins a walk, computing the bands.
        compute_visible_bands(view.window);
        const auto visit_in_area = [&](std::int32_t index, const StreetRecord& street) {
            if constexpr (std::is_invocable_v<Visit&, AreaNumber, std::int32_t, const StreetRecord&>)
                return visit(area, index, street);
            else
                return visit(area, index);
        };
        if (!walk_computed_band(area, view.shown_types, visit_in_area)) return false;
    }
    return true;
}
