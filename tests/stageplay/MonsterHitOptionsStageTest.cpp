// On-hit options of the monsters that carry them as they ship, met by the veteran's party with
// the battle running on its own: on the tower's first floor the golem king's wave steals life
// for the king, and in the fifth zone the sand worm's bite makes the party bleed. Nothing here
// acts on the stage.

#include "StagePlayFixture.h"
#include "battle/BaseUnit.h"
#include "client/DungeonScripts.h"
#include "engine/Engine.h"
#include "skills/HitBufKinds.h"

#include <map>
#include <set>
#include <string>

namespace stageplay {
namespace {

bool InTheParty(const BaseUnit& unit) {
    return unit.unitType == E_UnitType::HERO || unit.unitType == E_UnitType::FRIEND;
}

/// What the frame hook saw; nothing here acts.
class MonsterHitOptionsStageTest : public StagePlayTest {
protected:
    MonsterHitOptionsStageTest() {
        watch = engine.AddFrameHook(engine::FramePhase::EndOfFrame, [this] { Look(); });
    }

    void Look() {
        // The effects sit on the unit's object, which a rider's vehicle may hold.
        for (const HitBufBleeding* bleed : engine.FindComponents<HitBufBleeding>(true))
            if (const BaseUnit* unit = bleed->cUnit.Get(); unit && !bleed->isFinished && InTheParty(*unit))
                bleeding.insert(unit->Owner().Name());
        // The golem king's hit points rising from one frame to the next: its blow's life steal
        // (nothing else heals it on the floor).
        std::map<const BaseUnit*, std::int64_t> now;
        for (const BaseUnit* unit : engine.FindComponents<BaseUnit>()) {
            if (unit->unitType != E_UnitType::MONSTER || unit->isDead || unit->statData.UnitId() != "M_401") continue;
            const std::int64_t hp = unit->statData.HealthPoint();
            if (const auto it = lastHp.find(unit); it != lastHp.end() && hp > it->second) ++golemHeals;
            now[unit] = hp;
        }
        lastHp = std::move(now);
    }

    engine::Connection watch;
    std::set<std::string> bleeding; ///< party members bleeding, by name
    int golemHeals = 0;             ///< frames the golem king's hit points rose
    std::map<const BaseUnit*, std::int64_t> lastHp;
};

TEST_F(MonsterHitOptionsStageTest, TheGolemKingsWaveStealsLife) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    Play(client::TowerRoadScript());
    ASSERT_NE(Find("stage ZT_001: boss down"), nullptr);
    EXPECT_GT(golemHeals, 0) << "the golem king's wave stole no life";
}

TEST_F(MonsterHitOptionsStageTest, TheSandWormsBiteMakesThePartyBleed) {
    StartServer(nullptr, Veteran());
    EnterStage();
    for (const char* line : {"said stage ZN_002: begins\n", "said stage ZN_003: begins\n", "said stage ZN_004: begins\n",
                             "said stage ZN_005: begins\n"})
        Play(line);
    // The fifth zone's normal waves come in a drawn order: the stage plays on until a worm bit.
    for (int i = 0; i < 120 && bleeding.empty(); ++i) Play("wait 5\n");
    EXPECT_FALSE(bleeding.empty()) << "the sand worm's bite made no one bleed";
}

} // namespace
} // namespace stageplay
