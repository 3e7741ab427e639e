// Single records of the loaded sets, read through one small read-ahead window per record kind, and the
// writers that the editing commands use. A walk over consecutive streets or names costs one read per
// window of records; the binary search of the bands reads its probes directly and leaves the window alone.
//
// Streets are named by their global number (mapdata/street_numbers.h). A record that cannot be read is not
// found; a read that fails (rather than finding no record) is kept, as a stream keeps its error flag, until
// street_files_error asks. Every write is checked: a failure shows WRITE_FAILURE_NOTICE and the writer's
// result tells the caller to stop the edit.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "mapdata/areas.h"
#include "mapdata/format/street_files.h"

inline constexpr std::int32_t RECORD_WINDOW_CAPACITY = 100;
inline constexpr std::string_view WRITE_FAILURE_NOTICE = "Problem writing file to disk.";

// The records last fetched, read by every part that walks or edits streets.
extern std::optional<StreetRecord> current_street;  // nothing after a fetch that found nothing
extern std::string current_name;                     // at most 29 characters; empty after a failed fetch
extern AddressRecord current_address;                // texts cleaned
extern NameIndexEntry current_name_index;
extern std::int32_t current_chain_link;

[[nodiscard]] bool fetch_street(StreetNumber number);
[[nodiscard]] bool fetch_street_in_area(std::int32_t index, AreaNumber area);
// The streets the window holds from index on, decoded, the window first filled from index as
// fetch_street_in_area fills it when it does not hold it; empty when the record cannot be read. current_street
// is left alone; the records last until the next fetch of a street.
[[nodiscard]] std::span<const StreetRecord> streets_held_from(std::int32_t index, AreaNumber area);
// Changes whenever the street window's records change, and with them the records held.
[[nodiscard]] std::uint64_t street_window_fills();
// Reads the record past the window; current_street is it, or nothing when it cannot be read.
void read_street_direct(std::int32_t index, AreaNumber area);
// The sort key (the smaller y) of a record read directly, leaving current_street and the window alone;
// nothing when it cannot be read.
[[nodiscard]] std::optional<std::int16_t> street_min_y(std::int32_t index, AreaNumber area);
[[nodiscard]] bool fetch_name(std::int32_t name_number, AreaNumber area);
// The name of current_street, in the area of the street number.
[[nodiscard]] bool fetch_street_name(StreetNumber number);
// current_address is the empty address first; on success the street's record with its texts cleaned.
[[nodiscard]] bool fetch_address(StreetNumber number);

// The writers take the record they write, so that an edit may fetch other records meanwhile; none of them
// changes current_street or current_name.

// Writes the record as the street's. False, after a notice, when refused or failed.
[[nodiscard]] bool write_street(StreetNumber number, const StreetRecord& street);
[[nodiscard]] bool write_street_in_area(std::int32_t index, AreaNumber area, const StreetRecord& street);
// Appends the name to the area's .KV3, counts it in the header and marks its name index entry as not
// chained. The new name number, or -1 (after a notice) with header and file as they were.
[[nodiscard]] std::int32_t append_name(std::string_view name, AreaNumber area);
// Writes the street's address record, first filling a short .KV2 with empty records (ESC stops the filling).
// True when written; current_address is then the record as a fetch gives it, its texts cleaned.
[[nodiscard]] bool write_address(StreetNumber number, const AddressRecord& address);

// An entry beyond the end of .KV4 or .KV5 reads as {-1, -1} or -1. Writing one beyond the end fills the gap
// with entries that are safe to follow: {-2, -1} (found by scanning) and -1 (end of chain). The writers
// do nothing on a protected set and report a failed write.
void read_name_index(std::int32_t name_number, AreaNumber area);
[[nodiscard]] bool write_name_index(std::int32_t name_number, AreaNumber area, const NameIndexEntry& entry);
void clear_name_index_entry();
void read_chain_link(std::int32_t index, AreaNumber area);
// The link is the index of the next street of the chain, END_OF_CHAIN at its end.
[[nodiscard]] bool write_chain_link(std::int32_t index, AreaNumber area, std::int32_t link);
void clear_chain_link();

// Empties the street window and with it the address window.
void invalidate_street_cache();
void invalidate_name_cache();
void invalidate_address_cache();

// True when a read of the street files has failed since the last time this was asked; asking clears it.
[[nodiscard]] bool street_files_error();
// Keeps a failure as a failed read does.
void note_street_file_error();
