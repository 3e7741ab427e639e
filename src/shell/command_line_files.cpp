#include "shell/command_line_files.h"

#include "common/base/file_helpers.h"
#include "common/console/file_open.h"
#include "mapdata/area_a_sub_file.h"
#include "mapdata/areas.h"
#include "mapdata/place_file.h"
#include "shell/command_line.h"

namespace {

void open_area_a_with_sub_file(const std::string& base_name) {
    AreaDescriptor& area_a = area_descriptor(AreaNumber::A);
    area_a.base_name = base_name;
    if (open_street_set(AreaNumber::A))
        open_sub_file_of_area_a();
    else
        area_a.sub_file_loaded = false;
}

// True when an area took the set.
bool give_set_to_free_area(const std::string& base_name) {
    if (!area_descriptor(AreaNumber::A).used()) {
        open_area_a_with_sub_file(base_name);
        return true;
    }
    for (const AreaNumber area : {AreaNumber::B, AreaNumber::C}) {
        if (area_descriptor(area).used()) continue;
        area_descriptor(area).base_name = base_name;
        [[maybe_unused]] const bool opened = open_street_set(area);
        return true;
    }
    return false;
}

// The place file keeps its whole name as it was given, so that the file of that exact spelling is the one read
// and written back; the notices name it with its last component in upper case, as the program always has. One
// that cannot be read leaves no place file named and no places.
bool read_place_file(std::string_view argument) {
    if (open_checked(with_upper_case_file_name(argument), "r", [argument](std::string_view, std::string_view) { return load_place_file(argument); }))
        return true;
    forget_place_file();
    return false;
}

}  // namespace

bool load_command_line_files(std::span<const std::string> arguments) {
    bool taken = false;
    for (const std::string& argument : arguments) {
        switch (data_file_kind(argument)) {
        case DataFileKind::street_set:
            if (give_set_to_free_area(street_set_base_name(argument))) taken = true;
            break;
        case DataFileKind::place_file:
            if (read_place_file(argument)) taken = true;
            break;
        case DataFileKind::none: break;
        }
    }
    return taken;
}
