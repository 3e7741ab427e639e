/*
 * Turns one pop-up menu into a typed choice: the page's items are built, popup_menu runs them, and
 * the key it returns becomes a place on the page.
 */
#include "common/console/lettered_list.h"

#include "common/console/keys.h"
#include "common/console/popup_menu.h"

namespace {

constexpr std::string_view MORE_ITEM = "... (more)";
constexpr KeyCode MORE_KEY = '.';

}  // namespace

std::string lettered_entry(std::size_t place_on_page, std::string_view text) {
    return std::string(1, static_cast<char>('A' + place_on_page)) + ". " + std::string(text);
}

ListChoice choose_from_list_page(const std::vector<std::string>& titles, const std::vector<std::string>& entries,
                                 ListPage page) {
    std::vector<std::string> items;
    if (page == ListPage::with_more) items.emplace_back(MORE_ITEM);
    items.insert(items.end(), entries.begin(), entries.end());
    items.emplace_back("ESC");
    for (;;) {
        const KeyCode key = upper_case_key(popup_menu(titles, items));
        popup_menu_close();
        if (key == KEY_ESC) return {ListChoice::Kind::escape};
        if (key == MORE_KEY && page == ListPage::with_more) return {ListChoice::Kind::more};
        // The place comes from the letter and not from the item's position, so "... (more)" in
        // front shifts nothing: 'C' gives 2 on either kind of page, and a place outside the
        // entries shows the menu again.
        const int place = key - 'A';
        if (place >= 0 && place < static_cast<int>(entries.size()))
            return {ListChoice::Kind::entry, static_cast<std::size_t>(place)};
    }
}
