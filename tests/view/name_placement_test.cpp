// Street and place names on small hand-made sets on EGA, with the pixels worked out by hand from the
// 5000..10000 view's scales (x = dx x 8496 >> 16, y = dy x 6797 >> 16): map x 6000, 7000, 7100 and 8000 land
// on pixels 129, 259, 272 and 388, map y 6000, 6500, 7000 and 8000 on 103, 155, 207 and 311. Then a dense
// generated set and the sample town, on which no two names written may share a pixel of their character cells,
// which are worked out again here from the stroke font's layouts. With KARTOVA_PICTURES set to a folder, the
// town's pictures are left there as PNG files for a person to look at.
#include "view/name_placement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/display/lines.h"
#include "common/display/map_frame.h"
#include "common/display/map_text.h"
#include "mapdata/record_windows.h"
#include "mapdata/settings.h"
#include "support/program_run.h"
#include "view/labels.h"
#include "view/map_rendering.h"
#include "view/place_tokens.h"
#include "view/view_control.h"
#include "view_fixture.h"

namespace {

constexpr int SIDE_STREET = 3;
constexpr int LIT = 15;

int lit_pixels_in(const ScreenImage& screen, int x1, int y1, int x2, int y2) {
    int count = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) count += screen.color_at(x, y) != 0;
    return count;
}

// The map area of the picture, without the message line, which tells what the program is doing.
std::vector<std::uint8_t> map_area(const ScreenImage& screen) {
    const auto end = static_cast<std::ptrdiff_t>((map_clip_y2 + 1) * screen.width);
    return {screen.colors.begin(), screen.colors.begin() + end};
}

struct PlacedName {
    std::string text;
    int x, y;
    friend bool operator==(const PlacedName&, const PlacedName&) = default;
};

void PrintTo(const PlacedName& name, std::ostream* out) {
    *out << '"' << name.text << "\" at " << name.x << ", " << name.y;
}

std::vector<PlacedName> live_labels() {
    std::vector<PlacedName> names;
    for (int i = 0; i < label_count; ++i) {
        const LabelEntry& label = label_table[static_cast<std::size_t>(i)];
        if (label.live()) names.push_back({std::string(label.text_view()), label.x, label.y});
    }
    return names;
}

std::set<std::string> label_texts() {
    std::set<std::string> texts;
    for (const PlacedName& name : live_labels()) texts.insert(name.text);
    return texts;
}

class NamePlacement : public ::testing::Test {
protected:
    void SetUp() override {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        clear_labels();
        compute_view();
    }
    // The set with the streets and its own names, numbered from 0 as the streets' name fields take them.
    void open_named_set(const std::vector<StreetBytes>& streets, const std::vector<std::string>& names) {
        view_.open_set(AreaNumber::A, "named", streets);
        view_.console.folder.write("named.kv3", kv3_bytes(names));
        close_street_set(AreaNumber::A);
        area_descriptor(AreaNumber::A).base_name = "named";
        ASSERT_TRUE(open_street_set(AreaNumber::A));
    }
    ScreenImage screen() const { return view_.console.machine.pixels(); }
    ViewMachine view_;
};

TEST_F(NamePlacement, AStreetNameIsWrittenOnceAndStaysThroughARedrawThatKeepsLabels) {
    open_named_set({{6000, 6000, 8000, 6000, 0}, {6000, 7000, 8000, 7000, 0}, {6000, 8000, 8000, 8000, 1}},
                   {"OAK ST", "ELM ST"});
    redraw_map();
    const std::vector<PlacedName> expected{{"OAK ST", 137, 105}, {"ELM ST", 137, 313}};
    EXPECT_EQ(live_labels(), expected);
    const ScreenImage named = screen();
    EXPECT_GT(lit_pixels_in(named, 137, 105, 184, 112), 20);
    EXPECT_EQ(lit_pixels_in(named, 137, 209, 184, 216), 0) << "the second street of OAK ST got a name";

    redraw_map_keep_labels();
    EXPECT_EQ(map_area(screen()), map_area(named));
    print_street_names();
    EXPECT_EQ(live_labels(), expected);
    EXPECT_EQ(map_area(screen()), map_area(named));
}

// Slope 200 x 6.5 / 1000 = 1.3 has no exact float: the eleventh character of a name along it lies 13 pixels
// down in doubles and 12 in floats, so a name must be drawn along the slope its label keeps.
TEST_F(NamePlacement, ASlopedNameComesBackOnTheSamePixelsInARedrawThatKeepsLabels) {
    open_named_set({{6000, 7500, 7000, 7700, 0}}, {"SLOPING ROAD XY"});
    redraw_map();
    ASSERT_EQ(label_texts(), std::set<std::string>{"SLOPING ROAD XY"});
    const ScreenImage named = screen();
    redraw_map_keep_labels();
    EXPECT_EQ(map_area(screen()), map_area(named));
}

struct NamesOfMode {
    int mode;
    std::set<std::string> named;
};

class StreetNamesModes : public NamePlacement, public ::testing::WithParamInterface<NamesOfMode> {};

TEST_P(StreetNamesModes, NameTheStreetTypesOfTheMode) {
    std::vector<StreetBytes> streets;
    for (int type = 1; type <= 5; ++type)
        streets.push_back({6000, 5300 + 500 * type, 8000, 5300 + 500 * type, type - 1, type});
    open_named_set(streets, {"HIGHWAY", "MAJOR", "SIDE", "MINOR", "TRAIL"});
    settings.street_names_mode = static_cast<std::uint8_t>(GetParam().mode);
    redraw_map();
    EXPECT_EQ(label_texts(), GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(Modes, StreetNamesModes,
                         ::testing::Values(NamesOfMode{0, {}}, NamesOfMode{1, {"HIGHWAY", "MAJOR"}},
                                           NamesOfMode{2, {"HIGHWAY", "MAJOR", "SIDE", "MINOR", "TRAIL"}}));

class StreetsDrawn : public NamePlacement, public ::testing::WithParamInterface<int> {};

// The same street over and over: a full redraw names it when it drew up to 999 streets, not from 1000 on.
TEST_P(StreetsDrawn, NamesAreWrittenUpTo999) {
    const StreetBytes street{6000, 6000, 8000, 6000, 0};
    view_.open_set(AreaNumber::A, "many", std::vector<StreetBytes>(static_cast<size_t>(GetParam()), street));
    redraw_map();
    EXPECT_EQ(label_texts().size(), GetParam() <= 999 ? 1U : 0U);
}

INSTANTIATE_TEST_SUITE_P(Counts, StreetsDrawn, ::testing::Values(999, 1000));

struct StreetEnd {
    const char* what;
    StreetBytes street;
    int x, y;  // where its name starts
};

// A steep street (slope beyond 45) is named below its upper end, any other one beside its left end.
const StreetEnd STREET_ENDS[] = {
    {"vertical, drawn upward", {7000, 8000, 7000, 6000, 0}, 259 + 4, 103 + 8},
    {"vertical, drawn downward", {7000, 6000, 7000, 8000, 0}, 259 + 4, 103 + 8},
    {"steep, slope -130, drawn upward", {7000, 8000, 7100, 6000, 0}, 272 + 4, 103 + 8},
    {"flat, drawn leftward", {8000, 7000, 6000, 7000, 0}, 129 + 8, 207 + 2},
};

class StreetEnds : public NamePlacement, public ::testing::WithParamInterface<StreetEnd> {};

TEST_P(StreetEnds, TheNameStartsAtTheUpperOrLeftEnd) {
    open_named_set({GetParam().street}, {"PINE ST"});
    redraw_map();
    EXPECT_EQ(live_labels(), (std::vector<PlacedName>{{"PINE ST", GetParam().x, GetParam().y}}));
}

INSTANTIATE_TEST_SUITE_P(Streets, StreetEnds, ::testing::ValuesIn(STREET_ENDS));

// Lights the first n pixels of the 8 x 8 cell at x, y, row by row.
void light_cell(int x, int y, int n) {
    for (int i = 0; i < n; ++i) plot_pixel(x + i % 8, y + i / 8, LIT);
}

struct CandidateCase {
    const char* text;
    double slope;
    ScreenPoint at;
    std::optional<ScreenPoint> placed;
};

// EGA's map area is 0..639 by 0..335; a candidate may lie up to 8 pixels below it. The cells of the second
// flat candidate are lit as far as they lie in the map area, 48 pixels, so that the name goes at the first
// candidate or nowhere; the steep candidates lie side by side and tie.
const CandidateCase CANDIDATE_EDGES[] = {
    {"AB", 0, {100, 341}, ScreenPoint{108, 343}},
    {"AB", 0, {100, 342}, std::nullopt},
    {"A", 1001, {100, 335}, ScreenPoint{104, 343}},
    {"A", 1001, {100, 336}, std::nullopt},
};

class CandidateEdges : public NamePlacement, public ::testing::WithParamInterface<CandidateCase> {};

TEST_P(CandidateEdges, ACandidateCountsOnlyWithinTheMapAreaAndEightBelow) {
    const CandidateCase c = GetParam();
    if (c.slope == 0) {
        light_cell(int(c.at.x) + 8, int(c.at.y) - 9, 64);
        light_cell(int(c.at.x) + 16, int(c.at.y) - 9, 64);
    }
    EXPECT_EQ(place_map_label(c.at, c.text, c.slope, LabelPlacing::best_of_two), c.placed.has_value());
    if (c.placed) {
        EXPECT_EQ(live_labels(), (std::vector<PlacedName>{{c.text, int(c.placed->x), int(c.placed->y)}}));
    } else {
        EXPECT_EQ(label_count, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, CandidateEdges, ::testing::ValuesIn(CANDIDATE_EDGES));

struct CoverCase {
    int first_cells[2];   // lit pixels under the two cells of the first candidate, (108, 102) and (116, 102)
    int second_cells[2];  // and of the second, (108, 91) and (116, 91)
    std::optional<int> placed_y;
};

const CoverCase COVERS[] = {
    {{13, 12}, {15, 15}, 102},  // 25 against 30: the first
    {{13, 12}, {13, 12}, 102},  // a tie keeps the first
    {{15, 15}, {13, 12}, 91},   // 30 against 25
    {{13, 13}, {13, 12}, 91},   // 26 against 25
    {{13, 13}, {13, 13}, std::nullopt},  // both over 25
};

class Covers : public NamePlacement, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(Covers, TheLeastCoveredCandidateWinsUpTo25Pixels) {
    const CoverCase c = GetParam();
    light_cell(108, 102, c.first_cells[0]);
    light_cell(116, 102, c.first_cells[1]);
    light_cell(108, 91, c.second_cells[0]);
    light_cell(116, 91, c.second_cells[1]);
    const ScreenImage before = screen();
    EXPECT_EQ(place_map_label({100, 100}, "AB", 0, LabelPlacing::best_of_two), c.placed_y.has_value());
    if (c.placed_y) {
        EXPECT_EQ(live_labels(), (std::vector<PlacedName>{{"AB", 108, *c.placed_y}}));
        EXPECT_GT(lit_pixels_in(screen(), 108, *c.placed_y, 123, *c.placed_y + 7),
                  lit_pixels_in(before, 108, *c.placed_y, 123, *c.placed_y + 7));
    } else {
        EXPECT_EQ(label_count, 0);
        EXPECT_EQ(screen().colors, before.colors);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Covers, ::testing::ValuesIn(COVERS));

// A name is never written across one already written, even where that one lights fewer pixels under it than
// the other candidate has: the thin I under the first candidate keeps the name off it.
TEST_F(NamePlacement, ANameGoesPastANameAlreadyWrittenThatCoversLittle) {
    map_text_color = LIT;
    ASSERT_TRUE(place_map_label({116, 102}, "I", 0, LabelPlacing::at_point));
    light_cell(108, 91, 20);
    ASSERT_LT(draw_map_text(108, 102, "AB", 0, TextDrawing::count, Clip::to_map), 20);
    EXPECT_TRUE(place_map_label({100, 100}, "AB", 0, LabelPlacing::best_of_two));
    EXPECT_EQ(live_labels(), (std::vector<PlacedName>{{"I", 116, 102}, {"AB", 108, 91}}));
    EXPECT_FALSE(place_map_label({100, 100}, "AB", 0, LabelPlacing::best_of_two)) << "both candidates are taken";
}

// Places at map 7500, 6500, pixel 324, 155, under the default box token 13 wide and 11 high. Their names are
// drawn inverted, so each covers its cells whole.
struct PlacesInView {
    int count;
    std::vector<PlacedName> named;
};

std::vector<PlacedName> times(int n, PlacedName name) { return std::vector<PlacedName>(static_cast<size_t>(n), name); }

const PlacesInView PLACES_IN_VIEW[] = {
    {49, times(49, {"INN", 324 + 12, 155 - 4})},                  // every one beside its token
    {50, {{"INN", 324 + 8, 155 + 2}, {"INN", 324 + 8, 155 - 9}}},  // only where there is room
};

class PlaceNames : public NamePlacement, public ::testing::WithParamInterface<PlacesInView> {};

TEST_P(PlaceNames, AreWrittenBesideTheTokenUpTo49PlacesAndWhereThereIsRoomFrom50) {
    std::vector<Point> places(static_cast<size_t>(GetParam().count), Point{7500, 6500});
    for (const Point place : places) ViewMachine::add_places({place});
    ASSERT_TRUE(append_place(place_record({7500, 6500}, "SHOP", "STORE")));  // no token, so neither counted nor named
    ASSERT_TRUE(append_place(place_record({12000, 6500}, "HOTEL", "FAR")));  // outside the view
    settings.place_token_setups.back().search_type = "HOTEL";
    redraw_map();
    EXPECT_EQ(live_labels(), GetParam().named);
}

INSTANTIATE_TEST_SUITE_P(Counts, PlaceNames, ::testing::ValuesIn(PLACES_IN_VIEW));

TEST_F(NamePlacement, ESCStopsTheStreetNamesAndKeepsThoseWritten) {
    open_named_set({{6000, 6000, 8000, 6000, 0}, {6000, 6500, 8000, 6500, 1}, {6000, 7000, 8000, 7000, 2},
                    {6000, 8000, 8000, 8000, 3}},
                   {"ONE ST", "TWO ST", "THREE ST", "FOUR ST"});
    (void)draw_streets();
    view_.console.machine.press_escape_at_poll(3);  // as the third street's name is fetched
    print_street_names();
    EXPECT_EQ(view_.console.trimmed_row(24), " Printing Street Names - One moment please        [ESC - stop]");
    EXPECT_EQ(live_labels(), (std::vector<PlacedName>{{"ONE ST", 137, 105}, {"TWO ST", 137, 157}}));
    const ScreenImage named = screen();
    EXPECT_GT(lit_pixels_in(named, 137, 105, 184, 112), 20);
    EXPECT_GT(lit_pixels_in(named, 137, 157, 184, 164), 20);
    EXPECT_EQ(lit_pixels_in(named, 137, 209, 200, 216), 0);
    EXPECT_EQ(map_text_size, TextSize::normal);
}

TEST_F(NamePlacement, ESCStopsThePlaceNamesAndKeepsThoseWritten) {
    ViewMachine::add_places({{6000, 6000}, {7000, 7000}, {8000, 8000}});
    mark_all_places_offscreen();
    (void)draw_places();
    view_.console.machine.press_escape_at_poll(1);  // already waiting
    EXPECT_EQ(print_place_names(PlaceNaming::beside_token), 0);
    EXPECT_EQ(label_count, 0);
    view_.console.machine.press_escape_at_poll(3);  // as the second place comes
    EXPECT_EQ(print_place_names(PlaceNaming::beside_token), 1);
    EXPECT_EQ(view_.console.trimmed_row(24), " Printing Place Names - One moment please        [ESC - stop]");
    EXPECT_EQ(live_labels(), (std::vector<PlacedName>{{"INN", 129 + 12, 103 - 4}}));
}

// The 8 x 8 character cells of a label, by the layouts of the stroke font worked out again here.
std::vector<Box> character_cells(const LabelEntry& label) {
    const int step = label.size == 1 ? 5 : label.size == 2 ? 16 : 8;
    const double column = label.size == 1 ? 25.0 : label.size == 2 ? 256.0 : 64.0;
    const double s = label.size == 1 ? label.slope * 0.625 : label.slope;
    std::vector<Box> cells;
    for (int i = 0; i < static_cast<int>(label.text_view().size()); ++i) {
        int x = label.x, y = label.y;
        if (std::abs(s) <= 8.0) {
            x += i * step, y = static_cast<int>(label.y + i * s);
        } else if (s >= -40.0 && s < -8.0) {
            x = static_cast<int>(label.x - i * (64.0 / s)), y -= 8 * i;
        } else {
            x = static_cast<int>(label.x + i * (column / s)), y += i * step;
        }
        if (label.text_view()[static_cast<size_t>(i)] == ' ') continue;
        cells.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y),
                         static_cast<std::int16_t>(x + 7), static_cast<std::int16_t>(y + 7)});
    }
    return cells;
}

bool boxes_overlap(const Box& a, const Box& b) {
    return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

// Every pair of live labels whose character cells share a pixel, as "A / B".
std::vector<std::string> overlapping_labels() {
    std::vector<std::string> pairs;
    for (int i = 0; i < label_count; ++i)
        for (int j = 0; j < i; ++j) {
            const LabelEntry& a = label_table[static_cast<size_t>(i)];
            const LabelEntry& b = label_table[static_cast<size_t>(j)];
            if (!a.live() || !b.live()) continue;
            bool overlap = false;
            for (const Box& cell_a : character_cells(a))
                for (const Box& cell_b : character_cells(b)) overlap = overlap || boxes_overlap(cell_a, cell_b);
            if (overlap) pairs.push_back(std::string(a.text_view()) + " / " + std::string(b.text_view()));
        }
    return pairs;
}

// A grid of short streets, each row and each column a name of its own, and diagonals across them: 900
// streets, with names of every length fighting for room.
TEST_F(NamePlacement, NamesOnADenseGridNeverOverlap) {
    std::vector<StreetBytes> streets;
    std::vector<std::string> names;
    for (int row = 0; row < 15; ++row) {
        const int y = 5200 + 320 * row;
        for (int part = 0; part < 20; ++part) streets.push_back({5000 + 250 * part, y, 5250 + 250 * part, y, row});
        names.push_back(std::string(static_cast<size_t>(3 + row % 7), 'E') + " " + std::to_string(row) + " ST");
    }
    for (int column = 0; column < 15; ++column) {
        const int x = 5100 + 330 * column;
        const auto name = static_cast<std::int32_t>(names.size());
        for (int part = 0; part < 20; ++part) streets.push_back({x, 5000 + 250 * part, x, 5250 + 250 * part, name});
        names.push_back(std::to_string(column) + " AVE");
    }
    for (int line = 0; line < 10; ++line) {
        const auto name = static_cast<std::int32_t>(names.size());
        for (int part = 0; part < 20; ++part)
            streets.push_back({5000 + 250 * part, 5000 + 100 * line + 200 * part, 5250 + 250 * part,
                               5200 + 100 * line + 200 * part, name});
        names.push_back("DIAGONAL " + std::to_string(line));
    }
    open_named_set(streets, names);
    redraw_map();
    EXPECT_GT(label_count, 20);
    EXPECT_EQ(overlapping_labels(), std::vector<std::string>{});
}

class SampleTownNames : public ::testing::TestWithParam<VideoMode> {};
ON_ALL_THREE_ADAPTERS(SampleTownNames);

TEST_P(SampleTownNames, NeverOverlapAtAnyZoom) {
    ViewMachine view(GetParam());
    TestFolder& folder = view.console.folder;
    const std::filesystem::path data = std::filesystem::path(KARTOVA_SOURCE_DIR) / "data";
    for (const char* name : {"town.tx1", "town.tx2"}) std::filesystem::copy_file(data / name, folder / name);
    ASSERT_EQ(run_program("kv-t2s", {"town", "raw"}, folder.path()).status, 0);
    ASSERT_EQ(run_program("kv-sort", {"raw", "town"}, folder.path()).status, 0);
    std::filesystem::copy_file(folder / "raw.kv3", folder / "town.kv3");
    ASSERT_EQ(run_program("kv-index", {"town"}, folder.path()).status, 0);
    area_descriptor(AreaNumber::A).base_name = "town";
    ASSERT_TRUE(open_street_set(AreaNumber::A));
    show_main_map();
    const Box main_map = map_view.window;
    for (const int parts : {1, 2, 3}) {
        const int width = (main_map.x2 - main_map.x1) / parts;
        for (int column = 0; column < parts; ++column) {
            const auto x1 = static_cast<std::int16_t>(main_map.x1 + column * width);
            map_view.window = {x1, main_map.y1, static_cast<std::int16_t>(x1 + width), main_map.y2};
            redraw_map();
            SCOPED_TRACE("view from x " + std::to_string(x1) + ", width " + std::to_string(width));
            EXPECT_GT(label_count, 0);
            EXPECT_EQ(overlapping_labels(), std::vector<std::string>{});
            if (const char* pictures = std::getenv("KARTOVA_PICTURES")) {
                const std::string name = "town-names-" + std::string(adapter_name(GetParam())) + "-" +
                                         std::to_string(parts) + "-" + std::to_string(column) + ".png";
                EXPECT_TRUE(view.console.machine.save_png(std::filesystem::path(pictures) / name));
            }
        }
    }
}

}  // namespace
