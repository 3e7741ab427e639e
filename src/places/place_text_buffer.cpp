#include "places/place_text_buffer.h"

#include <algorithm>
#include <optional>

#include "common/base/strings.h"
#include "mapdata/place_file.h"

namespace {

constexpr std::size_t TAB_STOP = 8;
// What an insertion leaves on a line: a line that grows to 79 characters gives its last one to the next line.
constexpr std::size_t LONGEST_LINE_AFTER_PUSH = PLACE_TEXT_LINE_LENGTH - 1;
constexpr std::size_t LONGEST_JOINED_LINE = 78;
// Paging moves the screen by 18 lines and puts the cursor on row 15 when its row would leave the screen.
constexpr int PAGE_STEP = 18;
constexpr int PAGED_ROW = 15;

bool valid_line(int line) { return line >= 0 && line <= PLACE_TEXT_LAST_LINE; }

// Does no range check: callers pass a tested line number or the line of a cursor already brought
// into bounds.
std::string& line_at(PlaceTextBuffer& buffer, int line) { return buffer.lines[static_cast<std::size_t>(line)]; }

// The length of the line without its trailing characters that are not visible.
std::size_t visible_length(std::string_view line) {
    std::size_t length = line.size();
    while (length > 0 && !is_visible_char(line[length - 1])) --length;
    return length;
}

std::string without_trailing_invisible(std::string_view line) {
    return std::string(line.substr(0, visible_length(line)));
}

std::string with_tabs_expanded(std::string_view line) {
    std::string expanded;
    for (const char c : line) {
        if (c != '\t') {
            expanded += c;
            continue;
        }
        // Fills up to the next multiple of 8 and adds at least one blank: after "ab" a tab adds 6,
        // after 8 characters it adds 8.
        do expanded += ' ';
        while (expanded.size() % TAB_STOP != 0);
    }
    return expanded;
}

// Typing in insert mode first makes room; a line that then holds 79 characters or more types its last one at the
// start of the next line, in insert mode again, so that a push may go on down the text. What line 101 pushes
// out is lost.
void make_room(PlaceTextBuffer& buffer, int line, int column) {
    std::string& text = line_at(buffer, line);
    const std::size_t at = static_cast<std::size_t>(column);
    // With the cursor at or past the end of the text there is nothing to shift;
    // text_editor_put_char fills any gap with blanks.
    if (at < text.size()) text.insert(at, 1, ' ');
    if (text.size() <= LONGEST_LINE_AFTER_PUSH) return;
    // A line of 78 characters grows to 79 by the insertion and gives up its last one, so it is
    // back at 78 before the next line is touched.
    const char pushed = text.back();
    text.pop_back();
    if (line == PLACE_TEXT_LAST_LINE) return;
    // Room has to be made first, because text_editor_put_char overwrites column 0. The recursion
    // ends at the first line that can take the character without overflowing, or at the last line.
    make_room(buffer, line + 1, 0);
    text_editor_put_char(buffer, line + 1, 0, pushed);
}

void page_up(PlaceTextCursor& cursor) {
    if (cursor.first == 0) return;
    cursor.first = cursor.first < PAGE_STEP + 1 ? 0 : cursor.first - PAGE_STEP;
    cursor.row = cursor.row > PLACE_TEXT_LAST_ROW - PAGE_STEP ? PAGED_ROW : cursor.row + PAGE_STEP;
}

// The mirror of page_up: row 19 becomes row 1, while rows 0 to 18 go to row 15. The first line
// stops at its limit, and the row may then lie past the last cursor line until
// keep_cursor_in_bounds corrects it.
void page_down(PlaceTextCursor& cursor) {
    cursor.first = cursor.first > PLACE_TEXT_LAST_FIRST_LINE - PAGE_STEP - 1 ? PLACE_TEXT_LAST_FIRST_LINE
                                                                              : cursor.first + PAGE_STEP;
    cursor.row = cursor.row < PAGE_STEP + 1 ? PAGED_ROW : cursor.row - PAGE_STEP;
}

// Stops at the last line the cursor may reach; on the bottom row the screen pages instead of the
// row growing.
void cursor_down(PlaceTextCursor& cursor) {
    if (cursor.line() >= PLACE_TEXT_LAST_CURSOR_LINE) return;
    if (cursor.row > PLACE_TEXT_LAST_ROW - 1)
        page_down(cursor);
    else
        ++cursor.row;
}

void cursor_up(PlaceTextCursor& cursor) {
    if (cursor.row == 0)
        page_up(cursor);
    else
        --cursor.row;
}

// The start of the next line, with an empty line opened there first when asked. On line 100, whose next line the
// cursor does not reach, nothing is opened.
void to_next_line(PlaceTextEditing& editing, bool opening) {
    if (opening && editing.cursor.line() < PLACE_TEXT_LAST_CURSOR_LINE)
        open_place_text_line(editing.buffer, editing.cursor.line() + 1);
    cursor_down(editing.cursor);
    editing.cursor.column = 0;
}

void type_character(PlaceTextEditing& editing, char c) {
    const int line = editing.cursor.line();
    // Without insert mode the character simply replaces the one at the cursor.
    if (editing.insert_mode) make_room(editing.buffer, line, editing.cursor.column);
    text_editor_put_char(editing.buffer, line, editing.cursor.column, c);
    // In insert mode an empty line is opened for the typing to go on in, so the text that followed
    // is pushed down rather than typed into.
    if (editing.cursor.column >= PLACE_TEXT_LAST_COLUMN)
        to_next_line(editing, editing.insert_mode);
    else
        ++editing.cursor.column;
}

void backspace(PlaceTextEditing& editing) {
    editing.cursor.column = std::max(editing.cursor.column - 1, 0);
    std::string& text = line_at(editing.buffer, editing.cursor.line());
    const std::size_t at = static_cast<std::size_t>(editing.cursor.column);
    // Past the end of the text only the cursor moves.
    if (at < text.size()) text.erase(at, 1);
}

void enter(PlaceTextEditing& editing) {
    if (editing.insert_mode) {
        const int line = editing.cursor.line();
        std::string& text = line_at(editing.buffer, line);
        const std::size_t at = static_cast<std::size_t>(editing.cursor.column);
        std::string right;
        // Splits the line only when visible text lies at or after the cursor: "Main Street" at
        // column 5 becomes "Main " and "Street". Otherwise the new line stays empty.
        if (at < visible_length(text)) {
            // Copied before the resize below cuts it off.
            right = text.substr(at);
            text.resize(at);
        }
        open_place_text_line(editing.buffer, line + 1);
        text_editor_put_line(editing.buffer, line + 1, right);
    }
    // Opens nothing, since insert mode has already opened the line above. Without insert mode
    // Enter only moves the cursor and leaves the text as it is.
    to_next_line(editing, false);
}

// The first press goes to the start of the line, a second one from there to the top row.
void home(PlaceTextCursor& cursor) {
    if (cursor.column != 0)
        cursor.column = 0;
    else
        cursor.row = 0;
}

// The first press goes just after the last visible character, or to the last column when the line
// is full. Pressed again there, it goes to the start of the bottom row, or of the last cursor line
// when that comes sooner.
void end(PlaceTextEditing& editing) {
    PlaceTextCursor& cursor = editing.cursor;
    const int after_last =
        std::min(static_cast<int>(visible_length(line_at(editing.buffer, cursor.line()))), PLACE_TEXT_LAST_COLUMN);
    if (cursor.column != after_last) {
        cursor.column = after_last;
        return;
    }
    cursor.column = 0;
    const bool last_line_shown = PLACE_TEXT_LAST_CURSOR_LINE - cursor.first <= PLACE_TEXT_LAST_ROW;
    cursor.row = last_line_shown ? PLACE_TEXT_LAST_CURSOR_LINE - cursor.first : PLACE_TEXT_LAST_ROW;
}

// At the end of a line in insert mode the next line is joined to it with one blank between; the joined line keeps
// 78 characters and the rest stays as the next line, which goes when nothing is left of it. Otherwise the
// character at the cursor goes.
void delete_at_cursor(PlaceTextEditing& editing) {
    const int line = editing.cursor.line();
    std::string& text = line_at(editing.buffer, line);
    const std::size_t at = static_cast<std::size_t>(editing.cursor.column);
    const std::size_t length = visible_length(text);
    // The test uses the visible length, so a cursor standing among trailing invisible characters,
    // or beyond them, also joins.
    if (at >= length && editing.insert_mode && line < PLACE_TEXT_LAST_CURSOR_LINE) {
        const std::string next = line_at(editing.buffer, line + 1);
        // The join starts after the last visible character, not at the cursor, so a cursor far to
        // the right adds no gap.
        std::string joined = text.substr(0, length);
        // The blank is added only between two lines that both have text.
        if (visible_length(next) > 0) joined += (length > 0 ? " " : "") + next;
        // A line of 70 characters joined to one of 20 makes 91 with the blank: 78 stay here and 13
        // become the next line.
        const std::string rest = joined.size() > LONGEST_JOINED_LINE ? joined.substr(LONGEST_JOINED_LINE) : "";
        text_editor_put_line(editing.buffer, line, std::string_view(joined).substr(0, LONGEST_JOINED_LINE));
        if (rest.empty())
            delete_place_text_line(editing.buffer, line + 1);
        else
            text_editor_put_line(editing.buffer, line + 1, rest);
        return;
    }
    if (at < text.size()) text.erase(at, 1);
}

void keep_cursor_in_bounds(PlaceTextCursor& cursor) {
    // The first line is bounded before the row, because the row's limit is worked out from it.
    cursor.first = std::clamp(cursor.first, 0, PLACE_TEXT_LAST_FIRST_LINE);
    cursor.row = std::clamp(cursor.row, 0, std::min(PLACE_TEXT_LAST_ROW, PLACE_TEXT_LAST_CURSOR_LINE - cursor.first));
    cursor.column = std::clamp(cursor.column, 0, PLACE_TEXT_LAST_COLUMN);
}

}  // namespace

std::string text_editor_get_line(const PlaceTextBuffer& buffer, int line) {
    line = std::max(line, 0);
    if (line > PLACE_TEXT_LAST_LINE) return {};
    return buffer.lines[static_cast<std::size_t>(line)];
}

void text_editor_put_line(PlaceTextBuffer& buffer, int line, std::string_view text) {
    line = std::max(line, 0);
    if (line > PLACE_TEXT_LAST_LINE) return;
    line_at(buffer, line) = std::string(text.substr(0, PLACE_TEXT_LINE_LENGTH));
}

void text_editor_put_char(PlaceTextBuffer& buffer, int line, int column, char c) {
    if (!valid_line(line) || column < 0) return;
    std::string& text = line_at(buffer, line);
    const std::size_t at = static_cast<std::size_t>(column);
    // Fills the gap with blanks: "abc" with x at column 5 becomes "abc  x".
    if (text.size() <= at) text.resize(at + 1, ' ');
    text[at] = c;
    if (text.size() > PLACE_TEXT_LINE_LENGTH) text.resize(PLACE_TEXT_LINE_LENGTH);
}

void open_place_text_line(PlaceTextBuffer& buffer, int line) {
    if (!valid_line(line)) return;
    // Runs from the bottom up, so that a line is copied down before it is overwritten. The text of
    // the last line is lost.
    for (int moved = PLACE_TEXT_LAST_LINE; moved > line; --moved) line_at(buffer, moved) = line_at(buffer, moved - 1);
    line_at(buffer, line).clear();
}

void delete_place_text_line(PlaceTextBuffer& buffer, int line) {
    if (!valid_line(line)) return;
    // Runs from the top down for the same reason, and the last line, now held twice, is cleared.
    for (int moved = line; moved < PLACE_TEXT_LAST_LINE; ++moved) line_at(buffer, moved) = line_at(buffer, moved + 1);
    line_at(buffer, PLACE_TEXT_LAST_LINE).clear();
}

std::vector<std::string> place_text_pieces(std::span<const std::string> whole_lines) {
    std::vector<std::string> pieces;
    for (const std::string& whole : whole_lines) {
        const std::string line = with_tabs_expanded(without_trailing_invisible(whole));
        // The loop below does nothing for an empty line, so it gets its own piece here; otherwise
        // blank lines between paragraphs would vanish.
        if (line.empty()) pieces.emplace_back();
        // A line of 200 characters gives pieces of 79, 79 and 42.
        for (std::size_t start = 0; start < line.size(); start += PLACE_TEXT_LINE_LENGTH)
            pieces.push_back(without_trailing_invisible(std::string_view(line).substr(start, PLACE_TEXT_LINE_LENGTH)));
    }
    return pieces;
}

PlaceTextFit fill_place_text_buffer(PlaceTextBuffer& buffer, const PlaceRecord& place,
                                    std::span<const std::string> text_lines) {
    // Empty lines at the end do not count towards the limit and are not stored.
    std::size_t kept = text_lines.size();
    while (kept > 0 && visible_length(text_lines[kept - 1]) == 0) --kept;
    // Tested before the buffer is cleared, so a refused text leaves its old contents untouched.
    if (kept > static_cast<std::size_t>(PLACE_TEXT_MOST_TEXT_LINES)) return PlaceTextFit::too_many_lines;
    buffer = {};
    text_editor_put_line(buffer, 0, format_place_line(place));
    for (std::size_t i = 0; i < kept; ++i) text_editor_put_line(buffer, static_cast<int>(i) + 1, text_lines[i]);
    return PlaceTextFit::fits;
}

PlaceTextLoad load_place_text(PlaceTextBuffer& buffer, int place_index) {
    const std::optional<std::vector<std::string>> whole_lines = read_place_text_lines(place_index);
    if (!whole_lines) return PlaceTextLoad::cannot_read;
    // Cut before filling, so that the limit counts the pieces and text_editor_put_line has nothing
    // to cut off.
    const std::vector<std::string> pieces = place_text_pieces(*whole_lines);
    const PlaceRecord& place = place_table[static_cast<std::size_t>(place_index)];
    return fill_place_text_buffer(buffer, place, pieces) == PlaceTextFit::fits ? PlaceTextLoad::loaded
                                                                                : PlaceTextLoad::too_many_lines;
}

// Printable ASCII only: a tab (9) or a code such as 233 is refused.
bool is_place_text_character(int code) { return code >= ' ' && code <= '~'; }

void apply_place_text_key(PlaceTextEditing& editing, PlaceTextKey key, char typed) {
    // The helpers index lines and columns straight from the cursor, so it has to be in range
    // before any of them runs.
    keep_cursor_in_bounds(editing.cursor);
    PlaceTextCursor& cursor = editing.cursor;
    switch (key) {
    case PlaceTextKey::character:
        if (is_place_text_character(static_cast<unsigned char>(typed))) type_character(editing, typed);
        break;
    case PlaceTextKey::backspace: backspace(editing); break;
    case PlaceTextKey::enter: enter(editing); break;
    case PlaceTextKey::right:
        if (cursor.column < PLACE_TEXT_LAST_COLUMN)
            ++cursor.column;
        else
            to_next_line(editing, false);
        break;
    case PlaceTextKey::left:
        if (cursor.column > 0) {
            --cursor.column;
        } else {
            cursor.column = PLACE_TEXT_LAST_COLUMN;
            cursor_up(cursor);
        }
        break;
    case PlaceTextKey::up: cursor_up(cursor); break;
    case PlaceTextKey::down: cursor_down(cursor); break;
    case PlaceTextKey::home: home(cursor); break;
    case PlaceTextKey::end: end(editing); break;
    case PlaceTextKey::page_up: page_up(cursor); break;
    case PlaceTextKey::page_down: page_down(cursor); break;
    case PlaceTextKey::insert: editing.insert_mode = !editing.insert_mode; break;
    case PlaceTextKey::del: delete_at_cursor(editing); break;
    case PlaceTextKey::open_line: open_place_text_line(editing.buffer, cursor.line()); break;
    case PlaceTextKey::delete_line: delete_place_text_line(editing.buffer, cursor.line()); break;
    }
    // Paging can leave the row past the last cursor line, so the cursor is bounded again before
    // the caller sees it.
    keep_cursor_in_bounds(cursor);
}
