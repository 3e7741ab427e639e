#include "utilities/kv-t2s/street_lines.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "mapdata/format/street_files.h"
#include "utilities/common/parallel_work.h"
#include "utilities/common/text_exchange.h"

namespace {

// A block holds some ten thousand lines: enough to keep every core busy, little enough to stay in the
// processor's caches from its reading to its parsing.
constexpr size_t BLOCK_BYTES = size_t{2} << 20;
// The next block is read in pieces by the cores while they parse this one: one thread alone reads too slowly
// to keep up with them.
constexpr size_t READS_PER_BLOCK = 8;
// A piece is parsed by one task; smaller blocks are cut into fewer pieces.
constexpr size_t SMALLEST_PIECE = 64 << 10;
constexpr size_t PIECES_PER_THREAD = 4;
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
};

Block cut_block(std::span<char> lines) {
    Block block{cut_into_pieces(lines.data(), lines.data() + lines.size())};
    for (size_t p = 0; p < block.pieces.size(); ++p) {
        Piece& piece = block.pieces[p];
        const ByteCounts counts = count_bytes(piece.begin, piece.end);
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

// The lines of a piece, parsed into their records; the first line that could not be read, if any, with its
// index among the street lines.
struct PieceFailure {
    std::int32_t line = 0;
    std::string line_as_read;
};

std::optional<PieceFailure> parse_piece(const Piece& piece, std::span<std::uint8_t> streets,
                                        std::span<std::uint8_t> addresses) {
    const char* at = piece.begin;
    StreetRecord street;
    AddressRecord address;
    for (std::int32_t k = piece.first_line; k < piece.first_line + piece.lines; ++k) {
        const TextLine line = next_text_line(at, piece.end);
        if (!parse_street_text_line(line.text, street, address)) return PieceFailure{k, line_as_read(line)};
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
        const bool read_on = !block->text_ends && next < street_max;
        const size_t reads = read_on ? file.plan_raw_lines(BLOCK_BYTES, READS_PER_BLOCK) : 0;
        // The first task gives the records of the block before, the reads come next.
        std::vector<std::optional<PieceFailure>> failed(pieces.size());
        run_in_parallel(1 + reads + pieces.size(), [&](size_t task) {
            if (task == 0) give_records();
            else if (task <= reads) file.read_raw_piece(task - 1);
            else failed[task - 1 - reads] = parse_piece(pieces[task - 1 - reads], streets, addresses);
        });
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
