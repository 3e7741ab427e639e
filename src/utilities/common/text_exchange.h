// The text exchange files, the one definition of their lines: .tx1 holds the street file header in six
// lines and then one line per street with its address, .tx2 the name count and then one line per name.
// KV-S2T writes them and KV-T2S reads them; both take the text as text mode gives it (LF line ends).
//
// The reader takes each line whole, whatever its length; a number must fit the field it is read into and
// every text is cut to its field, so no line can overrun a record. Texts are single words and "." stands
// for the empty text, except in the title and the names, which run to the end of their lines.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "mapdata/format/street_files.h"
#include "platform/files/text_file_reader.h"

// The lines of .tx1 before its first street line.
inline constexpr long STREET_TEXT_HEADER_LINES = 6;

// The counts on line 2 of .tx1: those of the street lines that follow it.
struct StreetTextCounts {
    std::int32_t sort_max = 0;    // leading street lines in sort order
    std::int32_t street_max = 0;  // street lines
};

// Lines 1 to 6 of .tx1: the title, the counts with the mile scale, the projection, the Main Map borders,
// the threshold and the sub-filename. The title and the sub-filename are trimmed, "." when empty.
[[nodiscard]] std::string street_text_header(const StreetFileHeader& header, StreetTextCounts counts);

// Appends the line of one street with its address record (empty_address_record() when it has none). The
// address texts are cut to their fields and stripped of white space, "." when empty.
void append_street_text_line(std::string& text, const StreetRecord& street, const AddressRecord& address);

// Line 1 of .tx2.
[[nodiscard]] std::string name_count_text_line(std::int32_t name_max);

// Appends the line of name record `number`: the number, then the name trimmed, "." when empty.
void append_name_text_line(std::string& text, std::int32_t number, const NameRecord& name);

// The lines of a text, numbered from 1, as a C program reading them into a string buffer sees them: a line
// ends at LF and its text at the first NUL.
class TextLineReader {
public:
    // The text, or the file, must outlive the reader.
    explicit TextLineReader(std::string_view text) : text_(text) {}
    explicit TextLineReader(TextFileReader& file) : file_(&file) {}

    // Moves to the next line. False at the end of the text; the line number then names the missing line.
    [[nodiscard]] bool next_line();

    // The current line without its line end; empty past the end of the text.
    [[nodiscard]] std::string_view line() const { return line_; }
    // True when the text of the line reaches its LF (no NUL before it).
    [[nodiscard]] bool line_reaches_its_end() const { return reaches_end_; }
    [[nodiscard]] long line_number() const { return line_number_; }

    // The line as the reader's buffer holds it: CR and the line end turned into blanks.
    [[nodiscard]] std::string line_as_read() const;

private:
    [[nodiscard]] std::optional<std::string_view> take_next_line();

    std::string_view text_;
    TextFileReader* file_ = nullptr;
    size_t next_ = 0;
    std::string_view line_;
    bool reaches_end_ = false;
    long line_number_ = 0;
};

// Reads lines 1 to 6 of .tx1 into the header. False at the first line that does not hold what it must
// (the reader then stands on it): a title that is empty or over 49 characters ("." gives the empty title),
// a number missing or outside its field, negative counts, `sort_max` above `street_max`, more streets than
// a set can hold, a sub-filename missing or over 29 characters ("." gives the empty sub-filename).
[[nodiscard]] bool read_street_text_header(TextLineReader& lines, StreetFileHeader& header);

// Reads the text of a street line (as TextLineReader::line() gives it) into the two records; false when it
// does not begin with the 18 items, each number within its field.
[[nodiscard]] bool parse_street_text_line(std::string_view line, StreetRecord& street, AddressRecord& address);

// The 14 numbers that open a street line, in their order, each within its field.
struct StreetLineNumbers {
    std::array<std::int16_t, 4> ends{};
    std::int32_t name_number = 0;
    std::array<std::int16_t, 5> flag_items{};  // type, grade, traffic, level A, level B
    std::array<std::int32_t, 4> house_numbers{};
};

// The rest of a street line once its numbers were read up to `at`: the four words, and the two records made
// from them and the numbers. False when a word is missing.
[[nodiscard]] bool finish_street_text_line(std::string_view line, size_t at, const StreetLineNumbers& numbers,
                                           StreetRecord& street, AddressRecord& address);

// Reads the next street line into the two records. False when the text has ended or the line does not
// begin with the 18 items, each number within its field.
[[nodiscard]] bool read_street_text_line(TextLineReader& lines, StreetRecord& street, AddressRecord& address);

// Reads line 1 of .tx2: the name count, nothing when it is missing or negative.
[[nodiscard]] std::optional<std::int32_t> read_name_count_line(TextLineReader& lines);

// Reads the next name line into the record: the rest of the line from its second word on, its line end a
// blank, cut to 29 characters. The bytes behind the name's NUL keep what the record held. False when the
// text has ended or the line has fewer than two words.
[[nodiscard]] bool read_name_text_line(TextLineReader& lines, NameRecord& record);
