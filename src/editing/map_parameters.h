// The map parameters of one loaded street file set, kept in its .KV1 header: the title, the mile scale, the
// projection's parallels and origin, the Main Map's borders, the sub-file and the zoom threshold. Each change
// is written to the header at once; a change that the header write refuses changes nothing.
#pragma once

#include <string>
#include <string_view>

inline constexpr double SMALLEST_MILE_SCALE = 0.00001;
inline constexpr int MAP_TITLE_ENTRY_LENGTH = 50;
inline constexpr int SUB_FILENAME_ENTRY_LENGTH = 30;
inline constexpr std::string_view VALUE_OUT_OF_RANGE = "Value is out of range.";

// The sub-filename that an entry stores: cut to the field, then its last component cut at its first ".".
[[nodiscard]] std::string sub_filename_entry(std::string_view typed);

// Asks which set, then shows the " --- Edit Map Parameters ---" pop-up, the header read again from the file
// before every showing, until ESC.
void edit_map_parameters();
