// The zone picker as a player uses it from the lobby: the zone list and where it
// starts, the unlock rule and its reason, the boss pay and reward icons, paging with
// the background, and the entry through the server to the stage scene.
#include "app/lobby/PopZone.h"

#include "LobbyFixture.h"
#include "app/Loading.h"
#include "net/VHRecvManager.h"
#include "platform/SettingsStore.h"
#include "screens/hero/UI_SetCostume.h"
#include "screens/shop/PopShop.h"
#include <nlohmann/json.hpp>

namespace {

class PopZoneTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        AddZone("ZN_003", "2", "협곡 1", "boss_clear", "ZN_002", 300);
        AddZone("ZN_001", "1", "초원 1", "open", "~", 0);
        AddZone("ZN_002", "1", "초원 2", "boss_clear", "ZN_001", 100);
        AddZone("ZN_004", "2", "협곡 2", "event", "~", 400);
        AddZone("ZT_001", "1", "탑 1", "open", "~", 0, 2); // a tower floor: not listed
        AddReward("ZN_001", 1500, 300, 0, {"gold", "ERand_2", "oracle", "JWRand_1", "ERand_9", "~"});
        AddReward("ZN_002", 3000, 600, 2, {"~"});
        AddReward("ZN_004", 6000, 1200, 4, {"a", "b", "c", "d", "e", "f", "g"});
        auto& gd = *GX::gd;
        gd.SetGlobal_Kor(gd.GetJsonData("Global_Kor.json"));
        Cleared("ZN_001", 1);
        GX::pd->hero_point = 150;
    }
    static void AddZone(const std::string& id, const std::string& chapter, const std::string& name,
                        const std::string& unlockType, const std::string& unlockValue, int point,
                        int type = 1) {
        ZoneDB zone;
        zone.zone_id = id;
        zone.chapter = chapter;
        zone.zone_name = name;
        zone.zone_type = type;
        zone.unlock_type = unlockType;
        zone.unlock_value = unlockValue;
        zone.dungeon_point = point;
        GX::gd->dicZoneDB.TryAdd(id, zone);
    }
    static void AddReward(const std::string& id, std::int64_t gold, std::int64_t exp, int honour,
                          const std::vector<std::string>& kinds) {
        ZoneRewardDB row;
        row.zone_id = id;
        row.boss_gold = gold;
        row.boss_exp = exp;
        row.boss_honorcoin = honour;
        std::fill(row.reward_type.begin(), row.reward_type.end(), "~");
        std::copy(kinds.begin(), kinds.end(), row.reward_type.begin());
        GX::gd->dicZoneRewardDB.TryAdd(id, row);
    }
    static void Cleared(const std::string& id, int count) {
        T_WEB_USER_ZONE row;
        row.zone_id = id;
        row.total_clear_count = count;
        row.reward_id = "RW_Z_" + id.substr(3);
        std::vector<T_WEB_USER_ZONE> rows{row};
        GX::pd->SetHeroZone(&rows);
    }
    /// The lobby with its door open and the zone picker opened from the menu.
    PopZone& Opened() {
        Enter();
        Settle();
        GX::pd->hero_point = 150; // the lobby start sums it from the worn items
        engine.AdvanceSeconds(1.5);
        EXPECT_TRUE(screen.Click("UI/Menu/Zone"));
        engine.AdvanceSeconds(0.5); // the opening tween
        return *Pop().cPopZone;
    }
    std::string Text(const std::string& path) { return screen.Text("Popups/PopZone/" + path); }
    bool Active(const std::string& path) { return screen.Active("Popups/PopZone/" + path); }
    /// The reward icons shown, by icon index.
    std::map<int, std::string> Icons(PopZone& picker) {
        std::map<int, std::string> shown;
        for (std::size_t i = 0; i < picker.listSlotReward.size(); ++i)
            if (auto* slot = picker.listSlotReward[i].Get(); slot->Owner().ActiveSelf())
                shown[static_cast<int>(i)] = slot->kind;
        return shown;
    }
};

TEST_F(PopZoneTest, OpensAtTheStoredZoneAndDrawsItsLockPayAndRewards) {
    platform::SettingsStore::Current().SetString("currPlayingZone", "ZN_002");
    auto& picker = Opened();
    ASSERT_EQ(picker.listZoneDB.size(), 4u);
    EXPECT_EQ(picker.listZoneDB.front().zone_id, "ZN_001");
    EXPECT_EQ(picker.listZoneDB.back().zone_id, "ZN_004");
    EXPECT_EQ(picker.currPlayingZoneIdx, 1);
    EXPECT_TRUE(picker.Owner().ActiveSelf());
    EXPECT_FALSE(PopStack::IsEmpty());
    // The lobby steps back: the interface slides away over 2 s, light and hero hidden.
    EXPECT_TRUE(screen.Active("UI/TopBar"));
    EXPECT_TRUE(screen.Active("UI/Identity"));
    engine.AdvanceSeconds(1.6);
    EXPECT_FALSE(screen.Active("UI/TopBar"));
    EXPECT_FALSE(screen.Active("UI/Identity"));
    EXPECT_FALSE(screen.Active("UI/Menu"));
    EXPECT_FALSE(screen.Active("Background/Light"));
    EXPECT_FALSE(GX::gd->GetMainSceneComponent()->ui_setCostume->cHeroPlay->Owner().ActiveSelf());

    // ZN_002: unlocked by the first zone's clear; below the hero's power; pays against ZN_004.
    EXPECT_EQ(Text("ZoneName"), "초원 2");
    EXPECT_EQ(Text("DungeonPoint"), "100");
    EXPECT_EQ(Text("Chapter"), "CHAPTER 1");
    EXPECT_FALSE(Active("Locked"));
    EXPECT_FALSE(Active("Debuff"));
    EXPECT_EQ(Text("Gold"), "획득 골드[5AD849FF] 50 %[-]");
    EXPECT_EQ(Text("Exp"), "획득 경험치[5AD849FF] 50 %[-]");
    EXPECT_TRUE(Active("HonorCoin"));
    EXPECT_EQ(Text("HonorCoin/Amount"), "2");
    EXPECT_TRUE(Icons(picker).empty()) << "a reward list of \"~\" only shows no icon";

    // ZN_003: its boss zone not cleared, so locked with the reason; above the hero's power.
    screen.Click("Popups/PopZone/Next");
    EXPECT_TRUE(Active("Locked"));
    EXPECT_EQ(Text("Locked/Reason"), "1장 초원 2 보스 클리어 시 개방");
    EXPECT_TRUE(Active("Debuff"));
    EXPECT_FALSE(Active("HonorCoin")) << "no reward row";
    // ZN_004: an unknown unlock type is shown locked with no reason; extra kinds are dropped.
    screen.Click("Popups/PopZone/Next");
    EXPECT_TRUE(Active("Locked"));
    EXPECT_EQ(Text("Locked/Reason"), "");
    EXPECT_EQ(Icons(picker), (std::map<int, std::string>{{1, "e"}, {2, "d"}, {3, "c"}, {4, "b"}, {5, "a"}}));

    // ZN_001: plain kinds from the last icon down, then the greatest random equipment and
    // random jewel; the first icon stays hidden.
    screen.Click("Popups/PopZone/Prev");
    screen.Click("Popups/PopZone/Prev");
    screen.Click("Popups/PopZone/Prev");
    EXPECT_EQ(picker.currPlayingZoneIdx, 0);
    EXPECT_EQ(Icons(picker),
              (std::map<int, std::string>{{2, "JWRand_1"}, {3, "ERand_9"}, {4, "oracle"}, {5, "gold"}}));

    // Closing brings the lobby back.
    screen.PressBack();
    engine.AdvanceSeconds(0.5);
    EXPECT_FALSE(picker.Owner().ActiveSelf());
    EXPECT_TRUE(PopStack::IsEmpty());
    EXPECT_TRUE(screen.Active("UI/TopBar"));
    EXPECT_TRUE(screen.Active("Background/Light"));
    EXPECT_TRUE(GX::gd->GetMainSceneComponent()->ui_setCostume->cHeroPlay->Owner().ActiveSelf());
}

TEST_F(PopZoneTest, PagingStopsAtTheEndsAndTheBackgroundFollowsOnlyUnlockedZones) {
    auto& picker = Opened(); // no stored zone: the first
    auto& background = Door();
    EXPECT_EQ(picker.currPlayingZoneIdx, 0);
    const int centre = background.nCenter;
    screen.Click("Popups/PopZone/Prev"); // the first zone is unlocked: the background still moves
    EXPECT_EQ(picker.currPlayingZoneIdx, 0);
    EXPECT_EQ(background.nCenter, centre + 1);
    screen.Click("Popups/PopZone/Next"); // to ZN_002, unlocked: forward
    EXPECT_EQ(background.nCenter, centre);
    screen.Click("Popups/PopZone/Next"); // to ZN_003, locked: stays
    screen.Click("Popups/PopZone/Next"); // to ZN_004, locked: stays
    EXPECT_EQ(background.nCenter, centre);
    screen.Click("Popups/PopZone/Next"); // past the last: nothing
    EXPECT_EQ(picker.currPlayingZoneIdx, 3);
    screen.Click("Popups/PopZone/Prev"); // from a locked zone: stays
    screen.Click("Popups/PopZone/Prev");
    EXPECT_EQ(background.nCenter, centre);
    EXPECT_EQ(picker.currPlayingZoneIdx, 1);
    screen.Click("Popups/PopZone/Prev"); // from ZN_002, unlocked: back
    EXPECT_EQ(background.nCenter, centre + 1);
}

TEST_F(PopZoneTest, ALockedZoneIsNotEnteredAndAnOpenOneGoesThroughTheServerToTheStage) {
    bool stage = false;
    engine.GetScenes().Register("GameScene", [&](engine::Scene&) { stage = true; });
    platform::SettingsStore::Current().SetString("currPlayingZone", "ZN_003");
    auto& picker = Opened();
    // The stored zone is locked: the lobby put back the first zone, where the picker starts.
    EXPECT_EQ(picker.currPlayingZoneIdx, 0);
    EXPECT_EQ(platform::SettingsStore::Current().GetString("currPlayingZone"), "ZN_001");
    screen.Click("Popups/PopZone/Next");
    screen.Click("Popups/PopZone/Next");
    ASSERT_EQ(picker.Current()->zone_id, "ZN_003");
    server.ClearReceived();
    screen.Click("Popups/PopZone/Join");
    EXPECT_TRUE(GX::gd->GetMainSceneComponent()->cLineMsg->bShown);
    Settle();
    EXPECT_TRUE(Received("VHZone/EnterZone").empty());

    // The second zone, its boss zone cleared.
    GX::gd->stageMode = GameType::E_StageMode::CHALLENGE_TOWER;
    GX::gd->isResultMode = true;
    screen.Click("Popups/PopZone/Prev");
    ASSERT_EQ(picker.Current()->zone_id, "ZN_002");
    screen.Click("Popups/PopZone/Join");
    EXPECT_EQ(GX::pd->current_zone_id, "ZN_002");
    EXPECT_EQ(GX::pd->dungeon_point, 100);
    EXPECT_EQ(GX::gd->stageMode, GameType::E_StageMode::NORMAL);
    EXPECT_FALSE(GX::gd->isResultMode);
    EXPECT_TRUE(GX::gd->IsConnecting());
    screen.Click("Popups/PopZone/Join"); // waits while the entry is in flight
    Settle();
    ASSERT_EQ(Received("VHZone/EnterZone").size(), 1u);
    EXPECT_EQ(Received("VHZone/EnterZone")[0].violation, "");
    EXPECT_TRUE(GX::pd->IsJoinedZone());
    // The reply's zone row is the player's and its drop reward the stage's.
    ASSERT_TRUE(GX::pd->dicHeroZones.contains("ZN_002"));
    // Its boss drops the zone's oracle.
    const auto& drops = GX::pd->list_dungeonBoxData;
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0]->reward_id, "oracle");
    EXPECT_EQ(drops[0]->value, 20);
    EXPECT_EQ(drops[0]->RewardType, GameType::E_RewardType::MONEY);
    EXPECT_FALSE(VHRecvManager::Instance().callback_zone_enter_zone.IsSet());
    EXPECT_TRUE(screen.Active("Background/Door")) << "the door closes for the stage";
    engine.AdvanceSeconds(0.5);
    auto* loading = GX::gd->GetMainSceneComponent()->cLoading.Get();
    EXPECT_TRUE(loading->Owner().ActiveSelf());
    EXPECT_TRUE(Loading::jumpSceneName == "GameScene" || loading->sceneName == "GameScene");
    (void)stage;
}

TEST_F(PopZoneTest, AnEmptyZoneListDrawsNothingAndPagesNowhere) {
    GX::gd->dicZoneDB.Clear();
    auto& picker = Opened();
    EXPECT_TRUE(picker.listZoneDB.empty());
    EXPECT_EQ(Text("ZoneName"), "");
    screen.Click("Popups/PopZone/Next");
    screen.Click("Popups/PopZone/Prev");
    screen.Click("Popups/PopZone/Join");
    EXPECT_EQ(picker.currPlayingZoneIdx, 0);
    Settle();
    EXPECT_TRUE(Received("VHZone/EnterZone").empty());
}

} // namespace

namespace {

TEST_F(PopZoneTest, AnotherScreenOpenedOverThePickerClosesItWithoutLeavingTheLobbyBusy) {
    auto& picker = Opened();
    Pop().Open(GameType::E_PopupState::POP_SHOP);
    engine.AdvanceSeconds(1.0);
    Settle();                   // the shop asks for its limits with the overlay
    engine.AdvanceSeconds(0.5); // then plays its opening tween
    EXPECT_FALSE(picker.Owner().ActiveSelf());
    EXPECT_TRUE(Pop().cPopShop->Owner().ActiveSelf());
    EXPECT_FALSE(GX::gd->IsConnecting()) << "the closing tween released the animation lock";
    EXPECT_FALSE(screen.Active("UI/TopBar")) << "the shop hides the lobby panels";
}

} // namespace

namespace {

TEST_F(PopZoneTest, AZoneOfAnotherUnlockTypeShowsLockedYetMayBeJoined) {
    auto& picker = Opened();
    for (int i = 0; i < 3; ++i)
        screen.Click("Popups/PopZone/Next");
    ASSERT_EQ(picker.Current()->zone_id, "ZN_004");
    EXPECT_TRUE(Active("Locked"));
    EXPECT_FALSE(picker.IsZoneOpened(*picker.Current()));
    screen.Click("Popups/PopZone/Join");
    Settle();
    ASSERT_EQ(Received("VHZone/EnterZone").size(), 1u);
    EXPECT_EQ(GX::pd->current_zone_id, "ZN_004");
}

} // namespace
