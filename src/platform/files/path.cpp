/*
 * Walks a DOS path component by component, matching each against the host folder reached so far.
 * Splitting yields a root and the components; the lookup of existing paths and the one for new
 * files both start from these, after a printer name has been replaced. A component whose folder
 * cannot be listed comes out as Unknown rather than Absent, so that a failed lookup is not taken
 * for a missing name. Other functions cut a drive letter or a name out of the path's text without
 * touching the disk.
 */
#include "platform/files/path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <filesystem>
#include <vector>

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

// lstat succeeds on a link whose target is gone, so such a name counts as taken.
bool host_path_exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 || ::stat(path.c_str(), &info) == 0;
}

// Entries of a folder, sorted, so that a case-insensitive match is the same on every run. Nothing when
// the folder cannot be listed: then no one can tell which file a name means.
std::optional<std::vector<std::string>> sorted_entries(const std::string& folder) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return std::nullopt;
    std::vector<std::string> names;
    // readdir returns null both at the end and on an error. Only errno tells them apart, so it is
    // cleared first and read before closedir can change it.
    errno = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    const bool complete = errno == 0;
    ::closedir(dir);
    if (!complete) return std::nullopt;
    std::sort(names.begin(), names.end());
    return names;
}

std::string join(const std::string& folder, std::string_view name) {
    if (folder.empty()) return std::string(name);
    if (folder.back() == '/') return folder + std::string(name);
    return folder + "/" + std::string(name);
}

enum class Match { Found, Absent, Unknown };

struct ComponentMatch {
    Match match = Match::Absent;
    std::string name;
};

// The host name of one component inside a folder: the exact spelling, else the first entry that differs
// only in case.
ComponentMatch match_component(const std::string& folder, std::string_view name) {
    // The exact spelling is tested without listing the folder, so it is found even in a folder
    // that may be entered but not read.
    if (name == "." || name == ".." || host_path_exists(join(folder, name))) return {Match::Found, std::string(name)};
    const std::optional<std::vector<std::string>> entries = sorted_entries(folder);
    if (!entries) return {Match::Unknown, ""};
    for (const std::string& entry : *entries)
        if (equal_ignoring_case(entry, name)) return {Match::Found, entry};
    return {Match::Absent, ""};
}

// The parts point into the text that was split, which must outlive them.
struct SplitPath {
    std::string root;                     // "", "/" or the folder standing for a drive
    std::vector<std::string_view> parts;  // components, empty ones dropped
};

std::optional<SplitPath> split_dos_path(std::string_view path) {
    SplitPath split;
    // "C:\maps\x" gives the root "/" with the parts maps and x, while "C:x" gives an empty root,
    // the current folder. "d:\x" and "d:x" both give "D:/" or, failing that spelling, "d:/".
    if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
        const char drive = ascii_upper(path[0]);
        path.remove_prefix(2);
        if (drive != 'C') {
            const ComponentMatch folder = match_component("", std::string(1, drive) + ":");
            if (folder.match != Match::Found) return std::nullopt;
            split.root = folder.name + "/";
        } else if (!path.empty() && is_separator(path[0])) {
            split.root = "/";
        }
    } else if (!path.empty() && is_separator(path[0])) {
        split.root = "/";
    }
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = start;
        while (end < path.size() && !is_separator(path[end])) ++end;
        if (end > start) split.parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return split;
}

// The printer's device names, "LPT1" and "PRN" (a colon after them, and any folder before them, make no
// difference), name the file that stands for the printer in the current folder.
constexpr std::string_view PRINTER_FILE = "lpt1.prn";

std::string_view printer_file_if_device(std::string_view dos_path) {
    std::string_view name = dos_path;
    // The trailing colon goes first; otherwise the cut after the last colon would leave nothing of
    // "LPT1:".
    if (name.ends_with(':')) name.remove_suffix(1);
    const size_t cut = name.find_last_of("/\\:");
    if (cut != std::string_view::npos) name.remove_prefix(cut + 1);
    return equal_ignoring_case(name, "LPT1") || equal_ignoring_case(name, "PRN") ? PRINTER_FILE : dos_path;
}

}  // namespace

char ascii_upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool equal_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ascii_upper(a[i]) != ascii_upper(b[i])) return false;
    return true;
}

PathLookup look_up_existing_path(std::string_view dos_path) {
    const std::optional<SplitPath> split = split_dos_path(printer_file_if_device(dos_path));
    if (!split) return {};
    std::string host = split->root;
    for (std::string_view part : split->parts) {
        const ComponentMatch component = match_component(host, part);
        if (component.match == Match::Absent) return {};
        if (component.match == Match::Unknown) return {PathState::Unknown, ""};
        host = join(host, component.name);
    }
    // No root and no parts, as for "C:", means the current folder.
    return {PathState::Found, host.empty() ? std::string(".") : host};
}

std::optional<std::string> resolve_existing_path(std::string_view dos_path) {
    PathLookup lookup = look_up_existing_path(dos_path);
    if (lookup.state != PathState::Found) return std::nullopt;
    return std::move(lookup.host);
}

std::optional<std::string> resolve_new_path(std::string_view dos_path) {
    const std::optional<SplitPath> split = split_dos_path(printer_file_if_device(dos_path));
    // A path such as "C:\" has no last component to create.
    if (!split || split->parts.empty()) return std::nullopt;
    std::string host = split->root;
    for (size_t i = 0; i + 1 < split->parts.size(); ++i) {
        const ComponentMatch component = match_component(host, split->parts[i]);
        if (component.match != Match::Found) return std::nullopt;
        host = join(host, component.name);
    }
    const std::string_view last = split->parts.back();
    const ComponentMatch existing = match_component(host, last);
    // Going on with the given spelling could create a second file that differs from an existing
    // one only in case.
    if (existing.match == Match::Unknown) return std::nullopt;
    return join(host, existing.match == Match::Found ? existing.name : std::string(last));
}

char path_drive_letter(std::string_view dos_path) {
    const size_t colon = dos_path.find(':');
    if (colon == std::string_view::npos) return 0;
    std::string before;
    for (char c : dos_path.substr(0, colon))
        if (!(c == ' ' || (c >= 9 && c <= 13))) before += ascii_upper(c);
    if (before.size() != 1 || before[0] < 'A' || before[0] > 'Z') return 0;
    return before[0];
}

std::string_view last_path_component(std::string_view dos_path) {
    const size_t cut = dos_path.find_last_of("/\\:");
    return cut == std::string_view::npos ? dos_path : dos_path.substr(cut + 1);
}

std::string cut_name_at_first_dot(std::string_view dos_path) {
    const std::string_view last = last_path_component(dos_path);
    const size_t folder_length = dos_path.size() - last.size();
    // A name that begins with a dot is cut to nothing: "sub/.cfg" gives "sub/".
    const size_t dot = last.find('.');
    return std::string(dos_path.substr(0, folder_length + (dot == std::string_view::npos ? last.size() : dot)));
}

bool paths_name_same_file(std::string_view first, std::string_view second) {
    const std::optional<std::string> a = resolve_existing_path(first);
    const std::optional<std::string> b = resolve_existing_path(second);
    if (a && b) {
        struct stat sa {}, sb {};
        // Device and inode decide, so two links to one file count as the same file.
        if (::stat(a->c_str(), &sa) == 0 && ::stat(b->c_str(), &sb) == 0)
            return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    }
    // Either just one exists, or both were found but could not be examined; both cases count as
    // different.
    if (a || b) return false;
    const std::optional<std::string> na = resolve_new_path(first);
    const std::optional<std::string> nb = resolve_new_path(second);
    if (!na || !nb) return false;
    std::error_code ignored;
    // Neither file exists, so there is no inode to compare. The paths are made absolute and their
    // "." and ".." folded as text, so "a/../x" equals "x".
    return std::filesystem::absolute(*na, ignored).lexically_normal() ==
           std::filesystem::absolute(*nb, ignored).lexically_normal();
}

std::string running_program_folder() {
    std::error_code error;
    // Linux keeps a link to the running executable here, so the answer does not depend on the
    // current folder.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}
