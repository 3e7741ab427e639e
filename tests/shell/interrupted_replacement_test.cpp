// KARTOVA opens files whose replacement a kill cut short, as the next program must: a set whose indexing
// was killed, an image pair whose save was killed and a settings file whose write was killed are each
// finished before they are read, and nothing of the replacement is left beside them. The interrupted
// states are laid by real writers stopped at a rename.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/display/map_transform.h"
#include "mapdata/format/settings_record.h"
#include "mapdata/settings.h"
#include "shell/kartova_fixture.h"

using ::testing::HasSubstr;

namespace {

std::vector<std::string> killed_at_rename(int n) {
    return {"strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=rename",
            "-e", "inject=rename:signal=SIGKILL:when=" + std::to_string(n)};
}

// What a replacement leaves beside its files until the next program puts them right.
std::vector<std::string> leftovers(const TestFolder& folder) {
    std::vector<std::string> left;
    for (const std::string& name : folder.files())
        if (name.ends_with(".new") || name.ends_with(".old") || name.ends_with(".jnl")) left.push_back(name);
    return left;
}

// KV-INDEX moves the .kv5 aside first and puts it in place last: killed at its second rename, it leaves
// the set without the file that KARTOVA needs.
TEST(InterruptedReplacement, ASetWhoseIndexingWasKilledOpens) {
    Kartova kartova;
    kartova.write_small_town();
    const ProgramRun killed = run_program("kv-index", {"town"}, kartova.folder.path(), killed_at_rename(2));
    ASSERT_NE(killed.status, 0);
    ASSERT_FALSE(kartova.folder.has("town.kv5"));
    kartova.start({"town.kv1"});
    EXPECT_TRUE(area_descriptor(AreaNumber::A).used());
    EXPECT_THAT(kartova.row(24), HasSubstr("Street  Place  Identify"));
    EXPECT_EQ(kartova.folder.files(),
              (std::vector<std::string>{"town.kv1", "town.kv2", "town.kv3", "town.kv4", "town.kv5"}));
}

// The pair as the View menu saves it: the data file, without which the pair is refused, is the keystone.
TEST(InterruptedReplacement, AnImagePairWhoseSaveWasKilledIsRestoredAtStartUp) {
    Bytes picture, data;
    Box saved_view;
    {
        Kartova kartova;
        kartova.write_small_town();
        kartova.start({"town.kv1"});
        kartova.machine.type("zc");
        kartova.machine.type("vs1");
        saved_view = map_view.window;
        picture = kartova.folder.read("TOWN.P01");
        data = kartova.folder.read("TOWN.D01");
        kartova.machine.type("qy");
    }
    Kartova kartova;
    kartova.write_small_town();
    kartova.folder.write("town.p01", Bytes(picture.begin(), picture.begin() + 200));
    kartova.folder.write("town.d01", Bytes(data.size(), 0));
    kartova.folder.write("new.p01", picture);
    kartova.folder.write("new.d01", data);
    const ProgramRun killed = run_program("replace-files", {"town.d01", "town.p01", "new.p01", "town.d01", "new.d01"},
                                          kartova.folder.path(), killed_at_rename(2));
    ASSERT_NE(killed.status, 0);
    ASSERT_FALSE(kartova.folder.has("town.d01"));
    std::filesystem::remove(kartova.folder / "new.p01");
    std::filesystem::remove(kartova.folder / "new.d01");

    kartova.start({"town.kv1"});
    EXPECT_EQ(map_view.window, saved_view);
    EXPECT_EQ(kartova.folder.read("town.p01"), picture);
    EXPECT_EQ(kartova.folder.read("town.d01"), data);
    EXPECT_EQ(leftovers(kartova.folder), std::vector<std::string>{});
}

// The settings file is replaced without a keystone: killed at its rename, it leaves the old file in place
// beside the new one.
TEST(InterruptedReplacement, ASettingsFileWhoseWriteWasKilledIsReadAsItWasWritten) {
    SettingsRecord record;
    settings_defaults(record);
    const SettingsBytes old_bytes = encode_settings_record(record);
    record.label_color = static_cast<std::int16_t>(record.label_color == 4 ? 5 : 4);
    const SettingsBytes new_bytes = encode_settings_record(record);

    Kartova kartova;
    kartova.write_small_town();
    kartova.folder.write("kartova.set", Bytes(old_bytes.begin(), old_bytes.end()));
    kartova.folder.write("new.set", Bytes(new_bytes.begin(), new_bytes.end()));
    const ProgramRun killed =
        run_program("replace-files", {"-", "kartova.set", "new.set"}, kartova.folder.path(), killed_at_rename(1));
    ASSERT_NE(killed.status, 0);
    std::filesystem::remove(kartova.folder / "new.set");

    kartova.start({"town.kv1"});
    EXPECT_EQ(settings.label_color, record.label_color);
    EXPECT_EQ(kartova.folder.read("kartova.set"), Bytes(new_bytes.begin(), new_bytes.end()));
    EXPECT_EQ(leftovers(kartova.folder), std::vector<std::string>{});
}

}  // namespace
