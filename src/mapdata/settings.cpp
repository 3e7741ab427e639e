/*
 * Turns the settings file into the shared record and back. Reading first settles a replacement
 * that was cut short, then takes the bytes from the front of the file and either decodes them or
 * sets the defaults; the two are not mixed. Stored numbers are kept as they come, and a range
 * check is applied only when a value is used, as for the background colour here. Both directions
 * share the one global record, so a write before the first read would put its initial contents
 * over the user's file.
 */
#include "mapdata/settings.h"

#include <algorithm>
#include <array>
#include <optional>

#include "common/display/adapter.h"
#include "common/display/colors.h"
#include "mapdata/settings_default_values.h"
#include "mapdata/settings_in_use.h"
#include "platform/files/open_file.h"
#include "platform/files/path.h"
#include "platform/files/replacement.h"

SettingsRecord settings;

namespace {

// The index is the street type, in the order of DEFAULT_STREET_TYPE_NAMES: entry 14, light blue,
// belongs to "water". The table is built on each call because the colour names take their numbers
// from the adapter.
std::array<std::int16_t, STREET_TYPE_COUNT> default_street_type_colors() {
    const std::array<int, STREET_TYPE_COUNT> colors = {
        color_magenta, color_yellow, color_bright_white, color_green, color_brown, color_brown,
        color_white,   color_light_magenta, color_cyan, color_green, color_red, color_brown,
        color_green,   color_orange, color_light_blue, color_magenta};
    std::array<std::int16_t, STREET_TYPE_COUNT> stored{};
    std::transform(colors.begin(), colors.end(), stored.begin(), [](int color) { return std::int16_t(color); });
    return stored;
}

// The search type is empty here; settings_defaults then gives the last setup one that covers every
// place.
PlaceTokenSetup default_place_token_setup() {
    return {.search_type = "", .symbol = DEFAULT_SETUP_SYMBOL, .fill = DEFAULT_SETUP_FILL,
            .color = static_cast<std::int16_t>(color_yellow), .size = DEFAULT_SETUP_SIZE};
}

struct SettingsFileBytes {
    // Starting as absent lets an empty return value stand for a missing file.
    SettingsFileState state = SettingsFileState::absent;
    std::optional<SettingsBytes> bytes;  // the first 890 bytes; nothing when the file is shorter or unread
};

SettingsFileBytes read_settings_file() {
    (void)settle_interrupted_replacements(SETTINGS_FILE_NAME);  // what a stopped writer left half done
    // The lookup comes before the open because a failed open alone could not tell a missing file
    // from one that cannot be reached.
    const PathLookup lookup = look_up_existing_path(SETTINGS_FILE_NAME);
    if (lookup.state == PathState::Absent) return {};
    OpenFile file;
    if (lookup.state == PathState::Unknown || !file.open_existing(SETTINGS_FILE_NAME, OpenMode::ReadOnly))
        return {SettingsFileState::unreadable, std::nullopt};
    SettingsBytes bytes{};
    const std::optional<std::size_t> got = file.read_at(0, bytes);
    file.close();
    if (!got) return {SettingsFileState::unreadable, std::nullopt};
    // A file of 889 bytes ends here: its state is read, but it carries no bytes. A longer file
    // passes, as only the front of it is asked for.
    if (*got != SETTINGS_RECORD_SIZE) return {SettingsFileState::read, std::nullopt};
    return {SettingsFileState::read, bytes};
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
    // This has to follow the fill, which would overwrite it.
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
    // A CGA screen has 200 lines, so a bar at 350 would lie below its bottom edge; 170 keeps it on
    // the screen.
    record.scale_bar_y = adapter_is_cga() ? DEFAULT_SCALE_BAR_Y_CGA : DEFAULT_SCALE_BAR_Y;
    record.scale_bar_color = color(color_light_green);
    record.fuel_usage = DEFAULT_FUEL_USAGE;
    record.travel_cost = DEFAULT_TRAVEL_COST;
    record.travel_speeds = DEFAULT_TRAVEL_SPEEDS;
    record.street_type_colors = default_street_type_colors();
    record.print_width_adjust = DEFAULT_PRINT_ADJUST;
    record.print_height_adjust = DEFAULT_PRINT_ADJUST;
    record.spare_word = 0;
    record.help_topic_offsets.fill(SETTINGS_HELP_TOPIC_UNSET);
    record.metric_units = DEFAULT_METRIC_UNITS;
    record.street_directory.clear();
    record.place_directory.clear();
    std::copy(DEFAULT_STREET_TYPE_NAMES.begin(), DEFAULT_STREET_TYPE_NAMES.end(), record.street_type_names.begin());
}

SettingsFileState read_settings() {
    const SettingsFileBytes file = read_settings_file();
    // The test is on the bytes and not on the state, since a short file counts as read and still
    // needs the defaults.
    if (file.bytes)
        settings = decode_settings_record(*file.bytes);
    else
        settings_defaults(settings);
    // Runs after either branch and passes the checked value, so a stored 12 sets the register to
    // 7.
    set_palette_register(EGA_BACKGROUND_PALETTE_REGISTER, background_color_in_use(settings));
    return file.state;
}

bool write_settings() {
    const SettingsBytes bytes = encode_settings_record(settings);
    FileReplacement replacement;
    // The commit runs only when staging has succeeded.
    return replacement.stage(SETTINGS_FILE_NAME, bytes) && replacement.commit();
}
