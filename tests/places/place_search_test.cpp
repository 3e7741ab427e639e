// The place search on the scripted machine: the name search over the located places with its pages of ten and
// the match taken without a list, a place shown on the map inside and outside the view, the lists of the places
// in view with their marks in the default token, and the place names written onto the map.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/display/colors.h"
#include "common/display/drawing_types.h"
#include "common/display/map_frame.h"
#include "common/display/map_transform.h"
#include "common/display/screen_save.h"
#include "mapdata/place_table.h"
#include "mapdata/settings.h"
#include "mapdata/settings_default_values.h"
#include "places/place_name_search.h"
#include "places/place_search_menu.h"
#include "view/labels.h"
#include "view/map_rendering.h"
#include "view/view_fixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

namespace {

struct PlaceAt {
    Point point;
    std::string type;
    std::string name;
};

// NAME 01, NAME 02, ... up to the count.
std::vector<std::string> numbered(const std::string& stem, int count) {
    std::vector<std::string> names;
    for (int number = 1; number <= count; ++number)
        names.push_back(stem + (number < 10 ? " 0" : " ") + std::to_string(number));
    return names;
}

// The items of a place list: "... (more)" when asked for, each name behind its letter, then ESC.
std::vector<std::string> lettered(const std::vector<std::string>& names, std::size_t from, std::size_t to,
                                  bool with_more) {
    std::vector<std::string> items;
    if (with_more) items.emplace_back("... (more)");
    for (std::size_t place = from; place < to; ++place)
        items.push_back(std::string(1, static_cast<char>('A' + place - from)) + ". " + names[place]);
    items.emplace_back("ESC");
    return items;
}

// The view is 5000..10000 wide, the cursor at 7500, 6500; the command runs on the program's thread until it
// first waits for the user.
class PlaceSearch : public ::testing::Test {
protected:
    explicit PlaceSearch(VideoMode mode = VideoMode::ega) : view_(mode) {
        settings.compass_on = 0;
        settings.scale_bar_on = 0;
        compute_view();
    }

    static void add(const std::vector<PlaceAt>& places) {
        for (const PlaceAt& place : places)
            ASSERT_TRUE(append_place(place_record(place.point, place.type, place.name)));
    }
    // Places of the names, one beside the other in the view.
    static void add_in_view(const std::vector<std::string>& names) {
        for (std::size_t i = 0; i < names.size(); ++i)
            add({{{static_cast<std::int16_t>(6000 + 100 * i), 6000}, "INN", names[i]}});
    }

    void run(std::function<void()> command) { machine().run_program(std::move(command)); }
    void search(PlaceNameSearchMode mode, std::string_view entry) {
        run([this, mode] { result_ = find_place_by_name(mode); });
        machine().enter(entry);
    }
    void open_menu() { run([] { place_search_menu(); }); }
    ScriptedMachine& press(char c) { return machine().press(bios_key_for_character(static_cast<std::uint8_t>(c))); }
    ScriptedMachine& press_escape() { return machine().press(BIOS_KEY_ESC); }

    ScriptedMachine& machine() { return view_.console.machine; }
    [[nodiscard]] bool ended() const { return view_.console.machine.program_ended(); }
    [[nodiscard]] std::string row(int n) const { return view_.console.trimmed_row(n); }
    [[nodiscard]] std::string message_line() const { return row(24); }
    [[nodiscard]] std::string screen() const { return view_.console.machine.screen(); }
    // The items of the pop-up under the title, trimmed, up to ESC; empty when it is not shown.
    [[nodiscard]] std::vector<std::string> shown_items(std::string_view title = "--- Place List ---") const {
        std::vector<std::string> items;
        bool in_box = false;
        for (std::string text : view_.console.machine.screen_rows()) {
            std::replace(text.begin(), text.end(), '\x7f', ' ');  // a cell that holds no character: the frame
            text.erase(text.find_last_not_of(' ') + 1);
            text.erase(0, text.find_first_not_of(' '));
            if (text == title) {
                in_box = true;
            } else if (in_box && !text.empty()) {
                items.push_back(text);
                if (text == "ESC") break;
            }
        }
        return items;
    }
    // Text rows 1 to 23 of the text page, without the empty ones.
    [[nodiscard]] std::vector<std::string> text_page() const {
        std::vector<std::string> rows;
        for (int n = 1; n <= 23; ++n)
            if (!row(n).empty()) rows.push_back(row(n));
        return rows;
    }
    // What the map area shows, pixel by pixel.
    [[nodiscard]] std::vector<int> map_pixels() const {
        const ScreenImage shown = view_.console.machine.pixels();
        std::vector<int> pixels;
        for (int y = map_clip_y1; y <= map_clip_y2; ++y)
            for (int x = map_clip_x1; x <= map_clip_x2; ++x) pixels.push_back(shown.color_at(x, y));
        return pixels;
    }
    [[nodiscard]] int pixel_at(Point map, int dx = 0, int dy = 0) const {
        const ScreenPoint at = map_to_screen(map);
        return view_.console.machine.pixel(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
    }

    ViewMachine view_;
    PlaceNameSearchResult result_{PlaceNameSearchEnd::chosen, -2};
};

// Located for the name search means x or y not 0: a place at 0,0 is never found, one at 0,5 is.
TEST_F(PlaceSearch, OnlyPlacesWithXOrYNotZeroAreFound) {
    add({{{0, 0}, "INN", "INN ZERO"}, {{0, 5}, "INN", "INN EDGE"}, {{7000, 6000}, "INN", "INN MIDDLE"}});
    search(PlaceNameSearchMode::choose_only, "inn");
    EXPECT_THAT(shown_items(), ElementsAre("A. INN EDGE", "B. INN MIDDLE", "ESC"));
    press('a');
    ASSERT_TRUE(ended());
    EXPECT_EQ(result_.end, PlaceNameSearchEnd::chosen);
    EXPECT_EQ(result_.place_index, 1);

    search(PlaceNameSearchMode::choose_only, "inn z");
    EXPECT_EQ(message_line(), "Place [inn z] not found.   strike any key");
    press('x');
    ASSERT_TRUE(ended());
    EXPECT_EQ(result_.end, PlaceNameSearchEnd::none);
    EXPECT_EQ(result_.place_index, -1);
}

// After a full page, "more" goes on: nothing further ends with "not found", a single further match is taken
// without a list, two or more come as a last page without "more".
TEST_F(PlaceSearch, AfterAPageOfTenMoreFindsTheRest) {
    struct Case {
        int matches;
        std::vector<std::string> last_page;  // empty: no list after "more"
        PlaceNameSearchEnd end;
        int place_index;
    };
    const std::vector<std::string> elms = numbered("ELM", 12);
    const std::vector<Case> cases = {
        {10, {}, PlaceNameSearchEnd::none, -1},
        {11, {}, PlaceNameSearchEnd::chosen, 11},  // the eleventh ELM, after OAK
        {12, lettered(elms, 10, 12, false), PlaceNameSearchEnd::chosen, 12},
    };
    for (const Case& c : cases) {
        clear_places();
        std::vector<std::string> names(elms.begin(), elms.begin() + c.matches);
        names.insert(names.begin() + 3, "OAK");
        add_in_view(names);
        search(PlaceNameSearchMode::choose_only, "elm");
        EXPECT_THAT(shown_items(), ElementsAreArray(lettered(elms, 0, 10, true))) << c.matches;
        press('.');
        if (!c.last_page.empty()) {
            EXPECT_THAT(shown_items(), ElementsAreArray(c.last_page)) << c.matches;
            press('b');
        } else if (c.end == PlaceNameSearchEnd::none) {
            EXPECT_EQ(message_line(), "Place [elm] not found.   strike any key") << c.matches;
            press('x');
        }
        ASSERT_TRUE(ended()) << c.matches;
        EXPECT_EQ(result_.end, c.end) << c.matches;
        EXPECT_EQ(result_.place_index, c.place_index) << c.matches;
    }
}

// ESC is looked for at every located place: pressed half way through a long walk, it ends the search before
// the one match at the end is reached.
TEST_F(PlaceSearch, AnEmptyEntryOrEscDuringTheWalkCancels) {
    search(PlaceNameSearchMode::choose_only, "");
    ASSERT_TRUE(ended());
    EXPECT_EQ(result_.end, PlaceNameSearchEnd::cancelled);

    // The polls of the entry alone, with no place to walk.
    run([this] { result_ = find_place_by_name(PlaceNameSearchMode::choose_only); });
    const int at_entry = machine().poll_count();
    machine().enter("elm");
    const int entry_polls = machine().poll_count() - at_entry;
    press('x');
    ASSERT_EQ(result_.end, PlaceNameSearchEnd::none);

    constexpr int WALKED = 500;
    for (int i = 0; i < WALKED; ++i) add({{{7000, 7000}, "INN", "OAK"}});
    add({{{7000, 7000}, "INN", "ELM"}});
    run([this] { result_ = find_place_by_name(PlaceNameSearchMode::choose_only); });
    machine().press_escape_at_poll(entry_polls + WALKED / 2);
    machine().enter("elm");
    ASSERT_TRUE(ended());
    EXPECT_EQ(result_.end, PlaceNameSearchEnd::cancelled);
    EXPECT_EQ(result_.place_index, -1);
}

// In show mode a place chosen from the list gets the cursor and a yellow frame until a key, then the same list
// comes back with the map as it was.
TEST_F(PlaceSearch, ShowModeFramesEachChosenPlaceAndOffersTheListAgain) {
    redraw_map();
    const std::vector<int> map_before = map_pixels();
    add({{{6000, 6000}, "INN", "ELM INN"}, {{7000, 7000}, "INN", "ELM LODGE"}});
    search(PlaceNameSearchMode::show, "elm");
    ASSERT_THAT(shown_items(), ElementsAre("A. ELM INN", "B. ELM LODGE", "ESC"));
    press('b');
    EXPECT_EQ(map_cursor, (Point{7000, 7000}));
    EXPECT_EQ(message_line(), "Place: ELM LODGE     strike any key");
    for (const int d : {-11, -9, 9, 11}) {  // each side two lines beside a dark one, 10 pixels off the place
        EXPECT_EQ(pixel_at({7000, 7000}, d, 0), color_yellow) << d;
        EXPECT_EQ(pixel_at({7000, 7000}, 0, d), color_yellow) << d;
    }
    press('x');
    EXPECT_THAT(shown_items(), ElementsAre("A. ELM INN", "B. ELM LODGE", "ESC"));
    press_escape();
    ASSERT_TRUE(ended());
    EXPECT_EQ(result_.end, PlaceNameSearchEnd::cancelled);
    EXPECT_EQ(map_pixels(), map_before);
}

// A place outside the view is offered: NO changes nothing; YES centres the view at it. A place at 0,5 counts
// as located but lies outside every view, and the cursor stops at the map's edge.
TEST_F(PlaceSearch, APlaceOutsideTheViewIsFoundOnlyWhenTheUserSaysSo) {
    struct Case {
        Point place;
        char answer;
        Point cursor;
    };
    const Box view = map_view.window;
    const std::vector<Case> cases = {
        {{20000, 21000}, 'n', {7500, 6500}},
        {{20000, 21000}, 'y', {20000, 21000}},
        {{0, 5}, 'y', {1, 5}},
    };
    for (const Case& c : cases) {
        clear_places();
        map_view.window = view;
        map_cursor = {7500, 6500};
        redraw_map();
        add({{c.place, "INN", "FAR INN"}});
        search(PlaceNameSearchMode::show, "far");
        EXPECT_THAT(screen(), HasSubstr("is not within the screen")) << c.answer;
        EXPECT_THAT(shown_items("to find the place?"), ElementsAre("YES", "NO", "ESC"));
        press(c.answer);
        if (c.answer == 'y') {
            EXPECT_EQ(message_line(), "Place: FAR INN     strike any key");
            press('x');
        }
        ASSERT_TRUE(ended());
        EXPECT_EQ(result_.end, PlaceNameSearchEnd::chosen);
        EXPECT_EQ(map_cursor, c.cursor) << c.answer;
        if (c.answer == 'n') EXPECT_EQ(map_view.window, view);
        else EXPECT_EQ(point_outside_box(map_view.window, map_cursor), BoxSide::inside);
    }
}

// The lists take only the places in view, its edges included, and of those the ones whose type or name matches;
// the places listed are then marked on the map and counted.
TEST_F(PlaceSearch, TheListsTakeThePlacesInViewThatMatch) {
    const Box view = map_view.window;
    add({{{view.x1, view.y1}, "HOTEL", "EDGE INN"},
         {{static_cast<std::int16_t>(view.x1 - 1), 6000}, "HOTEL", "FAR INN"},
         {{7000, 6000}, "PARK", "PARK VIEW"},
         {{view.x2, view.y2}, "HOTEL", "CORNER HOTEL"},
         {{0, 5}, "HOTEL", "LOST INN"}});
    redraw_map();
    struct Case {
        char key;
        std::string pattern;  // typed at the prompt
        std::string prompt;
        std::vector<std::string> page;
        std::vector<int> marked;
    };
    const std::vector<Case> cases = {
        {'a', "", "", {"List of All Places (on the screen):", "EDGE INN", "PARK VIEW", "CORNER HOTEL"}, {0, 2, 3}},
        {'t', "hot", "Enter the type of place:", {"List of Places by type <hot>:", "EDGE INN", "CORNER HOTEL"}, {0, 3}},
        {'l', "*inn", "Place Name Search - enter name:", {"Place Name Search <*inn>:", "EDGE INN"}, {0}},
    };
    for (const Case& c : cases) {
        for (PlaceRecord& place : places_in_use()) place.not_drawn = true;
        open_menu();
        press(c.key);
        if (!c.prompt.empty()) {
            EXPECT_THAT(message_line(), HasSubstr(c.prompt)) << c.key;
            machine().enter(c.pattern);
        }
        std::vector<std::string> page = {"----------"};
        page.insert(page.end(), c.page.begin(), c.page.end());
        EXPECT_THAT(text_page(), ElementsAreArray(page)) << c.key;
        EXPECT_EQ(message_line(), "strike any key to continue ...") << c.key;
        press('x');
        EXPECT_EQ(message_line(), "--- Found: " + std::to_string(c.marked.size()) + " place(s) ---   strike any key")
            << c.key;
        std::vector<int> marked;
        for (int index = 0; index < place_count; ++index)
            if (!place_table[static_cast<std::size_t>(index)].not_drawn) marked.push_back(index);
        EXPECT_EQ(marked, c.marked) << c.key;
        press('x');
        ASSERT_TRUE(ended()) << c.key;
    }
}

TEST_F(PlaceSearch, AListOfNothingOrAnEmptyPatternShowsTheMenuAgain) {
    add_in_view({"ELM INN"});
    open_menu();
    press('l');
    machine().enter("oak");
    EXPECT_THAT(text_page(), ElementsAre("----------", "Place Name Search <oak>:", "*** Nothing Found ***"));
    press('x');
    EXPECT_THAT(screen(), HasSubstr("--- Place Search ---"));
    press('t');
    machine().enter("");
    EXPECT_THAT(screen(), HasSubstr("--- Place Search ---"));
    press_escape();
    ASSERT_TRUE(ended());
}

// Yes to the question takes the names off the screen, though they stay labels that a redraw keeping labels
// shows again; no keeps them on the saved screen.
TEST_F(PlaceSearch, PlaceNamesStayLabelsWhetherOrNotTheScreenKeepsThem) {
    settings.place_names_shown = SWITCH_OFF;
    add_in_view({"ELM INN", "OAK LODGE"});
    redraw_map();
    const std::vector<int> bare = map_pixels();
    const auto labels = [] {
        std::vector<std::string> texts;
        for (int slot = 0; slot < label_count; ++slot)
            if (label_table[static_cast<std::size_t>(slot)].live())
                texts.emplace_back(label_table[static_cast<std::size_t>(slot)].text_view());
        return texts;
    };
    for (const char answer : {'y', 'n'}) {
        clear_labels();
        restore_screen();
        open_menu();
        press('p');
        EXPECT_THAT(message_line(), HasSubstr("Do you want to clear the names?")) << answer;
        press(answer);
        ASSERT_TRUE(ended());
        EXPECT_THAT(labels(), ElementsAre("ELM INN", "OAK LODGE")) << answer;
        EXPECT_EQ(map_pixels() == bare, answer == 'y') << answer;
        restore_screen();  // what the saved screen holds
        EXPECT_EQ(map_pixels() == bare, answer == 'y') << answer;
    }
    redraw_map_keep_labels();
    EXPECT_NE(map_pixels(), bare);
}

// The menu sets the default token's colour for the adapter and leaves it so: pink on EGA, XOR elsewhere, where
// a mark over a lit token takes it off.
class PlaceMarks : public PlaceSearch, public ::testing::WithParamInterface<VideoMode> {
protected:
    PlaceMarks() : PlaceSearch(GetParam()) {}
};

TEST_P(PlaceMarks, TheListsMarkInPinkOnEgaAndInXorElsewhere) {
    // The setup's token is the default token's shape: its outline is lit before the mark.
    settings.place_token_setups[0] = {.search_type = "HOTEL", .symbol = 0, .fill = 0,
                                      .color = static_cast<std::int16_t>(color_yellow), .size = 5};
    settings.default_token_color = static_cast<std::int16_t>(color_green);
    const Point hotel{7000, 6000};
    add({{hotel, "HOTEL", "ELM INN"}});
    redraw_map();
    const int left_side = -6;  // trunc(5 x 1.25) pixels left of the centre
    const int lit = pixel_at(hotel, left_side);
    ASSERT_NE(lit, 0);
    open_menu();
    press('a');
    press('x');  // the marks are on the map until the count is read
    const bool ega = GetParam() == VideoMode::ega;
    EXPECT_EQ(pixel_at(hotel, left_side), ega ? color_pink : 0);
    press('x');
    ASSERT_TRUE(ended());
    EXPECT_EQ(settings.default_token_color, ega ? color_pink : XOR_COLOR);
    EXPECT_EQ(pixel_at(hotel, left_side), lit);
}

ON_ALL_THREE_ADAPTERS(PlaceMarks);

TEST_F(PlaceSearch, NameOpensTheSearchInShowModeAndEscLeavesTheMenu) {
    add_in_view({"ELM INN"});
    redraw_map();
    open_menu();
    for (const char* item : {" --- Place Search ---", "Name - find a place by name.", "All  - list all places on screen.",
                             "Type - list places by type.", "List - list places by name.",
                             "Print place names on the map.", "F1-Help information.", "ESC"})
        EXPECT_THAT(screen(), HasSubstr(item));
    press('n');
    EXPECT_THAT(screen(), HasSubstr("SEARCHING FOR A NAME:"));
    EXPECT_THAT(message_line(), HasSubstr("Enter place name: "));
    machine().enter("elm");
    EXPECT_EQ(message_line(), "Place: ELM INN     strike any key");
    press('x');
    ASSERT_TRUE(ended());
    EXPECT_EQ(map_cursor, (Point{6000, 6000}));

    open_menu();
    press_escape();
    ASSERT_TRUE(ended());
    EXPECT_THAT(screen(), ::testing::Not(HasSubstr("--- Place Search ---")));
}

}  // namespace
