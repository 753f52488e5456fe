/*
 * Checks the services around the static data: settings text, tutorial flags, stored options, the
 * busy test, small conversions, language lookup and battle constants. Each test starts from
 * renewed singletons with the scene links and the account sender installed, then works on the
 * holder behind GX::gd. Some tests swap in their own sender or log sink, and these must be gone
 * before the next test runs.
 */
#include "app/wiring/SceneLinksInstall.h"
#include "data/LangMgr.h"
#include "state/VHGoblinHunterCooldownManager.h"
#include "data/GameData.h"
#include "data/TextTables.h"
#include "data/ZoneTables.h"
#include "data/ReadOnly.h"
#include "data/PLogger.h"
#include "net/AccountSyncInstall.h"
#include "net/VHSendManager.h"
#include "platform/SettingsStore.h"
#include "state/AccountSync.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "wire/UserOptionRecords.h"
#include "ui/PopAnimCtrl.h"

#include <gtest/gtest.h>

namespace {

// The resets come before the two installs, so the links and the sender are set up on top of
// renewed state. TearDown undoes what a test may leave in process-wide places.
struct GameDataServicesTest : ::testing::Test {
    void SetUp() override {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        LangMgr::ResetInstance();
        ReadOnly::ResetInstance();
        VHGoblinHunterCooldownManager::ResetInstance();
        platform::SettingsStore::ResetCurrent();
        app::InstallSceneLinks();   // the input locks of the popups
        net::InstallAccountSync(); // the sender's queue
    }
    void TearDown() override {
        PopAnimCtrl::isAnimLock = false;
        // A test's sink writes to a vector local to that test, so it must not stay installed once
        // the body has returned.
        PLogger::SetSink({});
        platform::SettingsStore::ResetCurrent();
    }
};

} // namespace

TEST_F(GameDataServicesTest, SystemSettingsTextSetsTheConfiguration) {
    auto& gd = *GX::gd;
    // "TRUE" counts as true, so the case of a value doesn't matter, although the case of a key
    // does.
    gd.SetSystemSettingInfo("version=2.3.1,isPatch=TRUE,platformType=2,isLive=false");
    EXPECT_FALSE(gd.isLive);
    EXPECT_EQ(gd.platformType, GameType::PlatformType::ONESTORE);
    EXPECT_EQ(gd.strClientVersion, "2.3.1");
    EXPECT_TRUE(gd.isPatch);

    // Keys are found by containment and case-sensitively; bad values leave the field.
    GameData::ResetInstance();
    auto& fresh = *GX::gd;
    // "Version" differs in case and matches nothing, "maybe" and 77 are rejected, and "noise" has
    // no value. "my_isPatch" contains "isPatch", and its value is read as true in spite of the
    // second equals sign.
    fresh.SetSystemSettingInfo("Version=9,isLive=maybe,platformType=77,my_isPatch=true=x,noise");
    EXPECT_FALSE(fresh.strClientVersion.has_value());
    EXPECT_TRUE(fresh.isLive);
    EXPECT_EQ(fresh.platformType, GameType::PlatformType::GOOGLE);
    EXPECT_TRUE(fresh.isPatch);

    // The shipped built-in settings text reads without complaint.
    GameData::ResetInstance();
    GX::gd->SetSystemSettingInfo();
    EXPECT_TRUE(GX::gd->strClientVersion.has_value());
}

TEST_F(GameDataServicesTest, TutorialFlagsAndTheirText) {
    auto& gd = *GX::gd;
    // Bit i stands for tutorial i: 5 is binary 101, so entries 0 and 2 of the twelve read True.
    gd.tutorFlags = 5;
    EXPECT_EQ(gd.GetTutorFlag(), "True/False/True/False/False/False/False/False/False/False/False/False/");
    gd.SetTutorFlag(gd.GetTutorFlag());
    EXPECT_EQ(gd.tutorFlags, 5);
    EXPECT_TRUE(gd.IsClearTutor(2));
    EXPECT_FALSE(gd.IsClearTutor(1));
    // An index outside the flags, whether negative or too large, answers false.
    EXPECT_FALSE(gd.IsClearTutor(-1));
    EXPECT_FALSE(gd.IsClearTutor(40));
    gd.SetTutorFlag(std::nullopt);
    EXPECT_EQ(gd.tutorFlags, 0);
    gd.SetTutorFlag("True/True/False/False/");
    EXPECT_EQ(gd.tutorFlags, 0b11) << "the server's own form";
    // "1" counts as set and an unknown entry as not set, so entries 1 and 3 give binary 1010.
    gd.SetTutorFlag("0/1/x/1");
    EXPECT_EQ(gd.tutorFlags, 0b1010);

    std::vector<std::pair<std::string, std::string>> sent;
    std::function<void(const T_WEB_USER_OPTION_SET_USER_OPTION&)> reply;
    state::AccountSync sync;
    // Records the request and keeps its callback, so the test chooses when the server answers.
    sync.setUserOption = [&](const std::string& name, const std::string& value, auto onReply) {
        sent.emplace_back(name, value);
        reply = std::move(onReply);
    };
    state::InstallAccountSync(std::move(sync));
    gd.ClearTutorial(1, true); // already done: nothing sent
    // With false nothing is sent, yet tutorial 0 is still marked. Binary 1010 becomes 1011, and
    // clearing tutorial 2 below makes it 1111, hence the four True entries in the text sent.
    gd.ClearTutorial(0, false);
    EXPECT_TRUE(sent.empty());
    gd.ClearTutorial(2, true);
    EXPECT_EQ(sent, (std::vector<std::pair<std::string, std::string>>{
                        {"tutorial_data", "True/True/True/True/False/False/False/False/False/False/False/False/"}}));

    // The reply's option record holds the server's tutorial text, which the flags follow.
    ASSERT_TRUE(reply);
    T_WEB_USER_OPTION_SET_USER_OPTION answer;
    // The server's text replaces the local flags instead of adding to them: the four set bits go
    // and bit 5 alone remains.
    answer.tbl_user_option.emplace().tutorial_data = "0/0/0/0/0/1/";
    reply(answer);
    EXPECT_EQ(GX::pd->tutorial_data, "0/0/0/0/0/1/");
    EXPECT_EQ(gd.tutorFlags, 1 << 5);
    // Puts the real sender back, since the stub refers to variables that end with this test.
    net::InstallAccountSync();
}

TEST_F(GameDataServicesTest, StoredOptionsGoThroughTheSettingsStore) {
    auto& gd = *GX::gd;
    // With nothing stored, the shot quake option reads as on and the automatic skill option below
    // as off.
    gd.GetShotQuakeOption();
    EXPECT_TRUE(gd.isShotQuake);
    gd.SettingsSetInt("shotquake_option", 0);
    gd.GetShotQuakeOption();
    EXPECT_FALSE(gd.isShotQuake);

    gd.GetSkillAuto();
    EXPECT_FALSE(gd.IsSkillAuto());
    gd.SetSkillAuto(true);
    EXPECT_TRUE(gd.IsSkillAuto());
    EXPECT_EQ(platform::SettingsStore::Current().GetInt("skillAuto"), 1);
    EXPECT_FALSE(platform::SettingsStore::Current().Dirty()) << "stored at once";

    gd.SettingsSetString("guestID", "g-1");
    EXPECT_EQ(gd.SettingsGetString("guestID", "none"), "g-1");
    EXPECT_EQ(gd.SettingsGetString("missing", "none"), "none");
}

TEST_F(GameDataServicesTest, BusyTestAndSmallConversions) {
    auto& gd = *GX::gd;
    // A fresh sender has no request in flight, so each true below comes from the one flag the test
    // has set.
    VHSendManager::ResetInstance();
    EXPECT_FALSE(gd.IsConnecting());
    PopAnimCtrl::isAnimLock = true;
    EXPECT_TRUE(gd.IsConnecting()) << "a popup animation blocks input with no request in flight";
    PopAnimCtrl::isAnimLock = false;
    gd.isPreLoader = true;
    EXPECT_TRUE(gd.IsConnecting());

    // A row holds its id, the first and last value of its range, and the time. 7 lies in both
    // ranges and takes 60, 15 lies in the second alone and takes 90, and 21 is past both and gives
    // 0.
    gd.dicOfflineDB.TryAdd(1, OfflineDB{1, 1, 10, 60});
    gd.dicOfflineDB.TryAdd(2, OfflineDB{2, 5, 20, 90}); // overlaps the first: the first row wins
    EXPECT_EQ(gd.GetOfflineTime(7), 60);
    EXPECT_EQ(gd.GetOfflineTime(15), 90);
    EXPECT_EQ(gd.GetOfflineTime(21), 0);

    // One second short of two days counts as one whole day, and a negative time as none.
    EXPECT_EQ(GameData::GetDaysFromSeconds(2 * 86400 - 1), 1);
    EXPECT_EQ(GameData::GetDaysFromSeconds(-1), 0);
    // Zero and negative durations are replaced by 1, while positive ones pass through.
    EXPECT_EQ(GameData::GetDurationJumpTween(0), 1.0f);
    EXPECT_EQ(GameData::GetDurationJumpTween(-2), 1.0f);
    EXPECT_EQ(GameData::GetDurationJumpTween(0.4f), 0.4f);

    gd.array_stat_option[10] = 12.9f;
    // The fraction is dropped towards zero, so -3.5 gives -3 where rounding down would give -4.
    gd.array_stat_option[9] = -3.5f;
    EXPECT_EQ(gd.GetGoldPercent(), 12);
    EXPECT_EQ(gd.GetExpPercent(), -3);
}

TEST_F(GameDataServicesTest, ChangeLanguage) {
    auto& gd = *GX::gd;
    gd.languageUIDBDic.TryAdd("@BTN_OK", LanguageUIDB{"확인", "确认"});
    std::vector<std::string> logged;
    PLogger::SetSink([&](PLogger::Channel, std::string_view text) { logged.emplace_back(text); });

    EXPECT_EQ(gd.ChangeLanguage("plain"), "plain");
    EXPECT_TRUE(logged.empty()) << "no lookup without the leading @";
    EXPECT_EQ(gd.ChangeLanguage("@BTN_OK"), "확인");
    // The language is read at each lookup, so the change takes effect without reloading the table.
    LangMgr::Instance().eLan = LangMgr::E_Lan::CHI;
    EXPECT_EQ(gd.ChangeLanguage("@BTN_OK"), "确认");
    // A key without a row comes back as it was given and is logged. The successful lookups before
    // it leave no line in the log.
    EXPECT_EQ(gd.ChangeLanguage("@NOPE"), "@NOPE");
    EXPECT_EQ(logged, std::vector<std::string>{"changeLanguage no key: @NOPE"});
    EXPECT_EQ(gd.ChangeLanguage("BTN_OK", true), "BTN_OK");
}

TEST_F(GameDataServicesTest, BattleConstantsAndCooldownsFromTheLoadedRows) {
    auto& gd = *GX::gd;
    // The cooldowns and constants below come from rows of the shipped tables, so they must be
    // loaded before the constants are first read.
    ASSERT_TRUE(gd.LoadDB()) << gd.lastLoadError;
    EXPECT_EQ(VHGoblinHunterCooldownManager::Instance().MaxCooldown(
                  VHGoblinHunterCooldownManager::Kind::GoblinHunter),
              gd.GetGlobalFloat(61));
    EXPECT_EQ(
        VHGoblinHunterCooldownManager::Instance().MaxCooldown(VHGoblinHunterCooldownManager::Kind::ExpX2),
        gd.GetGlobalFloat(67));

    const ReadOnly& ro = ReadOnly::Get();
    EXPECT_EQ(&ro, &ReadOnly::Get());
    EXPECT_EQ(ro.nGuardResistAdd, gd.GetGlobalInt(141));
    EXPECT_EQ(ro.fMaxPiercePoint, gd.GetGlobalFloat(38));
    // Changes the row after the constants were taken from it. A value of 999 would mean that Get
    // reads the table anew.
    gd.specGlobalData.Find(141)->GlobalValue = "999";
    EXPECT_NE(ReadOnly::Get().nGuardResistAdd, 999) << "read once";
}
