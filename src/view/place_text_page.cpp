/*
 * Writes one place's block of the place file onto the text page, breaking off for a full-screen
 * picture wherever the block asks for one. The file is read whole, two lines from the place's text
 * offset are skipped, and the rest is taken line by line until a line holds a place marker or the
 * file ends. The EGA palette registers are the shared state: show_picture and
 * show_place_text_and_restore each copy them before they can change and write the copy back
 * afterwards.
 */
#include "view/place_text_page.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/console/console_settings.h"
#include "common/console/keys.h"
#include "common/console/message_line.h"
#include "common/console/text_output.h"
#include "common/display/adapter.h"
#include "common/display/cell_text.h"
#include "common/display/colors.h"
#include "mapdata/place_file.h"
#include "mapdata/place_table.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "platform/files/file_io.h"
#include "platform/files/path.h"
#include "platform/pc/ega_palette.h"
#include "platform/pc/pcx_image.h"

namespace {

constexpr std::string_view PICTURE_COMMAND = "@PICTURE";
constexpr char COMMAND_MARK = '@';

using EgaPalette = std::array<std::uint8_t, EGA_PALETTE_REGISTER_COUNT>;

EgaPalette palette_in_force() {
    EgaPalette palette{};
    for (int index = 0; index < EGA_PALETTE_REGISTER_COUNT; ++index)
        palette[static_cast<std::size_t>(index)] = ega_palette_register(index);
    return palette;
}

void put_back_palette(const EgaPalette& palette) {
    for (int index = 0; index < EGA_PALETTE_REGISTER_COUNT; ++index)
        set_palette_register(index, palette[static_cast<std::size_t>(index)]);
}

// The six-bit EGA colour nearest to the colour: each channel in thirds, two thirds from the low bits (blue,
// green, red in bits 0, 1, 2) and one third from the high bits (3, 4, 5).
std::uint8_t nearest_ega_color(Rgb color) {
    // Rounds a channel to a level of 0 to 3, changing at 43, 128 and 213; the level's upper bit is
    // worth two thirds, its lower bit one. For red 170, green 85, blue 0 the levels are 2, 1 and
    // 0, giving 4 | 16 = 20.
    const auto thirds = [](std::uint8_t value, int two_thirds_bit, int one_third_bit) {
        const int level = (value + 42) / 85;
        return ((level >> 1) << two_thirds_bit) | ((level & 1) << one_third_bit);
    };
    return static_cast<std::uint8_t>(thirds(color.red, 2, 5) | thirds(color.green, 1, 4) | thirds(color.blue, 0, 3));
}

bool is_picture_line(std::string_view line) {
    return line.size() >= PICTURE_COMMAND.size() && equal_ignoring_case(line.substr(0, PICTURE_COMMAND.size()), PICTURE_COMMAND);
}

bool is_blank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Each scan stops at the end of the line, so a line of one word gives an empty view. In "@PICTURE
// a.pcx b" the word runs from 10 to 15. The result points into the line's own characters.
std::string_view second_word(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && !is_blank(line[at])) ++at;
    while (at < line.size() && is_blank(line[at])) ++at;
    std::size_t end = at;
    while (end < line.size() && !is_blank(line[end])) ++end;
    return line.substr(at, end - at);
}

// The picture full screen in its own colours until a key; false, after "File not found.", when it cannot be
// shown. Either way the colours in force before it are back afterwards.
bool show_picture(std::string_view file) {
    const EgaPalette before = palette_in_force();
    PcxPalette colors{};
    if (adapter_is_ega() && read_pcx_palette(file, colors) == PCX_OK)
        for (int index = 0; index < EGA_PALETTE_REGISTER_COUNT; ++index)
            set_palette_register(index, nearest_ega_color(colors[static_cast<std::size_t>(index)]));
    if (show_pcx_file(file, 0, 0, 0) != PCX_OK) {
        // The registers may already hold the picture's colours, so they go back before the message
        // is shown.
        put_back_palette(before);
        show_message_wait("File not found.");
        return false;
    }
    wait_key_or_click();
    put_back_palette(before);
    return true;
}

void print_in_pieces(std::string_view line) {
    // The loop runs zero times for an empty line, which still has to take up a line on the page. A
    // line of 200 characters prints as 79, 79 and 42.
    if (line.empty()) print_text_line(line);
    for (std::size_t start = 0; start < line.size(); start += TEXT_PAGE_PIECE_LENGTH)
        print_text_line(line.substr(start, TEXT_PAGE_PIECE_LENGTH));
}

}  // namespace

void show_place_text(int place_index) {
    if (place_index < 0 || place_index >= place_count) return;
    clear_graphics_screen();
    const FileContents file = read_whole_file(place_file_name);
    if (file.status != ReadStatus::Ok) {
        show_message_wait("Place file not found. ");
        return;
    }
    const PlaceRecord& place = place_table[static_cast<std::size_t>(place_index)];
    reset_text_page();
    set_cursor_pos(0, 0);
    draw_text_color("--- " + place.name + " ---", console_settings.text_color);
    // Tested before the cast below, which would turn a negative offset into a huge position. Such
    // a place shows its title alone.
    if (place.text_offset < 0) return;

    std::size_t at = static_cast<std::size_t>(place.text_offset);
    for (int skipped = 0; skipped < 2; ++skipped) {
        const std::optional<PlaceFileLine> line = place_file_line_at(file.bytes, at);
        if (!line) return;
        at = line->next;
    }
    // Text gets a key wait before a picture covers it; a picture straight after another needs
    // none, since show_picture has already waited.
    bool text_shown_since_wait = false;
    for (std::optional<PlaceFileLine> line = place_file_line_at(file.bytes, at); line && !line_holds_place_marker(line->text);
         line = place_file_line_at(file.bytes, line->next)) {
        if (is_picture_line(line->text)) {
            if (text_shown_since_wait) wait_any_key_line();
            text_shown_since_wait = false;
            if (!show_picture(second_word(line->text))) return;
            reset_text_page();
        } else if (!line->text.starts_with(COMMAND_MARK)) {
            print_in_pieces(line->text);
            text_shown_since_wait = true;
        }
    }
}

void show_place_text_and_restore(int place_index) {
    const EgaPalette before = palette_in_force();
    show_place_text(place_index);
    if (!adapter_is_ega()) return;
    put_back_palette(before);
    // Must follow the palette, whose old value for this register would otherwise replace the
    // background colour of the settings.
    set_palette_register(EGA_BACKGROUND_PALETTE_REGISTER, background_color_in_use(settings));
    set_ui_colors();
}
