/*
 * Reads a position out of a place's text lines, either as an address query or as a latitude and
 * longitude. The two ways are independent, and both answer a missing or unreadable position with
 * an empty optional, so a caller can try one after the other.
 */
#include "places/place_position_text.h"

#include "common/base/decimal_numbers.h"
#include "common/base/strings.h"
#include "search/address_parser.h"

namespace {

constexpr std::size_t ZIP_CODE_LENGTH = 5;
// Skips "@LL" and the one character after it.
constexpr std::size_t LATLONG_NUMBERS_START = 4;

}  // namespace

std::string place_zip_code(std::string_view line) {
    // "Dallas, TX 75201-1234" leaves "75201" as the last word. The cut is at the first "-", so a
    // hyphen in the town name loses the zip code: "Winston-Salem, NC 27101" leaves "Winston" and
    // gives an empty result.
    std::string text(line.substr(0, line.find('-')));
    (void)replace_char(text, ',', ' ');
    std::string word = get_word(text, static_cast<int>(count_words(text)));
    if (!read_leading_integer(word)) return {};
    // The min keeps a shorter word from being padded with null characters.
    word.resize(std::min(word.size(), ZIP_CODE_LENGTH));
    return word;
}

std::optional<AddressQuery> place_address_of_text(std::span<const std::string> text_lines) {
    if (text_lines.empty()) return std::nullopt;
    const std::optional<ParsedAddress> parsed = parse_street_address(text_lines[0]);
    // The range is tested before the cast below, which would otherwise change a larger number.
    if (!parsed || !house_number_fits_32_bits(*parsed)) return std::nullopt;
    AddressQuery query;
    query.house_number = static_cast<std::int32_t>(parsed->house_number);
    query.direction_prefix = parsed->direction_prefix;
    query.name_pattern = parsed->name_pattern;
    if (text_lines.size() > 1) query.zip_code = place_zip_code(text_lines[1]);
    return query;
}

std::optional<LatLong> place_latlong_of_text(std::span<const std::string> text_lines) {
    for (const std::string& line : text_lines) {
        if (!line.starts_with(LATLONG_COMMAND)) continue;
        // The min keeps substr from throwing on a bare "@LL"; the rest is then empty and the next
        // line is tried.
        const std::string_view numbers =
            std::string_view(line).substr(std::min(line.size(), LATLONG_NUMBERS_START));
        std::size_t at = 0;
        const ScannedReal latitude = scan_decimal_real(numbers, at);
        if (latitude.outcome != ScanOutcome::number) continue;
        // Goes on from where the latitude ended, since the scan moves the shared position.
        const ScannedReal longitude = scan_decimal_real(numbers, at);
        if (longitude.outcome != ScanOutcome::number) continue;
        return LatLong{latitude.value, longitude.value};
    }
    return std::nullopt;
}
