#include "search/street_name_search.h"

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/base/strings.h"
#include "common/console/console_settings.h"
#include "common/console/keys.h"
#include "common/console/lettered_list.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/console/text_output.h"
#include "common/display/cell_text.h"
#include "mapdata/areas.h"
#include "mapdata/record_windows.h"
#include "search/address_parser.h"
#include "search/show_street.h"

namespace {

const std::vector<std::string> SEARCH_WORD_HELP = {
    "SEARCHING FOR A NAME:",
    "Search word........Description of search..................",
    "1ST STREET  Only an exact match will be found.",
    "1ST         Will find 1ST STREET, 1ST AVE,...",
    "*1ST        \"*\" will also find middle of word matches",
    "            21ST STREET, 101ST STREET, 101ST AVE...",
    "@WUUD AVE   This search will find WOOD AVE, WEED AVE, ...",
    "            \"@\" looks for any matches even with minor ",
    "            spelling errors (vowel).  ",
    "M??LE       This example will find: MAPLE, MERLE, MILLE...",
    "            Using a \"?\" will skip the letter in question.",
};
// Put before the entry, so that the address parser takes the entry for the street of an address.
constexpr std::string_view HOUSE_NUMBER_BEFORE_ENTRY = " 100 ";
constexpr std::string_view WALK_NOTE = "Street Name Search - One moment please... ";
constexpr long long NAMES_BETWEEN_COUNTS = 500;
constexpr int NAME_COUNT_COLUMN = 60;

const std::vector<std::string> LIST_TITLES = {"--- Street List ---"};
constexpr std::size_t ENTRY_TEXT_LENGTH = 39;

struct StreetListEntry {
    std::string text;  // "A. name": the letter that picks it on its page
    std::int32_t name_number = 0;
    AreaNumber area = AreaNumber::A;
};


// The help box on the search words over the entry; nothing for an empty entry (or ESC), else the entry as a
// name pattern in the stored names' form. A leading "@", "*" or "?" survives the parser.
std::optional<std::string> ask_name_pattern() {
    std::string entry;
    {
        const PopupLevel level;
        [[maybe_unused]] const KeyCode no_items = popup_menu(SEARCH_WORD_HELP, {});
        show_prompt_line(STREET_NAME_SEARCH_PROMPT);
        input_line(entry, STREET_NAME_SEARCH_ENTRY_LENGTH);
        popup_menu_close();
    }
    if (entry.empty()) return std::nullopt;
    const std::optional<ParsedAddress> parsed = parse_street_address(std::string(HOUSE_NUMBER_BEFORE_ENTRY) + entry);
    if (!parsed) return std::nullopt;
    return parsed->name_pattern;
}

void show_name_count(long long names) {
    char text[32];
    std::snprintf(text, sizeof text, "names:[%6lld]   ", names);
    set_cursor_pos(MESSAGE_LINE_ROW, NAME_COUNT_COLUMN);
    draw_text_color(text, console_settings.text_color);
}

StreetListEntry list_entry(std::size_t place_on_page, std::int32_t name_number, AreaNumber area) {
    std::string text = lettered_entry(place_on_page, current_name);
    if (text.size() > ENTRY_TEXT_LENGTH) text.resize(ENTRY_TEXT_LENGTH);
    return {text, name_number, area};
}

StreetNameSearchResult result_of(StreetNameSearchEnd end, const StreetListEntry& entry) {
    return {end, entry.name_number, entry.area};
}

// Offers the entries until the user leaves them: nothing when the walk is to go on ("... (more)"), else the
// search's result. In show mode each street chosen is shown and the list comes back.
std::optional<StreetNameSearchResult> offer_street_list(const std::vector<StreetListEntry>& entries, ListPage page,
                                                        StreetNameSearchMode mode) {
    std::vector<std::string> texts;
    for (const StreetListEntry& entry : entries) texts.push_back(entry.text);
    for (;;) {
        const ListChoice choice = choose_from_list_page(LIST_TITLES, texts, page);
        if (choice.kind == ListChoice::Kind::escape) return StreetNameSearchResult{};
        if (choice.kind == ListChoice::Kind::more) return std::nullopt;
        const StreetListEntry& entry = entries[choice.entry];
        if (mode == StreetNameSearchMode::choose_only) return result_of(StreetNameSearchEnd::chosen, entry);
        if (show_street(entry.name_number, entry.area) == ShowStreetEnd::stopped)
            return result_of(StreetNameSearchEnd::cancelled, entry);
    }
}

}  // namespace

StreetNameSearchResult street_name_search(StreetNameSearchMode mode) {
    const std::optional<std::string> pattern = ask_name_pattern();
    if (!pattern) return {};

    show_prompt_line(WALK_NOTE);
    std::vector<StreetListEntry> page;
    long long names_walked = 0;
    for (const AreaNumber area : ALL_AREAS) {
        const std::int32_t name_total = area_descriptor(area).name_total;
        for (std::int32_t name_number = 0; name_number < name_total; ++name_number) {
            if (++names_walked % NAMES_BETWEEN_COUNTS == 0) show_name_count(names_walked);
            if (read_key_or_mouse() == KEY_ESC) return {};
            if (!fetch_name(name_number, area) || !name_matches(current_name, *pattern)) continue;
            page.push_back(list_entry(page.size(), name_number, area));
            show_prompt_line(current_name);
            if (page.size() < LETTERED_LIST_PAGE_SIZE) continue;
            if (const auto result = offer_street_list(page, ListPage::with_more, mode)) return *result;
            page.clear();
        }
    }

    if (page.size() > 1) return offer_street_list(page, ListPage::last, mode).value_or(StreetNameSearchResult{});
    if (page.size() == 1) {
        const StreetListEntry& only = page.front();
        // Taken without asking, it counts as chosen however its showing ends.
        if (mode == StreetNameSearchMode::show)
            [[maybe_unused]] const ShowStreetEnd end = show_street(only.name_number, only.area);
        return result_of(StreetNameSearchEnd::chosen, only);
    }
    show_message_wait("Street name [" + *pattern + "] not found.");
    return {StreetNameSearchEnd::none};
}
