// The console's share of the settings in a whole run: start-up hands it over from the settings file, and the
// shutdown takes back what the console changed before the file is written.
#include <gtest/gtest.h>

#include <span>
#include <string>

#include "common/console/console_settings.h"
#include "mapdata/format/settings_record.h"
#include "mapdata/settings.h"
#include "shell/kartova_fixture.h"

namespace {

BiosKeyWord key(char c) { return bios_key_for_character(static_cast<std::uint8_t>(c)); }

SettingsRecord settings_in_file(const TestFolder& folder) {
    const Bytes bytes = folder.read("kartova.set");
    EXPECT_EQ(bytes.size(), SETTINGS_RECORD_SIZE);
    return decode_settings_record(std::span<const std::uint8_t, SETTINGS_RECORD_SIZE>(bytes.data(), SETTINGS_RECORD_SIZE));
}

TEST(ConsoleSettingsHandOver, TheConsoleGetsItsShareAtStartUpAndGivesBackWhatItChangedAtTheEnd) {
    Kartova kartova;
    kartova.write_small_town();
    SettingsRecord record;
    settings_defaults(record);
    record.text_color = 11;
    record.help_topic_offsets[1] = 812;
    record.street_directory = "MAPS\\";
    record.place_directory = "C:";
    const SettingsBytes bytes = encode_settings_record(record);
    kartova.folder.write("kartova.set", Bytes(bytes.begin(), bytes.end()));

    kartova.start({"/EGA", "town.kv1"});
    EXPECT_EQ(console_settings.text_color, 11);
    EXPECT_EQ(console_settings.help_topic_offsets[1], 812);
    EXPECT_EQ(console_settings.street_directory, "MAPS\\");
    EXPECT_EQ(console_settings.place_directory, "C:");

    console_settings.help_topic_offsets[0] = 0;
    console_settings.help_topic_offsets[49] = 70000;
    console_settings.street_directory = "C:\\CITY\\";
    console_settings.place_directory = std::string(50, 'p');  // does not fit its field: refused, not cut
    console_settings.text_color = 3;                           // the console only reads it
    EXPECT_EQ(kartova.terminal_after([&] { kartova.machine.press(key('q')).press(key('y')); }), "bye!");
    ASSERT_EQ(kartova.status(), 0);

    SettingsRecord expected = record;
    expected.help_topic_offsets[0] = 0;
    expected.help_topic_offsets[49] = 70000;
    expected.street_directory = "C:\\CITY\\";
    EXPECT_EQ(encode_settings_record(settings_in_file(kartova.folder)), encode_settings_record(expected));
}

}  // namespace
