#include "utilities/kv-t2s/street_lines.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

#include "mapdata/format/street_files.h"
#include "utilities/common/parallel_work.h"
#include "utilities/common/numbers.h"
#include "utilities/common/text_exchange.h"

namespace {

// A block holds some ten thousand lines: enough to keep every core busy, little enough to stay in the
// processor's caches from its reading to its parsing.
constexpr size_t BLOCK_BYTES = size_t{2} << 20;
// The next block is read in pieces by the cores while they parse this one: one thread alone reads too slowly
// to keep up with them.
constexpr size_t READS_PER_BLOCK = 8;
// A piece is parsed by one task; smaller blocks are cut into fewer pieces.
constexpr size_t SMALLEST_PIECE = 16 << 10;
constexpr size_t PIECES_PER_THREAD = 8;
constexpr char END_OF_TEXT = 0x1A;

struct Piece {
    char* begin = nullptr;
    char* end = nullptr;
    std::int32_t first_line = 0;  // the index of its first line among the street lines
    std::int32_t lines = 0;
};

// A line of the text as the line reader takes it: to its LF, without a CR before the LF (text mode), and its
// text to its first NUL.
struct TextLine {
    std::string_view text;
    bool reaches_end = false;  // an LF, and no NUL, ends the text
};

TextLine next_text_line(const char*& at, const char* end) {
    const char* start = at;
    const auto* lf = static_cast<const char*>(std::memchr(at, '\n', static_cast<size_t>(end - at)));
    const char* text_end = lf ? lf : end;
    at = lf ? lf + 1 : end;
    if (lf && text_end > start && text_end[-1] == '\r') --text_end;
    TextLine line{{start, static_cast<size_t>(text_end - start)}, lf != nullptr};
    if (const void* nul = std::memchr(start, '\0', line.text.size())) {
        line.text = line.text.substr(0, static_cast<size_t>(static_cast<const char*>(nul) - start));
        line.reaches_end = false;
    }
    return line;
}

// The line as the line reader's buffer holds it, for the message of a line that could not be read.
std::string line_as_read(const TextLine& line) {
    const std::string whole = std::string(line.text) + (line.reaches_end ? "\n" : "");
    TextLineReader reader(whole);
    return reader.next_line() ? reader.line_as_read() : std::string();
}

// The lines of bytes that hold `line_ends` LFs: a last line without one counts too.
std::int32_t lines_of(size_t line_ends, const char* begin, const char* end) {
    return static_cast<std::int32_t>(line_ends) + (end > begin && end[-1] != '\n' ? 1 : 0);
}

// The LFs of the bytes, and whether a Ctrl-Z is among them, in one pass that the compiler makes wide: the
// bytes are counted in runs short enough for a byte to hold their count.
struct ByteCounts {
    size_t line_ends = 0;
    bool end_of_text = false;
};

ByteCounts count_bytes(const char* begin, const char* end) {
    constexpr std::ptrdiff_t RUN = 255;
    size_t line_ends = 0;
    unsigned char end_of_text = 0;
    for (const char* run = begin; run < end;) {
        const char* run_end = run + std::min(RUN, end - run);
        unsigned char run_line_ends = 0;
        for (const char* at = run; at < run_end; ++at) {
            run_line_ends = static_cast<unsigned char>(run_line_ends + (*at == '\n'));
            end_of_text = static_cast<unsigned char>(end_of_text | (*at == END_OF_TEXT));
        }
        line_ends += run_line_ends;
        run = run_end;
    }
    return {line_ends, end_of_text != 0};
}

// The block cut at line ends into pieces of about equal size.
std::vector<Piece> cut_into_pieces(char* begin, char* end) {
    const size_t size = static_cast<size_t>(end - begin);
    const size_t wanted = std::clamp<size_t>(size / SMALLEST_PIECE, 1, MAX_WORK_THREADS * PIECES_PER_THREAD);
    std::vector<Piece> pieces;
    char* start = begin;
    for (size_t p = 1; p <= wanted && start < end; ++p) {
        char* cut = p == wanted ? end : std::max(start, begin + size * p / wanted);
        if (cut < end) {
            const void* lf = std::memchr(cut, '\n', static_cast<size_t>(end - cut));
            cut = lf ? static_cast<char*>(const_cast<void*>(lf)) + 1 : end;
        }
        pieces.push_back({start, cut});
        start = cut;
    }
    return pieces;
}

// A block of lines cut into pieces, each with its lines counted; a Ctrl-Z ends the text, and the block, in the
// piece that holds the first.
struct Block {
    std::vector<Piece> pieces;
    bool text_ends = false;
    const char* end = nullptr;  // of its bytes, which can all be read
};

Block cut_block(std::span<char> lines) {
    Block block{cut_into_pieces(lines.data(), lines.data() + lines.size()), false, lines.data() + lines.size()};
    // The pieces are counted on every core: one alone counts a block more slowly than the cores parse it.
    std::vector<ByteCounts> piece_counts(block.pieces.size());
    run_in_parallel(block.pieces.size(),
                    [&](size_t p) { piece_counts[p] = count_bytes(block.pieces[p].begin, block.pieces[p].end); });
    for (size_t p = 0; p < block.pieces.size(); ++p) {
        Piece& piece = block.pieces[p];
        const ByteCounts& counts = piece_counts[p];
        if (counts.end_of_text) {
            piece.end = static_cast<char*>(std::memchr(piece.begin, END_OF_TEXT, static_cast<size_t>(piece.end - piece.begin)));
            block.pieces.resize(p + 1);
            block.text_ends = true;
            piece.lines = lines_of(static_cast<size_t>(std::count(piece.begin, piece.end, '\n')), piece.begin, piece.end);
        } else {
            piece.lines = lines_of(counts.line_ends, piece.begin, piece.end);
        }
    }
    return block;
}

// A run of up to eight digits at `at`, found and converted from the eight bytes there at once (they must lie
// in memory that can be read, whatever follows the line): its length, cut at the line's end, and its value.
struct DigitRun {
    size_t length = 0;
    std::uint32_t value = 0;
};

[[gnu::always_inline]] inline DigitRun digit_run(const char* at, const char* end) {
    constexpr std::uint64_t HIGH_NIBBLES = 0xF0F0F0F0F0F0F0F0;
    constexpr std::uint64_t ZEROS = 0x3030303030303030;
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, at, sizeof bytes);
    // A byte is a digit when its high nibble is 3 and its low one stays below 10; a carry out of a byte that
    // is none only spoils the bytes after it.
    const std::uint64_t off = ((bytes & HIGH_NIBBLES) ^ ZEROS) | (((bytes + 0x0606060606060606) & HIGH_NIBBLES) ^ ZEROS);
    const std::uint64_t not_digits = (((off & 0x7F7F7F7F7F7F7F7F) + 0x7F7F7F7F7F7F7F7F) | off) & 0x8080808080808080;
    const size_t length = std::min<size_t>(not_digits ? static_cast<size_t>(std::countr_zero(not_digits)) / 8 : 8,
                                           static_cast<size_t>(end - at));
    if (length == 0) return {};
    // The digits moved to the top, leading zeros below them, then summed in pairs, fours and eights.
    std::uint64_t digits = (bytes - ZEROS) << (64 - 8 * length);
    digits = digits * 10 + (digits >> 8);
    digits = ((digits & 0x000000FF000000FF) * (100 + (std::uint64_t{1000000} << 32)) +
              ((digits >> 16) & 0x000000FF000000FF) * (1 + (std::uint64_t{10000} << 32))) >>
             32;
    return {length, static_cast<std::uint32_t>(digits)};
}

// One number as scan_integer_value reads it, where it has no more than eight digits and fits its field;
// false where it may not be so, for the line to be read the slow way.
template <typename T>
[[gnu::always_inline]] inline bool plain_number(const char*& at, const char* end, const char* readable, T& value) {
    while (at < end && is_scan_space(*at)) ++at;
    bool negative = false;
    if (at < end && (*at == '+' || *at == '-')) negative = *at++ == '-';
    if (readable - at < 8) return false;
    const DigitRun run = digit_run(at, end);
    if (run.length == 0 || (run.length == 8 && end - at > 8 && static_cast<unsigned>(at[8] - '0') <= 9)) return false;
    const std::int64_t read = negative ? -std::int64_t{run.value} : std::int64_t{run.value};
    if (read < std::numeric_limits<T>::min() || read > std::numeric_limits<T>::max()) return false;
    at += run.length;
    value = static_cast<T>(read);
    return true;
}

template <typename T, size_t N>
bool plain_numbers(const char*& at, const char* end, const char* readable, std::array<T, N>& values) {
    for (T& value : values)
        if (!plain_number(at, end, readable, value)) return false;
    return true;
}

// The street line read as parse_street_text_line reads it, its numbers eight bytes at a time where they are
// plain; `readable` is where the memory that may be read ends.
bool parse_street_line(std::string_view line, const char* readable, StreetRecord& street, AddressRecord& address) {
    if constexpr (std::endian::native == std::endian::little) {
        const char* at = line.data();
        const char* end = line.data() + line.size();
        StreetLineNumbers numbers;
        if (plain_numbers(at, end, readable, numbers.ends) && plain_number(at, end, readable, numbers.name_number) &&
            plain_numbers(at, end, readable, numbers.flag_items) &&
            plain_numbers(at, end, readable, numbers.house_numbers))
            return finish_street_text_line(line, static_cast<size_t>(at - line.data()), numbers, street, address);
    }
    return parse_street_text_line(line, street, address);
}

// The lines of a piece, parsed into their records; the first line that could not be read, if any, with its
// index among the street lines.
struct PieceFailure {
    std::int32_t line = 0;
    std::string line_as_read;
};

std::optional<PieceFailure> parse_piece(const Piece& piece, const char* readable, std::span<std::uint8_t> streets,
                                        std::span<std::uint8_t> addresses) {
    const char* at = piece.begin;
    StreetRecord street;
    AddressRecord address;
    for (std::int32_t k = piece.first_line; k < piece.first_line + piece.lines; ++k) {
        const TextLine line = next_text_line(at, piece.end);
        if (!parse_street_line(line.text, readable, street, address)) return PieceFailure{k, line_as_read(line)};
        const auto index = static_cast<size_t>(k);
        encode_street_record(street, streets.subspan(index * STREET_RECORD_SIZE).first<STREET_RECORD_SIZE>());
        encode_address_record(address, addresses.subspan(index * ADDRESS_RECORD_SIZE).first<ADDRESS_RECORD_SIZE>());
    }
    return std::nullopt;
}

}  // namespace

std::optional<StreetLineError> translate_street_lines(TextFileReader& file, long first_line_number,
                                                      std::int32_t street_max, std::span<std::uint8_t> streets,
                                                      std::span<std::uint8_t> addresses,
                                                      const std::function<void(std::int32_t, std::int32_t)>& on_lines,
                                                      const std::function<void(std::int32_t, std::int32_t)>& on_records) {
    std::int32_t done = 0;
    std::int32_t given = 0;  // the lines whose records went to on_records
    const auto give_records = [&] {
        if (given < done) on_records(given, done);
        given = done;
    };
    // Each block is read while the cores parse the one before it.
    const auto read_block = [&]() -> std::optional<Block> {
        const std::optional<std::span<char>> lines = file.finish_raw_lines();
        return lines ? std::optional<Block>(cut_block(*lines)) : std::nullopt;
    };
    std::optional<Block> block;
    if (street_max > 0) {
        const size_t reads = file.plan_raw_lines(BLOCK_BYTES, READS_PER_BLOCK);
        run_in_parallel(reads, [&](size_t task) { file.read_raw_piece(task); });
        block = read_block();
    }
    while (done < street_max) {
        if (!block) {
            on_lines(done, done + 1);
            return StreetLineError{first_line_number + done, ""};
        }
        std::vector<Piece>& pieces = block->pieces;
        std::int32_t next = done;
        for (Piece& piece : pieces) {
            piece.first_line = next;
            piece.lines = std::min(piece.lines, street_max - next);
            next += piece.lines;
        }
        const char* readable = block->end;
        const bool read_on = !block->text_ends && next < street_max;
        const size_t reads = read_on ? file.plan_raw_lines(BLOCK_BYTES, READS_PER_BLOCK) : 0;
        // This thread gives the records of the block before while the cores read the next block first, then
        // parse this one.
        std::vector<std::optional<PieceFailure>> failed(pieces.size());
        run_in_parallel_beside(
            reads + pieces.size(),
            [&](size_t task) {
                if (task < reads) file.read_raw_piece(task);
                else failed[task - reads] = parse_piece(pieces[task - reads], readable, streets, addresses);
            },
            give_records);
        std::optional<Block> following = read_on ? read_block() : std::nullopt;
        for (const std::optional<PieceFailure>& failure : failed) {
            if (!failure) continue;
            on_lines(done, failure->line + 1);
            return StreetLineError{first_line_number + failure->line, failure->line_as_read};
        }
        on_lines(done, next);
        done = next;
        block = std::move(following);
    }
    give_records();
    return std::nullopt;
}
