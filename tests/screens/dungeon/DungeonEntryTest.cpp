// The dungeon list and its entry popup from the lobby: the list of the schedule's raid
// dungeons and then its daily ones, the level arrows and their stored choice, the run counter and its price, and
// the entry through the server (free while free entries remain, else after a confirm).
#include "DungeonFixture.h"

#include "app/wiring/SocialLinksInstall.h"

#include "data/tables/DungeonTables.h"
#include "data/tables/RewardTables.h"
#include "platform/SettingsObjects.h"
#include "platform/SettingsStore.h"
#include "screens/dungeon/PopDungeon.h"
#include "screens/dungeon/PopDungeonEnter.h"
#include "state/MgrTime.h"
#include "ui/PopConfirmFunc.h"
#include "support/JsonText.h"
#include "wire/AccountReplyRecords.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

namespace {

class DungeonEntryTest : public DungeonTest {
protected:
    PopDungeon& List() { return *static_cast<PopDungeon*>(Pop().cPopDungeon.Get()); }
    PopDungeonEnter& Entry() { return *List().cPopDungeonEnter; }
    /// Picks the first cell and waits out the pick animation.
    void PickRaid() {
        ASSERT_TRUE(screen.Click("Popups/PopDungeon/Main/List/Cells/Slot0"));
        engine.AdvanceSeconds(1.2);
    }
};

TEST_F(DungeonEntryTest, TheListShowsTheScheduledRaidsAndTheEntryWrapsItsLevelsAndKeepsThem) {
    OpenList();
    EXPECT_TRUE(Active("Main")) << "the list shows at the fade's covered point";
    EXPECT_FALSE(screen.Active("UI/TopBar"));
    // The raid at level 1 of the schedule is listed first, then the daily gold dungeon.
    EXPECT_TRUE(Active("Main/List/Cells/Slot0"));
    EXPECT_EQ(Text("Main/List/Cells/Slot0/Name"), "용의 둥지");
    EXPECT_EQ(Text("Main/List/Cells/Slot0/Count"), "제한없음");
    EXPECT_TRUE(Active("Main/List/Cells/Slot1"));
    EXPECT_EQ(Text("Main/List/Cells/Slot1/Name"), "황금 던전");
    EXPECT_NE(Text("Main/List/Cells/Slot1/Count"), "제한없음") << "a daily dungeon's entries are counted";
    EXPECT_FALSE(Active("Main/List/Cells/Slot2")) << "the event and practice dungeons are not listed";
    EXPECT_EQ(Text("Main/FreeCount"), "무료 입장 3회");

    PickRaid();
    ASSERT_TRUE(Active("PopDungeonEnter"));
    ASSERT_NE(Entry().extraDungeonDB, nullptr);
    EXPECT_EQ(Entry().extraDungeonDB->dungeon_level, 1) << "never chosen: level 1";
    screen.Click("Popups/PopDungeon/PopDungeonEnter/Right");
    EXPECT_EQ(Entry().extraDungeonDB->dungeon_level, 2);
    screen.Click("Popups/PopDungeon/PopDungeonEnter/Right");
    EXPECT_EQ(Entry().extraDungeonDB->dungeon_level, 0) << "past the highest: the practice level";
    screen.Click("Popups/PopDungeon/PopDungeonEnter/Left");
    EXPECT_EQ(Entry().extraDungeonDB->dungeon_level, 2) << "below 0: the highest";
    const auto stored = platform::SettingsStore::Current().GetObject<std::map<std::string, int>>("dungeonDifficulty");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->at("DG_RAID"), 2);

    // Closed and opened again, the entry comes back at the stored level.
    screen.Click("Popups/PopDungeon/PopDungeonEnter/No");
    engine.AdvanceSeconds(1.0);
    EXPECT_FALSE(Active("PopDungeonEnter"));
    PickRaid();
    EXPECT_EQ(Entry().extraDungeonDB->dungeon_level, 2);

    // The list closed (the lobby comes back at the fade) and opened again: still level 2.
    screen.Click("Popups/PopDungeon/PopDungeonEnter/No");
    engine.AdvanceSeconds(1.0);
    ASSERT_TRUE(screen.Click("Popups/PopDungeon/Main/Close"));
    Settle();
    engine.AdvanceSeconds(1.5);
    EXPECT_FALSE(List().Owner().ActiveSelf());
    EXPECT_TRUE(screen.Active("UI/TopBar"));
    // Back from the list, the guest account's lobby suggests leaving the guest account.
    ASSERT_TRUE(screen.Active("Popups/GuestSuggestion"));
    screen.PressBack();
    EXPECT_FALSE(screen.Active("Popups/GuestSuggestion"));
    EXPECT_TRUE(PopStack::IsEmpty());
    ASSERT_TRUE(screen.Click("UI/Menu/Dungeon"));
    Settle();
    engine.AdvanceSeconds(1.5);
    PickRaid();
    EXPECT_EQ(Entry().extraDungeonDB->dungeon_level, 2);
}

TEST_F(DungeonEntryTest, TheDailyDungeonOpensTheDailyEntryWhoseLevelsCycleWithoutPractice) {
    // The shipped daily gold dungeon has levels 1 to 3.
    ASSERT_EQ(*GX::gd->dicExtraDungeonMaxLevel.Find("DG_GOLD"), 3);
    OpenList();
    ASSERT_TRUE(screen.Click("Popups/PopDungeon/Main/List/Cells/Slot1"));
    engine.AdvanceSeconds(1.2);
    Settle(); // the daily rules
    PopDungeonEnterBase* daily = List().cPopDungeonEnterBase.Get();
    ASSERT_NE(daily, nullptr);
    ASSERT_TRUE(daily->Owner().ActiveInHierarchy());
    ASSERT_NE(daily->extraDungeonDB, nullptr);
    EXPECT_EQ(daily->extraDungeonDB->dungeon_id, "DG_GOLD");
    EXPECT_EQ(daily->extraDungeonDB->dungeon_level, 1);
    screen.Click("Popups/PopDungeon/PopDungeonEnterDaily/Left");
    EXPECT_EQ(daily->extraDungeonDB->dungeon_level, 3) << "below 1: the highest";
    screen.Click("Popups/PopDungeon/PopDungeonEnterDaily/Right");
    EXPECT_EQ(daily->extraDungeonDB->dungeon_level, 1) << "past the highest: level 1, no practice level";
    EXPECT_EQ(List().eDungeonType, GameType::E_DungeonType::RAID) << "the list's own kind stays";
}

TEST_F(DungeonEntryTest, ClosingTheListAppliesTheWholeLobbyRefresh) {
    OpenList();
    server.EditAccount([](nlohmann::ordered_json& account) {
        account["new_mail_count"] = 3;
        account["tbl_server_message"] = nlohmann::ordered_json::array(
            {{{"message_index", 9}, {"message_id", 1}, {"message_param", "b"}, {"regdate", "2026-01-01"}}});
    });
    GX::pd->nNewMailCount = 0;
    MainScene& root = *GX::gd->GetMainSceneComponent();
    root.noti_post->SetActive(false);
    server.ClearReceived();
    ASSERT_TRUE(screen.Click("Popups/PopDungeon/Main/Close"));
    Settle();
    EXPECT_EQ(Received("VHAccount/RefreshLobby").size(), 1u);
    EXPECT_EQ(GX::pd->nNewMailCount, 3);
    EXPECT_TRUE(root.noti_post->ActiveSelf());
    EXPECT_EQ(GX::pd->n64LastSMessageIndex, 9);
    EXPECT_EQ(root.labelServerMessage->text, GX::pd->GetServerMessage(T_WEB_SERVER_MESSAGE{9, 1, "b", ""}));
}

TEST_F(DungeonEntryTest, TheRewardPreviewReadsTheFirstFiveEntriesOnly) {
    // A reward row with a sixth entry, which no shipped row has.
    NewRewardDB reward;
    reward.reward_id = "RW_RAID";
    reward.reward = {"gold", "~", "~", "~", "~", "oracle"};
    GX::gd->dicNewRewardDB.TryAdd(reward.reward_id, reward);
    for (int level = 0; level <= 2; ++level)
        GX::gd->extraDungeonDBDic.Find(GameData::GetKeyExtraDungeonDB("DG_RAID", level))->use_reward = "RW_RAID";
    OpenList();
    PickRaid();
    const std::string slots = "Popups/PopDungeon/PopDungeonEnter/Info/Rewards/Slot";
    EXPECT_TRUE(screen.Active(slots + "0"));
    for (int i = 1; i < 5; ++i)
        EXPECT_FALSE(screen.Active(slots + std::to_string(i))) << i;
}

TEST_F(DungeonEntryTest, FiveRunsWithThreeFreePriceTwoAndEnterAtOnceForFree) {
    OpenList();
    PickRaid();
    for (int i = 0; i < 4; ++i)
        screen.Click("Popups/PopDungeon/PopDungeonEnter/Counter/Plus");
    EXPECT_EQ(GX::gd->dungeonEnteringCount, 5);
    EXPECT_EQ(Text("PopDungeonEnter/Counter/Count"), "5");
    EXPECT_EQ(Text("PopDungeonEnter/Cost"), "150") << "two paid runs: 50 + 100";

    server.ClearReceived();
    ASSERT_TRUE(screen.Click("Popups/PopDungeon/PopDungeonEnter/Enter"));
    screen.Click("Popups/PopDungeon/PopDungeonEnter/Enter"); // a double tap while the entry is in flight
    Settle();
    const auto sent = Received("VHStage/EnterDungeon");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].violation, "");
    EXPECT_EQ(Sent(sent[0]).value("is_free", -1), 1);
    EXPECT_FALSE(Pop().cPopConfirm->Owner().ActiveSelf()) << "a free entry needs no confirm";
    // The account took one free entry and nothing else, on both sides.
    EXPECT_EQ(ServerUser("free_dungeon_count"), 2);
    EXPECT_EQ(ServerUser("user_oracle"), kOracle);
    EXPECT_EQ(GX::pd->free_dungeon_count, 2);
    EXPECT_EQ(GX::pd->oracle, kOracle);
    // The play: row 2001 uses its entry prefab; one run is taken from the five.
    EXPECT_EQ(GX::gd->stageMode, GameType::E_StageMode::EXTRA_DUNGEON_PREFAB);
    EXPECT_EQ(GX::gd->dungeonEnteringCount, 4);
    EXPECT_TRUE(GX::pd->IsJoinedDungeon());
    ASSERT_NE(GX::gd->dungeonEnteringDB, nullptr);
    EXPECT_EQ(GX::gd->dungeonEnteringDB->start_index, 2001);
}

TEST_F(DungeonEntryTest, WithoutFreeEntriesTheConfirmChargesThePriceOnce) {
    // The day's three free entries spent in earlier runs.
    server.EditAccount([](nlohmann::ordered_json& account) { account["tbl_user"]["free_dungeon_count"] = 0; });
    GX::pd->free_dungeon_count = 0;
    OpenList();
    PickRaid();
    EXPECT_EQ(Text("PopDungeonEnter/Cost"), "50");
    server.ClearReceived();
    screen.Click("Popups/PopDungeon/PopDungeonEnter/Enter");
    Settle();
    EXPECT_TRUE(Received("VHStage/EnterDungeon").empty()) << "the confirm comes first";
    PopConfirmFunc& confirm = *Pop().cPopConfirm;
    ASSERT_TRUE(confirm.Owner().ActiveSelf());
    EXPECT_EQ(screen.Text("Popups/PopConfirm/Title"), "입장확인");
    ASSERT_TRUE(confirm.callback_void_yes);
    auto yes = confirm.callback_void_yes;
    yes();
    yes(); // the second tap finds the entry in flight
    Settle();
    const auto sent = Received("VHStage/EnterDungeon");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Sent(sent[0]).value("is_free", -1), 0);
    EXPECT_EQ(ServerUser("user_oracle"), kOracle - 50);
    EXPECT_EQ(GX::pd->oracle, kOracle - 50);
    EXPECT_EQ(GX::pd->GetDungeonData("DG_RAID")->daily_enter_count, 1);
}

TEST_F(DungeonEntryTest, AShortBalanceIsRefusedByTheServerAndChangesNothing) {
    // The client believes it can pay; the server's account cannot (a balance spent elsewhere).
    server.EditAccount([](nlohmann::ordered_json& account) {
        account["tbl_user"]["free_dungeon_count"] = 0;
        account["tbl_user"]["user_oracle"] = 10;
    });
    GX::pd->free_dungeon_count = 0;
    OpenList();
    PickRaid();
    screen.Click("Popups/PopDungeon/PopDungeonEnter/Enter");
    Pop().cPopConfirm->callback_void_yes();
    Settle();
    ASSERT_EQ(Received("VHStage/EnterDungeon").size(), 1u);
    EXPECT_EQ(ServerUser("user_oracle"), 10);
    EXPECT_EQ(GX::pd->oracle, kOracle);
    EXPECT_EQ(GX::gd->stageMode, GameType::E_StageMode::NORMAL);
    EXPECT_TRUE(screen.Active("Popups/PopDungeon/PopDungeonEnter")) << "the popup stays";
}

} // namespace

namespace {

class DungeonEntryExchangesTest : public DungeonEntryTest {};

TEST_F(DungeonEntryExchangesTest, TheSpecialRewardIsClaimedOnceAndItsClearsAreTakenOff) {
    // The raid's shipped level-1 row pays a box for 10 clears of the level.
    const ExtraDungeonDB& raid = *GX::gd->extraDungeonDBDic.Find("DG_RAID1");
    ASSERT_EQ(raid.special_count, 10);
    ASSERT_EQ(raid.special_reward, "box:RW_BOX_R01");
    server.EditAccount([](nlohmann::ordered_json& account) {
        account["tbl_user_dungeon_list"] = testing_support::ParseOrderedJson(
            R"([{"dungeon_id": "DG_GOLD", "daily_enter_count": 0, "clear_data": "3=20/", "clear_count": "3=1/"},
                {"dungeon_id": "DG_RAID", "daily_enter_count": 0, "clear_data": "1=20/", "clear_count": "1=12/"}])");
    });
    OpenList();
    PickRaid();
    ASSERT_EQ(Entry().extraDungeonDB, &raid);
    const std::string block = "PopDungeonEnter/Info/SpecialPoint/";
    ASSERT_TRUE(Active("PopDungeonEnter/Info/SpecialPoint"));
    EXPECT_EQ(Text(block + "lb_specialpoint_point"), "12 / 10");
    EXPECT_TRUE(Active(block + "obj_specialpoint_complete"));
    EXPECT_EQ(Text(block + "lb_specialpoint_title"), "클리어 누적 달성시 장비 지급");

    server.ClearReceived();
    const auto boxesBefore = server.Account()["tbl_user_box_list"].size();
    ASSERT_TRUE(screen.Click("Popups/PopDungeon/" + block + "Claim"));
    screen.Click("Popups/PopDungeon/" + block + "Claim");
    Settle();
    EXPECT_EQ(Received("VHStage/GetSpecialReward").size(), 1u);
    EXPECT_EQ(server.Account()["tbl_user_box_list"].size(), boxesBefore + 1);
    EXPECT_EQ(GX::pd->GetDungeonData("DG_RAID")->clear_count, "1=2/");
    EXPECT_EQ(Text(block + "lb_specialpoint_point"), "2 / 10");
    EXPECT_FALSE(Active(block + "obj_specialpoint_complete"));
    // Too few clears now: the claim sends nothing.
    screen.Click("Popups/PopDungeon/" + block + "Claim");
    Settle();
    EXPECT_EQ(Received("VHStage/GetSpecialReward").size(), 1u);
}

TEST_F(DungeonEntryExchangesTest, TheRankingTabAsksEachTimeAndShowsTheOwnRowFirst) {
    app::InstallSocialLinks(); // the hero viewer's link, as the client's start-up installs it
    OpenList();
    PickRaid();
    server.ClearReceived();
    ASSERT_TRUE(screen.Click("Popups/PopDungeon/PopDungeonEnter/Tabs/Rank"));
    Settle();
    EXPECT_EQ(Received("VHStage/GetDungeonRankingList").size(), 1u);
    EXPECT_FALSE(Active("PopDungeonEnter/Info"));
    EXPECT_EQ(Text("PopDungeonEnter/RankPage/Mine/Name"), "용사김철수") << "the account's hero";
    EXPECT_TRUE(Active("PopDungeonEnter/RankPage/Mine"));
    EXPECT_TRUE(Active("PopDungeonEnter/RankPage/Top/Rank0"));
    EXPECT_EQ(Text("PopDungeonEnter/RankPage/Top/Rank0/Name"), "검성") << "the local server's sword master";
    const std::string ranked = "PopDungeonEnter/RankPage/Top/Rank0/";
    EXPECT_TRUE(Active(ranked + "RankInfo")) << "a ranked row shows its badge, score and time";
    EXPECT_FALSE(Active(ranked + "RankInfo/Ranks/First"));
    EXPECT_TRUE(Active(ranked + "RankInfo/Ranks/Third"));
    EXPECT_EQ(Text(ranked + "RankInfo/Ranks/Third/Num"), "3");
    EXPECT_EQ(Text(ranked + "RankInfo/Score"), "900점");
    EXPECT_FALSE(Active("PopDungeonEnter/RankPage/Mine/NoRank")) << "the own row is ranked too";
    EXPECT_FALSE(Active("PopDungeonEnter/RankPage/Top/Rank1"));

    screen.Click("Popups/PopDungeon/PopDungeonEnter/Tabs/Info");
    screen.Click("Popups/PopDungeon/PopDungeonEnter/Tabs/Rank");
    Settle();
    EXPECT_EQ(Received("VHStage/GetDungeonRankingList").size(), 2u);

    // The own row's tap asks for the player's own account, which the server answers.
    ASSERT_TRUE(screen.Click("Popups/PopDungeon/PopDungeonEnter/RankPage/Mine"));
    Settle();
    const auto asked = Received("VHAccount/OtherUserInfo");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(testing_support::ParseJson(asked[0].json)["other_user_index"], server.Account()["tbl_user"]["user_index"]);
    EXPECT_TRUE(screen.Active("Popups/PopRankHeroInfo")) << "answered, not refused";
    EXPECT_EQ(screen.Text("Popups/PopRankHeroInfo/Name"), "용사김철수");
}

TEST_F(DungeonEntryExchangesTest, RankedRowsShowTheirBadgeAndATappedRowOpensItsHero) {
    app::InstallSocialLinks(); // the hero viewer's link, as the client's start-up installs it
    OpenList();
    PickRaid();
    // The shipped reply holds one third-placed ranker; a second and a 57th show the other badges.
    devserver::Fault rankers;
    rankers.rdata = testing_support::ParseOrderedJson(R"({"tbl_dungeon_ranking": [],
        "tbl_dungeon_ranking_ranker": [
            {"user_index": 2002, "user_ranking": 2, "dungeon_level": 3, "play_time": 75, "clear_score": 12345,
             "hero_name": "궁수", "user_portrait": "~", "portrait_edge": "~"},
            {"user_index": 2001, "user_ranking": 57, "dungeon_level": 1, "play_time": 40, "clear_score": 900,
             "hero_name": "검성", "user_portrait": "~", "portrait_edge": "~"}]})");
    server.SetFault("VHStage/GetDungeonRankingList", rankers);
    ASSERT_TRUE(screen.Click("Popups/PopDungeon/PopDungeonEnter/Tabs/Rank"));
    Settle();
    const std::string top = "PopDungeonEnter/RankPage/Top/";
    auto badges = [&](const std::string& row) {
        std::string shown;
        for (const char* badge : {"First", "Second", "Third", "Other"})
            shown += Active(top + row + "/RankInfo/Ranks/" + badge) ? '1' : '0';
        return shown;
    };
    EXPECT_EQ(badges("Rank0"), "0100");
    EXPECT_EQ(Text(top + "Rank0/RankInfo/Ranks/Second/Num"), "2");
    EXPECT_EQ(Text(top + "Rank0/RankInfo/Time"), "3단계 클리어 타임 01:15초 ");
    EXPECT_EQ(Text(top + "Rank0/RankInfo/Score"), "12,345점");
    EXPECT_EQ(badges("Rank1"), "0001");
    EXPECT_EQ(Text(top + "Rank1/RankInfo/Ranks/Other/Num"), "57");
    EXPECT_FALSE(Active(top + "Rank2")) << "a cell past the reply's rows stays hidden";
    // No own record: the own row shows its unranked block.
    EXPECT_TRUE(Active("PopDungeonEnter/RankPage/Mine/NoRank"));
    EXPECT_FALSE(Active("PopDungeonEnter/RankPage/Mine/RankInfo"));
    EXPECT_EQ(Text("PopDungeonEnter/RankPage/Mine/Name"), "용사김철수");

    server.ClearReceived();
    ASSERT_TRUE(screen.Click("Popups/PopDungeon/" + top + "Rank0"));
    Settle();
    ASSERT_EQ(Received("VHAccount/OtherUserInfo").size(), 1u);
    EXPECT_NE(Received("VHAccount/OtherUserInfo")[0].json.find("\"other_user_index\":2002"), std::string::npos);
    EXPECT_TRUE(screen.Active("Popups/PopRankHeroInfo"));
    EXPECT_EQ(screen.Text("Popups/PopRankHeroInfo/Name"), "궁수");
}

TEST_F(DungeonEntryExchangesTest, AFailedEntryLeavesAccountAndScreenAsTheyWereWithTheErrorPopup) {
    OpenList();
    PickRaid();
    devserver::Fault refused;
    refused.rcode = 3;
    server.SetFault("VHStage/EnterDungeon", refused);
    screen.Click("Popups/PopDungeon/PopDungeonEnter/Enter");
    Settle();
    EXPECT_TRUE(popup && popup->isOpen) << "the error popup";
    EXPECT_EQ(ServerUser("free_dungeon_count"), 3);
    EXPECT_EQ(GX::pd->free_dungeon_count, 3);
    EXPECT_EQ(GX::gd->stageMode, GameType::E_StageMode::NORMAL);
    EXPECT_TRUE(Active("PopDungeonEnter"));
}

TEST_F(DungeonEntryExchangesTest, AMalformedScheduleFieldIsReportedAndNotApplied) {
    devserver::Fault malformed;
    malformed.rdata = testing_support::ParseOrderedJson(R"({
        "tbl_server_dungeon_open_list": [{"dungeon_id": "DG_RAID"}],
        "tbl_user_dungeon_list": [{"dungeon_id": "DG_RAID", "daily_enter_count": "many"}]})");
    server.SetFault("VHStage/GetDungeonInfoList", malformed);
    OpenList();
    Settle();
    const auto lines = ClientLogMessages();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("daily_enter_count") != std::string::npos; }))
        << "the reply's read error is posted as a client log line";
    const auto info = GX::pd->GetDungeonData("DG_RAID");
    EXPECT_TRUE(!info || info->daily_enter_count == 0);
}

} // namespace

namespace {

class RunCounterTest : public DungeonEntryTest {
protected:
    /// Frames from one count change to the next while plus is held, keyed by the count reached.
    std::map<int, int> HoldPlusUntil(int count) {
        std::map<int, int> gaps;
        int last = GX::gd->dungeonEnteringCount, frames = 0;
        while (GX::gd->dungeonEnteringCount < count && frames < 10000) {
            engine.Frame();
            ++frames;
            if (GX::gd->dungeonEnteringCount != last) {
                last = GX::gd->dungeonEnteringCount;
                gaps[last] = frames;
                frames = 0;
            }
        }
        return gaps;
    }
};

TEST_F(RunCounterTest, AHeldPlusRepeatsFasterAsTheCountGrowsAndASecondFingerStopsIt) {
    GX::pd->oracle = 1'000'000'000;
    OpenList();
    PickRaid();
    PopDungeonEnter& entry = Entry();
    entry.OnPressPlus();
    EXPECT_EQ(GX::gd->dungeonEnteringCount, 2) << "the press itself adds one";
    const auto gaps = HoldPlusUntil(40);
    // At 60 frames a second: past 0.2 s is 13 frames, past 0.12 s 8, past 0.05 s 3.
    EXPECT_EQ(gaps.at(3), 13);
    EXPECT_EQ(gaps.at(11), 13);
    EXPECT_EQ(gaps.at(12), 8);
    EXPECT_EQ(gaps.at(36), 8);
    EXPECT_EQ(gaps.at(37), 3) << "three single-precision steps of 1/60 s already pass 0.05 s";
    // Two fingers on the screen end the hold.
    const std::int64_t next = engine.GetTime().FrameCount() + 1;
    engine.GetInput().Tap(next, {0, 0}, 3);
    engine.GetInput().Tap(next, {50, 0}, 3);
    engine.Frames(2);
    EXPECT_FALSE(entry.bPlus);
    const int held = GX::gd->dungeonEnteringCount;
    engine.Frames(60);
    EXPECT_EQ(GX::gd->dungeonEnteringCount, held);
}

TEST_F(RunCounterTest, AHeldMinusStopsAtOneAndGoesOnUnderTwoFingers) {
    OpenList();
    PickRaid();
    PopDungeonEnter& entry = Entry();
    GX::gd->dungeonEnteringCount = 6;
    entry.OnPressMinus();
    EXPECT_EQ(GX::gd->dungeonEnteringCount, 5);
    const std::int64_t next = engine.GetTime().FrameCount() + 1;
    engine.GetInput().Tap(next, {0, 0}, 200);
    engine.GetInput().Tap(next, {50, 0}, 200);
    engine.Frames(13); // the hold delay, then a step at once
    EXPECT_EQ(GX::gd->dungeonEnteringCount, 4);
    engine.Frames(8);
    EXPECT_EQ(GX::gd->dungeonEnteringCount, 3);
    engine.Frames(120);
    EXPECT_EQ(GX::gd->dungeonEnteringCount, 1) << "never below one";
    entry.OnReleaseMinus();
}

TEST_F(RunCounterTest, APastResetTimeRefreshesTheLobbyEveryFiveSecondsUntilAReplyBringsTheNewDay) {
    OpenList();
    PickRaid();
    server.ClearReceived();
    // The reset time is past on both sides, the day's free entries spent; the first replies
    // carry no user record, so the client's reset time stays past.
    server.EditAccount([](nlohmann::ordered_json& account) {
        account["tbl_user"]["next_reset_dungeon_time"] = 0;
        account["tbl_user"]["free_dungeon_count"] = 0;
    });
    GX::pd->next_reset_dungeon_time = 0;
    GX::pd->free_dungeon_count = 0;
    devserver::Fault noUser;
    noUser.rdata = nlohmann::ordered_json::object();
    server.SetFault("VHAccount/RefreshLobby", noUser);
    Entry().currRefreshTime = 0.0f; // the check counts from here
    engine.AdvanceSeconds(4.9);
    Settle();
    EXPECT_TRUE(Received("VHAccount/RefreshLobby").empty());
    engine.AdvanceSeconds(0.2);
    Settle();
    EXPECT_EQ(Received("VHAccount/RefreshLobby").size(), 1u);
    engine.AdvanceSeconds(5.0);
    Settle();
    EXPECT_EQ(Received("VHAccount/RefreshLobby").size(), 2u) << "again while the reset time stays past";
    // The server's own reply brings the new day: the free entries back, the next reset ahead,
    // and the checks stop.
    server.ClearFaults();
    engine.AdvanceSeconds(5.0);
    Settle();
    EXPECT_EQ(Received("VHAccount/RefreshLobby").size(), 3u);
    EXPECT_EQ(GX::pd->free_dungeon_count, 5) << "three a day and the free-entry pass's two";
    EXPECT_GT(GX::pd->next_reset_dungeon_time, MgrTime::Instance().GetCurrentTime());
    engine.AdvanceSeconds(10.2);
    Settle();
    EXPECT_EQ(Received("VHAccount/RefreshLobby").size(), 3u) << "the reset time lies ahead";
}

} // namespace

namespace {

TEST_F(DungeonEntryTest, ALockedDungeonToastsAndASecondPickDuringTheAnimationIsIgnored) {
    // The account before the veteran's gold-dungeon clears: the raid waits for them.
    server.EditAccount([](nlohmann::ordered_json& account) { account.erase("tbl_user_dungeon_list"); });
    OpenList();
    EXPECT_TRUE(Active("Main/List/Cells/Slot0/Lock"));
    EXPECT_EQ(Text("Main/List/Cells/Slot0/Unlock"), "황금 던전 클리어 시 개방");
    screen.Click("Popups/PopDungeon/Main/List/Cells/Slot0");
    engine.AdvanceSeconds(1.2);
    EXPECT_EQ(GX::gd->GetMainSceneComponent()->cLineMsg->lastMsg, "아직 개방되지 않았습니다.");
    EXPECT_FALSE(Active("PopDungeonEnter"));

    // The open gold dungeon: the pick holds the animation lock, so a second pick waits it out.
    screen.Click("Popups/PopDungeon/Main/List/Cells/Slot1");
    EXPECT_TRUE(PopAnimCtrl::isAnimLock);
    screen.Click("Popups/PopDungeon/Main/List/Cells/Slot1");
    engine.AdvanceSeconds(1.2);
    Settle();
    EXPECT_TRUE(Active("PopDungeonEnterDaily"));
    EXPECT_EQ(Received("VHStage/GetDungeonInfoLimit").size(), 1u) << "one pick, one request for the rules";
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
}

} // namespace
