// The rules of KV-COPY: which streets of a set are copied, and how they, their addresses and the names
// they use are appended to another set held in memory. Nothing here speaks to the screen.
//
// The output's bytes are those that appending record by record would leave: each copied street at the end
// of .kv1 and its cleaned address at the same index of .kv2 (a shorter .kv2 is first filled up with zero
// records), the used names in input order at the end of .kv3, the new streets renumbered to them, and the
// new counts in the headers. Streets keep their input order, so the copied part of the input's sorted part
// comes first and stays sorted.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "common/base/geometry.h"
#include "mapdata/format/street_files.h"

inline constexpr size_t STREET_TYPE_COUNT = 16;

// A new output set shows its sub-file set up to this view width (not the 2000 of a set made by KARTOVA).
inline constexpr std::int16_t NEW_OUTPUT_THRESHOLD = 1000;

struct StreetChoice {
    Box box{0, 0, 32000, 32000};  // normalised
    bool inverse = false;         // both ends outside the box, in place of an end inside it
    bool by_type = false;         // only the streets whose type is flagged
    std::array<bool, STREET_TYPE_COUNT> types{};
};

// The input set: its counts have been found sound, so every street and name they count is there.
struct InputSet {
    StreetFileHeader header;
    StreetFile streets;
    std::optional<AddressFile> addresses;  // nothing when .kv2 is shorter than its header
    std::int32_t name_max = 0;
    NameFile names;
};

// The output set. Its headers are written back as their images with only the counts set, so that an
// existing set keeps every other header byte as it was read.
struct OutputSet {
    StreetFileHeader header;
    StreetFile streets;
    AddressFile addresses;  // an existing set's .kv2 keeps the header it was read with
    CompanionFileHeader name_header;
    NameFile names;
};

// What the street pass leaves for the others: where the new streets begin and which input names they use.
struct CopiedStreets {
    std::int32_t first_new_street = 0;
    std::int32_t count = 0;
    std::vector<bool> used_names;  // one per input name
};

// For each used input name, its number in the output.
using NameRemap = std::vector<std::int32_t>;

// Called before each record of a pass with the number of records still to go.
using PassProgress = std::function<void(long remaining)>;

// The new output set that a copy from this input creates: the input's title, scale, projection and borders.
[[nodiscard]] OutputSet new_output_set(const StreetFileHeader& input_header, std::string_view sub_filename);

// An end on the edge of the box is inside it. The deleted bit is not looked at.
[[nodiscard]] bool street_selected(const StreetRecord& street, const StreetChoice& choice);

// The address of an input street, the empty one when .kv2 holds none: each text cut to its field (2, 2, 5
// and 5 characters), its white space removed, and "." when nothing is left.
[[nodiscard]] AddressRecord read_copy_address(const std::optional<AddressFile>& addresses, size_t index);

// Appends the selected streets and their addresses and sets the output's street counts. Nothing when a
// selected street that is not deleted names no input name; the output is then half done. A deleted street
// with such a number is copied with it unchanged.
[[nodiscard]] std::optional<CopiedStreets> append_selected_streets(const InputSet& input, const StreetChoice& choice,
                                                                   OutputSet& output, const PassProgress& progress);

// Appends the used names in input order and sets the output's name count.
[[nodiscard]] NameRemap append_used_names(const InputSet& input, const CopiedStreets& copied, OutputSet& output,
                                          const PassProgress& progress);

// Gives each new street the output number of its name.
void renumber_new_streets(const CopiedStreets& copied, const NameRemap& remap, OutputSet& output,
                          const PassProgress& progress);
