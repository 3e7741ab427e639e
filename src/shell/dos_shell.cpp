#include "shell/dos_shell.h"

#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/display/adapter.h"
#include "common/display/cell_text.h"
#include "common/display/colors.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "platform/files/file_io.h"
#include "platform/pc/graphics_library.h"
#include "platform/pc/host.h"
#include "view/map_rendering.h"
#include "view/screen_images.h"

namespace {

constexpr std::string_view LEAVE_QUESTION = "Do you want to keep KARTOVA in memory and go to DOS? ";
constexpr std::string_view RETURN_REMINDER = "Remember to type \"exit\" to return to KARTOVA.";
constexpr std::string_view SHELL_NOT_STARTED = "Command cancelled - memory in use.  <strike any key to continue>";
constexpr int SHELL_NOT_STARTED_ROW = 1;  // counted from 1: the top left of the screen
constexpr int SHELL_NOT_STARTED_COLUMN = 1;
constexpr int PLAIN_TEXT_ATTRIBUTE = 7;

int graphics_mode_of_adapter() {
    switch (adapter_code) {
    case Adapter::cga: return GRAPHICS_MODE_CGA;
    case Adapter::ega: return GRAPHICS_MODE_EGA;
    case Adapter::hercules: break;
    }
    return GRAPHICS_MODE_HERCULES;
}

// The graphics screen as start-up left it: the mode, the background colour and the colour variables.
void set_graphics_screen_again() {
    [[maybe_unused]] const int mode_set = graphics_set_video_mode(graphics_mode_of_adapter());
    if (adapter_is_ega()) set_palette_register(EGA_BACKGROUND_PALETTE_REGISTER, background_color_in_use(settings));
    set_ui_colors();
}

// Said in the window, which is the user's again by now: with no shell there is nothing on the terminal to read.
void report_shell_not_started() {
    graphics_set_text_position(SHELL_NOT_STARTED_ROW, SHELL_NOT_STARTED_COLUMN);
    write_text_attr(SHELL_NOT_STARTED, PLAIN_TEXT_ATTRIBUTE);
    wait_key_or_click();
}

}  // namespace

void dos_shell() {
    if (!ask_yes_no(LEAVE_QUESTION)) return;
    (void)show_message_wait(RETURN_REMINDER);
    // A pair that could not be written is not ours: it is neither shown nor removed.
    const bool kept = save_screen_image(DOS_SHELL_IMAGE_FILE, DOS_SHELL_DATA_FILE);
    [[maybe_unused]] const int start_up_mode = graphics_set_video_mode(GRAPHICS_MODE_START_UP);
    const bool shell_ran = current_host().run_child_shell();
    set_graphics_screen_again();
    if (!shell_ran) report_shell_not_started();
    if (!kept || !restore_screen_image(DOS_SHELL_IMAGE_FILE, DOS_SHELL_DATA_FILE, RestoredCircles::kept)) redraw_map_keep_labels();
    if (!kept) return;
    remove_file_if_present(DOS_SHELL_IMAGE_FILE);
    remove_file_if_present(DOS_SHELL_DATA_FILE);
}
