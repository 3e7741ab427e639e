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

void StreamedSetReplacement::append_to_streets(std::span<const std::uint8_t> bytes) {
    if (failed_) return;
    if (!stage_) stage_ = replacement_->begin_stage(set_file_path(base_, SetFile::Streets));
    failed_ = !stage_ || !replacement_->stage_piece(*stage_, bytes);
    if (!failed_) streamed_ += bytes.size();
}

std::optional<SetReplacementFailure> StreamedSetReplacement::commit(std::span<const NewSetFile> files) {
    if (files.empty()) return commit_without_name_index(base_, *replacement_);
    const NewSetFile& first = files.front();
    append_to_streets(first.bytes.subspan(std::min<size_t>(streamed_, first.bytes.size())));
    if (failed_ || !replacement_->end_stage(*stage_))
        return SetReplacementFailure{first.file, replacement_->failed_while_writing()};
    for (const NewSetFile& file : files.subspan(1))
        if (!replacement_->stage(set_file_path(base_, file.file), file.bytes))
            return SetReplacementFailure{file.file, replacement_->failed_while_writing()};
    return commit_without_name_index(base_, *replacement_);
}
