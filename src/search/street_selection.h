// The selection of a whole street: every segment in the view with the same memory area, street type and name
// number as a given one is marked and drawn thick. The street editor shows the user this way which segments
// belong to the street, and then works on the marked ones only.
#pragma once

#include "mapdata/street_numbers.h"
#include "search/street_marks.h"

enum class MarkingEnd { marked, stopped };  // stopped: by ESC, the marks set so far kept

struct StreetSelection {
    StreetMarks marks;
    MarkingEnd end = MarkingEnd::marked;
};

// Shows "One moment please...     <ESC to end selection>", then marks the street of the start segment in new
// marks that cover every street of the loaded areas.
[[nodiscard]] StreetSelection select_whole_street(StreetNumber start);

// Marks and draws thick each shown segment that crosses the view window and has the start segment's area,
// type and name number, the start segment itself among them when it crosses the view. ESC stops it.
[[nodiscard]] MarkingEnd mark_street_segments(StreetNumber start, StreetMarks& marks);
