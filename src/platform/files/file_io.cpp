#include "platform/files/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <dirent.h>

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
        reserve_large_buffer(contents.bytes, static_cast<size_t>(info.st_size));
        contents.bytes.resize(static_cast<size_t>(info.st_size));
        size_t done = 0;
        bool ok = true;
        // The size is a hint: a file that grows meanwhile is read to its end. The end is probed with a small
        // buffer, so that a file read whole is not copied into a larger one just to find it.
        char probe[4096];
        for (;;) {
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
