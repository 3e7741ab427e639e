#include "platform/files/replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>

#include "platform/files/path.h"

namespace {

constexpr std::string_view STAGED_SUFFIX = ".new";
constexpr std::string_view ASIDE_SUFFIX = ".old";

// Staged files of replacements that have not been committed; removed when the program ends, however it ends.
std::vector<std::string>& pending_staged_files() {
    static std::vector<std::string> files;
    return files;
}

void remove_pending_staged_files() {
    for (const std::string& file : pending_staged_files()) ::unlink(file.c_str());
    pending_staged_files().clear();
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

bool write_all(int fd, std::span<const std::uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

std::string folder_of(const std::string& host) {
    const size_t slash = host.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : host.substr(0, slash);
}

bool sync_folder(const std::string& host) {
    const int fd = ::open(folder_of(host).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
    return ::close(fd) == 0 && synced;
}

enum class Presence { Absent, Present, Unknown };

Presence presence_of(const std::string& host) {
    struct stat info {};
    if (::lstat(host.c_str(), &info) == 0) return Presence::Present;
    return errno == ENOENT ? Presence::Absent : Presence::Unknown;
}

bool move(const std::string& from, const std::string& to) { return ::rename(from.c_str(), to.c_str()) == 0; }

}  // namespace

FileReplacement::~FileReplacement() { abandon(); }

bool FileReplacement::stage(std::string_view target, std::span<const std::uint8_t> bytes) {
    failed_target_ = target;
    const std::optional<std::string> host = resolve_new_path(target);
    if (!host) return false;
    mode_t mode = 0666;
    struct stat info {};
    const bool replacing = ::stat(host->c_str(), &info) == 0;
    if (replacing) {
        if ((info.st_mode & 0222) == 0 || !S_ISREG(info.st_mode)) return false;
        mode = info.st_mode & 07777;
    }
    Change change{std::string(target), *host, *host + std::string(STAGED_SUFFIX), false};
    const int fd = ::open(change.staged.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return false;
    register_staged_file(change.staged);
    bool ok = write_all(fd, bytes);
    if (ok && replacing) ok = ::fchmod(fd, mode) == 0;
    ok = ok && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(change.staged.c_str());
        forget_staged_file(change.staged);
        return false;
    }
    changes_.push_back(std::move(change));
    return true;
}

void FileReplacement::remove_on_commit(std::string_view target) {
    if (const std::optional<std::string> host = resolve_existing_path(target))
        changes_.push_back(Change{std::string(target), *host, "", true});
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

// Where the old file of a target is kept until the new group stands.
std::string aside_path(const std::string& host) { return host + std::string(ASIDE_SUFFIX); }

// Keeps the old file beside the target under a second name, so that the target itself never goes
// missing; where the file system has no second names, the old file moves there instead.
bool keep_old_file(const std::string& host, bool& still_at_target) {
    const std::string aside = aside_path(host);
    if (::unlink(aside.c_str()) != 0 && errno != ENOENT) return false;
    still_at_target = ::link(host.c_str(), aside.c_str()) == 0;
    return still_at_target || move(host, aside);
}

bool FileReplacement::commit() {
    if (!check_targets_writable()) return false;

    struct Step {
        const Change* change;
        bool had_old = false;  // the old file lies at its aside path
        bool touched = false;  // the target no longer holds the old file
    };
    std::vector<Step> steps;
    auto fail = [&] {
        for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
            const Change& change = *step->change;
            // A second name of a file that is still in place goes; a rename onto its own other name would do nothing.
            if (step->had_old && step->touched) {
                move(aside_path(change.host), change.host);
            } else if (step->had_old) {
                ::unlink(aside_path(change.host).c_str());
            } else if (step->touched) {
                move(change.host, change.staged);
            }
        }
        return false;
    };

    // The keystone moves aside before anything else changes, so that no reader opens a mixed group.
    std::vector<const Change*> order;
    for (const Change& change : changes_)
        if (change.target == keystone_) order.push_back(&change);
    for (const Change& change : changes_)
        if (change.target != keystone_) order.push_back(&change);
    const Change* keystone = !order.empty() && order.front()->target == keystone_ ? order.front() : nullptr;

    for (const Change* change : order) {
        failed_target_ = change->target;
        const Presence presence = presence_of(change->host);
        if (presence == Presence::Unknown) return fail();
        steps.push_back({change});
        Step& step = steps.back();
        if (presence == Presence::Present) {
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
        if (change == keystone) {
            if (!sync_folder(change->host)) return fail();
            continue;
        }
        if (!change->removal) {
            if (!move(change->staged, change->host)) return fail();
            step.touched = true;
        }
    }
    if (keystone && !keystone->removal) {
        failed_target_ = keystone->target;
        if (!sync_folder(keystone->host) || !move(keystone->staged, keystone->host)) return fail();
        steps.front().touched = true;
    }
    // The new group stands; what is left is tidying, which cannot undo it.
    for (const Change& change : changes_) {
        if (!change.staged.empty()) forget_staged_file(change.staged);
        ::unlink(aside_path(change.host).c_str());
        (void)sync_folder(change.host);
    }
    changes_.clear();
    failed_target_.clear();
    return true;
}

void FileReplacement::abandon() {
    for (const Change& change : changes_) {
        if (change.staged.empty()) continue;
        ::unlink(change.staged.c_str());
        forget_staged_file(change.staged);
    }
    changes_.clear();
}
