// The sample town, brought into KARTOVA's form by the utilities' pipeline, drawn at its Main Map on each
// adapter: every street that reaches into the view is drawn, the one beyond the main map's borders not. With
// KARTOVA_PICTURES set to a folder, the pictures are left there as PNG files for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "mapdata/record_windows.h"
#include "mapdata/street_walk.h"
#include "support/program_run.h"
#include "view/map_rendering.h"
#include "view/view_control.h"
#include "view_fixture.h"

namespace {

class SampleTown : public ::testing::TestWithParam<VideoMode> {};
ON_ALL_THREE_ADAPTERS(SampleTown);

void make_town_set(const TestFolder& folder) {
    const std::filesystem::path data = std::filesystem::path(KARTOVA_SOURCE_DIR) / "data";
    for (const char* name : {"town.tx1", "town.tx2"})
        std::filesystem::copy_file(data / name, folder / name);
    ASSERT_EQ(run_program("kv-t2s", {"town", "raw"}, folder.path()).status, 0);
    ASSERT_EQ(run_program("kv-sort", {"raw", "town"}, folder.path()).status, 0);
    std::filesystem::copy_file(folder / "raw.kv3", folder / "town.kv3");
    ASSERT_EQ(run_program("kv-index", {"town"}, folder.path()).status, 0);
}

// By brute force over every record, apart from the bands: the streets not deleted that reach into the view.
std::int32_t streets_in_view() {
    std::int32_t count = 0;
    for (std::int32_t index = 0; index < area_descriptor(AreaNumber::A).header.street_max; ++index) {
        if (!fetch_street_in_area(index, AreaNumber::A) || current_street->deleted()) continue;
        count += segment_crosses_box_args(map_view.window, {current_street->xa, current_street->ya},
                                          {current_street->xb, current_street->yb});
    }
    return count;
}

TEST_P(SampleTown, ItsMainMapShowsEveryStreetInTheView) {
    ViewMachine view(GetParam());
    make_town_set(view.console.folder);
    area_descriptor(AreaNumber::A).base_name = "town";
    ASSERT_TRUE(open_street_set(AreaNumber::A));
    settings.grid_on = 1;
    show_main_map();
    const std::int32_t drawn = draw_streets();
    EXPECT_EQ(drawn, streets_in_view());
    EXPECT_GT(drawn, 200);
    redraw_map();

    if (const char* pictures = std::getenv("KARTOVA_PICTURES")) {
        const std::string name = std::string("town-") + adapter_name(GetParam()) + ".png";
        EXPECT_TRUE(view.console.machine.save_png(std::filesystem::path(pictures) / name));
    }
}

}  // namespace
