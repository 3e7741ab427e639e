// Screen images as the user keeps them: the data file byte for byte against one written by hand, the picture as
// two other programs read it and as a restore shows it, the restore that refuses a damaged pair and changes
// nothing, the pair that is written whole or not at all, and the menus that name the loaded sets.
#include "view/screen_images.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/display/adapter.h"
#include "common/display/map_transform.h"
#include "mapdata/place_table.h"
#include "mapdata/settings.h"
#include "platform/pc/pcx_image.h"
#include "support/pcx_readers.h"
#include "view/labels.h"
#include "view/map_rendering.h"
#include "view/view_window.h"
#include "view_fixture.h"

using ::testing::HasSubstr;
using ::testing::Not;

namespace {

const std::vector<StreetBytes> TOWN = {
    {5500, 5500, 9500, 7800, 0}, {5500, 7800, 9500, 5500, 0, 1}, {7000, 5200, 7000, 8000, 0, 2}};

// The state that travels with a picture, to compare before and after.
struct PictureState {
    Box view;
    Point cursor;
    std::int16_t labels = 0;
    // A string of its own: a view into label_table would change along with the table and could not
    // show a difference later.
    std::string first_label;
    MapDecorations decorations;
    friend bool operator==(const PictureState&, const PictureState&) = default;
};

// Takes the number of labels and the text of the first one only, so a difference in a later
// label's text does not show in a comparison.
PictureState picture_state() {
    return {map_view.window,
            map_cursor,
            label_count,
            std::string(label_table[0].text_view()),
            {settings.grid_on, settings.compass_on, settings.compass_x, settings.compass_y, settings.scale_bar_on,
             settings.scale_bar_x, settings.scale_bar_y}};
}

class ScreenImages : public ::testing::TestWithParam<VideoMode> {
protected:
    ScreenImages() : view_(GetParam()) {}
    void SetUp() override {
        view_.open_set(AreaNumber::A, "town", TOWN);
        clear_labels();
        // The table is global, and the byte comparison below expects zeros in the slots it does
        // not fill, so nothing of an earlier test's labels may remain.
        label_table = {};
        clear_distance_circles();
    }
    // The first picture: the whole town with a label, the grid and the scale bar.
    void draw_first_picture() {
        map_view.window = {5000, 5000, 10000, 10000};
        map_cursor = {7100, 6200};
        settings.grid_on = 1;
        settings.compass_on = 0;
        settings.scale_bar_on = 1;
        redraw_map();
        // Added after the full redraw and then drawn by the keep-mode redraw, the same call with
        // which the restore test draws the picture again. A failed ASSERT leaves only this helper;
        // the test that called it goes on.
        ASSERT_TRUE(add_label(200, 100, color_yellow, 0, 0, "HARBOUR"));
        redraw_map_keep_labels();
    }
    // Another picture with other labels and decorations, drawn over the first.
    void draw_second_picture() {
        // Window, cursor, grid, north arrow and scale bar all differ from the first picture's, so
        // a restore that left one of them alone shows up in picture_state().
        map_view.window = {6000, 6000, 7000, 7000};
        map_cursor = {6500, 6500};
        settings.grid_on = 0;
        settings.compass_on = 1;
        settings.compass_x = 500;
        settings.scale_bar_on = 0;
        redraw_map();
        ASSERT_TRUE(add_label(50, 60, color_yellow, 1, 0.25, "ELSEWHERE"));
        ASSERT_TRUE(add_label(70, 80, color_yellow, 1, 0.25, "AND HERE"));
    }
    ScriptedMachine& machine() { return view_.console.machine; }
    TestFolder& folder() { return view_.console.folder; }
    std::string message_line() const { return view_.console.trimmed_row(24); }

    ViewMachine view_;
};
ON_ALL_THREE_ADAPTERS(ScreenImages);

class ScreenImagesOnEga : public ScreenImages {};
INSTANTIATE_TEST_SUITE_P(Ega, ScreenImagesOnEga, ::testing::Values(VideoMode::ega), adapter_test_name);

// Appends one label record of 42 bytes: four 16-bit words, four slope bytes and 30 bytes of text.
// The slope is passed as bytes, not as a float, so the expected file does not depend on how the
// host stores one.
void put_label_bytes(Bytes& out, std::initializer_list<int> words, Bytes slope, const std::string& text) {
    for (const int word : words) put16(out, word);
    out.insert(out.end(), slope.begin(), slope.end());
    put_text(out, text, 30);
}

TEST_P(ScreenImagesOnEga, TheDataFileHoldsTheViewTheCursorTheLabelsAndTheDecorationsByteForByte) {
    // 7438 is the y2 that compute_view() gives for this width on EGA: 3000 / 1.5478125 = 1938.2,
    // cut to 1938, plus 5500. The expected bytes therefore hold whether or not the view is
    // computed anew before the save.
    map_view.window = {6000, 5500, 9000, 7438};
    map_cursor = {7200, 6100};
    ASSERT_TRUE(add_label(120, 80, 14, 2, 0.5, "MAIN ST"));
    // The text is longer than its field: 29 characters are kept and the thirtieth byte is the
    // ending zero. The colour -9 stands in the file as 0xFFF7, which is 65536 - 9.
    ASSERT_TRUE(add_label(300, 200, -9, 1, -1.0, "A TEXT OF TWENTY-NINE LETTERS AND MORE"));
    ASSERT_TRUE(add_label(10, 20, 3, 0, 0, "GONE"));
    label_table[2].x = label_table[2].y = 0;  // erased, still counted
    settings.grid_on = 1;
    settings.compass_on = 0;
    settings.compass_x = 600;
    settings.compass_y = -40;
    settings.scale_bar_on = 1;
    settings.scale_bar_x = 20;
    settings.scale_bar_y = 300;
    ASSERT_TRUE(save_screen_image("town.P01", "town.D01"));

    Bytes expected;
    // The 11 characters of the tag are padded to 16 bytes. The seven words after them end at
    // offset 30, with the label count at 28 and 29; the damage cases further down rely on these
    // offsets.
    put_text(expected, "KV PCX V1.0", 16);
    for (const int word : {6000, 5500, 9000, 7438, 7200, 6100, 3}) put16(expected, word);
    put_label_bytes(expected, {120, 80, 14, 2}, {0x00, 0x00, 0x00, 0x3F}, "MAIN ST");  // 0.5
    put_label_bytes(expected, {300, 200, 0xFFF7, 1}, {0x00, 0x00, 0x80, 0xBF}, "A TEXT OF TWENTY-NINE LETTERS");
    // An erased label keeps its record, with colour and text, at position 0, 0. The labels are not
    // closed up, which is why the count stays 3.
    put_label_bytes(expected, {0, 0, 3, 0}, {0, 0, 0, 0}, "GONE");
    // The three records end at 30 + 3 * 42 = 156; the other 97 are zeros up to offset 4230.
    expected.resize(30 + 100 * 42, 0);  // the free slots
    expected.push_back(1);              // grid
    expected.push_back(0);              // north arrow
    put16(expected, 600);
    put16(expected, 0xFFD8);
    expected.push_back(1);  // scale bar
    // Puts the two words that follow on even offsets, 4238 and 4240.
    expected.push_back(0);  // filler
    put16(expected, 20);
    put16(expected, 300);
    ASSERT_EQ(expected.size(), 4242u);
    EXPECT_EQ(folder().read("town.D01"), expected);
}

TEST_P(ScreenImages, OtherProgramsReadThePictureAsTheScreenShowedIt) {
    draw_first_picture();
    ASSERT_TRUE(save_screen_image("town.P01", "town.D01"));
    // Read after the save, when the message line already says that the screen is being saved.
    // Since every row is compared below, the picture has to contain that message line too.
    const ScreenImage shown = machine().pixels();
    ASSERT_EQ(shown.width, adapter_screen_width());
    EXPECT_THAT(message_line(), HasSubstr("Saving Screen..."));

    for (const PcxConverter& converter : PCX_CONVERTERS) {
        // A converter that is not installed is reported and skipped. Without either of them the
        // test still checks the save, the width and the message.
        if (!program_exists(converter.program)) {
            std::printf("%s is not installed: not checked\n", converter.program);
            continue;
        }
        const std::optional<Ppm> read = convert_pcx(converter, (folder() / "town.P01").string());
        ASSERT_TRUE(read) << converter.program;
        ASSERT_EQ(read->width, shown.width) << converter.program;
        ASSERT_EQ(read->height, shown.height) << converter.program;
        int wrong = 0;
        for (int y = 0; y < shown.height; ++y)
            for (int x = 0; x < shown.width; ++x)
                if (!(read->at(x, y) == shown.rgb_at(x, y))) ++wrong;
        EXPECT_EQ(wrong, 0) << converter.program;
    }
}

TEST_P(ScreenImages, ARestoreShowsThePictureAndTakesOverItsViewCursorLabelsAndDecorations) {
    draw_first_picture();
    ASSERT_TRUE(save_screen_image("town.P01", "town.D01"));
    const ScreenImage saved = machine().pixels();
    const PictureState saved_state = picture_state();
    const MapView saved_view = map_view;
    draw_second_picture();
    // Without a difference here, the comparisons after the restore would hold even if it did
    // nothing.
    ASSERT_NE(picture_state(), saved_state);

    ASSERT_TRUE(restore_screen_image("town.P01", "town.D01"));
    EXPECT_EQ(machine().pixels().colors, saved.colors);
    EXPECT_EQ(picture_state(), saved_state);
    EXPECT_EQ(map_view.window, saved_view.window);
    // The data file holds the window but no scale, so the restore has to work the scale out again;
    // otherwise the next drawing would still use the second picture's.
    EXPECT_EQ(map_view.screen_scale_y, saved_view.screen_scale_y);

    // The labels of the image are the stored ones: a keep-mode redraw draws the same picture again, and they go
    // with the image when it is saved again.
    redraw_map_keep_labels();
    // The redraw is compared only down to the first pixel row of text row 24, because the message
    // line is not part of the map.
    const int map_bottom = text_cell_to_pixel(24, 0).y;
    const ScreenImage redrawn = machine().pixels();
    EXPECT_TRUE(std::equal(redrawn.colors.begin(), redrawn.colors.begin() + map_bottom * redrawn.width,
                           saved.colors.begin()));
    // The count is also the index of the next free slot, where PIER must be found after the
    // restore.
    const int labels = label_count;
    ASSERT_TRUE(add_label(400, 150, color_yellow, 0, 0, "PIER"));
    ASSERT_TRUE(save_screen_image("town.P02", "town.D02"));
    // Empties the table, so that the count and PIER can come only from the second pair.
    clear_labels();
    ASSERT_TRUE(restore_screen_image("town.P02", "town.D02"));
    EXPECT_EQ(label_count, labels + 1);
    EXPECT_EQ(label_table[static_cast<std::size_t>(labels)].text_view(), "PIER");
}

TEST_P(ScreenImagesOnEga, ARestoreDrawsThePlacesOfTheTableNowOverThePicture) {
    draw_first_picture();
    ASSERT_TRUE(save_screen_image("town.P01", "town.D01"));
    // The data file holds no places, so what is drawn must come from the table as it stands at the
    // restore. The second place lies far outside the saved view and stays undrawn whatever
    // places_shown says.
    ViewMachine::add_places({{7500, 6500}, {30000, 30000}});  // after the picture was taken
    const ScreenPoint token = map_to_screen({7500, 6500});
    // Shown first, then hidden: in the second pass the restored picture must also wipe out the
    // token that the first pass drew.
    for (const bool shown : {true, false}) {
        settings.places_shown = shown;
        ASSERT_TRUE(restore_screen_image("town.P01", "town.D01"));
        EXPECT_EQ(machine().pixel(static_cast<int>(token.x), static_cast<int>(token.y)) == color_yellow, shown) << shown;
        EXPECT_EQ(place_table[0].not_drawn, !shown);
        EXPECT_TRUE(place_table[1].not_drawn);
    }
}

enum class PairFile { both, no_data, no_picture };

struct RestoreCase {
    const char* what;
    std::function<void(Bytes& data, Bytes& picture)> damage;
    const char* notice;  // nullptr: restored
    PairFile present = PairFile::both;
    bool read_only = false;
};

void keep(Bytes&, Bytes&) {}

// An unusable data file is reported by its version, while a missing file and each of the picture
// troubles here give "File not found." Byte 9 is the dot in V1.0, byte 11 the zero after the tag,
// and bytes 28 and 29 the label count, where FF FF reads as -1. A count of 100 is refused although
// the file has 100 slots. The last picture is a proper PCX of 640 by 200, refused for its size
// alone.
const RestoreCase RESTORE_CASES[] = {
    {"a good pair", keep, nullptr},
    {"a read-only pair", keep, nullptr, PairFile::both, true},
    {"no data file", keep, "File not found.", PairFile::no_data},
    {"a data file one byte short", [](Bytes& data, Bytes&) { data.pop_back(); }, "Data file not version 1.0."},
    {"an empty data file", [](Bytes& data, Bytes&) { data.clear(); }, "Data file not version 1.0."},
    {"another program's tag", [](Bytes& data, Bytes&) { data[9] = '2'; }, "Data file not version 1.0."},
    {"a tag not ended by zero", [](Bytes& data, Bytes&) { data[11] = 'X'; }, "Data file not version 1.0."},
    {"a negative label count", [](Bytes& data, Bytes&) { data[28] = data[29] = 0xFF; }, "Data file not version 1.0."},
    {"a label count of 100", [](Bytes& data, Bytes&) { data[28] = 100; }, "Data file not version 1.0."},
    {"no picture", keep, "File not found.", PairFile::no_picture},
    {"a picture cut short", [](Bytes&, Bytes& picture) { picture.resize(picture.size() / 2); }, "File not found."},
    {"a picture that is no PCX file", [](Bytes&, Bytes& picture) { picture[0] = 'P'; }, "File not found."},
    {"a picture smaller than the screen",
     [](Bytes&, Bytes& picture) { ASSERT_EQ(encode_screen_rectangle_as_pcx(0, 0, 639, 199, 0, picture), PCX_OK); },
     "File not found."},
};

TEST_P(ScreenImagesOnEga, ADamagedOrMissingPairIsRefusedAndChangesNothing) {
    draw_first_picture();
    ASSERT_TRUE(save_screen_image("town.P01", "town.D01"));
    const Bytes good_data = folder().read("town.D01");
    const Bytes good_image = folder().read("town.P01");
    const PictureState saved_state = picture_state();

    for (const RestoreCase& restore : RESTORE_CASES) {
        Bytes data = good_data, picture = good_image;
        restore.damage(data, picture);
        // Clears away the files of the case before, among them the read-only ones. remove() does
        // not treat a file that is already gone as an error.
        for (const char* name : {"town.D01", "town.P01"}) std::filesystem::remove(folder() / name);
        if (restore.present != PairFile::no_data) folder().write("town.D01", data);
        if (restore.present != PairFile::no_picture) folder().write("town.P01", picture);
        if (restore.read_only)
            for (const char* name : {"town.D01", "town.P01"})
                std::filesystem::permissions(folder() / name, std::filesystem::perms::owner_read |
                                                                  std::filesystem::perms::group_read);
        draw_second_picture();
        const PictureState before = picture_state();
        const MapView view_before = map_view;
        const ScreenImage screen_before = machine().pixels();
        // A refusal shows its notice until a key is pressed, so the key has to be queued before
        // the call. steps_left() then tells that it was taken. A successful restore asks for none.
        if (restore.notice) machine().press(bios_key_for_character('x'));

        const bool restored = restore_screen_image("town.P01", "town.D01");
        EXPECT_EQ(machine().steps_left(), 0u) << restore.what;
        if (!restore.notice) {
            EXPECT_TRUE(restored) << restore.what;
            EXPECT_EQ(picture_state(), saved_state) << restore.what;
            continue;
        }
        EXPECT_FALSE(restored) << restore.what;
        EXPECT_THAT(message_line(), HasSubstr(restore.notice)) << restore.what;
        EXPECT_EQ(picture_state(), before) << restore.what;
        EXPECT_EQ(map_view.screen_scale_x, view_before.screen_scale_x) << restore.what;
        const ScreenImage screen_after = machine().pixels();
        // A number of pixels here, rows times width, so that the message line with the notice
        // stays out of the comparison.
        const int map_bottom = text_cell_to_pixel(24, 0).y * screen_after.width;
        EXPECT_TRUE(std::equal(screen_after.colors.begin(), screen_after.colors.begin() + map_bottom,
                               screen_before.colors.begin()))
            << restore.what;
    }
}

TEST_P(ScreenImagesOnEga, ALabelTextWithoutItsEndIsCutAt29Characters) {
    ASSERT_TRUE(add_label(120, 80, 14, 2, 0, "X"));
    ASSERT_TRUE(save_screen_image("town.P01", "town.D01"));
    Bytes data = folder().read("town.D01");
    // 30 bytes of header and 12 bytes of words and slope lead to the first label's text. All 30
    // bytes of the text are filled, which leaves no ending zero.
    std::fill_n(data.begin() + 30 + 12, 30, std::uint8_t{'Q'});
    folder().write("town.D01", data);
    ASSERT_TRUE(restore_screen_image("town.P01", "town.D01"));
    EXPECT_EQ(label_table[0].text_view(), std::string(29, 'Q'));
    EXPECT_EQ(label_table[0].text[29], '\0');
}

TEST_P(ScreenImagesOnEga, APairIsWrittenWholeOrTheOldPairStays) {
    draw_first_picture();
    ASSERT_TRUE(save_screen_image("town.P01", "town.D01"));
    const Bytes old_data = folder().read("town.D01");
    const Bytes old_image = folder().read("town.P01");
    // The five files of the set and the pair. Comparing the whole listing also catches a temporary
    // file left behind.
    const std::vector<std::string> old_files = folder().files();

    struct Case {
        const char* what;
        const char* read_only;  // the file of the old pair that cannot be replaced, or nullptr
        const char* base;
    };
    const Case cases[] = {
        {"the old picture is read-only", "town.P01", "town"},
        {"the old data file is read-only", "town.D01", "town"},
        {"the folder is missing", nullptr, "nowhere/town"},
    };
    // A read-only case blocks one file of the pair. The other could be replaced but has to stay as
    // well, or picture and data would no longer belong together.
    for (const Case& failing : cases) {
        // Makes the screen differ from the saved one, so that unchanged files mean nothing was
        // written and not that the same bytes were written again.
        draw_second_picture();
        if (failing.read_only)
            std::filesystem::permissions(folder() / failing.read_only, std::filesystem::perms::owner_read);
        machine().press(bios_key_for_character('x'));
        // For the base town and the number 1 these are the names of the old pair, town.P01 and
        // town.D01.
        const ScreenImageFiles files = screen_image_files(failing.base, 1);
        EXPECT_FALSE(save_screen_image(files.image, files.data)) << failing.what;
        EXPECT_THAT(message_line(), HasSubstr("Problem writing file to disk.")) << failing.what;
        EXPECT_EQ(folder().files(), old_files) << failing.what;
        EXPECT_EQ(folder().read("town.D01"), old_data) << failing.what;
        EXPECT_EQ(folder().read("town.P01"), old_image) << failing.what;
        // Given back so that the next case fails for its own reason alone and the last save can
        // replace both files.
        if (failing.read_only)
            std::filesystem::permissions(folder() / failing.read_only, std::filesystem::perms::owner_all);
    }

    // With nothing in the way both files are replaced.
    ASSERT_TRUE(save_screen_image("town.P01", "town.D01"));
    EXPECT_EQ(folder().files(), old_files);
    EXPECT_NE(folder().read("town.D01"), old_data);
    EXPECT_NE(folder().read("town.P01"), old_image);
}

// The menus, driven as the user does on a thread of the program's own.
class ScreenImageMenus : public ::testing::Test {
protected:
    std::string screen() const { return view_.console.machine.screen(); }
    void open(AreaNumber area, const std::string& base) { view_.open_set(area, base, TOWN); }
    ScriptedMachine& machine() { return view_.console.machine; }
    ViewMachine view_;
};

TEST_F(ScreenImageMenus, OnlyAreaBLoadedGivesFiveItemsWithItsName) {
    open(AreaNumber::B, "old town");
    redraw_map();
    // Two menus in a row: ESC ends the first without writing a file, and the second takes the 3.
    machine().run_program([] {
        save_screen_menu();
        save_screen_menu();
    });
    const std::string menu = screen();
    EXPECT_THAT(menu, HasSubstr("--- Save Screen ---"));
    EXPECT_THAT(menu, HasSubstr("Up to 5 screen images"));
    EXPECT_THAT(menu, HasSubstr("can be saved for each"));
    EXPECT_THAT(menu, HasSubstr("map file."));
    for (const char* item : {"1. old town View 1", "3. old town View 3", "5. old town View 5", "F1 Help", "ESC"})
        EXPECT_THAT(menu, HasSubstr(item));
    EXPECT_THAT(menu, Not(HasSubstr("6.")));
    machine().type("6");  // not an item: the menu waits on
    machine().press(BIOS_KEY_ESC);
    EXPECT_EQ(view_.console.folder.files().size(), 5u);  // the set alone

    machine().type("3");
    ASSERT_TRUE(machine().program_ended());
    EXPECT_TRUE(view_.console.folder.has("old town.P03"));
    EXPECT_TRUE(view_.console.folder.has("old town.D03"));
}

// Each loaded set takes five items in the order of the areas, and the empty area B takes none. The
// keys 1 to 5 belong to A, 6 to 9 and then 0 to C, so 0 means view 5 of sea, with the files
// sea.P05 and sea.D05.
TEST_F(ScreenImageMenus, AreasAAndCLoadedGiveCsNameToItemsSixToZero) {
    open(AreaNumber::A, "aye");
    open(AreaNumber::C, "sea");
    redraw_map();
    machine().run_program([] {
        restore_screen_menu();
        save_screen_menu();
    });
    const std::string menu = screen();
    for (const char* title : {"--- Restore Screen ---", "Any previously saved", "screen images can be", "restored."})
        EXPECT_THAT(menu, HasSubstr(title));
    for (const char* item : {"1. aye View 1", "5. aye View 5", "6. sea View 1", "9. sea View 4", "0. sea View 5"})
        EXPECT_THAT(menu, HasSubstr(item));
    EXPECT_THAT(menu, Not(HasSubstr("A. ")));
    machine().type("0");
    EXPECT_THAT(view_.console.trimmed_row(24), HasSubstr("File not found."));  // sea.D05 was never saved
    // Dismisses the notice, which ends the restore menu; the 0 after it goes to the save menu.
    machine().type("x");
    machine().type("0");
    ASSERT_TRUE(machine().program_ended());
    EXPECT_EQ(view_.console.folder.files(),
              (std::vector<std::string>{"aye.kv1", "aye.kv2", "aye.kv3", "aye.kv4", "aye.kv5", "sea.D05", "sea.P05",
                                        "sea.kv1", "sea.kv2", "sea.kv3", "sea.kv4", "sea.kv5"}));
}

TEST_F(ScreenImageMenus, WithNoSetLoadedTheUserIsTold) {
    // No menu comes up: the notice takes the one key and the program ends.
    machine().run_program([] { save_screen_menu(); });
    EXPECT_THAT(view_.console.trimmed_row(24), HasSubstr("There are no street files in memory."));
    machine().type("x");
    EXPECT_TRUE(machine().program_ended());
}

}  // namespace
