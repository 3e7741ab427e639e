/*
 * Collects the areas in use and asks with a pop-up only when there is more than one.
 */
#include "editing/street_area_select.h"

#include <string>
#include <vector>

#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/display/screen_save.h"

std::optional<AreaNumber> select_street_area() {
    std::vector<AreaNumber> loaded;
    for (const AreaNumber area : ALL_AREAS)
        if (area_descriptor(area).used()) loaded.push_back(area);
    if (loaded.empty()) {
        show_message_wait("No street files are in memory.");
        return std::nullopt;
    }
    if (loaded.size() == 1) return loaded.front();

    std::vector<std::string> items;
    // The letter follows the line, not the area: with only areas A and C loaded, C is offered as
    // "B".
    for (std::size_t line = 0; line < loaded.size(); ++line)
        items.push_back(std::string(1, static_cast<char>('A' + line)) + ". " + area_descriptor(loaded[line]).base_name);
    items.emplace_back("ESC");
    for (;;) {
        const KeyCode choice = upper_case_key(popup_menu({"--- Street Select ---"}, items));
        if (choice == KEY_ESC) {
            restore_screen();
            return std::nullopt;
        }
        // Both bounds are tested below, since keys under 'A' also arrive here. With two sets, 'C'
        // gives 2, is refused and the menu returns.
        const auto line = static_cast<std::size_t>(choice - 'A');
        if (choice >= 'A' && line < loaded.size()) {
            popup_menu_close();
            return loaded[line];
        }
    }
}
