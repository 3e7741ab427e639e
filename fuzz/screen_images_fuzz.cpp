// Any bytes taken as a screen image's data file and as its picture, on each adapter: neither may crash, read
// outside what it was given, or draw outside video memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <span>
#include <string>

#include "platform/pc/graphics_library.h"
#include "platform/pc/host.h"
#include "platform/pc/pcx_image.h"
#include "view/screen_images.h"

namespace {

// Shows every screen and never waits: only the reading is exercised.
class FuzzHost final : public Host {
public:
    bool show_screen(VideoMode) override { return true; }
    void hide_screen() override {}
    void present(const ScreenImage&) override {}
    void wait(WaitPurpose, std::optional<HostMilliseconds>) override {}
    void poll() override {}
    HostMilliseconds now() override { return 0; }
};

const std::string PICTURE = "fuzz-picture.pcx";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    static FuzzHost host;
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
    std::remove(PICTURE.c_str());
    return 0;
}
