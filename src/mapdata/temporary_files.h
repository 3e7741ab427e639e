// KARTOVA's two temporary files, kv000.tmp and kv001.tmp, on the drive that the user chose for them. The drive is
// run state: it starts as the current drive and lasts until the program ends; it is not kept in the settings.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view TEMP_FILE_NAME = "kv000.tmp";
inline constexpr std::string_view TEMP_FILE2_NAME = "kv001.tmp";

// The drive prefix as the user typed it ("a:"); empty for the current drive.
extern std::string temp_drive;

// The temporary drive followed by the file's name.
[[nodiscard]] std::string temp_file_name();
[[nodiscard]] std::string temp_file2_name();
