// The printer command: the printer menu with the size adjustments, the title, and the page on the chosen
// printer (printing/printed_page.h). The command loop's printer key and the located-places display print a
// plain page; the route menu passes its route, the zip code search its streets, as what goes over the map.
#pragma once

#include <functional>
#include <string_view>

#include "printing/printed_page.h"

inline constexpr std::string_view NUMBER_IS_OUT_OF_RANGE = "Number is out of range.";

// The printer menu: 1 to 5 choose the printer, H and W ask for the height and width adjustment (taken above
// 0.09 and below 1.01, kept in the settings), F1 shows help; ESC leaves with the screen as it was. Then the
// title may be kept or edited (ESC leaves), and Y starts the job. For the route the drawing is also made on the
// screen before the job. After a job that was started the map is redrawn keeping its labels, also when no
// printer was chosen.
void print_map(PrintKind kind = PrintKind::plain, const std::function<void()>& draw_over_map = {});
