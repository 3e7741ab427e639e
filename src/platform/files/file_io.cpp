#include "platform/files/file_io.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <dirent.h>
#include <functional>
#include <thread>

#include "platform/files/large_buffer.h"
#include "platform/files/path.h"

namespace {

bool dos_pattern_matches(std::string_view pattern, std::string_view name) {
    if (pattern.empty()) return name.empty();
    if (pattern[0] == '*') {
        for (size_t skip = 0; skip <= name.size(); ++skip)
            if (dos_pattern_matches(pattern.substr(1), name.substr(skip))) return true;
        return false;
    }
    if (name.empty()) return false;
    if (pattern[0] != '?' && ascii_upper(pattern[0]) != ascii_upper(name[0])) return false;
    return dos_pattern_matches(pattern.substr(1), name.substr(1));
}

FoundFile facts_of(std::string name, const struct stat& info) {
    FoundFile found;
    found.name = std::move(name);
    found.size = static_cast<std::uint64_t>(info.st_size);
    found.modified = info.st_mtime;
    found.read_only = (info.st_mode & 0222) == 0;
    return found;
}

// A file this large is read by several threads at once, each into its own part of the room: one thread
// copying tens of megabytes, into memory pages that the host hands out as they are first touched, is slower
// than the work that is then done on them.
constexpr size_t PARALLEL_READ_SIZE = size_t{4} << 20;
constexpr size_t MAX_READ_THREADS = 8;
constexpr std::uintptr_t PAGE = 4096;

size_t read_thread_count() {
    static const size_t count = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, MAX_READ_THREADS);
    return count;
}

struct ReadPart {
    const std::function<void(size_t)>* work = nullptr;
    size_t part = 0;
};

void* run_read_part(void* part) {
    const ReadPart& it = *static_cast<const ReadPart*>(part);
    (*it.work)(it.part);
    return nullptr;
}

// Runs work(0) to work(count - 1) at once, one on this thread and each other on a thread of its own; a
// part whose thread could not be started runs on this one.
void run_read_parts(size_t count, const std::function<void(size_t)>& work) {
    std::vector<ReadPart> parts(count);
    std::vector<pthread_t> threads(count);
    std::vector<bool> started(count, false);
    for (size_t i = 1; i < count; ++i) {
        parts[i] = {&work, i};
        started[i] = ::pthread_create(&threads[i], nullptr, run_read_part, &parts[i]) == 0;
    }
    work(0);
    for (size_t i = 1; i < count; ++i) {
        if (started[i]) ::pthread_join(threads[i], nullptr);
        else work(i);
    }
}

// Reads the first bytes.size() bytes of the file into `bytes`, in parts at once, the pages of each part taken
// by its own thread first. `done` is how many bytes from the start were read: fewer when the file turned out
// shorter. False when a read failed.
bool read_in_parallel(int fd, std::vector<std::uint8_t>& bytes, size_t size, size_t& done) {
    const size_t count = read_thread_count();
    const size_t part_size = (size / count + PAGE - 1) & ~(PAGE - 1);
    const auto begin = reinterpret_cast<std::uintptr_t>(bytes.data());
    // Whole pages of the room only; the room is cleared below, and the pages at its edges are taken then.
    run_read_parts(count, [&](size_t part) {
        const std::uintptr_t from = (begin + part * part_size + PAGE - 1) & ~(PAGE - 1);
        const std::uintptr_t to = std::min(begin + size, begin + (part + 1) * part_size) & ~(PAGE - 1);
        if (to > from) (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    });
    bytes.resize(size);
    std::vector<size_t> got(count, 0);
    std::vector<bool> failed(count, false);
    run_read_parts(count, [&](size_t part) {
        const size_t from = std::min(size, part * part_size);
        const size_t length = std::min(size, from + part_size) - from;
        while (got[part] < length) {
            const ssize_t read = ::pread(fd, bytes.data() + from + got[part], length - got[part],
                                         static_cast<off_t>(from + got[part]));
            if (read < 0 && errno == EINTR) continue;
            if (read < 0) failed[part] = true;
            if (read <= 0) break;
            got[part] += static_cast<size_t>(read);
        }
    });
    done = 0;
    for (size_t part = 0; part < count; ++part) {
        if (failed[part]) return false;
        done += got[part];
        if (got[part] < std::min(size, (part + 1) * part_size) - std::min(size, part * part_size)) break;
    }
    return true;
}

}  // namespace

FileContents read_whole_file(std::string_view dos_path) {
    FileContents contents;
    const PathLookup lookup = look_up_existing_path(dos_path);
    if (lookup.state != PathState::Found) {
        if (lookup.state == PathState::Unknown) contents.status = ReadStatus::Failed;
        return contents;
    }
    // Without O_NONBLOCK the open of a pipe would wait for a writer; only a regular file is then read.
    const int fd = ::open(lookup.host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        contents.status = errno == ENOENT ? ReadStatus::NotFound : ReadStatus::CannotOpen;
        return contents;
    }
    contents.status = ReadStatus::Failed;
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (regular && (info.st_mode & 0444) == 0) {
        contents.status = ReadStatus::CannotOpen;  // no read bit: unreadable, for root as well
    } else if (regular) {
        const auto size = static_cast<size_t>(info.st_size);
        reserve_large_buffer(contents.bytes, size);
        size_t done = 0;
        bool ok = true;
        if (size >= PARALLEL_READ_SIZE) {
            ok = read_in_parallel(fd, contents.bytes, size, done) &&
                 ::lseek(fd, static_cast<off_t>(done), SEEK_SET) == static_cast<off_t>(done);
        } else {
            contents.bytes.resize(size);
        }
        // The size is a hint: a file that grows meanwhile is read to its end. The end is probed with a small
        // buffer, so that a file read whole is not copied into a larger one just to find it.
        char probe[4096];
        while (ok) {
            const bool full = done == contents.bytes.size();
            const ssize_t got = full ? ::read(fd, probe, sizeof probe)
                                     : ::read(fd, contents.bytes.data() + done, contents.bytes.size() - done);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) { ok = false; break; }
            if (got == 0) break;
            if (full) contents.bytes.insert(contents.bytes.end(), probe, probe + got);
            done += static_cast<size_t>(got);
        }
        contents.bytes.resize(done);
        if (ok) contents.status = ReadStatus::Ok;
    }
    if (::close(fd) != 0) contents.status = ReadStatus::Failed;
    if (contents.status != ReadStatus::Ok) contents.bytes.clear();
    return contents;
}

bool file_can_be_read(std::string_view dos_path) {
    const std::optional<std::string> host = resolve_existing_path(dos_path);
    if (!host) return false;
    const int fd = ::open(host->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat info {};
    const bool readable = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0444) != 0;
    ::close(fd);
    return readable;
}

std::vector<FoundFile> find_matching_files(std::string_view dos_pattern) {
    std::vector<FoundFile> found;
    const std::string_view pattern = last_path_component(dos_pattern);
    const std::string_view folder_part = dos_pattern.substr(0, dos_pattern.size() - pattern.size());
    const std::optional<std::string> folder =
        folder_part.empty() ? std::optional<std::string>(".") : resolve_existing_path(folder_part);
    if (!folder) return found;
    DIR* dir = ::opendir(folder->c_str());
    if (!dir) return found;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == ".." || !dos_pattern_matches(pattern, name)) continue;
        std::string host = *folder;
        host += '/';
        host += name;
        struct stat info {};
        if (::stat(host.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            found.push_back(facts_of(name, info));
    }
    ::closedir(dir);
    std::sort(found.begin(), found.end(), [](const FoundFile& a, const FoundFile& b) { return a.name < b.name; });
    return found;
}

std::optional<FoundFile> file_facts(std::string_view dos_path) {
    const std::optional<std::string> host = resolve_existing_path(dos_path);
    struct stat info {};
    if (!host || ::stat(host->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return facts_of(std::string(last_path_component(*host)), info);
}

bool file_is_read_only(std::string_view dos_path) {
    const std::optional<FoundFile> facts = file_facts(dos_path);
    return facts && facts->read_only;
}

std::optional<std::uint64_t> free_bytes_for_path(std::string_view dos_path) {
    const char drive = path_drive_letter(dos_path);
    std::string probe = "/";
    if (drive != 0 && drive != 'C') {
        const std::optional<std::string> root = resolve_existing_path(std::string(1, drive) + ":");
        if (!root) return std::nullopt;
        probe = *root;
    }
    // The deepest folder of the path that exists stands for its drive.
    std::string_view folder = dos_path.substr(0, dos_path.size() - last_path_component(dos_path).size());
    while (true) {
        if (folder.empty()) {
            if (drive == 0) probe = ".";
            break;
        }
        if (const std::optional<std::string> host = resolve_existing_path(folder)) {
            probe = *host;
            break;
        }
        folder.remove_suffix(1);
        folder = folder.substr(0, folder.size() - last_path_component(folder).size());
    }
    struct statvfs info {};
    if (::statvfs(probe.c_str(), &info) != 0) return std::nullopt;
    return static_cast<std::uint64_t>(info.f_bavail) * static_cast<std::uint64_t>(info.f_frsize);
}

bool remove_file(std::string_view dos_path) {
    const std::optional<std::string> host = resolve_existing_path(dos_path);
    if (!host) return true;
    return ::unlink(host->c_str()) == 0 || errno == ENOENT;
}

void remove_file_if_present(std::string_view dos_path) { [[maybe_unused]] const bool removed = remove_file(dos_path); }
