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

// The same replacement, with files written while their bytes are still being made: a file is begun with its
// first bytes and takes the others in order as they are ready. Files are streamed in the order of the set,
// each whole before the next begins, so that every file is written in the order of
// replace_set_without_name_index, byte for byte, and a full disk or a failed call is told of the file it
// would be told of there, and only at the commit.
//
// A writer that keeps every byte until the commit may stream its files at once instead, so that none waits
// for the one before it. A failed call is told of its file, as before. A disk that fills while files are
// streamed at once drops them all, and the commit writes the files before the one that found it full again
// whole, one after another, that one too if a file after it had taken room: so a full disk is told of the
// file that it would be told of one file after another.
enum class StreamOrder { OneAfterAnother, AtOnce };

class StreamedSetReplacement {
public:
    explicit StreamedSetReplacement(std::string_view base, StreamOrder order = StreamOrder::OneAfterAnother);
    StreamedSetReplacement(const StreamedSetReplacement&) = delete;
    StreamedSetReplacement& operator=(const StreamedSetReplacement&) = delete;
    ~StreamedSetReplacement();

    // The next bytes of `file`, from any thread, one call at a time. The first bytes of a file end the file
    // streamed before it, which must be whole by then. Nothing happens once a call has failed.
    void append(SetFile file, std::span<const std::uint8_t> bytes);

    // Puts the set in place. `files` holds every file of the set, in order: whole where it was not streamed
    // or the files were streamed at once, else the bytes that follow those appended.
    [[nodiscard]] std::optional<SetReplacementFailure> commit(std::span<const NewSetFile> files);

private:
    struct Stream {
        SetFile file;
        size_t stage = 0;
        std::uint64_t size = 0;  // the bytes written so far
        bool ended = false;
    };
    [[nodiscard]] bool end_stream(Stream& stream);
    void fail(SetFile file);
    // A stream that could not be written: the failure, but where files are streamed at once and the disk
    // is full, every stream goes, for the commit to find which file one after another would have filled it.
    void stream_failed(SetFile file);
    [[nodiscard]] std::optional<SetReplacementFailure> commit_after_full_disk(std::span<const NewSetFile> files);
    [[nodiscard]] std::optional<SetReplacementFailure> commit_at_once(std::span<const NewSetFile> files);

    std::string base_;
    StreamOrder order_;
    struct FullDisk {
        SetFile file;              // whose piece found the disk full
        bool later_files = false;  // files after it in the set had taken room
    };
    std::optional<FullDisk> full_disk_;
    std::unique_ptr<FileReplacement> replacement_;
    std::vector<Stream> streams_;
    std::optional<SetReplacementFailure> failure_;  // the first
};
