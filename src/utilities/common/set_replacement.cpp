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

}  // namespace

std::optional<SetReplacementFailure> replace_set_without_name_index(std::string_view base,
                                                                   std::span<const NewSetFile> files) {
    FileReplacement replacement;
    for (const NewSetFile& file : files)
        if (!replacement.stage(set_file_path(base, file.file), file.bytes))
            return SetReplacementFailure{file.file, replacement.failed_while_writing()};
    return commit_without_name_index(base, replacement);
}

StreamedSetReplacement::StreamedSetReplacement(std::string_view base)
    : base_(base), replacement_(std::make_unique<FileReplacement>()) {}

StreamedSetReplacement::~StreamedSetReplacement() = default;

void StreamedSetReplacement::fail(SetFile file) {
    if (!failure_) failure_ = SetReplacementFailure{file, replacement_->failed_while_writing()};
}

bool StreamedSetReplacement::end_stream(Stream& stream) {
    if (stream.ended) return true;
    stream.ended = true;
    if (!replacement_->end_stage(stream.stage)) fail(stream.file);
    return !failure_;
}

void StreamedSetReplacement::append(SetFile file, std::span<const std::uint8_t> bytes) {
    if (failure_) return;
    if (streams_.empty() || streams_.back().file != file) {
        if (!streams_.empty() && !end_stream(streams_.back())) return;
        const std::optional<size_t> stage = replacement_->begin_stage(set_file_path(base_, file));
        if (!stage) return fail(file);
        streams_.push_back({file, *stage});
    }
    Stream& stream = streams_.back();
    if (!replacement_->stage_piece(stream.stage, bytes)) return fail(file);
    stream.size += bytes.size();
}

std::optional<SetReplacementFailure> StreamedSetReplacement::commit(std::span<const NewSetFile> files) {
    for (const NewSetFile& file : files) {
        const auto stream =
            std::find_if(streams_.begin(), streams_.end(), [&](const Stream& s) { return s.file == file.file; });
        if (stream == streams_.end()) {
            // A file that was not streamed is staged whole once the one streamed before it is ended.
            if (!failure_ && !streams_.empty()) (void)end_stream(streams_.back());
            if (!failure_ && !replacement_->stage(set_file_path(base_, file.file), file.bytes)) fail(file.file);
        } else if (!stream->ended) {
            if (!file.bytes.empty()) append(file.file, file.bytes);
            if (!failure_) (void)end_stream(*stream);
        }
        if (failure_) return failure_;
    }
    return commit_without_name_index(base_, *replacement_);
}
