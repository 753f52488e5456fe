// A client started on a settings file it cannot read: the file is kept, the log
// says where, the player starts from the defaults and the next save is valid.
#include "AppFixture.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "support/TempDir.h"
#include "app/LogoScene.h"
#include "data/LangMgr.h"

#include <filesystem>
#include <vector>

namespace {

class GarbledSettingsTest : public AppFixture {
protected:
    ~GarbledSettingsTest() override { platform::SettingsStore::ResetCurrent(); }
    testing_support::TempDir dir{"vh-garbled-settings"};
    std::filesystem::path file = dir / "vhclient" / "settings.json";
};

TEST_F(GarbledSettingsTest, TheFileIsKeptAsideAndThePlayerGetsTheDefaults) {
    // A file cut short: not JSON.
    const std::string garbled = R"({"ints": {"PLang": 1}, "texts": {"guestID": "guest-7)";
    dir.Write("vhclient/settings.json", garbled);
    platform::LogCapture log;
    // As the client's start-up installs the player's store.
    platform::SettingsStore::SetCurrent(platform::SettingsStore::OpenFile(file));
    Phone().permissions.granted = {PermissionManager::GET_ACCOUNTS, PermissionManager::READ_PHONE_STATE,
                                   PermissionManager::READ_EXTERNAL_STORAGE};
    engine.GetScenes().Load("LogoScene");

    EXPECT_EQ(LangMgr::Instance().eLan, LangMgr::E_Lan::KOR) << "the default language, not the file's";
    EXPECT_FALSE(Store().HasKey("guestID"));
    std::vector<std::filesystem::path> kept;
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path()))
        if (e.path() != file) kept.push_back(e.path());
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(platform::ReadFile(kept[0]), garbled);
    std::size_t lines = 0;
    for (const auto& line : log.Lines())
        if (line.text.find(kept[0].string()) != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1u) << "one log line names the kept file";

    engine.Suspend(5.0); // a paused application saves
    const auto saved = platform::ReadFile(file);
    ASSERT_TRUE(saved);
    const auto reread = platform::SettingsStore::Parse(*saved);
    ASSERT_TRUE(reread) << *saved;
    EXPECT_EQ(reread->GetInt("PLang", -1), 0);
    EXPECT_EQ(platform::ReadFile(kept[0]), garbled) << "the kept file is left as it was";
}

} // namespace
