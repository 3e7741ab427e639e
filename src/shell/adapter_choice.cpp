/*
 * Tries to set a graphics mode and records the adapter whose mode was accepted. A forced adapter
 * is tried alone, with no fallback to the others.
 */
#include "shell/adapter_choice.h"

#include <cstdio>

#include "common/display/adapter.h"
#include "platform/pc/graphics_library.h"
#include "platform/pc/video_bios.h"
#include "shell/command_line.h"

namespace {

struct AdapterMode {
    Adapter adapter;
    int library_mode;
};

constexpr AdapterMode CGA_MODE{Adapter::cga, GRAPHICS_MODE_CGA};
constexpr AdapterMode EGA_MODE{Adapter::ega, GRAPHICS_MODE_EGA};
constexpr AdapterMode HERCULES_MODE{Adapter::hercules, GRAPHICS_MODE_HERCULES};

// adapter_code changes only after the library has taken the mode; a refused attempt leaves it as
// it was.
bool set_adapter_mode(AdapterMode mode) {
    if (graphics_set_video_mode(mode.library_mode) == 0) return false;
    adapter_code = mode.adapter;
    return true;
}

}  // namespace

bool choose_adapter(std::span<const std::string> arguments) {
    // With several options given, the order of these tests decides, not their order on the command
    // line: "/HGA /CGA" tries CGA.
    if (find_option(arguments, OPTION_CGA)) return set_adapter_mode(CGA_MODE);
    if (find_option(arguments, OPTION_EGA))
        return set_adapter_mode(EGA_MODE) && video_bios_set_mode(BIOS_MODE_EGA_640X350);
    if (find_option(arguments, OPTION_HERCULES)) return set_adapter_mode(HERCULES_MODE);
    // The "or" stops at the first mode that can be set, so later ones are not tried.
    return set_adapter_mode(EGA_MODE) || set_adapter_mode(CGA_MODE) || set_adapter_mode(HERCULES_MODE);
}

void report_no_adapter() {
    std::fwrite(NO_ADAPTER_TEXT.data(), 1, NO_ADAPTER_TEXT.size(), stdout);
    std::fputs("\n", stdout);
    std::fflush(stdout);
}
