// The settings as the program uses them. A settings file is read as it stands, so a stored number may lie
// outside its range: every reader of such a field goes through its value in use here. A colour beyond the
// adapter's colours is taken as the largest of them (as the graphics library takes it); a switch, mode or size
// outside its range, and a double that is not finite, are taken as the field's default.
#pragma once

#include "common/base/geometry.h"
#include "common/display/map_text.h"
#include "mapdata/format/settings_record.h"

enum class StreetNamesMode { none = 0, major_streets = 1, all = 2 };
enum class TokenSymbol { box = 0, triangle = 1, inverted_triangle = 2, circle = 3, plus_sign = 4 };

inline constexpr int LARGEST_TOKEN_SIZE = 10;

// The largest colour number the colour names take on the adapter: 15 on EGA, 3 on CGA and Hercules.
[[nodiscard]] int largest_adapter_color();
// A colour field in use: 0 to the largest colour, or XOR_COLOR, which draws by inverting.
[[nodiscard]] int settings_color_in_use(std::int16_t stored);

// The background is a palette value, 0 to 7.
[[nodiscard]] int background_color_in_use(const SettingsRecord& record);
[[nodiscard]] int text_color_in_use(const SettingsRecord& record);
[[nodiscard]] int label_color_in_use(const SettingsRecord& record);
[[nodiscard]] int compass_color_in_use(const SettingsRecord& record);
[[nodiscard]] int scale_bar_color_in_use(const SettingsRecord& record);
[[nodiscard]] int default_token_color_in_use(const SettingsRecord& record);
// A street type outside 0 to 15 is drawn in the largest colour and is switched off.
[[nodiscard]] int street_type_color_in_use(const SettingsRecord& record, int street_type);
[[nodiscard]] bool street_type_switch_in_use(const SettingsRecord& record, int street_type);

[[nodiscard]] bool grid_on_in_use(const SettingsRecord& record);
[[nodiscard]] bool auto_scroll_in_use(const SettingsRecord& record);
[[nodiscard]] bool places_shown_in_use(const SettingsRecord& record);
[[nodiscard]] bool place_names_shown_in_use(const SettingsRecord& record);
[[nodiscard]] bool compass_on_in_use(const SettingsRecord& record);
[[nodiscard]] bool scale_bar_on_in_use(const SettingsRecord& record);

[[nodiscard]] StreetNamesMode street_names_mode_in_use(const SettingsRecord& record);
[[nodiscard]] TextSize street_name_size_in_use(const SettingsRecord& record);
[[nodiscard]] TextSize place_name_size_in_use(const SettingsRecord& record);
[[nodiscard]] DistanceUnits metric_units_in_use(const SettingsRecord& record);

[[nodiscard]] TokenSymbol default_token_symbol_in_use(const SettingsRecord& record);
[[nodiscard]] bool default_token_fill_in_use(const SettingsRecord& record);
[[nodiscard]] int default_token_size_in_use(const SettingsRecord& record);
[[nodiscard]] TokenSymbol token_symbol_in_use(const PlaceTokenSetup& setup);
[[nodiscard]] bool token_fill_in_use(const PlaceTokenSetup& setup);
[[nodiscard]] int token_color_in_use(const PlaceTokenSetup& setup);
[[nodiscard]] int token_size_in_use(const PlaceTokenSetup& setup);

[[nodiscard]] double fuel_usage_in_use(const SettingsRecord& record);
[[nodiscard]] double travel_cost_in_use(const SettingsRecord& record);
// The printer adjustments in use lie between 0.1 and 1.0, as the printer menu accepts them.
[[nodiscard]] double print_width_adjust_in_use(const SettingsRecord& record);
[[nodiscard]] double print_height_adjust_in_use(const SettingsRecord& record);
