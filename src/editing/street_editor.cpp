/*
 * Puts up the Edit Street bar again and again until a handler reports EditorGoesOn::no. The name,
 * type and delete handlers settle on one street with choose_street_under_cursor, gather the new
 * value and give it to apply_edit_to_matching, which does the writing. A cancelled choice or entry
 * leads back to the bar, while a carried-out edit closes the editor. Fetches leave their result in
 * the shared current_street and current_name, so a value needed later is copied out first.
 */
#include "editing/street_editor.h"

#include <optional>
#include <string>
#include <string_view>

#include "common/base/kept_value.h"
#include "common/console/command_bar.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/display/colors.h"
#include "common/display/drawing_types.h"
#include "common/display/map_text.h"
#include "common/display/screen_save.h"
#include "editing/street_address_edit.h"
#include "editing/street_choosers.h"
#include "editing/street_edit_apply.h"
#include "editing/street_elevation.h"
#include "editing/street_relocation.h"
#include "editing/street_traffic_edit.h"
#include "mapdata/record_windows.h"
#include "search/nearest.h"
#include "view/map_rendering.h"
#include "view/view_window.h"

namespace {

constexpr std::string_view EDIT_STREET_BAR =
    "Edit Street: |Name |Addr |Type |Elev |Relocate |Other |Delete |F1-Help |ESC ";
constexpr int NEW_NAME_LENGTH = 29;
constexpr std::size_t NEW_NAME_PROMPT_LENGTH = 78;

enum class EditorGoesOn : bool { no, yes };

void show_the_only_street() {
    const StreetNumber number = streets_near_cursor[0];
    if (!fetch_street(number)) return;
    // Copied, so that the drawing below does not depend on what the name fetch leaves in
    // current_street.
    const StreetRecord street = *current_street;
    (void)fetch_street_name(number);
    draw_thick_segment(street.end_a(), street.end_b());
    const KeptValue text_color{map_text_color, color_light_green};
    draw_text_at_cursor(map_cursor, current_name, 0.0, Clip::to_map);
}

// Gives an empty string when the record or its name cannot be fetched; the callers then prompt
// with no name. As a side effect current_street is left on this street, which delete_street uses.
std::string street_name(StreetNumber number) {
    if (!fetch_street(number) || !fetch_street_name(number)) return {};
    return current_name;
}

EditorGoesOn change_name() {
    const std::optional<StreetNumber> chosen = choose_street_under_cursor();
    if (!chosen) return EditorGoesOn::yes;
    const std::string old_name = street_name(*chosen);
    if (command_prompt(BarChoice::items_only, "Street Name: " + old_name + " |Change |ESC ") != 'C') {
        restore_screen();
        return EditorGoesOn::yes;
    }
    std::string prompt = "[" + old_name + "]  New Name: ";
    // The brackets and the label take 14 characters, so an old name longer than 64 loses the end
    // of the prompt. The size test matters because resize would pad a shorter prompt with null
    // characters.
    if (prompt.size() > NEW_NAME_PROMPT_LENGTH) prompt.resize(NEW_NAME_PROMPT_LENGTH);
    show_prompt_line(prompt);
    std::string new_name;
    (void)input_line(new_name, NEW_NAME_LENGTH);
    // The result of input_line is dropped, so an empty text is what counts as cancelling.
    if (new_name.empty()) {
        restore_screen();
        return EditorGoesOn::yes;
    }
    (void)apply_edit_to_matching(*chosen, {StreetEditKind::name, 0, new_name});
    return EditorGoesOn::no;
}

EditorGoesOn change_type() {
    const std::optional<StreetNumber> chosen = choose_street_under_cursor();
    if (!chosen) return EditorGoesOn::yes;
    const std::optional<int> type = select_street_type();
    if (!type) return EditorGoesOn::yes;
    (void)apply_edit_to_matching(*chosen, {StreetEditKind::type, *type, {}});
    return EditorGoesOn::no;
}

EditorGoesOn delete_street() {
    const std::optional<StreetNumber> chosen = choose_street_under_cursor();
    if (!chosen) return EditorGoesOn::yes;
    const std::string name = street_name(*chosen);
    // Draws the record that street_name has just fetched; the test covers a fetch that left none.
    if (current_street) draw_thick_segment(current_street->end_a(), current_street->end_b());
    if (!ask_yes_no(" Do you want to delete " + name + "? ")) {
        restore_screen();
        return EditorGoesOn::yes;
    }
    (void)apply_edit_to_matching(*chosen, {StreetEditKind::deleted, 1, {}});
    return EditorGoesOn::no;
}

// For edits that run their own dialogue: whatever the edit does, the editor closes after it, and
// just a cancelled choice brings the bar back.
template <typename Edit> EditorGoesOn edit_chosen_street(Edit edit) {
    const std::optional<StreetNumber> chosen = choose_street_under_cursor();
    if (!chosen) return EditorGoesOn::yes;
    edit(*chosen);
    return EditorGoesOn::no;
}

EditorGoesOn run_editor_key(KeyCode key) {
    switch (key) {
    case 'N': return change_name();
    case 'A':
        return edit_chosen_street([](StreetNumber number) {
            edit_address(number);
            restore_screen();
        });
    case 'T': return change_type();
    // Elevation and relocation work from the whole streets_near_cursor list, so no street is
    // chosen here first.
    case 'E': edit_elevation(); return EditorGoesOn::no;
    case 'R': relocate_streets_under_cursor(); return EditorGoesOn::no;
    case 'O': return edit_chosen_street(edit_other_street_info);
    case 'D': return delete_street();
    case KEY_F1:
        show_help_topic(HelpTopic::street_editor);
        restore_screen();
        return EditorGoesOn::yes;
    case KEY_ESC: restore_screen(); return EditorGoesOn::no;
    default: return EditorGoesOn::yes;
    }
}

}  // namespace

void edit_street() {
    if (streets_near_cursor[0].value < 0) return;
    // A negative number ends the list, so a negative second entry means exactly one street.
    if (streets_near_cursor[1].value < 0) show_the_only_street();
    while (run_editor_key(command_prompt(BarChoice::items_only, EDIT_STREET_BAR)) == EditorGoesOn::yes) {
    }
}
