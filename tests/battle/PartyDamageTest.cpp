// What each party member dealt in a stage: hits and status-effect ticks on the monster
// side count for the member whose hit it was, a companion's copies for the companion,
// and nothing else counts.

#include "StageFixture.h"
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "skills/HitBufKinds.h"
#include "state/UnitData.h"

#include <memory>

namespace stage_test {
namespace {

using Entries = std::vector<PartyDamage::Entry>;

class PartyDamageTest : public StageTest {
protected:
    BaseUnit& Unit(E_UnitType type, const std::string& id) {
        auto& unit = engine.CreateObject(id).AddComponent<BaseUnit>();
        unit.unitType = type;
        unit.gm = gm;
        unit.statData.unitData = std::make_shared<UnitData>();
        unit.statData.UnitId(id);
        unit.statData.MaxHealthPoint(1'000'000);
        unit.statData.HealthPoint(1'000'000);
        return unit;
    }
};

TEST_F(PartyDamageTest, HitsOnTheMonsterSideCountForTheMemberWhoseHitItWas) {
    MakeStage();
    PartyDamage& tally = gm->partyDamage;
    BaseUnit& hero = Unit(E_UnitType::HERO, "Knight");
    BaseUnit& archer = Unit(E_UnitType::FRIEND, "F_002");
    BaseUnit& idle = Unit(E_UnitType::FRIEND, "F_004");
    BaseUnit& copy = Unit(E_UnitType::FRIEND, "F_002"); // a copy the archer summoned
    BaseUnit& monster = Unit(E_UnitType::MONSTER, "M_001");
    for (BaseUnit* member : {&hero, &archer, &idle, &archer})
        tally.Join(*member);
    EXPECT_EQ(tally.Entries(), (Entries{{"hero", 0}, {"F_002", 0}, {"F_004", 0}})) << "listed once, before any hit";

    tally.Add(hero, monster, 300);
    tally.Add(archer, monster, 40);
    tally.Add(copy, monster, 2);
    tally.Add(monster, hero, 500);  // the monster side's damage is no member's
    tally.Add(archer, idle, 9);     // nor is damage on the party
    tally.Add(hero, monster, 0);
    EXPECT_EQ(tally.Entries(), (Entries{{"hero", 300}, {"F_002", 42}, {"F_004", 0}}));
}

TEST_F(PartyDamageTest, AStatusEffectsTicksCountForTheUnitWhoseHitStartedIt) {
    MakeStage();
    BaseUnit& archer = Unit(E_UnitType::FRIEND, "F_002");
    BaseUnit& monster = Unit(E_UnitType::MONSTER, "M_001");
    gm->partyDamage.Join(archer);
    auto& burn = engine.CreateObject("Burn").AddComponent<HitBufBurn>();
    burn.source = &archer;
    burn.Run(&monster, 1000, 0, 0, 0, 10.0f, 5.0f, "friend");
    AdvanceTo(3.5);
    const std::int64_t dealt = 1'000'000 - monster.statData.HealthPoint();
    EXPECT_EQ(dealt, 3 * 50) << "a tick each second";
    EXPECT_EQ(gm->partyDamage.Entries(), (Entries{{"F_002", dealt}}));
}

} // namespace
} // namespace stage_test
