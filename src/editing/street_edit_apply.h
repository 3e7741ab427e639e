// Applying one change of a street's attributes: to the street alone, or, when the user asks, to every segment
// in the view of the same street (same area, name number and type), all at once or one by one. Every record is
// written as soon as its change is decided; a write that fails ends the edit at once.
#pragma once

#include <string>

#include "mapdata/format/street_files.h"
#include "mapdata/street_numbers.h"

enum class StreetEditKind { type, grade, traffic, elevation, deleted, name };

struct StreetEdit {
    StreetEditKind kind = StreetEditKind::type;
    int value = 0;         // the type, grade code, traffic code, level (both ends), or 1 to delete
    std::string new_name;  // for StreetEditKind::name
};

// The street with the edit's value set (not for a name change, whose number comes from the name file).
[[nodiscard]] StreetRecord street_with_edit(StreetRecord street, const StreetEdit& edit);
[[nodiscard]] StreetRecord street_with_name_number(StreetRecord street, std::int32_t name_number);
// The traffic code or one end's level set, the other fields kept.
[[nodiscard]] StreetRecord street_with_traffic(StreetRecord street, int traffic);
[[nodiscard]] StreetRecord street_with_level_a(StreetRecord street, int level);
[[nodiscard]] StreetRecord street_with_level_b(StreetRecord street, int level);

enum class EditEnd {
    nothing_written,
    written,       // at least one street
    left,          // ESC before anything was written; the redraw question is not asked
    write_failed,  // a writer refused or failed after its notice, and the edit showed nothing more
};

// Refuses an EDIT-protected area with its notice. Asks whether all matching streets are to be shown; applies
// the edit to the street alone or to the matching streets in the view, then asks whether to redraw the map.
// A name change appends the new name once and marks the name index entries of both names as not chained.
EditEnd apply_edit_to_matching(StreetNumber number, const StreetEdit& edit);

// "Do you want to redraw the map? ", and the redraw on yes.
void ask_to_redraw_map();
