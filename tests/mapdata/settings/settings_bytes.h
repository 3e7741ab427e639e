// The settings file written byte by byte, field after field, apart from the code under test. Each field
// starts where the file layout puts it: the writer checks every offset as it goes. The values given here are
// the defaults on EGA.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "support/set_bytes.h"

struct TokenSetupBytes {
    std::string search_type;
    int symbol = 0, fill = 1, color = 14, size = 1;
};

struct SettingsBytesByHand {
    int background = 0, text_color = 14, spare_color_1 = 8;
    int grid = 0, auto_scroll = 0, street_names = 2, byte_9 = 0;
    int label_color = 15, street_name_size = 0;
    std::array<int, 16> type_switches = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    int places = 1, place_names = 1, place_name_size = 0, spare_color_2 = 14;
    std::array<TokenSetupBytes, 10> setups = {{{}, {}, {}, {}, {}, {}, {}, {}, {}, {.search_type = "*.*"}}};
    int spare_flag = 0;
    std::array<int, 9> bytes_217 = {};
    int token_symbol = 0, token_fill = 0, token_color = 12, token_size = 5;
    int compass = 1, byte_235 = 0, compass_x = 30, compass_y = 30, compass_color = 11;
    int scale_bar = 1, byte_243 = 0, scale_bar_x = 10, scale_bar_y = 350, scale_bar_color = 8;
    double fuel_usage = 20.0, travel_cost = 0.25;
    std::array<int, 8> speeds = {55, 45, 30, 20, 20, 1, 1, 10};
    std::array<int, 16> type_colors = {5, 14, 15, 2, 6, 6, 7, 13, 3, 2, 4, 6, 2, 10, 9, 5};
    double width_adjust = 1.0, height_adjust = 1.0;
    int spare_word = 0;
    std::array<std::int32_t, 50> help_offsets = all_unset_help_offsets();
    int metric = 0;
    std::string street_directory, place_directory;
    std::array<std::string, 16> type_names = {"duplicate",   "highway",     "major street",  "side street",
                                              "minor street", "trail",      "interchange",   "walkway",
                                              "railroad",    "pipeline,etc.", "dotted line", "topography",
                                              "boundary",    "misc. line",  "water",         "bold line"};

    static std::array<std::int32_t, 50> all_unset_help_offsets() {
        std::array<std::int32_t, 50> offsets{};
        offsets.fill(-1);
        return offsets;
    }
};

// The 890 bytes.
[[nodiscard]] Bytes settings_bytes(const SettingsBytesByHand& fields = {});

// Each field off its default (the switches in a pattern of both values), and the bytes that belong to no
// field not zero.
[[nodiscard]] SettingsBytesByHand distinctive_settings_fields();
