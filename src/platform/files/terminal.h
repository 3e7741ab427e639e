// The text screen of the command-line programs: whether output goes to a terminal, and the one saved
// cursor position at which a countdown overwrites itself.
#pragma once

// True when standard output is a terminal; a countdown is shown only there.
[[nodiscard]] bool output_is_terminal();

// The text sequences that save the cursor position and move back to it.
inline constexpr const char* SAVE_CURSOR = "\0337";
inline constexpr const char* RESTORE_CURSOR = "\0338";
