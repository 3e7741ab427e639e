// Turns the DOS-style paths that users and files give into host paths.
//
// Names match without regard to case in every component, the exact spelling first; "\" and "/" both
// separate. "C:" is the host's file system; another drive "X:" exists when the current folder holds a
// folder or link named "x:". A new file keeps the spelling given, unless a file that differs from it only
// in case already stands there: then that file is the one meant. The printer's names "LPT1" and "PRN" name
// the file lpt1.prn in the current folder, which stands for the printer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The host path of an existing file or folder, or nothing when no component matches.
[[nodiscard]] std::optional<std::string> resolve_existing_path(std::string_view dos_path);

// The same, telling a name that surely names nothing from one that could not be looked up (a folder
// that could not be listed).
enum class PathState { Found, Absent, Unknown };
struct PathLookup {
    PathState state = PathState::Absent;
    std::string host;
};
[[nodiscard]] PathLookup look_up_existing_path(std::string_view dos_path);

// The host path under which a file is to be created: an existing file of the same name in any case, else
// the spelling given inside the resolved folder. Nothing when the folder or drive does not exist.
[[nodiscard]] std::optional<std::string> resolve_new_path(std::string_view dos_path);

// The drive letter ('A'..'Z') that a path names before its first colon, or 0 when it names none.
[[nodiscard]] char path_drive_letter(std::string_view dos_path);

// The last component of a path (after the last "\" or "/", and after a drive colon).
[[nodiscard]] std::string_view last_path_component(std::string_view dos_path);

// The path with its last component cut at its first "." ("../v1.2/city.kv1" gives "../v1.2/city").
[[nodiscard]] std::string cut_name_at_first_dot(std::string_view dos_path);

// True when both paths name the same file, whatever their spelling or case. A path that names no existing
// file is compared by the host path that a new file would get.
[[nodiscard]] bool paths_name_same_file(std::string_view first, std::string_view second);

// The host folder of the running program's own file, where files installed with it lie; empty when the
// host does not tell.
[[nodiscard]] std::string running_program_folder();

// Upper-cases the letters a to z only; the DOS code page is never consulted.
[[nodiscard]] char ascii_upper(char c);
[[nodiscard]] bool equal_ignoring_case(std::string_view a, std::string_view b);
