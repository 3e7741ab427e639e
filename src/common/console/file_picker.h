// The file picker through which the user chooses a street file set or a place file from a directory listing,
// ten files a page, in the order of the listing (sorted, names as they are on the disk, matched without
// regard to case). The directory is the console setting of its kind, put directly in front of the pattern
// and of the chosen name; a directory changed here stays in the settings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class PickKind { street_sets, place_files };
enum class FilePick { nothing = 0, chosen = 1, escaped = 27 };

inline constexpr int PICKER_PAGE_FILES = 10;
inline constexpr int PICKER_INPUT_LENGTH = 30;

// The pattern's matches in the directory, each cut at its first ".", in the order of the listing.
[[nodiscard]] std::vector<std::string> picker_file_names(PickKind kind, std::string_view directory);

// The items of a page: "... (more)" when the page is full, then "A. name" for each file of the page, then the
// picker's own items.
[[nodiscard]] std::vector<std::string> picker_page_items(const std::vector<std::string>& names, std::size_t first,
                                                         bool full_page);

// Chosen: the name is the directory and the file's name without extension and blanks, or a name typed after
// "@" as it was typed. Nothing: no file was chosen, or the listing ran out. Escaped: ESC.
[[nodiscard]] FilePick pick_file(PickKind kind, std::string& name);
