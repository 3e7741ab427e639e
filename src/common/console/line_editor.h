// The line editor in which the user types names, numbers and file names, at the text cursor (the end of a
// prompt): a highlighted field of n blanks with a blinking underline. The only editing is Backspace; ESC
// always gives an empty entry, and callers take an empty entry as cancelled.
#pragma once

#include <string>

#include "common/console/keys.h"

// Reads at most max_length printable characters (blank to tilde) into the text; returns KEY_ENTER with the
// typed text or KEY_ESC with an empty one. Other keys, and characters once the field is full, are ignored.
KeyCode input_line(std::string& text, int max_length);
