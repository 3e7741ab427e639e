// The File Commands menu: street file sets loaded into the memory areas A, B and C from the file picker, a place
// file read into the place table or the table written back, the file status screen, and the drive of the
// temporary files. The command loop opens it with F; start-up opens it when the command line loaded nothing.
#pragma once

#include <optional>
#include <string>

#include "mapdata/street_numbers.h"

inline constexpr std::string_view PROBLEM_READING_PLACE_FILE = "Problem reading file.  ";

// The menu, shown again after every command until ESC; ESC closes its box.
void file_commands_menu();

// The "--- Street Memory Select ---" pop-up until ESC, or until the file picker chose nothing; true when a set
// was loaded meanwhile. A set loaded into B or C shows the Main Map; one loaded into A shows image 1 of its
// own when neither B nor C is in use and that image was saved (else the Main Map), and then brings the
// sub-file that its header names into B.
[[nodiscard]] bool street_memory_select();

// The file picker for a street file set: the folder as the picker gives it, the last component cut at its first
// "." and in upper case; nothing when no set was chosen.
[[nodiscard]] std::optional<std::string> choose_street_file();

// Loads the set into the area, closing what it held, and shows the map as street_memory_select says. False,
// after the open's own notice, when the set could not be opened.
[[nodiscard]] bool load_street_set(AreaNumber area, const std::string& base_name);

// The file picker for a place file: a name without "." gets ".PL", its last component is upper-cased, and it
// must open for reading (else the open's notice). Nothing when no usable file was chosen.
[[nodiscard]] std::optional<std::string> choose_place_file();

// Reads a place file chosen in the picker into the table. A table changed since it was read is first written
// back, as at the end of the run, and a table that could not be written back is kept instead of the new file.
void read_chosen_place_file();

// The file status screen on the message area, each line echoed as every text output is: the three areas, then
// the place file.
void show_file_status();
// The status lines of the areas A, B and C.
void show_map_titles();
