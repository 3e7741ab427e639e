#include "utilities/common/set_replacement.h"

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

}  // namespace

std::optional<SetReplacementFailure> replace_set_without_name_index(std::string_view base,
                                                                   std::span<const NewSetFile> files) {
    FileReplacement replacement;
    for (const NewSetFile& file : files)
        if (!replacement.stage(set_file_path(base, file.file), file.bytes))
            return SetReplacementFailure{file.file, replacement.failed_while_writing()};
    replacement.remove_on_commit(set_file_path(base, SetFile::NameIndex));
    replacement.remove_on_commit(set_file_path(base, SetFile::StreetChains));
    replacement.set_keystone(set_file_path(base, SetFile::Streets));
    if (replacement.commit()) return std::nullopt;
    return SetReplacementFailure{set_file_of_target(base, replacement.failed_target())};
}
