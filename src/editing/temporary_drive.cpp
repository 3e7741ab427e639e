/*
 * Lets the user choose the drive for temporary files and switches temp_drive to it. An entry is
 * turned into a prefix, compared with the present one and tried with a test file, and then the
 * second temporary file is moved; temp_drive changes only after all of that has succeeded, so a
 * failure leaves the old drive in use. An empty prefix stands for the default drive.
 */
#include "editing/temporary_drive.h"

#include "common/base/file_helpers.h"
#include "common/base/strings.h"
#include "common/console/command_bar.h"
#include "common/console/help_reader.h"
#include "common/console/keys.h"
#include "common/console/line_editor.h"
#include "common/console/message_line.h"
#include "common/display/screen_save.h"
#include "mapdata/temporary_files.h"
#include "platform/files/file_io.h"
#include "platform/files/open_file.h"
#include "platform/files/path.h"

namespace {

constexpr std::string_view CURRENT_DRIVE_ENTRY = "0:";

std::string shown_drive() { return temp_drive.empty() ? std::string("0=default") : temp_drive; }

// A file that was there already is only opened; one that could not be looked up is not touched at all.
bool test_file_can_be_made(const std::string& path) {
    OpenFile file;
    switch (look_up_existing_path(path).state) {
    case PathState::Found: return file.open_existing(path, OpenMode::ReadWrite) && file.close();
    case PathState::Unknown: return false;
    case PathState::Absent: break;
    }
    if (!file.create_new(path)) return false;
    const bool closed = file.close();
    // Removal comes first in the expression, so that it is tried even when closing the file
    // failed.
    return remove_file(path) && closed;
}

bool copy_whole_file(const std::string& source, const std::string& target) {
    const FileContents contents = read_whole_file(source);
    if (contents.status != ReadStatus::Ok) return false;
    OpenFile file;
    if (!file.create_or_truncate(target)) return false;
    const bool written = file.write_at(0, contents.bytes);
    // Closing comes first, so that the file is closed even after a failed write.
    return file.close() && written;
}

// The second temporary file goes along when there is one; false, with the partial copy removed, when it could not.
bool move_second_temporary_file(std::string_view drive) {
    const std::string old_file = temp_file2_name();
    // A size that can't be had counts as no file, and then there is nothing to move.
    if (!try_get_file_size(old_file)) return true;
    const std::string new_file = std::string(drive) + std::string(TEMP_FILE2_NAME);
    if (!copy_whole_file(old_file, new_file)) {
        remove_file_if_present(new_file);
        return false;
    }
    remove_file_if_present(old_file);
    return true;
}

void change_temporary_drive() {
    show_prompt_line("Old drive: [" + shown_drive() + "],  Enter a new drive (a:,b:,c:,... or 0=default) : ");
    std::string typed;
    (void)input_line(typed, DRIVE_ENTRY_LENGTH);
    if (typed.empty()) return;
    const std::string drive = temporary_drive_entry(typed);
    // This test also protects the data: with two spellings of one folder the copy would land on
    // its own source, and removing the old file would then delete the only one.
    if (drive == temp_drive || same_temporary_drive(drive, temp_drive)) return;
    if (!temporary_drive_usable(drive)) {
        (void)show_message_wait(CANT_USE_DRIVE);
        return;
    }
    if (!move_second_temporary_file(drive)) {
        (void)show_message_wait(CANT_MOVE_TEMPORARY_FILES);
        return;
    }
    temp_drive = drive;
}

}  // namespace

// For example, "d" becomes "d:", while "0" becomes "0:" and then the empty prefix.
std::string temporary_drive_entry(std::string_view typed) {
    std::string drive(typed);
    if (drive.find(':') == std::string::npos) drive += ':';
    remove_blanks(drive);
    if (drive == CURRENT_DRIVE_ENTRY) drive.clear();
    return drive;
}

bool same_temporary_drive(std::string_view first, std::string_view second) {
    // The dot turns a bare prefix into a path: the empty one becomes ".", the current folder, and
    // "C:" becomes "C:.".
    return paths_name_same_file(std::string(first) + ".", std::string(second) + ".");
}

bool temporary_drive_usable(std::string_view drive) {
    return test_file_can_be_made(std::string(drive) + std::string(TEMP_FILE_NAME));
}

void temp_drive_menu() {
    for (;;) {
        const std::string bar = "Temporary files use drive: [" + shown_drive() + "]  |Change |F1-Help |ESC to exit";
        switch (command_prompt(BarChoice::items_only, bar)) {
        // Change leaves the menu whether or not the drive was accepted; only help shows the bar
        // again.
        case 'C': change_temporary_drive(); return;
        case KEY_F1:
            show_help_topic(HelpTopic::file_commands);
            restore_screen();
            break;
        default: return;
        }
    }
}
