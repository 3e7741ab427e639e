// The few settings that the console reads and changes. They belong to the program's settings record, which
// the console knows nothing of: whoever reads the settings fills this state, and takes back what the console
// changed (the help index and the picker's two directories) before the settings are written. The two echo
// switches last for the run only and start off.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int HELP_TOPIC_COUNT = 50;
inline constexpr std::int32_t HELP_TOPIC_UNSET = -1;
// The picker's directories fill a settings field of 50 bytes, the last one the end mark.
inline constexpr std::size_t DIRECTORY_FIELD_LENGTH = 49;

using HelpTopicIndex = std::array<std::int32_t, HELP_TOPIC_COUNT>;

[[nodiscard]] constexpr HelpTopicIndex unset_help_topic_index() {
    HelpTopicIndex index{};
    index.fill(HELP_TOPIC_UNSET);
    return index;
}

struct ConsoleSettings {
    std::int16_t text_color = 14;  // messages, prompts and text pages; yellow on EGA
    // Entry k: the file offset of the first line of help topic k. Entry 0 unset: the index is not built yet.
    HelpTopicIndex help_topic_offsets = unset_help_topic_index();
    std::string street_directory;  // put in front of file names as it stands: empty, or ending in ":" or "\"
    std::string place_directory;
    bool printer_echo = false;    // every output line also goes to the printer
    bool send_area_echo = false;  // every output line is also appended to the send area
};

extern ConsoleSettings console_settings;
