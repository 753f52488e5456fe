// The tower clear popup: its opening with the rewards and the score and rank counters,
// the entry costs, the three choices with their checks and confirm, and the close that
// runs the chosen action.

#include "screens/content/PopClear.h"

#include "BattleTestSupport.h"
#include "data/GameData.h"
#include "data/GlobalTables.h"
#include "data/tables/DungeonTables.h"
#include "data/tables/GoodsTables.h"
#include "data/tables/ZoneTables.h"
#include "wire/StageRecords.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/GenericItemSlot.h"
#include "ui/LineMsg.h"
#include "ui/PopAnimCtrl.h"
#include "battle/UIManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace battle_test {
namespace {

// Replaces a row instead of just adding one: TryAdd leaves an existing key alone, so the old row
// is removed first.
void SetGlobalRow(std::int32_t row, const std::string& value) {
    SPEC_GLOBALDATA record;
    record.nGlobalIndex = row;
    record.GlobalValue = value;
    GX::gd->specGlobalData.Remove(row);
    GX::gd->specGlobalData.TryAdd(row, record);
}

class PopClearTest : public BattleTest {
protected:
    PopClearTest() {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        // The lock is a static flag, so one left set by an earlier test would carry over into this
        // one.
        PopAnimCtrl::isAnimLock = false;
        GameData& data = GX::gd;
        for (const char* id : {"ZT_001", "ZT_002"}) {
            ZoneDB zone;
            zone.zone_id = id;
            data.dicZoneDB.TryAdd(id, zone);
        }
        // Together these rows give the first-entry cost, 3 of "ticket", which the tests expect for
        // a floor with no clear or no re-entry row.
        SetGlobalRow(121, "3");
        SetGlobalRow(148, "ticket");
        ChallengeTowerReenterCostDB reentry;
        reentry.tower_id = "ZT_001";
        reentry.count = 1;
        reentry.cost_type = "oracle";
        reentry.cost_value = 40;
        // The key joins the tower id and the clear count: "ZT_001" and 1 make "ZT_001_1", which
        // matches the single clear recorded below.
        data.dicChallengeTowerReenterCostDB.TryAdd("ZT_001_1", reentry);
        ConvertNameDB free;
        free.name = "Free";
        data.dicConvertNameDB.TryAdd("free_enter", free);
        ConvertNameDB oracle;
        oracle.name = "Oracle";
        data.dicConvertNameDB.TryAdd("oracle", oracle);
        data.SetGlobal_Kor(data.GetJsonData("Global_Kor.json"));
        GX::pd->uset_ChallengeTower = std::make_shared<T_WEB_USER_CHALLENGE_TOWER>();
        // ZT_001 counts as cleared once. ZT_002 is absent, so as the next floor it has no clears
        // and takes the first-entry cost.
        GX::pd->uset_ChallengeTower->clear_challenge_tower_id = "ZT_001=1";

        toast = &hud->Owner().AddChild("Toast").AddComponent<LineMsg>();
        hud->cLineMsg = toast;
        auto& root = engine.CreateObject("PopClear");
        root.SetActive(false);
        pop = &root.AddComponent<PopClear>();
        const auto label = [&](const char* name) {
            return &root.AddChild(name).AddComponent<engine::Label>();
        };
        pop->lb_score = label("Score");
        pop->lb_rank = label("Rank");
        pop->lb_nextCost = label("NextCost");
        pop->lb_currCost = label("CurrCost");
        pop->lb_next = label("Next");
        pop->spr_next = &root.AddChild("NextIcon").AddComponent<engine::Sprite>();
        pop->spr_curr = &root.AddChild("CurrIcon").AddComponent<engine::Sprite>();
        pop->tr_bg = &root.AddChild("Bg");
        pop->widget_bg = &pop->tr_bg->AddComponent<engine::Sprite>();
        // The order fixes the indices of the buttons: 0 is next, 1 current and 2 exit.
        for (const char* name : {"BtnNext", "BtnCurr", "BtnExit"})
            pop->tr_Btns.emplace_back(&root.AddChild(name));
        pop->obj_reward = &root.AddChild("Reward");
        pop->gridReward = &pop->obj_reward->AddChild("Grid").AddComponent<engine::Grid>();
        // Two cells are fewer than the three valid goods of the opening test, which is how it
        // covers goods that do not fit.
        for (int i = 0; i < 2; ++i) {
            auto& cell = pop->gridReward->Owner().AddChild("Cell");
            auto& slot = cell.AddComponent<GenericItemSlot>();
            slot.spr_money_box = &cell.AddChild("Icon").AddComponent<engine::Sprite>();
            slot.lbl_value = &cell.AddChild("Count").AddComponent<engine::Label>();
        }
        pop->particleReward = &root.AddChild("Particles").AddComponent<engine::ParticleSystem>();
        auto& confirmObject = engine.CreateObject("PopAskConfirm");
        // Starts hidden, because the tests read its active state to tell whether a confirm was
        // asked for.
        confirmObject.SetActive(false);
        confirm = &confirmObject.AddComponent<PopAskConfirm>();
        confirm->lb_title = &confirmObject.AddChild("Title").AddComponent<engine::Label>();
        pop->cPopAskConfirm = confirm;
    }
    ~PopClearTest() override {
        PopAnimCtrl::isAnimLock = false;
        PersistData::ResetInstance();
        GameData::ResetInstance();
    }

    // Each opening gets a new result record, kept in the fixture so a test can see what the popup
    // did to it. The choices list is not cleared, so it grows across several openings in one test.
    void Open(bool lack, bool free, std::vector<std::string> goods = {}, std::int32_t score = 0,
              std::int32_t rank = 0) {
        result = std::make_shared<UIDungeonResult>();
        result->score = score;
        result->rank = rank;
        result->add_goods = std::move(goods);
        pop->OpenUI([this] { choices.push_back("다음 층에 도전하세요!"); }, [this] { choices.push_back("current"); },
                    [this] { choices.push_back("exit"); }, "ZT_001", result, lack, free);
    }
    void RunFor(double seconds) {
        const double end = engine.GetTime().Now() + seconds;
        // The small tolerance stops rounding in the summed frame times from adding one more frame
        // when the clock lands a hair short of the end.
        while (engine.GetTime().Now() < end - 1e-9)
            engine.Frame();
    }
    /// Until the buttons have landed and the counters have run.
    void Land() { RunFor(2.8); }

    PopClear* pop = nullptr;
    PopAskConfirm* confirm = nullptr;
    LineMsg* toast = nullptr;
    std::shared_ptr<UIDungeonResult> result;
    std::vector<std::string> choices;
};

TEST_F(PopClearTest, TheOpeningShowsTheGoodsThatFitThenCountsTheScoreUpAndTheRankDown) {
    // "x:0:1" lacks the double colons of the other texts and takes no cell. Gold therefore fills
    // cell 0, oracle cell 1, and soul finds none left.
    Open(false, true, {"gold::0::500", "x:0:1", "oracle::0::30", "soul::0::7"}, 1234, 56);
    EXPECT_EQ(pop->opened, 1);
    EXPECT_EQ(result->score, 0) << "the clear result is reset once handed over";
    EXPECT_TRUE(result->add_goods.empty());
    const auto& grid = pop->gridReward->Owner();
    EXPECT_EQ(grid.Child(0)->GetComponent<GenericItemSlot>()->kind, "gold");
    EXPECT_EQ(grid.Child(1)->GetComponent<GenericItemSlot>()->kind, "oracle")
        << "a text that cannot be shown uses no cell; the one past the last cell is left out";
    EXPECT_FALSE(pop->obj_reward->ActiveSelf()) << "hidden until the popup lands";
    EXPECT_FLOAT_EQ(pop->tr_Btns[2]->GetTransform().LocalPosition().x, PopClear::kButtonOutX);
    EXPECT_TRUE(GX::gd->IsConnecting()) << "input waits while the popup animates";

    // The waits add up from the opening: buttons landed by 0.75 s, reward spacing done by 1.25,
    // score done by 1.85, rank still running at 2.35 and finished by 2.95.
    RunFor(0.75);
    for (const auto& button : pop->tr_Btns)
        EXPECT_FLOAT_EQ(button->GetTransform().LocalPosition().x, PopClear::kButtonX);
    EXPECT_FALSE(GX::gd->IsConnecting());
    EXPECT_TRUE(pop->obj_reward->ActiveSelf());
    RunFor(0.5);
    EXPECT_FLOAT_EQ(pop->gridReward->cellWidth, PopClear::kRewardSpacing);
    RunFor(0.6);
    EXPECT_EQ(pop->lb_score->text, "1,234");
    EXPECT_FLOAT_EQ(pop->widget_bg->Alpha(), 1.0f);
    RunFor(0.5);
    std::string shown = pop->lb_rank->text;
    // stoi stops at the first character that is not part of the number, so "5,027" would read as 5
    // without this.
    std::erase(shown, ',');
    // An empty label reads as 0 and fails the check below; stoi would throw on it.
    const int midway = shown.empty() ? 0 : std::stoi(shown);
    EXPECT_GT(midway, 56) << "the rank counts down from 9999";
    RunFor(0.6);
    EXPECT_EQ(pop->lb_rank->text, "56");
    EXPECT_EQ(pop->particleReward->PlayCount(), 1);

    // A clear that paid nothing keeps the reward area hidden and the cells together.
    pop->gridReward->cellWidth = 0.0f;
    Open(false, true);
    Land();
    EXPECT_FALSE(pop->obj_reward->ActiveSelf());
    // The width was zeroed before this opening, so it would show kRewardSpacing again if the cells
    // had been spread.
    EXPECT_FLOAT_EQ(pop->gridReward->cellWidth, 0.0f);
}

TEST_F(PopClearTest, EntryCostsComeFromTheFirstEntryOrTheReentryRowAndShowRedWhenShort) {
    // Less than the 40 of the re-entry row, so the cost of the current floor is out of reach.
    GX::pd->oracle = 10;
    Open(false, false);
    EXPECT_EQ(pop->currCostType, "oracle") << "the same floor, cleared once: its re-entry row";
    EXPECT_EQ(pop->lb_currCost->text, "40");
    EXPECT_EQ(pop->lb_currCost->color.g, 0.0f) << "red: 10 oracle is less than 40";
    EXPECT_EQ(pop->nextCostType, "ticket") << "the next floor, never cleared: the first-entry cost";
    EXPECT_EQ(pop->lb_nextCost->text, "3");
    EXPECT_TRUE(pop->spr_next->Owner().ActiveSelf() && pop->spr_curr->Owner().ActiveSelf());
    EXPECT_EQ(pop->lb_next->text, "다음 층에 도전하세요!");
    Land();

    // A free opening hides the icons, reads the free name and keeps the last costs.
    Open(true, true);
    EXPECT_EQ(pop->lb_currCost->text, "Free");
    EXPECT_EQ(pop->lb_nextCost->text, "Free");
    EXPECT_FALSE(pop->spr_next->Owner().ActiveSelf() || pop->spr_curr->Owner().ActiveSelf());
    EXPECT_EQ(pop->currCostValue, 40);
    // The next-floor line follows the lack flag, true here, even though entry is free.
    EXPECT_EQ(pop->lb_next->text, "전투력이 부족하여 다음 층에 도전할 수 없습니다.");
    EXPECT_EQ(pop->lb_next->color.g, 0.0f);
}

TEST_F(PopClearTest, AClearedFloorWithoutAReentryRowCostsTheFirstEntryNotAnEarlierOpeningsCost) {
    Open(false, false);
    // Confirms that the earlier opening stored 40, so the 3 found later must come from a fresh
    // lookup and not from a starting value.
    ASSERT_EQ(pop->currCostValue, 40);
    Land();
    // The same floor cleared again, now without its re-entry row.
    GX::gd->dicChallengeTowerReenterCostDB.Clear();
    Open(false, false);
    EXPECT_EQ(pop->currCostType, "ticket");
    EXPECT_EQ(pop->currCostValue, 3);
    EXPECT_EQ(pop->lb_currCost->text, "3");
    EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [](const platform::LogLine& l) {
        return l.text == "도전의탑 재입장 보상 DB 없음";
    })) << "the error line stays";
}

TEST_F(PopClearTest, AChoiceIsCheckedConfirmedAndItsActionRunsWhenThePopupHasClosed) {
    GX::pd->oracle = 10;
    // The lack flag is set and entry is not free: next is refused for the flag, current is checked
    // against the player's oracle.
    Open(true, false);
    Land();
    pop->OnClickNext();
    EXPECT_EQ(toast->lastMsg, "영웅 전투력이 부족합니다.") << "without the tower's entry goods the next floor is refused";
    EXPECT_FALSE(confirm->Owner().ActiveSelf());
    pop->OnClickCurrent();
    EXPECT_EQ(toast->lastMsg, "Oracle이(가) 부족합니다.") << "the same floor costs 40 oracle";
    EXPECT_FALSE(confirm->Owner().ActiveSelf());

    // Exactly the cost: an equal amount is enough to pass the check.
    GX::pd->oracle = 40;
    pop->OnClickCurrent();
    ASSERT_TRUE(confirm->Owner().ActiveSelf());
    EXPECT_EQ(confirm->lb_title->text, "같은 층에 다시 도전하시겠습니까?");
    EXPECT_TRUE(choices.empty());
    confirm->OnClickYes();
    // Accepting starts the close, and the action runs at its end; 0.7 s covers that.
    RunFor(0.7);
    EXPECT_EQ(choices, std::vector<std::string>{"current"});
    EXPECT_FALSE(pop->Owner().ActiveSelf());
    EXPECT_FALSE(GX::gd->IsConnecting());

    // Leaving needs no confirm; a choice while the popup animates is ignored.
    Open(false, true);
    // Clicked straight after opening, with no frame run in between, so the popup is still
    // animating. The one entry counted is "current" from before.
    pop->OnClickExit();
    EXPECT_EQ(choices.size(), 1u);
    Land();
    pop->OnClickExit();
    RunFor(0.7);
    EXPECT_EQ(choices, (std::vector<std::string>{"current", "exit"}));
}

TEST_F(PopClearTest, APopupDestroyedWhileItAnimatesGivesTheInputBack) {
    Open(false, true);
    EXPECT_TRUE(PopAnimCtrl::isAnimLock);
    pop->Owner().Destroy();
    // One frame lets the destruction be carried out before the lock is read.
    engine.Frame();
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
    // Runs past the 2.8 s a full opening takes, so a leftover animation step would have had time
    // to take the lock again.
    RunFor(3.0);
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
}

} // namespace
} // namespace battle_test
