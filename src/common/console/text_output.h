// Longer texts (help topics, place texts and lists, travel reports, file status) written line by line on the
// graphics screen used as a text page, each line echoed at the same time to the printer and to the send area
// when those echoes are on; and the low-level text services beneath the console: the text cursor, scrolling a
// window of text cells, tab expansion.
//
// Text rows are 0 to 24 and columns 0 to 79; row 24 is the message line. A text page uses rows 1 to 23; the
// message area that reports use over the map holds rows 1 to 21 from column 1.
#pragma once

#include <string>
#include <string_view>

#include "platform/pc/video_bios.h"

inline constexpr int MESSAGE_LINE_ROW = 24;
inline constexpr int TEXT_PAGE_FIRST_ROW = 1;
inline constexpr int TEXT_PAGE_LAST_ROW = 23;
inline constexpr int TEXT_PIECE_LENGTH = 78;
inline constexpr std::string_view CONTINUE_PROMPT = "strike any key to continue ...";

// The row at which the next line is written.
extern int text_row;

// Echoes the line whole, then writes it on the text page in pieces of 78 characters after expanding its tabs;
// a full page first shows CONTINUE_PROMPT, waits for a key and starts a new page at row 1. An empty line
// takes no row.
void print_text_line(std::string_view text);

// Echoes the line, then writes it in the message area at column 1 (cut to the area's 78 columns); once rows 1
// to 20 are used, every new line scrolls rows 1 to 21 up and goes to row 21.
void print_message_line(std::string_view text);

// A new text page: row 1 on a cleared screen.
void reset_text_page();
// A new message area: row 3 on a cleared screen with the map frame.
void reset_message_area();

enum class OutputDestination { printer, send_area, screen };
// Only to the printer, only to the send area, or as print_text_line does (the travel report).
void output_line(OutputDestination destination, std::string_view text);

// While the text holds a tab, the first one becomes blanks up to the next column that is a multiple of 8, and
// the text is then cut to 79 characters. A text without tabs is left as it is, whatever its length.
void expand_tabs(std::string& text);
void pad_with_blanks(std::string& text, std::size_t length);

// The text cursor of video page 0.
void set_cursor_pos(int row, int column);
[[nodiscard]] TextPosition get_cursor_pos();

// Scrolls the window of text cells up or down by that many lines, blanking in colour 0; 0 lines blanks it.
void bios_scroll_up(int lines, int top, int left, int bottom, int right);
void bios_scroll_down(int lines, int top, int left, int bottom, int right);
