// Reward bonuses, coin sizing and the drops on the field: money items, boxes,
// the mystery box's items and the hit rewards of fixed objects.

#include "MonsterStageSupport.h"
#include "battle/DropBox.h"
#include "battle/DropItem.h"
#include "battle/DropRewardBase.h"
#include "state/MgrTime.h"
#include "support/EngineTest.h"
#include "support/RelicRows.h"
#include "battle/DropArtifactBox.h"
#include "battle/Rsc.h"
#include "state/RelicManager.h"

namespace monster_test {
namespace {

// Checks what a reward turns into on the field: how many objects, at what scale, carrying which
// amount, and when they leave. Drops are thrown through the game manager, the mystery box or a
// fixed object's reward option, and the counting tests read the reward layer back through
// Rewards(). The timed tests move the engine clock around the landing at 0.5 s and the wait that
// follows. The fixture gives the manager no pool, so a cleared drop is destroyed instead of being
// reused.
class DropTest : public testing_support::EngineTest {
protected:
    DropTest() {
        ResetHolders();
        RegisterTypes();
        Rsc::LoadAll("Prefabs/Drop");
        stage.Build();
        engine.Frame();
    }
    ~DropTest() override {
        Rsc::RemoveAll();
        PersistData::ResetInstance();
        GameData::ResetInstance();
        RelicManager::ResetInstance();
    }
    struct Thrown {
        std::string name;
        float scale;
        std::int64_t num;
    };
    std::vector<Thrown> Rewards() const {
        std::vector<Thrown> out;
        const engine::GameObject* layer = stage.layers[6];
        for (std::size_t i = 0; i < layer->ChildCount(); ++i) {
            const engine::GameObject& object = *layer->Child(i);
            const auto* item = object.GetComponent<DropItem>();
            // An object without a DropItem gets -1, which cannot be mistaken for the 0 that the
            // extra coins carry.
            out.push_back({object.Name(), object.GetTransform().LocalScale().x, item ? item->num : -1});
        }
        return out;
    }
    MonsterStage stage{engine};
};

// The gold rows sit on both sides of the steps: 250 gives two coins at 0.7, 999 reaches the cap of
// three, and 1000 goes to one coin at 1.0. Four oracle exceed that cap because other money is
// counted per unit; an unknown kind is counted that way too, but shown as GOLD.
TEST_F(DropTest, GoldComesInOneSizeOfAtMostThreeCoinsAndOtherMoneyOneItemPerUnit) {
    struct Case {
        std::int64_t amount;
        const char* kind;
        std::size_t count;
        float scale;
        const char* name;
    } cases[] = {
        {50, "gold", 3, 0.5f, "GOLD"},    {250, "gold", 2, 0.7f, "GOLD"}, {999, "gold", 3, 0.7f, "GOLD"},
        {1000, "gold", 1, 1.0f, "GOLD"},  {100, "gold", 1, 0.7f, "GOLD"}, {12345, "gold", 3, 1.0f, "GOLD"},
        {4, "oracle", 4, 1.0f, "ORACLE"}, {-5, "gold", 0, 0, ""},         {3, "unknown", 3, 1.0f, "GOLD"}};
    for (const Case& c : cases) {
        stage.gm->ClearRewardLayer();
        engine.Frame();
        stage.gm->CreateItem({0, 0, 0}, c.amount, c.kind, false, false);
        const auto thrown = Rewards();
        ASSERT_EQ(thrown.size(), c.count) << c.amount;
        for (std::size_t i = 0; i < thrown.size(); ++i) {
            EXPECT_EQ(thrown[i].name, c.name);
            EXPECT_FLOAT_EQ(thrown[i].scale, c.scale) << c.amount;
            EXPECT_EQ(thrown[i].num, i == 0 ? c.amount : 0) << c.amount << " item " << i;
        }
    }
}

TEST_F(DropTest, BonusesAddRelicsStatOptionsSkillEffectsAndHotTimes) {
    GameManager& gm = *stage.gm;
    gm.relicRateR17 = 5;
    testing_support::ActivateRelic("R_1701", 5);
    // Counts as 10: with the fraction kept, the total would be 40.7 percent and the result 1407.
    GX::gd->array_stat_option[9] = 10.7f;
    std::vector<T_WEB_SERVER_ADD_GOODS_EVENT> events(1);
    events[0].goods_type = "user_exp";
    events[0].goods_add_rate = 20;
    events[0].end_datetime = 4'000'000'000LL;
    MgrTime::Instance().SetEndTime_hot_time_event(&events);
    EXPECT_EQ(gm.GetExpCalc(1000), 1400); // 5 + (10 + 5) + 20 percent

    // Here the fraction counts: 12.5 + 10 percent of 1000 is 225. Adding the 7 of relicRateR18
    // would give 1295.
    GX::gd->array_stat_option[10] = 12.5f;
    gm.relic_goldRate = 10;
    gm.relicRateR18 = 7;
    EXPECT_EQ(gm.GetGoldCalc(1000), 1225) << "relic R_1801 adds nothing without the skill entry";
    GX::gd->array_stat_option[10] = 0;
    gm.relic_goldRate = 0;
    gm.relicRateR18 = 0;
    GX::gd->goods_skill_effectList.TryAdd("gold_amount", 3);
    // 999 plus 3 percent is 1028.97; the result is cut down, not rounded.
    EXPECT_EQ(gm.GetGoldCalc(999), 1028);
}

TEST_F(DropTest, MoneyItemsWaitOnTheGroundThenFlyOnceAndGoBackThroughClearByName) {
    // Fifty gold makes three coins and 1000 makes one, which gives the four items below; the last
    // flag marks the boss drop.
    stage.gm->CreateItem({0, 0, 0}, 50, "gold", false, false);
    stage.gm->CreateItem({0, 0, 0}, 1000, "gold", false, true);
    const auto items = stage.layers[6]->GetComponentsInChildren<DropItem>();
    ASSERT_EQ(items.size(), 4u);
    DropItem* normal = items[0];
    DropItem* boss = items[3];
    // The scene pools no drops: a cleared one is destroyed, so it is watched by handle.
    const std::vector<engine::Handle<DropItem>> held(items.begin(), items.end());
    const double t0 = engine.GetTime().Now();
    stage.RunUntil(t0 + 0.5 + 0.45); // landed after 0.5 s, then 0.5 s on the ground
    EXPECT_FALSE(normal->bSkying);
    stage.RunUntil(t0 + 1.05);
    EXPECT_TRUE(normal->bSkying);
    // This is 0.1 s short of the boss drop's 0.5 + 3 s, yet late enough for the normal coins to be
    // gone, so normal must not be read from here on.
    stage.RunUntil(t0 + 3.4);
    EXPECT_FALSE(boss->bSkying) << "a boss drop waits 3 s";
    boss->OnClick();
    EXPECT_TRUE(boss->bSkying) << "a tap makes it fly at once";

    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FALSE(held[i]) << i << ": its flight ended in Clear, which gives the drop back";

    // The stage reset clears what is left by the name the templates' hooks use.
    stage.gm->ClearRewardLayer();
    // No frame runs after the clear, so the object is only marked for destruction and boss can
    // still be read.
    ASSERT_TRUE(held[3]);
    EXPECT_TRUE(boss->bCompleted);
    EXPECT_TRUE(boss->Owner().PendingDestroy());
}

TEST_F(DropTest, TheMysteryBoxThrowsAtMostTenItemsAndOnlyTheFirstCarriesTheAmount) {
    // 25 reaches the cap of ten, 3 gives one item per unit, and 0 leaves the layer empty.
    for (const auto& [amount, count] : {std::pair<std::int64_t, std::size_t>{25, 10}, {3, 3}, {0, 0}}) {
        stage.gm->ClearRewardLayer();
        engine.Frame();
        stage.mysteryBox->CreateItem(amount, GameType::E_DropType::GOLD);
        const auto thrown = Rewards();
        ASSERT_EQ(thrown.size(), count) << amount;
        for (std::size_t i = 0; i < thrown.size(); ++i) {
            EXPECT_EQ(thrown[i].num, i == 0 ? amount : 0);
            EXPECT_FLOAT_EQ(thrown[i].scale, 0.7f);
        }
    }
}

TEST_F(DropTest, HitRewardsPayTheFirstEntryWithRoomAndABoxEntryEndsTheWalk) {
    auto& object = stage.layers[2]->AddChild("Crate");
    auto& unit = object.AddComponent<BaseUnit>();
    unit.gm = stage.gm;
    auto& option = object.AddComponent<HitedRewardOption>();
    option.rewardList = {{GameType::E_DropType::GOLD, 1, 5, 30, 5, 5},
                         {GameType::E_DropType::ORACLE, 2, 1, 70, 9, 0}};
    engine.GetRandom().Script({10});
    option.DropReward();
    EXPECT_EQ(option.rewardList[1].curAmount, 2) << "the first entry is at its limit: the second pays";
    EXPECT_EQ(Rewards().size(), 2u);

    // The second entry keeps the 2 from the first walk; another payment would raise it, so an
    // unchanged 2 shows that the walk stopped at the box.
    option.rewardList[0] = {GameType::E_DropType::BOX, 1, 5, 30, 5, 0};
    engine.GetRandom().Script({10});
    option.DropReward();
    EXPECT_EQ(option.rewardList[1].curAmount, 2) << "a box entry pays nothing, later entries neither";
}

TEST_F(DropTest, ATappedBoxStaysWhileTheBoxInventoryIsFullAndGoesAfterThreeSeconds) {
    stage.gm->CreateBox({0, 0, 0}, false, 0.0f, "NO_SUCH_BOX", 0);
    auto boxes = stage.layers[6]->GetComponentsInChildren<DropBox>(true);
    ASSERT_EQ(boxes.size(), 1u);
    DropBox* box = boxes[0];
    const engine::Handle<DropBox> held(box); // the scene pools no boxes: a cleared one is destroyed
    EXPECT_EQ(box->box_grade, 0) << "a reward id that is not in the table";
    stage.RunUntil(engine.GetTime().Now() + 0.6);
    GX::pd->openBoxInvenNum = -1; // more boxes held than the inventory takes
    box->OnClick();
    EXPECT_FALSE(box->bCompleted);
    // About 3.7 s after the throw, past the 3.5 s at which the ground wait ends: the refused tap
    // has not stopped that timer. Only the handle is read now, since box would point to a
    // destroyed object.
    stage.RunUntil(engine.GetTime().Now() + 3.1);
    EXPECT_FALSE(held) << "cleared and given back";
}

} // namespace
} // namespace monster_test
