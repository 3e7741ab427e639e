// The journal with which the next program finishes or undoes a replacement that a kill, or a failure that
// could not be undone, left half done, as a database replays its journal.
//
// A replacement keeps its journal beside its first target ("city.kv1.jnl"), locked for as long as it runs,
// from before it makes its first staged file until its new files stand. The journal names each staged file
// before that file is made. Before the first rename it records every change (whether an old file stood,
// the size of the new one, which is the keystone) and then says "committing", synced; before it undoes a
// failed commit it says "undoing". Only those two are synced: what the journal says while staging only
// lets the next program remove staged files, which a crash may leave beside the old ones without harm. A program that finds a journal that nobody holds locked knows that its
// writer has stopped, and what is left to do:
// - staging: the old files never changed; the staged files go;
// - committing, and every new file complete (staged with its size, or already in place): the renames are
//   finished;
// - committing with a new file missing, or undoing: the old files are put back and the staged files go.
// Then the kept old files and the journal go. A journal that a running program holds is left alone.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Finishes or undoes every replacement that a stopped program left among the files of `dos_path`'s group:
// those in its folder whose names begin with its last component cut at the first dot ("city" for
// "maps/city.kv1"). A reader calls it before it opens a set, a settings file or an image pair. False when
// that could not be told or done (the folder could not be read, a repair failed): the files may then still
// be half replaced, and a reader treats them as files it could not read.
[[nodiscard]] bool settle_interrupted_replacements(std::string_view dos_path);

// One change of a replacement as its journal records it. Paths are host paths.
struct JournalChange {
    std::string host;
    bool removal = false;
    bool had_old = false;  // an old file stood at the target
    bool keystone = false;
    std::uint64_t new_size = 0;
};

// Where the old file of a target is kept, and where its new contents are staged.
[[nodiscard]] std::string aside_path(const std::string& host);
[[nodiscard]] std::string staged_path(const std::string& host);

// Syncs the folder that holds the host path, so that the renames in it last.
[[nodiscard]] bool sync_folder_of(const std::string& host);
// Syncs each folder that holds one of the host paths, once.
[[nodiscard]] bool sync_folders_of(std::span<const std::string> hosts);

// The journal of one replacement, as its writer keeps it.
class ReplacementJournal {
public:
    ReplacementJournal() = default;
    ReplacementJournal(const ReplacementJournal&) = delete;
    ReplacementJournal& operator=(const ReplacementJournal&) = delete;
    ~ReplacementJournal();  // lets the lock go; the journal itself stays unless it was removed

    [[nodiscard]] bool started() const { return fd_ >= 0; }
    [[nodiscard]] const std::string& path() const { return path_; }

    // Creates the journal beside the target, saying "staging", synced and locked.
    [[nodiscard]] bool start(const std::string& first_target_host);
    // True when the last start() could not make the journal at all (the folder takes no new file, or
    // another program is replacing these files), rather than not write it.
    [[nodiscard]] bool failed_to_make() const { return failed_to_make_; }
    // Names a target whose staged file is about to be made.
    [[nodiscard]] bool note_staged(const std::string& target_host);
    [[nodiscard]] bool mark_committing(std::span<const JournalChange> changes);
    [[nodiscard]] bool mark_undoing();
    // The replacement is finished or undone: the journal goes.
    void remove();
    // The undo could not be done here: the journal stays for the next program that opens these files.
    void leave_for_next_program();

private:
    [[nodiscard]] bool append(std::string_view text, bool synced);

    int fd_ = -1;
    std::string path_;
    std::string folder_;
    std::uint64_t end_ = 0;
    bool failed_to_make_ = false;
};
