// KV-T2S: builds the .kv1, .kv2 and .kv3 of a new street file set from a pair of text exchange files.
//
// The set is built in memory and put in place whole, replacing any old set of that name with its stale
// name index; a text error or a failed write leaves the old files as they were.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "mapdata/format/street_files.h"
#include "platform/files/file_io.h"
#include "platform/files/path.h"
#include "platform/files/text_mode.h"
#include "utilities/common/arguments.h"
#include "utilities/common/console.h"
#include "utilities/common/failure.h"
#include "utilities/common/set_input.h"
#include "utilities/common/set_replacement.h"
#include "utilities/common/output_bytes.h"
#include "utilities/common/text_exchange.h"
#include "utilities/kv-t2s/street_lines.h"

namespace {

constexpr long COUNTDOWN_STEP = 100;

// The shortest name line, for reserving no more than a text can fill.
constexpr size_t SHORTEST_NAME_LINE = 4;  // "0 A\n"

void show_usage() {
    say("\n\nThis utility translates a set of 2 properly written text files,");
    say("\ninto a STREET file set (V3.0).");
    say("\nThe output files will have the same name with the extensions");
    say("\n\".KV1\",\".KV2, and \".KV3\".");
    say("\nRefer to your kartova owner's manual for details.\n");
    say("\n* Important: Make sure you have enough disk space for an output file");
    say("\n             as large as the input file.\n");
    say("\nYou must specify an input and output file:");
    say("\nExample:\n     C:> KV-T2S  FILEIN  FILEOUT <RETURN> ");
}

// The files that the run creates, in the order it creates them, with the labels of their errors.
struct OutputFile {
    std::string path;
    std::string_view label;
};
using OutputSet = std::array<OutputFile, 3>;

OutputSet output_set(const std::string& base) {
    return {{{set_file_path(base, SetFile::Streets), "(.KV1 output file )"},
             {set_file_path(base, SetFile::Addresses), "(.KV2 output file )"},
             {set_file_path(base, SetFile::Names), "(.KV3 output file )"}}};
}

// The records of the .kv1 and .kv2 are written straight into their files' bytes by the threads that parse them.
// They are kept whole to the end, so that the two files can be written at once as their records are made.
struct TextSet {
    OutputBytes streets;
    OutputBytes addresses;
    NameFile names;
};

// The size of a text file, which bounds the records that it can hold.
size_t text_file_size(const std::string& path) {
    const std::optional<FoundFile> facts = file_facts(path);
    return facts ? static_cast<size_t>(facts->size) : 0;
}

// Opens a text file to be read a line at a time in text mode. Only a file that surely is not there is
// reported as not found; one that exists but cannot be opened, or whose name could not be looked up, fails
// as a failed open.
void open_text_file(TextFileReader& file, const std::string& path, std::string_view label) {
    if (look_up_existing_path(path).state == PathState::Absent)
        fail_with(text_format("\nFile \"%s\" not found.", path.c_str()));
    if (file.open(path) != ReadStatus::Ok) fatal_file_error(label);
}

// The outputs fail here, in the order the files would be created, when their folder is missing or a
// read-only file stands in their place: before any text is read.
void check_outputs_can_be_created(const OutputSet& output) {
    for (const OutputFile& file : output)
        if (!resolve_new_path(file.path) || file_is_read_only(file.path)) fatal_file_error(file.label);
}

// The line that could not be read, then its number.
[[noreturn]] void text_error(const TextLineReader& lines) {
    say_error(text_format("\n\"%s\"", lines.line_as_read().c_str()));
    fail_with(text_format("\nError reading input text at line: %ld.", lines.line_number()));
}

// The three files with the headers that the texts declare, room for the records of every street they declare
// and reserved for the names the text can hold.
TextSet new_text_set(const StreetFileHeader& street_header, std::int32_t name_max, size_t name_text_size) {
    const auto streets = static_cast<size_t>(street_header.street_max);
    TextSet set{OutputBytes(HEADER_SIZE + streets * STREET_RECORD_SIZE),
                OutputBytes(HEADER_SIZE + streets * ADDRESS_RECORD_SIZE), NameFile()};
    const HeaderBytes street_bytes = encode_street_file_header(street_header);
    const HeaderBytes address_bytes =
        encode_companion_file_header(new_companion_file_header(ADDRESS_FILE_IDENTIFICATION));
    std::copy(street_bytes.begin(), street_bytes.end(), set.streets.bytes().begin());
    std::copy(address_bytes.begin(), address_bytes.end(), set.addresses.bytes().begin());
    CompanionFileHeader name_header = new_companion_file_header(NAME_FILE_IDENTIFICATION);
    name_header.name_max = name_max;
    set.names.set_header(encode_companion_file_header(name_header));
    set.names.reserve(std::min(static_cast<size_t>(name_max), name_text_size / SHORTEST_NAME_LINE + 1));
    return set;
}

[[noreturn]] void street_line_error(const StreetLineError& error) {
    say_error(text_format("\n\"%s\"", error.line_as_read.c_str()));
    fail_with(text_format("\nError reading input text at line: %ld.", error.line_number));
}

// The .kv1 and the .kv2 are written as their records are made, while the cores parse the lines after them.
void translate_street_lines(TextFileReader& file, long first_line_number, std::int32_t street_max, TextSet& set,
                            StreamedSetReplacement& replacement) {
    const Countdown countdown(COUNTDOWN_STEP);
    const std::optional<StreetLineError> error = translate_street_lines(
        file, first_line_number, street_max, set.streets.bytes().subspan(HEADER_SIZE),
        set.addresses.bytes().subspan(HEADER_SIZE),
        [&](std::int32_t first, std::int32_t end) {
            // Only a multiple of the step is shown.
            for (long k = first + (street_max - first) % COUNTDOWN_STEP; k < end; k += COUNTDOWN_STEP)
                countdown.show("writing streets [%5ld] ", long{street_max} - k);
        },
        [&](std::int32_t first, std::int32_t end) {
            // The records of lines [first, end), with the header before the first.
            const auto give = [&](SetFile set_file, const OutputBytes& bytes, size_t record_size) {
                const size_t from = first == 0 ? 0 : HEADER_SIZE + static_cast<size_t>(first) * record_size;
                const size_t to = HEADER_SIZE + static_cast<size_t>(end) * record_size;
                replacement.append(set_file, bytes.bytes().subspan(from, to - from));
            };
            give(SetFile::Streets, set.streets, STREET_RECORD_SIZE);
            give(SetFile::Addresses, set.addresses, ADDRESS_RECORD_SIZE);
        });
    if (error) street_line_error(*error);
    countdown.close("writing streets [ done]    ");
}

void translate_name_lines(TextLineReader& lines, std::int32_t name_max, TextSet& set) {
    const Countdown countdown(COUNTDOWN_STEP);
    // The record is not cleared between names: behind a name's NUL lie the bytes that a longer name
    // before it left there, as in every .kv3 made from text.
    NameRecord name{};
    for (std::int32_t k = 0; k < name_max; ++k) {
        countdown.show("writing street names [%5ld] ", long{name_max - k});
        if (!read_name_text_line(lines, name)) text_error(lines);
        encode_name_record(name, set.names.append());
    }
    countdown.close("writing street names [ done] ");
}

// Puts the new files in place together; the old set's name index no longer fits them and goes with them.
// A failure is told by the label of its file; the name index counts as part of the .kv1.
void write_set(StreamedSetReplacement& replacement, const OutputSet& output, const TextSet& set) {
    const NewSetFile files[] = {{SetFile::Streets, std::as_const(set.streets).bytes()},
                                {SetFile::Addresses, std::as_const(set.addresses).bytes()},
                                {SetFile::Names, set.names.bytes()}};
    const std::optional<SetReplacementFailure> failed = replacement.commit(files);
    if (!failed) return;
    if (failed->file == SetFile::Addresses) fatal_file_error(output[1].label);
    if (failed->file == SetFile::Names) fatal_file_error(output[2].label);
    fatal_file_error(output[0].label);
}

}  // namespace

int main(int argc, char** argv) {
    say("\n--- Text to Street  Translator ---");
    say("\n    Version 1.0");
    if (argc < 3 || base_name_is_empty(base_name_argument(argv[2]))) {
        show_usage();
        end_program(1);
    }
    const std::string input = base_name_argument(argv[1]);
    const std::string base = base_name_argument(argv[2]);
    say(text_format("\n\nfile in: %s,  file out: %s", input.c_str(), base.c_str()));

    settle_input_files(input, "(.TX1 input file )");
    TextFileReader street_file;
    TextFileReader name_file;
    open_text_file(street_file, input + ".tx1", "(.TX1 input file )");
    open_text_file(name_file, input + ".tx2", "(.TX2 input file )");
    const OutputSet output = output_set(base);
    check_outputs_can_be_created(output);

    TextLineReader street_lines(street_file);
    TextLineReader name_lines(name_file);
    StreetFileHeader header = new_street_file_header();
    if (!read_street_text_header(street_lines, header)) text_error(street_lines);
    const std::optional<std::int32_t> name_max = read_name_count_line(name_lines);
    if (!name_max) text_error(name_lines);

    TextSet set = new_text_set(header, *name_max, text_file_size(input + ".tx2"));
    StreamedSetReplacement replacement(base, StreamOrder::AtOnce);
    say("\n");
    translate_street_lines(street_file, street_lines.line_number() + 1, header.street_max, set, replacement);
    say("\n");
    translate_name_lines(name_lines, *name_max, set);
    write_set(replacement, output, set);
    say("\nComplete.\n");
    end_program(0);
}
