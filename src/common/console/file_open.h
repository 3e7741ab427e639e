// Opening a file with a notice on failure, for the commands that let the user name a file. The opening itself
// is the caller's (its stream is the caller's own); these show the path or the failure on the message line.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// Opens the path in the mode ("r", "rb", "a+t" ...); true when it opened.
using FileOpener = std::function<bool(std::string_view path, std::string_view mode)>;

// "*** Can't find file: %s ***" for mode "r", else "*** Can't read/write file: %s ***"; at most 85 characters.
[[nodiscard]] std::string open_failure_notice(std::string_view path, std::string_view mode);

// Shows the path on the message line and opens it; on failure the notice, and false.
[[nodiscard]] bool open_or_report(std::string_view path, std::string_view mode, const FileOpener& open);

// Opens the path only when its drive exists (free space can be asked of it); a missing drive counts as a
// failed open. The path is not shown first.
[[nodiscard]] bool open_checked(std::string_view path, std::string_view mode, const FileOpener& open);
