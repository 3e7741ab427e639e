// The full-screen editor of one place's text: the place line and the free text of its block, typed in insert or
// overwrite mode, printed, appended to the send area, saved into the place file with F7, and left with F2
// without saving. The Editor menu's Text
// file item opens it. The text and what the keys do to it are the buffer's (place_text_buffer.h); this draws
// the buffer's lines on rows 0 to 22 with the key line below and reads the keys.
#pragma once

#include <string_view>

inline constexpr std::string_view PLACE_TEXT_KEY_LINE =
    " EDIT: F1:help F2:exit F3:prt F4:file F5:ins line F6:del line F7:save";
inline constexpr std::string_view PLACE_TEXT_END_MARKER =
    "---------------------END OF TEXT--------------------------------";
// Also the answer to a block with more text lines than the editor holds: it is not opened, and nothing changes.
inline constexpr std::string_view PLACE_TEXT_BUFFER_TOO_SMALL = "Not enough memory to load text buffer.";
inline constexpr std::string_view NO_PLACE_FILE_CHOSEN = "No place filename has been selected yet.";
inline constexpr std::string_view PLACE_TEXT_TO_PRINTER = "Sending text to printer...";
inline constexpr std::string_view PLACE_TEXT_TO_SEND_AREA = "Sending text to file send area...";
inline constexpr std::string_view PLACE_TEXT_OUTPUT_FAILED = "*** Can't read/write text information *** ";
// The line that goes before a block sent to the printer or the send area.
inline constexpr std::string_view PLACE_TEXT_OUTPUT_SEPARATOR = "----------";

// Insert mode (else overwrite), kept from one run of the editor to the next; overwrite when the program starts.
extern bool editor_insert_mode;

// Edits the text of the place (nothing for an index outside the table). A place file that cannot be read, or a
// block that does not fit, is told with a key wait and the map stays as it was; otherwise the editor ends with
// a redraw of the map that keeps its labels, or with a new one when a save moved the place.
void edit_place_text(int place_index);
