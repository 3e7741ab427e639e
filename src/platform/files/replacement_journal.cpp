/*
 * Keeps a replacement's journal on disk, and puts a group of files right by what a stopped
 * writer's journal says. A writer goes through start(), note_staged(), mark_committing() and
 * remove(), with mark_undoing() for a commit that failed; lines are appended while one state
 * letter is overwritten in place. A reader enters at settle_interrupted_replacements(), which
 * finds journals by name; settle_journal() then takes the lock, and repair_by_journal() parses the
 * text and finishes or undoes the changes. The lock on the open journal keeps the two sides apart.
 * Repair steps count work already done as success, so a repair cut short can be run again.
 */
#include "platform/files/replacement_journal.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/files/path.h"

// The journal is text: a header line, a state line whose state letter is rewritten in place, then lines
// that are only ever appended:
//   staged <length> <name>
//   change <R|D> <had old 0|1> <keystone 0|1> <new size> <length> <name>
//   end
// A name is relative to the journal's folder, or absolute where the target lies in another folder.
namespace {

constexpr std::string_view JOURNAL_SUFFIX = ".jnl";
constexpr std::string_view HEADER = "KARTOVA REPLACEMENT JOURNAL 1\n";
constexpr std::string_view STATE_PREFIX = "state ";
// The header's 30 bytes and the prefix's 6 put the state letter at byte 36. The writer overwrites
// that byte and parse_journal() reads it there, so both take the place from this one sum.
constexpr size_t STATE_OFFSET = HEADER.size() + STATE_PREFIX.size();
constexpr char STAGING = 'S';
constexpr char COMMITTING = 'C';
constexpr char UNDOING = 'U';
// What a new journal holds.
const std::string JOURNAL_START = std::string(HEADER) + std::string(STATE_PREFIX) + STAGING + "\n";
// A journal holds a few lines; anything larger was never written as one.
constexpr size_t LARGEST_JOURNAL = 1 << 20;

// "maps/city.kv1" gives "maps", "/city.kv1" gives "/" and a bare "city.kv1" gives ".". The result
// is not empty, which join() needs because it looks at the folder's last character.
std::string folder_of(const std::string& host) {
    const size_t slash = host.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : host.substr(0, slash);
}

// An absolute name stands as it is, which lets a journal name targets outside its own folder.
std::string join(const std::string& folder, std::string_view name) {
    if (!name.empty() && name.front() == '/') return std::string(name);
    return folder.back() == '/' ? folder + std::string(name) : folder + "/" + std::string(name);
}

// A short write goes on from where it stopped. A write of 0 bytes counts as a failure, since
// trying it again could loop forever.
bool write_all_at(int fd, std::string_view text, std::uint64_t offset) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(offset + done));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// A file system that cannot sync this kind of file (EINVAL) or is read-only (EROFS) counts as
// synced; other errors are failures.
bool sync_file(int fd) { return ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS; }

// A file already gone counts as removed, so a repair that was itself interrupted can repeat its
// removals.
bool remove_if_present(const std::string& host) { return ::unlink(host.c_str()) == 0 || errno == ENOENT; }

enum class Presence { Absent, Present, Unknown };

// Uses lstat(), so a symbolic link is present even when what it points to is missing. Only ENOENT
// means absent; after any other error the callers stop rather than take the file for missing.
Presence presence_of(const std::string& host, struct stat* info = nullptr) {
    struct stat found {};
    if (::lstat(host.c_str(), &found) == 0) {
        if (info) *info = found;
        return Presence::Present;
    }
    return errno == ENOENT ? Presence::Absent : Presence::Unknown;
}

// The names in a folder; nothing when it could not be read to its end.
std::optional<std::vector<std::string>> folder_entries(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return std::nullopt;
    std::vector<std::string> names;
    // readdir() returns null both at the end and on an error, and only errno tells the two apart,
    // so it has to be cleared first.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    const bool complete = errno == 0;
    ::closedir(dir);
    if (!complete) return std::nullopt;
    return names;
}

bool begins_with_ignoring_case(std::string_view text, std::string_view start) {
    return text.size() >= start.size() && equal_ignoring_case(text.substr(0, start.size()), start);
}

// The size is checked first because the subtraction would wrap around for a text shorter than the
// ending.
bool ends_with_ignoring_case(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && equal_ignoring_case(text.substr(text.size() - end.size()), end);
}

// What a journal says, as its reader takes it.
struct JournalContents {
    // The letter as found in the file. The parser accepts any letter; repair_by_journal() decides
    // which ones it knows.
    char state = 0;
    std::vector<std::string> staged;  // names as written
    std::vector<JournalChange> changes;
    // True once the "end" line was read. Without it the list of changes may be cut short, so no
    // rename is finished or undone by it.
    bool ended = false;
};

// Takes fields off the front of the text. The views it returns point into that text, which must
// outlive them. After a failed read part of a line may already be consumed, so the parser stops
// there.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}
    [[nodiscard]] bool at_end() const { return text_.empty(); }
    // A word must be followed by a blank on the same line; an empty word, or one that meets the
    // line's end first, is refused.
    std::optional<std::string_view> word() {
        const size_t blank = text_.find_first_of(" \n");
        if (blank == 0 || blank == std::string_view::npos || text_[blank] != ' ') return std::nullopt;
        const std::string_view found = text_.substr(0, blank);
        text_.remove_prefix(blank + 1);
        return found;
    }
    // The whole word must be digits: "12x", "-1" and a value too large for 64 bits are all
    // refused.
    std::optional<std::uint64_t> number() {
        const std::optional<std::string_view> digits = word();
        std::uint64_t value = 0;
        if (!digits) return std::nullopt;
        const auto [end, error] = std::from_chars(digits->data(), digits->data() + digits->size(), value);
        if (error != std::errc() || end != digits->data() + digits->size()) return std::nullopt;
        return value;
    }
    std::optional<bool> flag() {
        const std::optional<std::uint64_t> value = number();
        if (!value || *value > 1) return std::nullopt;
        return *value == 1;
    }
    // A name of the length given before it, closing its line.
    std::optional<std::string_view> name() {
        const std::optional<std::uint64_t> length = number();
        // The length, not a separator, says where the name ends, so "8 city one" keeps its blank.
        // The length must be below the size of what is left, so that the closing newline can be
        // looked at within the text.
        if (!length || *length == 0 || *length >= text_.size() || text_[*length] != '\n') return std::nullopt;
        const std::string_view found = text_.substr(0, *length);
        text_.remove_prefix(*length + 1);
        return found;
    }
    bool line(std::string_view expected) {
        if (!text_.starts_with(expected)) return false;
        text_.remove_prefix(expected.size());
        return true;
    }

private:
    std::string_view text_;
};

// Nothing when the text is no journal. A line cut short by a kill ends the lines that count.
std::optional<JournalContents> parse_journal(std::string_view text, const std::string& folder) {
    LineReader reader(text);
    JournalContents contents;
    if (!reader.line(HEADER) || !reader.line(STATE_PREFIX) || reader.at_end()) return std::nullopt;
    contents.state = text[STATE_OFFSET];
    // The first test only steps over the letter just taken, so it cannot fail; the newline after
    // it is the real check.
    if (!reader.line(std::string_view(&contents.state, 1)) || !reader.line("\n")) return std::nullopt;
    while (!reader.at_end()) {
        if (reader.line("end\n")) {
            contents.ended = true;
            break;
        }
        const std::optional<std::string_view> kind = reader.word();
        if (kind == "staged") {
            const std::optional<std::string_view> name = reader.name();
            if (!name) break;
            // Relative names are resolved against the folder here, so the repair works with host
            // paths.
            contents.staged.push_back(join(folder, *name));
        } else if (kind == "change") {
            // The fields come in the order mark_committing() writes them. "change R 1 0 5120 8
            // city.kv1" is a replacement with an old file, not the keystone, of 5120 new bytes. A
            // field that fails is caught by the one check below, before any value is used.
            const std::optional<std::string_view> what = reader.word();
            const std::optional<bool> had_old = reader.flag();
            const std::optional<bool> keystone = reader.flag();
            const std::optional<std::uint64_t> size = reader.number();
            const std::optional<std::string_view> name = reader.name();
            if (!what || (*what != "R" && *what != "D") || !had_old || !keystone || !size || !name) break;
            contents.changes.push_back({join(folder, *name), *what == "D", *had_old, *keystone, *size});
        } else {
            break;
        }
    }
    return contents;
}

// An inode number is unique only within its device, so both must match.
bool same_file(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A new file is complete when it is staged with its size, or already in place (its staged file gone).
bool new_file_complete(const JournalChange& change) {
    const auto holds_new_size = [&](const struct stat& info) {
        return S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) == change.new_size;
    };
    struct stat info {};
    const Presence staged = presence_of(staged_path(change.host), &info);
    // A staged file that is there decides alone: with 5120 bytes recorded and 4096 staged, the
    // change is incomplete whatever stands at the target.
    if (staged == Presence::Present) return holds_new_size(info);
    return staged == Presence::Absent && presence_of(change.host, &info) == Presence::Present && holds_new_size(info);
}

bool every_new_file_complete(const std::vector<JournalChange>& changes) {
    for (const JournalChange& change : changes)
        if (!change.removal && !new_file_complete(change)) return false;
    return true;
}

bool finish_change(const JournalChange& change) {
    if (change.removal) return remove_if_present(change.host);
    const std::string staged = staged_path(change.host);
    const Presence presence = presence_of(staged);
    if (presence == Presence::Unknown) return false;
    // An absent staged file means that its rename was done before the kill. That holds only
    // because every_new_file_complete() was asked first.
    return presence == Presence::Absent || ::rename(staged.c_str(), change.host.c_str()) == 0;
}

// The keystone follows the other changes, so a repair stopped between them still leaves a group
// that readers refuse. The kept old files go only after every change has succeeded.
bool finish_replacement(const std::vector<JournalChange>& changes) {
    for (const JournalChange& change : changes)
        if (!change.keystone && !finish_change(change)) return false;
    for (const JournalChange& change : changes)
        if (change.keystone && !finish_change(change)) return false;
    for (const JournalChange& change : changes)
        if (!remove_if_present(aside_path(change.host))) return false;
    return true;
}

// Tells from the files themselves how far the commit got with this change: a kept old file goes
// back over whatever stands at the target, and without one only a new file that had no predecessor
// needs removing.
bool undo_change(const JournalChange& change) {
    const std::string aside = aside_path(change.host);
    struct stat kept {}, standing {};
    const Presence old = presence_of(aside, &kept);
    if (old == Presence::Unknown) return false;
    if (old == Presence::Present) {
        // A second name of the file still in place only goes; a rename onto it would do nothing.
        if (presence_of(change.host, &standing) == Presence::Present && same_file(kept, standing))
            return remove_if_present(aside);
        return ::rename(aside.c_str(), change.host.c_str()) == 0;
    }
    if (change.had_old || change.removal) return true;  // the old file never left
    // A new file without an old one is in place once its staged file has gone.
    const Presence staged = presence_of(staged_path(change.host));
    if (staged == Presence::Unknown) return false;
    // With the staged file still there, the rename never happened, and the target is left as it
    // is.
    return staged == Presence::Present || remove_if_present(change.host);
}

// The staged files go in a second pass, because undo_change() takes a missing staged file as the
// sign that the new file had reached its target.
bool undo_replacement(const std::vector<JournalChange>& changes) {
    for (const JournalChange& change : changes)
        if (!undo_change(change)) return false;
    for (const JournalChange& change : changes)
        if (!change.removal && !remove_if_present(staged_path(change.host))) return false;
    return true;
}

// Reading stops soon after 1 MiB, so a huge file that merely bears a journal's name is not loaded
// whole.
std::optional<std::string> read_journal(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return text;
        text.append(buffer, static_cast<size_t>(got));
        if (text.size() > LARGEST_JOURNAL) return text;
    }
}

bool repair_by_journal(const std::string& journal, const std::string& folder, std::string_view text) {
    const std::optional<JournalContents> contents = parse_journal(text, folder);
    // An empty journal, or one cut inside its header, is one whose writer stopped before it staged anything;
    // any other text under such a name is not a journal and is left alone.
    if (!contents) return JOURNAL_START.starts_with(text) ? remove_if_present(journal) : true;
    // Stays false for an unknown state letter, or for a commit without its "end" line: the journal
    // is then kept and the caller learns that the group is not settled.
    bool repaired = false;
    if (contents->state == STAGING) {
        repaired = true;
        // The removal stands before the && so that one failure does not keep the remaining staged
        // files from being tried.
        for (const std::string& target : contents->staged)
            repaired = remove_if_present(staged_path(target)) && repaired;
    } else if (contents->ended && contents->state == COMMITTING && every_new_file_complete(contents->changes)) {
        repaired = finish_replacement(contents->changes);
    } else if (contents->ended && (contents->state == COMMITTING || contents->state == UNDOING)) {
        repaired = undo_replacement(contents->changes);
    }
    // The folder is synced before the journal goes. Otherwise a crash could keep the journal's
    // removal but lose the renames, with nothing left to repair them by.
    return repaired && sync_folder_of(journal) && remove_if_present(journal) && sync_folder_of(journal);
}

bool settle_journal(const std::string& journal, const std::string& folder) {
    const int fd = ::open(journal.c_str(), O_RDONLY | O_CLOEXEC);
    // A journal that vanished between the folder listing and this open needs no repair.
    if (fd < 0) return errno == ENOENT;
    bool settled = false;
    // The file that was locked, and the file the path names now. They differ when the journal was
    // removed between open() and flock(); its text is then out of date and must not be acted on.
    // If fstat() fails, the journal counts as not settled.
    struct stat held {}, named {};
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        settled = errno == EWOULDBLOCK;  // its writer is at work
    } else if (::fstat(fd, &held) != 0) {
    } else if (::lstat(journal.c_str(), &named) != 0 || !same_file(held, named)) {
        settled = true;  // its writer finished meanwhile
    } else if (const std::optional<std::string> text = read_journal(fd)) {
        // The lock is held until the repair is over, so two programs do not repair the same group
        // at once.
        settled = repair_by_journal(journal, folder, *text);
    }
    ::close(fd);
    return settled;
}

// A target in the journal's folder is recorded by its bare name, which stays right when the folder
// is reached by another path. Others are made absolute, so they do not depend on the working
// directory of the program that repairs.
std::string journal_name_for(const std::string& host, const std::string& folder) {
    if (folder_of(host) == folder) {
        const size_t slash = host.find_last_of('/');
        return slash == std::string::npos ? host : host.substr(slash + 1);
    }
    std::error_code ignored;
    return std::filesystem::absolute(host, ignored).lexically_normal().string();
}

// "staged " with "city.kv1" gives "staged 8 city.kv1" and a newline, the form that
// LineReader::name() takes apart.
std::string named_line(std::string_view start, const std::string& name) {
    return std::string(start) + std::to_string(name.size()) + " " + name + "\n";
}

}  // namespace

// Both names lie in the target's own folder, because rename() cannot move a file to another file
// system.
std::string aside_path(const std::string& host) { return host + ".old"; }
std::string staged_path(const std::string& host) { return host + ".new"; }

bool sync_folder_of(const std::string& host) {
    const int fd = ::open(folder_of(host).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = sync_file(fd);
    return ::close(fd) == 0 && synced;
}

// Folders are compared as text, so one folder spelled in two ways is synced twice, which does no
// harm.
bool sync_folders_of(std::span<const std::string> hosts) {
    std::vector<std::string> synced;
    for (const std::string& host : hosts) {
        std::string folder = folder_of(host);
        if (std::find(synced.begin(), synced.end(), folder) != synced.end()) continue;
        if (!sync_folder_of(host)) return false;
        synced.push_back(std::move(folder));
    }
    return true;
}

bool settle_interrupted_replacements(std::string_view dos_path) {
    const std::string_view last = last_path_component(dos_path);
    const std::string base = cut_name_at_first_dot(last);
    if (base.empty()) return true;
    const std::string_view folder_part = dos_path.substr(0, dos_path.size() - last.size());
    std::string folder = ".";
    if (!folder_part.empty()) {
        const PathLookup lookup = look_up_existing_path(folder_part);
        if (lookup.state == PathState::Unknown) return false;
        // Where there is no folder there is no journal, so nothing is left to settle.
        if (lookup.state == PathState::Absent) return true;
        folder = lookup.host;
    }
    const std::optional<std::vector<std::string>> entries = folder_entries(folder);
    if (!entries) return false;
    bool settled = true;
    // The dot added to the base keeps other groups out: for "city", "CITY.kv1.jnl" matches and
    // "city2.kv1.jnl" does not. Every matching journal is tried even after one has failed.
    for (const std::string& entry : *entries)
        if (begins_with_ignoring_case(entry, base + ".") && ends_with_ignoring_case(entry, JOURNAL_SUFFIX))
            settled = settle_journal(join(folder, entry), folder) && settled;
    return settled;
}

ReplacementJournal::~ReplacementJournal() {
    if (fd_ >= 0) ::close(fd_);
}

bool ReplacementJournal::start(const std::string& first_target_host) {
    path_ = first_target_host + std::string(JOURNAL_SUFFIX);
    folder_ = folder_of(first_target_host);
    // Cleared only once the journal is open and locked, so the early returns below report that it
    // could not be made, while a failed write further down does not.
    failed_to_make_ = true;
    // A reader may take a journal that was just made, still empty, for one whose writer stopped, and
    // remove it before it is locked here: then it is made again.
    for (int attempt = 0; attempt < 3 && fd_ < 0; ++attempt) {
        const int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) return false;
        struct stat info {};
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &info) != 0) {
            ::close(fd);
            return false;  // another program is replacing these files
        }
        // No links left means that the file was removed between open() and flock(). A lock on it
        // would protect nothing, since other programs would find no journal at the path.
        if (info.st_nlink == 0) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
    }
    if (fd_ < 0) return false;
    failed_to_make_ = false;
    end_ = 0;
    // open() may have found an existing journal; without the truncation its old lines would follow
    // the new start and be read as this replacement's.
    const bool started = ::ftruncate(fd_, 0) == 0 && append(JOURNAL_START, false);
    if (!started) remove();
    return started;
}

bool ReplacementJournal::append(std::string_view text, bool synced) {
    if (!write_all_at(fd_, text, end_) || (synced && !sync_file(fd_))) return false;
    // Moves only after success, so the next append writes over whatever a failed one left.
    end_ += text.size();
    return true;
}

bool ReplacementJournal::note_staged(const std::string& target_host) {
    return append(named_line("staged ", journal_name_for(target_host, folder_)), false);
}

bool ReplacementJournal::mark_committing(std::span<const JournalChange> changes) {
    std::string lines;
    for (const JournalChange& change : changes) {
        lines += std::string("change ") + (change.removal ? "D " : "R ") + (change.had_old ? "1 " : "0 ") +
                 (change.keystone ? "1 " : "0 ") + std::to_string(change.new_size) + " ";
        lines += named_line("", journal_name_for(change.host, folder_));
    }
    lines += "end\n";
    // The order matters: the list reaches the disk while the state still says staging, and only
    // then does the single letter change. A crash between the two leaves a journal by which just
    // the staged files are removed. Written together, the letter could last without its list.
    return append(lines, true) && write_all_at(fd_, std::string_view(&COMMITTING, 1), STATE_OFFSET) && sync_file(fd_);
}

// Changes only the letter; the undo works from the list that mark_committing() wrote.
bool ReplacementJournal::mark_undoing() {
    return fd_ >= 0 && write_all_at(fd_, std::string_view(&UNDOING, 1), STATE_OFFSET) && sync_file(fd_);
}

// The path is unlinked while the lock is still held, so no other program can lock this journal and
// repair by it after the work is done. A second call does nothing.
void ReplacementJournal::remove() {
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    ::close(fd_);
    fd_ = -1;
}

// Closing gives up the lock, which is how the next program can tell that the writer has stopped.
void ReplacementJournal::leave_for_next_program() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}
