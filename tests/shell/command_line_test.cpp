/*
 * Checks how command-line arguments are told apart and read: data files by name, options by
 * prefix, a set's base name and the number in an option. Each table row pairs an input with the
 * result wanted, and the loop streams that input into the failure message, so a failing row can be
 * told from its neighbours.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shell/command_line.h"

namespace {

struct KindCase {
    const char* argument;
    DataFileKind kind;
};

TEST(CommandLine, DataFilesAreNamedByTheirLastComponent) {
    // Folders must not decide the kind: "maps.pl/city.kv1" is a street set and "maps.kv/city" is
    // nothing. With two extensions the first counts, so "odd.kv1.pl" is a street set too.
    const KindCase cases[] = {
        {"city.kv1", DataFileKind::street_set},
        {"CITY.KV1", DataFileKind::street_set},
        {"/apps/city.kv1", DataFileKind::street_set},
        {"c:\\maps\\town.Kv3", DataFileKind::street_set},
        {"../v1.2/city", DataFileKind::none},
        {"maps.kv/city", DataFileKind::none},
        {"places.pl", DataFileKind::place_file},
        {"maps.pl/city.kv1", DataFileKind::street_set},
        {"odd.kv1.pl", DataFileKind::street_set},
        {"/AP", DataFileKind::none},
        {"/Z=3", DataFileKind::none},
    };
    for (const KindCase& c : cases) EXPECT_EQ(data_file_kind(c.argument), c.kind) << c.argument;
}

struct OptionCase {
    std::vector<std::string> arguments;
    const char* option;
    std::optional<std::string> found;
};

// The result is the whole matching argument in capitals, so "/cga" comes back as "/CGA" and
// "/CGA2" keeps its tail. "/apps/city.kv1" also begins with "/ap", yet must not be taken for that
// option.
TEST(CommandLine, AnOptionIsTheFirstArgumentThatBeginsWithIt) {
    const OptionCase cases[] = {
        {{"/cga"}, "/CGA", "/CGA"},
        {{"/CGA2"}, "/CGA", "/CGA2"},
        {{"town.kv1", "/hga"}, "/HGA", "/HGA"},
        {{"/apps/city.kv1"}, "/AP", std::nullopt},
        {{"/apps/city.kv1", "/ap"}, "/AP", "/AP"},
        {{"/zoo.pl"}, "/Z=", std::nullopt},
        {{"/z=12", "/z=7"}, "/Z=", "/Z=12"},
        {{"x/CGA"}, "/CGA", std::nullopt},
        {{}, "/EGA", std::nullopt},
    };
    for (const OptionCase& c : cases) {
        EXPECT_EQ(find_option(c.arguments, c.option), c.found) << c.option;
        // In these rows a dot anywhere marks a data file; the empty list has none and gives false.
        EXPECT_EQ(args_name_data_files(c.arguments),
                  std::any_of(c.arguments.begin(), c.arguments.end(),
                              [](const std::string& a) { return a.find('.') != std::string::npos; }));
    }
}

TEST(CommandLine, ASetKeepsItsFolderAndIsCutAtTheFirstDotOfItsName) {
    EXPECT_EQ(street_set_base_name("city.kv1"), "CITY");
    EXPECT_EQ(street_set_base_name("../v1.2/city.kv1"), "../v1.2/CITY");
    EXPECT_EQ(street_set_base_name("/work/Maps/san.fran.kv1"), "/work/Maps/SAN");
    EXPECT_EQ(street_set_base_name("c:\\Maps\\town.kv2"), "c:\\Maps\\TOWN");
}

struct WidthCase {
    const char* option;
    std::optional<int> width;
};

TEST(CommandLine, TheLocatedPlacesWidthIsASignedDecimal) {
    // The range is that of a signed 16-bit number: 32767 passes and 32768 gives no value. Text
    // after the digits is dropped, but at least one digit is needed.
    const WidthCase cases[] = {
        {"/Z=0", 0},         {"/Z=-1", -1},           {"/Z=+250", 250},        {"/Z= 12", 12},
        {"/Z=12AB", 12},     {"/Z=32767", 32767},     {"/Z=-32768", -32768},   {"/Z=32768", std::nullopt},
        {"/Z=ABC", std::nullopt}, {"/Z=", std::nullopt}, {"/Z=-", std::nullopt}, {"/Z=99999999999999999999", std::nullopt},
    };
    for (const WidthCase& c : cases) EXPECT_EQ(located_places_width(c.option), c.width) << c.option;
}

}  // namespace
