// The data file of a screen image: what belongs to the picture (the view, the cursor, the labels and the map
// decorations), as the 4242 bytes in which it is stored beside the picture.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "common/base/geometry.h"
#include "view/labels.h"

// The data file: 4242 bytes, little-endian, opening with the tag, a zero byte and zeros to 16 bytes.
inline constexpr std::size_t SCREEN_IMAGE_RECORD_SIZE = 4242;
inline constexpr std::string_view SCREEN_IMAGE_TAG = "KV PCX V1.0";
inline constexpr std::size_t SCREEN_IMAGE_TAG_FIELD = 16;
inline constexpr std::size_t LABEL_ENTRY_SIZE = 42;

using ScreenImageRecordBytes = std::array<std::uint8_t, SCREEN_IMAGE_RECORD_SIZE>;

// The settings that travel with a picture: a restore puts them into the settings record, and they are written
// to the settings file at the end of the run like any other.
struct MapDecorations {
    std::uint8_t grid_on = 0;
    std::uint8_t compass_on = 0;
    std::int16_t compass_x = 0;  // screen pixels
    std::int16_t compass_y = 0;
    std::uint8_t scale_bar_on = 0;
    std::int16_t scale_bar_x = 0;  // screen pixels
    std::int16_t scale_bar_y = 0;
    friend bool operator==(const MapDecorations&, const MapDecorations&) = default;
};

struct ScreenImageRecord {
    Box view;  // map units
    Point cursor;
    std::int16_t label_count = 0;  // 0 .. LABEL_CAPACITY
    std::array<LabelEntry, LABEL_SLOTS> labels{};  // used and free slots alike
    MapDecorations decorations;
};

[[nodiscard]] ScreenImageRecordBytes encode_screen_image_record(const ScreenImageRecord& record);
// Nothing for a data file that is not one of ours: shorter than the record, without the tag, or counting labels
// outside 0 .. LABEL_CAPACITY. Every label text is cut to LABEL_TEXT_LENGTH characters.
[[nodiscard]] std::optional<ScreenImageRecord> decode_screen_image_record(std::span<const std::uint8_t> bytes);
