// The three memory areas A, B and C ("FILE A" to "FILE C"), each holding one street file set: opening a set
// with all its checks, creating a new empty set when the user asks for one, the headers kept in memory, and
// closing. Every other part of the data store works on the descriptors kept here.
//
// Invariants: an area is unused (empty base name, default header, no files) unless a set was opened or
// created into it; a failed open or create always leaves it unused. A loaded area holds its five files open
// (for reading only when EDIT protected) and its records are read on demand through the record windows.
// A loaded area never holds more than AREA_STREET_LIMIT streets, so the global street numbers of two
// areas never meet.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "mapdata/format/street_files.h"
#include "mapdata/street_numbers.h"
#include "platform/files/open_file.h"

// The miles per 1000 map units assumed when no loaded set gives its own.
inline constexpr double DEFAULT_MILE_SCALE = 5.0;
// A header scale at or below this counts as unset.
inline constexpr double UNSET_MILE_SCALE_LIMIT = 0.00001;

inline constexpr int SET_FILE_COUNT = 5;

struct AreaDescriptor {
    std::string base_name;  // as the user or the command line gave it; empty = unused
    std::array<OpenFile, SET_FILE_COUNT> files;  // .KV1 to .KV5, indexed by SetFile
    StreetFileHeader header;                     // the .KV1 header
    std::int32_t band_first = 0;  // the visible band of the sorted part, band_first <= i < band_end
    std::int32_t band_end = 0;
    std::int32_t name_total = 0;  // name_max of the .KV3 header
    bool edit_protected = false;  // the .KV1 is read-only: every writer refuses
    bool sub_file_loaded = false; // area A only: the set named in its sub_filename is in area B

    [[nodiscard]] bool used() const { return !base_name.empty(); }
    [[nodiscard]] OpenFile& file(SetFile which) { return files[static_cast<size_t>(which)]; }
};

extern std::array<AreaDescriptor, AREA_COUNT> memory_areas;
// The area that the last area-taking operation selected.
extern AreaNumber current_area;
// The .KV2 and .KV3 headers last read or reset, shared by the three areas.
extern CompanionFileHeader address_file_header;
extern CompanionFileHeader name_file_header;
// Miles per 1000 map units of the map shown: from the first loaded area, A before B before C, whose header
// gives a scale above UNSET_MILE_SCALE_LIMIT; else DEFAULT_MILE_SCALE. Derived again after every header read,
// close and failed open.
extern double mile_scale;

inline constexpr std::string_view EDIT_PROTECTED_NOTICE = "Street file is EDIT protected.";

[[nodiscard]] inline AreaDescriptor& area_descriptor(AreaNumber area) { return memory_areas[area_index(area)]; }

// The header that a reset puts into a descriptor and a new set gets.
[[nodiscard]] StreetFileHeader default_street_file_header();

// Opens the set named by the area's base name (its last component cut at the first "."). A missing .KV1
// or .KV3 leads to the question whether to create a new set; a missing .KV2 is created. True when loaded.
[[nodiscard]] bool open_street_set(AreaNumber area);
// Asks whether to create a new set under the area's name and creates it empty. Never replaces an existing
// .KV1, .KV2 or .KV3. True when created and loaded.
[[nodiscard]] bool create_street_set(AreaNumber area);
// Creates the missing .KV2 of an area being opened; never truncates one that exists. On failure the area
// is closed.
[[nodiscard]] bool create_address_file(AreaNumber area);
// Closes the area's files and resets its descriptor and the shared header buffers.
void close_street_set(AreaNumber area);

// Reads the .KV1 header into the descriptor and derives mile_scale. False when the area is unused or the
// file holds fewer than the header's bytes (the header is then left as it was).
[[nodiscard]] bool read_street_header(AreaNumber area);
[[nodiscard]] bool read_address_header(AreaNumber area);
[[nodiscard]] bool read_name_header(AreaNumber area);
// The writers refuse an EDIT-protected area with EDIT_PROTECTED_NOTICE, do nothing for an unused one, and
// report a failed write with their own notice; true when the header was written. write_name_header also
// copies name_max into the area's name_total.
[[nodiscard]] bool write_street_header(AreaNumber area);
[[nodiscard]] bool write_address_header(AreaNumber area);
[[nodiscard]] bool write_name_header(AreaNumber area);

// The shared count of names: name_max of name_file_header.
[[nodiscard]] inline std::int32_t& name_count() { return name_file_header.name_max; }

// Derives mile_scale from the loaded areas.
void derive_mile_scale();
