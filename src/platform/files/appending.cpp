/*
 * Both entry points resolve the DOS path to a host path; one then appends through a single open,
 * write loop and close, the other only inspects permissions.
 */
#include "platform/files/appending.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>

#include "platform/files/path.h"

namespace {

bool has_write_bit(const struct stat& info) { return (info.st_mode & 0222) != 0; }

bool may_write(const std::string& host_path) {
    struct stat info {};
    return ::stat(host_path.c_str(), &info) == 0 && has_write_bit(info) && ::access(host_path.c_str(), W_OK) == 0;
}

// "a.txt" gives ".", "/a" gives "/", and "/d/a" gives "/d".
std::string folder_of(const std::string& host_path) {
    const std::size_t slash = host_path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : host_path.substr(0, slash);
}

// A write may take fewer bytes than asked: if 4 of 10 go out, the next turn passes the remaining
// 6.
bool write_all(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // Zero counts as failure too, or the loop could spin without progress.
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool append_to_file(std::string_view dos_path, std::span<const std::uint8_t> bytes) {
    const std::optional<std::string> host = resolve_new_path(dos_path);
    if (!host) return false;
    struct stat info {};
    // Root can open a file without write bits, so the mode is tested before the open.
    if (::stat(host->c_str(), &info) == 0 && !has_write_bit(info)) return false;
    const int fd = ::open(host->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool written = write_all(fd, bytes);
    // The close comes first so that the descriptor is released even after a failed write.
    return ::close(fd) == 0 && written;
}

bool file_could_be_appended(std::string_view dos_path) {
    const std::optional<std::string> host = resolve_new_path(dos_path);
    if (!host) return false;
    struct stat info {};
    if (::stat(host->c_str(), &info) == 0) return may_write(*host);
    return may_write(folder_of(*host));
}
