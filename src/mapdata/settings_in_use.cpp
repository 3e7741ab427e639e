/*
 * Maps each stored setting to a value that drawing and calculation can use, without changing the
 * record. The small helpers at the top hold the rules, one each for switches, ranges, colours,
 * finite numbers and printer adjustments; the functions below pair a field with its rule, its
 * limit and its default. Nothing is cached, so a changed record or adapter shows in the next call.
 */
#include "mapdata/settings_in_use.h"

#include <cmath>

#include "common/display/colors.h"
#include "common/display/drawing_types.h"
#include "mapdata/settings_default_values.h"

namespace {

// A fixed limit: unlike the other colours, the background does not depend on the adapter's largest
// colour.
constexpr int LARGEST_BACKGROUND = 7;
// What the printer menu accepts for an adjustment: above 0.09 and below 1.01.
constexpr double PRINT_ADJUST_ABOVE = 0.09, PRINT_ADJUST_BELOW = 1.01;
// The mode and symbol limits are the last values of StreetNamesMode and TokenSymbol; a new
// enumerator needs its limit raised, or it falls back to the default.
constexpr int LARGEST_STREET_NAMES_MODE = 2, LARGEST_NAME_SIZE = 1, LARGEST_TOKEN_SYMBOL = 4;

bool switch_in_use(std::uint8_t stored, std::uint8_t default_value) {
    // The default is chosen first and then compared, so a stored 7 in a field whose default is on
    // gives true.
    return (stored == SWITCH_OFF || stored == SWITCH_ON ? stored : default_value) == SWITCH_ON;
}

// Both ends belong to the range: with a largest of 10, a stored 10 stays, while 11 and -1 give the
// default.
int in_range_or_default(int stored, int largest, int default_value) {
    return stored >= 0 && stored <= largest ? stored : default_value;
}

double finite_or_default(double stored, double default_value) {
    return std::isfinite(stored) ? stored : default_value;
}

double print_adjust_in_use(double stored) {
    return stored > PRINT_ADJUST_ABOVE && stored < PRINT_ADJUST_BELOW ? stored : DEFAULT_PRINT_ADJUST;
}

// Guards the arrays indexed by street type; a negative type cast to size_t would become a huge
// index.
bool street_type_in_range(int street_type) { return street_type >= 0 && street_type < STREET_TYPE_COUNT; }

}  // namespace

// Bright white is the largest number on each adapter: 15 on EGA, the lit 3 on the two-colour screens.
int largest_adapter_color() { return color_bright_white; }

int settings_color_in_use(std::int16_t stored) {
    // Tested before the range, so that the inverting marker is kept whatever the adapter's largest
    // colour is.
    if (stored == XOR_COLOR) return XOR_COLOR;
    const int largest = largest_adapter_color();
    // A negative number also becomes the largest colour. A stored 14 stays 14 on EGA but gives 3
    // on CGA.
    return stored >= 0 && stored <= largest ? stored : largest;
}

int background_color_in_use(const SettingsRecord& record) {
    // Falls back to the largest value, not to the background that settings_defaults stores: 9 and
    // -1 both give 7.
    return in_range_or_default(record.background_color, LARGEST_BACKGROUND, LARGEST_BACKGROUND);
}
int text_color_in_use(const SettingsRecord& record) { return settings_color_in_use(record.text_color); }
int label_color_in_use(const SettingsRecord& record) { return settings_color_in_use(record.label_color); }
int compass_color_in_use(const SettingsRecord& record) { return settings_color_in_use(record.compass_color); }
int scale_bar_color_in_use(const SettingsRecord& record) { return settings_color_in_use(record.scale_bar_color); }
int default_token_color_in_use(const SettingsRecord& record) {
    return settings_color_in_use(record.default_token_color);
}

int street_type_color_in_use(const SettingsRecord& record, int street_type) {
    if (!street_type_in_range(street_type)) return largest_adapter_color();
    return settings_color_in_use(record.street_type_colors[static_cast<size_t>(street_type)]);
}

bool street_type_switch_in_use(const SettingsRecord& record, int street_type) {
    // The range test must stand first, as it keeps the array from being read with a bad index.
    return street_type_in_range(street_type) &&
           switch_in_use(record.street_type_switches[static_cast<size_t>(street_type)], DEFAULT_STREET_TYPE_SWITCH);
}

bool grid_on_in_use(const SettingsRecord& record) { return switch_in_use(record.grid_on, DEFAULT_GRID_ON); }
bool auto_scroll_in_use(const SettingsRecord& record) {
    return switch_in_use(record.auto_scroll, DEFAULT_AUTO_SCROLL);
}
bool places_shown_in_use(const SettingsRecord& record) {
    return switch_in_use(record.places_shown, DEFAULT_PLACES_SHOWN);
}
bool place_names_shown_in_use(const SettingsRecord& record) {
    return switch_in_use(record.place_names_shown, DEFAULT_PLACE_NAMES_SHOWN);
}
bool compass_on_in_use(const SettingsRecord& record) { return switch_in_use(record.compass_on, DEFAULT_COMPASS_ON); }
bool scale_bar_on_in_use(const SettingsRecord& record) {
    return switch_in_use(record.scale_bar_on, DEFAULT_SCALE_BAR_ON);
}

StreetNamesMode street_names_mode_in_use(const SettingsRecord& record) {
    // The number is checked before the cast, so the result is one of the three enumerators.
    return StreetNamesMode(in_range_or_default(record.street_names_mode, LARGEST_STREET_NAMES_MODE,
                                               DEFAULT_STREET_NAMES_MODE));
}
TextSize street_name_size_in_use(const SettingsRecord& record) {
    return TextSize(in_range_or_default(record.street_name_size, LARGEST_NAME_SIZE, DEFAULT_NAME_SIZE));
}
TextSize place_name_size_in_use(const SettingsRecord& record) {
    return TextSize(in_range_or_default(record.place_name_size, LARGEST_NAME_SIZE, DEFAULT_NAME_SIZE));
}
DistanceUnits metric_units_in_use(const SettingsRecord& record) {
    // SWITCH_ON serves as the upper limit here, which leaves 0 and 1 as the accepted values.
    const bool metric = in_range_or_default(record.metric_units, SWITCH_ON, DEFAULT_METRIC_UNITS) == SWITCH_ON;
    return metric ? DistanceUnits::kilometres : DistanceUnits::miles;
}

TokenSymbol default_token_symbol_in_use(const SettingsRecord& record) {
    return TokenSymbol(in_range_or_default(record.default_token_symbol, LARGEST_TOKEN_SYMBOL, DEFAULT_TOKEN_SYMBOL));
}
bool default_token_fill_in_use(const SettingsRecord& record) {
    return in_range_or_default(record.default_token_fill, SWITCH_ON, DEFAULT_TOKEN_FILL) == SWITCH_ON;
}
int default_token_size_in_use(const SettingsRecord& record) {
    return in_range_or_default(record.default_token_size, LARGEST_TOKEN_SIZE, DEFAULT_TOKEN_SIZE);
}
// The setup functions use the same limits as the default token but fall back to the setup
// defaults: a size of 11 gives 1 here and 5 there.
TokenSymbol token_symbol_in_use(const PlaceTokenSetup& setup) {
    return TokenSymbol(in_range_or_default(setup.symbol, LARGEST_TOKEN_SYMBOL, DEFAULT_SETUP_SYMBOL));
}
bool token_fill_in_use(const PlaceTokenSetup& setup) {
    return in_range_or_default(setup.fill, SWITCH_ON, DEFAULT_SETUP_FILL) == SWITCH_ON;
}
int token_color_in_use(const PlaceTokenSetup& setup) { return settings_color_in_use(setup.color); }
int token_size_in_use(const PlaceTokenSetup& setup) {
    return in_range_or_default(setup.size, LARGEST_TOKEN_SIZE, DEFAULT_SETUP_SIZE);
}

// Only infinities and NaN are replaced. Zero and negative numbers come through as stored, so a
// calculation that divides by the result needs its own test.
double fuel_usage_in_use(const SettingsRecord& record) {
    return finite_or_default(record.fuel_usage, DEFAULT_FUEL_USAGE);
}
double travel_cost_in_use(const SettingsRecord& record) {
    return finite_or_default(record.travel_cost, DEFAULT_TRAVEL_COST);
}
double print_width_adjust_in_use(const SettingsRecord& record) {
    return print_adjust_in_use(record.print_width_adjust);
}
double print_height_adjust_in_use(const SettingsRecord& record) {
    return print_adjust_in_use(record.print_height_adjust);
}
