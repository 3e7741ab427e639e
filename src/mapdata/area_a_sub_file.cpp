/*
 * Works out the path of area A's sub-file and opens it as area B's set.
 */
#include "mapdata/area_a_sub_file.h"

#include "mapdata/areas.h"
#include "platform/files/path.h"

std::string sub_file_base_name(const std::string& area_a_name, const std::string& sub_filename) {
    if (path_drive_letter(sub_filename) != 0 || last_path_component(sub_filename) != sub_filename)
        return sub_filename;
    const std::size_t folder_length = area_a_name.size() - last_path_component(area_a_name).size();
    // With area A at C:\MAPS\CITY, the name DOWN gives C:\MAPS\DOWN.
    return area_a_name.substr(0, folder_length) + sub_filename;
}

void open_sub_file_of_area_a() {
    AreaDescriptor& area_a = area_descriptor(AreaNumber::A);
    area_a.sub_file_loaded = false;
    if (area_a.header.sub_filename.empty()) return;
    const std::string sub_file = sub_file_base_name(area_a.base_name, area_a.header.sub_filename);
    if (area_descriptor(AreaNumber::B).used()) close_street_set(AreaNumber::B);
    // Set after the closing, which clears area B's base name; open_street_set takes the name from
    // there.
    area_descriptor(AreaNumber::B).base_name = sub_file;
    area_a.sub_file_loaded = open_street_set(AreaNumber::B);
}
