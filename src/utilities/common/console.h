// The text screen of the street file utilities: what they say, their countdowns and how they end.
//
// Ordinary texts go to standard output and error texts to standard error, in the order they were said.
// A countdown overwrites itself on a terminal; into a pipe or a file only its closing text goes. The
// output always ends with a line end.
#pragma once

#include <string>
#include <string_view>

[[nodiscard]] std::string text_format(const char* format, ...) __attribute__((format(printf, 1, 2)));

void say(std::string_view text);
void say_error(std::string_view text);

// Ends the program with the status; the output is closed with a line end when it lacks one.
[[noreturn]] void end_program(int status);

// A count of the records still to go, shown every `every` records at the place where the pass began.
class Countdown {
public:
    explicit Countdown(long every);
    // Shows the counter text (a format with one %ld) when `remaining` is a multiple of `every`.
    void show(const char* format, long remaining) const;
    void close(std::string_view closing_text) const;

private:
    long every_;
    bool on_terminal_;
};
