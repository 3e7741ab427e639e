// Auto-Place: every place that has no position yet (x or y below 1) is given one from its text, by the street
// address on its first text line (with the zip code of the second) or else by the latitude and longitude of an
// "@LL" line, and every step is reported line by line in the message area, echoed to the printer and the send
// area when those echoes are on. The Editor menu starts it with a question; start-up with /AP runs it without
// questions.
#pragma once

#include <string_view>

inline constexpr std::string_view AUTO_PLACE_BAR = "Auto-Place:  |Start |F1-Help |ESC ";
inline constexpr std::string_view CANNOT_READ_PLACE_FILE_FOR_PLACING = "Can't read place file. ";

enum class AutoPlaceRun {
    from_editor,  // asks before it starts, waits for a key at the end and draws the map again
    at_start_up,  // starts at once and leaves the report on the screen
};

// ESC between two places, or during an address search, ends it; the places placed so far keep their positions.
void auto_place(AutoPlaceRun run);
