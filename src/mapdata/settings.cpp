#include "mapdata/settings.h"

#include <algorithm>
#include <array>
#include <optional>

#include "common/console/console_settings.h"
#include "common/display/adapter.h"
#include "common/display/colors.h"
#include "mapdata/settings_default_values.h"
#include "mapdata/settings_in_use.h"
#include "platform/files/open_file.h"
#include "platform/files/replacement.h"

static_assert(HELP_TOPIC_COUNT == SETTINGS_HELP_TOPIC_COUNT);
static_assert(DIRECTORY_FIELD_LENGTH == SETTINGS_DIRECTORY_WIDTH - 1);

SettingsRecord settings;

namespace {


std::array<std::int16_t, STREET_TYPE_COUNT> default_street_type_colors() {
    const std::array<int, STREET_TYPE_COUNT> colors = {
        color_magenta, color_yellow, color_bright_white, color_green, color_brown, color_brown,
        color_white,   color_light_magenta, color_cyan, color_green, color_red, color_brown,
        color_green,   color_orange, color_light_blue, color_magenta};
    std::array<std::int16_t, STREET_TYPE_COUNT> stored{};
    std::transform(colors.begin(), colors.end(), stored.begin(), [](int color) { return std::int16_t(color); });
    return stored;
}

PlaceTokenSetup default_place_token_setup() {
    return {.search_type = "", .symbol = DEFAULT_SETUP_SYMBOL, .fill = DEFAULT_SETUP_FILL,
            .color = static_cast<std::int16_t>(color_yellow), .size = DEFAULT_SETUP_SIZE};
}

// The first 890 bytes of the file; nothing when it is missing, shorter or cannot be read.
std::optional<SettingsBytes> read_settings_file() {
    (void)settle_interrupted_replacements(SETTINGS_FILE_NAME);  // what a stopped writer left half done
    OpenFile file;
    if (!file.open_existing(SETTINGS_FILE_NAME, OpenMode::ReadOnly)) return std::nullopt;
    SettingsBytes bytes{};
    const std::optional<std::size_t> got = file.read_at(0, bytes);
    file.close();
    if (got != SETTINGS_RECORD_SIZE) return std::nullopt;
    return bytes;
}

}  // namespace

void settings_defaults(SettingsRecord& record) {
    const auto color = [](int number) { return static_cast<std::int16_t>(number); };
    record.background_color = color(color_background);
    record.text_color = color(color_yellow);
    record.spare_color_1 = color(color_light_green);
    record.grid_on = DEFAULT_GRID_ON;
    record.auto_scroll = DEFAULT_AUTO_SCROLL;
    record.street_names_mode = DEFAULT_STREET_NAMES_MODE;
    record.label_color = color(color_bright_white);
    record.street_name_size = DEFAULT_NAME_SIZE;
    record.street_type_switches.fill(DEFAULT_STREET_TYPE_SWITCH);
    record.places_shown = DEFAULT_PLACES_SHOWN;
    record.place_names_shown = DEFAULT_PLACE_NAMES_SHOWN;
    record.place_name_size = DEFAULT_NAME_SIZE;
    record.spare_color_2 = color(color_yellow);
    record.place_token_setups.fill(default_place_token_setup());
    record.place_token_setups.back().search_type = EVERY_PLACE_TYPE;
    record.spare_flag = SWITCH_OFF;
    record.default_token_symbol = DEFAULT_TOKEN_SYMBOL;
    record.default_token_fill = DEFAULT_TOKEN_FILL;
    record.default_token_color = color(color_pink);
    record.default_token_size = DEFAULT_TOKEN_SIZE;
    record.compass_on = DEFAULT_COMPASS_ON;
    record.compass_x = DEFAULT_COMPASS_X;
    record.compass_y = DEFAULT_COMPASS_Y;
    record.compass_color = color(color_light_cyan);
    record.scale_bar_on = DEFAULT_SCALE_BAR_ON;
    record.scale_bar_x = DEFAULT_SCALE_BAR_X;
    record.scale_bar_y = adapter_is_cga() ? DEFAULT_SCALE_BAR_Y_CGA : DEFAULT_SCALE_BAR_Y;
    record.scale_bar_color = color(color_light_green);
    record.fuel_usage = DEFAULT_FUEL_USAGE;
    record.travel_cost = DEFAULT_TRAVEL_COST;
    record.travel_speeds = DEFAULT_TRAVEL_SPEEDS;
    record.street_type_colors = default_street_type_colors();
    record.print_width_adjust = DEFAULT_PRINT_ADJUST;
    record.print_height_adjust = DEFAULT_PRINT_ADJUST;
    record.spare_word = 0;
    record.help_topic_offsets.fill(HELP_TOPIC_UNSET);
    record.metric_units = DEFAULT_METRIC_UNITS;
    record.street_directory.clear();
    record.place_directory.clear();
    std::copy(DEFAULT_STREET_TYPE_NAMES.begin(), DEFAULT_STREET_TYPE_NAMES.end(), record.street_type_names.begin());
}

void read_settings() {
    if (const std::optional<SettingsBytes> bytes = read_settings_file())
        settings = decode_settings_record(*bytes);
    else
        settings_defaults(settings);
    hand_settings_to_console(settings);
    set_palette_register(EGA_BACKGROUND_PALETTE_REGISTER, background_color_in_use(settings));
}

bool write_settings() {
    take_settings_from_console(settings);
    const SettingsBytes bytes = encode_settings_record(settings);
    FileReplacement replacement;
    return replacement.stage(SETTINGS_FILE_NAME, bytes) && replacement.commit();
}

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
    if (console_settings.street_directory.size() <= DIRECTORY_FIELD_LENGTH)
        record.street_directory = console_settings.street_directory;
    if (console_settings.place_directory.size() <= DIRECTORY_FIELD_LENGTH)
        record.place_directory = console_settings.place_directory;
}
