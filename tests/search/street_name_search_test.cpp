// The street name search: the entry read as the street of an address, the walk over the names of the three
// areas with its progress and ESC, the list in pages of ten, one match taken without a list, and no match.
#include "search/street_name_search.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "street_search_fixture.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The items of a list: the letter of each entry, then the name.
std::vector<std::string> lettered(const std::vector<std::string>& names, bool with_more) {
    std::vector<std::string> items;
    if (with_more) items.emplace_back("... (more)");
    for (std::size_t place = 0; place < names.size(); ++place)
        items.push_back(std::string(1, static_cast<char>('A' + place)) + ". " + names[place]);
    items.emplace_back("ESC");
    return items;
}

std::vector<std::string> slice(const std::vector<std::string>& names, std::size_t from, std::size_t to) {
    return {names.begin() + static_cast<std::ptrdiff_t>(from), names.begin() + static_cast<std::ptrdiff_t>(to)};
}

// Each name gets a short street of its own in the view, one below the other.
NamedSet set_of_names(std::vector<std::string> names) {
    NamedSet set{std::move(names), {}, {}};
    for (std::int32_t name = 0; name < static_cast<std::int32_t>(set.names.size()); ++name)
        set.streets.push_back({6000, 5500 + 10 * name, 6100, 5500 + 10 * name, name});
    return set;
}

class NameSearch : public ::testing::Test {
protected:
    // Starts the search and types the entry; the search runs until it first waits for the user.
    void search(StreetNameSearchMode mode, std::string_view entry) {
        town_.run([this, mode] { result_ = street_name_search(mode); });
        town_.enter(entry);
    }

    // Every name that the search offers for the entry, over all its pages, leaving each list with ESC; the one
    // name taken without a list; none when the search said so.
    std::vector<std::string> names_found(std::string_view entry) {
        search(StreetNameSearchMode::choose_only, entry);
        std::vector<std::string> found;
        while (!town_.ended()) {
            const std::vector<std::string> items = town_.shown_list();
            if (items.empty()) {
                EXPECT_THAT(town_.message_line(), HasSubstr("not found."));
                town_.press('x');
                break;
            }
            for (const std::string& item : items)
                if (item.size() > 3 && item[1] == '.' && item[2] == ' ') found.push_back(item.substr(3));
            if (items.front() == "... (more)") town_.press('.');
            else town_.press_escape();
        }
        if (result_.end == StreetNameSearchEnd::chosen) {
            EXPECT_TRUE(fetch_name(result_.name_number, result_.area));
            found.push_back(current_name);
        }
        return found;
    }

    StreetSearchMachine town_;
    StreetNameSearchResult result_;
};

TEST_F(NameSearch, TheMatchesComeInPagesOfTenAndTheLastPageWithoutMore) {
    std::vector<std::string> elms = numbered_names("ELM", 12);
    std::vector<std::string> names = elms;
    names.insert(names.begin() + 4, "OAK S");
    town_.open(AreaNumber::A, "town", set_of_names(names));
    town_.draw_map();
    search(StreetNameSearchMode::choose_only, "elm");
    EXPECT_THAT(town_.shown_list(), ElementsAreArray(lettered(slice(elms, 0, 10), true)));
    town_.press('.');
    EXPECT_THAT(town_.shown_list(), ElementsAreArray(lettered(slice(elms, 10, 12), false)));
    town_.press('b');
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(result_.end, StreetNameSearchEnd::chosen);
    EXPECT_EQ(result_.name_number, 12);  // ELM 12, after OAK S
    EXPECT_EQ(result_.area, AreaNumber::A);
}

TEST_F(NameSearch, ExactlyTenMatchesOfferMoreWhichFindsNothingFurther) {
    town_.open(AreaNumber::A, "town", set_of_names(numbered_names("ELM", 10)));
    town_.draw_map();
    search(StreetNameSearchMode::choose_only, "elm");
    EXPECT_THAT(town_.shown_list(), ElementsAreArray(lettered(numbered_names("ELM", 10), true)));
    town_.press('.');
    EXPECT_EQ(town_.message_line(), "Street name [ELM] not found.   strike any key");
    town_.press('x');
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(result_.end, StreetNameSearchEnd::none);
}

TEST_F(NameSearch, OneMatchIsTakenWithoutAListAndShownAtOnce) {
    town_.open(AreaNumber::A, "town", set_of_names({"ELM 01", "OAK S", "ELM 02"}));
    town_.draw_map();
    search(StreetNameSearchMode::choose_only, "oak");
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(result_.end, StreetNameSearchEnd::chosen);
    EXPECT_EQ(result_.name_number, 1);

    // Shown, and chosen however the user leaves the street.
    search(StreetNameSearchMode::show, "oak");
    EXPECT_TRUE(town_.shown_list().empty());
    EXPECT_THAT(town_.message_line(), HasSubstr("Street: OAK S"));
    town_.press_escape();
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(result_.end, StreetNameSearchEnd::chosen);
    EXPECT_EQ(result_.name_number, 1);
}

TEST_F(NameSearch, ANameInTwoAreasIsListedOncePerArea) {
    town_.open(AreaNumber::A, "north", set_of_names({"ELM S", "OAK S"}));
    town_.open(AreaNumber::C, "south", set_of_names({"OAK S", "PINE S"}));
    town_.draw_map();
    search(StreetNameSearchMode::choose_only, "oak st");
    EXPECT_THAT(town_.shown_list(), ElementsAre("A. OAK S", "B. OAK S", "ESC"));
    town_.press('b');
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(result_.end, StreetNameSearchEnd::chosen);
    EXPECT_EQ(result_.name_number, 0);
    EXPECT_EQ(result_.area, AreaNumber::C);
}

// The entry is read as the street of an address: the street-type word becomes its letter and a direction
// before the name is dropped, while "@", "*" and "?" reach the comparison.
TEST_F(NameSearch, TheEntryIsTheStreetOfAnAddressAndKeepsItsPatternCharacters) {
    const std::vector<std::string> names = {"MAIN RD", "MAIN ROAD", "MAPLE A", "MERLE", "MILLE", "WOOD A",
                                            "WEED A",  "21ST S",    "101ST A", "1ST S", "NORTH", "MAINE S"};
    town_.open(AreaNumber::A, "town", set_of_names(names));
    town_.draw_map();
    struct Case {
        std::string entry;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"main road", {"MAIN RD", "MAIN ROAD"}},
        {"n main rd", {"MAIN RD", "MAIN ROAD"}},
        {"main", {"MAIN RD", "MAIN ROAD", "MAINE S"}},
        {"M??LE", {"MAPLE A", "MERLE", "MILLE"}},
        {"@wuud ave", {"WOOD A", "WEED A"}},
        {"*1st", {"21ST S", "101ST A", "1ST S"}},
        {"1st street", {"1ST S"}},
        {"north", {"NORTH"}},
        {"#4", names},
        {"maple road", {}},
    };
    for (const Case& c : cases) EXPECT_THAT(names_found(c.entry), ElementsAreArray(c.found)) << c.entry;
}

TEST_F(NameSearch, NoMatchIsToldWithThePatternAsSearched) {
    town_.open(AreaNumber::A, "town", set_of_names({"ELM S"}));
    town_.draw_map();
    search(StreetNameSearchMode::show, "N Oak  Hill avenue");
    EXPECT_EQ(town_.message_line(), "Street name [OAK HILL A] not found.   strike any key");
    town_.press('x');
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(result_.end, StreetNameSearchEnd::none);
}

TEST_F(NameSearch, AnEmptyEntryOrEscCancels) {
    town_.open(AreaNumber::A, "town", set_of_names({"ELM S"}));
    town_.draw_map();
    town_.run([this] { result_ = street_name_search(StreetNameSearchMode::show); });
    EXPECT_THAT(town_.screen(), HasSubstr("SEARCHING FOR A NAME:"));
    EXPECT_THAT(town_.message_line(), HasSubstr("Street Name Search - Enter name:"));
    town_.press_enter();
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(result_.end, StreetNameSearchEnd::cancelled);
    EXPECT_THAT(town_.screen(), Not(HasSubstr("SEARCHING FOR A NAME:")));

    town_.run([this] { result_ = street_name_search(StreetNameSearchMode::show); });
    town_.machine().type("elm").press(BIOS_KEY_ESC);
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(result_.end, StreetNameSearchEnd::cancelled);
}

// ESC stops the walk over the names at once, the matches found so far with it; the count of names walked
// shows at every 500th.
TEST_F(NameSearch, EscDuringTheWalkDropsTheMatchesFoundSoFar) {
    std::vector<std::string> names = {"ELM 01", "ELM 02"};
    for (int number = 0; number < 3000; ++number) names.push_back("X" + std::to_string(number));
    NamedSet set{names, {{6000, 6000, 6100, 6000, 0}}, {}};
    town_.open(AreaNumber::A, "town", set);
    town_.draw_map();
    town_.run([this] { result_ = street_name_search(StreetNameSearchMode::show); });
    // One poll for each name walked, after a few for the entry.
    town_.machine().press_escape_at_poll(1200);
    town_.enter("elm");
    ASSERT_TRUE(town_.ended());
    EXPECT_EQ(result_.end, StreetNameSearchEnd::cancelled);
    const std::string line = town_.message_line();
    EXPECT_EQ(line.substr(0, 6), "ELM 02");
    ASSERT_GE(line.size(), 74U);
    EXPECT_EQ(line.substr(60, 14), "names:[  1000]");
    EXPECT_TRUE(town_.shown_list().empty());
}

}  // namespace
