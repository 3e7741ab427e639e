/*
 * Converts the settings record between its 890 stored bytes and its fields. One walk names every
 * field with its offset, and the accessor handed to it decides whether the field is read or
 * written, so the two directions cannot drift apart. Decoding also keeps the raw bytes in the
 * record, and encoding starts from them, so bytes outside the fields survive a round trip. Stored
 * numbers are passed on without a range check.
 */
#include "mapdata/format/settings_record.h"

#include <algorithm>

#include "mapdata/format/fixed_text.h"
#include "mapdata/format/little_endian.h"

namespace {

// Ten setups of 18 bytes fill 36 to 215, right up to the field at 216.
constexpr size_t TOKEN_SETUPS_AT = 36, TOKEN_SETUP_SIZE = 18;
// The arrays are packed end to end: 266 + 8 * 2 = 282, and 332 + 50 * 4 = 532, where metric_units
// starts. Raising a count would run into the next field.
constexpr size_t TRAVEL_SPEEDS_AT = 266, STREET_TYPE_COLORS_AT = 282, HELP_TOPICS_AT = 332;
constexpr size_t STREET_TYPE_NAMES_AT = 634;

// Reads each field from its offset.
struct FieldReader {
    // The member's type picks the overload and so the number of bytes. Changing a type in
    // SettingsRecord therefore changes the file layout.
    std::span<const std::uint8_t> bytes;

    void field(size_t at, std::uint8_t& value) const { value = bytes[at]; }
    void field(size_t at, std::int16_t& value) const { value = get_int16(bytes, at); }
    void field(size_t at, std::int32_t& value) const { value = get_int32(bytes, at); }
    void field(size_t at, double& value) const { value = get_double(bytes, at); }
    void text(size_t at, size_t width, std::string& value) const { value = get_fixed_text(bytes, at, width); }
};

// Writes each field at its offset.
struct FieldWriter {
    std::span<std::uint8_t> bytes;

    void field(size_t at, std::uint8_t value) const { bytes[at] = value; }
    void field(size_t at, std::int16_t value) const { put_int16(bytes, at, value); }
    void field(size_t at, std::int32_t value) const { put_int32(bytes, at, value); }
    void field(size_t at, double value) const { put_double(bytes, at, value); }
    void text(size_t at, size_t width, const std::string& value) const { put_fixed_text(bytes, at, width, value); }
};

// Setup is deduced as const when encoding and non-const when decoding, which lets one body serve
// both accessors.
template <typename Setup, typename Access>
void walk_token_setup(Setup& setup, size_t at, const Access& access) {
    access.text(at, TOKEN_SEARCH_TYPE_WIDTH, setup.search_type);
    access.field(at + 10, setup.symbol);
    access.field(at + 12, setup.fill);
    access.field(at + 14, setup.color);
    access.field(at + 16, setup.size);
}

// Every field with its offset, once, for both directions. The bytes 9, 217 to 225, 235 and 243 belong to
// no field.
template <typename Record, typename Access>
void walk_settings_fields(Record& record, const Access& access) {
    access.field(0, record.background_color);
    access.field(2, record.text_color);
    access.field(4, record.spare_color_1);
    access.field(6, record.grid_on);
    access.field(7, record.auto_scroll);
    access.field(8, record.street_names_mode);
    access.field(10, record.label_color);
    access.field(12, record.street_name_size);
    for (size_t type = 0; type < STREET_TYPE_COUNT; ++type) access.field(14 + type, record.street_type_switches[type]);
    access.field(30, record.places_shown);
    access.field(31, record.place_names_shown);
    access.field(32, record.place_name_size);
    access.field(34, record.spare_color_2);
    for (size_t k = 0; k < PLACE_TOKEN_SETUP_COUNT; ++k)
        walk_token_setup(record.place_token_setups[k], TOKEN_SETUPS_AT + TOKEN_SETUP_SIZE * k, access);
    access.field(216, record.spare_flag);
    access.field(226, record.default_token_symbol);
    access.field(228, record.default_token_fill);
    access.field(230, record.default_token_color);
    access.field(232, record.default_token_size);
    access.field(234, record.compass_on);
    access.field(236, record.compass_x);
    access.field(238, record.compass_y);
    access.field(240, record.compass_color);
    access.field(242, record.scale_bar_on);
    access.field(244, record.scale_bar_x);
    access.field(246, record.scale_bar_y);
    access.field(248, record.scale_bar_color);
    access.field(250, record.fuel_usage);
    access.field(258, record.travel_cost);
    for (size_t k = 0; k < TRAVEL_SPEED_COUNT; ++k) access.field(TRAVEL_SPEEDS_AT + 2 * k, record.travel_speeds[k]);
    for (size_t type = 0; type < STREET_TYPE_COUNT; ++type)
        access.field(STREET_TYPE_COLORS_AT + 2 * type, record.street_type_colors[type]);
    access.field(314, record.print_width_adjust);
    access.field(322, record.print_height_adjust);
    access.field(330, record.spare_word);
    for (size_t k = 0; k < SETTINGS_HELP_TOPIC_COUNT; ++k)
        access.field(HELP_TOPICS_AT + 4 * k, record.help_topic_offsets[k]);
    access.field(532, record.metric_units);
    access.text(534, SETTINGS_DIRECTORY_WIDTH, record.street_directory);
    access.text(584, SETTINGS_DIRECTORY_WIDTH, record.place_directory);
    for (size_t type = 0; type < STREET_TYPE_COUNT; ++type)
        access.text(STREET_TYPE_NAMES_AT + STREET_TYPE_NAME_WIDTH * type, STREET_TYPE_NAME_WIDTH,
                    record.street_type_names[type]);
}

// Checks only that the last array ends at the record's end; a wrong offset or an overlap further
// up would still compile.
static_assert(STREET_TYPE_NAMES_AT + STREET_TYPE_NAME_WIDTH * STREET_TYPE_COUNT == SETTINGS_RECORD_SIZE);

}  // namespace

SettingsRecord decode_settings_record(std::span<const std::uint8_t, SETTINGS_RECORD_SIZE> bytes) {
    SettingsRecord record;
    // The image must be kept here, since the walk copies out only what belongs to a field.
    std::copy(bytes.begin(), bytes.end(), record.image.begin());
    walk_settings_fields(record, FieldReader{bytes});
    return record;
}

SettingsBytes encode_settings_record(const SettingsRecord& record) {
    // Works on a copy, so the record's own image stays as read. Old text behind a shorter new one
    // remains: "MAPS" written over "STREETS" leaves "TS" after the NUL.
    SettingsBytes image = record.image;
    walk_settings_fields(record, FieldWriter{std::span<std::uint8_t>(image)});
    return image;
}
