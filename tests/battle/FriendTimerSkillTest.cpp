/*
 * Checks how rows of the skill table become timed companion skills, and what those skills do when
 * they fire. Row builds a table row; the SetShotOption functions either pass it to the recorded
 * option applier or append a skill to the companion's friendTimerSkillList, which the tests then
 * inspect. The first tests use bare companions outside any party, while the last three start a
 * stage with a full camp, because their skills look for other companions and the hero. Skills are
 * fired by calling Active directly, so their own clocks never have to run out.
 */
#include "PartyTestSupport.h"
#include "skills/FriendSkillBuffShot.h"
#include "skills/FriendSkillFactory.h"
#include "skills/CShotData.h"
#include "ui/LineMsg.h"
#include "battle/UIManager.h"
#include <nlohmann/json.hpp>
#include "battle/FriendUnit.h"
#include "battle/HeroUnit.h"
#include "battle/UnitCamp.h"
#include "data/tables/SkillTables.h"
#include "engine/template/TemplateLibrary.h"

#include <cmath>
#include <typeinfo>

namespace party_test {
namespace {

class FriendTimerSkillTest : public PartyTest {
protected:
    // Adds the one extra-shot template these tests can load, with a range of 4 that the built
    // shots must take over. The name "Missing" used further down has no such entry and stands for
    // a template that fails to load.
    FriendTimerSkillTest() {
        Library().Add(
            std::string(kFriendSkillShotFolder) + "Meteor",
            engine::Json{{"name", "Meteor"}, {"components", {{{"type", "AttackShot"}, {"shotRange", 4}}}}});
    }

    /// A bare companion of a kind, not on the stage's party.
    FriendUnit& Companion(const std::string& id = "F_A") {
        auto& unit = engine.CreateObject(id).AddComponent<FriendUnit>();
        unit.unitType = E_UnitType::FRIEND;
        unit.statData.UnitId(id);
        unit.template_shot2_clipname = ClipAttackType::rush_a;
        // Rows that change the companion's own attack write into this record, so it has to exist
        // before any row is applied.
        unit.s3_shot_attack = std::make_shared<CShotData>();
        return unit;
    }

    // In these rows "~" marks an empty column. An empty buffType is turned into "~", the other
    // arguments go in as given, and the second option is switched off. The value 20 is what a test
    // sees when it passes no value of its own.
    static SkillEffectDB Row(const std::string& buffType, const std::string& code,
                             const std::string& addEffect) {
        SkillEffectDB e = Effect("R", "shot_option", "self");
        e.skilleffect_name = "name";
        e.buff_type = buffType.empty() ? "~" : buffType;
        e.skill_code = code;
        e.add_effect = addEffect;
        e.option_value_1 = 20;
        e.option_type_2 = "~";
        return e;
    }
};

TEST_F(FriendTimerSkillTest, TheFactoryTakesTheFirstMatchingRule) {
    // Infinity, which a running clock cannot pass. It compares equal to itself, so the exact
    // comparison of activeTime below works.
    const float inf = FriendTimerSKill::kNever;
    struct Case {
        const char* buff;
        const char* code;
        const char* addEffect;
        float coolTime;
        const char* kind; ///< the skill added, or "" for none
        float activeTime;
    };
    // Order matters: a buff type wins over the code, so "buff" with "cooldown" gives a buff shot.
    // A cool time of 0 becomes never for buffs, resets and attack shots, but stays 0 for shield
    // and revival. An attack shot needs a template that loads, so "~" and "Missing" add nothing.
    const Case cases[] = {
        {"buff", "cooldown", "Meteor", 5, "FriendSkillBuffShot", 5},
        {"heal", "shield", "~", 0, "FriendSkillBuffShot", inf},
        {"~", "cooldown", "Meteor", 0, "FriendResetCoolDownSkill", inf},
        {"~", "cooldown", "~", 7, "FriendResetCoolDownSkill", 7},
        {"~", "shield", "Meteor", 0, "FriendShieldSkill", 0},
        {"~", "revival", "Meteor", 0, "FriendRevivalSkill", 0},
        {"~", "ego", "~", 5, "", 0},
        {"~", "ego", "Missing", 5, "", 0},
        {"~", "ego", "Meteor", 0, "FriendSkillAttackShot", inf},
        {"~", "fire", "Meteor", 9, "FriendSkillAttackShot", 9},
    };
    for (const Case& c : cases) {
        // A new companion per case keeps the list at one skill at most.
        FriendUnit& unit = Companion();
        applied.clear();
        // The null says that no earlier row has built a shot, and -1 that no value is given to
        // replace the row's.
        SetShotOption_FriendSkillEffect(Row(c.buff, c.code, c.addEffect), &unit, nullptr, c.coolTime, -1);
        const std::string label = std::string(c.buff) + "/" + c.code + "/" + c.addEffect;
        if (std::string(c.kind).empty()) {
            EXPECT_TRUE(unit.friendTimerSkillList.empty()) << label;
            continue;
        }
        ASSERT_EQ(unit.friendTimerSkillList.size(), 1u) << label;
        const FriendTimerSKill& skill = *unit.friendTimerSkillList[0];
        // The text of a type name depends on the compiler but contains the class name on the usual
        // ones, so a substring is searched for. Going through the reference yields the derived
        // type, not the base.
        EXPECT_NE(std::string(typeid(skill).name()).find(c.kind), std::string::npos) << label;
        EXPECT_EQ(skill.activeTime, c.activeTime) << label;
        EXPECT_EQ(skill.skillName, "name");
    }
}

TEST_F(FriendTimerSkillTest, ShotRowsChangeTheCompanionsAttackOrBuildAnExtraShot) {
    FriendUnit& unit = Companion();
    // "~": a change of the companion's own attack, through the shot-option applier.
    EXPECT_EQ(SetShotOption_FriendSkillEffect(Row("~", "shot", "~"), &unit, nullptr, 0, -1), nullptr);
    ASSERT_EQ(AppliedOf("shot").size(), 1u);
    // The row was applied to the companion's own record and no shot was built, hence the null
    // result above.
    EXPECT_EQ(AppliedOf("shot")[0].target, unit.s3_shot_attack.get());

    SkillEffectDB ego = Row("~", "ego", "Meteor");
    ego.duration = 3;
    // Passes 50 although Row sets option_value_1 to 20, so the two sources can be told apart in
    // adv_value1.
    const auto shot = SetShotOption_FriendSkillEffect(ego, &unit, nullptr, 4, 50);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->clip_name, "rush_a") << "the companion's second attack clip";
    EXPECT_FLOAT_EQ(shot->shot_range, 4.0f);
    EXPECT_EQ(shot->adv_option, E_AdvanceOption::E_DUPLICATE_EGO);
    EXPECT_FLOAT_EQ(shot->adv_value1, 50.0f) << "a given value wins over the row's";
    EXPECT_FLOAT_EQ(shot->adv_value2, 3.0f);
    EXPECT_TRUE(shot->hasEffect) << "the copies' share and lifetime reach the fired shot";

    // A later row of the same skill works on that shot.
    applied.clear();
    // Handing the earlier shot back in makes the row apply to it, and the same pointer is returned
    // so that further rows can be chained.
    EXPECT_EQ(SetShotOption_FriendSkillEffect(Row("~", "shot", "~"), &unit, shot, 4, -1), shot);
    EXPECT_EQ(AppliedOf("shot")[0].target, shot.get());

    SkillEffectDB wall = Row("~", "defense_wall", "Meteor");
    wall.duration = 6;
    const auto walled = SetShotOption_FriendSkillEffect(wall, &unit, nullptr, 4, -1);
    EXPECT_EQ(walled->adv_option, E_AdvanceOption::E_DEFENSE_WALL);
    // A wall keeps its duration in the first value, whereas the duplicate above keeps it in the
    // second.
    EXPECT_FLOAT_EQ(walled->adv_value1, 6.0f);
    EXPECT_TRUE(walled->hasEffect);
}

TEST_F(FriendTimerSkillTest, BuffRowsSetTheirShotKindTargetsAndPercentages) {
    struct Case {
        const char* buff;
        const char* target2;
        const char* option1;
        float value1;
        E_ShotType shotType;
        E_SupportHitType support;
    };
    // The same target word means different things by buff type: "hero" gives HERO for a buff but
    // ALL for a debuff, and "self" gives HERO for mana. An empty target falls back to SELF.
    const Case cases[] = {
        {"buff", "friend", "total_rate", 10, E_ShotType::BUFF_STAT, E_SupportHitType::FRIENDS},
        {"buff", "", "attack_rate", 15, E_ShotType::BUFF_STAT, E_SupportHitType::SELF},
        {"debuff", "hero", "defense_rate", 20, E_ShotType::DEBUFF_STAT, E_SupportHitType::ALL},
        {"heal", "all", "health_rate", 30, E_ShotType::RECOVERY_INSTANT, E_SupportHitType::ALL},
        {"heal_mana", "self", "mana_rate", 40, E_ShotType::RECOVERY_MANA_INSTANT, E_SupportHitType::HERO},
        {"buff", "hero", "health_regen_rate", 20, E_ShotType::BUFF_STAT, E_SupportHitType::HERO},
    };
    for (const Case& c : cases) {
        FriendUnit& unit = Companion();
        SkillEffectDB row = Row(c.buff, "b_uid", "Meteor");
        row.target_2 = c.target2;
        row.option_type_1 = c.option1;
        row.option_value_1 = c.value1;
        row.duration = 10;
        row.stack = 3;
        row.buff_icon = "icon";
        SetShotOption_BuffShot(row, &unit, 0, -1);
        ASSERT_EQ(unit.friendTimerSkillList.size(), 1u) << c.buff;
        // The cast is to a reference, so a skill of another kind throws and fails the test instead
        // of going on with a null pointer.
        auto& skill = dynamic_cast<FriendSkillBuffShot&>(*unit.friendTimerSkillList[0]);
        EXPECT_EQ(skill.shotType, c.shotType) << c.buff;
        EXPECT_EQ(skill.supportType, c.support) << c.buff << " " << c.target2;
        EXPECT_TRUE(skill.shotPrefab);
        EXPECT_EQ(skill.buff_uid, "b_uid");
        EXPECT_EQ(skill.maxStackLimit, 3);
        EXPECT_EQ(skill.activeTime, FriendTimerSKill::kNever);
        EXPECT_FLOAT_EQ(skill.buffStatPercent->time, 10.0f);
    }
}

TEST_F(FriendTimerSkillTest, BuffOptionsFillTheirOwnStats) {
    FriendUnit& unit = Companion();
    // Builds one buff skill from up to two options. The list owns the skill and is cleared on each
    // call, so a returned pointer is valid only until the next call; the checks on one result must
    // come before another is made.
    const auto make = [&](const char* type, float x, const char* type2 = "~", float x2 = 0) {
        SkillEffectDB row = Row("buff", "b", "Missing");
        row.option_type_1 = type;
        row.option_value_1 = x;
        row.option_type_2 = type2;
        row.option_value_2 = x2;
        row.duration = 10;
        unit.friendTimerSkillList.clear();
        SetShotOption_BuffShot(row, &unit, 2, -1);
        return dynamic_cast<FriendSkillBuffShot*>(unit.friendTimerSkillList.at(0).get());
    };
    const FriendSkillBuffShot* total = make("total_rate", 10);
    const BuffStatPercentage& t = *total->buffStatPercent;
    // A total rate of 10 becomes 0.1 in these six stats, while attack, health and pierce stay at
    // 0.
    for (float v : {t.DefensePoint, t.AttackSpeed, t.MoveSpeed, t.CriticalRate, t.CriticalPoint, t.AvoidRate})
        EXPECT_FLOAT_EQ(v, 0.1f);
    EXPECT_EQ(t.AttackPoint, 0.0f);
    EXPECT_EQ(t.MaxHealthPoint, 0.0f);
    EXPECT_EQ(t.PiercePoint, 0.0f);
    EXPECT_FALSE(total->shotPrefab) << "a template that does not load";
    EXPECT_FLOAT_EQ(total->activeTime, 2.0f);

    // The heal rate keeps the row's number, 30, and is not turned into a fraction.
    EXPECT_FLOAT_EQ(make("health_rate", 30)->healRate, 30.0f);
    // Regeneration is divided by 1000, not by 100 like the other rates: 20 becomes 0.02.
    EXPECT_FLOAT_EQ(make("health_regen_rate", 20)->buffStatPercent->HealthRegen, 0.02f);
    const FriendSkillBuffShot* two = make("attack_rate", 10, "pierce_rate", 40);
    EXPECT_FLOAT_EQ(two->buffStatPercent->AttackPoint, 0.1f);
    EXPECT_FLOAT_EQ(two->buffStatPercent->PiercePoint, 0.4f);
    // 50 is the heal rate a new skill starts with, so reading it back shows that the option left
    // it alone.
    EXPECT_FLOAT_EQ(make("unknown_rate", 10)->healRate, 50.0f) << "an unknown option changes nothing";

    unit.friendTimerSkillList.clear();
    SetShotOption_BuffShot(Row("aura", "b", "Meteor"), &unit, 2, -1);
    EXPECT_TRUE(unit.friendTimerSkillList.empty()) << "a buff type outside the table adds nothing";
}

TEST_F(FriendTimerSkillTest, ACoolDownResetAdvancesTheOtherSkillsOfTheCompanionsItReaches) {
    MakeCamp();
    StartStage();
    FriendUnit* tank = InSlot(0);
    FriendUnit* ranger = InSlot(2);
    // Shield skills serve merely as clocks here. Their different lengths show that the advance is
    // a share of each skill's own time and not a fixed number of seconds.
    const auto addTimers = [](FriendUnit& unit) {
        for (float active : {10.0f, 30.0f}) {
            auto skill = std::make_shared<FriendShieldSkill>();
            skill->activeTime = active;
            unit.friendTimerSkillList.push_back(skill);
        }
    };
    addTimers(*tank);
    addTimers(*ranger);
    auto reset = std::make_shared<FriendResetCoolDownSkill>();
    reset->activeTime = 20;
    reset->coolDownRate = 0.2f;
    reset->targetType = E_SupportHitType::FRIENDS;
    tank->friendTimerSkillList.push_back(reset);

    reset->Active(tank);
    // 0.2 of 10 s is 2 s, and 0.2 of the 30 s skill is 6 s.
    EXPECT_FLOAT_EQ(tank->friendTimerSkillList[0]->currTime, 2.0f);
    EXPECT_FLOAT_EQ(tank->friendTimerSkillList[1]->currTime, 6.0f);
    EXPECT_FLOAT_EQ(reset->currTime, 0.0f) << "the resetting skill is not advanced";
    EXPECT_FLOAT_EQ(ranger->friendTimerSkillList[1]->currTime, 6.0f);

    reset->targetType = E_SupportHitType::FRIENDS;
    // The filter leaves the tank out, so its first clock stays at 2 while the ranger's goes from 2
    // to 4.
    reset->attackType = E_UnitAttackType::RANGER;
    reset->Active(tank);
    EXPECT_FLOAT_EQ(tank->friendTimerSkillList[0]->currTime, 2.0f) << "filtered out";
    EXPECT_FLOAT_EQ(ranger->friendTimerSkillList[0]->currTime, 4.0f);

    // The RANGER filter is still set. The tank advances from 2 to 4 all the same, because a skill
    // aimed at its own companion does not look at it.
    reset->targetType = E_SupportHitType::SELF;
    reset->Active(tank);
    EXPECT_FLOAT_EQ(tank->friendTimerSkillList[0]->currTime, 4.0f) << "self ignores the filter";
    EXPECT_FLOAT_EQ(ranger->friendTimerSkillList[0]->currTime, 4.0f);

    HeroUnit* hero = camp->cHero.Get();
    // The second slot takes 20 s, so a rate of 0.2 must move its elapsed time from 0 to 4 s.
    hero->skill_cool_time = {10, 20, 30, 40, 50};
    hero->elapsed_skill_cool_time = {};
    reset->targetType = E_SupportHitType::ALL;
    reset->attackType = E_UnitAttackType::NONE;
    reset->Active(tank);
    EXPECT_FLOAT_EQ(hero->elapsed_skill_cool_time[1], 4.0f) << "the hero's cool-downs by the same rate";
    EXPECT_FLOAT_EQ(ranger->friendTimerSkillList[0]->currTime, 6.0f);
}

TEST_F(FriendTimerSkillTest, AShieldReachesTheCompanionsOfItsAttackTypeAndTheHero) {
    MakeCamp();
    StartStage();
    FriendShieldSkill shield;
    shield.duration = 5;
    shield.shieldRate = 40;
    shield.targetType = E_SupportHitType::FRIENDS;
    shield.attackType = E_UnitAttackType::TANKER;
    shield.Active(InSlot(5));
    // A 40 percent shield lets 60 of 100 damage through. The other checks show no cover for the
    // ranger, for the companion that fired it, or for the hero, who is not among the FRIENDS.
    EXPECT_EQ(InSlot(0)->GetDivineGuardDamage(100), 60);
    EXPECT_EQ(InSlot(2)->GetDivineGuardDamage(100), 100);
    EXPECT_EQ(InSlot(5)->GetDivineGuardDamage(100), 100);
    EXPECT_EQ(camp->cHero->GetDivineGuardDamage(100), 100);

    shield.targetType = E_SupportHitType::ALL;
    shield.attackType = E_UnitAttackType::NONE;
    // Weaker than the shield the tank already carries, so the tank keeps 40 percent while the
    // ranger and the hero get 20.
    shield.shieldRate = 20;
    shield.Active(InSlot(5));
    EXPECT_EQ(InSlot(0)->GetDivineGuardDamage(100), 60) << "the higher percentage stays";
    EXPECT_EQ(InSlot(2)->GetDivineGuardDamage(100), 80);
    EXPECT_EQ(camp->cHero->GetDivineGuardDamage(100), 80);
    // Half a second past the 5 s duration, after which the full damage comes through again.
    Advance(5.5);
    EXPECT_EQ(InSlot(2)->GetDivineGuardDamage(100), 100);
}

TEST_F(FriendTimerSkillTest, RevivalBringsBackEveryFallenCompanionOfItsType) {
    // Adds a second ranger before the camp is made, so that one firing has two companions of the
    // type to bring back.
    AddCompanion(3, "F_D", "ranger");
    MakeCamp();
    StartStage();
    Kill(*InSlot(0));
    Kill(*InSlot(2));
    Kill(*InSlot(3));
    ASSERT_EQ(camp->GetDeadFriendList(), (std::vector<std::int32_t>{0, 2, 3}));
    FriendRevivalSkill revival;
    revival.targetAttackType = E_UnitAttackType::RANGER;
    revival.revivalHp = 0.3f;
    revival.Active(InSlot(5));
    // The tank in slot 0 does not match the type and stays dead.
    EXPECT_EQ(camp->GetDeadFriendList(), (std::vector<std::int32_t>{0}));
    for (std::int32_t slot : {2, 3}) {
        // Looked up again after the revival instead of reusing what was found before the death.
        FriendUnit* back = InSlot(slot);
        ASSERT_NE(back, nullptr) << slot;
        // Repeats the float product and its truncation, so the comparison can be exact: a maximum
        // of 101 would give 30, not 30.3.
        EXPECT_EQ(back->statData.HealthPoint(),
                  static_cast<std::int64_t>(static_cast<float>(back->statData.MaxHealthPoint()) * 0.3f));
    }
}

} // namespace
} // namespace party_test
