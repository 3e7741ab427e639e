// The user's settings for the whole run: one record, read from the settings file kartova.set in the current
// folder at start-up and written back whole at the end. A missing, short or unreadable file gives the
// defaults; neither direction reports an error itself. Reading tells an unreadable file from a missing one, so
// that the caller can say so and keep the file. The console keeps its own copy of the few settings it uses,
// which start-up hands over after reading and takes back before writing.
#pragma once

#include <string_view>

#include "mapdata/format/settings_record.h"

inline constexpr std::string_view SETTINGS_FILE_NAME = "kartova.set";

extern SettingsRecord settings;

// Every field takes its default; the bytes that belong to no field stay as they are. The colours take the
// numbers that the colour names have for the adapter now in use.
void settings_defaults(SettingsRecord& record);

// What reading found: the file read (a short one too, which gives the defaults), no file, or a file that is
// there but could not be opened or read (or a folder that could not be listed to look for it).
enum class SettingsFileState { read, absent, unreadable };

// Reads the first 890 bytes of the settings file into `settings`, or takes the defaults when there are fewer
// or none could be read; then sets EGA palette register 0 to the background colour. Call it once the colour
// names have their numbers for the adapter.
[[nodiscard]] SettingsFileState read_settings();

// Replaces the settings file whole with `settings`: it is written beside and renamed, so a failure (a full
// disk, a read-only file) leaves the old file as it was. False on such a failure, which the program does not
// report.
[[nodiscard]] bool write_settings();
