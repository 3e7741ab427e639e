/*
 * Turns the global map cursor, which it only reads, into lines of text shown as the titles of a
 * popup with a single item. The x,y line is built first because both layouts use it; when a
 * projection is available, a longer list with the angles replaces the short one and x,y moves to
 * its end.
 */
#include "search/cursor_position.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/console/popup_menu.h"
#include "search/degrees_minutes_seconds.h"
#include "search/map_projection.h"
#include "search/projection_of_loaded_sets.h"
#include "view/view_window.h"

namespace {

constexpr std::string_view TITLE = "--- Cursor Position ---";
constexpr std::string_view XY_TITLE = "X,Y Coords =";

template <typename... Values>
std::string formatted(const char* format, Values... values) {
    char text[160];
    // Longer text is cut to 159 characters. The values pass through C varargs, so their types must
    // match the format.
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

std::optional<LatLong> cursor_latlong() {
    const std::optional<ProjectionConstants> projection = projection_available();
    if (!projection) return std::nullopt;
    return xy_to_latlong(*projection, map_cursor);
}

}  // namespace

void show_cursor_position() {
    const std::string xy = formatted("  %d, %d", map_cursor.x, map_cursor.y);
    std::vector<std::string> titles = {std::string(TITLE), std::string(XY_TITLE), xy};
    if (const std::optional<LatLong> position = cursor_latlong()) {
        // The sign survives on a zero: -0.5 splits into -0, 30 and 0, which %.0lf prints as
        // -0:30:0.
        const DegreesMinutesSeconds latitude = split_degrees(position->latitude);
        const DegreesMinutesSeconds longitude = split_degrees(position->longitude);
        titles = {std::string(TITLE),
                  "Lat,Long (decimal) =",
                  formatted("  %lf, %lf", position->latitude, position->longitude),
                  "Lat,Long (deg:min:sec) =",
                  formatted("  %.0lf:%.0lf:%.0lf    %.0lf:%.0lf:%.0lf", latitude.degrees, latitude.minutes,
                            latitude.seconds, longitude.degrees, longitude.minutes, longitude.seconds),
                  std::string(XY_TITLE),
                  xy};
    }
    // Declared before the popup opens, so it lives until after the popup is closed.
    const PopupLevel level;
    (void)popup_menu(titles, {"ESC or press RETURN"});
    popup_menu_close();
}
