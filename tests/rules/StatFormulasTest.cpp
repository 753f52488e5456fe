// Hero stat formulas: single-precision truncation, the relic additions under a
// daily dungeon's relic rule, barred items, and the global limits.

#include "RulesFixture.h"
#include "wire/StageRecords.h"
#include "data/EquipTables.h"
#include "data/SkillTables.h"
#include "data/UnitTables.h"

namespace {

using GameType::E_EquipType;

// Exercises the hero's stat formulas from the level row up to the final number. A base is built
// from the level row, flat additions and main options, then percentages from the row, relics,
// companions and vehicles are summed and applied once, and some stats end at a limit from a global
// row. SetUp provides a level 10 hero, the limits and the basic weapon, so a test adds just the
// source it is about. Dungeon rules take effect through the shared GameData when a formula is
// asked with its dungeon flag set.
class StatFormulasTest : public RulesTest {
protected:
    void SetUp() override {
        RulesTest::SetUp();
        HeroLevelDB& row = SetHeroLevel(10);
        row.attack_point = 1000;
        row.attack_rate = 10;
        row.defense_point = 500;
        row.health_point = 2000;
        row.critical_rate = 5;
        row.avoid_rate = 4;
        row.pierce_point = 3;
        SetGlobal(36, "40");
        SetGlobal(37, "30");
        SetGlobal(38, "100");
        // The limit for skill cool-down reduction, in percent.
        SetGlobal(42, "50");
        // The formulas fall back on the speed of this weapon when no weapon is worn or the worn
        // one is barred.
        EquipDB plain;
        plain.equip_id = "W_BASE";
        plain.move_speed = 1.0f;
        gd().dicEquipDB.TryAdd("W_BASE", plain);
    }

    /// Enters a dungeon of a kind whose rule row is `rule`.
    static void EnterDungeon(std::int32_t kind, const T_WEB_SERVER_DUNGEON_LIMIT& rule) {
        gd().dungeonType = kind;
        gd().dungeonRule = std::make_shared<T_WEB_SERVER_DUNGEON_LIMIT>(rule);
    }
};

} // namespace

TEST_F(StatFormulasTest, AttackTruncatesInSinglePrecision) {
    EXPECT_EQ(gd().GetStat_attack(10, false, false), 1100); // base + base x 10 %
    // 123456789 x 10 % is 12345678.9 exactly but 12345679 in single precision.
    gd().dicHeroLevelDB.Find(10)->attack_point = 123456789;
    // Only the percentage part goes through single precision. The base has to stay a whole number,
    // since the nearest float to 123456789 is 123456792.
    EXPECT_EQ(gd().GetStat_attack(10, false, false), 123456789 + 12345679);
}

TEST_F(StatFormulasTest, DailyDungeonRelicRuleDropsOnlyTheFlatRelicAdditions) {
    // This relic and the next add flat attack, 50 + 30 = 80, which is the part that the rule can
    // take away.
    ActivateRelic("R_5701", 50);
    ActivateRelic("R_5201", 30);
    ActivateRelic("R_2101", 20); // attack percent
    ActivateRelic("R_0102", 5);  // attack percent per DIVINE item in slots 0 to 3
    // Grade 5 is what makes the item count as DIVINE for the relic above.
    Equip(0, Item("W_DIVINE", E_EquipType::WEAPON))->Grade = 5;
    T_WEB_SERVER_DUNGEON_LIMIT noRelics;
    // A value of 1 closes the dungeon to the flat relic additions. The percentages from relics
    // still count, so the result is 1350 and not 1100.
    noRelics.h_relic = 1;
    const T_WEB_SERVER_DUNGEON_LIMIT open;

    // percent 10 + 20 + 5 = 35: 1000 + 350, plus 80 of flat relics when they count
    const struct {
        const char* what;
        std::int32_t kind;
        const T_WEB_SERVER_DUNGEON_LIMIT* rule;
        bool isDungeon;
        std::int64_t expected;
    } cases[] = {
        {"zone", 0, nullptr, false, 1430},
        {"daily dungeon without relics", 1, &noRelics, true, 1350},
        {"daily dungeon with relics", 1, &open, true, 1430},
        {"raid with the same rule row", 2, &noRelics, true, 1430},
        {"rule held but asked outside the dungeon", 1, &noRelics, false, 1430},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rule and the type outlive a loop pass, so they are cleared before each case sets its
        // own.
        gd().dungeonRule.reset();
        gd().dungeonType = 0;
        if (c.rule) EnterDungeon(c.kind, *c.rule);
        // The rule needs both things at once: a dungeon of type 1 and the dungeon flag of the
        // call.
        EXPECT_EQ(gd().GetStat_attack(10, c.isDungeon, false), c.expected);
    }
}

TEST_F(StatFormulasTest, FlatAdditionsAndMainOptionsBuildTheBase) {
    gd().array_stat_option[24] = 5.9f;   // flat attack after the percent
    gd().array_stat_option[36] = 100.7f; // flat base attack
    auto weapon = Equip(0, Item("W_1", E_EquipType::WEAPON));
    // Main option 100 is attack, so the item's expansion value joins the attack base.
    weapon->nMain_option_index = 100;
    weapon->nExpansionValue = 200;
    weapon->Grade = 6;
    auto ring = Equip(8, Item("R_1", E_EquipType::RING));
    ring->nMain_option_index = 101; // a defence main option adds nothing to attack
    ring->nExpansionValue = 999;

    // The base is 1000 + 100 + 200, with 100.7 cut to 100. The 10 % is taken from this 1300, and
    // the flat 5 is added afterwards without being raised.
    EXPECT_EQ(gd().GetStat_attack_base(10, false, false), 1300);
    EXPECT_EQ(gd().GetStat_attack(10, false, false), 1300 + 5 + 130);
    EXPECT_EQ(gd().GetStat_defense_base(10, false, false), 500 + 999);

    T_WEB_SERVER_DUNGEON_LIMIT barGrade6;
    // Bars items of grade 6 in the dungeon. The weapon's 200 drops out of the base, which also
    // lowers the percentage part from 130 to 110.
    barGrade6.h_equipgrade_03 = 6;
    EnterDungeon(1, barGrade6);
    EXPECT_EQ(gd().GetStat_attack(10, true, false), 1100 + 5 + 110);
    EXPECT_EQ(gd().GetStat_attack(10, false, false), 1300 + 5 + 130);
}

TEST_F(StatFormulasTest, BarredWeaponMovesAtTheBasicWeaponsSpeed) {
    EquipDB sword;
    sword.equip_id = "W_1";
    sword.move_speed = 1.5f;
    gd().dicEquipDB.TryAdd("W_1", sword);
    // These two options add 0.20 and take off 0.05 as fixed amounts. They do not scale with the
    // weapon: 1.5 gives 1.65, not 1.5 x 1.15 = 1.725.
    gd().array_stat_option[1010] = 20;
    gd().array_stat_option[1014] = 5;

    EXPECT_FLOAT_EQ(gd().GetStat_move_speed(false, false), 1.0f + 0.2f - 0.05f); // no weapon
    auto weapon = Equip(0, Item("W_1", E_EquipType::WEAPON));
    weapon->Grade = 4;
    EXPECT_FLOAT_EQ(gd().GetStat_move_speed(false, false), 1.5f + 0.2f - 0.05f);
    T_WEB_SERVER_DUNGEON_LIMIT barGrade4;
    barGrade4.h_equipgrade_01 = 4;
    // The weapon stays in its slot. The rule just keeps its speed of 1.5 from being used.
    EnterDungeon(1, barGrade4);
    EXPECT_FLOAT_EQ(gd().GetStat_move_speed(true, false), 1.0f + 0.2f - 0.05f);
}

TEST_F(StatFormulasTest, LimitsCapAtTheGlobalRowsOnly) {
    gd().array_stat_option[1] = 50; // critical rate 5 + 50 over the limit of 40
    gd().array_stat_option[3] = 1000;
    // Read as 150, which with the 3 of the level row goes over the pierce limit of 100.
    gd().array_stat_option[21] = 150.9f;
    EXPECT_FLOAT_EQ(gd().GetStat_critical_rate(10), 40.0f);
    EXPECT_FLOAT_EQ(gd().GetStat_avoid_rate(10), 4.0f);
    EXPECT_FLOAT_EQ(gd().GetStat_critical_point(10, false, false), 1000.0f); // no cap
    EXPECT_EQ(gd().GetStat_pierce_point(10), 100);
    EXPECT_FLOAT_EQ(gd().GetLimit_skill_cool_down(80.0f), 50.0f);
    // The limit works upwards only, so a negative reduction passes through unchanged.
    EXPECT_FLOAT_EQ(gd().GetLimit_skill_cool_down(-5.0f), -5.0f);
    // The reduction is limited before it is used: 80 % counts as 50 %, so 10 seconds become 5.
    EXPECT_FLOAT_EQ(gd().GetCoolTime_ActiveSkill(10.0f, 80.0f), 5.0f);
    EXPECT_FLOAT_EQ(gd().GetCoolTime_ActiveSkill(10.0f, 20.0f), 8.0f);
}

TEST_F(StatFormulasTest, CompanionAndVehicleBonusesRaiseTheHero) {
    gd().dicFriendHeroStatData.TryAdd("attack_up", 20);
    gd().dicFriendAllStatData.TryAdd("attack_up", 5);
    gd().dicVehiclceAllStatData.TryAdd("attack_up", 15.9f); // read as 15
    // For the hero this code raises the critical rate in proportion, 5 x 1.5. In a companion's
    // battle record the same code adds points, as in 3 + 50.
    gd().dicVehiclceHeroStatData.TryAdd("critical_rate_up", 50.0f);
    // percent 10 + 25 + 15
    EXPECT_EQ(gd().GetStat_attack(10, false, false), 1000 + 500);
    // critical rate 5 raised by half
    EXPECT_FLOAT_EQ(gd().GetStat_critical_rate(10), 7.5f);
}

TEST_F(StatFormulasTest, ResistOfTheWeaponPairTypeWithPvpAdditions) {
    PassiveDB passive;
    // Has to equal the weapon's pair type set below, because that is how the resist row is found.
    passive.hero_skill = 2;
    // The resist type counts from 0, so type 1 reads the second value, 2.
    passive.resist = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    gd().dicPassiveDB.TryAdd(2, passive);
    // Option 1009 adds to resist type 1 and option 1006 to type 5, so the options do not follow
    // the order of the types. Both count in PVP only, and 7.8 is read as 7.
    gd().array_stat_option[1009] = 7.8f;
    gd().array_stat_option[1006] = 3;

    EXPECT_EQ(gd().GetStat_Resist(1, false), 0); // no weapon
    Equip(0, Item("W_1", E_EquipType::WEAPON))->PairType = 2;
    // The PVP loadout is separate from the normal pages, so it needs a weapon of its own.
    Equip(0, Item("W_2", E_EquipType::WEAPON), true)->PairType = 2;
    EXPECT_EQ(gd().GetStat_Resist(1, false), 2);
    EXPECT_EQ(gd().GetStat_Resist(1, true), 2 + 7);
    EXPECT_EQ(gd().GetStat_Resist(5, true), 6 + 3);
    // Type 2 has neither of the two options, so its PVP value is just the 3 of the row.
    EXPECT_EQ(gd().GetStat_Resist(2, true), 3);
}
