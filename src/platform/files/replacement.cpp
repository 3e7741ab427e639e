#include "platform/files/replacement.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>

#include "platform/files/path.h"

namespace {

// Staged files and journals of replacements that have not been committed; removed when the program ends,
// however it ends, the latest first, so that a journal goes only after the files it names.
std::vector<std::string>& pending_staged_files() {
    static std::vector<std::string> files;
    return files;
}

void remove_pending_staged_files() {
    std::vector<std::string>& files = pending_staged_files();
    for (auto file = files.rbegin(); file != files.rend(); ++file) ::unlink(file->c_str());
    files.clear();
}

// The list is made before the handler is registered, so that at exit it is destroyed only after the handler ran.
void register_staged_file(const std::string& file) {
    std::vector<std::string>& files = pending_staged_files();
    static const bool registered = std::atexit(remove_pending_staged_files) == 0;
    (void)registered;
    files.push_back(file);
}

void forget_staged_file(const std::string& file) {
    auto& files = pending_staged_files();
    files.erase(std::remove(files.begin(), files.end(), file), files.end());
}

// Writes the bytes at the file's end, `offset`, a piece at a time, and starts writing each piece back to the
// disk at once: the sync at the end of the file then waits for little more than its last piece. A refusal
// to start the writing back costs only speed; the sync tells of any failure.
bool write_all(int fd, std::uint64_t offset, std::span<const std::uint8_t> bytes) {
    constexpr size_t PIECE = size_t{1} << 20;
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, std::min(PIECE, bytes.size() - done));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        (void)::sync_file_range(fd, static_cast<off_t>(offset + done), wrote, SYNC_FILE_RANGE_WRITE);
        done += static_cast<size_t>(wrote);
    }
    return true;
}

// Removes the files, those that are there (`present`) each on a thread of its own where one can be started:
// freeing the room of a large file takes a while, and so the rooms are freed at once. True when every file
// is gone or never was there.
struct Removal {
    const std::string* path = nullptr;
    bool removed = false;
};

void* remove_on_thread(void* removal) {
    Removal& file = *static_cast<Removal*>(removal);
    file.removed = ::unlink(file.path->c_str()) == 0 || errno == ENOENT;
    return nullptr;
}

bool remove_files_at_once(const std::vector<std::string>& paths, const std::vector<bool>& present) {
    std::vector<Removal> removals(paths.size());
    std::vector<pthread_t> threads;
    std::vector<size_t> on_threads;
    bool first_present = true;
    for (size_t i = 0; i < paths.size(); ++i) {
        removals[i].path = &paths[i];
        // The first file that is there is left to this thread.
        if (!present[i] || std::exchange(first_present, false)) continue;
        pthread_t thread;
        if (::pthread_create(&thread, nullptr, remove_on_thread, &removals[i]) != 0) continue;
        threads.push_back(thread);
        on_threads.push_back(i);
    }
    for (size_t i = 0; i < paths.size(); ++i)
        if (std::find(on_threads.begin(), on_threads.end(), i) == on_threads.end()) remove_on_thread(&removals[i]);
    for (const pthread_t thread : threads) ::pthread_join(thread, nullptr);
    return std::all_of(removals.begin(), removals.end(), [](const Removal& r) { return r.removed; });
}

enum class Presence { Absent, Present, Unknown };

// A target that stands must be a file (or a link to one): a folder is never moved aside or removed.
Presence presence_of(const std::string& host, bool& is_file) {
    struct stat info {};
    if (::lstat(host.c_str(), &info) == 0) {
        is_file = S_ISREG(info.st_mode) || S_ISLNK(info.st_mode);
        return Presence::Present;
    }
    return errno == ENOENT ? Presence::Absent : Presence::Unknown;
}

bool move(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

}  // namespace

FileReplacement::~FileReplacement() { abandon(); }

bool FileReplacement::settle_group_of(std::string_view target) {
    const std::string group = cut_name_at_first_dot(target);
    for (const std::string& settled : settled_groups_)
        if (equal_ignoring_case(settled, group)) return true;
    if (!settle_interrupted_replacements(target)) return false;
    settled_groups_.push_back(group);
    return true;
}

bool FileReplacement::stage(std::string_view target, std::span<const std::uint8_t> bytes) {
    const std::optional<size_t> file = begin_stage(target);
    return file && stage_piece(*file, bytes) && end_stage(*file);
}

std::optional<size_t> FileReplacement::begin_stage(std::string_view target) {
    failed_target_ = target;
    failed_while_writing_ = false;
    if (!settle_group_of(target)) return std::nullopt;
    const std::optional<std::string> host = resolve_new_path(target);
    if (!host) return std::nullopt;
    OpenStage stage{Change{std::string(target), *host, staged_path(*host), false}};
    stage.mode = 0666;
    struct stat info {};
    stage.replacing = ::stat(host->c_str(), &info) == 0;
    if (stage.replacing) {
        if ((info.st_mode & 0222) == 0 || !S_ISREG(info.st_mode)) return std::nullopt;
        stage.mode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        return std::nullopt;
    }
    if (!journal_.started()) {
        if (!journal_.start(*host)) {
            failed_while_writing_ = !journal_.failed_to_make();
            return std::nullopt;
        }
        register_staged_file(journal_.path());
    }
    if (!journal_.note_staged(*host)) {
        failed_while_writing_ = true;
        return std::nullopt;
    }
    stage.fd = ::open(stage.change.staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, stage.mode);
    if (stage.fd < 0) return std::nullopt;
    register_staged_file(stage.change.staged);
    open_stages_.push_back(std::move(stage));
    return open_stages_.size() - 1;
}

void FileReplacement::fail_open_stage(OpenStage& stage) {
    failed_target_ = stage.change.target;
    failed_while_writing_ = true;
    if (stage.fd < 0) return;
    ::close(stage.fd);
    stage.fd = -1;
    ::unlink(stage.change.staged.c_str());
    forget_staged_file(stage.change.staged);
}

bool FileReplacement::stage_piece(size_t file, std::span<const std::uint8_t> bytes) {
    OpenStage& stage = open_stages_[file];
    errno = 0;
    if (stage.fd < 0 || !write_all(stage.fd, stage.change.size, bytes)) {
        failed_for_room_ = stage.fd >= 0 && (errno == ENOSPC || errno == EDQUOT);
        fail_open_stage(stage);
        return false;
    }
    stage.change.size += bytes.size();
    return true;
}

bool FileReplacement::end_stage(size_t file) {
    OpenStage& stage = open_stages_[file];
    if (stage.fd < 0) {
        fail_open_stage(stage);
        return false;
    }
    bool ok = !stage.replacing || ::fchmod(stage.fd, stage.mode) == 0;
    ok = ok && ::fsync(stage.fd) == 0;
    ok = ::close(stage.fd) == 0 && ok;
    stage.fd = -1;
    if (!ok) {
        failed_target_ = stage.change.target;
        failed_while_writing_ = true;
        ::unlink(stage.change.staged.c_str());
        forget_staged_file(stage.change.staged);
        return false;
    }
    changes_.push_back(stage.change);
    stage.change.staged.clear();
    return true;
}

void FileReplacement::remove_on_commit(std::string_view target) {
    const PathLookup lookup =
        settle_group_of(target) ? look_up_existing_path(target) : PathLookup{PathState::Unknown, ""};
    if (lookup.state == PathState::Found) changes_.push_back(Change{std::string(target), lookup.host, "", true});
    if (lookup.state == PathState::Unknown && unknown_target_.empty()) unknown_target_ = target;
}

void FileReplacement::set_keystone(std::string_view target) { keystone_ = target; }

bool FileReplacement::check_targets_writable() {
    for (const Change& change : changes_) {
        struct stat info {};
        if (::stat(change.host.c_str(), &info) == 0 && (info.st_mode & 0222) == 0) {
            failed_target_ = change.target;
            return false;
        }
    }
    return true;
}

// Keeps the old file beside the target under a second name, so that the target itself never goes
// missing; where the file system has no second names, the old file moves there instead.
bool keep_old_file(const std::string& host, bool& still_at_target) {
    const std::string aside = aside_path(host);
    if (::unlink(aside.c_str()) != 0 && errno != ENOENT) return false;
    still_at_target = ::link(host.c_str(), aside.c_str()) == 0;
    return still_at_target || move(host, aside);
}

bool FileReplacement::commit() {
    for (const OpenStage& stage : open_stages_) {
        if (stage.fd < 0) continue;
        failed_target_ = stage.change.target;
        return false;
    }
    if (!unknown_target_.empty()) {
        failed_target_ = unknown_target_;
        return false;
    }
    if (!check_targets_writable()) return false;

    // The keystone moves aside before anything else changes, so that no reader opens a mixed group.
    std::vector<const Change*> order;
    for (const Change& change : changes_)
        if (change.target == keystone_) order.push_back(&change);
    for (const Change& change : changes_)
        if (change.target != keystone_) order.push_back(&change);
    const Change* keystone = !order.empty() && order.front()->target == keystone_ ? order.front() : nullptr;

    // What stands at each target is settled, and recorded, before anything moves; old files kept aside
    // before are no part of this replacement.
    std::vector<JournalChange> recorded;
    for (const Change* change : order) {
        failed_target_ = change->target;
        bool is_file = false;
        const Presence presence = presence_of(change->host, is_file);
        if (presence == Presence::Unknown || (presence == Presence::Present && !is_file)) return false;
        if (::unlink(aside_path(change->host).c_str()) != 0 && errno != ENOENT) return false;
        recorded.push_back({change->host, change->removal, presence == Presence::Present, change == keystone,
                            change->size});
    }
    if (order.empty()) return true;
    failed_target_ = order.front()->target;
    if (!journal_.started()) {
        if (!journal_.start(order.front()->host)) return false;
        register_staged_file(journal_.path());
    }
    // One sync of each folder makes the staged files' names and the journal's last before anything moves;
    // from the mark on, the journal finishes the replacement whatever is lost of the renames.
    std::vector<std::string> hosts{journal_.path()};
    for (const Change* change : order) hosts.push_back(change->host);
    if (!sync_folders_of(hosts) || !journal_.mark_committing(recorded)) {
        (void)journal_.mark_undoing();
        return false;
    }

    struct Step {
        const Change* change;
        bool had_old = false;  // the old file lies at its aside path
        bool touched = false;  // the target no longer holds the old file
    };
    std::vector<Step> steps;
    // Puts the old files back; where that cannot be done, the journal says "undoing" for the next program.
    auto fail = [&] {
        bool undone = journal_.mark_undoing();
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            const Change& change = *step->change;
            // A second name of a file that is still in place goes; a rename onto its own other name would do nothing.
            if (step->had_old && step->touched) {
                undone = move(aside_path(change.host), change.host) && undone;
            } else if (step->had_old) {
                undone = ::unlink(aside_path(change.host).c_str()) == 0 && undone;
            } else if (step->touched) {
                undone = move(change.host, change.staged) && undone;
            }
        }
        // The old files stand again before the journal that could put them back goes.
        undone = undone && sync_folders_of(hosts);
        if (!undone) {
            forget_staged_file(journal_.path());
            journal_.leave_for_next_program();
        }
        return false;
    };

    for (size_t i = 0; i < order.size(); ++i) {
        const Change* change = order[i];
        failed_target_ = change->target;
        steps.push_back({change});
        Step& step = steps.back();
        if (recorded[i].had_old) {
            bool still_at_target = false;
            if (change == keystone) {
                if (!move(change->host, aside_path(change->host))) return fail();
            } else if (!keep_old_file(change->host, still_at_target)) {
                return fail();
            }
            step.had_old = true;
            step.touched = !still_at_target;
            if (change->removal && still_at_target) {
                if (::unlink(change->host.c_str()) != 0) return fail();
                step.touched = true;
            }
        }
        if (change == keystone) continue;
        if (!change->removal) {
            if (!move(change->staged, change->host)) return fail();
            step.touched = true;
        }
    }
    if (keystone && !keystone->removal) {
        failed_target_ = keystone->target;
        if (!move(keystone->staged, keystone->host)) return fail();
        steps.front().touched = true;
    }
    // The renames last before the journal may go.
    if (!sync_folders_of(hosts)) return fail();
    // The new group stands; what is left is removing the old files, which cannot undo it. The journal goes
    // last, and stays where an old file could not be removed, so that the next program finishes the tidying;
    // should a crash forget the removals, the journal comes back with them and finishes them too.
    std::vector<std::string> old_files;
    std::vector<bool> old_file_present;
    for (const Step& step : steps) {
        if (!step.change->staged.empty()) forget_staged_file(step.change->staged);
        old_files.push_back(aside_path(step.change->host));
        old_file_present.push_back(step.had_old);
    }
    const bool tidy = remove_files_at_once(old_files, old_file_present);
    forget_staged_file(journal_.path());
    if (tidy) journal_.remove();
    else journal_.leave_for_next_program();
    changes_.clear();
    failed_target_.clear();
    return true;
}

void FileReplacement::abandon() {
    for (OpenStage& stage : open_stages_) {
        if (stage.fd < 0) continue;
        ::close(stage.fd);
        stage.fd = -1;
        ::unlink(stage.change.staged.c_str());
        forget_staged_file(stage.change.staged);
    }
    open_stages_.clear();
    for (const Change& change : changes_) {
        if (change.staged.empty()) continue;
        ::unlink(change.staged.c_str());
        forget_staged_file(change.staged);
    }
    changes_.clear();
    // Only once its staged files are gone may the journal go: until then it is what names them.
    if (journal_.started()) {
        forget_staged_file(journal_.path());
        journal_.remove();
    }
}
