// Any bytes taken as a screen image's data file and as its picture, on each adapter: neither may crash, read
// outside what it was given, or draw outside video memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <span>

#include "headless_host.h"
#include "platform/pc/graphics_library.h"
#include "platform/pc/host.h"
#include "platform/pc/pcx_image.h"
#include "view/screen_images.h"

constexpr const char* PICTURE = "fuzz-picture.pcx";

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static HeadlessHost host;
    install_host(host);
    const std::span<const std::uint8_t> bytes(data, size);
    if (const std::optional<ScreenImageRecord> record = decode_screen_image_record(bytes))
        (void)encode_screen_image_record(*record);

    std::ofstream(PICTURE, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<long>(size));
    for (const int mode : {GRAPHICS_MODE_CGA, GRAPHICS_MODE_EGA, GRAPHICS_MODE_HERCULES}) {
        if (graphics_set_video_mode(mode) == 0) continue;
        PcxPalette palette{};
        PcxPictureSize picture_size{};
        (void)read_pcx_palette(PICTURE, palette);
        (void)read_pcx_picture_size(PICTURE, picture_size);
        (void)show_pcx_file(PICTURE, 0, 0, 0);
        (void)show_pcx_file(PICTURE, -5, 300, 0);
    }
    std::remove(PICTURE);
    return 0;
}
