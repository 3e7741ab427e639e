/*
 * Runs the nested pop-up dialogs that set how streets and places are shown. The menu loops take a
 * key through setup_popup_menu, act on it and ask again, and lists that show settings are rebuilt
 * on every pass so that a change appears at once. Choices go straight into the shared settings, so
 * leaving with ESC takes nothing back. A pending quit is answered as ESC, which unwinds the open
 * dialogs one after another. The street line, street color and place dialogs keep a local flag and
 * redraw the map once on leaving, not after each key.
 */
#include "editing/display_setup.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/base/decimal_numbers.h"
#include "common/console/color_select.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/display/screen_save.h"
#include "mapdata/settings.h"
#include "platform/pc/quit_requests.h"
#include "view/map_rendering.h"

namespace {

// The index is the color number that color_name looks up, so the order must not change.
constexpr std::array<std::string_view, 16> COLOR_NAMES = {
    "background", "blue",   "green",      "cyan", "red",  "magenta", "brown",         "white",
    "light green", "light blue", "orange", "light cyan", "pink", "light magenta", "yellow", "bright white"};
// Indexed by the value of TokenSymbol, so the order must follow that enumeration. The initials
// also serve as the keys that select_token_shape tests and must stay distinct.
constexpr std::array<std::string_view, 5> TOKEN_SYMBOL_NAMES = {"box", "triangle", "inv.triangle", "circle",
                                                                "plus sign"};

// The rows of every type list: keys 1 to 9 for types 1 to 9, A to F for 10 to 15, and type 0 last with key 0.
struct TypeRow {
    char key;
    int street_type;
};
constexpr std::array<TypeRow, STREET_TYPE_COUNT> TYPE_ROWS = {{
    {'1', 1}, {'2', 2}, {'3', 3}, {'4', 4}, {'5', 5}, {'6', 6}, {'7', 7}, {'8', 8},
    {'9', 9}, {'A', 10}, {'B', 11}, {'C', 12}, {'D', 13}, {'E', 14}, {'F', 15}, {'0', 0},
}};

// Letters count in either case: 'a' and 'A' both give type 10. A key that is in no row gives
// nullopt, and the dialogs then simply show their list again.
std::optional<int> street_type_of_key(KeyCode key) {
    for (const TypeRow& row : TYPE_ROWS)
        if (upper_case_key(key) == row.key) return row.street_type;
    return std::nullopt;
}

// The type must lie in 0 to STREET_TYPE_COUNT - 1, as nothing is checked here. The pointer belongs
// to the settings and holds only until that name is changed, so it is used at once and not kept.
const char* type_name(int street_type) {
    return settings.street_type_names[static_cast<std::size_t>(street_type)].c_str();
}

// The values go through C variable arguments, so strings must be passed as const char* and not as
// std::string or string_view. Text longer than 127 characters is cut, not overrun.
template <typename... Values>
std::string formatted(const char* format, Values... values) {
    char text[128];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// The sixteen rows, each made from its key and type, and the ESC item.
template <typename MakeRow>
std::vector<std::string> type_list(MakeRow make_row) {
    std::vector<std::string> items;
    for (const TypeRow& row : TYPE_ROWS) items.push_back(make_row(row));
    items.emplace_back("ESC");
    return items;
}

const std::vector<std::string> STREETS_TITLES = {" --- Setup Streets ---", "Each time the screen is redrawn,",
                                                 "these features will be displayed."};
const std::vector<std::string> LINES_TITLES = {" --- Street Line ON/OFF ---", "To turn a street type ON",
                                               "or OFF, choose one:"};
const std::vector<std::string> COLORS_TITLES = {" --- Street Line Colors ---", "To change a color, select",
                                                "a line type:"};
const std::vector<std::string> RENAME_TITLES = {" --- Rename Types ---"};
const std::vector<std::string> PLACES_TITLES = {" --- Setup Places ---", "Each time the screen is redrawn, these places",
                                                "will be displayed with the token selected.",
                                                "    type:   symbol   :fill :   color   :size"};
const std::vector<std::string> TOKEN_TITLES = {" --- Place Token Setup ---"};
const std::vector<std::string> TOKEN_SELECT_TITLES = {"--- Token Select ---"};

constexpr int TYPE_NAME_ENTRY_LENGTH = 15;
constexpr int SEARCH_TYPE_ENTRY_LENGTH = 5;
constexpr int TOKEN_SIZE_ENTRY_LENGTH = 10;
// A size typed up to this is taken, cut to its whole part.
constexpr double LARGEST_TOKEN_SIZE_TYPED = 10.1;
constexpr std::string_view EMPTY_FIELD = "[...]";

std::vector<std::string> streets_items() {
    const StreetNamesMode mode = street_names_mode_in_use(settings);
    return {"1. Street types ON/OFF",
            "2. Color street lines.",
            mode == StreetNamesMode::all             ? "3. Print street names [ALL] "
            : mode == StreetNamesMode::major_streets ? "3. Print street names [MAJ] "
                                                     : "3. Print Street names [OFF] ",
            street_name_size_in_use(settings) == TextSize::small ? "4. Street name size [SMALL] "
                                                                  : "4. Street name size [NORMAL] ",
            "5. Rename Street Types",
            "F1-Help Information",
            "ESC"};
}

// Steps round the cycle none, major streets, all, none. The return after the switch catches a
// value that is none of the three.
StreetNamesMode next_street_names_mode(StreetNamesMode mode) {
    switch (mode) {
    case StreetNamesMode::none: return StreetNamesMode::major_streets;
    case StreetNamesMode::major_streets: return StreetNamesMode::all;
    case StreetNamesMode::all: return StreetNamesMode::none;
    }
    return StreetNamesMode::none;
}

std::int16_t other_size(TextSize size) { return size == TextSize::small ? 0 : 1; }

// Both words are five characters wide, which fills the fill column of the place list exactly.
std::string_view fill_word(bool filled) { return filled ? " ON  " : " OFF "; }

std::string_view token_color_name(const PlaceTokenSetup& setup) { return color_name(token_color_in_use(setup)); }

std::vector<std::string> places_items() {
    std::vector<std::string> items;
    for (int setup = 0; setup < PLACE_TOKEN_SETUP_COUNT; ++setup) items.push_back(format_token_slot_row(setup));
    items.emplace_back(place_names_shown_in_use(settings) ? "Print place names [ON]  " : "Print place names [OFF] ");
    items.emplace_back(place_name_size_in_use(settings) == TextSize::small ? "Size of place names [SMALL] "
                                                                           : "Size of place names [NORMAL] ");
    items.emplace_back("F1-Help information");
    items.emplace_back("ESC");
    return items;
}

std::vector<std::string> token_items(const PlaceTokenSetup& setup) {
    const TokenSymbol symbol = token_symbol_in_use(setup);
    const std::string pattern = setup.search_type.empty() ? std::string(EMPTY_FIELD) : setup.search_type;
    // A plus sign shows dots in place of ON or OFF, whatever its stored fill is.
    const std::string_view fill = symbol == TokenSymbol::plus_sign ? " ... " : fill_word(token_fill_in_use(setup));
    return {formatted("1. search type : %s ", pattern.c_str()),
            formatted("2. symbol      : %s ", std::string(token_symbol_name(symbol)).c_str()),
            formatted("3. fill        : %s ", std::string(fill).c_str()),
            formatted("4. color       : %s ", std::string(token_color_name(setup)).c_str()),
            formatted("5. size        : %d ", token_size_in_use(setup)),
            "F1-Help information",
            "ESC"};
}

// The key that ended the entry is not looked at: unless a quit is pending, whatever the entry
// holds is stored. The quit test must stay between reading and storing.
void ask_search_type(PlaceTokenSetup& setup) {
    show_prompt_line("Enter the search type (or *.* for all types): ");
    std::string entry;
    (void)input_line(entry, SEARCH_TYPE_ENTRY_LENGTH);
    // A quit answers the prompt as ESC does; it must not switch the setup off in the settings kept.
    if (quit_requested()) return;
    setup.search_type = entry;  // empty: the setup is off
}

// The result tells the caller whether to stay in the dialog. Here taken means that something was
// entered with Enter, even if it was no number or was refused; empty covers an empty entry and any
// other ending key.
enum class SizeEntry { empty, taken };

SizeEntry ask_token_size(PlaceTokenSetup& setup, bool& changed) {
    show_prompt_line("Enter token size (0 to 10): ");
    std::string entry;
    if (input_line(entry, TOKEN_SIZE_ENTRY_LENGTH) != KEY_ENTER || entry.empty()) return SizeEntry::empty;
    const std::optional<double> size = read_leading_real(entry);
    if (!size) return SizeEntry::taken;
    changed = true;
    // 7.9 is stored as 7 and 10.05 as 10, while 10.5 and -0.5 are refused and leave the old size.
    // The range is tested before the fraction is cut, otherwise -0.5 would pass as 0.
    if (*size >= 0 && *size <= LARGEST_TOKEN_SIZE_TYPED)
        setup.size = static_cast<std::int16_t>(std::trunc(*size));
    else
        (void)show_message_wait("Number is out of range.");
    return SizeEntry::taken;
}

}  // namespace

// Once a quit is requested no menu is opened and the answer is ESC. The dialogs loop until they
// see ESC, so menus here must be asked through this function for a quit to get out of them.
KeyCode setup_popup_menu(const std::vector<std::string>& titles, const std::vector<std::string>& items) {
    return quit_requested() ? KEY_ESC : popup_menu(titles, items);
}

// A number outside 0 to 15 gives an empty name, so a bad color value in the settings shows as
// blank and does not read past the table.
std::string_view color_name(int color) {
    return color >= 0 && color < static_cast<int>(COLOR_NAMES.size()) ? COLOR_NAMES[static_cast<std::size_t>(color)]
                                                                       : std::string_view{};
}

// Unlike color_name this does not check its argument: the symbol must be one of the five that have
// a name.
std::string_view token_symbol_name(TokenSymbol symbol) {
    return TOKEN_SYMBOL_NAMES[static_cast<std::size_t>(symbol)];
}

void setup_streets() {
    const PopupLevel level;
    for (;;) {
        switch (setup_popup_menu(STREETS_TITLES, streets_items())) {
        case '1': setup_street_lines(); break;
        case '2': setup_street_colors(); break;
        case '3':
            // Only the setting changes here. This dialog does not redraw the map itself, whereas
            // the line and color dialogs it opens do so when they are left.
            settings.street_names_mode =
                static_cast<std::uint8_t>(next_street_names_mode(street_names_mode_in_use(settings)));
            break;
        case '4': settings.street_name_size = other_size(street_name_size_in_use(settings)); break;
        case '5': rename_street_types(); break;
        case KEY_F1:
            show_help_topic(HelpTopic::street_settings);
            restore_screen();
            break;
        case KEY_ESC: return;
        default: break;
        }
    }
}

void setup_street_lines() {
    const PopupLevel level;
    bool changed = false;
    for (;;) {
        const std::vector<std::string> items = type_list([](TypeRow row) {
            return formatted("%c. %13s: ", row.key, type_name(row.street_type)) +
                   (street_type_switch_in_use(settings, row.street_type) ? "[ON]" : "[OFF]");
        });
        const KeyCode choice = setup_popup_menu(LINES_TITLES, items);
        if (choice == KEY_ESC) break;
        const std::optional<int> street_type = street_type_of_key(choice);
        if (!street_type) continue;
        auto& shown = settings.street_type_switches[static_cast<std::size_t>(*street_type)];
        // The new value is the opposite of the switch in use, not of the stored number, so a key
        // press always reverses the state shown in the list.
        shown = street_type_switch_in_use(settings, *street_type) ? 0 : 1;
        changed = true;
    }
    // Several types can be switched in one visit at the cost of a single redraw. Leaving without a
    // change skips it.
    if (changed) redraw_map_keep_labels();
}

void setup_street_colors() {
    const PopupLevel level;
    bool chosen = false;
    for (;;) {
        const std::vector<std::string> items = type_list([](TypeRow row) {
            const std::string name(color_name(street_type_color_in_use(settings, row.street_type)));
            return formatted(row.street_type == 1 ? "%c. %14s: %s" : "%c. %13s: %s", row.key,
                             type_name(row.street_type), name.c_str());
        });
        const KeyCode choice = setup_popup_menu(COLORS_TITLES, items);
        if (choice == KEY_ESC) break;
        const std::optional<int> street_type = street_type_of_key(choice);
        if (!street_type) continue;
        // Set as soon as a type is picked, since the result of the color dialog is not used.
        // Opening that dialog is therefore enough to cause the redraw on leaving.
        chosen = true;
        (void)color_select_dialog(settings.street_type_colors[static_cast<std::size_t>(*street_type)]);
    }
    if (chosen) redraw_map_keep_labels();
}

void rename_street_types() {
    const PopupLevel level;
    for (;;) {
        const std::vector<std::string> items =
            type_list([](TypeRow row) { return formatted("%c. %13s", row.key, type_name(row.street_type)); });
        const KeyCode choice = setup_popup_menu(RENAME_TITLES, items);
        if (choice == KEY_ESC) return;
        if (const std::optional<int> street_type = street_type_of_key(choice)) prompt_type_name(*street_type);
    }
}

void prompt_type_name(int street_type) {
    // The number comes from the caller and is used as an index, so one out of range is dropped
    // before any prompt appears.
    if (street_type < 0 || street_type >= STREET_TYPE_COUNT) return;
    show_prompt_line(formatted("Street Type: \"%s\", Enter new name: ", type_name(street_type)));
    std::string entry;
    (void)input_line(entry, TYPE_NAME_ENTRY_LENGTH);
    // An empty entry keeps the old name, so a type cannot be left nameless from here.
    if (!entry.empty()) settings.street_type_names[static_cast<std::size_t>(street_type)] = entry;
}

void setup_places() {
    const PopupLevel level;
    bool changed = false;
    for (;;) {
        const KeyCode choice = upper_case_key(setup_popup_menu(PLACES_TITLES, places_items()));
        if (choice >= '0' && choice <= '9') {
            // The digit is the setup number itself, '0' giving setup 0. The flag is only ever
            // raised, so a later visit that changes nothing does not cancel the redraw owed for an
            // earlier one.
            if (edit_place_token_setup(choice - '0')) changed = true;
            continue;
        }
        switch (choice) {
        case 'P':
            settings.place_names_shown = place_names_shown_in_use(settings) ? 0 : 1;
            changed = true;
            break;
        case 'S':
            settings.place_name_size = other_size(place_name_size_in_use(settings));
            changed = true;
            break;
        case KEY_F1:
            show_help_topic(HelpTopic::place_settings);
            restore_screen();
            break;
        case KEY_ESC:
            // A redraw shows the new settings. Without a change the saved screen is enough to
            // remove the menu and spares drawing the map again.
            if (changed)
                redraw_map();
            else
                restore_screen();
            return;
        default: break;
        }
    }
}

// Both forms of the row are 44 characters wide while the values fit their columns: 2 for the
// number and dot, then 6, 12, 5, 11 and 3, four colons and a closing blank. The colons stand under
// those of the heading in PLACES_TITLES, so widths and heading must be changed together.
std::string format_token_slot_row(int setup_number) {
    if (setup_number < 0 || setup_number >= PLACE_TOKEN_SETUP_COUNT) return {};
    const PlaceTokenSetup& setup = settings.place_token_setups[static_cast<std::size_t>(setup_number)];
    if (setup.search_type.empty()) {
        // Passing data() to %s works only because EMPTY_FIELD views a whole string literal, which
        // ends in a zero byte.
        const char* const none = EMPTY_FIELD.data();
        return formatted("%1d.%6s:%12s:%5s:%11s:... ", setup_number, none, none, none, none);
    }
    const std::string symbol(token_symbol_name(token_symbol_in_use(setup)));
    const std::string fill(fill_word(token_fill_in_use(setup)));
    const std::string color(token_color_name(setup));
    return formatted("%1d.%6s:%12s:%5s:%11s:%3d ", setup_number, setup.search_type.c_str(), symbol.c_str(),
                     fill.c_str(), color.c_str(), token_size_in_use(setup));
}

bool edit_place_token_setup(int setup_number) {
    if (setup_number < 0 || setup_number >= PLACE_TOKEN_SETUP_COUNT) return false;
    // A reference into the settings, so each choice takes effect at once. The returned flag does
    // not decide whether the edits are kept; it only tells setup_places that the map needs a
    // redraw.
    PlaceTokenSetup& setup = settings.place_token_setups[static_cast<std::size_t>(setup_number)];
    const PopupLevel level;
    bool changed = false;
    for (;;) {
        switch (setup_popup_menu(TOKEN_TITLES, token_items(setup))) {
        case '1':
            ask_search_type(setup);
            changed = true;
            break;
        case '2':
            if (const std::optional<TokenSymbol> symbol = select_token_shape()) {
                setup.symbol = static_cast<std::int16_t>(*symbol);
                changed = true;
            }
            break;
        case '3':
            setup.fill = token_fill_in_use(setup) ? 0 : 1;
            changed = true;
            break;
        case '4':
            if (color_select_dialog(setup.color)) changed = true;
            break;
        case '5':
            // An empty size entry closes the whole dialog, not just the prompt, and reports a
            // change, so setup_places redraws the map when it is left.
            if (ask_token_size(setup, changed) == SizeEntry::empty) return true;
            break;
        case KEY_F1:
            show_help_topic(HelpTopic::place_settings);
            restore_screen();
            break;
        case KEY_ESC:
            restore_screen();
            return changed;
        default: break;
        }
    }
}

// Returns the chosen symbol without storing it; the caller writes it to the setup. ESC, and so
// also a quit, gives nullopt, and the caller then leaves the symbol and its changed flag alone.
std::optional<TokenSymbol> select_token_shape() {
    std::vector<std::string> items(TOKEN_SYMBOL_NAMES.begin(), TOKEN_SYMBOL_NAMES.end());
    items.emplace_back("ESC");
    const PopupLevel level;
    for (;;) {
        switch (upper_case_key(setup_popup_menu(TOKEN_SELECT_TITLES, items))) {
        case 'B': return TokenSymbol::box;
        case 'T': return TokenSymbol::triangle;
        case 'I': return TokenSymbol::inverted_triangle;
        case 'C': return TokenSymbol::circle;
        case 'P': return TokenSymbol::plus_sign;
        case KEY_ESC: restore_screen(); return std::nullopt;
        default: break;
        }
    }
}
