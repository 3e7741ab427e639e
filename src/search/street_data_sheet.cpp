/*
 * Reads one street with its name and address, turns them into fourteen lines of text and keeps
 * these on the screen until a key is struck. The records arrive through the shared current_street,
 * current_name and current_address, so the fetches have to come before the lines are built.
 */
#include "search/street_data_sheet.h"

#include <string>
#include <vector>

#include "common/console/message_line.h"
#include "common/console/text_output.h"
#include "common/display/screen_save.h"
#include "mapdata/record_windows.h"
#include "mapdata/settings.h"

namespace {

// A stored grade counts steps of five percent: grade 3 is printed as 15%.
constexpr int GRADE_STEP_PERCENT = 5;

// Both one-way directions give the same text, and a value outside the named cases leaves the
// switch and reads as TWO WAY.
std::string traffic_text(int traffic) {
    switch (static_cast<Traffic>(traffic)) {
    case Traffic::Closed: return "Status:  CLOSED";
    case Traffic::Forward:
    case Traffic::Reverse: return "Status:  ONE WAY";
    case Traffic::TwoWay: break;
    }
    return "Status:  TWO WAY";
}

template <std::size_t N> std::string field_text(const std::array<char, N>& field) { return address_text(field, N); }

// The lines after the first of a side stand under it as ditto marks.
void add_side_lines(std::vector<std::string>& lines, std::string_view first_words, std::int32_t number_a,
                    std::int32_t number_b, const std::string& direction, const std::string& zip) {
    // first_words has to be five characters wide, hence the space in "left ": the labels then line
    // up with those behind the six-character ditto prefix.
    lines.push_back(std::string(first_words) + " address A: " + std::to_string(number_a));
    lines.push_back(" \"    address B: " + std::to_string(number_b));
    lines.push_back(" \"    N,S,E,W  : " + direction);
    lines.push_back(" \"    zip code : " + zip);
}

std::vector<std::string> street_data_lines(const StreetRecord& street, const std::string& name,
                                           const AddressRecord& address) {
    std::vector<std::string> lines = {
        "Name: " + name,
        "Type: " + settings.street_type_names[static_cast<std::size_t>(street.street_type())],
        "Grade: " + std::to_string(street.grade() * GRADE_STEP_PERCENT) + "%",
        traffic_text(street.traffic()),
    };
    add_side_lines(lines, "left ", address.left_a, address.left_b, field_text(address.left_direction),
                   field_text(address.left_zip));
    add_side_lines(lines, "right", address.right_a, address.right_b, field_text(address.right_direction),
                   field_text(address.right_zip));
    lines.push_back("exit level A: " + std::to_string(street.level_a()));
    lines.push_back("exit level B: " + std::to_string(street.level_b()));
    return lines;
}

}  // namespace

void show_street_data(StreetNumber number) {
    if (!fetch_street(number)) return;
    // The copy keeps the sheet independent of what the two fetches after it leave in
    // current_street.
    const StreetRecord street = *current_street;
    (void)fetch_street_name(number);
    (void)fetch_address(number);
    reset_message_area();
    for (const std::string& line : street_data_lines(street, current_name, current_address)) print_message_line(line);
    // The wait has to come before the restore, which takes the sheet off the screen.
    wait_any_key_line();
    restore_screen();
}
