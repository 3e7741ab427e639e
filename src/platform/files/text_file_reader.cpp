/*
 * Reads a text file through one growing buffer and hands out single lines or blocks of whole
 * lines. The bytes from start_ to end_ are read but not yet given, and offset_ is the file
 * position that belongs to end_. After open(), next_line() and next_raw_lines() fill the buffer
 * through read_more(), while plan_raw_lines(), read_raw_piece() and finish_raw_lines(), in that
 * order, read one block in pieces. What they return points into the buffer, so later calls may
 * overwrite it.
 */
#include "platform/files/text_file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/files/path.h"

namespace {

constexpr size_t PIECE = size_t{1} << 20;
// Ends the text for next_line() only; raw blocks are given with this byte still in them.
constexpr std::uint8_t END_OF_TEXT = 0x1A;

}  // namespace

TextFileReader::~TextFileReader() {
    if (fd_ >= 0) ::close(fd_);
}

ReadStatus TextFileReader::open(std::string_view dos_path) {
    const PathLookup lookup = look_up_existing_path(dos_path);
    if (lookup.state == PathState::Absent) return ReadStatus::NotFound;
    if (lookup.state == PathState::Unknown) return ReadStatus::Failed;
    // Without O_NONBLOCK, opening a pipe that has no writer would hang before the check below
    // could refuse it.
    fd_ = ::open(lookup.host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd_ < 0) return errno == ENOENT ? ReadStatus::NotFound : ReadStatus::CannotOpen;
    struct stat info {};
    // Only a regular file with a read bit is read, for root as well: a pipe or a device never ends.
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode) || (info.st_mode & 0444) == 0) {
        ::close(fd_);
        fd_ = -1;
        return ReadStatus::CannotOpen;
    }
    buffer_.resize(PIECE);
    window_ = PIECE;
    return ReadStatus::Ok;
}

// Counts the bytes after the last LF: 2 for "ab", LF, "cd", and all of them when there is no LF.
size_t TextFileReader::partial_line_size() const {
    const void* last = ::memrchr(buffer_.data() + start_, '\n', end_ - start_);
    if (!last) return end_ - start_;
    return static_cast<size_t>(buffer_.data() + end_ - static_cast<const std::uint8_t*>(last)) - 1;
}

// Reads up to the window's end, the line not yet whole counted in it; a line that fills the window makes
// it grow. What is left moves to the front when the room behind it is too small.
bool TextFileReader::read_more() {
    const size_t partial = partial_line_size();
    // Keeps the amount wanted above zero, since a read of 0 bytes would look like the end of the
    // file. With 1 MiB of partial line the window becomes 2 MiB and 1 MiB more is read.
    if (partial >= window_) window_ = std::max(window_ * 2, partial + 1);
    const size_t wanted = window_ - partial;
    if (end_ + wanted > buffer_.size()) {
        if (start_ > 0) {
            std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
            end_ -= start_;
            start_ = 0;
        }
        if (end_ + wanted > buffer_.size()) buffer_.resize(end_ + wanted);
    }
    for (;;) {
        const ssize_t got = ::pread(fd_, buffer_.data() + end_, wanted, static_cast<off_t>(offset_));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            failed_ = true;
            return false;
        }
        if (got == 0) {
            // False is returned at the end as well as on an error; callers tell them apart by
            // failed_.
            file_ended_ = true;
            failed_ = ::close(fd_) != 0;
            fd_ = -1;
            return false;
        }
        end_ += static_cast<size_t>(got);
        offset_ += static_cast<std::uint64_t>(got);
        return true;
    }
}

// Copies the unread rest into the other buffer and swaps the two, so a block given by the last
// call stays whole during the next one. The call after that reuses its memory.
void TextFileReader::keep_raw_lines_given() {
    if (!gave_raw_lines_) return;
    const size_t rest = end_ - start_;
    if (spare_.size() < std::max(buffer_.size(), rest)) spare_.resize(std::max(buffer_.size(), rest));
    std::memcpy(spare_.data(), buffer_.data() + start_, rest);
    buffer_.swap(spare_);
    start_ = 0;
    end_ = rest;
    gave_raw_lines_ = false;
}

std::optional<std::span<char>> TextFileReader::give_whole_lines() {
    // An unfinished last line is given only when the file ended without an error: "ab", LF, "cd"
    // yields 3 bytes before the end and 5 at it.
    const size_t whole = end_ - start_ - (file_ended_ && !failed_ ? 0 : partial_line_size());
    if (whole == 0) return std::nullopt;
    char* lines = reinterpret_cast<char*>(buffer_.data() + start_);
    start_ += whole;
    gave_raw_lines_ = true;
    return std::span<char>(lines, whole);
}

std::optional<std::span<char>> TextFileReader::next_raw_lines(size_t wanted) {
    if (text_ended_ || failed_ || (fd_ < 0 && !file_ended_)) return std::nullopt;
    keep_raw_lines_given();
    while (!file_ended_ && end_ - start_ - partial_line_size() < wanted) {
        // After an error the whole lines already read are still given; the next call then returns
        // nothing.
        if (!read_more() && failed_) break;
    }
    return give_whole_lines();
}

size_t TextFileReader::plan_raw_lines(size_t wanted, size_t pieces) {
    planned_.clear();
    if (text_ended_ || failed_ || fd_ < 0) return 0;
    keep_raw_lines_given();
    pieces = std::max<size_t>(pieces, 1);
    // Rounds up: 10 bytes in 4 pieces makes 3 bytes each, 12 in all. Each piece has at least one
    // byte, so reading 0 means the end of the file.
    const size_t size = (std::max(wanted, pieces) + pieces - 1) / pieces;
    // The buffer grows here, so read_raw_piece() need not move it while pieces are being read.
    if (buffer_.size() < end_ + size * pieces) buffer_.resize(end_ + size * pieces);
    for (size_t p = 0; p < pieces; ++p) planned_.push_back({end_ + p * size, size});
    return pieces;
}

void TextFileReader::read_raw_piece(size_t piece) {
    PlannedRead& read = planned_[piece];
    // With end_ at 100 and offset_ at 5000, a piece that goes to 103 is read from 5003. Each piece
    // touches only its own range and record, so their order is free.
    const auto at = static_cast<off_t>(offset_ + (read.into - end_));
    for (;;) {
        const ssize_t got = ::pread(fd_, buffer_.data() + read.into, read.size, at);
        if (got < 0 && errno == EINTR) continue;
        read.got = got;
        return;
    }
}

std::optional<std::span<char>> TextFileReader::finish_raw_lines() {
    if (text_ended_ || failed_ || (fd_ < 0 && !file_ended_)) return std::nullopt;
    keep_raw_lines_given();
    // The pieces count up to the first that is short: what lies after it may not follow it in the file.
    for (const PlannedRead& read : planned_) {
        if (read.got < 0) {
            failed_ = true;
            break;
        }
        end_ += static_cast<size_t>(read.got);
        offset_ += static_cast<std::uint64_t>(read.got);
        if (read.got == 0) {
            file_ended_ = true;
            failed_ = ::close(fd_) != 0;
            fd_ = -1;
        }
        // offset_ has advanced only over the bytes counted, so the dropped pieces are read again
        // later.
        if (static_cast<size_t>(read.got) < read.size) break;
    }
    planned_.clear();
    // Reads on when the pieces did not complete a single line.
    while (!file_ended_ && !failed_ && end_ - start_ == partial_line_size()) {
        if (!read_more() && failed_) break;
    }
    return give_whole_lines();
}

std::optional<std::string_view> TextFileReader::next_line() {
    if (text_ended_ || failed_ || (fd_ < 0 && !file_ended_)) return std::nullopt;
    size_t searched = start_;  // the bytes from start_ to here hold no LF
    for (;;) {
        if (const void* found = std::memchr(buffer_.data() + searched, '\n', end_ - searched))
            return take_line(static_cast<size_t>(static_cast<const std::uint8_t*>(found) - buffer_.data()) + 1);
        if (file_ended_) return end_ > start_ ? take_line(end_) : std::nullopt;
        // Kept as a distance because read_more() may move the rest to the front: 60 bytes searched
        // from 40 to 100 become 0 to 60, and the search goes on at 60.
        const size_t scanned = end_ - start_;
        if (!read_more() && failed_) return std::nullopt;
        searched = start_ + scanned;
    }
}

// Gives the bytes from start_ to line_end as one line, its LF included. A line cut at END_OF_TEXT
// loses the rest, and no line follows it.
std::optional<std::string_view> TextFileReader::take_line(size_t line_end) {
    char* line = reinterpret_cast<char*>(buffer_.data() + start_);
    size_t length = line_end - start_;
    start_ = line_end;
    if (const void* stop = std::memchr(line, END_OF_TEXT, length)) {
        text_ended_ = true;
        length = static_cast<size_t>(static_cast<const char*>(stop) - line);
        if (length == 0) return std::nullopt;
    } else if (length >= 2 && line[length - 1] == '\n' && line[length - 2] == '\r') {
        // CR LF becomes LF within the buffer: "ab", CR, LF shrinks from 4 bytes to 3.
        line[length - 2] = '\n';
        --length;
    }
    return std::string_view(line, length);
}
