/*
 * Opens, creates and closes the five-file street sets held in the memory areas, and reads and
 * writes their headers. The caller puts a name in the area's base_name and calls open_street_set,
 * which turns to create_street_set when the street or name file is missing; a failure on either
 * path ends in close_street_set, which clears the name again. Each area has its own street header,
 * but the address and name headers are single copies shared by the areas. Most functions also set
 * current_area to the area they are given and leave it so.
 */
#include "mapdata/areas.h"

#include "common/base/file_helpers.h"
#include "mapdata/record_windows.h"
#include "mapdata/store_dialogue.h"
#include "platform/files/file_io.h"
#include "platform/files/path.h"
#include "platform/files/replacement_journal.h"

std::array<AreaDescriptor, AREA_COUNT> memory_areas;
AreaNumber current_area = AreaNumber::A;
// One copy serves whichever area was read last. The header writers write what stands here, so it
// must belong to the area being written; otherwise one set's values end up in another's file.
CompanionFileHeader address_file_header = new_companion_file_header(ADDRESS_FILE_IDENTIFICATION);
CompanionFileHeader name_file_header = new_companion_file_header(NAME_FILE_IDENTIFICATION);
// Derived from the headers of the areas in use by derive_mile_scale, which runs whenever a street
// header is read or a set is closed.
double mile_scale = DEFAULT_MILE_SCALE;

namespace {

constexpr std::int16_t DEFAULT_MAIN_MAP_LOW = 15000;
constexpr std::int16_t DEFAULT_MAIN_MAP_HIGH = 16000;
constexpr std::int16_t DEFAULT_THRESHOLD = 2000;

constexpr std::array ALL_SET_FILES = {SetFile::Streets, SetFile::Addresses, SetFile::Names, SetFile::NameIndex,
                                      SetFile::StreetChains};

constexpr std::array RECORD_FILES = {SetFile::Streets, SetFile::Addresses, SetFile::Names};
constexpr std::array INDEX_FILES = {SetFile::NameIndex, SetFile::StreetChains};

std::string set_path(AreaNumber area, SetFile file) {
    return set_file_path(cut_name_at_first_dot(area_descriptor(area).base_name), file, true);
}

// The 300 header bytes of one of the area's files; nothing when fewer can be read.
std::optional<HeaderBytes> read_header_bytes(AreaNumber area, SetFile file) {
    HeaderBytes bytes{};
    const std::optional<size_t> got = area_descriptor(area).file(file).read_at(0, bytes);
    if (!got || *got != HEADER_SIZE) return std::nullopt;
    return bytes;
}

// The checks that every header writer makes first: false for an unused or (with the notice) protected area.
bool header_may_be_written(AreaNumber area) {
    current_area = area;
    const AreaDescriptor& descriptor = area_descriptor(area);
    // Protection is tested before use, and only protection is told to the user; an unused area
    // without it gives a silent false.
    if (descriptor.edit_protected) {
        store_dialogue.notice(EDIT_PROTECTED_NOTICE);
        return false;
    }
    return descriptor.used();
}

bool write_header_bytes(AreaNumber area, SetFile file, const HeaderBytes& bytes, std::string_view failure_notice) {
    if (area_descriptor(area).file(file).write_at(0, bytes)) return true;
    store_dialogue.notice(failure_notice);
    return false;
}

void reset_shared_headers() {
    address_file_header = new_companion_file_header(ADDRESS_FILE_IDENTIFICATION);
    name_file_header = new_companion_file_header(NAME_FILE_IDENTIFICATION);
}

// Ends an open or create that failed: the area is left unused.
bool fail_open(AreaNumber area, std::string_view notice) {
    store_dialogue.notice(notice);
    // This clears base_name, so a caller that still needs the name or a path must have taken a
    // copy before failing.
    close_street_set(area);
    return false;
}

// The checks of the headers of a set being opened, each failure ending the open with its notice.
bool headers_are_valid(AreaNumber area) {
    // The reads store what they find, so passing these checks also leaves the area's street header
    // and both shared headers loaded. The order matters only for which notice the user sees first.
    if (!read_street_header(area)) return fail_open(area, "The input file (.KV1) is not a valid street file. ");
    const StreetHeaderCheck check = check_street_file_header(area_descriptor(area).header);
    if (check == StreetHeaderCheck::WrongIdentification)
        return fail_open(area, "The input file (.KV1) is not a valid street file. ");
    if (check == StreetHeaderCheck::WrongVersion)
        return fail_open(area, "The input file is not a version 3.0 street file. ");
    if (!read_address_header(area) || address_file_header.identification != ADDRESS_FILE_IDENTIFICATION)
        return fail_open(area, "The input file (KV2) is not a valid street file. ");
    if (!read_name_header(area) || name_file_header.identification != NAME_FILE_IDENTIFICATION)
        return fail_open(area, "The input file (KV3) is not a valid street file. ");
    // Area B's numbers begin where a larger set's would go on.
    if (area_descriptor(area).header.street_max > AREA_STREET_LIMIT)
        return fail_open(area, "Not enough memory (too many streets).");
    return true;
}

void finish_loading(AreaNumber area) {
    // The caches are dropped first, so that nothing kept from the set that was there before is
    // taken for a record of this one.
    invalidate_street_cache();
    invalidate_name_cache();
    // name_count takes no area, so it is called while current_area and the shared name header are
    // still those of the set just loaded.
    area_descriptor(area).name_total = name_count();
}

// Removes the files that a failed create made; files that stood before are not touched.
void remove_made_files(AreaNumber area, const std::array<bool, SET_FILE_COUNT>& made) {
    // The base name is copied before the closing clears it, and the files are closed before they
    // are removed, since an open file can't be deleted on every platform.
    const std::string base = cut_name_at_first_dot(area_descriptor(area).base_name);
    close_street_set(area);
    for (const SetFile file : ALL_SET_FILES)
        if (made[static_cast<size_t>(file)]) remove_file_if_present(set_file_path(base, file, true));
}

bool any_record_file_exists(AreaNumber area) {
    for (const SetFile file : RECORD_FILES)
        if (resolve_existing_path(set_path(area, file))) return true;
    return false;
}

// Creates files of the set: .KV1 to .KV3 only where none stands; .KV4 and .KV5, which KV-INDEX rebuilds,
// are emptied when they stand. Records which files did not stand before.
template <size_t N>
bool create_set_files(AreaNumber area, const std::array<SetFile, N>& files, std::array<bool, SET_FILE_COUNT>& made) {
    for (const SetFile file : files) {
        const std::string path = set_path(area, file);
        // Looked up before the file is opened, because creating it would make the answer true
        // every time.
        const bool stood = resolve_existing_path(path).has_value();
        OpenFile& opened = area_descriptor(area).file(file);
        const bool index_file = file == SetFile::NameIndex || file == SetFile::StreetChains;
        if (!(index_file ? opened.create_or_truncate(path) : opened.create_new(path))) return false;
        // Reached only after this file was opened, so one that could not be created is never
        // listed for removal. An index file that stood before is emptied but not listed either,
        // and so stays on the disk.
        made[static_cast<size_t>(file)] = !stood;
    }
    return true;
}

bool write_new_record_headers(AreaNumber area) {
    area_descriptor(area).header = default_street_file_header();
    // Both shared headers start afresh, so that the new files don't take over values read from
    // another set.
    reset_shared_headers();
    return write_street_header(area) && write_address_header(area) && write_name_header(area);
}

// These headers are written straight from fresh values; no copy of them is kept in memory, unlike
// those of the record files.
bool write_new_index_headers(AreaNumber area) {
    AreaDescriptor& descriptor = area_descriptor(area);
    return descriptor.file(SetFile::NameIndex)
               .write_at(0, encode_companion_file_header(new_companion_file_header(NAME_INDEX_FILE_IDENTIFICATION))) &&
           descriptor.file(SetFile::StreetChains)
               .write_at(0, encode_companion_file_header(new_companion_file_header(STREET_CHAIN_FILE_IDENTIFICATION)));
}

// The new set's files, the index files last, so that a failure before them leaves standing ones alone.
bool make_new_set(AreaNumber area, std::array<bool, SET_FILE_COUNT>& made) {
    // The chain stops at the first failure, and by then made tells which files the caller has to
    // remove.
    return create_set_files(area, RECORD_FILES, made) && write_new_record_headers(area) &&
           create_set_files(area, INDEX_FILES, made) && write_new_index_headers(area);
}

}  // namespace

StreetFileHeader default_street_file_header() {
    StreetFileHeader header = new_street_file_header();
    header.mile_scale = DEFAULT_MILE_SCALE;
    // A square from 15000 to 16000 both ways, 1000 units to a side.
    header.main_map_borders = {DEFAULT_MAIN_MAP_LOW, DEFAULT_MAIN_MAP_LOW, DEFAULT_MAIN_MAP_HIGH, DEFAULT_MAIN_MAP_HIGH};
    header.threshold = DEFAULT_THRESHOLD;
    return header;
}

// The first area in use whose header holds a scale above the unset limit decides, in array order;
// scales of later areas are ignored. If the first area's scale is unset and the second's is set,
// the second's is taken; if none is set, the default stays.
void derive_mile_scale() {
    mile_scale = DEFAULT_MILE_SCALE;
    for (const AreaDescriptor& descriptor : memory_areas) {
        if (descriptor.used() && descriptor.header.mile_scale > UNSET_MILE_SCALE_LIMIT) {
            mile_scale = descriptor.header.mile_scale;
            return;
        }
    }
}

// Expects the set's name in the area's base_name. Whatever the area held before is closed on the
// way, and true means that the files are open, the headers checked and the name total counted.
bool open_street_set(AreaNumber area) {
    current_area = area;
    AreaDescriptor& descriptor = area_descriptor(area);
    // Kept for the notice and for the removal at the end, when a failed open has already cleared
    // base_name.
    const std::string cut_name = cut_name_at_first_dot(descriptor.base_name);
    (void)settle_interrupted_replacements(descriptor.base_name);  // what a stopped writer left half done
    // Only the street and name files decide whether the set exists. A missing address file is made
    // further down, and missing index files refuse the set with the advice to run KV-INDEX.
    if (!file_exists(set_path(area, SetFile::Streets)) || !file_exists(set_path(area, SetFile::Names))) {
        store_dialogue.notice("File " + cut_name + " not found.");
        return create_street_set(area);
    }
    // Asked while base_name still holds the name, since the path is built from it.
    const bool read_only = file_is_read_only(set_path(area, SetFile::Streets));
    if (read_only) store_dialogue.show_note("Note: Street file is EDIT protected.");

    // Closing clears both the name and the protection flag, so both are set again after it and
    // before the files are opened.
    const std::string kept_name = descriptor.base_name;
    close_street_set(area);
    descriptor.base_name = kept_name;
    descriptor.edit_protected = read_only;

    const OpenMode mode = read_only ? OpenMode::ReadOnly : OpenMode::ReadWrite;
    std::array<bool, SET_FILE_COUNT> opened{};
    // Every file is tried before any result is judged, because a failure means something different
    // for each of them.
    for (const SetFile file : ALL_SET_FILES)
        opened[static_cast<size_t>(file)] = descriptor.file(file).open_existing(set_path(area, file), mode);

    if (!opened[static_cast<size_t>(SetFile::Streets)] || !opened[static_cast<size_t>(SetFile::Names)])
        return fail_open(area, "The input file was not found -Can't open files. ");
    // An address file that stands but could not be opened is not overwritten: create_new fails on
    // it, and the open ends there.
    const bool address_file_made = !opened[static_cast<size_t>(SetFile::Addresses)];
    if (address_file_made && !create_address_file(area)) return false;
    // The headers are looked at only when both index files are open; either way a false result
    // means that the area is closed already.
    const bool loaded = opened[static_cast<size_t>(SetFile::NameIndex)] &&
                                opened[static_cast<size_t>(SetFile::StreetChains)]
                            ? headers_are_valid(area)
                            : fail_open(area, "You need to run KV-INDEX on this file before using. ");
    // A set that is refused keeps no file that the open made.
    if (!loaded && address_file_made)
        remove_file_if_present(set_file_path(cut_name, SetFile::Addresses, true));
    if (loaded) finish_loading(area);
    return loaded;
}

// Asks first, and on refusal leaves the area empty and unnamed. On success the new files stay open
// and the area is loaded as after an open.
bool create_street_set(AreaNumber area) {
    current_area = area;
    AreaDescriptor& descriptor = area_descriptor(area);
    if (!store_dialogue.ask_yes_no("Do you wish to create a new street file? ")) {
        descriptor.base_name.clear();
        close_street_set(area);
        return false;
    }
    const std::string cut_name = cut_name_at_first_dot(descriptor.base_name);
    close_street_set(area);
    descriptor.base_name = cut_name;
    // A single .KV1, .KV2 or .KV3 is enough to refuse, so a set that has lost only its name file
    // is not mixed with new files. Index files alone don't stop the creation.
    if (any_record_file_exists(area)) return fail_open(area, "Problem creating file. ");

    std::array<bool, SET_FILE_COUNT> made{};
    if (!make_new_set(area, made)) {
        store_dialogue.notice("Problem creating file. ");
        // This closes the area itself, so fail_open isn't used here; it would clear the name that
        // the removal needs.
        remove_made_files(area, made);
        return false;
    }
    finish_loading(area);
    return true;
}

// Makes an empty address file for a set that is being opened. On failure the area is closed
// already, so the caller only has to pass the false on.
bool create_address_file(AreaNumber area) {
    current_area = area;
    AreaDescriptor& descriptor = area_descriptor(area);
    // write_address_header writes the shared copy, so that copy has to be a new one before the
    // call.
    address_file_header = new_companion_file_header(ADDRESS_FILE_IDENTIFICATION);
    // Built now because the failure branch closes the area, and its name with it, before removing
    // the file.
    const std::string path = set_path(area, SetFile::Addresses);
    if (!descriptor.file(SetFile::Addresses).create_new(path)) return fail_open(area, "Problem creating address file. ");
    if (!write_address_header(area)) {
        store_dialogue.notice("Problem creating file header. ");
        close_street_set(area);
        remove_file_if_present(path);
        return false;
    }
    invalidate_street_cache();
    invalidate_name_cache();
    return true;
}

// Puts the area back to its empty state, and is also used to clean up after a failed open or
// create. It makes this area the current one and resets the shared headers even if another area is
// still in use, whose address and name headers must then be read again.
void close_street_set(AreaNumber area) {
    current_area = area;
    invalidate_street_cache();
    invalidate_name_cache();
    invalidate_address_cache();
    reset_shared_headers();
    // The sub-file of area A lies in area B, so closing B takes it away from A as well.
    if (area == AreaNumber::B && !area_descriptor(AreaNumber::A).header.sub_filename.empty())
        area_descriptor(AreaNumber::A).sub_file_loaded = false;
    AreaDescriptor& descriptor = area_descriptor(area);
    for (OpenFile& file : descriptor.files) file.close();
    descriptor.base_name.clear();
    descriptor.header = default_street_file_header();
    descriptor.band_first = 0;
    descriptor.band_end = 0;
    descriptor.sub_file_loaded = false;
    descriptor.name_total = 0;
    descriptor.edit_protected = false;
    // Done last, when the closed area's header holds only defaults, so that its old scale can't be
    // picked again.
    derive_mile_scale();
}

// A failed read leaves the area's header as it was; the mile scale is derived again in either
// case.
bool read_street_header(AreaNumber area) {
    current_area = area;
    bool read = false;
    if (area_descriptor(area).used()) {
        if (const std::optional<HeaderBytes> bytes = read_header_bytes(area, SetFile::Streets)) {
            area_descriptor(area).header = decode_street_file_header(*bytes);
            read = true;
        }
    }
    derive_mile_scale();
    return read;
}

bool read_address_header(AreaNumber area) {
    current_area = area;
    if (!area_descriptor(area).used()) return false;
    const std::optional<HeaderBytes> bytes = read_header_bytes(area, SetFile::Addresses);
    // The shared copy is replaced only by a complete header; after a short read it still holds
    // what was there before, so the result must be tested before it is used.
    if (bytes) address_file_header = decode_companion_file_header(*bytes);
    return bytes.has_value();
}

bool read_name_header(AreaNumber area) {
    current_area = area;
    if (!area_descriptor(area).used()) return false;
    const std::optional<HeaderBytes> bytes = read_header_bytes(area, SetFile::Names);
    if (bytes) name_file_header = decode_companion_file_header(*bytes);
    return bytes.has_value();
}

// The header goes out as it stands in the descriptor, so changes are made there first and then
// written with this call.
bool write_street_header(AreaNumber area) {
    if (!header_may_be_written(area)) return false;
    return write_header_bytes(area, SetFile::Streets, encode_street_file_header(area_descriptor(area).header),
                              "Can't write file KV1 header.");
}

bool write_address_header(AreaNumber area) {
    if (!header_may_be_written(area)) return false;
    return write_header_bytes(area, SetFile::Addresses, encode_companion_file_header(address_file_header),
                              "Can't write file KV2 address header.");
}

bool write_name_header(AreaNumber area) {
    if (!header_may_be_written(area)) return false;
    // Counted again with each permitted write, so that the total kept in the area follows the name
    // header; a refused write leaves it alone.
    area_descriptor(area).name_total = name_count();
    return write_header_bytes(area, SetFile::Names, encode_companion_file_header(name_file_header),
                              "Can't write file KV3 address header.");
}
