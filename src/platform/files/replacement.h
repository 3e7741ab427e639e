// Replaces a group of files whole or not at all.
//
// Each new file is written beside its target, flushed and synced; nothing of the old files changes until
// commit(). Commit moves the keystone (the file without which every reader refuses the group) aside
// first, puts the other files in place (or removes those that the new group no longer has), and puts the
// keystone in place last. A failure on the way puts the old files back. So a kill at any moment leaves the
// old group, the new one, or a group without its keystone that every reader refuses while the complete
// old or new files stand beside it. Files staged but never committed are removed when the program ends.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class FileReplacement {
public:
    FileReplacement() = default;
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    // Writes the new contents beside the target and syncs them. False when it could not: the target's
    // folder is missing, the target is read-only, or a write, sync or close failed.
    [[nodiscard]] bool stage(std::string_view target, std::span<const std::uint8_t> bytes);

    // The target is to be gone after commit (a file that is not there is no error).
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
    };

    [[nodiscard]] bool check_targets_writable();
    void abandon();

    std::vector<Change> changes_;
    std::string keystone_;
    std::string failed_target_;
};
