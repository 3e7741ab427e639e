#include "common/display/adapter.h"

#include "common/display/ega_registers.h"
#include "common/display/video_segments.h"
#include "platform/pc/graphics_library.h"
#include "platform/pc/memory.h"
#include "platform/pc/video_bios.h"

namespace {

// The bytes that the clear sets to zero in every plane: 400 rows of 80, more than the 350 shown.
constexpr int EGA_CLEARED_BYTES = 32000;

}  // namespace

Adapter adapter_code = Adapter::ega;

TextCellPixel text_cell_to_pixel(int row, int column) {
    if (adapter_is_cga()) return {column * 8, row * 8};
    if (adapter_is_ega()) return {column * 8, row * 14};
    return {column * 9, row * 14};
}

void clear_graphics_screen() {
    if (!adapter_is_ega()) {
        graphics_clear_screen();
        return;
    }
    ega_set_map_mask(EGA_ALL_PLANES);
    for (int offset = 0; offset < EGA_CLEARED_BYTES; ++offset)
        write_memory_byte(EGA_PAGE_0_SEGMENT, static_cast<std::uint16_t>(offset), 0);
}

void set_video_page(int page) { video_bios_select_page(page); }
