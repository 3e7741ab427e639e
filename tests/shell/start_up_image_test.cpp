// Start-up on a set whose screen image 1 was saved: the picture comes back at once with its view; a pair that
// cannot be restored gives way to the Main Map.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/display/adapter.h"
#include "common/display/map_transform.h"
#include "shell/kartova_fixture.h"

using ::testing::HasSubstr;

namespace {

struct SavedImage {
    Bytes picture;
    Bytes data;
    Box view;
    Box main_map_view;
    std::vector<std::uint8_t> map_area;
};

std::vector<std::uint8_t> map_area(const ScreenImage& screen) {
    const auto end = screen.colors.begin() + text_cell_to_pixel(24, 0).y * screen.width;
    return {screen.colors.begin(), end};
}

// A run that zooms into the town and saves image 1 from the View menu.
SavedImage save_image_1_of_the_town() {
    Kartova kartova;
    kartova.write_small_town();
    kartova.start({"town.kv1"});
    SavedImage saved;
    saved.main_map_view = map_view.window;
    kartova.machine.type("zc");
    kartova.machine.type("vs1");
    saved.view = map_view.window;
    saved.map_area = map_area(kartova.machine.pixels());
    saved.picture = kartova.folder.read("TOWN.P01");
    saved.data = kartova.folder.read("TOWN.D01");
    kartova.machine.type("qy");
    return saved;
}

TEST(StartUpImage, ASavedImage1IsShownAtOnceAndADamagedOneGivesTheMainMap) {
    const SavedImage saved = save_image_1_of_the_town();
    ASSERT_NE(saved.view, saved.main_map_view);
    {
        Kartova kartova;
        kartova.write_small_town();
        kartova.folder.write("town.p01", saved.picture);
        kartova.folder.write("town.d01", saved.data);
        kartova.start({"town.kv1"});
        EXPECT_EQ(map_view.window, saved.view);
        EXPECT_EQ(map_area(kartova.machine.pixels()), saved.map_area);
        EXPECT_THAT(kartova.row(24), HasSubstr("Street  Place  Identify"));
    }
    {
        Kartova kartova;
        kartova.write_small_town();
        kartova.folder.write("town.p01", saved.picture);
        kartova.folder.write("town.d01", Bytes(saved.data.begin(), saved.data.end() - 1));
        kartova.start({"town.kv1"});
        EXPECT_THAT(kartova.row(24), HasSubstr("Data file not version 1.0."));
        kartova.machine.press(bios_key_for_character('x'));
        EXPECT_EQ(map_view.window, saved.main_map_view);
        EXPECT_THAT(kartova.row(24), HasSubstr("Street  Place  Identify"));
    }
}

}  // namespace
