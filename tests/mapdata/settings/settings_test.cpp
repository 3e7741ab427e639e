/*
 * Tests the settings file from reading to replacement, and the accessors that turn stored values
 * into usable ones. Reading and writing work on one global record and on the current folder, so
 * the fixture gives each test its own folder, adapter and fresh record. Failures of single file
 * calls are forced by running a small probe program under strace, since they cannot be brought
 * about reliably from within the test. The last test shows the division of work: the record keeps
 * whatever was stored, and values out of range are replaced only when they are asked for.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

#include "common/display/adapter.h"
#include "common/display/colors.h"
#include "mapdata/settings.h"
#include "mapdata/settings_in_use.h"
#include "platform/pc/ega_palette.h"
#include "settings_bytes.h"
#include "support/program_run.h"

namespace {

// The adapter code comes first and the colours after it, so that both globals belong to the same
// adapter by the time defaults are taken from them.
void use_adapter(Adapter adapter) {
    adapter_code = adapter;
    set_ui_colors();
}

// Each test runs inside its own folder, on EGA, with the settings as at start-up.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The old folder has to be noted before the change, or TearDown could not go back to it.
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_.path());
        // The adapter is chosen before any settings are read, because the defaults depend on it,
        // as the scale bar's height does.
        use_adapter(Adapter::ega);
        settings = SettingsRecord{};
    }
    // Leaves the folder while folder_ still exists; the member is destroyed only after TearDown.
    void TearDown() override { std::filesystem::current_path(previous_); }

    // Compares as bytes rather than field by field, so that bytes belonging to no field count as
    // well.
    [[nodiscard]] static Bytes settings_in_memory() {
        const SettingsBytes bytes = encode_settings_record(settings);
        return {bytes.begin(), bytes.end()};
    }

    TestFolder folder_;
    std::filesystem::path previous_;
};

}  // namespace

TEST_F(SettingsFile, WithoutAFileTheDefaultsAreUsedAndWrittenByteForByte) {
    // A missing file is a normal start, not an error: the state says absent and the record holds
    // the defaults.
    EXPECT_EQ(read_settings(), SettingsFileState::absent);
    EXPECT_EQ(settings_in_memory(), settings_bytes());

    ASSERT_TRUE(write_settings());
    // The listing shows that the new file has its final name and that nothing was left over from
    // writing it.
    EXPECT_EQ(folder_.files(), std::vector<std::string>{"kartova.set"});
    EXPECT_EQ(folder_.read("kartova.set"), settings_bytes());
}

TEST_F(SettingsFile, TheScaleBarStartsHigherOnTheCgaScreen) {
    for (const auto& [adapter, scale_bar_y] : {std::pair{Adapter::cga, 170}, {Adapter::ega, 350},
                                                {Adapter::hercules, 350}}) {
        use_adapter(adapter);
        // Called again for each adapter, since the defaults are worked out at the time of the call
        // and do not follow a later change of adapter.
        settings_defaults(settings);
        EXPECT_EQ(settings.scale_bar_y, scale_bar_y) << int(adapter);
        EXPECT_EQ(settings.text_color, color_yellow) << int(adapter);
    }
}

// The defaults overwrite every field, and only the fields.
TEST_F(SettingsFile, DefaultsLeaveTheBytesOfNoFieldAsTheyAre) {
    // Every field starts away from its default, so one that settings_defaults forgot would keep
    // its odd value and show.
    SettingsBytesByHand changed = distinctive_settings_fields();
    // Texts as in the defaults: a shorter text leaves the bytes behind its end mark as they were.
    const SettingsBytesByHand default_texts;
    changed.street_directory = default_texts.street_directory;
    changed.place_directory = default_texts.place_directory;
    changed.type_names = default_texts.type_names;
    for (size_t k = 0; k < changed.setups.size(); ++k)
        changed.setups[k].search_type = default_texts.setups[k].search_type;
    // The expectation is the default file with only the bytes outside the fields taken from the
    // changed one: 9, 217 to 225, 235 and 243.
    const SettingsBytesByHand unused_bytes_set{.byte_9 = changed.byte_9, .bytes_217 = changed.bytes_217,
                                               .byte_235 = changed.byte_235, .byte_243 = changed.byte_243};
    const Bytes file = settings_bytes(changed);
    SettingsRecord record = decode_settings_record(std::span<const std::uint8_t, SETTINGS_RECORD_SIZE>(file));

    settings_defaults(record);
    const SettingsBytes bytes = encode_settings_record(record);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.end()), settings_bytes(unused_bytes_set));
}

TEST_F(SettingsFile, TakesTheFirst890BytesAsTheyStand) {
    SettingsBytesByHand fields{.background = 5, .text_color = 11};
    // Help offsets come back as stored, 0 included, although the default for an unset one is -1.
    fields.help_offsets[0] = 0, fields.help_offsets[1] = 812;
    fields.street_directory = "MAPS\\", fields.place_directory = "C:";
    Bytes file = settings_bytes(fields);
    // The three bytes behind the 890 must neither make the file invalid nor reach the record.
    file.insert(file.end(), {1, 2, 3});
    // The name is written in capitals here, while the program's own file is in small letters: the
    // reader has to find it whatever the case.
    folder_.write("KARTOVA.SET", file);

    EXPECT_EQ(read_settings(), SettingsFileState::read);
    EXPECT_EQ(settings_in_memory(), settings_bytes(fields));
    // Reading also puts the background into palette register 0, so the loaded colour takes effect
    // without a further call.
    EXPECT_EQ(ega_palette_register(0), 5);
}

// A short file was read: it gives the defaults, and is replaced at the end like a missing one.
TEST_F(SettingsFile, AShortFileGivesTheDefaultsAndStaysAsItWas) {
    // Background and grid lie at the very start of the file, so taking over part of a short file
    // would show in the record.
    const Bytes full = settings_bytes({.background = 5, .grid = 1});
    // The lengths are an empty file, half of the first number, an end inside the place token
    // setups, and one byte short of a full record.
    for (const size_t length : {size_t{0}, size_t{1}, size_t{100}, size_t{889}}) {
        // A fresh record for each length, so that nothing left by the round before can pass for a
        // result of this one.
        settings = SettingsRecord{};
        folder_.write("kartova.set", Bytes(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length)));
        const auto before = folder_.contents();
        // The state is read, not unreadable: the file could be read, it was merely too short to
        // use.
        EXPECT_EQ(read_settings(), SettingsFileState::read) << length;
        EXPECT_EQ(settings_in_memory(), settings_bytes()) << length;
        // Reading must not repair or remove the short file; replacing it is left to
        // write_settings.
        EXPECT_TRUE(folder_.contents() == before) << length;
    }
}

// A file that is there but cannot be read gives the defaults too, and is told apart from a missing one. A file
// without a read bit cannot be read by root either.
TEST_F(SettingsFile, AFileThatCannotBeReadGivesTheDefaultsAndIsToldFromAMissingOne) {
    const Bytes file = settings_bytes({.background = 5, .grid = 1});
    // Two kinds of obstacle: a folder that bears the file's name, and a file whose only permission
    // is the owner's to write.
    for (const auto& [what, make] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"a folder", [&] { std::filesystem::create_directory(folder_ / "kartova.set"); }},
             {"mode 0200",
              [&] {
                  folder_.write("kartova.set", file);
                  std::filesystem::permissions(folder_ / "kartova.set", std::filesystem::perms::owner_write);
              }},
         }) {
        // Clears away what the round before made, a folder as well as a file; in the first round
        // there is nothing to remove, which is no error.
        std::filesystem::remove_all(folder_ / "kartova.set");
        make();
        settings = SettingsRecord{};
        // Taken after the obstacle is made and before the read, so any difference comes from
        // read_settings.
        const auto before = folder_.contents();
        EXPECT_EQ(read_settings(), SettingsFileState::unreadable) << what;
        // The file with mode 0200 holds background 5 and grid 1, so these bytes also show that
        // none of its contents got through.
        EXPECT_EQ(settings_in_memory(), settings_bytes()) << what;
        EXPECT_TRUE(folder_.contents() == before) << what;
    }
}

TEST_F(SettingsFile, AReadOnlyFileIsNotReplaced) {
    const Bytes old = settings_bytes({.grid = 1});
    folder_.write("kartova.set", old);
    // Only the owner's read permission is left: the file can be loaded but must not be written.
    std::filesystem::permissions(folder_ / "kartova.set", std::filesystem::perms::owner_read);
    ASSERT_EQ(read_settings(), SettingsFileState::read);
    // Memory and file now differ, so a replacement would be visible in the bytes compared below.
    settings.grid_on = 0;
    EXPECT_FALSE(write_settings());
    // The refusal must not leave a second file in the folder either. That matters because a
    // replacement by renaming depends on the folder's permissions, not on the file's, and would
    // otherwise go through.
    EXPECT_EQ(folder_.files(), std::vector<std::string>{"kartova.set"});
    EXPECT_EQ(folder_.read("kartova.set"), old);
}

// The probe reads the settings, switches the grid on and writes them; a failing file call at any step of the
// replacement leaves the old file whole and nothing beside it.
TEST(SettingsReplacement, AFailedWriteKeepsTheOldFile) {
    const Bytes old = settings_bytes();
    // One failure for each step of the replacement: no space when writing, an error when flushing
    // to disk, and an error when the new file takes the old one's name. when=1 hits the first such
    // call. The elements are turned into std::string so that they can be joined to the option
    // text.
    for (const std::string injection :
         {"write:error=ENOSPC:when=1", "fsync:error=EIO:when=1", "rename:error=EIO:when=1"}) {
        TestFolder folder;
        folder.write("kartova.set", old);
        const auto before = folder.contents();
        // strace follows child processes, throws its own log away and ends with the exit status of
        // the program it ran, so status 1 is the probe's report that write_settings failed. The
        // probe's printed word stays in the stdio buffer until exit unless the output is a
        // terminal, so the first write is the one to the settings file.
        const ProgramRun run = run_program("mapdata_settings_probe", {}, folder.path(),
                                           {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "inject=" + injection});
        EXPECT_EQ(run.status, 1) << injection << run.err;
        // Comparing the whole folder covers both promises at once: the old bytes are intact and no
        // temporary file is left.
        EXPECT_TRUE(folder.contents() == before) << injection;
    }

    // The same run without a failure has to succeed and switch the grid on; otherwise the failures
    // above could have had some other cause.
    TestFolder folder;
    folder.write("kartova.set", old);
    const ProgramRun run = run_program("mapdata_settings_probe", {}, folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(folder.read("kartova.set"), settings_bytes({.grid = 1}));
}

// A failed open or read of the file (the probe's first call on it fails) is told from a missing file.
TEST(SettingsReading, AFailedOpenOrReadIsNotAMissingFile) {
    struct Case {
        std::string injection;  // a failure of the first such call on kartova.set; empty: none
        bool file_there;
        std::string found;
    };
    // The first two cases run without strace and fix the ordinary answers. In the others the file
    // is there, so anything but unreadable would mean that an error was taken for absence or for
    // success.
    const std::vector<Case> cases = {
        {"", false, "absent"},
        {"", true, "read"},
        {"openat:error=EIO", true, "unreadable"},
        {"openat:error=ENOSPC", true, "unreadable"},
        {"pread64:error=EIO", true, "unreadable"},
    };
    for (const Case& c : cases) {
        TestFolder folder;
        if (c.file_there) folder.write("kartova.set", settings_bytes());
        // An empty wrapper runs the probe directly.
        std::vector<std::string> wrapper;
        if (!c.injection.empty()) {
            // The call's name is the part before the colon: openat:error=EIO gives openat.
            const std::string call = c.injection.substr(0, c.injection.find(':'));
            // -P limits tracing to calls on the settings file. Without it, when=1 would strike the
            // first openat or pread64 of the process, such as the loader opening a library, and
            // the probe would not get as far as the settings.
            wrapper = {"strace", "-f", "-qq", "-o", "/dev/null", "-P", "kartova.set",
                       "-e", "trace=" + call, "-e", "inject=" + c.injection + ":when=1"};
        }
        const ProgramRun run = run_program("mapdata_settings_probe", {}, folder.path(), wrapper);
        // Only the printed word is compared; the exit status tells about the write that follows
        // and is of no concern here.
        EXPECT_EQ(run.out, c.found) << c.injection << run.err;
    }
}

TEST_F(SettingsFile, FieldsOutOfRangeAreTakenAsTheirDefaultsOrTheLargestColour) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();
    using Store = std::function<void(SettingsRecord&)>;
    using InUse = std::function<double(const SettingsRecord&)>;
    // One row stores a single value in a record of defaults and names the value its accessor must
    // give. Results are compared as double, which holds the switches, colours and sizes used here
    // exactly, so one table serves all types of field.
    struct Case {
        const char* what;
        Store store;
        InUse in_use;
        double expected;
        Adapter adapter = Adapter::ega;
    };
    // Colours from 0 to 15 and the XOR value 127 are kept on EGA. Anything else becomes the
    // adapter's largest colour, not the default: 16 gives 15 although the default text colour is
    // 14. On Hercules 4 gives 3.
    const auto text = [](const SettingsRecord& r) { return text_color_in_use(r); };
    // The type is an index into sixteen colours. Asking for type 16 must not read past the array;
    // it gives the largest colour, 15.
    const auto type_3_color = [](const SettingsRecord& r) { return street_type_color_in_use(r, 3); };
    // A switch counts only as 0 or 1; any other value falls back to that switch's own default. So
    // 2 turns the grid off, whose default is 0, but shows the places, whose default is 1.
    const auto grid = [](const SettingsRecord& r) { return grid_on_in_use(r); };
    // A stored 2 gives the default, shown, but a type of -1 has no switch at all and counts as not
    // shown.
    const auto type_4_shown = [](const SettingsRecord& r) { return street_type_switch_in_use(r, 4); };
    // The modes run from 0 to 2; a 3 gives the default 2.
    const auto names_mode = [](const SettingsRecord& r) { return int(street_names_mode_in_use(r)); };
    // Only 1 means kilometres. A 2 falls back to miles and is not treated as merely being
    // different from zero.
    const auto metric = [](const SettingsRecord& r) { return int(metric_units_in_use(r)); };
    // Sizes 0 to 10 are kept, both ends included. Beyond them the default depends on the owner: 5
    // for the default token, but 1 for a place token setup.
    const auto token_size = [](const SettingsRecord& r) { return default_token_size_in_use(r); };
    // The adjustments are kept from 0.1 to 1.0 and otherwise become 1.0. A value that is not a
    // number fails every comparison, so the range has to be tested in a way that turns it away; a
    // test for too small or too large would let it through.
    const auto width = [](const SettingsRecord& r) { return print_width_adjust_in_use(r); };
    // The rows stand on both sides of each limit where a limit exists. Fuel usage and travel cost
    // are replaced only when they are not finite: a fuel usage of 0 is kept, so code that divides
    // by it has to deal with zero itself.
    const std::vector<Case> cases = {
        {"text colour 15", [](auto& r) { r.text_color = 15; }, text, 15},
        {"text colour 16", [](auto& r) { r.text_color = 16; }, text, 15},
        {"text colour -1", [](auto& r) { r.text_color = -1; }, text, 15},
        {"text colour XOR", [](auto& r) { r.text_color = 127; }, text, 127},
        {"text colour 3 on CGA", [](auto& r) { r.text_color = 3; }, text, 3, Adapter::cga},
        {"text colour 4 on Hercules", [](auto& r) { r.text_color = 4; }, text, 3, Adapter::hercules},
        {"label colour 300", [](auto& r) { r.label_color = 300; }, [](auto& r) { return label_color_in_use(r); }, 15},
        {"compass colour 20", [](auto& r) { r.compass_color = 20; },
         [](auto& r) { return compass_color_in_use(r); }, 15},
        {"scale bar colour -5", [](auto& r) { r.scale_bar_color = -5; },
         [](auto& r) { return scale_bar_color_in_use(r); }, 15},
        {"token colour XOR", [](auto& r) { r.default_token_color = 127; },
         [](auto& r) { return default_token_color_in_use(r); }, 127},
        {"street type colour 99", [](auto& r) { r.street_type_colors[3] = 99; }, type_3_color, 15},
        {"street type colour 9", [](auto& r) { r.street_type_colors[3] = 9; }, type_3_color, 9},
        {"street type 16", [](auto&) {}, [](auto& r) { return street_type_color_in_use(r, 16); }, 15},
        {"setup colour 40", [](auto& r) { r.place_token_setups[0].color = 40; },
         [](auto& r) { return token_color_in_use(r.place_token_setups[0]); }, 15},
        {"background 7", [](auto& r) { r.background_color = 7; },
         [](auto& r) { return background_color_in_use(r); }, 7},
        {"background 8", [](auto& r) { r.background_color = 8; },
         [](auto& r) { return background_color_in_use(r); }, 7},
        {"background -1", [](auto& r) { r.background_color = -1; },
         [](auto& r) { return background_color_in_use(r); }, 7},

        {"grid 1", [](auto& r) { r.grid_on = 1; }, grid, 1},
        {"grid 2", [](auto& r) { r.grid_on = 2; }, grid, 0},
        {"auto scroll 255", [](auto& r) { r.auto_scroll = 255; }, [](auto& r) { return auto_scroll_in_use(r); }, 0},
        {"places 2", [](auto& r) { r.places_shown = 2; }, [](auto& r) { return places_shown_in_use(r); }, 1},
        {"place names 0", [](auto& r) { r.place_names_shown = 0; },
         [](auto& r) { return place_names_shown_in_use(r); }, 0},
        {"place names 9", [](auto& r) { r.place_names_shown = 9; },
         [](auto& r) { return place_names_shown_in_use(r); }, 1},
        {"compass 5", [](auto& r) { r.compass_on = 5; }, [](auto& r) { return compass_on_in_use(r); }, 1},
        {"scale bar 0", [](auto& r) { r.scale_bar_on = 0; }, [](auto& r) { return scale_bar_on_in_use(r); }, 0},
        {"street type switch 0", [](auto& r) { r.street_type_switches[4] = 0; }, type_4_shown, 0},
        {"street type switch 2", [](auto& r) { r.street_type_switches[4] = 2; }, type_4_shown, 1},
        {"street type -1 shown", [](auto&) {}, [](auto& r) { return street_type_switch_in_use(r, -1); }, 0},

        {"names mode 1", [](auto& r) { r.street_names_mode = 1; }, names_mode, 1},
        {"names mode 3", [](auto& r) { r.street_names_mode = 3; }, names_mode, 2},
        {"street name size 1", [](auto& r) { r.street_name_size = 1; },
         [](auto& r) { return int(street_name_size_in_use(r)); }, 1},
        {"street name size 2", [](auto& r) { r.street_name_size = 2; },
         [](auto& r) { return int(street_name_size_in_use(r)); }, 0},
        {"place name size -1", [](auto& r) { r.place_name_size = -1; },
         [](auto& r) { return int(place_name_size_in_use(r)); }, 0},
        {"metric 1", [](auto& r) { r.metric_units = 1; }, metric, int(DistanceUnits::kilometres)},
        {"metric 2", [](auto& r) { r.metric_units = 2; }, metric, int(DistanceUnits::miles)},
        {"token symbol 4", [](auto& r) { r.default_token_symbol = 4; },
         [](auto& r) { return int(default_token_symbol_in_use(r)); }, int(TokenSymbol::plus_sign)},
        {"token symbol 5", [](auto& r) { r.default_token_symbol = 5; },
         [](auto& r) { return int(default_token_symbol_in_use(r)); }, int(TokenSymbol::box)},
        {"token fill 2", [](auto& r) { r.default_token_fill = 2; },
         [](auto& r) { return default_token_fill_in_use(r); }, 0},
        {"setup symbol -1", [](auto& r) { r.place_token_setups[0].symbol = -1; },
         [](auto& r) { return int(token_symbol_in_use(r.place_token_setups[0])); }, int(TokenSymbol::box)},
        {"setup fill 3", [](auto& r) { r.place_token_setups[0].fill = 3; },
         [](auto& r) { return token_fill_in_use(r.place_token_setups[0]); }, 1},
        {"setup fill 0", [](auto& r) { r.place_token_setups[0].fill = 0; },
         [](auto& r) { return token_fill_in_use(r.place_token_setups[0]); }, 0},

        {"token size 10", [](auto& r) { r.default_token_size = 10; }, token_size, 10},
        {"token size 11", [](auto& r) { r.default_token_size = 11; }, token_size, 5},
        {"token size -1", [](auto& r) { r.default_token_size = -1; }, token_size, 5},
        {"setup size 0", [](auto& r) { r.place_token_setups[0].size = 0; },
         [](auto& r) { return token_size_in_use(r.place_token_setups[0]); }, 0},
        {"setup size 11", [](auto& r) { r.place_token_setups[0].size = 11; },
         [](auto& r) { return token_size_in_use(r.place_token_setups[0]); }, 1},

        {"fuel infinite", [=](auto& r) { r.fuel_usage = infinity; },
         [](auto& r) { return fuel_usage_in_use(r); }, 20.0},
        {"fuel not a number", [=](auto& r) { r.fuel_usage = not_a_number; },
         [](auto& r) { return fuel_usage_in_use(r); }, 20.0},
        {"fuel 0", [](auto& r) { r.fuel_usage = 0; }, [](auto& r) { return fuel_usage_in_use(r); }, 0.0},
        {"cost -infinite", [=](auto& r) { r.travel_cost = -infinity; },
         [](auto& r) { return travel_cost_in_use(r); }, 0.25},
        {"cost 1.5", [](auto& r) { r.travel_cost = 1.5; }, [](auto& r) { return travel_cost_in_use(r); }, 1.5},
        {"width 0.1", [](auto& r) { r.print_width_adjust = 0.1; }, width, 0.1},
        {"width 0.09", [](auto& r) { r.print_width_adjust = 0.09; }, width, 1.0},
        {"width 1.01", [](auto& r) { r.print_width_adjust = 1.01; }, width, 1.0},
        {"width -0.5", [](auto& r) { r.print_width_adjust = -0.5; }, width, 1.0},
        {"width not a number", [=](auto& r) { r.print_width_adjust = not_a_number; }, width, 1.0},
        {"height 0.5", [](auto& r) { r.print_height_adjust = 0.5; },
         [](auto& r) { return print_height_adjust_in_use(r); }, 0.5},
        {"height infinite", [=](auto& r) { r.print_height_adjust = infinity; },
         [](auto& r) { return print_height_adjust_in_use(r); }, 1.0},
    };
    for (const Case& c : cases) {
        // The adapter is set before the defaults are taken and stays set for the accessor, because
        // both depend on it. It is set for every row, so a CGA or Hercules row does not affect the
        // next one.
        use_adapter(c.adapter);
        SettingsRecord record;
        settings_defaults(record);
        // Stores after the defaults are in place, so the row's own value is the only one out of
        // the ordinary.
        c.store(record);
        // Equality is exact: kept values must come back unchanged, and a value that is not a
        // number would fail here, as it equals nothing.
        EXPECT_EQ(c.in_use(record), c.expected) << c.what;
    }
}
