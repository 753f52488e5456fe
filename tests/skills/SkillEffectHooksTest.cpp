// The one skill-effect table the battle units call: filled by the skill
// registration with the appliers of the GameData in use, empty entries inert.

#include "skills/SkillEffectHooks.h"

#include "SkillTestSupport.h"
#include "battle/UIManager.h"
#include "data/SkillTables.h"

#include <gtest/gtest.h>

using skill_test::Row;

namespace {

class SkillEffectHooksTest : public skill_test::SkillTest {};

TEST_F(SkillEffectHooksTest, EachEntryReachesItsApplierOnTheGameDataOfTheCall) {
    // The fixture registered the skills, which installed the appliers; the tables were
    // replaced after that, so every entry must find GameData at the call.
    const SkillEffectHooks& hooks = SkillEffectHooks::Current();

    BaseUnit& companion = MakeUnit(E_UnitType::FRIEND);
    companion.statData.AttackPoint(100);
    const SkillEffectDB attack = Row("stat_option", "attack_up", 10);
    hooks.SetStatOption_FriendSkillEffect(&attack, &companion, -1);
    EXPECT_EQ(companion.statData.AttackPoint(), 110);
    hooks.SetStatOption_SkillEffect(&attack, -1);
    EXPECT_EQ(gd->array_stat_option[static_cast<std::size_t>(GameType::E_StatOption::ATTACK_POINT)], 0.0f)
        << "a companion row aimed at the hero adds no hero stat option";

    const SkillEffectDB summon = Row("summon_hit_option", "stun", 1);
    hooks.SetUnitOption_SkillEffect(&summon, nullptr, -1);
    EXPECT_EQ(gd->summon_skill_effectList.size(), 1u);
    SkillEffectDB potion = Row("use_option", "attack_rate_up", 20);
    potion.check = "potion";
    hooks.SetUseOption_SkillEffect(&potion);
    EXPECT_EQ(gd->use_potion_effectList.size(), 1u);
    hooks.ClearSkillEffectList();
    EXPECT_TRUE(gd->summon_skill_effectList.empty());
    EXPECT_TRUE(gd->use_potion_effectList.empty());

    CShotData shot;
    const SkillEffectDB burn = Row("hit_option", "burning", 10);
    hooks.SetHitOption_SkillEffect(std::nullopt, &burn, &shot);
    EXPECT_EQ(shot.attrList.size(), 1u);
    SkillEffectDB hole = Row("shot_option", "black_hole", 2, 1.5f);
    hole.target_skill = "friend";
    hooks.SetShotOption_SkillEffect("friend", &hole, &shot, -1);
    EXPECT_EQ(shot.adv_option, E_AdvanceOption::E_BLACK_HOLE);

    engine::GameObject* attackTemplate = hooks.GetHeroSkillPrefab("W_001", 1, 1);
    EXPECT_NE(attackTemplate, nullptr);
    EXPECT_EQ(attackTemplate, gd->GetHeroSkillPrefab("W_001", 1, 1));
}

TEST_F(SkillEffectHooksTest, AnEmptyEntryAppliesNothingAndFindsNoTemplate) {
    SkillEffectHooks empty;
    const SkillEffectDB summon = Row("summon_hit_option", "stun", 1);
    empty.SetUnitOption_SkillEffect(&summon, nullptr, -1);
    empty.SetEquipSpecialOption(nullptr);
    EXPECT_TRUE(gd->summon_skill_effectList.empty());
    EXPECT_EQ(empty.GetHeroSkillPrefab("W_001", 1, 1), nullptr);
}

} // namespace
