/*
 * Translates a screen image record to and from its fixed byte layout, one field at a time at
 * explicit offsets, so the stored form does not depend on struct padding. The encoder and the
 * decoder share the offset constants, and a field added to one has to be added to the other.
 * Decoding checks the size, the tag and the label count before it fills in the rest of the record.
 */
#include "view/screen_image_record.h"

#include <algorithm>
#include <bit>

#include "mapdata/format/little_endian.h"

namespace {

// Offsets in the data file.
constexpr std::size_t AT_VIEW_X1 = 16;
constexpr std::size_t AT_VIEW_Y1 = 18;
constexpr std::size_t AT_VIEW_X2 = 20;
constexpr std::size_t AT_VIEW_Y2 = 22;
constexpr std::size_t AT_CURSOR_X = 24;
constexpr std::size_t AT_CURSOR_Y = 26;
constexpr std::size_t AT_LABEL_COUNT = 28;
constexpr std::size_t AT_LABELS = 30;
// The label area runs from 30 to 4230, which is 4200 bytes or 100 entries of 42. More slots than
// that would run into the decorations.
constexpr std::size_t AT_GRID_ON = 4230;
constexpr std::size_t AT_COMPASS_ON = 4231;
constexpr std::size_t AT_COMPASS_X = 4232;
constexpr std::size_t AT_COMPASS_Y = 4234;
constexpr std::size_t AT_SCALE_BAR_ON = 4236;
// The flag before it takes one byte, so byte 4237 belongs to no field and stays zero. The last
// field ends at 4240 + 2 = 4242, the record size.
constexpr std::size_t AT_SCALE_BAR_X = 4238;
constexpr std::size_t AT_SCALE_BAR_Y = 4240;

// Offsets in a label entry.
constexpr std::size_t AT_LABEL_X = 0;
constexpr std::size_t AT_LABEL_Y = 2;
constexpr std::size_t AT_LABEL_COLOR = 4;
constexpr std::size_t AT_LABEL_SIZE = 6;
constexpr std::size_t AT_LABEL_SLOPE = 8;
// Leaves 30 of the entry's 42 bytes for the text.
constexpr std::size_t AT_LABEL_TEXT = 12;

void put_label(std::span<std::uint8_t> bytes, const LabelEntry& label) {
    put_int16(bytes, AT_LABEL_X, label.x);
    put_int16(bytes, AT_LABEL_Y, label.y);
    put_int16(bytes, AT_LABEL_COLOR, label.color);
    put_int16(bytes, AT_LABEL_SIZE, label.size);
    // The float's bit pattern is stored, not a rounded number, so a slope of 1.0 becomes
    // 0x3F800000 and decodes to exactly the same value.
    put_int32(bytes, AT_LABEL_SLOPE, std::bit_cast<std::int32_t>(label.slope));
    std::copy(label.text.begin(), label.text.end(), bytes.begin() + AT_LABEL_TEXT);
}

LabelEntry get_label(std::span<const std::uint8_t> bytes) {
    LabelEntry label;
    label.x = get_int16(bytes, AT_LABEL_X);
    label.y = get_int16(bytes, AT_LABEL_Y);
    label.color = get_int16(bytes, AT_LABEL_COLOR);
    label.size = get_int16(bytes, AT_LABEL_SIZE);
    label.slope = std::bit_cast<float>(get_int32(bytes, AT_LABEL_SLOPE));
    std::copy_n(bytes.begin() + AT_LABEL_TEXT, LABEL_TEXT_FIELD, label.text.begin());
    // A text that fills its whole field in the file has no zero byte, so the end is set here.
    label.text[LABEL_TEXT_LENGTH] = '\0';
    return label;
}

// Reads 12 bytes, the 11 of the tag and the zero after them, without looking at the length; the
// caller must have checked the size first.
bool tag_matches(std::span<const std::uint8_t> bytes) {
    return std::equal(SCREEN_IMAGE_TAG.begin(), SCREEN_IMAGE_TAG.end(), bytes.begin()) &&
           bytes[SCREEN_IMAGE_TAG.size()] == 0;
}

}  // namespace

ScreenImageRecordBytes encode_screen_image_record(const ScreenImageRecord& record) {
    // The zero fill supplies the bytes after the tag and the unused one among the decorations.
    ScreenImageRecordBytes bytes{};
    std::copy(SCREEN_IMAGE_TAG.begin(), SCREEN_IMAGE_TAG.end(), bytes.begin());
    put_int16(bytes, AT_VIEW_X1, record.view.x1);
    put_int16(bytes, AT_VIEW_Y1, record.view.y1);
    put_int16(bytes, AT_VIEW_X2, record.view.x2);
    put_int16(bytes, AT_VIEW_Y2, record.view.y2);
    put_int16(bytes, AT_CURSOR_X, record.cursor.x);
    put_int16(bytes, AT_CURSOR_Y, record.cursor.y);
    put_int16(bytes, AT_LABEL_COUNT, record.label_count);
    // Every slot is written, used or not, so an entry's place depends on its slot number alone:
    // slot 2 starts at 30 + 2 * 42 = 114.
    for (std::size_t slot = 0; slot < record.labels.size(); ++slot)
        put_label(std::span(bytes).subspan(AT_LABELS + slot * LABEL_ENTRY_SIZE, LABEL_ENTRY_SIZE), record.labels[slot]);
    const MapDecorations& decorations = record.decorations;
    bytes[AT_GRID_ON] = decorations.grid_on;
    bytes[AT_COMPASS_ON] = decorations.compass_on;
    put_int16(bytes, AT_COMPASS_X, decorations.compass_x);
    put_int16(bytes, AT_COMPASS_Y, decorations.compass_y);
    bytes[AT_SCALE_BAR_ON] = decorations.scale_bar_on;
    put_int16(bytes, AT_SCALE_BAR_X, decorations.scale_bar_x);
    put_int16(bytes, AT_SCALE_BAR_Y, decorations.scale_bar_y);
    return bytes;
}

std::optional<ScreenImageRecord> decode_screen_image_record(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < SCREEN_IMAGE_RECORD_SIZE || !tag_matches(bytes)) return std::nullopt;
    ScreenImageRecord record;
    record.label_count = get_int16(bytes, AT_LABEL_COUNT);
    // The count is signed, so stored bytes FF FF read as -1 and are refused.
    if (record.label_count < 0 || record.label_count > LABEL_CAPACITY) return std::nullopt;
    record.view = {get_int16(bytes, AT_VIEW_X1), get_int16(bytes, AT_VIEW_Y1), get_int16(bytes, AT_VIEW_X2),
                   get_int16(bytes, AT_VIEW_Y2)};
    record.cursor = {get_int16(bytes, AT_CURSOR_X), get_int16(bytes, AT_CURSOR_Y)};
    for (std::size_t slot = 0; slot < record.labels.size(); ++slot)
        record.labels[slot] = get_label(bytes.subspan(AT_LABELS + slot * LABEL_ENTRY_SIZE, LABEL_ENTRY_SIZE));
    // Filled by position, so the order must follow the declaration of MapDecorations.
    record.decorations = {bytes[AT_GRID_ON],      bytes[AT_COMPASS_ON],
                          get_int16(bytes, AT_COMPASS_X), get_int16(bytes, AT_COMPASS_Y),
                          bytes[AT_SCALE_BAR_ON], get_int16(bytes, AT_SCALE_BAR_X),
                          get_int16(bytes, AT_SCALE_BAR_Y)};
    return record;
}
