// The message line, text row 24 below the map: prompts, notices that wait for a key, yes/no questions, and the
// text cursor of the line editor. Every error the user can cause ends here as a notice, after which the
// program carries on; the wording of each message belongs to the command that shows it.
#pragma once

#include <string>
#include <string_view>

#include "common/console/keys.h"

inline constexpr std::string_view NOTICE_SUFFIX = "  |strike any key ";
inline constexpr std::string_view QUESTION_SUFFIX = " |Yes |No ";
inline constexpr std::size_t MESSAGE_LINE_LENGTH = 79;

// Blanks the message line (columns 0 to 79).
void clear_status_line();

// Clears the line and writes the text at its start in the text colour; the text cursor stays behind the text,
// where a following input_line starts.
void show_prompt_line(std::string_view text);

// Clears the line and writes the text highlighted; the text cursor goes back where it was.
void show_status_message(std::string_view text);

// Shows CONTINUE_PROMPT, waits for a key or a mouse button (the key is dropped) and clears the line.
void wait_any_key_line();

// The notice: the text and NOTICE_SUFFIX, cut to 79 characters, as a command bar that takes any key. Returns
// the key, upper case.
KeyCode show_message_wait(std::string_view text);

// The question and QUESTION_SUFFIX, cut to 79 characters, with Yes highlighted first: true for Y (or Enter or
// the left button, which choose Yes); any other key is No.
[[nodiscard]] bool ask_yes_no(std::string_view question);

// Waits for a key: true for Y or y. For the questions asked with show_prompt_line.
[[nodiscard]] bool read_yes_key();

enum class TextCursorShape { underline, underline_and_top };
// Inverts an underline (and a top line) of the text cell at the text cursor; drawn twice it is gone.
void draw_text_cursor(TextCursorShape shape);
