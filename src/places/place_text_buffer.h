// The text of one place as the full-screen text editor holds it, and every change the editor's keys make to it,
// without a screen: line 0 is the place line (position, type, name), the lines after it are the free text of the
// place's block. The buffer has lines 0 to 101 of at most 79 characters; the cursor reaches lines 0 to 100, and
// line 101 only takes what insertions push down, losing it at the next push.
//
// Invariants, kept by every function here: no line is longer than PLACE_TEXT_LINE_LENGTH; the cursor's first
// line shown lies in 0 .. PLACE_TEXT_LAST_FIRST_LINE, its row in 0 .. PLACE_TEXT_LAST_ROW, its column in
// 0 .. PLACE_TEXT_LAST_COLUMN, and its line (first + row) never passes PLACE_TEXT_LAST_CURSOR_LINE.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mapdata/place_table.h"

inline constexpr int PLACE_TEXT_LINE_COUNT = 102;
inline constexpr int PLACE_TEXT_LAST_LINE = 101;
inline constexpr int PLACE_TEXT_LAST_CURSOR_LINE = 100;
inline constexpr std::size_t PLACE_TEXT_LINE_LENGTH = 79;
// The text lines of a block that the buffer holds after its place line.
inline constexpr int PLACE_TEXT_MOST_TEXT_LINES = PLACE_TEXT_LINE_COUNT - 1;
// The screen shows 23 lines, rows 0 to 22, from the first line shown.
inline constexpr int PLACE_TEXT_ROWS = 23;
inline constexpr int PLACE_TEXT_LAST_ROW = PLACE_TEXT_ROWS - 1;
inline constexpr int PLACE_TEXT_LAST_FIRST_LINE = 79;
inline constexpr int PLACE_TEXT_LAST_COLUMN = 78;

struct PlaceTextBuffer {
    std::array<std::string, PLACE_TEXT_LINE_COUNT> lines;
};

// A line number below 0 is taken as 0; above 101 the line is empty (get) or nothing is stored (put).
[[nodiscard]] std::string text_editor_get_line(const PlaceTextBuffer& buffer, int line);
// The text replaces the line, cut to 79 characters.
void text_editor_put_line(PlaceTextBuffer& buffer, int line, std::string_view text);
// Pads the line with blanks up to the column, stores the character there, and cuts the line at 79.
void text_editor_put_char(PlaceTextBuffer& buffer, int line, int column, char c);

// Lines from this one to 100 move down one (line 101 takes line 100, its own text is lost) and this line is empty.
void open_place_text_line(PlaceTextBuffer& buffer, int line);
// The lines after this one move up one, and line 101 is empty: a line opened and deleted again gives the text back.
void delete_place_text_line(PlaceTextBuffer& buffer, int line);

// The editor's lines of a block's whole text lines: each has its trailing characters that are not visible cut and
// its tabs expanded to the next multiple of 8; a line longer than 79 characters then comes in pieces of 79, each a
// line of its own, so that nothing of it is dropped.
[[nodiscard]] std::vector<std::string> place_text_pieces(std::span<const std::string> whole_lines);

// The place's line (line 0) and its text lines loaded into the buffer; a block with more text lines than the
// buffer holds after line 0 is refused, the buffer left as it was. Trailing lines without a visible character are
// not counted: a saved block never keeps them.
enum class PlaceTextFit { fits, too_many_lines };
[[nodiscard]] PlaceTextFit fill_place_text_buffer(PlaceTextBuffer& buffer, const PlaceRecord& place,
                                                  std::span<const std::string> text_lines);

// The buffer filled with the place's line and the text of its block in the current place file (none for a place
// without a block). A file that cannot be read has been told to the user when the answer is cannot_read.
enum class PlaceTextLoad { loaded, cannot_read, too_many_lines };
[[nodiscard]] PlaceTextLoad load_place_text(PlaceTextBuffer& buffer, int place_index);

// The place of the cursor: the first line shown, the cursor's row on the screen and its column.
struct PlaceTextCursor {
    int first = 0;
    int row = 1;
    int column = 0;

    [[nodiscard]] int line() const { return first + row; }
    friend bool operator==(const PlaceTextCursor&, const PlaceTextCursor&) = default;
};

struct PlaceTextEditing {
    PlaceTextBuffer buffer;
    PlaceTextCursor cursor;
    bool insert_mode = false;  // else overwrite
};

// What the editor's keys do to the text and the cursor; the screen follows from the buffer and the cursor.
enum class PlaceTextKey {
    character,    // a printable character (blank to tilde) typed
    backspace,    // deletes the character left of the cursor on its line; never joins lines
    enter,        // insert mode: splits the line at the cursor; overwrite: the start of the next line
    right,
    left,
    up,
    down,
    home,         // column 0, then row 0 of the screen
    end,          // after the line's last visible character, then the bottom row
    page_up,
    page_down,
    insert,       // switches between insert and overwrite
    del,          // deletes at the cursor; at the end of a line in insert mode it joins the next one
    open_line,    // an empty line at the cursor line
    delete_line,  // the cursor line goes
};

[[nodiscard]] bool is_place_text_character(int code);

// Acts on one key; the character matters only for PlaceTextKey::character, and one that is not printable
// changes nothing.
void apply_place_text_key(PlaceTextEditing& editing, PlaceTextKey key, char typed = ' ');
