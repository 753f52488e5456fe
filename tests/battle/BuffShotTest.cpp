/*
 * Fires buff shots from a hero and checks who receives them, what they do to the stats and when
 * their effects end. Shots are set up in two ways: built by hand under the shot layer and fired
 * directly, or made by the owner's BuffShot from a skill record that names a template. The results
 * are read from the receiver's buffList and, where they show, from its child effects, the hero's
 * icon row and its scale. Changed stats appear at the next recalculation, so cases that read them
 * run some frames first.
 */
#include "skills/BuffShot.h"

#include "UnitTestSupport.h"
#include "data/tables/UnitTables.h"
#include "skills/FriendSkillBuffShot.h"
#include "state/GX.h"
#include "ui/BuffIconManager.h"
#include "battle/UIManager.h"
#include <nlohmann/json.hpp>
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "engine/template/TemplateLibrary.h"

#include <algorithm>

namespace battle_test {
namespace {

// The hero stands at x 0 facing right with an attack of 1001. The odd number makes rounding
// visible: half of it is 500.5, which the cases expect as 500.
class BuffShotTest : public UnitTest {
protected:
    BuffShotTest() {
        AddBodyTemplate("Test/Unit", "UnitLayer");
        AddBodyTemplate("Test/Mon", "MonsterLayer");
        // The effect is an empty object with a name, which is all that is needed to count it on a
        // unit.
        Library().Add("Test/BuffEffect", engine::Json{{"name", "BuffEffect"}});
        hero = &Live(Spawn("Test/Unit", 0, 1));
        hero->statData.AttackPoint(1'001);
    }

    /// A unit with hit points: the stat loop of a unit at 0 drops its deltas at once.
    static BaseUnit& Live(BaseUnit& unit) {
        // Hit points of 10,000 also leave room for a heal to show.
        unit.statData.MaxHealthPoint(10'000);
        unit.statData.HealthPoint(10'000);
        return unit;
    }

    BaseUnit& Companion(float x, const char* id) {
        BaseUnit& unit = Live(Spawn("Test/Unit", x, 1));
        unit.unitType = E_UnitType::FRIEND;
        // The id links the companion to its row in the friend table, where its attack type is
        // found.
        unit.statData.UnitId(id);
        return unit;
    }

    /// A buff shot object as a template copy is: the owner fires it at once.
    BuffShot& Shot(E_ShotType kind, float range = 2.0f) {
        auto& shot = gm->shotLayer->AddChild("Buff").AddComponent<BuffShot>();
        // The values below are a starting point that each case changes before it calls Fire: a
        // flat 50 attack for 5 seconds within a range of 2.
        shot.shotType = kind;
        shot.shotRange = range;
        shot.buff_uid = "war_cry";
        shot.buff_icon = "icon_war_cry";
        shot.buffStat.AttackPoint = 50;
        shot.buffStat.time = 5.0f;
        return shot;
    }

    // Counts the effect objects hanging on the unit. Each comparison adds 0 or 1, and several
    // effects of the same name are counted one by one.
    std::size_t Effects(const BaseUnit& unit) const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < unit.Owner().ChildCount(); ++i)
            n += unit.Owner().Child(i)->Name() == "BuffEffect";
        return n;
    }

    BaseUnit* hero = nullptr;
};

TEST_F(BuffShotTest, ReceiversFollowTheSupportTypeAlongTheLineFromTheCentre) {
    // Without these rows the companions would have no attack type to be told apart by, and the
    // HEALER case needs one.
    FriendDB healerRow;
    healerRow.unit_id = "F_HEAL";
    healerRow.attack_type = "healer";
    GX::gd->dicUnitFriendDB.TryAdd("F_HEAL", healerRow);
    FriendDB tankRow;
    tankRow.unit_id = "F_TANK";
    tankRow.attack_type = "tanker";
    GX::gd->dicUnitFriendDB.TryAdd("F_TANK", tankRow);
    // From the hero at 0 with a range of 2, one companion stands behind at -1.5, two ahead at 1
    // and 1.5, and one at 4, out of reach in every case.
    BaseUnit& behind = Companion(-1.5f, "F_HEAL");
    BaseUnit& healer = Companion(1.0f, "F_HEAL");
    BaseUnit& tank = Companion(1.5f, "F_TANK");
    BaseUnit& far = Companion(4.0f, "F_HEAL");
    Spawn("Test/Mon", 1.2f, -1);
    engine.Frame();

    struct Case {
        E_SupportHitType support;
        GameType::E_UnitAttackType attType;
        bool behindRange;
        std::vector<BaseUnit*> buffed;
    } const cases[] = {
        {E_SupportHitType::ALL, GameType::E_UnitAttackType::NONE, false, {hero, &healer, &tank}},
        {E_SupportHitType::ALL, GameType::E_UnitAttackType::NONE, true, {&behind, hero, &healer, &tank}},
        {E_SupportHitType::FRIENDS, GameType::E_UnitAttackType::HEALER, true, {&behind, &healer}},
        {E_SupportHitType::HERO, GameType::E_UnitAttackType::NONE, true, {hero}},
        {E_SupportHitType::SELF, GameType::E_UnitAttackType::NONE, true, {hero}},
    };
    int n = 0;
    for (const Case& c : cases) {
        BuffShot& shot = Shot(E_ShotType::BUFF_STAT);
        shot.supportType = c.support;
        shot.targetAttackType = c.attType;
        shot.includeBehindRange = c.behindRange;
        // Each case has its own uid. No frame runs between the cases, so buffs from earlier ones
        // are still on the units and a shared uid would find those.
        shot.buff_uid = "case" + std::to_string(n++);
        shot.Fire(hero, nullptr);
        for (BaseUnit* unit : {hero, &behind, &healer, &tank, &far}) {
            const bool expected = std::find(c.buffed.begin(), c.buffed.end(), unit) != c.buffed.end();
            // Compares in both directions: a unit that should be left out fails the case if it has
            // the buff.
            EXPECT_EQ(unit->statData.FindStat(shot.buff_uid) != nullptr, expected)
                << "case " << n << " unit at x " << unit->GetTransform().Position().x;
        }
    }
}

TEST_F(BuffShotTest, AStackingBuffRaisesOneStatAndAPlainOneAddsAnotherEachTime) {
    // Four shots against a limit of 3: the first three raise the stack to 3 x 50 = 150 attack and
    // the fourth adds nothing.
    for (int i = 0; i < 4; ++i) {
        BuffShot& shot = Shot(E_ShotType::BUFF_STAT);
        shot.maxStackLimit = 3;
        shot.supportType = E_SupportHitType::SELF;
        shot.prefab_buffEffect = engine::TemplateRef("Test/BuffEffect");
        shot.Fire(hero, nullptr);
        // The frames give the stat loop time to recalculate, without which the attack read below
        // would lag behind the stack.
        engine.Frames(30);
    }
    ASSERT_EQ(hero->statData.buffList.size(), 1u);
    EXPECT_EQ(hero->statData.buffList[0]->stack, 3);
    EXPECT_EQ(Effects(*hero), 1u) << "the effect shows once";
    ASSERT_NE(heroRow->Find("war_cry"), nullptr);
    EXPECT_EQ(heroRow->Find("war_cry")->label->text, "3");
    EXPECT_EQ(hero->statData.AttackPoint(), 1'001 + 150) << "from the next recalculation";

    BaseUnit& ally = Companion(0.5f, "F_ANY");
    // These shots leave maxStackLimit at its default, so even with the same uid each one adds its
    // own entry and its own effect.
    for (int i = 0; i < 2; ++i) {
        BuffShot& shot = Shot(E_ShotType::BUFF_STAT);
        shot.supportType = E_SupportHitType::FRIENDS;
        shot.buff_uid = "plain";
        shot.prefab_buffEffect = engine::TemplateRef("Test/BuffEffect");
        shot.Fire(hero, nullptr);
    }
    EXPECT_EQ(ally.statData.buffList.size(), 2u);
    EXPECT_EQ(Effects(ally), 2u);
}

TEST_F(BuffShotTest, APercentBuffTemplateCarriesItsFactorsAndTheirTime) {
    Library().Add("Test/PercentBuff",
                  engine::Json{{"name", "PercentBuff"},
                               {"components", engine::Json::array({{{"type", "BuffShot"},
                                                                    {"supportType", 0},
                                                                    {"buff_uid", "rage"},
                                                                    {"isPercentBuffStat", true},
                                                                    {"buffStatPercent",
                                                                     {{"AttackPoint", 0.2}, {"time", 4.0}}}}})}});
    engine::GameObject* made = Library().Instantiate("Test/PercentBuff", gm->shotLayer.Get());
    ASSERT_NE(made, nullptr);
    auto& shot = *made->GetComponent<BuffShot>();
    // The factors are held by pointer and exist here because the template names them.
    ASSERT_NE(shot.buffStatPercent, nullptr);
    // The time comes from the percent factors, not from the flat buffStat beside them.
    EXPECT_FLOAT_EQ(shot.Time(), 4.0f);
    shot.Fire(hero, nullptr);
    engine.Frames(30);
    ASSERT_EQ(hero->statData.buffList.size(), 1u);
    EXPECT_GT(hero->statData.buffList[0]->time, 3.0f) << "the template's time, 4 s";
    // 20 percent of 1001 is 200.2, cut to 200.
    EXPECT_EQ(hero->statData.AttackPoint(), 1'001 + 200) << "20 % of the base attack";
    // Well past the 4 seconds, with room for the one-second ticks by which a buff runs out. The
    // attack then returns to exactly its base.
    AdvanceTo(6.0);
    EXPECT_TRUE(hero->statData.buffList.empty()) << "the factors last their own time";
    EXPECT_EQ(hero->statData.AttackPoint(), 1'001);
}

TEST_F(BuffShotTest, TheBuffEndsWithItsEffectIconAndGiantLook) {
    BuffShot& shot = Shot(E_ShotType::BUFF_STAT);
    shot.supportType = E_SupportHitType::SELF;
    shot.giantBuff = true;
    shot.buffStat.time = 2.0f;
    shot.prefab_buffEffect = engine::TemplateRef("Test/BuffEffect");
    shot.Fire(hero, nullptr);
    // A little over one second lets the first tick pass; the buff of 2 seconds is still running
    // and its scale, effect and icon can be seen.
    Advance(1.1);
    EXPECT_NEAR(hero->GetTransform().LocalScale().y, 1.3f, 1e-4f);
    EXPECT_EQ(Effects(*hero), 1u);
    EXPECT_NE(heroRow->Find("war_cry"), nullptr);
    Advance(3.5); // two seconds last three ticks of the one-second loop
    // Everything the buff brought has to leave together: the stat, the effect object, the icon and
    // the larger scale.
    EXPECT_TRUE(hero->statData.buffList.empty());
    EXPECT_EQ(Effects(*hero), 0u);
    EXPECT_EQ(heroRow->Find("war_cry"), nullptr);
    EXPECT_NEAR(hero->GetTransform().LocalScale().y, 1.0f, 1e-4f);
}

TEST_F(BuffShotTest, DebuffsFromOneSkillRecordLowerTheStatsEveryTimeAndLeaveTheRecord) {
    // The monster stands at 1, within the template's range of 3, and its attack of 1000 makes 10
    // percent an even 100.
    BaseUnit& mon = Live(Spawn("Test/Mon", 1.0f, -1));
    mon.statData.AttackPoint(1'000);
    engine.Frame();
    Library().Add("Test/Debuff", engine::Json{{"name", "Debuff"},
                                              {"components", {{{"type", "BuffShot"}, {"shotRange", 3.0}}}}});
    // One record serves both casts, so a cast that changed it would also change the next.
    FriendSkillBuffShot skill;
    skill.shotType = E_ShotType::DEBUFF_STAT;
    skill.shotPrefab = engine::TemplateRef("Test/Debuff");
    skill.buff_uid = "weaken";
    skill.buffStatPercent->AttackPoint = 0.1f;
    skill.buffStatPercent->time = 5.0f;
    hero->BuffShot(skill);
    engine.Frame();
    hero->BuffShot(skill);
    engine.Frames(2);
    ASSERT_EQ(mon.statData.buffList.size(), 2u);
    // Both entries are -100, so the second is taken from the base attack and not from the 900 the
    // first one leaves.
    for (const auto& delta : mon.statData.buffList)
        EXPECT_EQ(delta->AttackPoint, -100);
    // The factor stays positive in the record. Were its sign turned there, a second cast would
    // turn it back and raise the attack.
    EXPECT_FLOAT_EQ(skill.buffStatPercent->AttackPoint, 0.1f);
    EXPECT_EQ(gm->shotLayer->ChildCount(), 0u) << "the shots are freed on arrival";
}

TEST_F(BuffShotTest, RecoveryHealsEachReceiverFromTheOwnersAttack) {
    BaseUnit& ally = Companion(0.5f, "F_ANY");
    ally.statData.MaxHealthPoint(10'000);
    // Lowered below the maximum so that the heal has something to restore.
    ally.statData.HealthPoint(1'000);
    BuffShot& heal = Shot(E_ShotType::RECOVERY_INSTANT);
    heal.supportType = E_SupportHitType::FRIENDS;
    heal.Fire(hero, nullptr);
    // For a heal the 50 is a percent of the owner's attack: 1001 x 50 / 100 = 500.5, cut to 500
    // and added to 1000. It works at once and leaves no timed entry.
    EXPECT_EQ(ally.statData.HealthPoint(), 1'500) << "1001 x 50 %";
    EXPECT_TRUE(ally.statData.buffList.empty());
}

TEST_F(BuffShotTest, AnInstantBuffShotWithoutATargetIsDiscardedAndAHitDelayWaits) {
    // No monster is spawned in this case, so a shot that looks for a target within its range of 1
    // finds none.
    Library().Add(
        "Test/NeedsTarget",
        engine::Json{{"name", "NeedsTarget"},
                     {"components", {{{"type", "BuffShot"}, {"shotType", 0}, {"shotRange", 1.0}}}}});
    FriendSkillBuffShot skill;
    skill.shotPrefab = engine::TemplateRef("Test/NeedsTarget");
    hero->BuffShot(skill);
    engine.Frame();
    // The shot must not stay under the layer waiting for a target, nor fall back on buffing its
    // owner.
    EXPECT_EQ(gm->shotLayer->ChildCount(), 0u);
    EXPECT_TRUE(hero->statData.buffList.empty());

    Library().Add(
        "Test/Delayed",
        engine::Json{{"name", "Delayed"},
                     {"components", {{{"type", "BuffShot"}, {"hitDelay", 0.5}, {"supportType", 0}}}}});
    skill.shotPrefab = engine::TemplateRef("Test/Delayed");
    skill.supportType = E_SupportHitType::SELF;
    skill.buffStatPercent->AttackPoint = 0.5f;
    skill.buffStatPercent->time = 3.0f;
    hero->BuffShot(skill);
    // The delay is 0.5 seconds, so nothing has arrived at 0.4 and the buff is there at 0.6.
    Advance(0.4);
    EXPECT_TRUE(hero->statData.buffList.empty());
    Advance(0.2);
    ASSERT_EQ(hero->statData.buffList.size(), 1u);
    // Half of 1001 is 500.5, cut to 500.
    EXPECT_EQ(hero->statData.buffList[0]->AttackPoint, 500);
}

} // namespace
} // namespace battle_test

namespace battle_test {
namespace {

TEST_F(BuffShotTest, ABuffLendsItsTimedHitOptionForTheBuffsTime) {
    // The option is given a type and a rate but no time. The 5 seconds found on the hero come from
    // the shot's buffStat.
    BuffShot& shot = Shot(E_ShotType::BUFF_STAT);
    shot.supportType = E_SupportHitType::SELF;
    shot.isBuffHitOption = true;
    shot.buffHitOption.type = E_HitOption::BURN;
    shot.buffHitOption.rate = 30;
    shot.Fire(hero, nullptr);
    const auto& options = hero->buffHitOption.GetBuffHitOption();
    ASSERT_EQ(options.size(), 1u);
    EXPECT_EQ(options[0].type, E_HitOption::BURN);
    EXPECT_EQ(options[0].rate, 30);
    EXPECT_FLOAT_EQ(options[0].time, 5.0f) << "the buff's time";
}

} // namespace
} // namespace battle_test
