/*
 * Runs the caller's opener and turns its failure into a notice on the message line, so that the
 * caller has only true or false to handle.
 */
#include "common/console/file_open.h"

#include "common/base/file_helpers.h"
#include "common/console/message_line.h"

namespace {

constexpr std::size_t OPEN_NOTICE_LENGTH = 85;

bool report_failure(std::string_view path, std::string_view mode) {
    show_message_wait(open_failure_notice(path, mode));
    return false;
}

}  // namespace

std::string open_failure_notice(std::string_view path, std::string_view mode) {
    // Only the exact mode "r" gets the first wording; "rb" already gets the second.
    const std::string_view what = mode == "r" ? "*** Can't find file: " : "*** Can't read/write file: ";
    std::string notice = std::string(what) + std::string(path) + " ***";
    // The "r" wording takes 21 characters and the ending 4, so a path of more than 60 characters
    // starts to lose the closing stars.
    if (notice.size() > OPEN_NOTICE_LENGTH) notice.resize(OPEN_NOTICE_LENGTH);
    return notice;
}

bool open_or_report(std::string_view path, std::string_view mode, const FileOpener& open) {
    show_prompt_line(path);
    return open(path, mode) || report_failure(path, mode);
}

bool open_checked(std::string_view path, std::string_view mode, const FileOpener& open) {
    if (!try_disk_free_bytes(path)) return report_failure(path, mode);
    return open(path, mode) || report_failure(path, mode);
}
