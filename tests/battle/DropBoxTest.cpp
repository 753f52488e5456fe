// A thrown box by its kind: the body it shows, when it is thrown, and the landing
// effect of its grade.

#include "battle/DropBox.h"

#include "MonsterStageSupport.h"
#include "engine/ui/Widget.h"
#include "state/ProgressRecords.h"
#include "support/EngineTest.h"
#include "battle/MonCamp.h"
#include "battle/Rsc.h"
#include "data/GameData.h"
#include "data/tables/RewardTables.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"

namespace monster_test {
namespace {

using GameType::E_RewardType;

// Throws one box of each kind onto a quiet stage and reads its body and landing effect from the
// child objects that are switched on. The fixture loads the drop templates, builds the stage and
// switches the monster camp off, so no other drop gets in the way. The test then clears the reward
// layer for each case, throws a box and moves the engine clock to fixed moments around the throw
// and the landing. The checks rest on that clock, so a change to the drop timings has to be
// matched here.
class DropBoxTest : public testing_support::EngineTest {
protected:
    DropBoxTest() {
        ResetHolders();
        RegisterTypes();
        Rsc::LoadAll("Prefabs/Drop");
        stage.Build();
        engine.Frame();
        stage.camp->CancelCalls(); // no waves, so no kill drops
        stage.camp->Owner().SetActive(false);
        RewardDB row;
        row.reward_id = "RW_TEST";
        // Grade 3 shows up in the test as the landing child Eff3; the body in that case is still
        // Body0.
        row.box_grade = 3;
        row.box_icon = "box_gold";
        GX::gd->rewardDBList.TryAdd("RW_TEST", row);
    }
    ~DropBoxTest() override {
        Rsc::RemoveAll();
        PersistData::ResetInstance();
        GameData::ResetInstance();
        RelicManager::ResetInstance();
    }
    /// The names of the box's children that are switched on.
    static std::vector<std::string> Shown(const DropBox& box) {
        // Direct children only, in child order. The vectors are compared element by element, so
        // the expected lists name the body before the effect.
        std::vector<std::string> out;
        for (std::size_t i = 0; i < box.Owner().ChildCount(); ++i)
            if (box.Owner().Child(i)->ActiveSelf()) out.push_back(box.Owner().Child(i)->Name());
        return out;
    }
    MonsterStage stage{engine};
};

TEST_F(DropBoxTest, EachKindShowsItsBodyIsThrownAtItsTurnAndLandsWithItsGradesEffect) {
    struct Case {
        const char* what;
        const char* rewardId; ///< a table box; else the kind and grade below
        E_RewardType type;
        std::int32_t grade;
        std::int32_t index;
        std::vector<std::string> body, landed;
    } cases[] = {
        {"table box", "RW_TEST", E_RewardType::NONE, 0, 0, {"Body0"}, {"Body0", "Eff3"}},
        {"table box not in the table", "NO_SUCH_BOX", E_RewardType::NONE, 0, 1, {"Body0"}, {"Body0", "Eff0"}},
        {"random equipment", nullptr, E_RewardType::ERAND, 2, 0, {"Body2"}, {"Body2", "Eff2"}},
        {"random jewel", nullptr, E_RewardType::JWRAND, 2, 0, {"Jewel"}, {"Jewel", "EffJewel"}},
        {"grade 1: no landing effect", nullptr, E_RewardType::ERAND, 1, 2, {"Body1"}, {"Body1"}},
    };
    for (const Case& c : cases) {
        stage.gm->ClearRewardLayer();
        // Cleared boxes are gone only once a frame has run; without it the search below could find
        // the previous case's box.
        engine.Frame();
        const double t0 = engine.GetTime().Now();
        if (c.rewardId)
            stage.gm->CreateBox({0, 0, 0}, false, 0.0f, c.rewardId, c.index);
        else
            stage.gm->CreateBox({0, 0, 0}, false, 0.0f, DropData{"", c.grade, c.type}, c.index);
        // The argument true includes inactive objects: a box with a later turn is still switched
        // off here.
        auto* box = stage.layers[stage_support::kRewards]->GetComponentInChildren<DropBox>(true);
        ASSERT_NE(box, nullptr) << c.what;
        // Each index adds half a second: index 2 is thrown 1.0 s after t0, so it is checked hidden
        // at 0.95, shown at 1.05 and landed at 1.55.
        const double throwAt = t0 + 0.5 * c.index;
        if (c.index > 0) {
            stage.RunUntil(throwAt - 0.05);
            EXPECT_FALSE(box->Owner().ActiveSelf()) << c.what << ": waits for its turn";
        }
        stage.RunUntil(throwAt + 0.05);
        EXPECT_TRUE(box->Owner().ActiveSelf()) << c.what;
        EXPECT_EQ(Shown(*box), c.body) << c.what;
        stage.RunUntil(throwAt + 0.55);
        EXPECT_EQ(Shown(*box), c.landed) << c.what;
        if (c.rewardId) {
            const auto* icon = box->Owner().FindChild("Body0")->GetComponent<engine::Sprite>();
            EXPECT_EQ(icon->spriteName, std::string(c.rewardId) == "RW_TEST" ? "box_gold" : "") << c.what;
        }
    }
}

} // namespace
} // namespace monster_test
