// The expedition board against the local server: prices and chances, the board timers and
// refreshes, choosing and sending four companions, claiming and finishing at once.
#include "platform/SourceDir.h"
#include "screens/companions/PopQuest.h"

#include "../social/SocialFixture.h"
#include "app/NoticeManager.h"
#include "app/wiring/RelicLinksInstall.h"
#include "data/TableLoad.h"
#include "data/tables/FriendTables.h"
#include "screens/companions/ExpeditionRules.h"
#include "screens/companions/PopQuestClear.h"
#include "screens/companions/PopQuestFriendChoice.h"
#include "screens/companions/PopQuestSlot.h"
#include "screens/companions/QuestFriendChoiceSlot.h"
#include "screens/relics/RelicLinks.h"
#include "state/FriendData.h"
#include "state/MgrTime.h"
#include "ui/PopConfirmFunc.h"
#include "ui/UIReuseGrid.h"
#include "wire/FriendRecords.h"
#include "support/JsonText.h"
#include "engine/ui/Controls.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>

namespace {

// Plays the expedition popup as a player would, by clicks on named controls, against a local
// server that keeps an account of its own. A test first seeds that account through Board, Own and
// Money, then calls Open, whose board request carries the seeded slots to the client. After that
// it compares three views of one event: the server's account, the client's state in GX::pd and
// GX::gd, and what the screen shows. SlotAt and Pick work on the popup that Open has shown. Wait
// stands between a click and the checks on its reply.
class PopQuestTest : public SocialTest {
protected:
    using Json = nlohmann::ordered_json;
    // Whole seconds since the epoch. The same clock feeds the client's server time in SetUp and
    // the timers of the boards, so an offset such as now + 3600 means one hour on both sides.
    static std::int64_t WallNow() {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    void SetUp() override {
        SocialTest::SetUp();
        auto& gd = *GX::gd;
        Load<table::FriendAdventureDB>("FriendAdventureDB", gd.dicFriendAdventureDB);
        Load<table::FriendAdventureGradeDB>("FriendAdventureGradeDB", gd.listFriendAdventureGradeDB);
        Load<table::UnitFriendData>("UnitFriendData", gd.dicUnitFriendDB);
        Load<table::NewRewardDB>("NewRewardDB", gd.dicNewRewardDB);
        Load<table::GlobalData>("GlobalData", gd.specGlobalData);
        MgrTime::Instance().SetServerTime(WallNow());
        GX::pd->friendItemList.clear();
        // Both sides start without companions, so only those a test adds through Own can qualify
        // for a requirement. The empty array must be there because Own appends to it.
        server.EditAccount([](Json& account) { account["tbl_user_friend_list"] = Json::array(); });
    }
    // The row type T is named by the caller, while the container type is deduced, so one loader
    // serves the dictionaries, the list and the single GlobalData object.
    template <class T, class C>
    static void Load(const char* name, C& container) {
        std::ifstream in(std::string(platform::SourceDir()) + "/Data/Json/" + name + ".json");
        data::FillTable<T>(name, testing_support::ParseJson(in), container);
    }

    /// A companion owned on both sides.
    std::shared_ptr<FriendData> Own(std::int64_t uid, const std::string& unitId, int rank,
                                    bool locked = false) {
        // The server's row and the client's object must carry the same uid, id, rank and lock: the
        // screen offers companions from the client's list, while the send is decided on the
        // server's. The lock is a number, 0 or 1, in the row and a bool in the client.
        server.EditAccount([&](Json& account) {
            account["tbl_user_friend_list"].push_back({{"unit_uid", uid},
                                                       {"unit_id", unitId},
                                                       {"unit_rank", rank},
                                                       {"unit_is_lock", locked ? 1 : 0}});
        });
        auto unit = std::make_shared<FriendData>();
        unit->unit_uid = uid;
        unit->UnitId = unitId;
        unit->Rank = rank;
        unit->IsLock = locked;
        GX::pd->AddFriendItem(unit);
        return unit;
    }
    // States as the tests use them: 0 waits for companions, 1 is under way, 2 has been claimed.
    // The success rate is text, as "28" is after a send. Start and end are in epoch seconds.
    static Json Slot(const std::string& id, int state = 0, std::int64_t start = 0, std::int64_t end = 0,
                     const std::string& rate = "0") {
        Json slot = testing_support::ParseOrderedJson(R"({"adventure_id": "", "adventure_state": 0,
            "start_datetime": 0, "end_datetime": 0, "success_rate": "", "equip_friend_uid_1": 0,
            "equip_friend_uid_2": 0, "equip_friend_uid_3": 0, "equip_friend_uid_4": 0})");
        // The keys exist already, so these assignments replace values and keep the key order of
        // the template.
        slot["adventure_id"] = id;
        slot["adventure_state"] = state;
        slot["start_datetime"] = start;
        slot["end_datetime"] = end;
        slot["success_rate"] = rate;
        return slot;
    }
    /// The server's board, which the board request at opening brings to the client.
    void Board(Json slots, std::int64_t freeTime, std::int64_t resetTime, int refreshCount) {
        server.EditAccount([&](Json& account) {
            // Each inner pair begins with a string, so the JSON library builds an object here, not
            // an array of arrays. The whole board is replaced, and nothing of an earlier one
            // remains.
            account["tbl_user_friend_adventure"] = {{"user_index", 1001},
                                                    {"slot_data", slots},
                                                    {"next_free_refresh_time", freeTime},
                                                    {"next_reset_refresh_time", resetTime},
                                                    {"refresh_count", refreshCount}};
        });
    }
    // Sets the balance on both sides, so that the client's own check and the server's charge start
    // from the same amount. Only the three currencies below are mirrored to the client; another
    // field would change the server alone.
    void Money(const std::string& field, std::int64_t amount) {
        server.SetUserValue("user_" + field, amount);
        if (field == "gold") GX::pd->gold = amount;
        if (field == "oracle") GX::pd->oracle = amount;
        if (field == "immortal_coin") GX::pd->immortal_coin = amount;
    }
    std::int64_t ServerMoney(const std::string& field) {
        // A missing field reads as 0. The 64-bit default also fixes the type of the result, which
        // a plain 0 would narrow to int.
        return server.Account()["tbl_user"].value("user_" + field, std::int64_t{0});
    }
    // Returns a copy, so a later change of the account does not show in a slot already read.
    Json ServerSlot(int i) { return server.Account()["tbl_user_friend_adventure"]["slot_data"][i]; }

    PopQuest& Open() {
        Lobby();
        Pop().Open(GameType::E_PopupState::POP_QUEST);
        Wait();
        EXPECT_TRUE(Pop().cPopQuest);
        EXPECT_TRUE(GX::gd->AdvatureData) << "the board reply arrived";
        return *Pop().cPopQuest;
    }
    // Counts from 0, like the names Slot0 and Slot1 in the paths. The request body counts from 1,
    // so slot 0 is sent as slot_index "1".
    PopQuestSlot& SlotAt(int i) {
        return *Pop()
                    .cPopQuest->tr_QuestList->Child(static_cast<std::size_t>(i))
                    ->GetComponent<PopQuestSlot>();
    }
    static std::string Q(const std::string& rest) { return "Popups/PopQuest/" + rest; }
    /// Opens requirement `need` of slot 0 and taps the cell of the companion.
    void Pick(int need, std::int64_t uid) {
        // A failed assertion here leaves only Pick, not the test that called it.
        ASSERT_TRUE(screen.Click(Q("List/Slot0/Friends/Need" + std::to_string(need))));
        engine.Frame();
        auto& choice = *SlotAt(0).FriendChoice;
        // Cells are searched by uid, since their place in the grid says nothing of which companion
        // they hold. Inactive cells and cells without a companion are passed over. The tap
        // toggles: on a companion already chosen for this requirement it takes the companion out.
        for (auto* c : choice.r_FriendGrid->CellListData())
            if (auto* cell = dynamic_cast<QuestFriendChoiceSlot*>(c);
                cell && cell->frienddata && cell->Owner().ActiveSelf() && cell->frienddata->unit_uid == uid) {
                EXPECT_TRUE(cell->Owner().GetComponent<engine::Button>()->Tap()) << "the cell of " << uid;
                return;
            }
        ADD_FAILURE() << "no cell shows " << uid;
    }
    // Counts from the start of the test, not since the last call, so the expected numbers grow: 1u
    // after a first request, 2u after a second.
    std::size_t Sent(const std::string& path) { return Received("VHFriendAdventure/" + path).size(); }
};

TEST_F(PopQuestTest, PricesAndChancesFollowTheGradeRowAndTheGlobalRows) {
    FriendAdventureGradeDB grade;
    grade.rate_per_rank = 500;
    // The ranks of the four companions are added up before the call. The expected 17 fits 500 x 14
    // / 4 = 1750 hundredths of a percent, 17.5 with the fraction dropped. By the same sum 2500 x
    // 24 / 4 gives 150, which is capped at 100.
    EXPECT_EQ(ExpeditionRules::BaseSuccessPercent(grade, 3 + 3 + 4 + 4), 17);
    grade.rate_per_rank = 2500;
    EXPECT_EQ(ExpeditionRules::BaseSuccessPercent(grade, 24), 100) << "a base above 100 is passed as 100";
    grade.add_cost_value = 10;
    grade.add_cost_multiply = 1.5f;
    // 10 x 1.5 = 15 for one extra percent, so three cost 45.
    EXPECT_EQ(ExpeditionRules::ExtraRateCost(grade, 3), 45);
    EXPECT_EQ(ExpeditionRules::ExtraRateCost(grade, 0), 0);
    grade.complete_cost_value = 7;
    // The minutes are the full ones plus one, so an exact minute already costs the next: 60 s
    // counts as 2, and 3661 s is 61 full minutes and counts as 62.
    for (auto [left, minutes] : std::vector<std::pair<std::int64_t, std::int64_t>>{
             {1, 1}, {59, 1}, {60, 2}, {61, 2}, {3600, 61}, {3661, 62}})
        EXPECT_EQ(ExpeditionRules::InstantFinishCost(grade, left), 7 * minutes) << left << " s left";
    // 50 for the first paid refresh and 10 more for each one already paid, so 50 + 3 x 10 = 80.
    // The figures come from the GlobalData table that SetUp loads.
    EXPECT_EQ(ExpeditionRules::PaidRefreshCost(0), 50);
    EXPECT_EQ(ExpeditionRules::PaidRefreshCost(3), 80);
    EXPECT_EQ(ExpeditionRules::RemainText(3723), "남은시간 1시간 2분 3초");
}

TEST_F(PopQuestTest, FreeRefreshWaitsPastItsTimeAndPaidRefreshChargesTheGlobalRows) {
    const std::int64_t now = WallNow();
    // The reset lies a day ahead on purpose: a passed reset makes the client ask for the board
    // again, which would replace the values the test changes on the client.
    Board(Json::array({Slot("ADV_001"), Slot("ADV_002")}), now + 3600, now + 86400, 3);
    auto& board = Open();
    EXPECT_TRUE(screen.Active(Q("List/Slot0")));
    EXPECT_TRUE(screen.Active(Q("List/Slot1")));
    EXPECT_FALSE(screen.Active(Q("List/Slot2")));
    EXPECT_EQ(screen.Text(Q("RefreshBuy/Cost")), "80") << "row 110 + row 111 x 3 paid refreshes";

    // The free time on the client's clock: at it nothing is allowed, a second later it is.
    GX::gd->AdvatureData->next_free_refresh_time = MgrTime::Instance().GetCurrentTime() + 1;
    engine.AdvanceSeconds(1);
    EXPECT_EQ(screen.Text(Q("FreeTime")), "남은시간 0시간 0분 0초");
    // The click itself succeeds although the time has not come, so the refusal shows only in the
    // missing request.
    ASSERT_TRUE(screen.Click(Q("RefreshFree")));
    Wait();
    EXPECT_EQ(Sent("RefreshFriendAdventure"), 0u);
    engine.AdvanceSeconds(1);
    EXPECT_EQ(screen.Text(Q("FreeTime")), "무료 갱신");
    EXPECT_TRUE(board.FreeRefreshSlot);

    // The server keeps its own free time: still an hour away, the refresh is refused.
    ASSERT_TRUE(screen.Click(Q("RefreshFree")));
    Wait();
    EXPECT_EQ(Sent("RefreshFriendAdventure"), 1u);
    // Only the client's copy of the free time was moved. The server's value is untouched both by
    // that and by the refused refresh.
    EXPECT_EQ(server.Account()["tbl_user_friend_adventure"]["next_free_refresh_time"], now + 3600);
    EXPECT_TRUE(popup->isOpen) << "the refusal is an error reply";

    // Short of the paid price: a toast and no request; then a double tap pays once.
    Money("oracle", 79);
    ASSERT_TRUE(screen.Click(Q("RefreshBuy")));
    EXPECT_EQ(Toast(), "오라클이 부족 합니다.");
    EXPECT_EQ(Sent("RefreshFriendAdventure"), 1u);
    Money("oracle", 100);
    // Two taps fall within one frame and a third comes a frame later. The third may or may not
    // land, so its result is not checked; one more request and 100 - 80 = 20 left prove a single
    // payment.
    ASSERT_TRUE(screen.Click(Q("RefreshBuy")));
    ASSERT_TRUE(screen.Click(Q("RefreshBuy")));
    engine.Frame();
    screen.Click(Q("RefreshBuy"));
    Wait();
    EXPECT_EQ(Sent("RefreshFriendAdventure"), 2u);
    EXPECT_EQ(ServerMoney("oracle"), 20);
    EXPECT_EQ(GX::pd->oracle, 20);
    // The paid refresh raises the count from 3 to 4, which makes the next price 50 + 4 x 10 = 90.
    EXPECT_EQ(GX::gd->AdvatureData->refresh_count, 4);
    EXPECT_EQ(screen.Text(Q("RefreshBuy/Cost")), "90");
    EXPECT_EQ(GX::gd->AdvatureData->slot_data.size(), 3u) << "the server dealt a full board";
}

TEST_F(PopQuestTest, APassedResetAsksForTheBoardOnce) {
    server.SetExpeditionState(false); // the fixed board's reset time (0) never moves
    Open();
    // The reset time stays in the past during all these frames, so a client that asked on each of
    // them would send far more than two requests.
    for (int i = 0; i < 30; ++i)
        engine.Frame();
    Wait();
    EXPECT_EQ(Sent("GetUserFriendAdventure"), 2u) << "the opening request and one for the passed reset";
}

TEST_F(PopQuestTest, ChoosingAndSendingChargesTheExtraRateInTheShownCurrency) {
    const std::int64_t now = WallNow();
    // ADV_001 takes F_001, F_002, F_003 and F_001 again in its four requirements. Uids 1 and 4 are
    // both F_001, which allows the duplicate pick as well as a valid one.
    Board(Json::array({Slot("ADV_001")}), now + 3600, now + 86400, 0);
    Own(1, "F_001", 1);
    Own(2, "F_002", 1);
    Own(3, "F_003", 1);
    Own(4, "F_001", 1);
    Own(5, "F_001", 6, true); // locked: never listed
    Money("gold", 5000);
    Money("immortal_coin", 0); // the grade's complete-cost currency, not the one shown
    Open();
    auto& slot = SlotAt(0);
    EXPECT_EQ(screen.PlainText(Q("List/Slot0/Info/State")), "대기중");
    EXPECT_TRUE(screen.Active(Q("List/Slot0/Friends/Need0/Noti")));
    ASSERT_TRUE(screen.Click(Q("List/Slot0/Send")));
    EXPECT_EQ(Toast(), "모험 요건을 충족하지 못했습니다.");

    Pick(0, 1);
    Pick(1, 2);
    Pick(2, 3);
    for (const auto& [need, unit] : {std::pair{0, "F_001"}, std::pair{1, "F_002"}, std::pair{2, "F_003"}}) {
        const std::string icon = Q("List/Slot0/Friends/Need" + std::to_string(need) + "/Info/Icon");
        EXPECT_TRUE(screen.Active(icon)) << need;
        EXPECT_EQ(screen.SpriteName(icon + "/Portrait"), unit) << "the chosen companion's picture";
    }
    // The same companion twice is offered, and refused at the send.
    Pick(3, 1);
    EXPECT_FALSE(screen.Active(Q("Choice"))) << "four picks close the list";
    ASSERT_TRUE(screen.Click(Q("List/Slot0/Send")));
    // Four companions of rank 1 give 25 percent. The duplicate still counts here, because it is
    // refused only by Go, and on the client, before a request is made.
    EXPECT_EQ(screen.Text(Q("Send/Desc")), "성공확률 25%");
    ASSERT_TRUE(screen.Click(Q("Send/Go")));
    EXPECT_EQ(Toast(), "같은유닛이 들어가있습니다.");
    EXPECT_EQ(Sent("EnterFriendAdventure"), 0u);

    // Tapping the marked companion takes it out again; then the right one goes in.
    ASSERT_TRUE(screen.Click(Q("List/Slot0/Friends/Need3")));
    engine.Frame();
    auto& choice = *slot.FriendChoice;
    // A companion stays in the list although requirement 0 already holds it, so uid 1 is counted
    // too.
    EXPECT_EQ(choice.r_FriendGrid->MaxCellData(), 2) << "uids 1 and 4 qualify (5 is locked)";
    Pick(3, 1);
    EXPECT_FALSE(slot.AdvantureFriendList[3]);
    EXPECT_TRUE(screen.Active(Q("List/Slot0/Friends/Need3/Noti")));
    // The fourth pick closes the list itself even when another popup stands above it.
    ASSERT_TRUE(screen.Click(Q("List/Slot0/Friends/Need3")));
    engine.Frame();
    auto& above = Pop().cPopConfirm->Owner();
    above.SetActive(true);
    // Pick is not used here because it would first click the requirement again.
    for (auto* c : choice.r_FriendGrid->CellListData())
        if (auto* cell = dynamic_cast<QuestFriendChoiceSlot*>(c);
            cell && cell->frienddata && cell->frienddata->unit_uid == 4) {
            EXPECT_TRUE(cell->Owner().GetComponent<engine::Button>()->Tap());
        }
    EXPECT_FALSE(screen.Active(Q("Choice")));
    EXPECT_TRUE(above.ActiveSelf());
    PopStack::CloseAt(*Pop().cPopConfirm);

    ASSERT_TRUE(screen.Click(Q("List/Slot0/Send")));
    auto& send = *slot.PopAdvanture;
    // Each tap adds one percent at 1000 gold: 25 + 3 = 28 percent for 3000 gold, which leaves 2000
    // of the 5000.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(screen.Click(Q("Send/Plus")));
    EXPECT_EQ(screen.Text(Q("Send/Desc")), "성공확률 28%");
    EXPECT_EQ(screen.Text(Q("Send/CostValue")), "3000");
    EXPECT_FLOAT_EQ(send.obj_Gagebar->barSize, 0.28f);
    ASSERT_TRUE(screen.Click(Q("Send/Go")));
    // Taps the button component itself instead of going through screen.Click, and ignores the
    // result. The single request asserted below shows that the second tap sent nothing.
    screen.Find(Q("Send/Go"))->GetComponent<engine::Button>()->Tap(); // a second tap while the send is under way
    Wait();
    const auto entered = Received("VHFriendAdventure/EnterFriendAdventure");
    ASSERT_EQ(entered.size(), 1u);
    const auto body = testing_support::ParseJson(entered[0].json);
    EXPECT_EQ(body["slot_index"], "1");
    EXPECT_EQ(body["equip_friend_uid_4"], "4");
    EXPECT_EQ(body["add_complete_rate"], "3");
    EXPECT_EQ(ServerMoney("gold"), 2000);
    EXPECT_EQ(GX::pd->gold, 2000);
    EXPECT_EQ(ServerSlot(0)["adventure_state"], 1);
    // The server stores the total, base 25 plus the bought 3, and not the two parts.
    EXPECT_EQ(ServerSlot(0)["success_rate"], "28");
    EXPECT_TRUE(GX::gd->isInAdventureFriend(3));
    EXPECT_EQ(screen.PlainText(Q("List/Slot0/Info/State")), "모험중");
    EXPECT_EQ(screen.SpriteName(Q("List/Slot0/Friends/Need3/Info/Icon/Portrait")), "F_001") << "a sent companion's picture";
    EXPECT_TRUE(screen.Active(Q("List/Slot0/Fast")));
    EXPECT_FALSE(screen.Active(Q("Send")));
}

TEST_F(PopQuestTest, AChoiceWithNoQualifyingCompanionShowsTheNotice) {
    const std::int64_t now = WallNow();
    Board(Json::array({Slot("ADV_001")}), now + 3600, now + 86400, 0);
    Own(1, "F_002", 1); // an elf: fits requirement 1 only
    Open();
    // The dot marks a requirement that an owned companion can fill, so it is absent on 0 and
    // present on 1.
    EXPECT_FALSE(screen.Active(Q("List/Slot0/Friends/Need0/Noti")));
    EXPECT_TRUE(screen.Active(Q("List/Slot0/Friends/Need1/Noti")));
    ASSERT_TRUE(screen.Click(Q("List/Slot0/Friends/Need0")));
    engine.Frame();
    EXPECT_TRUE(screen.Active(Q("Choice/NoFriend")));
    EXPECT_EQ(SlotAt(0).FriendChoice->r_FriendGrid->MaxCellData(), 0);
}

TEST_F(PopQuestTest, ClaimPaysTheRewardAndInstantFinishChargesEachStartedMinute) {
    const std::int64_t now = WallNow();
    // The rates 100 and 0 leave nothing to chance: slot 0 must succeed and slot 1 must fail. The
    // odd 30 seconds of slot 1 keep its price steady, since up to half a minute may pass before a
    // minute fewer is counted.
    Board(Json::array({Slot("ADV_001", 1, now - 1800, now - 10, "100"),
                       Slot("ADV_002", 1, now, now + 7230, "0"),
                       Slot("ADV_003", 1, now + 100, now + 100, "0")}),
          now + 3600, now + 86400, 0);
    Money("gold", 0);
    Money("immortal_coin", 300);
    Open();
    EXPECT_TRUE(screen.Active(Q("List/Slot0/Claim")));
    EXPECT_FALSE(screen.Active(Q("List/Slot0/Fast")));
    EXPECT_FLOAT_EQ(SlotAt(2).sl_slidergage->value, 0.0f) << "an end not after the start measures nothing";

    ASSERT_TRUE(screen.Click(Q("List/Slot0/Claim")));
    screen.Click(Q("List/Slot0/Claim"));
    Wait();
    EXPECT_EQ(Sent("FinishFriendAdventure"), 1u);
    EXPECT_EQ(ServerSlot(0)["adventure_state"], 2);
    EXPECT_EQ(ServerMoney("gold"), 100) << "the plain gold reward of a grade-1 expedition";
    EXPECT_EQ(GX::pd->gold, 100);
    EXPECT_TRUE(screen.Active(Q("Result/Success")));
    EXPECT_TRUE(screen.Active(Q("List/Slot0/Clear")));
    // The result of slot 0 is closed before the next slot is used, so the later Result/Fail
    // belongs to slot 1.
    ASSERT_TRUE(screen.Click(Q("Result/Ok")));

    // Two hours and half a minute left: 121 started minutes at 2 immortal coins.
    EXPECT_EQ(screen.Text(Q("List/Slot1/Fast/Cost")), "242");
    ASSERT_TRUE(screen.Click(Q("List/Slot1/Fast")));
    ASSERT_TRUE(screen.Click("Popups/PopConfirm/Yes"));
    Wait();
    // The coins are spent although the expedition fails: finishing at once buys the time, not the
    // success.
    EXPECT_EQ(ServerMoney("immortal_coin"), 300 - 242);
    EXPECT_EQ(GX::pd->immortal_coin, 300 - 242);
    EXPECT_EQ(ServerSlot(1)["adventure_state"], 2);
    EXPECT_TRUE(screen.Active(Q("Result/Fail"))) << "a rate of 0 fails";
}

TEST_F(PopQuestTest, ARefusedFinishChangesNothing) {
    const std::int64_t now = WallNow();
    Board(Json::array({Slot("ADV_002", 1, now, now + 7230, "100")}), now + 3600, now + 86400, 0);
    Money("immortal_coin", 10); // short of the instant finish
    Open();
    auto& slot = SlotAt(0);
    slot.FestClear = true; // as if the client believed it could pay
    // A full copy of the account, taken before the request, so that the whole board can be
    // compared afterwards and not just one field.
    const Json before = server.Account();
    // Calls the answer to the confirmation directly, past the buttons. The request does go out, so
    // it is the server that refuses: 10 coins against 242.
    slot.CallbackFestClearYes();
    Wait();
    EXPECT_EQ(Sent("FinishFriendAdventure"), 1u);
    EXPECT_EQ(server.Account()["tbl_user_friend_adventure"], before["tbl_user_friend_adventure"]);
    EXPECT_EQ(ServerMoney("immortal_coin"), 10);
    EXPECT_EQ(GX::pd->immortal_coin, 10);
    EXPECT_EQ(GX::gd->AdvatureData->slot_data[0].adventure_state, 1);
    // The claim button is hidden before the end; the claim asked for all the same is refused.
    slot.OnClickClear();
    Wait();
    EXPECT_EQ(ServerSlot(0)["adventure_state"], 1);
}

TEST_F(PopQuestTest, RequirementDotsFollowTheQualifyingCompanionsWhateverTheBadgeOption) {
    app::InstallRelicLinks();
    const std::int64_t now = WallNow();
    Board(Json::array({Slot("ADV_001")}), now + 3600, now + 86400, 0);
    Own(1, "F_001", 1);
    Open();
    // A reference to the shared option, so the loop below switches the real one. It is set only
    // after Open, because the lobby would overwrite an earlier value.
    auto& option = NoticeManager::Instance().isNotiOptionOn; // the lobby has read it by now
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        option = on;
        auto& slot = SlotAt(0);
        // Switching off first makes sure the dot checked next was lit by NotiSlotOn and is not
        // left over from opening the board or from the previous round.
        slot.NotiSlotOff();
        slot.NotiSlotOn();
        EXPECT_TRUE(screen.Active(Q("List/Slot0/Friends/Need0/Noti"))) << "a companion qualifies";
        slot.NotiSlotOff();
        // A null companion empties requirement 0. With the dots just switched off, this call alone
        // must light its dot again.
        slot.SetAdvantureSlot(nullptr, 0);
        EXPECT_TRUE(screen.Active(Q("List/Slot0/Friends/Need0/Noti"))) << "a requirement emptied again";
    }
    // The links are static state, so they are taken down here and do not carry over into the tests
    // that run after this one.
    RelicLinks::Reset();
}

} // namespace
