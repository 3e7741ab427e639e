// Putting the new record files of a set in place, together with the removal of its name index, which no
// longer fits streets or names that were rewritten.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "mapdata/format/street_files.h"

class FileReplacement;

struct NewSetFile {
    SetFile file;
    std::span<const std::uint8_t> bytes;
};

// The file that could not be made, written or put in place (the .kv4 or .kv5 when it could not be removed,
// or not be told absent).
struct SetReplacementFailure {
    SetFile file;
    bool created = true;  // false when the new file could not be made at all
};

// Replaces the files of the set `base` whole, its .kv1 put in place last, and removes its .kv4 and .kv5 in
// the same replacement. Nothing when the new set stands; else what failed, with the old set standing.
[[nodiscard]] std::optional<SetReplacementFailure> replace_set_without_name_index(std::string_view base,
                                                                                 std::span<const NewSetFile> files);

// The same replacement, with the .kv1, the first file written, written while its bytes are still being made:
// the file is begun with its first bytes and takes the others in order as they are ready. Every file is written in the order
// of replace_set_without_name_index, byte for byte, so that a full disk or a failed call is told of the
// file it would be told of there, and only at the commit.
class StreamedSetReplacement {
public:
    explicit StreamedSetReplacement(std::string_view base);
    StreamedSetReplacement(const StreamedSetReplacement&) = delete;
    StreamedSetReplacement& operator=(const StreamedSetReplacement&) = delete;
    ~StreamedSetReplacement();

    // The next bytes of the .kv1, from any thread, one call at a time; nothing happens once a write has
    // failed.
    void append_to_streets(std::span<const std::uint8_t> bytes);

    // Puts the set in place. `files` holds every file of the set whole, the .kv1 first, its bytes beginning
    // with those that were appended.
    [[nodiscard]] std::optional<SetReplacementFailure> commit(std::span<const NewSetFile> files);

private:
    std::string base_;
    std::unique_ptr<FileReplacement> replacement_;
    std::optional<size_t> stage_;  // the .kv1, once begun
    std::uint64_t streamed_ = 0;   // its bytes written so far
    bool failed_ = false;
};
