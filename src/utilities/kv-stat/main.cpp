// KV-STAT: prints the size, title and street counts of a street file set, for the whole map or a box.
#include <string>
#include <string_view>
#include <vector>

#include "common/base/file_helpers.h"
#include "platform/files/path.h"
#include "utilities/common/arguments.h"
#include "utilities/common/console.h"
#include "utilities/common/failure.h"
#include "utilities/common/set_input.h"
#include "utilities/kv-stat/street_tally.h"

namespace {

void show_usage(const char* program) {
    say("\n\n This utility reads a STREET file (V3.0) and produces");
    say("\n useful statistics about the file.");
    say("\n In some cases you may want statistics about only a small");
    say("\n section of a map.  After the filename, include coordinates for any");
    say("\n rectangular area.  If coordinates are ommitted, the entire map file");
    say("\n is used.");
    say("\n You must specify an input file.");
    say(text_format("\n Example #1:\n   C:> %s  FILEIN  <RETURN> ", program));
    say(text_format("\n Example #2:\n   C:> %s  FILEIN 1000 2000 10000 15750 <RETURN> ", program));
}

// A file whose size cannot be had counts as zero bytes, so a set without its .kv2 still gets a
// total: 5000 + 0 + 700 prints 5700.
std::int64_t size_or_zero(const std::string& path) { return try_get_file_size(path).value_or(0); }

// Only a file that surely is not there is named as not found.
[[noreturn]] void fail_to_open(const std::string& path, std::string_view label) {
    // The message does not end the run: an absent file gets this line and then goes on to the
    // labelled failure below, which is the one exit for both cases.
    if (look_up_existing_path(path).state == PathState::Absent)
        say_error(text_format("\nFile \"%s\" not found.", path.c_str()));
    fatal_file_error(label);
}

void show_report(const StreetTally& tally) {
    // Both tables are indexed by the street type itself, so their order must stay in step with the
    // type numbers: type 10 prints as "A. dotted line". The loop's remainder takes step 16 to
    // index 0, which puts the duplicates last.
    static constexpr const char* TYPE_NAMES[16] = {
        "duplicate", "highway",       "major street", "side street", "minor street", "trail",
        "interchange", "walkway",     "railroad",     "pipeline,etc.", "dotted line", "topography",
        "boundary",  "misc. line",    "water",        "bold line "};
    static constexpr char TYPE_KEYS[] = "0123456789ABCDEF";
    say("\n     --- Street File Totals ---");
    for (size_t step = 1; step <= 16; ++step) {
        const size_t type = step % 16;  // types 1 to 15, then 0
        say(text_format("\n     %c. %13s = %ld", TYPE_KEYS[type], TYPE_NAMES[type], long{tally.by_type[type]}));
    }
    say(text_format("\n     Streets with addresses = %ld", long{tally.with_addresses}));
    say(text_format("\n     Streets with zip codes = %ld", long{tally.with_zip_codes}));
    say(text_format("\n     Total streets segments = %ld", long{tally.total}));
}

}  // namespace

int main(int argc, char** argv) {
    say("\n\n\n\n\n     ---Street File Statistics---");
    say("\n         Version 1.01");
    if (argc < 2) {
        show_usage(argv[0]);
        end_program(1);
    }
    const std::string base = base_name_argument(argv[1]);
    BoxArgument box;
    // With only a file name, `box` keeps its default. Otherwise everything after the name goes to
    // the parser together, and a bad value ends the run before the set's files are looked at.
    if (argc > 2) {
        const std::vector<std::string_view> values(argv + 2, argv + argc);
        const std::optional<BoxArgument> given = parse_box_arguments(values);
        if (!given) fail_with("\nIncorrect or missing border value.");
        box = *given;
    }

    settle_input_files(base, "(.KV1 input file )");
    const std::string kv1_path = set_file_path(base, SetFile::Streets);
    const std::string kv2_path = set_file_path(base, SetFile::Addresses);
    const std::string kv3_path = set_file_path(base, SetFile::Names);
    const std::int64_t total_size = size_or_zero(kv1_path) + size_or_zero(kv2_path) + size_or_zero(kv3_path);
    say(text_format("\n\n     filename: %s,    total filesize = %ld", base.c_str(), static_cast<long>(total_size)));
    say(text_format("\n     coordinates: %d %d %d %d", box.box.x1, box.box.y1, box.box.x2, box.box.y2));
    if (box.inverse) say("   (inverse box mode)");

    LoadedFile<STREET_RECORD_SIZE> streets = load_record_file<STREET_RECORD_SIZE>(kv1_path);
    if (streets.status != ReadStatus::Ok) fail_to_open(kv1_path, "(.KV1 input file )");
    LoadedFile<ADDRESS_RECORD_SIZE> addresses = load_record_file<ADDRESS_RECORD_SIZE>(kv2_path);
    // The address file is optional, unlike the other two: only a failed read stops the run.
    // Without its records the report goes on, with no street counted under addresses or zip codes.
    if (addresses.status == ReadStatus::Failed) fail_with("\n file .KV2 read error.");
    if (!addresses.file) say("\n     Address file .KV2 is missing or empty.");
    const LoadedFile<NAME_RECORD_SIZE> names = load_record_file<NAME_RECORD_SIZE>(kv3_path);
    if (names.status != ReadStatus::Ok) fail_to_open(kv3_path, "(.KV3 input file )");
    // A load can end with status Ok and still hold no file. These two checks come after all three
    // loads, so a .kv3 that fails to open is reported before a .kv1 without contents, and they
    // must come before `streets.file` is dereferenced below.
    if (!streets.file) fail_with("\n file .KV1 read error.");
    if (!names.file) fail_with("\n file .KV3 read error.");

    const StreetFileHeader header = decode_street_file_header(streets.file->header());
    end_unless_street_file_header(header);
    // The tally reads a record for each index below `street_max` and does not compare it with the
    // records in the file, so the header's count has to be checked against the file before it is
    // used.
    if (!street_count_is_sound(header, *streets.file)) fail_with("\n file .KV1 read error.");
    say(text_format("\n     description: %s", header.map_title.c_str()));

    // The pointer borrows from `addresses`, which must stay alive and unchanged through the tally;
    // null tells the tally that there are no address records.
    const AddressFile* address_file = addresses.file ? &*addresses.file : nullptr;
    const StreetTally tally = tally_streets(*streets.file, header.street_max, address_file, box.box, box.inverse);
    say("\n");
    show_report(tally);
    say("\n");
    end_program(0);
}
