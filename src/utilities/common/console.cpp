/*
 * Sends the utilities' texts out through write_to, which remembers the last stream and the last
 * character written. That memory keeps the two streams in order and lets end_program add a missing
 * line end.
 */
#include "utilities/common/console.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/files/terminal.h"

namespace {

// The stream that received the last text and that text's last character.
std::FILE* last_stream = nullptr;
char last_character = '\n';

void write_to(std::FILE* stream, std::string_view text) {
    if (text.empty()) return;
    // Both streams may lead to the same terminal, and without this flush buffered ordinary text
    // could appear after a later error text.
    if (stream != last_stream && last_stream) std::fflush(last_stream);
    std::fwrite(text.data(), 1, text.size(), stream);
    last_stream = stream;
    last_character = text.back();
}

}  // namespace

std::string text_format(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    // The first vsnprintf, which only measures, uses up its argument list, so the second one needs
    // a copy.
    std::va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::vector<char> text(static_cast<size_t>(length < 0 ? 0 : length) + 1);
    std::vsnprintf(text.data(), text.size(), format, again);
    va_end(again);
    return std::string(text.data());
}

void say(std::string_view text) { write_to(stdout, text); }

void say_error(std::string_view text) { write_to(stderr, text); }

void end_program(int status) {
    if (last_character != '\n' && last_stream) write_to(last_stream, "\n");
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(status);
}

Countdown::Countdown(long every) : every_(every), on_terminal_(output_is_terminal()) {
    if (on_terminal_) say(SAVE_CURSOR);
}

void Countdown::show(const char* format, long remaining) const {
    // With every at 100, a remaining count of 300 is shown and 250 is not; every must not be 0.
    if (!on_terminal_ || remaining % every_ != 0) return;
    say(RESTORE_CURSOR);
    say(text_format(format, remaining));
    std::fflush(stdout);
}

void Countdown::close(std::string_view closing_text) const {
    if (on_terminal_) say(RESTORE_CURSOR);
    say(closing_text);
}
