/*
 * Stages the new files of a set in a FileReplacement and commits them together with the removal of
 * the .kv4 and .kv5. The files come either whole in one call or piece by piece through append,
 * with commit supplying what is still missing. Once a failure or a full disk is recorded, later
 * appends do nothing, and commit tells of the failure or starts the files again. Both ways end in
 * the same final commit, so the .kv1 goes last in either.
 */
#include "utilities/common/set_replacement.h"

#include <algorithm>
#include <string>

#include "platform/files/replacement.h"

namespace {

constexpr SetFile EVERY_SET_FILE[] = {SetFile::Streets, SetFile::Addresses, SetFile::Names, SetFile::NameIndex,
                                      SetFile::StreetChains};

SetFile set_file_of_target(std::string_view base, std::string_view target) {
    for (const SetFile file : EVERY_SET_FILE)
        if (set_file_path(base, file) == target) return file;
    // A target that matches no file of the set is told as the streets file, so the caller has a
    // file to name in any case.
    return SetFile::Streets;
}

// The staged files in place with the removal of the name index, the .kv1 last.
std::optional<SetReplacementFailure> commit_without_name_index(std::string_view base, FileReplacement& replacement) {
    replacement.remove_on_commit(set_file_path(base, SetFile::NameIndex));
    replacement.remove_on_commit(set_file_path(base, SetFile::StreetChains));
    replacement.set_keystone(set_file_path(base, SetFile::Streets));
    if (replacement.commit()) return std::nullopt;
    return SetReplacementFailure{set_file_of_target(base, replacement.failed_target())};
}

// Every file staged whole, in order, then put in place.
std::optional<SetReplacementFailure> replace_whole_files(std::string_view base, FileReplacement& replacement,
                                                         std::span<const NewSetFile> files) {
    // The first file that cannot be staged returns before the commit, so nothing has been put in
    // place by then.
    for (const NewSetFile& file : files)
        if (!replacement.stage(set_file_path(base, file.file), file.bytes))
            return SetReplacementFailure{file.file, replacement.failed_while_writing()};
    return commit_without_name_index(base, replacement);
}

}  // namespace

std::optional<SetReplacementFailure> replace_set_without_name_index(std::string_view base,
                                                                   std::span<const NewSetFile> files) {
    FileReplacement replacement;
    return replace_whole_files(base, replacement, files);
}

StreamedSetReplacement::StreamedSetReplacement(std::string_view base, StreamOrder order)
    : base_(base), order_(order), replacement_(std::make_unique<FileReplacement>()) {}

// Defined here because the header only declares FileReplacement, and unique_ptr needs the whole
// type to delete it.
StreamedSetReplacement::~StreamedSetReplacement() = default;

void StreamedSetReplacement::fail(SetFile file) {
    // Only the first failure is kept, and replacement_ must still be the object that failed when
    // it is asked for the reason.
    if (!failure_) failure_ = SetReplacementFailure{file, replacement_->failed_while_writing()};
}

bool StreamedSetReplacement::end_stream(Stream& stream) {
    if (stream.ended) return true;
    // Marked before the call, so that a stage whose ending failed is not ended a second time.
    stream.ended = true;
    if (!replacement_->end_stage(stream.stage)) fail(stream.file);
    return !failure_;
}

void StreamedSetReplacement::stream_failed(SetFile file) {
    // The replacement is asked about room before it is exchanged below, as the new one knows
    // nothing of the failure.
    if (order_ == StreamOrder::OneAfterAnother || !replacement_->failed_for_room()) return fail(file);
    bool later_files = false;
    // Compares the SetFile values themselves, so the enumerators must stand in the order of the
    // set.
    for (const Stream& stream : streams_) later_files = later_files || stream.file > file;
    full_disk_ = FullDisk{file, later_files};
    // The stage numbers in streams_ belong to the old replacement and mean nothing in the new one,
    // so both go together.
    streams_.clear();
    // The replacement that goes takes its staged files and its journal with it.
    replacement_ = std::make_unique<FileReplacement>();
}

void StreamedSetReplacement::append(SetFile file, std::span<const std::uint8_t> bytes) {
    if (failure_ || full_disk_) return;
    auto stream = std::find_if(streams_.begin(), streams_.end(), [&](const Stream& s) { return s.file == file; });
    // One after another, only the last stream still takes bytes: an earlier one was ended when the
    // next began, so its stage is not written again.
    if (order_ == StreamOrder::OneAfterAnother && stream != streams_.end() && stream + 1 != streams_.end())
        stream = streams_.end();
    if (stream == streams_.end()) {
        if (order_ == StreamOrder::OneAfterAnother && !streams_.empty() && !end_stream(streams_.back())) return;
        const std::optional<size_t> stage = replacement_->begin_stage(set_file_path(base_, file));
        if (!stage) return fail(file);
        streams_.push_back({file, *stage});
        stream = streams_.end() - 1;
    }
    if (!replacement_->stage_piece(stream->stage, bytes)) return stream_failed(file);
    // Counted only after the piece is written: commit_at_once takes this size as the offset of the
    // first byte still to be written.
    stream->size += bytes.size();
}

std::optional<SetReplacementFailure> StreamedSetReplacement::commit_after_full_disk(
    std::span<const NewSetFile> files) {
    for (const NewSetFile& file : files) {
        // With no later file holding room, this file found the disk full with only itself and
        // earlier files on it, so it is told as the failure without another try. Had a later file
        // taken room, that room is free again and the file may fit now.
        if (file.file == full_disk_->file && !full_disk_->later_files) return SetReplacementFailure{file.file};
        if (!replacement_->stage(set_file_path(base_, file.file), file.bytes))
            return SetReplacementFailure{file.file, replacement_->failed_while_writing()};
    }
    return commit_without_name_index(base_, *replacement_);
}

std::optional<SetReplacementFailure> StreamedSetReplacement::commit_at_once(std::span<const NewSetFile> files) {
    if (failure_) return failure_;
    if (full_disk_) return commit_after_full_disk(files);
    // The files end in the order of the set: each that fails here would have failed there.
    for (const NewSetFile& file : files) {
        const auto stream =
            std::find_if(streams_.begin(), streams_.end(), [&](const Stream& s) { return s.file == file.file; });
        if (stream == streams_.end()) {
            if (!replacement_->stage(set_file_path(base_, file.file), file.bytes)) fail(file.file);
        } else if (!replacement_->stage_piece(stream->stage, file.bytes.subspan(stream->size))) {
            stream_failed(file.file);
        } else if (!replacement_->end_stage(stream->stage)) {
            fail(file.file);
        }
        if (failure_) return failure_;
        // stream_failed has emptied streams_ and dropped the stages of files already ended in this
        // loop, so the whole list is gone through again from its first file.
        if (full_disk_) return commit_after_full_disk(files);
    }
    return commit_without_name_index(base_, *replacement_);
}

std::optional<SetReplacementFailure> StreamedSetReplacement::commit(std::span<const NewSetFile> files) {
    if (order_ == StreamOrder::AtOnce) return commit_at_once(files);
    for (const NewSetFile& file : files) {
        const auto stream =
            std::find_if(streams_.begin(), streams_.end(), [&](const Stream& s) { return s.file == file.file; });
        if (stream == streams_.end()) {
            // A file that was not streamed is staged whole once the one streamed before it is ended.
            if (!failure_ && !streams_.empty()) (void)end_stream(streams_.back());
            if (!failure_ && !replacement_->stage(set_file_path(base_, file.file), file.bytes)) fail(file.file);
        } else if (!stream->ended) {
            // A stream not yet ended is the last one, so append finds it and adds none to
            // streams_; the iterator stays valid for the call below.
            if (!file.bytes.empty()) append(file.file, file.bytes);
            if (!failure_) (void)end_stream(*stream);
        }
        if (failure_) return failure_;
    }
    return commit_without_name_index(base_, *replacement_);
}
