// The hero's stats from the stat rules: hero point and base stats.

#include "StateFixture.h"
#include "data/EquipTables.h"

namespace {

using HeroStatsTest = StateTest;

// Adds up the points of the current page for the hero and of the PvP cells for the PvP total: 10 +
// 30 + 0 = 40 and 30.
TEST_F(HeroStatsTest, HeroPointSumsTheEquippedItemsByRarity) {
    auto addEquip = [](const std::string& id, std::int32_t rarity) {
        EquipDB row;
        row.equip_id = id;
        row.common_grade = 2;
        row.rarity = rarity;
        gd().dicEquipDB.TryAdd(id, row);
    };
    addEquip("W_0_1", 0);
    addEquip("H_0_1", 3);
    addEquip("A_0_1", 2);
    NewEquipEnhanceDB enhance;
    enhance.item_level = 1;
    enhance.common_grade = 2;
    // Indexed by rarity minus one: rarity 1 gives 10 and rarity 3 gives 30.
    enhance.equip_point = {10, 20, 30};
    // The key is item level, underscore, common grade, so this row serves level 1 items of grade
    // 2.
    gd().dicNewEquipEnhanceDB.TryAdd("1_2", enhance);

    auto put = [](int page, int slot, const std::string& id, std::int32_t level) {
        auto item = Item(page * 100 + slot, 2);
        item->EquipId = id;
        item->Level = level;
        pd().equipped_slot_equip[page][slot] = item;
    };
    put(1, 0, "W_0_1", 1); // rarity 0 counts as 1: 10
    put(1, 2, "H_0_1", 1); // rarity 3: 30
    put(1, 3, "A_0_1", 9); // no enhancement row at level 9: nothing
    // Sits on page 0, which is not the current one; counting it would give 50 instead of 40.
    put(0, 0, "W_0_1", 1);
    pd().equipped_pvp_equip[2] = pd().equipped_slot_equip[1][2];

    pd().current_ui_slot_page_equip = 1;
    pd().CalcHeroPoint();
    pd().CalcPvpHeroPoint();
    EXPECT_EQ(pd().hero_point, 40);
    EXPECT_EQ(pd().pvp_hero_point, 30);
    // Having exactly the required points is enough: 41 is out of reach with 40, but 40 is not.
    EXPECT_TRUE(pd().IsLackOfHeroPoint(41));
    EXPECT_FALSE(pd().IsLackOfHeroPoint(40));
}

TEST_F(HeroStatsTest, BaseStatsLeaveALevelZeroRecordAndTakeTheOptionSums) {
    // The level is left unset, and such a record must come back untouched, so the 7 survives.
    UnitData unset;
    unset.AttackPoint = 7;
    pd().CalcEquipStat(unset, false, false);
    EXPECT_EQ(unset.AttackPoint, 7);

    // A reference, so the writes reach the shared array that CalcEquipStat reads. Each value is
    // different, which makes a mixed-up index show: 13, 14 and 15 feed the companion attack,
    // defense and health.
    auto& option = gd().array_stat_option;
    option[40] = 12.5f;
    option[43] = 30.0f;
    option[4] = 3.0f;
    option[13] = 11.0f;
    option[14] = 12.0f;
    option[15] = 13.0f;
    option[18] = 4.0f;
    UnitData hero;
    hero.Level = 3;
    hero.UnitId = "hero";
    hero.Exp = 99;
    pd().CalcEquipStat(hero, false, false);
    EXPECT_EQ(hero.BlockRate, 12.5f);
    EXPECT_EQ(hero.BlockDamageBaseRate, 30.0f);
    EXPECT_EQ(hero.SkillPoint, 3.0f);
    EXPECT_EQ(hero.FriendAttackPoint, 11.0f);
    EXPECT_EQ(hero.FriendDefensePoint, 12.0f);
    EXPECT_EQ(hero.FriendHealthPoint, 13.0f);
    EXPECT_EQ(hero.EliteBossAttackPoint, 4.0f);
    EXPECT_EQ(hero.HealthPoint, hero.MaxHealthPoint);
    // Id, experience and level have to survive the recalculation.
    EXPECT_EQ(hero.UnitId, "hero");
    EXPECT_EQ(hero.Exp, 99);
    EXPECT_EQ(hero.Level, 3);
}

TEST_F(HeroStatsTest, NoDungeonRuleOutsideADungeon) {
    EXPECT_FALSE(pd().IsDungeonRuleEquip(nullptr));
    // The temporary item lives until the end of the full expression, so the raw pointer is valid
    // for the whole call.
    EXPECT_FALSE(pd().IsDungeonRuleEquip(Item(1, 5).get()));
}

} // namespace
