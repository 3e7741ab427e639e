/*
 * Edits the header of one loaded street set. Each round of the menu reads the header from the
 * file, copies it, lets one change function alter the copy and passes it to store_header, which
 * keeps it only if the write succeeds. The change functions therefore return whether there is
 * anything to store. The mile scale is the exception and stores its change itself, because the
 * program's running scale and the map must follow a successful write.
 */
#include "editing/map_parameters.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "common/console/command_bar.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/console/popup_menu.h"
#include "common/console/value_prompts.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "editing/street_area_select.h"
#include "mapdata/areas.h"
#include "platform/files/path.h"
#include "view/map_rendering.h"

namespace {

const std::vector<std::string> MAP_PARAMETER_TITLES = {" --- Edit Map Parameters ---", "See manual for details."};

// %lf prints six decimals and can need 309 digits before the point for the largest double; 400
// characters hold that together with the item's words, and snprintf cuts anything longer.
std::string formatted_double(const char* format, double value) {
    char text[400];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The digit that starts an item is the key the menu returns for it, so a renumbered item needs its
// case changed in change_parameter, or in edit_map_parameters for 1.
std::vector<std::string> map_parameter_items(const StreetFileHeader& header) {
    return {
        "0. Map Title   : [" + header.map_title + "]",
        formatted_double("1. Mile scale  : %lf mile(s)", header.mile_scale),
        formatted_double("2. Parallel #1 : %lf", header.parallel_1),
        formatted_double("3. Parallel #2 : %lf", header.parallel_2),
        formatted_double("4. Origin Lat. : %lf", header.origin_latitude),
        formatted_double("5. Origin Long.: %lf", header.origin_longitude),
        "6. Main Map Borders",
        "7. Sub-filename: [" + header.sub_filename + "]",
        "8. Threshold   : " + std::to_string(header.threshold),
        "F1-Help information",
        "ESC to exit",
    };
}

// The area's header becomes the working copy and is written; when the write is refused or fails, the area keeps
// the header it had.
bool store_header(AreaNumber area, const StreetFileHeader& working) {
    StreetFileHeader& header = area_descriptor(area).header;
    // write_street_header is told only the area, so the new header has to stand in the descriptor
    // before the write; the copy kept here undoes that on failure.
    const StreetFileHeader kept = header;
    header = working;
    if (write_street_header(area)) return true;
    header = kept;
    return false;
}

// The key that ended the entry is dropped. Callers go by the text alone and take an empty one as
// no change.
std::string typed_text(std::string_view prompt, int length) {
    show_prompt_line(prompt);
    std::string typed;
    (void)input_line(typed, length);
    return typed;
}

bool change_map_title(StreetFileHeader& working) {
    if (command_prompt(BarChoice::items_only, "Map title: " + working.map_title + "  |Change |ESC") != 'C')
        return false;
    const std::string typed = typed_text("Enter map title: ", MAP_TITLE_ENTRY_LENGTH);
    if (typed.empty()) return false;
    // Cut to one character less than the field's width, whatever length the entry allows.
    working.map_title = typed.substr(0, MAP_TITLE_WIDTH - 1);
    return true;
}

bool change_sub_filename(StreetFileHeader& working) {
    switch (command_prompt(BarChoice::items_only, "Sub-filename: " + working.sub_filename + "  |Change |Delete |ESC")) {
    case 'C': {
        const std::string typed = typed_text("Enter filename: ", SUB_FILENAME_ENTRY_LENGTH);
        if (typed.empty()) return false;
        working.sub_filename = sub_filename_entry(typed);
        return true;
    }
    // Clearing needs its own choice, because an empty entry under Change leaves the name as it
    // was.
    case 'D': working.sub_filename.clear(); return true;
    default: return false;
    }
}

bool change_main_map_borders(StreetFileHeader& working) {
    if (!ask_yes_no("Do you want @MAIN MAP set to the screen area now shown?")) return false;
    // Takes the corners of the view as it stands, so the user has to bring the wanted area onto
    // the screen before opening this menu.
    const Box& view = map_view.window;
    working.main_map_borders = {view.x1, view.y1, view.x2, view.y2};
    return true;
}

// The program's own scale follows an accepted change at once, so the scale bar and distances use it.
void change_mile_scale(AreaNumber area, StreetFileHeader& working) {
    // Asked into a local value, so an entry below the limit never reaches the working header. Zero
    // and negative scales fall below it as well.
    double scale = working.mile_scale;
    if (!ask_real_value(scale, "Mile scale")) return;
    if (scale < SMALLEST_MILE_SCALE) {
        (void)show_message_wait(VALUE_OUT_OF_RANGE);
        return;
    }
    working.mile_scale = scale;
    // The running scale changes only after the write has succeeded; otherwise the screen would
    // measure with a scale that the file does not hold.
    if (!store_header(area, working)) return;
    mile_scale = scale;
    redraw_map();
}

// The change that the key asks for, made in the working copy; true when it is to be stored.
bool change_parameter(KeyCode key, StreetFileHeader& working) {
    // For the numeric items the prompt alters the working field itself and its result becomes the
    // answer. Keys without a case give false, so nothing is written for them.
    switch (key) {
    case '0': return change_map_title(working);
    case '2': return ask_real_value(working.parallel_1, "Parallel #1");
    case '3': return ask_real_value(working.parallel_2, "Parallel #2");
    case '4': return ask_real_value(working.origin_latitude, "Origin Lat.");
    case '5': return ask_real_value(working.origin_longitude, "Origin Long.");
    case '6': return change_main_map_borders(working);
    case '7': return change_sub_filename(working);
    case '8': return ask_int_value(working.threshold, "Threshold");
    default: return false;
    }
}

}  // namespace

std::string sub_filename_entry(std::string_view typed) {
    // The width limit comes first and the dot second: roads.kv1 is stored as roads.
    return cut_name_at_first_dot(typed.substr(0, SUB_FILENAME_WIDTH - 1));
}

void edit_map_parameters() {
    std::optional<AreaNumber> area;
    {
        // The block ends this level before the parameter pop-up is opened.
        const PopupLevel level;
        area = select_street_area();
    }
    if (!area) return;
    for (;;) {
        // Reading the header derives the program's scale again from the loaded areas.
        (void)read_street_header(*area);
        // Copied anew in each round after the read, so a change that was refused does not linger
        // in the next one.
        StreetFileHeader working = area_descriptor(*area).header;
        const KeyCode key = upper_case_key(popup_menu(MAP_PARAMETER_TITLES, map_parameter_items(working)));
        const PopupLevel level;
        switch (key) {
        case KEY_ESC: restore_screen(); return;
        case KEY_F1:
            show_help_topic(HelpTopic::map_parameters);
            restore_screen();
            break;
        case '1':
            change_mile_scale(*area, working);
            break;
        default:
            if (change_parameter(key, working)) (void)store_header(*area, working);
            break;
        }
        // The box is drawn anew, and it may have grown narrower.
        popup_menu_close();
    }
}
