// The command that moves KARTOVA's temporary files to another drive for the rest of the run: the drive is tried
// first with a test file, and the second temporary file, when there is one, is copied over.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view CANT_USE_DRIVE = "Can't use drive letter. ";
inline constexpr std::string_view CANT_MOVE_TEMPORARY_FILES = "Can't write all temporary files to new drive.";
inline constexpr int DRIVE_ENTRY_LENGTH = 4;

// The drive prefix that an entry names: ":" appended when it holds none, every blank removed, and "0:" the
// current drive, which is the empty prefix.
[[nodiscard]] std::string temporary_drive_entry(std::string_view typed);

// True when both prefixes name the same folder, whatever their spelling: "C:" is the current drive's folder
// when that is the host's, like the empty prefix.
[[nodiscard]] bool same_temporary_drive(std::string_view first, std::string_view second);

// True when a file can be made on the drive: its kv000.tmp is opened for appending and closed again, and removed
// only when the test made it.
[[nodiscard]] bool temporary_drive_usable(std::string_view drive);

// The bar "Temporary files use drive: [...]" with Change, F1-Help and ESC.
void temp_drive_menu();
