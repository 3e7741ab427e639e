/*
 * Runs the program from start to finish: adapter, start values, settings, title, data files, then
 * either the one-job options or the command loop, and last the clean-up. The order matters, since
 * each stage uses what the earlier ones set up. Once an adapter is found, every way out goes
 * through exit_program, which saves changed places, removes the temporary files and leaves
 * graphics. The flag settings_file_kept links the two ends: it is set when the settings are read
 * and decides at exit whether they are written.
 */
#include "shell/kartova_program.h"

#include "common/base/file_helpers.h"
#include "common/console/command_bar.h"
#include "common/console/console_settings.h"
#include "common/console/echoes.h"
#include "common/console/file_open.h"
#include "common/console/message_line.h"
#include "common/console/mouse_input.h"
#include "common/console/text_output.h"
#include "common/display/adapter.h"
#include "common/display/cell_text.h"
#include "common/display/colors.h"
#include "common/display/map_frame.h"
#include "common/display/map_text.h"
#include "common/display/map_transform.h"
#include "editing/file_commands_menu.h"
#include "mapdata/areas.h"
#include "mapdata/place_file.h"
#include "mapdata/place_table.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "mapdata/temporary_files.h"
#include "platform/files/file_io.h"
#include "platform/pc/graphics_library.h"
#include "platform/pc/quit_requests.h"
#include "places/auto_place.h"
#include "places/located_places.h"
#include "places/place_name_search.h"
#include "routing/route_search.h"
#include "search/identify.h"
#include "search/move_cursor.h"
#include "search/nearest.h"
#include "search/street_search_menu.h"
#include "shell/adapter_choice.h"
#include "shell/command_line.h"
#include "shell/command_line_files.h"
#include "shell/command_loop.h"
#include "shell/console_settings_hand_over.h"
#include "shell/store_dialogue_on_console.h"
#include "shell/title_screen.h"
#include "view/cursor_pick_loop.h"
#include "view/screen_images.h"
#include "view/view_control.h"
#include "view/view_window.h"

namespace {

constexpr Box START_VIEW{5000, 5000, 10000, 10000};
constexpr Point START_CURSOR{10000, 10000};
// The mouse driver never doubles its speed.
constexpr std::int16_t MOUSE_DOUBLE_SPEED_THRESHOLD = 32000;
constexpr int FAREWELL_ATTRIBUTE = 7;

// Used at both ends of a run: to begin with no area loaded, and to let go of the street sets at
// exit.
void reset_memory_areas() {
    for (const AreaNumber area : ALL_AREAS) close_street_set(area);
}

// The side commands of the cursor loop that live above the view.
void wire_cursor_loop_commands() {
    // These hooks let the cursor loop start commands without including their headers, so they have
    // to be filled before any cursor loop runs.
    pick_side_commands.identify_under_cursor = identify_under_cursor;
    pick_side_commands.street_search_menu = street_search_menu;
    // Wrapped because the hook has no place for the search mode or for the result, which is
    // dropped.
    pick_side_commands.find_place_by_name = [] { (void)find_place_by_name(PlaceNameSearchMode::show); };
    pick_side_commands.move_cursor = move_cursor;
    pick_side_commands.snap_cursor_to_street_end = snap_cursor_to_street_end;
}

void give_start_values() {
    wire_cursor_loop_commands();
    // Comes before the settings and data files are read, so that the store's messages already have
    // the console to go to.
    route_store_dialogue_to_console();
    map_text_size = TextSize::normal;
    map_text_clip = Clip::to_map;
    temp_drive.clear();
    remove_file_if_present(temp_file2_name());
    set_map_aspect();
    command_bar.item = 1;
    main_bar = 1;
    console_settings.printer_echo = false;
    console_settings.send_area_echo = false;
    map_view.window = START_VIEW;
    // Follows the assignment of the window, so that the clipping is set up with the start view in
    // place.
    set_map_clip_window();
    forget_place_file();
}

// A settings file that is there but could not be read is not replaced by the defaults that this run uses.
bool settings_file_kept = false;

void read_the_settings() {
    set_ui_colors();
    settings_file_kept = read_settings() == SettingsFileState::unreadable;
    // Has to follow the reading, or the console would get the values from before it. The label
    // colour below depends on the same order.
    hand_settings_to_console(settings);
    map_text_color = label_color_in_use(settings);
}

// The notice of a file that would not open for reading in binary.
void tell_settings_file_kept() {
    if (settings_file_kept) show_message_wait(open_failure_notice(SETTINGS_FILE_NAME, "rb"));
}

void set_up_the_mouse() {
    if (detect_mouse()) mouse_set_speed(MOUSE_DOUBLE_SPEED_THRESHOLD);
}

// With no file loaded from the command line the user loads them from the File Commands menu; the cursor then
// goes to the centre of the view that the menu leaves.
void load_files_from_menu() {
    file_commands_menu();
    // The menu may have changed what is loaded, so the view is computed before its corners are
    // read.
    compute_view();
    const Box& view = map_view.window;
    // Half the width added to the left edge: a view from 5000 to 10000 gives 5000 * 0.5 + 5000 =
    // 7500. The cast drops any fraction.
    set_cursor_limited(static_cast<std::int64_t>((view.x2 - view.x1) * 0.5 + view.x1),
                       static_cast<std::int64_t>((view.y2 - view.y1) * 0.5 + view.y1));
}

// /AP and /Z= end the program after start-up. A /Z= that is not a number says so.
void run_one_job_options(std::span<const std::string> arguments) {
    // The two options do not exclude each other: with both given, auto place runs first and the
    // located places follow.
    if (find_option(arguments, OPTION_AUTO_PLACE)) {
        console_settings.send_area_echo = true;
        auto_place(AutoPlaceRun::at_start_up);
    }
    const std::optional<std::string> located = find_option(arguments, OPTION_LOCATED_PLACES);
    if (!located) return;
    if (const std::optional<int> width = located_places_width(*located))
        show_located_places(*width);
    else
        show_message_wait(PLACE_NOT_FOUND);
}

}  // namespace

int run_kartova(std::span<const std::string> arguments) {
    // Leaves without exit_program: nothing has been loaded yet, and the settings have not been
    // read, so they must not be written.
    if (!choose_adapter(arguments)) {
        report_no_adapter();
        return EXIT_STATUS_NO_ADAPTER;
    }
    set_video_page(0);
    reset_memory_areas();
    give_start_values();
    read_the_settings();

    show_title_screen();
    tell_settings_file_kept();
    // With a data file named, start-up goes on without waiting for a key.
    if (!args_name_data_files(arguments)) wait_any_key_line();
    if (quit_requested()) return exit_program();
    clear_graphics_screen();
    set_cursor_pos(0, 0);
    set_up_the_mouse();
    // Removed before auto place can turn the send-area echo on, so a file from an earlier run does
    // not mix with this one.
    remove_file_if_present(SEND_AREA_FILE_NAME);
    map_cursor = START_CURSOR;

    const bool one_job = find_option(arguments, OPTION_AUTO_PLACE) || find_option(arguments, OPTION_LOCATED_PLACES);
    // The menu opens whenever no file was taken, even with /AP or /Z= given. The opening picture
    // is skipped for a one-job run, which goes straight to its work.
    if (!load_command_line_files(arguments))
        load_files_from_menu();
    else if (!one_job)
        show_area_a_image_or_main_map();

    if (one_job)
        run_one_job_options(arguments);
    else {
        // The command loop starts with no route points left over from the loading above.
        reset_route_nodes();
        main_command_loop();
    }
    return exit_program();
}

int exit_program() {
    // Must come before anything is torn down, and is skipped when no place was changed.
    if (places_changed) update_place_file();
    remove_file_if_present(temp_file_name());
    remove_file_if_present(temp_file2_name());
    clear_graphics_screen();
    reset_memory_areas();
    [[maybe_unused]] const int mode_set = graphics_set_video_mode(GRAPHICS_MODE_START_UP);
    if (!settings_file_kept) {
        // The help index and directories may have changed in the console during the run, so they
        // are fetched before the record is written.
        take_settings_from_console(settings);
        [[maybe_unused]] const bool written = write_settings();
    }
    // The farewell is written after the switch to the start-up mode, so that the change of screen
    // does not wipe it out.
    set_cursor_pos(0, 0);
    write_text_attr(FAREWELL_TEXT, FAREWELL_ATTRIBUTE);
    return EXIT_STATUS_DONE;
}
