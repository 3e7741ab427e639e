/*
 * Builds the settings file's bytes from plain field values, without the encoder under test, so
 * that the tests have an independent expectation. The writer only appends: the order of its
 * statements is the file layout, and a check before each group compares the length so far with the
 * offset the layout demands. A second function supplies values that differ from the defaults, so
 * that a field read from the wrong place is noticed.
 */
#include "settings_bytes.h"

#include <gtest/gtest.h>

Bytes settings_bytes(const SettingsBytesByHand& s) {
    Bytes out;
    // Only checks and never pads or moves. The failure does not stop the writer, so one field of
    // the wrong width is reported at every offset after it; the first report is the one to look
    // at.
    const auto at = [&out](size_t offset) { EXPECT_EQ(out.size(), offset) << "a field out of place"; };
    // Keeps the low 8 bits of the value, so a field given as int takes one byte.
    const auto put8 = [&out](int value) { out.push_back(static_cast<std::uint8_t>(value)); };
    at(0); put16(out, s.background);
    at(2); put16(out, s.text_color);
    at(4); put16(out, s.spare_color_1);
    at(6); put8(s.grid);
    at(7); put8(s.auto_scroll);
    at(8); put8(s.street_names);
    at(9); put8(s.byte_9);
    at(10); put16(out, s.label_color);
    at(12); put16(out, s.street_name_size);
    at(14);
    // Sixteen switches of one byte fill 14 to 29.
    for (int on : s.type_switches) put8(on);
    at(30); put8(s.places);
    at(31); put8(s.place_names);
    at(32); put16(out, s.place_name_size);
    at(34); put16(out, s.spare_color_2);
    for (size_t k = 0; k < s.setups.size(); ++k) {
        const TokenSetupBytes& setup = s.setups[k];
        // A setup is 10 bytes of text and four 2-byte numbers, 18 in all; setup 9 starts at 198
        // and ends where the next field begins, at 216.
        at(36 + 18 * k); put_text(out, setup.search_type, 10);
        put16(out, setup.symbol); put16(out, setup.fill); put16(out, setup.color); put16(out, setup.size);
    }
    at(216); put8(s.spare_flag);
    at(217);
    for (int byte : s.bytes_217) put8(byte);
    at(226); put16(out, s.token_symbol);
    at(228); put16(out, s.token_fill);
    at(230); put16(out, s.token_color);
    at(232); put16(out, s.token_size);
    at(234); put8(s.compass);
    at(235); put8(s.byte_235);
    at(236); put16(out, s.compass_x);
    at(238); put16(out, s.compass_y);
    at(240); put16(out, s.compass_color);
    at(242); put8(s.scale_bar);
    at(243); put8(s.byte_243);
    at(244); put16(out, s.scale_bar_x);
    at(246); put16(out, s.scale_bar_y);
    at(248); put16(out, s.scale_bar_color);
    at(250); put_double(out, s.fuel_usage);
    at(258); put_double(out, s.travel_cost);
    at(266);
    for (int speed : s.speeds) put16(out, speed);
    at(282);
    for (int color : s.type_colors) put16(out, color);
    at(314); put_double(out, s.width_adjust);
    at(322); put_double(out, s.height_adjust);
    at(330); put16(out, s.spare_word);
    at(332);
    // Fifty offsets of 4 bytes take 200 bytes, from 332 up to 532.
    for (std::int32_t offset : s.help_offsets) put32(out, offset);
    at(532); put16(out, s.metric);
    at(534); put_text(out, s.street_directory, 50);
    at(584); put_text(out, s.place_directory, 50);
    at(634);
    for (const std::string& name : s.type_names) put_text(out, name, 16);
    // No field follows; this checks the total, since the sixteen names of 16 bytes must end at 634
    // + 256 = 890.
    at(890);
    return out;
}

SettingsBytesByHand distinctive_settings_fields() {
    SettingsBytesByHand s{.background = 3, .text_color = 2, .spare_color_1 = -7, .grid = 1, .auto_scroll = 1,
                          .street_names = 1, .byte_9 = 0x99, .label_color = 4, .street_name_size = 1};
    // The pattern is uneven, so that reversed or shifted switches do not look right.
    s.type_switches = {0, 1, 0, 0, 1, 1, 0, 1, 0, 0, 0, 1, 1, 1, 0, 0};
    s.places = 0; s.place_names = 0; s.place_name_size = 1; s.spare_color_2 = 0x1234;
    // Neighbouring setups differ in every part: setup 3 gets T3*, symbol 3, fill 1, color 4 and
    // size 7.
    for (int k = 0; k < 10; ++k)
        s.setups[static_cast<size_t>(k)] = {.search_type = "T" + std::to_string(k) + "*", .symbol = k % 5,
                                             .fill = k % 2, .color = k + 1, .size = 10 - k};
    s.spare_flag = 0x5F; s.bytes_217 = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    s.token_symbol = 3; s.token_fill = 1; s.token_color = 127; s.token_size = 9;
    s.compass = 0; s.byte_235 = 0x35; s.compass_x = 600; s.compass_y = -2; s.compass_color = 6;
    s.scale_bar = 0; s.byte_243 = 0x43; s.scale_bar_x = 11; s.scale_bar_y = 32000; s.scale_bar_color = 1;
    // These fractions are exact in binary, so tests can compare them for equality.
    s.fuel_usage = 31.5; s.travel_cost = -0.125;
    s.speeds = {65, 50, 35, 25, -1, 0, 3, 12};
    s.type_colors = {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    s.width_adjust = 0.5; s.height_adjust = 0.75; s.spare_word = -32768;
    // Values up to 4900007 do not fit 16 bits, so a reader that takes too few bytes is caught.
    for (int k = 0; k < 50; ++k) s.help_offsets[static_cast<size_t>(k)] = 100000 * k + 7;
    s.metric = 1; s.street_directory = "C:\\MAPS\\"; s.place_directory = "D:";
    for (int type = 0; type < 16; ++type) s.type_names[static_cast<size_t>(type)] = "kind " + std::to_string(type);
    return s;
}
