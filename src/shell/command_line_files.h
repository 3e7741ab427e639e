// The data files named on the command line, loaded at start-up: up to three street file sets into areas A, B
// and C (the sub-file that area A's header names taking the next free area), and the place file.
#pragma once

#include <span>
#include <string>

// True when any street file set was given to an area, whether or not it opened (the opening reports its own
// problems), or a place file was read. A fourth set is ignored.
[[nodiscard]] bool load_command_line_files(std::span<const std::string> arguments);
