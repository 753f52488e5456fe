// The wand's lightning as the new player meets it: its hero carries the wand's first attack
// clip, the clip fires the lightning, and the lightning's shock lands on the first zone's
// monsters. Nothing here acts on the stage.

#include "StagePlayFixture.h"
#include "battle/BaseUnit.h"
#include "skills/AttackShot.h"
#include "skills/HitBufKinds.h"

#include <set>

namespace stageplay {
namespace {

/// What the hero's lightning did, seen at each frame's end.
class ElectricShockStageTest : public StagePlayTest {
protected:
    ElectricShockStageTest() {
        watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [this] { Look(); });
    }

    void Look() {
        for (const AttackShot* shot : engine.FindComponents<AttackShot>())
            if (const BaseUnit* from = shot->owner.Get();
                from && from->unitType == E_UnitType::HERO && shot->Owner().Name() == "skill_lightning")
                bolts.insert(shot);
        // The effect sits on the unit's object.
        for (const HitBufElectricShock* shock : engine.FindComponents<HitBufElectricShock>(true))
            if (const BaseUnit* unit = shock->cUnit.Get(); unit && unit->unitType == E_UnitType::MONSTER)
                shocked.insert(unit);
    }

    engine::Connection watch;
    std::set<const AttackShot*> bolts;  ///< the hero's lightning shots
    std::set<const BaseUnit*> shocked; ///< monsters under an electric shock
};

TEST_F(ElectricShockStageTest, TheNewPlayersWandLightningShocksTheFirstZonesMonsters) {
    StartServer();
    EnterStage();
    // A bolt shocks by chance: the stage plays on until one did.
    for (int i = 0; i < 120 && shocked.empty(); ++i) Play("wait 5\n");
    EXPECT_FALSE(bolts.empty()) << "the wand's first attack fired no lightning";
    EXPECT_FALSE(shocked.empty()) << "the lightning shocked no monster";
}

} // namespace
} // namespace stageplay
