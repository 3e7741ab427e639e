/*
 * Offers the colours in a pop-up, finds the table row whose key was pressed, and copies that row's
 * colour number to the caller's variable.
 */
#include "common/console/color_select.h"

#include <array>
#include <string>
#include <vector>

#include "common/console/popup_menu.h"
#include "common/display/adapter.h"
#include "common/display/colors.h"

namespace {

struct ColorChoice {
    const char* line;
    // Points to the variable, so the number is read when the choice is made.
    const int* color;
};

// The first character of each line is its key. It must be unique and upper-case, because the
// pressed key is upper-cased before the comparison.
const std::array<ColorChoice, 16> COLOR_CHOICES = {{
    {"0. background", &color_background},   {"1. blue", &color_blue},
    {"2. green", &color_green},              {"3. cyan", &color_cyan},
    {"4. red", &color_red},                  {"5. magenta", &color_magenta},
    {"6. brown", &color_brown},              {"7. white", &color_white},
    {"8. light green", &color_light_green},  {"9. light blue", &color_light_blue},
    {"A. orange", &color_orange},            {"B. light cyan", &color_light_cyan},
    {"C. pink", &color_pink},                {"D. light magenta", &color_light_magenta},
    {"E. yellow", &color_yellow},            {"F. bright white", &color_bright_white},
}};

}  // namespace

bool color_select_dialog(std::int16_t& color) {
    if (!adapter_is_ega()) return true;
    std::vector<std::string> items;
    for (const ColorChoice& choice : COLOR_CHOICES) items.emplace_back(choice.line);
    // This line has no row in the table, so ESC matches nothing below and the function returns
    // false.
    items.emplace_back("ESC");
    const KeyCode key = popup_menu({" --- Color Select ---"}, items);
    popup_menu_close();
    for (const ColorChoice& choice : COLOR_CHOICES) {
        if (upper_case_key(key) != choice.line[0]) continue;
        color = static_cast<std::int16_t>(*choice.color);
        return true;
    }
    return false;
}
