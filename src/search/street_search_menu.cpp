#include "search/street_search_menu.h"

#include <cstdint>
#include <string>
#include <vector>

#include "common/base/kept_value.h"
#include "common/console/command_bar.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/display/map_frame.h"
#include "common/display/screen_save.h"
#include "mapdata/areas.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "search/address_search.h"
#include "search/jump_distance.h"
#include "search/street_intersection.h"
#include "search/street_name_search.h"
#include "search/zip_code_search.h"
#include "view/name_placement.h"
#include "view/view_control.h"

namespace {

const std::vector<std::string> MENU_TITLES = {" --- Street Search ---"};
const std::vector<std::string> MENU_ITEMS = {
    "Name search",           "Address search", "Intersection of 2 streets", "Zip code search", "Jump a given distance",
    "Print street names on map", "F1-Help",    "ESC"};

// Zoom switching shows the sub-file set in area B in place of area A in every view no wider than A's
// threshold, and area A in the others: 32000 makes every view search area B, 0 every view area A.
constexpr std::int16_t THRESHOLD_SEARCHING_SUB_FILE = 32000;
constexpr std::int16_t THRESHOLD_SEARCHING_AREA_A = 0;

// The zip code search's choice of streets, set through area A's threshold; false for ESC, which ends the menu.
bool choose_zip_search_scope(std::int16_t& threshold) {
    const bool sub_file = area_descriptor(AreaNumber::A).sub_file_loaded;
    switch (command_prompt(BarChoice::items_only, sub_file ? ZIP_SCOPE_BAR_WITH_SUB_FILE : ZIP_SCOPE_BAR)) {
    case 'S': threshold = THRESHOLD_SEARCHING_SUB_FILE; return true;
    case 'F':
        show_main_map();
        threshold = THRESHOLD_SEARCHING_SUB_FILE;
        return true;
    case 'M': threshold = THRESHOLD_SEARCHING_AREA_A; return true;
    case KEY_F1:
        show_help_topic(HelpTopic::street_search);
        restore_screen();
        return true;
    default: return false;
    }
}

// The names of the streets in view written onto the map, all of them or those of the major streets; they stay
// on the map screen unless the user has them cleared.
void print_street_names_on_map() {
    const KeptValue names_mode_kept{settings.street_names_mode};
    switch (command_prompt(BarChoice::items_only, STREET_NAMES_BAR)) {
    case 'A': settings.street_names_mode = static_cast<std::uint8_t>(StreetNamesMode::all); break;
    case 'M': settings.street_names_mode = static_cast<std::uint8_t>(StreetNamesMode::major_streets); break;
    default: return;
    }
    print_street_names();
    draw_map_frame();
    if (!ask_yes_no(CLEAR_NAMES_QUESTION)) save_screen();
}

}  // namespace

void street_search_menu() {
    std::int16_t& threshold = area_descriptor(AreaNumber::A).header.threshold;
    const KeptValue threshold_kept{threshold};
    const PopupLevel level;
    for (;;) {
        const KeyCode choice = upper_case_key(popup_menu(MENU_TITLES, MENU_ITEMS));
        popup_menu_close();
        if (choice == 'Z' && !choose_zip_search_scope(threshold)) {
            restore_screen();
            return;
        }
        switch (choice) {
        case 'N': {
            [[maybe_unused]] const StreetNameSearchResult shown = street_name_search(StreetNameSearchMode::show);
            return;
        }
        case 'A': (void)address_search(); return;
        case 'I': intersection_search(); return;
        case 'Z': zip_code_search(); return;
        case 'J': jump_distance(); return;
        case 'P': print_street_names_on_map(); return;
        case KEY_F1:
            show_help_topic(HelpTopic::street_search);
            restore_screen();
            break;
        case KEY_ESC: restore_screen(); return;
        default: break;
        }
    }
}
