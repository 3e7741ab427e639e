// The settings record: every user setting of the program, stored whole as the 890 bytes of the settings file.
// This is the one definition of its bytes. Numbers are little-endian, doubles IEEE 754; a text field of width w
// yields at most w - 1 characters. The record keeps the bytes it was read from, so that the bytes that no
// field owns are written back as they came.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

inline constexpr size_t SETTINGS_RECORD_SIZE = 890;

inline constexpr int STREET_TYPE_COUNT = 16;
inline constexpr int PLACE_TOKEN_SETUP_COUNT = 10;
inline constexpr int TRAVEL_SPEED_COUNT = 8;  // street types 1 to 7, then off-road travel
inline constexpr int SETTINGS_HELP_TOPIC_COUNT = 50;
// The help index entry of a topic not found yet.
inline constexpr std::int32_t SETTINGS_HELP_TOPIC_UNSET = -1;

// Field widths, each with its end mark.
inline constexpr size_t TOKEN_SEARCH_TYPE_WIDTH = 10;
inline constexpr size_t SETTINGS_DIRECTORY_WIDTH = 50;
inline constexpr size_t STREET_TYPE_NAME_WIDTH = 16;

using SettingsBytes = std::array<std::uint8_t, SETTINGS_RECORD_SIZE>;

// How the places whose type matches `search_type` are drawn; the ten setups are tried in order.
struct PlaceTokenSetup {
    std::string search_type;  // a place type pattern, "*.*" for every type; empty: the setup is unused
    std::int16_t symbol = 0;  // 0 box, 1 triangle, 2 inverted triangle, 3 circle, 4 plus sign
    std::int16_t fill = 0;    // 1 filled, 0 outline
    std::int16_t color = 0;
    std::int16_t size = 0;  // 0 to 10
};

// The fields as stored. What the program draws and computes with is their value in use (settings_in_use.h),
// which never trusts a stored number to be in its range.
struct SettingsRecord {
    SettingsBytes image{};  // the bytes read; the fields are written over them
    std::int16_t background_color = 0;  // the value of EGA palette register 0
    std::int16_t text_color = 0;
    std::int16_t spare_color_1 = 0;
    std::uint8_t grid_on = 0;
    std::uint8_t auto_scroll = 0;
    std::uint8_t street_names_mode = 0;  // 0 none, 1 major streets (types 1 and 2), 2 all
    std::int16_t label_color = 0;
    std::int16_t street_name_size = 0;  // 0 normal, 1 small
    std::array<std::uint8_t, STREET_TYPE_COUNT> street_type_switches{};
    std::uint8_t places_shown = 0;
    std::uint8_t place_names_shown = 0;
    std::int16_t place_name_size = 0;
    std::int16_t spare_color_2 = 0;
    std::array<PlaceTokenSetup, PLACE_TOKEN_SETUP_COUNT> place_token_setups{};
    std::uint8_t spare_flag = 0;
    std::int16_t default_token_symbol = 0;  // the token of places drawn by insertion and place search
    std::int16_t default_token_fill = 0;
    std::int16_t default_token_color = 0;
    std::int16_t default_token_size = 0;
    std::uint8_t compass_on = 0;
    std::int16_t compass_x = 0;  // screen pixels
    std::int16_t compass_y = 0;
    std::int16_t compass_color = 0;
    std::uint8_t scale_bar_on = 0;
    std::int16_t scale_bar_x = 0;  // screen pixels
    std::int16_t scale_bar_y = 0;
    std::int16_t scale_bar_color = 0;
    double fuel_usage = 0;   // miles per gallon, or kilometres per litre when metric
    double travel_cost = 0;  // per distance unit
    std::array<std::int16_t, TRAVEL_SPEED_COUNT> travel_speeds{};  // mph, or km/h when metric
    std::array<std::int16_t, STREET_TYPE_COUNT> street_type_colors{};
    double print_width_adjust = 0;  // 0.1 to 1.0
    double print_height_adjust = 0;
    std::int16_t spare_word = 0;
    std::array<std::int32_t, SETTINGS_HELP_TOPIC_COUNT> help_topic_offsets{};  // -1: not built yet
    std::int16_t metric_units = 0;  // 0 miles, 1 kilometres
    std::string street_directory;   // where the file picker looks for street file sets
    std::string place_directory;    // and for place files
    std::array<std::string, STREET_TYPE_COUNT> street_type_names{};
};

[[nodiscard]] SettingsRecord decode_settings_record(std::span<const std::uint8_t, SETTINGS_RECORD_SIZE> bytes);
// The image with every field written over it. A text longer than its field is cut to it; the program never
// hands over one that is.
[[nodiscard]] SettingsBytes encode_settings_record(const SettingsRecord& record);
