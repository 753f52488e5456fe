/*
 * Exercises a store of typed values that OpenFile reads from a JSON file, the setters change in
 * memory, and Save alone writes back. Tests of saved values open the same path again, so they look
 * at the disk and not at the memory of the store that wrote it. Others damage the file or block
 * its folder to see what is kept and what is logged. A store made without a path never touches the
 * disk.
 */
#include "platform/SettingsStore.h"
#include "platform/SettingsObjects.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>
#include <sys/stat.h>

namespace platform {
namespace {

using testing_support::TempDir;

class SettingsStoreTest : public ::testing::Test {
protected:
    TempDir dir{"vh-settings"};
    // The "data" folder does not exist yet, so the first Save has to create it. The member must
    // stay below dir, because members are initialised in declaration order and this one uses it.
    std::filesystem::path file = dir / "data" / "settings.json";
};

TEST_F(SettingsStoreTest, ValuesSurviveARestartOfTheProcess) {
    {
        auto store = SettingsStore::OpenFile(file);
        store.SetInt("BGM", 1);
        store.SetInt("negative", -42);
        store.SetFloat("camZoom", 0.1f);
        store.SetString("guestID", "guest-12345");
        store.SetString("guestHeroName", "용사");
        store.SetString("empty", "");
        ASSERT_TRUE(store.Save());
        // A successful save clears the mark for unsaved changes.
        EXPECT_FALSE(store.Dirty());
    }
    const auto store = SettingsStore::OpenFile(file);
    EXPECT_EQ(store.GetInt("BGM"), 1);
    EXPECT_EQ(store.GetInt("negative"), -42);
    // Compared exactly: the number in the file must carry enough digits to give back the same
    // float.
    EXPECT_EQ(store.GetFloat("camZoom"), 0.1f);
    EXPECT_EQ(store.GetString("guestID"), "guest-12345");
    EXPECT_EQ(store.GetString("guestHeroName"), "용사");
    // An empty text is a stored value, not a missing one.
    EXPECT_TRUE(store.HasKey("empty"));
    // Loading values from the file does not count as changing them.
    EXPECT_FALSE(store.Dirty());
}

TEST_F(SettingsStoreTest, AbsentKeysAndOtherKindsReadAsTheFallback) {
    SettingsStore store;
    store.SetInt("n", 7);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetInt("missing", 5), 5);
    EXPECT_EQ(store.GetFloat("n", 2.5f), 2.5f);  // an int is not a float
    EXPECT_EQ(store.GetInt("s", -1), -1);        // a text is not an int
    EXPECT_EQ(store.GetString("n", "fb"), "fb"); // an int is not a text
    store.SetFloat("n", 1.5f);                   // a key changes kind when set again
    // The int 7 is gone, not hidden behind the float; otherwise this would return 7.
    EXPECT_EQ(store.GetInt("n", -1), -1);
    EXPECT_EQ(store.GetFloat("n"), 1.5f);
}

TEST_F(SettingsStoreTest, DeleteAndUnsavedChanges) {
    auto store = SettingsStore::OpenFile(file);
    store.SetInt("kept", 1);
    store.SetInt("deleted", 2);
    ASSERT_TRUE(store.Save());
    store.DeleteKey("deleted");
    store.SetInt("unsaved", 3);
    // A deletion shows at once in this store, while the file keeps the key until the next save, as
    // the reopened store shows.
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_TRUE(store.Dirty());

    auto reopened = SettingsStore::OpenFile(file); // changes after the save are not on disk
    EXPECT_TRUE(reopened.HasKey("deleted"));
    EXPECT_FALSE(reopened.HasKey("unsaved"));

    ASSERT_TRUE(store.Save());
    reopened = SettingsStore::OpenFile(file);
    EXPECT_FALSE(reopened.HasKey("deleted"));
    EXPECT_EQ(reopened.GetInt("unsaved"), 3);

    reopened.DeleteAll();
    // DeleteAll needs a save to reach the disk as well.
    ASSERT_TRUE(reopened.Save());
    EXPECT_FALSE(SettingsStore::OpenFile(file).HasKey("kept"));
}

TEST_F(SettingsStoreTest, FileIsPrivateAndReplacedWithoutLeftovers) {
    auto store = SettingsStore::OpenFile(file);
    store.SetString("guestID", "secret");
    ASSERT_TRUE(store.Save());
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // The mask keeps the permission bits and drops the file type; 0600 is read and write for the
    // owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(file.parent_path().c_str(), &st), 0);
    // 0077 selects the group and other bits, and all of them must be off.
    EXPECT_EQ(st.st_mode & 0077, 0u) << "the created data folder is the user's only";
    // TempPathFor names the file a save writes first; after the rename it must be gone.
    EXPECT_FALSE(std::filesystem::exists(TempPathFor(file)));
}

TEST_F(SettingsStoreTest, CrashBetweenWriteAndRenameKeepsTheLastSavedFile) {
    auto store = SettingsStore::OpenFile(file);
    store.SetString("guestID", "first");
    ASSERT_TRUE(store.Save());

    // A crash after the temporary file was (partly) written and before the rename.
    std::ofstream(TempPathFor(file)) << R"({"texts": {"guestID": "sec)";

    // Opening reads settings.json alone, so the cut-off text beside it has no effect.
    auto restarted = SettingsStore::OpenFile(file);
    EXPECT_EQ(restarted.GetString("guestID"), "first");
    restarted.SetString("guestID", "second"); // the leftover does not block the next save
    ASSERT_TRUE(restarted.Save());
    EXPECT_EQ(SettingsStore::OpenFile(file).GetString("guestID"), "second");
    // The second save wrote over the leftover and renamed it into place.
    EXPECT_FALSE(std::filesystem::exists(TempPathFor(file)));
}

TEST_F(SettingsStoreTest, FailedSaveReportsAndKeepsChanges) {
    // A plain file stands where the folder should be, so the folder cannot be created whatever
    // rights the user running the test has.
    std::ofstream(dir / "not-a-folder") << "x";
    auto store = SettingsStore::OpenFile(dir / "not-a-folder" / "settings.json");
    store.SetInt("n", 1);
    LogCapture log;
    EXPECT_FALSE(store.Save());
    // The change stays marked as unsaved, so a later save still has something to write.
    EXPECT_TRUE(store.Dirty());
    EXPECT_TRUE(log.Contains(LogType::Error, "settings could not be saved"));
}

TEST_F(SettingsStoreTest, TextThatIsNotUtf8DoesNotStopTheSave) {
    auto store = SettingsStore::OpenFile(file);
    // Neither byte can occur in valid UTF-8.
    store.SetString("bad", "\xff\xfe");
    store.SetInt("good", 3);
    LogCapture log;
    ASSERT_TRUE(store.Save());
    EXPECT_TRUE(log.Contains(LogType::Warning, "not valid UTF-8"));
    const auto reopened = SettingsStore::OpenFile(file);
    EXPECT_EQ(reopened.GetInt("good"), 3);
    // Each bad byte becomes the replacement character U+FFFD, which takes three bytes (ef bf bd),
    // so two bytes come back as six.
    EXPECT_EQ(reopened.GetString("bad"), "\xef\xbf\xbd\xef\xbf\xbd");
}

TEST_F(SettingsStoreTest, CorruptFileStartsEmptyWithAWarning) {
    // No save has run, so the test has to create the folder itself before it can write the broken
    // file.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "{ not json";
    // Must exist before OpenFile, because the warning is logged while the file is being opened.
    LogCapture log;
    auto store = SettingsStore::OpenFile(file);
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "unreadable"));

    // The player's file is kept aside, private, beside where it was; the log names it.
    std::vector<std::filesystem::path> kept;
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path()))
        if (e.path() != file) kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].filename().string().starts_with("settings.json.unreadable-")) << kept[0];
    EXPECT_EQ(ReadFile(kept[0]), "{ not json");
    struct stat st {};
    ASSERT_EQ(::stat(kept[0].c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_TRUE(log.Contains(LogType::Warning, kept[0].string()));
    // The bad file was moved rather than copied, which leaves its old place free.
    EXPECT_FALSE(std::filesystem::exists(file));

    // The next save writes a valid file and leaves the kept one alone; a second bad
    // file in the same second is kept under its own name.
    store.SetInt("n", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(SettingsStore::OpenFile(file).GetInt("n"), 1);
    EXPECT_EQ(ReadFile(kept[0]), "{ not json");
    // Valid JSON, but not an object, so it is treated like the broken text. The first open moves
    // it away and the second finds nothing there.
    std::ofstream(file) << "[]";
    (void)SettingsStore::OpenFile(file);
    (void)SettingsStore::OpenFile(file); // nothing left to keep: an absent file
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(file.parent_path()))
        ++files;
    // The two kept copies: settings.json itself was moved aside, and opening a store does not
    // create it again.
    EXPECT_EQ(files, 2u);
}

TEST_F(SettingsStoreTest, OnlyATextOfTheStoresShapeReads) {
    // Besides broken text, the list holds sections of the wrong type, values of the wrong kind,
    // and numbers out of range: -2147483649 is one below the smallest int, and 1e300 is too large
    // for an int or a float.
    const char* refused[] = {
        "",
        "{ not json",
        "[]",
        "5",
        R"({"ints": 5})",
        R"({"ints": {"a": "1"}})",
        R"({"ints": {"a": 3000000000}})",
        R"({"ints": {"a": -2147483649}})",
        R"({"ints": {"a": 1e300}})",
        R"({"floats": {"a": 1e300}})",
        R"({"floats": {"a": null}})",
        R"({"texts": {"a": 1}})",
        R"({"texts": []})",
    };
    for (const char* text : refused) {
        std::string why;
        EXPECT_FALSE(SettingsStore::Parse(text, &why)) << text;
        // A refusal must come with a reason.
        EXPECT_FALSE(why.empty()) << text;
    }
    // Other sections are ignored, and a whole number written with a fraction reads as before.
    const auto store = SettingsStore::Parse(
        R"({"later": [1], "ints": {"min": -2147483648, "max": 2147483647, "cut": 2.9},)"
        R"( "floats": {"f": 7}, "texts": {"t": "x"}})");
    ASSERT_TRUE(store);
    // Written as a subtraction because 2147483648 does not fit an int, so the literal with a minus
    // sign would have a wider type.
    EXPECT_EQ(store->GetInt("min"), -2147483647 - 1);
    EXPECT_EQ(store->GetInt("max"), 2147483647);
    // The fraction is cut off, not rounded: 2.9 gives 2.
    EXPECT_EQ(store->GetInt("cut"), 2);
    EXPECT_EQ(store->GetFloat("f"), 7.0f);
    EXPECT_EQ(store->GetString("t"), "x");
    // The seconds since the epoch are written as date and time in UTC. This value is one second
    // before midnight at the end of a month, so using local time would change the day in most
    // zones.
    EXPECT_EQ(SettingsStore::UnreadableCopyName("settings.json", 1769903999),
              "settings.json.unreadable-20260131-235959");
}

TEST_F(SettingsStoreTest, TypedDictionaryUnderAKey) {
    const std::map<std::string, int> difficulty{{"1001", 2}, {"1002", 0}};
    {
        auto store = SettingsStore::OpenFile(file);
        store.SetObject("dungeonDifficulty", difficulty);
        ASSERT_TRUE(store.Save());
    }
    const auto store = SettingsStore::OpenFile(file);
    using Dictionary = std::map<std::string, int>;
    // The value must be read as a type that fits what was stored; the result is optional, so a
    // failed read would not equal the map.
    EXPECT_EQ(store.GetObject<Dictionary>("dungeonDifficulty"), difficulty);
    EXPECT_FALSE(store.GetObject<Dictionary>("absent"));
    EXPECT_FALSE(store.GetObject<std::vector<std::string>>("dungeonDifficulty"))
        << "wrong shape reads as absent";
}

TEST_F(SettingsStoreTest, InMemoryStoreWritesNothingAndCurrentResets) {
    SettingsStore store;
    store.SetInt("n", 1);
    EXPECT_TRUE(store.InMemory());
    // Without a file there is nothing to write, and that counts as success.
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));

    SettingsStore::Current().SetInt("leak", 1);
    // Current is shared by the process, so a test that changes it has to reset it, or its keys
    // would reach later tests.
    SettingsStore::ResetCurrent();
    EXPECT_FALSE(SettingsStore::Current().HasKey("leak"));
    EXPECT_TRUE(SettingsStore::Current().InMemory());
}

} // namespace
} // namespace platform
