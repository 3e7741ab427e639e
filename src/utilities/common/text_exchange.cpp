/*
 * Turns the header, streets and names of a set into lines of text and reads such lines back. The
 * writers build their lines in strings, while the readers take one line at a time from a
 * TextLineReader, which serves a text in memory or a file alike. Both sides share the order of
 * lines and items, so a change to one needs the same change to the other. A reader that meets a
 * missing or unfit item returns false or nothing, and whatever follows the last item it wants on a
 * line is ignored.
 */
#include "utilities/common/text_exchange.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <span>

#include "common/base/strings.h"
#include "utilities/common/console.h"
#include "utilities/common/numbers.h"

namespace {

// Stands for an empty title, sub-filename or name, so that the item still has a word on its line.
// The title and sub-filename readers turn it back into nothing, so one that really is a single
// point also reads back empty.
constexpr std::string_view EMPTY_TEXT = ".";
constexpr size_t TITLE_LIMIT = MAP_TITLE_WIDTH - 1;
constexpr size_t SUB_FILENAME_LIMIT = SUB_FILENAME_WIDTH - 1;
constexpr size_t NAME_LIMIT = NAME_RECORD_SIZE - 1;
constexpr size_t DIRECTION_CUT = DIRECTION_WIDTH - 1;
constexpr size_t ZIP_CUT = ZIP_WIDTH - 1;

// ---- Writing ----

// A title, sub-filename or name as a line carries it.
std::string text_item(std::string text) {
    trim_control_and_space(text);
    return text.empty() ? std::string(EMPTY_TEXT) : text;
}

void append_number(std::string& text, long number) {
    // The longest 64-bit number takes 20 characters with its sign, so to_chars cannot run out of
    // room and its error code needs no test.
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
    text.append(digits, end.ptr);
}

void append_numbers(std::string& text, std::span<const long> numbers, char after_last) {
    for (size_t i = 0; i < numbers.size(); ++i) {
        append_number(text, numbers[i]);
        // The numbers 1, 2 and 3 with a tab after the last give "1 2 3" and the tab. An empty span
        // adds nothing, not even after_last.
        text += i + 1 < numbers.size() ? ' ' : after_last;
    }
}

// The text of an address field as address_text() gives it, and the character after it.
template <size_t N>
void append_address_text(std::string& text, const std::array<char, N>& field, size_t cut, char after) {
    // The field needs no closing zero: the length ends at a zero byte, at the cut or at the end of
    // the array, whichever comes first.
    size_t length = 0;
    while (length < N && length < cut && field[length] != 0) ++length;
    text.append(field.data(), length);
    text += after;
}

// ---- Reading ----

// The bytes that make up a word of a name line: all but white space, control bytes and 127. Letters of the
// code page above 127 belong to words.
bool is_word_byte(char c) {
    // Where char is signed, a byte above 127 would be negative and fail the test against 32, so it
    // is compared unsigned.
    const auto byte = static_cast<unsigned char>(c);
    return byte > 32 && byte != 127;
}

// Converts one item per element with the scan, as a scanf conversion would; false at the first that fails.
template <typename T, size_t N, typename Scan>
bool scan_items(std::string_view line, size_t& at, std::array<T, N>& items, Scan scan) {
    for (T& item : items) {
        const std::optional<T> value = scan(line, at);
        // On failure the items before this one are already stored and the position stands past
        // them, so the caller must give up the whole line.
        if (!value) return false;
        item = *value;
    }
    return true;
}

std::optional<std::string> title_from_line(const TextLineReader& lines) {
    std::string title = lines.line_as_read();
    trim_control_and_space(title);
    // The length is tested after trimming, so spaces around a title do not count. A title that is
    // too long is refused, not cut, and a blank line is refused too, since an empty title is
    // written as a point.
    if (title.empty() || title.size() > TITLE_LIMIT) return std::nullopt;
    if (title == EMPTY_TEXT) title.clear();
    return title;
}

bool read_counts_line(std::string_view line, StreetFileHeader& header) {
    size_t at = 0;
    std::array<std::int32_t, 2> counts{};
    std::array<double, 1> mile_scale{};
    if (!scan_items(line, at, counts, scan_int32) || !scan_items(line, at, mile_scale, scan_double)) return false;
    const auto [sort_max, street_max] = counts;
    // The tests chain to 0 <= sort_max <= street_max <= AREA_STREET_LIMIT, so a negative
    // street_max needs no test of its own.
    if (sort_max < 0 || sort_max > street_max || street_max > AREA_STREET_LIMIT) return false;
    header.sort_max = sort_max;
    header.street_max = street_max;
    header.mile_scale = mile_scale[0];
    return true;
}

bool read_projection_line(std::string_view line, StreetFileHeader& header) {
    size_t at = 0;
    std::array<double, 4> values{};
    if (!scan_items(line, at, values, scan_double)) return false;
    header.parallel_1 = values[0];
    header.parallel_2 = values[1];
    header.origin_latitude = values[2];
    header.origin_longitude = values[3];
    return true;
}

bool read_borders_line(std::string_view line, StreetFileHeader& header) {
    size_t at = 0;
    return scan_items(line, at, header.main_map_borders, scan_int16);
}

bool read_threshold_line(std::string_view line, StreetFileHeader& header) {
    size_t at = 0;
    std::array<std::int16_t, 1> threshold{};
    if (!scan_items(line, at, threshold, scan_int16)) return false;
    header.threshold = threshold[0];
    return true;
}

bool read_sub_filename_line(std::string_view line, StreetFileHeader& header) {
    size_t at = 0;
    const std::optional<std::string_view> word = scan_word(line, at);
    // Only the first word counts, and one over the limit is refused rather than shortened.
    if (!word || word->size() > SUB_FILENAME_LIMIT) return false;
    header.sub_filename = *word == EMPTY_TEXT ? std::string_view() : *word;
    return true;
}

// Where the second word of a name line begins; nothing when the line has fewer than two words.
std::optional<size_t> second_word_start(std::string_view line) {
    // Skips to the first word, over it, and to the next one: "12 Main St" gives 3. A line such as
    // "12 " runs out in the last loop and gives nothing.
    size_t at = 0;
    while (at < line.size() && !is_word_byte(line[at])) ++at;
    while (at < line.size() && is_word_byte(line[at])) ++at;
    while (at < line.size() && !is_word_byte(line[at])) ++at;
    if (at == line.size()) return std::nullopt;
    return at;
}

}  // namespace

std::string street_text_header(const StreetFileHeader& header, StreetTextCounts counts) {
    std::string text = text_item(header.map_title) + "\n";
    // The counts come from the argument, not from the header. They are widened to long because %ld
    // expects one.
    text += text_format("%ld %ld %lf\n", long{counts.sort_max}, long{counts.street_max}, header.mile_scale);
    text += text_format("%lf %lf %lf %lf\n", header.parallel_1, header.parallel_2, header.origin_latitude,
                        header.origin_longitude);
    const auto& borders = header.main_map_borders;
    text += text_format("%d %d %d %d\n", borders[0], borders[1], borders[2], borders[3]);
    text += text_format("%d\n", header.threshold);
    text += text_item(header.sub_filename) + "\n";
    return text;
}

void append_street_text_line(std::string& text, const StreetRecord& street, const AddressRecord& address) {
    const std::array<long, 4> ends = {street.xa, street.ya, street.xb, street.yb};
    const std::array<long, 1> name_number = {street.name_number};
    // The order here is the order in which finish_street_text_line hands the items to
    // pack_street_flags.
    const std::array<long, 5> flag_items = {street.street_type(), street.grade(), street.traffic(), street.level_a(),
                                            street.level_b()};
    const std::array<long, 4> house_numbers = {address.left_a, address.left_b, address.right_a, address.right_b};
    // A line holds four ends, the name number, five flag items, four house numbers and four words.
    // The tabs only set the groups apart: the reader skips tabs and spaces alike.
    append_numbers(text, ends, '\t');
    append_numbers(text, name_number, '\t');
    append_numbers(text, flag_items, '\t');
    append_numbers(text, house_numbers, ' ');
    const AddressRecord cleaned = cleaned_address_record(address);
    // Each of these four is read back as one word, so a field written empty or with a space inside
    // would shift those after it.
    append_address_text(text, cleaned.left_direction, DIRECTION_CUT, ' ');
    append_address_text(text, cleaned.right_direction, DIRECTION_CUT, ' ');
    append_address_text(text, cleaned.left_zip, ZIP_CUT, ' ');
    append_address_text(text, cleaned.right_zip, ZIP_CUT, '\n');
}

std::string name_count_text_line(std::int32_t name_max) { return text_format("%ld\n", long{name_max}); }

// The number is there for whoever reads the text: read_name_text_line skips the first word without
// converting it, so names are matched by the order of their lines.
void append_name_text_line(std::string& text, std::int32_t number, const NameRecord& name) {
    append_number(text, number);
    text += ' ';
    text += text_item(name_record_text(name));
    text += '\n';
}

// The next line with its LF when it has one, from the text or the file.
std::optional<std::string_view> TextLineReader::take_next_line() {
    if (file_) return file_->next_line();
    if (next_ >= text_.size()) return std::nullopt;
    // Without an LF, find gives npos and end becomes the size. For "ab", LF, "cd" the first call
    // returns three bytes and sets next_ to 3; the second has end 5, returns two bytes and sets
    // next_ to 6, past the text. A closing LF therefore yields no extra empty line.
    const size_t end = std::min(text_.find('\n', next_), text_.size());
    const std::string_view line = text_.substr(next_, end + 1 - next_ - (end == text_.size() ? 1 : 0));
    next_ = end + 1;
    return line;
}

bool TextLineReader::next_line() {
    // Counted before the read, so that after a failed read the number is that of the line that was
    // wanted.
    ++line_number_;
    const std::optional<std::string_view> line = take_next_line();
    if (!line) {
        line_ = {};
        reaches_end_ = false;
        return false;
    }
    reaches_end_ = !line->empty() && line->back() == '\n';
    line_ = reaches_end_ ? line->substr(0, line->size() - 1) : *line;
    // A zero byte ends the line, as it would end a C string. The LF then lies beyond what is kept,
    // so the line no longer reaches its end and gets no space in its place.
    if (const void* nul = std::memchr(line_.data(), '\0', line_.size())) {
        line_ = line_.substr(0, static_cast<size_t>(static_cast<const char*>(nul) - line_.data()));
        reaches_end_ = false;
    }
    return true;
}

std::string TextLineReader::line_as_read() const {
    std::string text(line_);
    // The LF comes back as a space, and so does a CR: "Main", CR, LF gives "Main" and two spaces.
    if (reaches_end_) text += ' ';
    replace_char(text, '\r', ' ');
    return text;
}

bool read_street_text_header(TextLineReader& lines, StreetFileHeader& header) {
    if (!lines.next_line()) return false;
    std::optional<std::string> title = title_from_line(lines);
    if (!title) return false;
    header.map_title = std::move(*title);
    using LineRead = bool (*)(std::string_view, StreetFileHeader&);
    // The order of this list is the order of the lines in the text. Each reader fills its part of
    // the header as it goes, so after false the header may be partly filled and must not be used.
    for (const LineRead read : {read_counts_line, read_projection_line, read_borders_line, read_threshold_line,
                                read_sub_filename_line}) {
        if (!lines.next_line() || !read(lines.line(), header)) return false;
    }
    return true;
}

bool finish_street_text_line(std::string_view line, size_t at, const StreetLineNumbers& numbers,
                             StreetRecord& street, AddressRecord& address) {
    // These are views into the line, which must stay in place until set_address_text has taken
    // them. Fewer than four words fail the line.
    std::array<std::string_view, 4> texts{};
    if (!scan_items(line, at, texts, scan_word)) return false;
    // Bound by position, so the members of StreetLineNumbers must keep this order.
    const auto& [ends, name_number, flag_items, house_numbers] = numbers;
    street = StreetRecord{ends[0], ends[1], ends[2], ends[3], name_number,
                          pack_street_flags(flag_items[0], flag_items[1], flag_items[2], flag_items[3], flag_items[4])};
    // Cleared first, so that nothing of a line read earlier into the same record remains.
    address = AddressRecord{};
    address.left_a = house_numbers[0];
    address.left_b = house_numbers[1];
    address.right_a = house_numbers[2];
    address.right_b = house_numbers[3];
    // Unlike a long title, a long direction or zip is cut to its width and the line still counts.
    set_address_text(address.left_direction, texts[0].substr(0, DIRECTION_CUT));
    set_address_text(address.right_direction, texts[1].substr(0, DIRECTION_CUT));
    set_address_text(address.left_zip, texts[2].substr(0, ZIP_CUT));
    set_address_text(address.right_zip, texts[3].substr(0, ZIP_CUT));
    return true;
}

bool parse_street_text_line(std::string_view line, StreetRecord& street, AddressRecord& address) {
    size_t at = 0;
    StreetLineNumbers numbers;
    std::array<std::int32_t, 1> name_number{};
    // All numbers go into locals, and the position is handed on to where the words begin, so
    // street and address stay untouched unless the whole line converts. A value outside its type
    // fails the line: an end of 40000 does not fit 16 bits.
    if (!scan_items(line, at, numbers.ends, scan_int16) || !scan_items(line, at, name_number, scan_int32) ||
        !scan_items(line, at, numbers.flag_items, scan_int16) ||
        !scan_items(line, at, numbers.house_numbers, scan_int32))
        return false;
    numbers.name_number = name_number[0];
    return finish_street_text_line(line, at, numbers, street, address);
}

bool read_street_text_line(TextLineReader& lines, StreetRecord& street, AddressRecord& address) {
    return lines.next_line() && parse_street_text_line(lines.line(), street, address);
}

std::optional<std::int32_t> read_name_count_line(TextLineReader& lines) {
    if (!lines.next_line()) return std::nullopt;
    size_t at = 0;
    const std::optional<std::int32_t> name_max = scan_int32(lines.line(), at);
    if (!name_max || *name_max < 0) return std::nullopt;
    return name_max;
}

bool read_name_text_line(TextLineReader& lines, NameRecord& record) {
    if (!lines.next_line()) return false;
    const std::string_view line = lines.line();
    const std::optional<size_t> start = second_word_start(line);
    if (!start) return false;
    size_t length = 0;
    // A name over the limit is cut, not refused, which leaves the last byte of the record for the
    // closing zero.
    for (size_t at = *start; at < line.size() && length < NAME_LIMIT; ++at)
        record[length++] = line[at] == '\r' ? ' ' : line[at];
    // The space stands for the LF, as in line_as_read: "7 Main St" with CR and LF is stored as
    // "Main St" and two spaces.
    if (lines.line_reaches_its_end() && length < NAME_LIMIT) record[length++] = ' ';
    record[length] = '\0';
    record[NAME_LIMIT] = '\0';
    return true;
}
