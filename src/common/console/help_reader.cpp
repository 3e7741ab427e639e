/*
 * Reads the whole help file at each call, brings the index in the console settings into line with
 * it where needed, and prints the topic's rows on a cleared text page until a key comes. The index
 * must be settled before the rows are fetched, because they are found through it.
 */
#include "common/console/help_reader.h"

#include "common/console/console_settings.h"
#include "common/console/help_index.h"
#include "common/console/message_line.h"
#include "common/console/text_output.h"
#include "common/display/adapter.h"
#include "platform/files/file_io.h"
#include "platform/files/path.h"

namespace {

FileContents read_help_file() {
    FileContents here = read_whole_file(HELP_FILE_NAME);
    // Only a missing file leads on to the program's folder; one that is here but cannot be read is
    // reported as it is.
    if (here.status != ReadStatus::NotFound || help_program_folder.empty()) return here;
    return read_whole_file(help_program_folder + "/" + std::string(HELP_FILE_NAME));
}

bool topic_is_indexed(int topic) { return topic >= 0 && topic < HELP_TOPIC_COUNT; }

// An unset entry in a built index means that the file lacks the topic, so it asks for no new
// index. An offset that follows no marker shows that the index belongs to another file.
bool topic_offset_needs_index(const std::vector<std::uint8_t>& file, int topic) {
    const HelpTopicIndex& index = console_settings.help_topic_offsets;
    if (index[0] < 0) return true;
    if (!topic_is_indexed(topic)) return false;
    const std::int32_t offset = index[static_cast<std::size_t>(topic)];
    return offset >= 0 && !help_offset_starts_topic(file, offset);
}

std::vector<std::string> rows_of_topic(const std::vector<std::uint8_t>& file, int topic) {
    if (!topic_is_indexed(topic)) return {};
    const std::int32_t offset = console_settings.help_topic_offsets[static_cast<std::size_t>(topic)];
    // Checked again here, since the topic may still be missing after the index was rebuilt.
    if (offset < 0 || !help_offset_starts_topic(file, offset)) return {};
    return help_topic_rows(file, offset);
}

void show_rows(const std::vector<std::string>& rows) {
    reset_text_page();
    clear_graphics_screen();
    for (const std::string& row : rows) print_text_line(row);
    wait_any_key_line();
}

}  // namespace

// While this is empty, only the current folder is searched.
std::string help_program_folder = running_program_folder();

void show_help_topic(HelpTopic shown) {
    const int topic = static_cast<int>(shown);
    // Taken before the notices and the text page move the cursor.
    const TextPosition cursor = get_cursor_pos();
    const FileContents help = read_help_file();
    if (help.status == ReadStatus::NotFound || help.status == ReadStatus::CannotOpen) {
        show_message_wait(HELP_FILE_MISSING);
        return;
    }
    if (help.status == ReadStatus::Ok && topic_offset_needs_index(help.bytes, topic)) {
        show_prompt_line(HELP_INDEX_BUILDING);
        console_settings.help_topic_offsets = build_help_topic_index(help.bytes);
    }
    // The status is tested too, because a file that was read well but has no marker also leaves
    // entry 0 unset.
    if (help.status != ReadStatus::Ok && console_settings.help_topic_offsets[0] < 0) {
        show_message_wait(HELP_READ_ERROR);
        return;
    }
    show_rows(help.status == ReadStatus::Ok ? rows_of_topic(help.bytes, topic) : std::vector<std::string>{});
    set_cursor_pos(cursor.row, cursor.column);
}
