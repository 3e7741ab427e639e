/*
 * Copies settings between the record and the console's own copy. The help index and the two
 * directories travel both ways; the text colour only goes out, so the record's colour is never
 * changed from here.
 */
#include "shell/console_settings_hand_over.h"

#include <algorithm>

#include "common/console/console_settings.h"
#include "mapdata/settings_in_use.h"

// The copies below do not check the size of their target, so both sides must agree on the number
// of topics; a mismatch stops the build.
static_assert(HELP_TOPIC_COUNT == SETTINGS_HELP_TOPIC_COUNT);
static_assert(HELP_TOPIC_UNSET == SETTINGS_HELP_TOPIC_UNSET);
static_assert(DIRECTORY_FIELD_LENGTH == SETTINGS_DIRECTORY_WIDTH - 1);

void hand_settings_to_console(const SettingsRecord& record) {
    console_settings.text_color = static_cast<std::int16_t>(text_color_in_use(record));
    std::copy(record.help_topic_offsets.begin(), record.help_topic_offsets.end(),
              console_settings.help_topic_offsets.begin());
    console_settings.street_directory = record.street_directory;
    console_settings.place_directory = record.place_directory;
}

void take_settings_from_console(SettingsRecord& record) {
    std::copy(console_settings.help_topic_offsets.begin(), console_settings.help_topic_offsets.end(),
              record.help_topic_offsets.begin());
    // A directory of exactly DIRECTORY_FIELD_LENGTH characters still fits, and each of the two is
    // judged on its own.
    if (console_settings.street_directory.size() <= DIRECTORY_FIELD_LENGTH)
        record.street_directory = console_settings.street_directory;
    if (console_settings.place_directory.size() <= DIRECTORY_FIELD_LENGTH)
        record.place_directory = console_settings.place_directory;
}
