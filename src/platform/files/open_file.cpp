/*
 * Keeps one host descriptor with a flag for writing, and reads and writes through it at given
 * offsets. Each opening function first closes what was held, resolves the DOS path, and sets both
 * fields only once the open has succeeded, so a failed opening leaves the object closed.
 */
#include "platform/files/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/files/path.h"

namespace {

constexpr mode_t NEW_FILE_MODE = 0666;

}  // namespace

// The source is left with -1 and false, so its destructor has nothing to close and the descriptor
// keeps one owner.
OpenFile::OpenFile(OpenFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), writable_(std::exchange(other.writable_, false)) {}

OpenFile& OpenFile::operator=(OpenFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        writable_ = std::exchange(other.writable_, false);
    }
    return *this;
}

OpenFile::~OpenFile() { close(); }

bool OpenFile::open_existing(std::string_view dos_path, OpenMode mode) {
    close();
    const std::optional<std::string> host = resolve_existing_path(dos_path);
    if (!host) return false;
    const int flags = mode == OpenMode::ReadWrite ? O_RDWR : O_RDONLY;
    // Opening a FIFO for reading would otherwise wait for a writer; with O_NONBLOCK it returns,
    // and the check below turns it away.
    const int fd = ::open(host->c_str(), flags | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    // No read bit means unreadable, for root as well.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & 0444) == 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    writable_ = mode == OpenMode::ReadWrite;
    return true;
}

bool OpenFile::create_new(std::string_view dos_path) {
    close();
    if (resolve_existing_path(dos_path)) return false;
    const std::optional<std::string> host = resolve_new_path(dos_path);
    if (!host) return false;
    // O_EXCL makes the test and the creation one step: a file that appears after the lookups above
    // makes this fail.
    const int fd = ::open(host->c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, NEW_FILE_MODE);
    if (fd < 0) return false;
    fd_ = fd;
    writable_ = true;
    return true;
}

bool OpenFile::create_or_truncate(std::string_view dos_path) {
    close();
    const std::optional<std::string> host = resolve_new_path(dos_path);
    if (!host) return false;
    const int fd = ::open(host->c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, NEW_FILE_MODE);
    if (fd < 0) return false;
    fd_ = fd;
    writable_ = true;
    return true;
}

std::optional<std::size_t> OpenFile::read_at(std::uint64_t offset, std::span<std::uint8_t> bytes) {
    if (fd_ < 0) return std::nullopt;
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A read may return less than asked, so the loop goes on from there. For 100 bytes at
        // offset 50 of a 120-byte file, done reaches 70 and the next read returns 0.
        const ssize_t got = ::pread(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

bool OpenFile::write_at(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    if (fd_ < 0 || !writable_) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::pwrite(fd_, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        done += static_cast<std::size_t>(put);
    }
    return true;
}

std::optional<std::uint64_t> OpenFile::size() {
    struct stat info {};
    if (fd_ < 0 || ::fstat(fd_, &info) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(info.st_size);
}

bool OpenFile::truncate(std::uint64_t length) {
    return fd_ >= 0 && writable_ && ::ftruncate(fd_, static_cast<off_t>(length)) == 0;
}

bool OpenFile::close() {
    if (fd_ < 0) return true;
    // The field is cleared before the close, so that a failed close is never repeated on a number
    // the system may have given to another file.
    const int fd = std::exchange(fd_, -1);
    writable_ = false;
    return ::close(fd) == 0;
}
