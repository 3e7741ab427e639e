// The help reader behind the F1 item of every menu: shows a numbered topic of the help file kartova.hlp on
// the text page. The help file is looked for in the current folder, then in the folder of the running
// program, beside which the build puts it and with which it is installed. The index of topics lives in the
// console settings, so it is built once and then saved with the settings.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view HELP_FILE_NAME = "kartova.hlp";
inline constexpr std::string_view HELP_FILE_MISSING = " Help file: KARTOVA.HLP cannot be found.";
inline constexpr std::string_view HELP_INDEX_BUILDING = "Installing help information. One moment please...";
inline constexpr std::string_view HELP_READ_ERROR = "*** Error reading help file. ***";

// Where the help file is looked for when the current folder has none: the running program's folder.
extern std::string help_program_folder;

// The topics that the menus show.
enum class HelpTopic : int {
    using_commands = 0,
    keyboard = 1,
    list_of_commands = 2,
    street_search = 3,
    place_search = 4,
    move_cursor = 5,
    zoom = 6,
    route_menu = 7,
    route_calculation = 8,
    editor_menu = 9,
    street_editor = 10,
    elevation_editor = 11,
    edit_selection = 12,
    place_text_editor = 13,
    street_insertion = 14,
    place_insertion = 15,
    auto_place = 16,
    map_parameters = 17,
    file_commands = 18,
    street_memory_select = 19,
    setup_options = 20,
    street_settings = 21,
    place_settings = 22,
    mouse_distance = 23,
    label_screen = 24,
    clear_memory = 25,
    printer_menu = 26,
    view_menu = 27,
};

// Shows the topic on a text page and waits for a key; the text cursor is back where it was afterwards, and
// the caller restores the map screen. The index is built when it has not been, and built again once when the
// topic's offset does not start a topic of this file (only then do the settings change). A topic that the
// file lacks, or a file that cannot be read, shows an empty page.
void show_help_topic(HelpTopic topic);
