// What the lobby shows once its door has opened, the merged reward list, the screen
// switch of the popup manager and the menu buttons.
#include "LobbyFixture.h"
#include "app/PopUnlock.h"
#include "app/VHWebView.h"
#include "screens/companions/PopFriend.h"
#include "screens/dungeon/PopDungeonResult.h"
#include "screens/dungeon/PopOfflineMode.h"
#include "screens/equipment/PopEquip.h"
#include "screens/shop/PopShop.h"
#include "screens/social/PopAttendance.h"
#include "screens/social/PopRankResult.h"
#include "ui/GenericItemSlot.h"
#include "ui/PopConfirmFunc.h"
#include "ui/PopGetReward.h"
#include "ui/PopGuide.h"
#include "ui/PopMultiMatResult.h"
#include "wire/UserOptionRecords.h"
#include "support/JsonText.h"
#include "data/UnlockTables.h"
#include "data/GoodsTables.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

using GameType::E_PopupState;

class LobbyPopupsTest : public LobbyTest {
protected:
    MainScene& Opened() {
        auto& root = Enter();
        Settle();                   // the start requests answered, the refund history's overlay gone
        engine.AdvanceSeconds(1.5); // the door has opened; nothing was pending
        return root;
    }
    static bool Shown(const engine::Component* c) { return c && c->Owner().ActiveSelf(); }
};

TEST_F(LobbyPopupsTest, ShowStuffsShowsOneItemPerCallInItsOrder) {
    auto& root = Opened();
    auto& pop = Pop();
    GX::gd->isResultMode = true;
    GX::gd->stageMode = GameType::E_StageMode::EXTRA_DUNGEON;
    GX::pd->m_IsOfflineModeReward = true;
    GX::pd->isAttendReward = true;
    GX::gd->relicObtainedList = {"R_1001"};
    GX::pd->platform = "GUEST";

    root.ShowStuffs();
    EXPECT_TRUE(Shown(pop.cPopDungeonResult.Get()));
    EXPECT_TRUE(pop.cPopDungeonResult->bRecord);
    EXPECT_FALSE(GX::gd->isResultMode);
    EXPECT_EQ(GX::gd->stageMode, GameType::E_StageMode::NORMAL);
    EXPECT_FALSE(Shown(pop.cPopOfflineMode.Get()));

    root.ShowStuffs();
    EXPECT_TRUE(Shown(pop.cPopOfflineMode.Get()));
    EXPECT_FALSE(GX::pd->IsOfflineModeReward());

    // Attendance: with global row 108 at 1 the community page opens first.
    SetGlobal(108, "1");
    root.ShowStuffs();
    EXPECT_TRUE(Shown(pop.cPopAttendance.Get()));
    EXPECT_EQ(root.webView->noticeCount, 1);
    GX::pd->isAttendReward = false; // the attendance reply clears it

    root.ShowStuffs();
    EXPECT_TRUE(Shown(pop.cPopUnlock.Get()));
    GX::gd->relicObtainedList.clear(); // the unlock notice empties its lists

    // The guest suggestion shows once per process.
    root.ShowStuffs();
    EXPECT_TRUE(pop.popGuestSuggestion->ActiveSelf());
    pop.popGuestSuggestion->SetActive(false);
    root.ShowStuffs();
    EXPECT_FALSE(pop.popGuestSuggestion->ActiveSelf());
    EXPECT_EQ(LogCount("lobby: nothing pending"), 2); // at the door and now
}

TEST_F(LobbyPopupsTest, AttendanceWithoutTheCommunityRowAndTheTutorialShowNothingElse) {
    auto& root = Opened();
    GX::pd->isAttendReward = true;
    GX::gd->isTutor = true;
    root.ShowStuffs();
    EXPECT_FALSE(Shown(Pop().cPopAttendance.Get()));
    GX::gd->isTutor = false;
    root.ShowStuffs();
    EXPECT_TRUE(Shown(Pop().cPopAttendance.Get()));
    EXPECT_EQ(root.webView->noticeCount, 0);
}

TEST_F(LobbyPopupsTest, RewardListMergesMaterialsAfterTheOtherGoods) {
    auto& root = Opened();
    GX::gd->SetConvertNameDB(GX::gd->GetJsonData("ConvertNameDB.json"));
    for (const char* type : {"mat_stone", "mat_wood"}) {
        MatInfoDB row;
        row.item_id = type;
        GX::gd->dicMatInfoDB.TryAdd(type, row);
        ConvertNameDB name;
        name.sprite_name = std::string("icon_") + type;
        GX::gd->dicConvertNameDB.TryAdd(type, name);
    }
    struct Case {
        std::vector<std::string> goods;
        std::vector<std::string> merged;
        bool many;
        std::size_t shown; ///< slots drawn
    };
    std::vector<std::string> nine, forty;
    for (int i = 0; i < 9; ++i)
        nine.push_back("friend:F_" + std::to_string(i) + ":1");
    for (int i = 0; i < 40; ++i)
        forty.push_back("avatar:AV_" + std::to_string(i) + ":1");
    const Case cases[] = {
        {{"mat_stone:3:10", "gold:0:500", "mat_stone:7:5", "friend:F_1:1", "mat_stone:1:1"},
         {"gold:0:500", "friend:F_1:1", "mat_stone:0:16"},
         false,
         3},
        {{"mat_wood:0:2", "mat_stone:0:3", "mat_wood:9:4"}, {"mat_wood:0:6", "mat_stone:0:3"}, false, 2},
        {nine, nine, true, 9},
        // More than 32 entries stay whole; the result popup shows the slots it has.
        {forty, forty, true, Pop().cPopMultiMatResult->Owner().FindChild("Slots")->ChildCount()},
    };
    const auto shownSlots = [](const std::vector<engine::Handle<GenericItemSlot>>& slots) {
        return static_cast<std::size_t>(std::count_if(slots.begin(), slots.end(), [](const auto& slot) {
            return slot && slot->Owner().ActiveSelf();
        }));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goods.front());
        Pop().cPopGetReward->Owner().SetActive(false);
        Pop().cPopMultiMatResult->Owner().SetActive(false);
        root.OpenRewardType(c.goods);
        EXPECT_EQ(root.realgoods, c.merged);
        EXPECT_EQ(Shown(Pop().cPopMultiMatResult.Get()), c.many);
        EXPECT_EQ(Shown(Pop().cPopGetReward.Get()), !c.many);
        EXPECT_EQ(shownSlots(c.many ? Pop().cPopMultiMatResult->slots : Pop().cPopGetReward->slots), c.shown);
    }
}

TEST_F(LobbyPopupsTest, OpenShowsTheGuideFirstForANewContentThenTheScreen) {
    LoadUnlockRows(); // the companion button's mark follows its row
    Opened();
    auto& pop = Pop();
    pop.Open(E_PopupState::POP_EQUIP);
    EXPECT_TRUE(Shown(pop.cPopEquip.Get()));
    pop.cPopConfirm->Open(); // a dialog over the screen

    OpenManager::Instance().UpdateUI(13, 1); // the companion content is new
    pop.Open(E_PopupState::POP_FRIEND);
    EXPECT_EQ(pop.popState, E_PopupState::POP_FRIEND);
    EXPECT_FALSE(Shown(pop.cPopEquip.Get()));
    EXPECT_FALSE(Shown(pop.cPopConfirm.Get()));
    EXPECT_FALSE(Shown(pop.cPopFriend.Get()));
    EXPECT_TRUE(Shown(pop.cPopGuide.Get()));
    ASSERT_TRUE(pop.cPopGuide->tr_maincontents);
    EXPECT_EQ(pop.cPopGuide->tr_maincontents->Name(), "guide_friend");
    EXPECT_FALSE(pop.cPopGuide->obj_Ieft_contents_Btn->ActiveSelf()) << "the content list hidden";
    EXPECT_FALSE(OpenManager::Instance().OpenGuideUI(13));
    EXPECT_EQ(pop.curPopup.Get(), pop.cPopEquip.Get());

    pop.Open(E_PopupState::POP_FRIEND);
    EXPECT_TRUE(Shown(pop.cPopFriend.Get()));
    EXPECT_EQ(pop.curPopup.Get(), pop.cPopFriend.Get());

    // A state without a screen closes the open one and opens nothing.
    pop.Open(E_PopupState::POP_PUB);
    EXPECT_FALSE(Shown(pop.cPopFriend.Get()));
    EXPECT_TRUE(PopStack::IsEmpty());
    EXPECT_EQ(pop.popState, E_PopupState::POP_PUB);
}

TEST_F(LobbyPopupsTest, MenuButtonsWaitWhileBusyAndSetTheShopTab) {
    Opened();
    auto& pop = Pop();
    PopAnimCtrl::isAnimLock = true; // a popup tween runs
    EXPECT_TRUE(screen.Click("UI/Menu/Equip"));
    EXPECT_FALSE(Shown(pop.cPopEquip.Get()));
    PopAnimCtrl::isAnimLock = false;

    EXPECT_TRUE(screen.Click("UI/Menu/_shop_gold"));
    EXPECT_TRUE(Shown(pop.cPopShop.Get()));
    EXPECT_EQ(pop.cPopShop->tabIndex, PopShop::E_ShopTab::GOLD);
    Settle(); // the shop asks for its limits with the overlay
    engine.AdvanceSeconds(0.5); // then plays its opening tween
    EXPECT_FALSE(screen.Active("UI/Menu")) << "the shop hides the lobby panels";
    pop.Open(E_PopupState::POP_CREATE); // what the equipment-making button opens
    engine.AdvanceSeconds(0.5);         // the shop's closing tween
    EXPECT_FALSE(Shown(pop.cPopShop.Get()));
    EXPECT_EQ(pop.popState, E_PopupState::POP_CREATE);
    EXPECT_TRUE(screen.Click("UI/Menu/Quest"));
    EXPECT_TRUE(GX::gd->GetMainSceneComponent()->cLineMsg->bShown);
}

// Each screen opens by its menu button and closes by its own: both ways a tween plays, and
// input waits while it runs.
TEST_F(LobbyPopupsTest, FullScreensPlayTheirOpenAndCloseTweensHoldingTheAnimationLock) {
    Opened();
    struct Case {
        const char* button;
        const char* screen;
    };
    for (const Case& c : {Case{"UI/Menu/Equip", "Popups/PopEquip"}, Case{"UI/Menu/Shop", "Popups/PopShop"},
                          Case{"UI/Menu/Month", "Popups/PopMonth"}, Case{"UI/Menu/Relic", "Popups/PopRelic"},
                          Case{"UI/Menu/Extraction", "Popups/PopAlchemy"}}) {
        SCOPED_TRACE(c.screen);
        ASSERT_TRUE(screen.Click(c.button));
        Settle(); // the shop plays its tween once its limits have come
        ASSERT_TRUE(screen.Active(c.screen));
        const engine::Transform& t = GX::gd->GetMainSceneComponent()->Owner().Find(c.screen)->GetTransform();
        EXPECT_TRUE(PopAnimCtrl::isAnimLock) << "opening";
        EXPECT_LT(t.LocalScale().y, 1.0f) << "grows from its start pose";
        engine.AdvanceSeconds(0.6);
        EXPECT_FALSE(PopAnimCtrl::isAnimLock);
        EXPECT_FLOAT_EQ(t.LocalScale().y, 1.0f);

        ASSERT_TRUE(screen.Click(std::string(c.screen) + "/Close"));
        Settle();
        EXPECT_TRUE(PopAnimCtrl::isAnimLock) << "closing";
        EXPECT_TRUE(screen.Active(c.screen)) << "shown while it shrinks";
        engine.AdvanceSeconds(0.6);
        EXPECT_FALSE(PopAnimCtrl::isAnimLock);
        EXPECT_FALSE(screen.Active(c.screen));
        EXPECT_TRUE(PopStack::IsEmpty());
    }
}

TEST_F(LobbyPopupsTest, PageArrowsWrapAndSendThePageFromOne) {
    Opened();
    Settle();
    GX::pd->current_ui_slot_page_equip = 0;
    EXPECT_TRUE(screen.Click("UI/Menu/EquipSetPrev"));
    EXPECT_EQ(GX::pd->current_ui_slot_page_equip, 4);
    Settle(); // the reply's option record sets the page the server holds
    const int held = GX::pd->current_ui_slot_page_equip;
    EXPECT_EQ(screen.SpriteName("UI/Pages/Dot" + std::to_string(held)), "circle_1");
    GX::pd->current_ui_slot_page_equip = 4;
    EXPECT_TRUE(screen.Click("UI/Menu/EquipSetNext"));
    EXPECT_EQ(GX::pd->current_ui_slot_page_equip, 0);
    Settle();
    const auto sent = Received("VHUserOption/SetUserOption");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[0].json.find(R"("option_name":"current_equip_slot_index","option_value":"5")"),
              std::string::npos)
        << sent[0].json;
    EXPECT_NE(sent[1].json.find(R"("option_value":"1")"), std::string::npos) << sent[1].json;
}

} // namespace

namespace {

TEST_F(LobbyPopupsTest, WaitingSeasonAndRankingRewardsAreAskedForTogether) {
    auto& root = Opened();
    Settle();
    server.ClearReceived();
    devserver::Fault season;
    season.rdata = testing_support::ParseOrderedJson(
        R"({"tbl_user_challenge_tower": {"before_rank": 7, "before_reward": 0},
            "goods_data": {"tbl_user": {"user_gold": 4321}, "client_goods_data": {"add_goods": ["gold:0:4000"]}}})");
    server.SetFault("VHChallengeTower/RankRewardChallengeTower", season);
    // Both waiting at once is a state the shipped server never reaches: the dungeon result is
    // given at an account's first login, a tower season's at a login after its Monday. So the
    // season reply is faked here.
    // The account holds the gold the faked season reply reports, as the ranking reward's record
    // (which may arrive last) says too.
    server.EditAccount([](nlohmann::ordered_json& account) { account["tbl_user"]["user_gold"] = 4321; });
    GX::pd->isChallengeTowerReward = true;
    GX::pd->nTotalRewardFlag = 0;
    root.ShowStuffs();
    std::vector<std::string> sent;
    for (const auto& command : VHSendManager::Instance().ListWWW())
        sent.push_back(command->GetPath());
    EXPECT_EQ(sent, (std::vector<std::string>{"VHChallengeTower/RankRewardChallengeTower",
                                              "VHAccount/TotalRankingReward"}));
    Settle();
    for (auto& r : server.Received())
        EXPECT_EQ(r.violation, "") << r.path;
    EXPECT_FALSE(GX::pd->isChallengeTowerReward);
    EXPECT_EQ(GX::pd->gold, 4321);
    // Both queued, in the order their replies arrived.
    auto& result = *Pop().cPopRankResult;
    ASSERT_EQ(result.stacklist.size(), 2u);
    const bool towerFirst = result.stacklist[0].LeftIconName == "chellenge_icon1";
    const auto& tower = result.stacklist[towerFirst ? 0 : 1];
    const auto& ranking = result.stacklist[towerFirst ? 1 : 0];
    EXPECT_EQ(tower.TopTitle, "도전의탑 시즌 종료");
    EXPECT_EQ(tower.LeftRanking, "7");
    EXPECT_EQ(tower.rewards, std::vector<std::string>{"gold:0:4000"});
    EXPECT_EQ(ranking.TopTitle, "던전 랭킹 시즌 종료");
    EXPECT_EQ(ranking.LeftRanking, "3"); // the fixture's first ranking row
    EXPECT_EQ(ranking.rewards, (std::vector<std::string>{"oracle:0:300", "honorcoin:0:700"})) << "ranks 2 to 3 pay";
    EXPECT_EQ(GX::pd->nTotalRewardFlag, 1) << "the entry's flag: the server's entry comes back taken";
}

TEST_F(LobbyPopupsTest, SeasonAndRankingRewardsAreCreditedAndQueuedInTurn) {
    auto& root = Opened();
    auto& result = *Pop().cPopRankResult;
    GX::pd->gold = 100;
    GX::pd->isChallengeTowerReward = true;
    GX::pd->nTotalRewardFlag = 0;

    T_WEB_GOODS_DATA tower;
    tower.tbl_user.emplace();
    tower.tbl_user->user_gold = 600;
    tower.client_goods_data.emplace();
    tower.client_goods_data->add_goods = std::vector<std::string>{"gold:0:500"};
    root.CallbackChallengeTowerReward(&tower, 12, 0);
    EXPECT_EQ(GX::pd->gold, 600);
    EXPECT_FALSE(GX::pd->isChallengeTowerReward);
    ASSERT_EQ(result.stacklist.size(), 1u);
    EXPECT_EQ(result.stacklist[0].LeftIconName, "chellenge_icon1");
    EXPECT_EQ(result.stacklist[0].LeftRanking, "12");
    EXPECT_TRUE(result.Owner().ActiveSelf());

    // The ranking reply's bundle is applied as well, so its goods are credited.
    T_WEB_GOODS_DATA ranking = tower;
    ranking.tbl_user->user_gold = 900;
    root.CallbackTotalRankingReward(nullptr, std::nullopt, 1); // no ranking rows: nothing
    EXPECT_EQ(GX::pd->nTotalRewardFlag, 0);
    root.CallbackTotalRankingReward(&ranking, 3, 1);
    EXPECT_EQ(GX::pd->gold, 900);
    EXPECT_EQ(GX::pd->nTotalRewardFlag, 1);
    ASSERT_EQ(result.stacklist.size(), 2u);
    EXPECT_EQ(result.stacklist[1].LeftIconName, "battle_icon");
    EXPECT_EQ(result.stacklist[1].rewards, std::vector<std::string>{"gold:0:500"});
}

} // namespace

namespace {

TEST_F(LobbyPopupsTest, AZoneClearOpensItsContentOnceAndTheLobbyAnnouncesIt) {
    LoadUnlockRows(); // the relics open with the second zone
    auto zone = [](const char* id, int clears) {
        T_WEB_USER_ZONE row;
        row.zone_id = id;
        row.total_clear_count = clears;
        std::vector<T_WEB_USER_ZONE> rows{row};
        GX::pd->SetHeroZone(&rows);
    };
    zone("ZN_001", 1);
    auto& unlocks = OpenManager::Instance();
    unlocks.CheckStatus(); // at login: the first zone is cleared already, the hero below level 5
    const std::vector<std::int32_t> locked{8, 10, 13, 18, 19, 20, 21};
    EXPECT_EQ(unlocks.listCloseData, locked);

    Opened();
    auto& popup = *Pop().cPopUnlock;
    EXPECT_FALSE(popup.Owner().ActiveSelf());
    zone("ZN_002", 0); // entered, not cleared
    EXPECT_TRUE(unlocks.listOpenData.empty());
    zone("ZN_002", 1);
    zone("ZN_002", 2); // a second clear opens nothing more
    EXPECT_EQ(unlocks.listOpenData, std::vector<std::int32_t>{10});
    EXPECT_EQ(unlocks.listCloseData, locked) << "locked until announced";
    EXPECT_TRUE(popup.Owner().ActiveSelf());
    popup.Owner().SetActive(false);
    GX::gd->GetMainSceneComponent()->ShowStuffs();
    EXPECT_TRUE(popup.Owner().ActiveSelf()) << "still pending at the next pending-popup round";
}

} // namespace

namespace {

TEST_F(LobbyPopupsTest, ARebirthIsAnsweredFromTheAccountAndRedrawsTheLobby) {
    auto& root = Opened();
    const std::int64_t goldBefore = server.Account()["tbl_user"]["user_gold"].get<std::int64_t>();
    const int inits = Pop().cPopEquip->initCount;
    root.OkRebirth(5);
    EXPECT_TRUE(GX::gd->IsConnecting()) << "sent with the overlay";
    Settle();
    const auto sent = Received("VHAccount/Rebirth");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(testing_support::ParseJson(sent[0].json)["client_clear_stage"], 5);
    EXPECT_EQ(GX::pd->gold, goldBefore + 600) << "the change bundle applied";
    EXPECT_EQ(Pop().cPopEquip->initCount, inits + 1);
    EXPECT_EQ(server.Account()["tbl_user"]["rebirth_count"], 1);

    // A stage the account has not cleared is refused and changes nothing.
    root.OkRebirth(99);
    Settle();
    EXPECT_EQ(server.Account()["tbl_user"]["rebirth_count"], 1);
    EXPECT_EQ(GX::pd->gold, goldBefore + 600);
    EXPECT_TRUE(popup->isOpen) << "the refusal reaches the error popup";
}

TEST_F(LobbyPopupsTest, TheSpeechInsertReplyIsTakenWithoutChangingTheLobby) {
    auto& root = Opened();
    T_WEB_SPEECH_INSERT_USER_SPEECH reply;
    reply.tbl_user_speech_list.emplace();
    root.CallbackOnFinishDialogSystem(reply);
    EXPECT_FALSE(popup->isOpen);
}

} // namespace
