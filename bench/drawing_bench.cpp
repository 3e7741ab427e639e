// Times the drawing primitives on each adapter: lines in a real colour (one call to the graphics library) and
// inverting lines (walked point by point), and horizontal spans written a video byte at a time.
#include <benchmark/benchmark.h>

#include <optional>

#include "common/display/adapter.h"
#include "common/display/colors.h"
#include "common/display/hspan.h"
#include "common/display/lines.h"
#include "common/display/map_frame.h"
#include "platform/pc/graphics_library.h"
#include "platform/pc/host.h"

#include "headless_host.h"

namespace {

HeadlessHost bench_host;

void start_adapter(Adapter adapter) {
    install_host(bench_host);
    const int mode = adapter == Adapter::cga ? GRAPHICS_MODE_CGA
                     : adapter == Adapter::ega ? GRAPHICS_MODE_EGA
                                               : GRAPHICS_MODE_HERCULES;
    (void)graphics_set_video_mode(mode);
    adapter_code = adapter;
    set_map_clip_window();
    set_ui_colors();
}

// A fan of 64 lines across the map area, of every slope.
void draw_fan(int color) {
    for (int i = 0; i < 32; ++i) {
        draw_line(0, 0, map_clip_x2, map_clip_y2 * i / 31, color, Clip::to_map);
        draw_line(0, map_clip_y2, map_clip_x2 * i / 31, 0, color, Clip::to_map);
    }
}

void lines(benchmark::State& state, Adapter adapter, bool inverting) {
    start_adapter(adapter);
    const int color = inverting ? XOR_COLOR : color_bright_white;
    for (auto _ : state) draw_fan(color);
    state.SetItemsProcessed(state.iterations() * 64);
    state.SetLabel("64 lines across the map");
}

// Every row of the map area, 600 pixels wide, starting off a byte boundary.
void spans(benchmark::State& state, Adapter adapter, bool inverting) {
    start_adapter(adapter);
    const int color = inverting ? XOR_COLOR : color_light_green;
    for (auto _ : state)
        for (int y = 0; y <= map_clip_y2; ++y) draw_hspan(3, 602, y, color);
    state.SetItemsProcessed(state.iterations() * (map_clip_y2 + 1));
    state.SetLabel("rows of 600 pixels");
}

BENCHMARK_CAPTURE(lines, cga_real, Adapter::cga, false);
BENCHMARK_CAPTURE(lines, cga_inverting, Adapter::cga, true);
BENCHMARK_CAPTURE(lines, ega_real, Adapter::ega, false);
BENCHMARK_CAPTURE(lines, ega_inverting, Adapter::ega, true);
BENCHMARK_CAPTURE(lines, hercules_real, Adapter::hercules, false);
BENCHMARK_CAPTURE(lines, hercules_inverting, Adapter::hercules, true);
BENCHMARK_CAPTURE(spans, cga_inverting, Adapter::cga, true);
BENCHMARK_CAPTURE(spans, ega_inverting, Adapter::ega, true);
BENCHMARK_CAPTURE(spans, ega_real, Adapter::ega, false);
BENCHMARK_CAPTURE(spans, hercules_inverting, Adapter::hercules, true);

}  // namespace

BENCHMARK_MAIN();
