// Drops that come from the scene's pools and go back to them: a thrown-again object
// starts fresh, whatever its last throw left pending; the amount label of a fly-off.

#include "MonsterStageSupport.h"
#include "battle/DropBox.h"
#include "battle/DropItem.h"
#include "support/EngineTest.h"
#include "battle/HitedLabel2.h"
#include "battle/MonCamp.h"
#include "battle/Rsc.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"

namespace monster_test {
namespace {

class DropPoolTest : public testing_support::EngineTest {
protected:
    DropPoolTest() {
        ResetHolders();
        RegisterTypes();
        Rsc::LoadAll("Prefabs/Drop");
        stage.Build();
        engine.Frame();
        // No waves: only the drops thrown here come onto the reward layer.
        stage.camp->CancelCalls();
        stage.camp->Owner().SetActive(false);
        stage.gm->pool = stage.pool;
        stage.hud->labelLayer = &engine.CreateObject("Labels");
        for (const char* name : {"GOLD", "BOX"}) {
            engine::GameObject& node = stage.pool->Owner().AddChild(name);
            engine::GameObject* pooled = Rsc::Instance(name);
            pooled->SetParent(&node, false);
            pooled->SetActive(false);
            stage.pool->poolList[name] = &node;
        }
        engine::GameObject& labels = engine.CreateObject("LabelPool");
        engine::GameObject& goldLabels = labels.AddChild("LabelGold");
        engine::GameObject& label = goldLabels.AddChild("LabelGold");
        label.SetActive(false);
        label.AddComponent<HitedLabel2>().txt_num = &label.AddChild("Text").AddComponent<engine::Label>();
        stage.pool->InitLabelPool(&labels);
    }
    ~DropPoolTest() override {
        Rsc::RemoveAll();
        PersistData::ResetInstance();
        GameData::ResetInstance();
        RelicManager::ResetInstance();
    }
    engine::GameObject& PoolNode(const char* name) { return *stage.pool->poolList[name]; }
    MonsterStage stage{engine};
};

TEST_F(DropPoolTest, ACoinTappedAndThrownAgainLandsAndWaitsAsAFreshOne) {
    // A tap in the middle of the jump (the jump still running when the coin is back),
    // and a tap on a boss coin waiting on the ground (its 3 s wait still pending).
    struct Case {
        const char* what;
        bool boss;
        double tapAt;
    } cases[] = {{"tapped while jumping", false, 0.05}, {"tapped on the ground", true, 0.6}};
    for (const Case& c : cases) {
        const double t0 = engine.GetTime().Now();
        engine.GetRandom().Script({1.0, 0.0, 0.0, 0.3});             // height, dx, dy, then a 0.3 s fly-off
        stage.gm->CreateItem({0, 0, 0}, 100, "gold", false, c.boss); // one middle coin
        auto* coin = stage.layers[6]->GetComponentInChildren<DropItem>();
        ASSERT_NE(coin, nullptr) << c.what;
        stage.RunUntil(t0 + c.tapAt);
        coin->OnClick();
        auto* label = stage.hud->labelLayer->GetComponentInChildren<HitedLabel2>();
        ASSERT_NE(label, nullptr) << c.what << ": the amount flies with the coin";
        EXPECT_EQ(label->text, "+100");
        EXPECT_EQ(label->motion, HitedLabel2::Motion::Gold);
        stage.RunUntil(t0 + c.tapAt + 0.35);
        ASSERT_EQ(coin->Owner().Parent(), &PoolNode("GOLD")) << c.what;

        const double t1 = engine.GetTime().Now();
        stage.gm->CreateItem({0, 0, 0}, 100, "gold", false, c.boss); // one middle coin
        ASSERT_EQ(stage.layers[6]->GetComponentInChildren<DropItem>(), coin) << "the pooled coin again";
        const double flyAt = t1 + 0.5 + (c.boss ? 3.0 : 0.5);
        stage.RunUntil(flyAt - 0.05);
        EXPECT_FALSE(coin->bSkying) << c.what << ": nothing of the last throw makes it fly early";
        EXPECT_EQ(stage.hud->labelLayer->ChildCount(), 0u) << c.what << ": the label is back in its pool";
        stage.RunUntil(flyAt + 0.05);
        EXPECT_TRUE(coin->bSkying) << c.what;
        stage.RunUntil(flyAt + 0.6);
    }
}

TEST_F(DropPoolTest, ABoxTappedAndThrownAgainStaysItsFullTimeOnTheGround) {
    const double t0 = engine.GetTime().Now();
    stage.gm->CreateBox({0, 0, 0}, false, 0.0f, "NO_SUCH_BOX", 0);
    auto* box = stage.layers[6]->GetComponentInChildren<DropBox>(true);
    ASSERT_NE(box, nullptr);
    stage.RunUntil(t0 + 0.6);
    box->OnClick();
    ASSERT_TRUE(box->bCompleted);
    ASSERT_EQ(box->Owner().Parent(), &PoolNode("BOX"));

    const double t1 = engine.GetTime().Now();
    stage.gm->CreateBox({0, 0, 0}, false, 0.0f, "NO_SUCH_BOX", 0);
    ASSERT_EQ(stage.layers[6]->GetComponentInChildren<DropBox>(true), box);
    stage.RunUntil(t1 + 0.5 + 2.9);
    EXPECT_FALSE(box->bCompleted) << "the first throw's 3 s timer does not collect the second";
    stage.RunUntil(t1 + 0.5 + 3.1);
    EXPECT_TRUE(box->bCompleted);
}

} // namespace
} // namespace monster_test
