// Replaces a group of files whole or not at all.
//
// Each new file is written beside its target and synced, its writing back to the disk started as each piece
// of it is written, so that the sync finds little left to do; nothing of the old files changes until
// commit(). Commit moves the keystone (the file without which every reader refuses the group) aside
// first, puts the other files in place (or removes those that the new group no longer has), and puts the
// keystone in place last. A failure on the way puts the old files back. Files staged but never committed
// are removed when the program ends.
//
// Throughout, the replacement keeps a journal beside its files (replacement_journal.h), so a kill at any
// moment, or an undo that fails, leaves files that the next program to open them puts right: the old
// group, or the new one when every new file was complete. Before it stages a file, a replacement puts
// right what an earlier one left among that file's group.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/replacement_journal.h"

class FileReplacement {
public:
    FileReplacement() = default;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    // Writes the new contents beside the target and syncs them. False when it could not: the target's
    // folder is missing or could not be read, the target is read-only or no file, its group could not be put
    // right, or a write, sync or close failed.
    [[nodiscard]] bool stage(std::string_view target, std::span<const std::uint8_t> bytes);

    // The same in pieces, for contents made as they are written: begin_stage() makes the new file (nothing
    // when it could not, as stage() fails), stage_piece() appends to it and end_stage() syncs it. A file whose
    // piece or end fails is gone, and its later pieces and end fail too; every begun file must be ended
    // before commit().
    [[nodiscard]] std::optional<size_t> begin_stage(std::string_view target);
    [[nodiscard]] bool stage_piece(size_t file, std::span<const std::uint8_t> bytes);
    [[nodiscard]] bool end_stage(size_t file);
    // True when the last failed stage() could make the new file but not write it whole (a full disk); false
    // when it could not make it at all.
    [[nodiscard]] bool failed_while_writing() const { return failed_while_writing_; }
    // True when the last stage_piece() that failed found the disk full (or the user's share of it).
    [[nodiscard]] bool failed_for_room() const { return failed_for_room_; }

    // The target is to be gone after commit (a file that is not there is no error). A target that could not
    // be told absent, or that is a folder, makes commit() fail.
    void remove_on_commit(std::string_view target);

    // The target that is moved aside first and put in place last; it must also be staged or removed.
    void set_keystone(std::string_view target);

    // Puts the whole group in place. False, with the old files standing, when that could not be done.
    [[nodiscard]] bool commit();

    // The target that the last failed stage() or commit() was working on.
    [[nodiscard]] const std::string& failed_target() const { return failed_target_; }

private:
    struct Change {
        std::string target;  // the user's spelling
        std::string host;    // where it lies
        std::string staged;  // the new contents beside it; empty for a removal
        bool removal = false;
        std::uint64_t size = 0;  // of the new contents
    };
    // A staged file that is being written.
    struct OpenStage {
        Change change;
        int fd = -1;  // -1 once ended or failed
        bool replacing = false;
        mode_t mode = 0;
    };

    [[nodiscard]] bool settle_group_of(std::string_view target);
    [[nodiscard]] bool check_targets_writable();
    void fail_open_stage(OpenStage& stage);
    void abandon();

    std::vector<Change> changes_;
    std::vector<OpenStage> open_stages_;  // by the number begin_stage() gave
    std::string keystone_;
    std::string failed_target_;
    std::string unknown_target_;  // a removal whose target could not be told absent
    bool failed_while_writing_ = false;
    bool failed_for_room_ = false;
    std::vector<std::string> settled_groups_;
    ReplacementJournal journal_;
};
