/*
 * Runs a menu loop whose choices search for a place by name, list the places in view, or write
 * place names on the map. A list goes through two stages built on the same test: the names on the
 * text page, then tokens on the restored map with their count. Finding nothing, giving no pattern
 * or reading the help returns to the menu, while a finished action leaves it. The stages depend on
 * the saved map screen, which restore_screen brings back after the text page and again to remove
 * the tokens.
 */
#include "places/place_search_menu.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/base/strings.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/console/text_output.h"
#include "common/display/adapter.h"
#include "common/display/colors.h"
#include "common/display/drawing_types.h"
#include "common/display/map_frame.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "mapdata/place_table.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "places/place_name_search.h"
#include "search/street_search_menu.h"
#include "view/name_placement.h"
#include "view/place_tokens.h"

namespace {

const std::vector<std::string> MENU_TITLES = {" --- Place Search ---"};
const std::vector<std::string> MENU_ITEMS = {"Name - find a place by name.",  "All  - list all places on screen.",
                                             "Type - list places by type.",   "List - list places by name.",
                                             "Print place names on the map.", "F1-Help information.",
                                             "ESC"};

constexpr int TYPE_ENTRY_LENGTH = 5;
constexpr int NAME_ENTRY_LENGTH = 29;
constexpr std::string_view LIST_RULE = "----------";
constexpr std::string_view MARKING_NOTE = "Generating places - one moment ...";

enum class ListedBy { all, type, name };

// Which places a list takes: those in view, and with a type or name pattern those that match it.
struct PlaceListTest {
    ListedBy by = ListedBy::all;
    std::string pattern;

    // Tests the pattern alone, not the view. Marking uses it directly, because there
    // draw_place_token's answer decides whether a place counts.
    [[nodiscard]] bool passes(const PlaceRecord& place) const {
        switch (by) {
        case ListedBy::type: return name_matches(place.type, pattern);
        case ListedBy::name: return name_matches(place.name, pattern);
        case ListedBy::all: break;
        }
        return true;
    }
    // The text page draws no tokens, so the view has to be tested here.
    [[nodiscard]] bool lists(const PlaceRecord& place) const { return point_in_view(place.point()) && passes(place); }
};

std::string list_heading(const PlaceListTest& test) {
    switch (test.by) {
    case ListedBy::type: return "List of Places by type <" + test.pattern + ">:";
    case ListedBy::name: return "Place Name Search <" + test.pattern + ">:";
    case ListedBy::all: break;
    }
    return "List of All Places (on the screen):";
}

// The test of the menu's key; nothing when the user gave no pattern for it.
std::optional<PlaceListTest> ask_list_test(KeyCode choice) {
    if (choice == 'A') return PlaceListTest{};
    // The menu passes only A, T and L, so whatever is not T here is the name list.
    PlaceListTest test{choice == 'T' ? ListedBy::type : ListedBy::name, {}};
    show_prompt_line(test.by == ListedBy::type ? PLACE_TYPE_PROMPT : PLACE_LIST_NAME_PROMPT);
    input_line(test.pattern, test.by == ListedBy::type ? TYPE_ENTRY_LENGTH : NAME_ENTRY_LENGTH);
    // An empty entry sends the user back to the menu instead of listing with an empty pattern.
    if (test.pattern.empty()) return std::nullopt;
    return test;
}

// Read from the settings at each marking, so it picks up the colour that place_search_menu sets on
// entry.
PlaceToken default_token() {
    return {default_token_symbol_in_use(settings), default_token_fill_in_use(settings),
            default_token_color_in_use(settings), default_token_size_in_use(settings)};
}

// The tokens of the listed places over the map until a key comes; the number of places marked.
int mark_listed_places(const PlaceListTest& test) {
    show_prompt_line(MARKING_NOTE);
    const PlaceToken token = default_token();
    int marked = 0;
    for (int index = 0; index < place_count; ++index) {
        const PlaceRecord& place = place_table[static_cast<std::size_t>(index)];
        // The pattern is tested first, so places that do not match are never drawn. A place whose
        // token was not drawn is neither recorded as drawn nor counted.
        if (!test.passes(place) || !draw_place_token(place.point(), token)) continue;
        mark_place_drawn(index);
        ++marked;
    }
    return marked;
}

enum class ListEnd { back_to_menu, done };

// The names of the places that the test lists on the text page; then, when there were any, their tokens on the
// map with the count.
ListEnd list_places(const PlaceListTest& test) {
    // The heading and names need a fresh page; the map they cover comes back from the saved screen
    // below.
    reset_text_page();
    print_text_line(LIST_RULE);
    print_text_line(list_heading(test));
    bool listed = false;
    for (const PlaceRecord& place : places_in_use()) {
        if (!test.lists(place)) continue;
        print_text_line(place.name);
        listed = true;
    }
    if (!listed) print_text_line(PLACES_NOTHING_FOUND);
    wait_any_key_line();
    // Must come before the marking, which draws its tokens onto the map.
    restore_screen();
    if (!listed) return ListEnd::back_to_menu;

    char found[48];
    // The tokens are drawn while this argument is evaluated, so they are on the map before the
    // message waits for a key. The text needs at most 35 characters with a 32-bit count, which
    // fits the 48 bytes.
    std::snprintf(found, sizeof found, "--- Found: %-d place(s) ---", mark_listed_places(test));
    show_message_wait(found);
    restore_screen();
    return ListEnd::done;
}

void print_place_names_on_map() {
    [[maybe_unused]] const int written = print_place_names(PlaceNaming::beside_token);
    draw_map_frame();
    // On yes the screen saved before the names comes back. Otherwise the names are saved into it,
    // so that later calls of restore_screen keep them.
    if (ask_yes_no(CLEAR_NAMES_QUESTION)) restore_screen();
    else save_screen();
}

}  // namespace

void place_search_menu() {
    // Done once per opening, before any list can draw a token with this setting.
    settings.default_token_color = static_cast<std::int16_t>(adapter_code == Adapter::ega ? color_pink : XOR_COLOR);
    const PopupLevel level;
    for (;;) {
        const KeyCode choice = upper_case_key(popup_menu(MENU_TITLES, MENU_ITEMS));
        popup_menu_close();
        switch (choice) {
        case 'N': {
            // The result is not needed, since show mode has already put the place on the map.
            [[maybe_unused]] const PlaceNameSearchResult shown = find_place_by_name(PlaceNameSearchMode::show);
            return;
        }
        case 'A':
        case 'T':
        case 'L': {
            const std::optional<PlaceListTest> test = ask_list_test(choice);
            // Without a pattern no list is made. The break below leaves only the switch, so the
            // menu opens again, as it does after a list that found nothing.
            if (test && list_places(*test) == ListEnd::done) return;
            break;
        }
        case 'P': print_place_names_on_map(); return;
        case KEY_F1:
            show_help_topic(HelpTopic::place_search);
            restore_screen();
            break;
        case KEY_ESC: restore_screen(); return;
        // An unknown key shows the menu again.
        default: break;
        }
    }
}
