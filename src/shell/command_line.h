// The command line of the program: options and the names of the data files, in any order. Options are found
// without regard to case, by the text an argument begins with ("/CGA2" counts as "/CGA"). An argument whose last
// path component contains ".KV" or ".PL" names a data file and is never taken for an option, so that
// "/apps/city.kv1" is a street file set and not "/AP".
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::string_view OPTION_CGA = "/CGA";
inline constexpr std::string_view OPTION_EGA = "/EGA";
inline constexpr std::string_view OPTION_HERCULES = "/HGA";
inline constexpr std::string_view OPTION_AUTO_PLACE = "/AP";
inline constexpr std::string_view OPTION_LOCATED_PLACES = "/Z=";

enum class DataFileKind { none, street_set, place_file };

// ".KV" before ".PL", in the last path component, case-blind.
[[nodiscard]] DataFileKind data_file_kind(std::string_view argument);

// True when any argument names a data file.
[[nodiscard]] bool args_name_data_files(std::span<const std::string> arguments);

// The first argument that is no data file and begins with the option, upper case; nothing when none does.
[[nodiscard]] std::optional<std::string> find_option(std::span<const std::string> arguments, std::string_view option);

// The base name of a street file set: the folder as given, the last component cut at its first "." and
// upper case ("../v1.2/city.kv1" gives "../v1.2/CITY").
[[nodiscard]] std::string street_set_base_name(std::string_view argument);

// The view width of "/Z=n": blanks, an optional sign and decimal digits after "/Z=", anything after them
// ignored; nothing when no number stands there or it lies outside -32768..32767.
[[nodiscard]] std::optional<int> located_places_width(std::string_view option_argument);
