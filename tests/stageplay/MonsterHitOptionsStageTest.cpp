// On-hit options of the monsters that carry them as they ship, met by the veteran's party with
// the battle running on its own: on the tower's first two floors the kings' wave (the golem
// king's and the lava king's) steals life for the king, and in the fifth zone the sand worm's
// bite makes the party bleed. Nothing here acts on the stage.

#include "StagePlayFixture.h"
#include "battle/BaseUnit.h"
#include "battle/ShotBase.h"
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
        // A king's hit points rising from one frame to the next while its wave is in the field
        // (or landed in the frame before): the wave's life steal. Which attack a king picks, and
        // whether a landing wave steals, are chances, so both kings that carry it are watched.
        std::set<const BaseUnit*> waving;
        for (const ShotBase* shot : engine.FindComponents<ShotBase>())
            if (const BaseUnit* from = shot->owner.Get(); from && shot->Owner().Name() == "mon_pass") waving.insert(from);
        std::map<const BaseUnit*, std::int64_t> now;
        for (const BaseUnit* unit : engine.FindComponents<BaseUnit>()) {
            if (unit->unitType != E_UnitType::MONSTER || unit->isDead || !kWaveKings.contains(unit->statData.UnitId()))
                continue;
            const std::int64_t hp = unit->statData.HealthPoint();
            if (const auto it = lastHp.find(unit);
                it != lastHp.end() && hp > it->second && (waving.contains(unit) || wavedBefore.contains(unit)))
                stoleFor.insert(unit->statData.UnitId());
            now[unit] = hp;
        }
        lastHp = std::move(now);
        wavedBefore = std::move(waving);
    }

    /// The tower kings whose attacks hold the wave that steals life.
    inline static const std::set<std::string> kWaveKings = {"M_401", "M_402"};

    engine::Connection watch;
    std::set<std::string> bleeding; ///< party members bleeding, by name
    std::set<std::string> stoleFor; ///< the kings whose wave healed them
    std::map<const BaseUnit*, std::int64_t> lastHp;
    std::set<const BaseUnit*> wavedBefore; ///< the kings with a wave in the field the frame before
};

TEST_F(MonsterHitOptionsStageTest, TheTowerKingsWaveStealsLife) {
    StartServer(nullptr, Veteran());
    ToTheLobby();
    Play(client::TowerRoadScript());
    ASSERT_NE(Find("stage ZT_001: boss down"), nullptr);
    ASSERT_NE(Find("stage ZT_002: boss down"), nullptr);
    EXPECT_FALSE(stoleFor.empty()) << "no king's wave stole life";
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
