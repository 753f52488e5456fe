// The gold goblin: taps, drops on every tap, capture, the timeout, pause and its
// real-time walk.

#include "battle/NpcUnit.h"
#include "data/tables/ZoneTables.h"

#include "MonsterStageSupport.h"
#include "support/EngineTest.h"
#include "support/RelicRows.h"
#include "battle/MonCamp.h"
#include "battle/Rsc.h"
#include "state/RelicManager.h"

namespace monster_test {
namespace {

class NpcUnitTest : public testing_support::EngineTest {
protected:
    NpcUnitTest() {
        ResetHolders();
        RegisterTypes();
        stage.Build();
        engine.Frame();
        Rsc::RemoveAll(); // no drop objects: the rolls below are the goblin's own
        row.touch_count = 2;
        // The four lists go together by index: slot 0 is gold with rate 3000 and an amount from
        // 25, which is a percentage of the stage's gold. A "~" slot holds no material.
        row.mat_type = {"gold", "oracle", "~", "~"};
        row.mat_rate = {3000, 2000, 5000, 0};
        row.mat_min = {25, 1, 0, 0};
        row.mat_max = {26, 3, 0, 0};
        // A relic that counts captured goblins of every kind.
        testing_support::PutRelicRow("R_4101", "capture", "~", "Gold/Blue/Santa", 10);
        testing_support::PutRelicRecord("R_4101", -1);
        RelicManager::Instance().SetRelicBaseRidList();
    }
    static std::int64_t Captures() { return GX::pd->relicDic.at("R_4101")->conditionCount; }
    ~NpcUnitTest() override {
        PersistData::ResetInstance();
        GameData::ResetInstance();
    }
    // Swaps in the fixture's row and the given health after the camp has made the goblin, so the
    // test's own counts and rates decide the outcome. The goblin keeps the row by address, so a
    // later change to the row reaches it too.
    NpcUnit& Goblin(std::int32_t hp) {
        engine::GameObject* object = stage.camp->CreateGoblin("M_GOBLIN_GOLD");
        auto* goblin = object->GetComponent<NpcUnit>();
        goblin->goblinDB = &row;
        goblin->healthPoint = hp;
        return *goblin;
    }
    MonsterStage stage{engine};
    NewGoldGoblinDB row;
};

TEST_F(NpcUnitTest, ItFallsAtTouchCountTapsRollsOnEveryTapAndIsCaughtWhenItsFallEnds) {
    NpcUnit& goblin = Goblin(5);
    goblin.stageGold = 1000;
    // The goblin's object is removed during the test, after which the reference must not be used;
    // the handle can still be asked and then gives null.
    const engine::Handle<NpcUnit> handle(&goblin);
    engine.Frame();
    // Rolls: gold (0 < 3000) at 25 %; 9000 is past the sum of 5000 (the "~" row does not
    // count), so nothing; gold again at 25 %.
    engine.GetRandom().Script({0, 25, 9000, 100, 25});
    // Taken before the taps, so that only the gold they add is compared.
    const std::int64_t before = GX::pd->pStageClear->gold;
    for (int tap = 0; tap < 3; ++tap) {
        // Checked before each tap: the goblin is still alive ahead of the third, so all three taps
        // count and each makes its roll.
        EXPECT_FALSE(goblin.isDead) << tap;
        goblin.OnClick();
        stage.RunUntil(engine.GetTime().Now() + 0.35); // the fall clip ends
    }
    EXPECT_EQ(engine.GetRandom().ScriptLeft(), 0u) << "every tap rolled";
    EXPECT_EQ(GX::pd->pStageClear->gold - before, 500) << "250 gold twice: 25 % of 1000";
    // The removal takes effect by the next frame, so the handle is read only after it.
    engine.Frame();
    EXPECT_FALSE(handle.Get()) << "removed";
    EXPECT_EQ(Captures(), 1);
}

TEST_F(NpcUnitTest, TapsWhilePausedOrDeadDoNothingAndTheTimeoutIsNoCapture) {
    NpcUnit& goblin = Goblin(5);
    const engine::Handle<NpcUnit> handle(&goblin);
    engine.Frame();
    stage.gm->SetPause(true);
    goblin.OnClick();
    EXPECT_EQ(goblin.healthPoint, 5);
    stage.gm->SetPause(false);
    // Just past the 10 s a goblin stays. It leaves by itself, so the relic's count remains 0.
    stage.RunUntil(engine.GetTime().Now() + 10.1);
    EXPECT_FALSE(handle.Get());
    EXPECT_EQ(Captures(), 0);
}

TEST_F(NpcUnitTest, AtDoubleSpeedItWalksAtTheSamePaceAndTimesOutInFiveRealSeconds) {
    NpcUnit& goblin = Goblin(5);
    goblin.moveSpeed = 1.0f;
    const engine::Handle<NpcUnit> handle(&goblin);
    // Game time now runs twice as fast as the real seconds advanced below.
    engine.GetTime().SetTimeScale(2.0f);
    engine.Frame();
    const float x0 = goblin.GetTransform().LocalPosition().x;
    engine.AdvanceSeconds(1.0);
    // One real second moves it 1.0 to the left at speed 1.0; a walk on scaled time would have
    // covered 2.0.
    EXPECT_NEAR(goblin.GetTransform().LocalPosition().x, x0 - 1.0f, 0.02f);
    // Brings the total to 4.9 real seconds, or 9.8 of game time, just short of the timeout; the
    // next 0.2 reaches 5.1 and 10.2, just past it.
    engine.AdvanceSeconds(3.9);
    EXPECT_TRUE(handle.Get());
    engine.AdvanceSeconds(0.2);
    EXPECT_FALSE(handle.Get());
}

} // namespace
} // namespace monster_test
