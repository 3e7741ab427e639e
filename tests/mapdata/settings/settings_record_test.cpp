/*
 * Checks the settings record's decoder and encoder against bytes laid out by hand and against
 * random ones. Bytes are decoded, fields are compared where their values are known, and the record
 * is encoded again and compared with the bytes. Going both ways matters because a mistake made
 * alike in the decoder and the encoder would cancel out; the hand-made bytes exclude that. Texts
 * are the one exception to an exact return: one that fills its field loses its last character to
 * the end mark.
 */
#include <gtest/gtest.h>

#include <random>

#include "mapdata/format/settings_record.h"
#include "settings_bytes.h"

namespace {

// The span has a fixed size and does not copy: bytes must hold at least a full record and live as
// long as the span is used.
std::span<const std::uint8_t, SETTINGS_RECORD_SIZE> record_span(const Bytes& bytes) {
    return std::span<const std::uint8_t, SETTINGS_RECORD_SIZE>(bytes.data(), SETTINGS_RECORD_SIZE);
}

// Copies the encoded array into a vector, so that it can be compared with the hand-made bytes
// directly.
Bytes encoded(const SettingsRecord& record) {
    const SettingsBytes bytes = encode_settings_record(record);
    return {bytes.begin(), bytes.end()};
}

}  // namespace

TEST(SettingsRecordBytes, ReadsEveryFieldAtItsOffsetAndWritesTheSameBytes) {
    const Bytes bytes = settings_bytes(distinctive_settings_fields());
    const SettingsRecord record = decode_settings_record(record_span(bytes));
    EXPECT_EQ(record.background_color, 3);
    EXPECT_EQ(record.text_color, 2);
    // Negative values here and in compass_y show that the 2-byte numbers are read with their sign.
    EXPECT_EQ(record.spare_color_1, -7);
    EXPECT_EQ(record.grid_on, 1);
    EXPECT_EQ(record.auto_scroll, 1);
    EXPECT_EQ(record.street_names_mode, 1);
    EXPECT_EQ(record.label_color, 4);
    EXPECT_EQ(record.street_name_size, 1);
    EXPECT_EQ(record.street_type_switches,
              (std::array<std::uint8_t, 16>{0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0}));
    EXPECT_EQ(record.places_shown, 0);
    EXPECT_EQ(record.place_names_shown, 0);
    EXPECT_EQ(record.place_name_size, 1);
    EXPECT_EQ(record.spare_color_2, 0x1234);
    for (int k = 0; k < 10; ++k) {
        // The setups lie 18 bytes apart, so a wrong step would already show at setup 1.
        const PlaceTokenSetup& setup = record.place_token_setups[static_cast<size_t>(k)];
        EXPECT_EQ(setup.search_type, "T" + std::to_string(k) + "*");
        EXPECT_EQ(setup.symbol, k % 5);
        EXPECT_EQ(setup.fill, k % 2);
        EXPECT_EQ(setup.color, k + 1);
        EXPECT_EQ(setup.size, 10 - k);
    }
    EXPECT_EQ(record.spare_flag, 0x5F);
    EXPECT_EQ(record.default_token_symbol, 3);
    EXPECT_EQ(record.default_token_fill, 1);
    EXPECT_EQ(record.default_token_color, 127);
    EXPECT_EQ(record.default_token_size, 9);
    EXPECT_EQ(record.compass_on, 0);
    EXPECT_EQ(record.compass_x, 600);
    EXPECT_EQ(record.compass_y, -2);
    EXPECT_EQ(record.compass_color, 6);
    EXPECT_EQ(record.scale_bar_on, 0);
    EXPECT_EQ(record.scale_bar_x, 11);
    EXPECT_EQ(record.scale_bar_y, 32000);
    EXPECT_EQ(record.scale_bar_color, 1);
    EXPECT_EQ(record.fuel_usage, 31.5);
    EXPECT_EQ(record.travel_cost, -0.125);
    EXPECT_EQ(record.travel_speeds, (std::array<std::int16_t, 8>{65, 50, 35, 25, -1, 0, 3, 12}));
    EXPECT_EQ(record.street_type_colors,
              (std::array<std::int16_t, 16>{15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(record.print_width_adjust, 0.5);
    EXPECT_EQ(record.print_height_adjust, 0.75);
    EXPECT_EQ(record.spare_word, -32768);
    // The first and the last offset pin both ends of the table: 100000 * 49 + 7 = 4900007.
    EXPECT_EQ(record.help_topic_offsets[0], 7);
    EXPECT_EQ(record.help_topic_offsets[49], 4900007);
    EXPECT_EQ(record.metric_units, 1);
    EXPECT_EQ(record.street_directory, "C:\\MAPS\\");
    EXPECT_EQ(record.place_directory, "D:");
    EXPECT_EQ(record.street_type_names[0], "kind 0");
    EXPECT_EQ(record.street_type_names[15], "kind 15");

    // This also covers the bytes that belong to no field, at 9, 217 to 225, 235 and 243, which are
    // not compared above: the record has to carry them along.
    EXPECT_EQ(encoded(record), bytes);
}

TEST(SettingsRecordBytes, ReadsATextThatFillsItsFieldUpToTheFieldWidthLessOne) {
    SettingsBytesByHand full;
    // The text takes all 50 bytes and leaves no room for an end mark. The decoder must stop at the
    // field's edge rather than run on into the place directory; it keeps 49 characters.
    full.street_directory = std::string(50, 's');
    full.place_directory = std::string(50, 'p');
    full.setups[0].search_type = "ABCDEFGHIJ";
    full.type_names[15] = "abcdefghijklmnop";
    // The bytes are a temporary that lives to the end of this statement. That is long enough for
    // the span, as the record keeps its own texts.
    const SettingsRecord record = decode_settings_record(record_span(settings_bytes(full)));
    EXPECT_EQ(record.street_directory, std::string(49, 's'));
    EXPECT_EQ(record.place_directory, std::string(49, 'p'));
    EXPECT_EQ(record.place_token_setups[0].search_type, "ABCDEFGHI");
    EXPECT_EQ(record.street_type_names[15], "abcdefghijklmno");

    // Written back, each ends with its mark in the last byte of its field.
    SettingsBytesByHand marked = full;
    // One character less in each text leaves the last byte of the field zero, which is what the
    // encoder has to put there.
    marked.street_directory = std::string(49, 's');
    marked.place_directory = std::string(49, 'p');
    marked.setups[0].search_type = "ABCDEFGHI";
    marked.type_names[15] = "abcdefghijklmno";
    EXPECT_EQ(encoded(record), settings_bytes(marked));
}

// Any bytes whose texts end within their fields come back unchanged, those behind an end mark included.
TEST(SettingsRecordBytes, WritesBackAnyRecordItReadsByteForByte) {
    struct TextField {
        size_t at, width;
    };
    // Where the texts lie: two directories, ten search types and sixteen type names. Every other
    // byte may take any value.
    std::vector<TextField> texts = {{534, 50}, {584, 50}};
    for (size_t k = 0; k < 10; ++k) texts.push_back({36 + 18 * k, 10});
    for (size_t type = 0; type < 16; ++type) texts.push_back({634 + 16 * type, 16});

    // A fixed seed, so that a failing round comes back on the next run.
    std::mt19937 random(2085);
    for (int round = 0; round < 300; ++round) {
        Bytes bytes(SETTINGS_RECORD_SIZE);
        // Random bytes also give switches other than 0 and 1, colours out of range and doubles
        // that are not numbers; the codec has to carry them through unjudged.
        for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(random());
        // Puts an end mark at one of the positions 0 to width - 2. A text without any mark would
        // come back with its last byte changed, as the test above shows. The random bytes behind
        // the mark stay and have to survive.
        for (const TextField& text : texts) bytes[text.at + random() % (text.width - 1)] = 0;
        ASSERT_EQ(encoded(decode_settings_record(record_span(bytes))), bytes) << "round " << round;
    }
}
