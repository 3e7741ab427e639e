/*
 * Takes a name pattern from the user and walks the place table in order, gathering matches into a
 * page of lettered entries. A full page is offered in the middle of the walk: "... (more)" empties
 * it and the walk goes on, while ESC or a final choice ends the search. What remains at the end of
 * the table is offered as a last list, or taken at once when it is a single place. Entries hold
 * indexes into place_table, so the table must keep its order while a list is open. Showing a place
 * moves the shared map_cursor, and sometimes the view with it.
 */
#include "places/place_name_search.h"

#include <optional>
#include <string>
#include <vector>

#include "common/base/strings.h"
#include "common/console/keys.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/display/colors.h"
#include "common/display/frames.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "mapdata/place_table.h"
#include "view/map_rendering.h"
#include "view/view_window.h"

namespace {

const std::vector<std::string> SEARCH_WORD_HELP = {
    "SEARCHING FOR A NAME:",
    "Search word........Description of search..................",
    "OAK HOTEL   Only an exact match will be found.",
    "OAK         Will find OAK HOTEL, OAK MALL,...",
    "*OAK        \"*\" will also find middle of word matches",
    "            OAK TREE INN, ROYAL OAK, CLOAKROOM...",
    "@WUUD       This search will find WOOD FOODS, WEED MOWERS, ...",
    "            \"@\" looks for any matches even with minor ",
    "            spelling errors (vowel).  ",
    "M??LE       This example will find: MAPLE, MERLE, MILLE...",
    "            Using a \"?\" will skip the letter in question.",
};
constexpr int ENTRY_LENGTH = 29;

const std::vector<std::string> LIST_TITLES = {"--- Place List ---"};
constexpr std::string_view MORE_ITEM = "... (more)";
// Must stay the first character of MORE_ITEM and lie outside the letters A to J that pick the
// entries.
constexpr KeyCode MORE_KEY = '.';

const std::vector<std::string> FIND_ANSWERS = {"YES", "NO", "ESC"};
constexpr ScreenCoord PLACE_FRAME_MARGIN = 10;

struct PlaceListEntry {
    std::string text;  // "A. name": the letter that picks it on its page
    int place_index = 0;
};

enum class ListKind { page_with_more, final_list };

bool located_for_name_search(const PlaceRecord& place) { return place.x != 0 || place.y != 0; }

// The help box on the search words over the entry; the entry as typed, empty for ESC.
std::string ask_name_pattern() {
    std::string entry;
    const PopupLevel level;
    [[maybe_unused]] const KeyCode no_items = popup_menu(SEARCH_WORD_HELP, {});
    show_prompt_line(PLACE_NAME_SEARCH_PROMPT);
    input_line(entry, ENTRY_LENGTH);
    popup_menu_close();
    return entry;
}

PlaceNameSearchResult chosen(int place_index) { return {PlaceNameSearchEnd::chosen, place_index}; }

// Offers the entries until the user leaves them: nothing when the walk is to go on ("... (more)"), else the
// search's result. In show mode each place chosen is shown and the list comes back.
std::optional<PlaceNameSearchResult> offer_place_list(const std::vector<PlaceListEntry>& entries, ListKind kind,
                                                      PlaceNameSearchMode mode) {
    std::vector<std::string> items;
    if (kind == ListKind::page_with_more) items.emplace_back(MORE_ITEM);
    for (const PlaceListEntry& entry : entries) items.push_back(entry.text);
    items.emplace_back("ESC");
    for (;;) {
        const KeyCode key = upper_case_key(popup_menu(LIST_TITLES, items));
        popup_menu_close();
        // The default result already means cancelled with index -1.
        if (key == KEY_ESC) return PlaceNameSearchResult{};
        // In a final list "." is not taken here; it falls through to the range test, where '.' -
        // 'A' is -19, and the list is shown again.
        if (key == MORE_KEY && kind == ListKind::page_with_more) return std::nullopt;
        // The reverse of the lettering in find_place_by_name: C gives 2, the third entry of the
        // page. A key that matches no entry brings the list back.
        const int place = key - 'A';
        if (place < 0 || place >= static_cast<int>(entries.size())) continue;
        const int place_index = entries[static_cast<std::size_t>(place)].place_index;
        if (mode == PlaceNameSearchMode::choose_only) return chosen(place_index);
        show_place_on_map(place_index);
    }
}

bool user_wants_place_found(const std::string& name) {
    const PopupLevel level;
    const KeyCode answer =
        popup_menu({name, "is not within the screen", "area shown. Do you want", "to find the place?"}, FIND_ANSWERS);
    popup_menu_close();
    // NO, ESC and any other key count as a refusal.
    return upper_case_key(answer) == 'Y';
}

}  // namespace

PlaceNameSearchResult find_place_by_name(PlaceNameSearchMode mode) {
    const std::string pattern = ask_name_pattern();
    if (pattern.empty()) return {};

    std::vector<PlaceListEntry> page;
    for (int index = 0; index < place_count; ++index) {
        const PlaceRecord& place = place_table[static_cast<std::size_t>(index)];
        if (!located_for_name_search(place)) continue;
        // Read for each located place before its name is compared, so that ESC ends the walk even
        // where nothing matches. Matches gathered but not yet offered are then dropped.
        if (read_key_or_mouse() == KEY_ESC) return {};
        if (!name_matches(place.name, pattern)) continue;
        show_prompt_line(place.name);
        // The letter comes from the page size before the entry is added: A for the first, J for
        // the tenth. Clearing the page therefore starts the letters at A again.
        page.push_back({std::string(1, static_cast<char>('A' + page.size())) + ". " + place.name, index});
        if (page.size() < PLACE_LIST_PAGE_SIZE) continue;
        if (const auto result = offer_place_list(page, ListKind::page_with_more, mode)) return *result;
        page.clear();
    }

    // A final list never returns nothing, since "... (more)" is refused there; value_or only
    // unwraps the optional.
    if (page.size() > 1) return offer_place_list(page, ListKind::final_list, mode).value_or(PlaceNameSearchResult{});
    if (page.size() == 1) {
        // One entry needs no list. In show mode it is put on the map first, and the result still
        // reports it as chosen.
        if (mode == PlaceNameSearchMode::show) show_place_on_map(page.front().place_index);
        return chosen(page.front().place_index);
    }
    show_message_wait("Place [" + pattern + "] not found.");
    return {PlaceNameSearchEnd::none};
}

void show_place_on_map(int place_index) {
    // An index outside the table is ignored without a message.
    if (place_index < 0 || place_index >= place_count) return;
    const PlaceRecord& place = place_table[static_cast<std::size_t>(place_index)];
    if (point_outside_box(map_view.window, place.point()) != BoxSide::inside) {
        if (!user_wants_place_found(place.name)) return;
        // The cursor must be set before the view is centred, because the centring works from it.
        set_cursor_limited(place.x, place.y);
        [[maybe_unused]] const bool centred_without_limits = center_view_at_cursor();
        redraw_map();
    } else {
        map_cursor = place.point();
    }
    // Converted only now, because centring the view changes where the place falls on the screen.
    const ScreenPoint at = map_to_screen(place.point());
    // With the place at screen point 100,50 the frame runs from 90,40 to 110,60.
    draw_clipped_frame(at.x - PLACE_FRAME_MARGIN, at.y - PLACE_FRAME_MARGIN, at.x + PLACE_FRAME_MARGIN,
                       at.y + PLACE_FRAME_MARGIN, color_yellow);
    show_message_wait("Place: " + place.name + "  ");
    // Takes the frame off again by bringing back the saved map screen.
    restore_screen();
}
