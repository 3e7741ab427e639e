// Opening, creating and closing the sets of the three memory areas, with the partial and damaged sets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "mapdata/areas.h"
#include "mapdata/record_windows.h"
#include "mapdata/street_walk.h"
#include "store_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The smaller y of each street goes 100, 150, 400 and the spans are 50, 30 and 20, so all three
// keep the order and span of the sorted part and sort_max can be 3. One address stands for three
// streets. Tests that change these values should keep the rows in that order.
SetFiles small_town() {
    SetFiles set;
    set.streets = {{100, 100, 200, 150, 0}, {200, 150, 300, 180, 1}, {300, 400, 350, 420, 1}};
    set.header.sort_max = 3;
    set.header.mile_scale = 2.5;
    set.header.title = "Small Town";
    set.addresses = {{.left_a = 1, .left_b = 9, .left_zip = "12345"}};
    set.names = {"MAIN ST", "MILL RD"};
    return set;
}

// Replaces bytes in place and never grows the vector, so offset plus the length of the new bytes
// must stay within the existing ones.
void overwrite(Bytes& bytes, size_t offset, const Bytes& with) {
    std::copy(with.begin(), with.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
}

// put32 appends, so starting from an empty vector gives exactly the four bytes that overwrite then
// lays over a count in a header.
Bytes int32_bytes(std::int32_t value) {
    Bytes out;
    put32(out, value);
    return out;
}

// The files are named town but the set is asked for as town.map: the extension is dropped to find
// the files, while base_name keeps it. The scale of 2.5 reaches the global mile_scale because no
// other area is loaded.
TEST(Areas, AValidSetLoadsWithItsHeadersAndKeepsItsNameAsGiven) {
    StoreMachine store;
    store.write_set("town", small_town());
    ASSERT_TRUE(store.open(AreaNumber::B, "town.map"));
    EXPECT_THAT(store.last_notices, IsEmpty());
    const AreaDescriptor& area = area_descriptor(AreaNumber::B);
    EXPECT_EQ(area.base_name, "town.map");
    EXPECT_EQ(area.header.street_max, 3);
    EXPECT_EQ(area.header.map_title, "Small Town");
    EXPECT_EQ(area.name_total, 2);
    EXPECT_FALSE(area.edit_protected);
    EXPECT_EQ(mile_scale, 2.5);
}

// Each damaged or partial set is refused with its notice, leaves the area unused and changes no file.
TEST(Areas, DamagedAndPartialSetsAreRefusedWithTheirNotice) {
    struct Case {
        const char* what;
        std::function<void(TestFolder&)> damage;
        const char* notice;
    };
    // Builds a damage step that runs later, inside the loop, so the inner lambda captures the file
    // name and the change by copy; references would dangle once replace has returned.
    const auto replace = [](const char* name, std::function<void(Bytes&)> change) {
        return [=](TestFolder& folder) {
            Bytes bytes = folder.read(name);
            change(bytes);
            folder.write(name, bytes);
        };
    };
    // Every row starts from the intact set, so its damage is the one reason for the refusal. Byte
    // 11 is the last character of an identification such as STREET FILE1, 299 is one byte less
    // than a header, and offset 124 holds the street count, where 1000001 is the first value
    // refused.
    const Case cases[] = {
        {"no .kv4", [](TestFolder& f) { std::filesystem::remove(f / "town.kv4"); },
         "You need to run KV-INDEX on this file before using. "},
        {"no .kv5", [](TestFolder& f) { std::filesystem::remove(f / "town.kv5"); },
         "You need to run KV-INDEX on this file before using. "},
        {"wrong identification", replace("town.kv1", [](Bytes& b) { b[11] = '2'; }),
         "The input file (.KV1) is not a valid street file. "},
        {"wrong version", replace("town.kv1", [](Bytes& b) { b[27] = '1'; }),
         "The input file is not a version 3.0 street file. "},
        {"short .kv1", replace("town.kv1", [](Bytes& b) { b.resize(299); }),
         "The input file (.KV1) is not a valid street file. "},
        {"empty .kv1", replace("town.kv1", [](Bytes& b) { b.clear(); }),
         "The input file (.KV1) is not a valid street file. "},
        {"wrong .kv2", replace("town.kv2", [](Bytes& b) { b[11] = '9'; }),
         "The input file (KV2) is not a valid street file. "},
        {"short .kv2 header", replace("town.kv2", [](Bytes& b) { b.resize(120); }),
         "The input file (KV2) is not a valid street file. "},
        {"wrong .kv3", replace("town.kv3", [](Bytes& b) { b[0] = 's'; }),
         "The input file (KV3) is not a valid street file. "},
        {"short .kv3", replace("town.kv3", [](Bytes& b) { b.resize(40); }),
         "The input file (KV3) is not a valid street file. "},
        {"no .kv2 nor .kv4",
         [](TestFolder& f) {
             // A missing .kv2 alone would be created during the open. With .kv4 gone as well the
             // set is refused, and the comparison of the folder's contents shows that no new
             // address file is left behind.
             std::filesystem::remove(f / "town.kv2");
             std::filesystem::remove(f / "town.kv4");
         },
         "You need to run KV-INDEX on this file before using. "},
        {"no .kv2, wrong version",
         [](TestFolder& f) {
             // The same check against a bad .kv1: the missing address file must not appear when
             // the street header is refused.
             std::filesystem::remove(f / "town.kv2");
             Bytes bytes = f.read("town.kv1");
             bytes[27] = '1';
             f.write("town.kv1", bytes);
         },
         "The input file is not a version 3.0 street file. "},
        {"too many streets", replace("town.kv1", [](Bytes& b) { overwrite(b, 124, int32_bytes(1000001)); }),
         "Not enough memory (too many streets)."},
    };
    for (const Case& c : cases) {
        StoreMachine store;
        store.write_set("town", small_town());
        c.damage(const_cast<TestFolder&>(store.folder()));
        // Taken after the damage, so the later comparison shows only what the open itself did,
        // including a file it might have made.
        const auto before = store.folder().contents();

        EXPECT_FALSE(store.open(AreaNumber::A, "town")) << c.what;
        EXPECT_THAT(store.last_notices, ElementsAre(notice(c.notice))) << c.what;
        EXPECT_FALSE(area_descriptor(AreaNumber::A).used()) << c.what;
        // The set carries a scale of 2.5; a refused set must not leave that value in the global
        // scale.
        EXPECT_EQ(mile_scale, DEFAULT_MILE_SCALE) << c.what;
        EXPECT_EQ(store.folder().contents(), before) << c.what;
    }
}

// The upper edge of the limit: 1000000 passes where 1000001 is refused in the table above. Only
// the count in the header is raised, the file still holds three records, so the check works on the
// count and not on the file's size.
TEST(Areas, ExactlyAMillionStreetsIsNotTooMany) {
    StoreMachine store;
    Bytes kv1 = kv1_bytes(small_town().streets, small_town().header);
    overwrite(kv1, 124, int32_bytes(1000000));
    store.write_set("town", small_town());
    // Must follow write_set, which writes its own town.kv1 and would put the count of 3 back.
    store.folder().write("town.kv1", kv1);
    EXPECT_TRUE(store.open(AreaNumber::A, "town"));
}

// Short files are valid: a count beyond the records opens and its walk ends at the last record; a street
// beyond a short .KV2 has the empty address, a name beyond a short .KV4 no street.
TEST(Areas, ACountBeyondTheRecordsAndShortCompanionsStillOpen) {
    StoreMachine store;
    SetFiles set = small_town();
    // Leaves .KV2 with its header and no records.
    set.addresses.clear();
    store.write_set("town", set);
    Bytes kv1 = store.folder().read("town.kv1");
    // The sorted part now claims 5 streets and the whole file 40, while three records exist, so
    // both counts point past the end of the file.
    overwrite(kv1, 120, int32_bytes(5));
    overwrite(kv1, 124, int32_bytes(40));
    store.folder().write("town.kv1", kv1);
    Bytes kv3 = store.folder().read("town.kv3");
    // Offset 50 of .KV3 holds the name count: 7 names are claimed and two are stored.
    overwrite(kv3, 50, int32_bytes(7));
    store.folder().write("town.kv3", kv3);

    ASSERT_TRUE(store.open(AreaNumber::A, "town"));
    EXPECT_EQ(area_descriptor(AreaNumber::A).name_total, 7);
    std::vector<std::int32_t> walked;
    // The view covers all the streets of the set and shows every type, so a street left out of the
    // walk can only come from the counts or the records.
    StreetWalkView view{{1, 1, 32000, 32000}, {}};
    view.shown_types.fill(true);
    // The walk is driven by passing the last number back in, from WALK_START until WALK_END.
    // Trusting the count of 40 would carry it on past street 2.
    for (std::int32_t s = next_visible_street(WALK_START, AreaNumber::A, view); s != WALK_END;
         s = next_visible_street(s, AreaNumber::A, view))
        walked.push_back(s);
    EXPECT_THAT(walked, ElementsAre(0, 1, 2));
    // Street 2 exists but has no address record. A failed fetch resets the current address to the
    // empty one, so a caller never sees the address of an earlier street; the name fetch below
    // clears its text in the same way.
    EXPECT_FALSE(fetch_address(StreetNumber{2}));
    EXPECT_EQ(current_address, empty_address_record());
    EXPECT_FALSE(fetch_name(5, AreaNumber::A));
    EXPECT_EQ(current_name, "");
    read_name_index(1, AreaNumber::A);
    EXPECT_EQ(current_name_index, (NameIndexEntry{-1, -1}));
}

TEST(Areas, AMissingAddressFileIsCreatedSilentlyWithItsHeader) {
    StoreMachine store;
    store.write_set("town", small_town());
    std::filesystem::remove(store.folder() / "town.kv2");
    // Asked for in capitals while the files are in small letters: existing files are found
    // whatever their case, and the new file takes the name as given with a capital extension.
    ASSERT_TRUE(store.open(AreaNumber::A, "TOWN"));
    EXPECT_THAT(store.last_notices, IsEmpty());
    EXPECT_EQ(store.folder().read("TOWN.KV2"), companion_header_bytes("STREET FILE2"));
    EXPECT_FALSE(fetch_address(StreetNumber{0}));
    EXPECT_EQ(current_address, empty_address_record());
}

// An address file that stands but cannot be opened (a folder, a link to nothing) is never made anew.
TEST(Areas, AnAddressFileThatCannotBeOpenedIsNotCreatedAgain) {
    for (const bool as_folder : {true, false}) {
        StoreMachine store;
        store.write_set("town", small_town());
        const std::filesystem::path kv2 = store.folder() / "town.kv2";
        std::filesystem::remove(kv2);
        // The link points to gone.kv2, which does not exist, so the name town.kv2 is taken
        // although opening it fails.
        if (as_folder)
            std::filesystem::create_directory(kv2);
        else
            std::filesystem::create_symlink(store.folder() / "gone.kv2", kv2);
        EXPECT_FALSE(store.open(AreaNumber::A, "town")) << as_folder;
        EXPECT_THAT(store.last_notices, ElementsAre(notice("Problem creating address file. "))) << as_folder;
        // Creating a file through the dangling link would make its target, so the absence of
        // gone.kv2 shows that no creation went through it.
        EXPECT_FALSE(std::filesystem::exists(store.folder() / "gone.kv2")) << as_folder;
        EXPECT_FALSE(area_descriptor(AreaNumber::A).used()) << as_folder;
    }
}

TEST(Areas, AMissingSetIsCreatedEmptyOnYes) {
    StoreMachine store;
    // Unlike a set that loads, a created one loses the extension from base_name: new.set becomes
    // new.
    area_descriptor(AreaNumber::C).base_name = "new.set";
    bool created = false;
    // The x dismisses the first notice and the y answers the question.
    EXPECT_THAT(store.notices_of([&] { created = open_street_set(AreaNumber::C); }, "xy"),
                ElementsAre(notice("File new not found."), notice("Do you wish to create a new street file? ")));
    ASSERT_TRUE(created);
    EXPECT_EQ(area_descriptor(AreaNumber::C).base_name, "new");
    EXPECT_THAT(store.folder().files(), ElementsAre("new.KV1", "new.KV2", "new.KV3", "new.KV4", "new.KV5"));
    EXPECT_EQ(store.folder().read("new.KV1"), street_header_bytes({}));
    EXPECT_EQ(store.folder().read("new.KV2"), companion_header_bytes("STREET FILE2"));
    EXPECT_EQ(store.folder().read("new.KV3"), companion_header_bytes("STREET FILE3"));
    EXPECT_EQ(store.folder().read("new.KV4"), companion_header_bytes("STREET FILE4"));
    EXPECT_EQ(store.folder().read("new.KV5"), companion_header_bytes("STREET FILE5"));
}

// After a refusal the folder stays empty, without even an index file, and the area is free for
// another set.
TEST(Areas, AnsweringNoCreatesNothing) {
    StoreMachine store;
    EXPECT_FALSE(store.open(AreaNumber::A, "none"));
    EXPECT_THAT(store.last_notices,
                ElementsAre(notice("File none not found."), notice("Do you wish to create a new street file? ")));
    EXPECT_FALSE(area_descriptor(AreaNumber::A).used());
    EXPECT_THAT(store.folder().files(), IsEmpty());
}

// Creating never replaces a file of streets, addresses or names; the index files, which KV-INDEX rebuilds,
// may be replaced.
TEST(Areas, CreatingOverAnyStreetAddressOrNameFileChangesNothing) {
    // Even a standing town.kv1 gets the not-found notice here, with .kv3 and .kv5 absent, so the
    // user is asked and the create itself has to refuse.
    for (const char* standing : {"town.kv1", "town.kv2", "town.kv3"}) {
        StoreMachine store;
        store.folder().write(standing, {1, 2, 3});
        store.folder().write("town.kv4", {4});
        EXPECT_FALSE(store.open(AreaNumber::A, "town", "xy")) << standing;
        EXPECT_THAT(store.last_notices, ElementsAre(notice("File town not found."), notice("Do you wish"),
                                                    notice("Problem creating file. ")))
            << standing;
        EXPECT_THAT(store.folder().files(), ElementsAre(standing, "town.kv4")) << standing;
        EXPECT_EQ(store.folder().read(standing), (Bytes{1, 2, 3}));
        // The create could have replaced this index file, but it must stay as it was when the
        // create is refused.
        EXPECT_EQ(store.folder().read("town.kv4"), (Bytes{4}));
    }
}

// A header that cannot be written fails the create, which then removes the files it made.
TEST(Areas, AFailedHeaderWriteFailsTheCreateAndRemovesWhatItMade) {
    StoreMachine store;
    // A standing index file may be replaced by a create that succeeds; one that fails must leave
    // these two bytes alone and remove only its own files.
    store.folder().write("new.kv4", {4, 4});
    std::vector<std::string> notices;
    bool created = true;
    area_descriptor(AreaNumber::A).base_name = "new";
    {
        // A limit of 100 bytes is below the 300 of a header, so the first header write fails. It
        // holds for this block only and is gone before the folder is read back.
        const FileSizeLimit limit(100);
        // Calling create directly skips the not-found notice, so the single key y is enough.
        notices = store.notices_of([&] { created = create_street_set(AreaNumber::A); }, "y");
    }
    EXPECT_FALSE(created);
    EXPECT_THAT(notices, ElementsAre(notice("Do you wish"), notice("Can't write file KV1 header."),
                                     notice("Problem creating file. ")));
    EXPECT_THAT(store.folder().files(), ElementsAre("new.kv4"));
    EXPECT_EQ(store.folder().read("new.kv4"), (Bytes{4, 4}));
    EXPECT_FALSE(area_descriptor(AreaNumber::A).used());
}

TEST(Areas, AnAddressFileWhoseHeaderCannotBeWrittenFailsTheOpen) {
    StoreMachine store;
    store.write_set("town", small_town());
    std::filesystem::remove(store.folder() / "town.kv2");
    // Taken without .kv2, so the comparison at the end also proves that the half-written address
    // file was removed.
    const auto before = store.folder().contents();
    bool loaded = true;
    {
        const FileSizeLimit limit(100);
        area_descriptor(AreaNumber::A).base_name = "town";
        store.last_notices = store.notices_of([&] { loaded = open_street_set(AreaNumber::A); });
    }
    EXPECT_FALSE(loaded);
    EXPECT_THAT(store.last_notices, ElementsAre(notice("Can't write file KV2 address header."),
                                                notice("Problem creating file header. ")));
    EXPECT_EQ(store.folder().contents(), before);
    EXPECT_FALSE(area_descriptor(AreaNumber::A).used());
}

TEST(Areas, ReadOnlySetLoadsAndEveryWriterRefuses) {
    StoreMachine store;
    store.write_set("town", small_town());
    // Only town.kv1 loses its write permission, yet the writers of the other files refuse too: the
    // protection belongs to the whole set.
    std::filesystem::permissions(store.folder() / "town.kv1", std::filesystem::perms::owner_write |
                                                                  std::filesystem::perms::group_write |
                                                                  std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
    const auto before = store.folder().contents();

    ASSERT_TRUE(store.open(AreaNumber::A, "town"));
    EXPECT_EQ(store.dialogue.line, "Note: Street file is EDIT protected.");
    EXPECT_TRUE(area_descriptor(AreaNumber::A).edit_protected);

    ASSERT_TRUE(fetch_street(StreetNumber{0}));
    // Start as true so that each writer has to report its refusal.
    bool results[4] = {true, true, true, true};
    std::int32_t name = 0;
    EXPECT_THAT(store.notices_of([&] {
        results[0] = write_street(StreetNumber{0}, *current_street);
        results[1] = write_address(StreetNumber{0}, empty_address_record());
        name = append_name("NEW ST", AreaNumber::A);
        results[2] = write_street_header(AreaNumber::A);
        // The second call runs only because the first returns false, so the result is false just
        // when both refuse. Six writers run but four notices are expected, so a refusal does not
        // always show one.
        results[3] = write_name_index(0, AreaNumber::A, {}) || write_chain_link(0, AreaNumber::A, END_OF_CHAIN);
    }),
                ElementsAre(notice("Street file is EDIT protected."), notice("Street file is EDIT protected."),
                            notice("Street file is EDIT protected."), notice("Street file is EDIT protected.")));
    EXPECT_THAT(results, ::testing::Each(false));
    EXPECT_EQ(name, -1);
    EXPECT_EQ(store.folder().contents(), before);
}

// mile_scale follows the areas that stay loaded: the first of A, B, C with a scale of its own.
TEST(Areas, MileScaleIsDerivedAgainAfterEveryCloseAndFailedOpen) {
    StoreMachine store;
    SetFiles unset = small_town();
    // Too small to count as a scale of its own, so this set behaves as if it had none.
    unset.header.mile_scale = 0.00001;
    SetFiles scaled = small_town();
    scaled.header.mile_scale = 0.75;
    store.write_set("unset", unset);
    store.write_set("scaled", scaled);
    store.write_set("other", small_town());
    ASSERT_TRUE(store.open(AreaNumber::A, "unset"));
    EXPECT_EQ(mile_scale, DEFAULT_MILE_SCALE);
    ASSERT_TRUE(store.open(AreaNumber::B, "scaled"));
    ASSERT_TRUE(store.open(AreaNumber::C, "other"));
    // A has no usable scale, so B with 0.75 comes before C with 2.5.
    EXPECT_EQ(mile_scale, 0.75);
    // The failed open has already given up the set that B held, so the scale passes to C. Once C
    // is closed only A is left, and the default returns.
    EXPECT_FALSE(store.open(AreaNumber::B, "missing"));
    EXPECT_EQ(mile_scale, 2.5);
    close_street_set(AreaNumber::C);
    EXPECT_EQ(mile_scale, DEFAULT_MILE_SCALE);
}

TEST(Areas, ClosingAreaBStopsZoomSwitching) {
    StoreMachine store;
    SetFiles main = small_town();
    main.header.sub_filename = "detail";
    store.write_set("main", main);
    store.write_set("detail", small_town());
    ASSERT_TRUE(store.open(AreaNumber::A, "main"));
    ASSERT_TRUE(store.open(AreaNumber::B, "detail"));
    // Set by hand, so the test does not depend on how the flag gets raised. It belongs to A but
    // relies on the set in B, so closing B has to clear it.
    area_descriptor(AreaNumber::A).sub_file_loaded = true;
    close_street_set(AreaNumber::B);
    EXPECT_FALSE(area_descriptor(AreaNumber::A).sub_file_loaded);
    EXPECT_FALSE(area_descriptor(AreaNumber::B).used());
}

TEST(Areas, HeaderWritesKeepTheBytesTheyDoNotSet) {
    StoreMachine store;
    SetFiles set = small_town();
    store.write_set("town", set);
    Bytes kv1 = store.folder().read("town.kv1");
    // Changed in the file before the open. A header written from the decoded fields alone would
    // lose this byte, so the write must keep what the file holds.
    kv1[90] = 0x5A;  // a reserved byte
    store.folder().write("town.kv1", kv1);
    ASSERT_TRUE(store.open(AreaNumber::A, "town"));
    area_descriptor(AreaNumber::A).header.threshold = 1234;
    EXPECT_TRUE(write_street_header(AreaNumber::A));
    Bytes expected = kv1;
    // The threshold takes two bytes at 176, low byte first: 1234 is 4 x 256 + 210, which gives D2
    // 04.
    overwrite(expected, 176, {0xD2, 0x04});
    EXPECT_EQ(store.folder().read("town.kv1"), expected);
}

}  // namespace
