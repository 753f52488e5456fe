/*
 * Checks how a hero attacks: the order of normal attacks, skill slots and cooldowns, clip speed,
 * where shots and effects start, and the random extras of an attack. A test loads skill packs into
 * the hero's slots, then either lets engine frames drive him or calls a single step such as
 * AttackSequence or Skill. Random rolls are scripted in the order in which the hero draws them, so
 * changing the number or order of draws breaks these tests. Templates and the globals behind GX
 * are shared, so a value written during one attack can still act on the next.
 */
#include "HeroTestSupport.h"
#include "skills/CShotData.h"
#include "engine/anim/BoneAnimator.h"
#include "battle/UIManager.h"
#include "engine/render/Renderers.h"
#include "skills/HitOptions.h"
#include "support/RelicRows.h"
#include <nlohmann/json.hpp>
#include "battle/BaseUnit.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "engine/template/TemplateLibrary.h"
#include "skills/SkillEffectHooks.h"
#include "skills/SkillEffectInstall.h"
#include "skills/SkillPack.h"
#include "data/BoxTables.h"

#include <map>

namespace battle_test {
namespace {

using GameType::E_SceneType;

class HeroSkillTest : public HeroTest {
protected:
    /// The attack clips the hero starts over `seconds`, each with the number of normal
    /// attack cycles begun by then.
    std::vector<std::pair<std::string, int>> AttackClips(HeroUnit& hero, double seconds) {
        std::vector<std::pair<std::string, int>> clips;
        engine::BoneAnimator& body = *hero.bone_animation;
        std::string last;
        bool delaying = false;
        int cycles = 0;
        // The loop is bounded by engine time, not by a number of frames, so the result does not
        // hang on the frame length.
        const double end = engine.GetTime().Now() + seconds;
        while (engine.GetTime().Now() < end) {
            engine.Frame();
            // The flag stays up over many frames, so only its change from false to true counts as
            // a new cycle.
            if (hero.bAttackDelaying && !delaying) ++cycles;
            delaying = hero.bAttackDelaying;
            const std::string now = body.CurrentClip();
            // Only a change of clip is recorded. Other clips, such as the idle one, still update
            // last, so the same attack clip is listed again when something else was playing in
            // between.
            if (now != last && now.starts_with("attack")) clips.emplace_back(now, cycles);
            last = now;
        }
        return clips;
    }

    /// Opens slot `kind - 2` with a pack of one shot set.
    void Open(HeroUnit& hero, int slot, bool noneClip, float cool = 10.0f) {
        // Slots 0, 1 and 2 are the active, special and buff skills; any other number loads the
        // vehicle skill. With noneClip the skill plays no clip and fires at once.
        SkillPack& pack = MakePack(CShotFireType::SEQ_AUTO, 1, noneClip, cool);
        switch (slot) {
        case 0:
            hero.LoadSkill_Active(&pack);
            break;
        case 1:
            hero.LoadSkill_Special(&pack);
            break;
        case 2:
            hero.LoadSkill_Buff(&pack);
            break;
        default:
            hero.LoadSkill_Vehicle(&pack);
        }
    }
};

TEST_F(HeroSkillTest, NormalAttackOrderFollowsTheFireType) {
    // Each expected pair is a clip and the cycle in which it started. Three sets fired
    // automatically use three cycles, while the manual sequence stays in cycle 1 until it wraps
    // round.
    struct Case {
        CShotFireType fire;
        float setDelay;
        std::vector<std::pair<std::string, int>> expected;
    } const cases[] = {
        // one shot set per cycle, wrapping round
        {CShotFireType::SEQ_AUTO, 0.0f, {{"attack_a", 1}, {"attack_b", 2}, {"attack_c", 3}, {"attack_a", 4}}},
        // the whole sequence in one cycle, each set after the previous set's delay
        {CShotFireType::SEQ_MANUAL,
         0.5f,
         {{"attack_a", 1}, {"attack_b", 1}, {"attack_c", 1}, {"attack_a", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.fire));
        HeroUnit& hero = SpawnHero();
        hero.LoadSkill_NormalAttack(&MakePack(c.fire, 3, false, 0.0f, c.setDelay));
        BaseUnit& mon = Monster(1.0f);
        std::vector<std::pair<std::string, int>> clips = AttackClips(hero, 6.5);
        // Later attacks do not matter. The minimum keeps a shorter list as it is, where a bare
        // resize would pad it with empty entries and blur the failure message.
        clips.resize(std::min<std::size_t>(clips.size(), 4));
        EXPECT_EQ(clips, c.expected);
        // Both units leave before the next case, so its hero meets only his own monster.
        hero.Owner().Destroy();
        mon.Owner().Destroy();
        engine.Frame();
    }
}

TEST_F(HeroSkillTest, AutomaticSkillsStartAtARandomSlotAndGoRound) {
    GX::gd->_isSkillAuto = true;
    HeroUnit& hero = SpawnHero();
    Monster(1.0f);
    // Slots 0 and 2 are open and the other three closed, so the search has to skip slots and wrap
    // round.
    Open(hero, 0, true);
    Open(hero, 2, true);
    EXPECT_EQ(hero.elapsed_skill_cool_time[0], hero.skill_cool_time[0]) << "a loaded skill is ready at once";

    engine::Random& random = engine.GetRandom();
    // The clock is set by hand instead of running frames, so the attempts fall just before and
    // just after the waiting time.
    hero.currAutoSkillCoolTime = 0.5f;
    EXPECT_FALSE(hero.Update_HeroSkillAuto()) << "not before 0.5121 s";
    hero.currAutoSkillCoolTime = 0.6f;
    random.Script({3}); // slots 3 and 4 fail, then slot 0
    EXPECT_TRUE(hero.Update_HeroSkillAuto());
    EXPECT_FLOAT_EQ(hero.elapsed_skill_cool_time[0], 0.0f);
    // Slot 2 was ready as well but keeps its clock: one attempt fires one skill and stops there.
    EXPECT_GT(hero.elapsed_skill_cool_time[2], 0.0f);
    EXPECT_FLOAT_EQ(hero.currAutoSkillCoolTime, 0.0f);

    hero.currAutoSkillCoolTime = 0.6f;
    random.Script({3}); // 3, 4, 0 (cooling down), 1 (closed), then 2
    EXPECT_TRUE(hero.Update_HeroSkillAuto());
    EXPECT_FLOAT_EQ(hero.elapsed_skill_cool_time[2], 0.0f);

    hero.currAutoSkillCoolTime = 0.6f;
    // Starting from 0 the search passes all five slots: 0 and 2 are cooling down and 1, 3 and 4
    // are closed.
    random.Script({0});
    EXPECT_FALSE(hero.Update_HeroSkillAuto()) << "every slot fails";
    EXPECT_FLOAT_EQ(hero.currAutoSkillCoolTime, 0.0f) << "the next attempt waits again";
    // Shows that the failed attempt also drew its starting slot.
    EXPECT_EQ(random.ScriptLeft(), 0u);
}

TEST_F(HeroSkillTest, SlotsRefuseWhileGuardingAndOnlyClipLessSkillsFireDuringADash) {
    HeroUnit& hero = SpawnHero();
    hero.forceStop = true;
    Open(hero, 0, false); // plays clips
    Open(hero, 2, true);  // fires at once
    // The id "~" names no skill and leaves the slot closed.
    hero.LoadSkill_Special("~", 0);
    EXPECT_FALSE(hero.bOpened_skill[1]);
    EXPECT_FALSE(hero.Skill(1)) << "a closed slot";
    // Opened by force, so that the refusal comes from the slot number and not from the closed
    // flag.
    hero.bOpened_skill[4] = true;
    EXPECT_FALSE(hero.Skill(4)) << "the equipment slot never fires by hand";

    // The member pointer lets each case raise a different flag on the same hero. clipSkill and
    // clipLess are the answers expected from slots 0 and 2.
    struct Case {
        const char* state;
        bool HeroUnit::*flag;
        bool clipSkill;
        bool clipLess;
    } const cases[] = {
        {"guard", &HeroUnit::isGuard, false, false},
        {"dash", &HeroUnit::isDash, false, true},
        {"skill cast", &HeroUnit::isSkillActive, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Makes the slots ready again. Slot 2 fires in the dash case and would otherwise be
        // refused in the next case for its cooldown.
        hero.ResetSkillCoolTime();
        hero.*c.flag = true;
        EXPECT_EQ(hero.Skill(0), c.clipSkill);
        EXPECT_EQ(hero.Skill(2), c.clipLess);
        EXPECT_EQ(hero.elapsed_skill_cool_time[2] == 0.0f, c.clipLess)
            << "only a fired slot restarts its clock";
        // Lowered again so that only one state holds at a time.
        hero.*c.flag = false;
    }
    hero.ResetSkillCoolTime();
    // With no flag raised the clip skill starts, and it raises by itself the flag that the last
    // case had set by hand.
    ASSERT_TRUE(hero.Skill(0));
    EXPECT_TRUE(hero.isSkillActive);
    EXPECT_FALSE(hero.Skill(0)) << "cooling down";
}

TEST_F(HeroSkillTest, CoolDownAdjustmentsIgnoreBadSlotsAndRevivedStages) {
    HeroUnit& hero = SpawnHero();
    hero.skill_cool_time = {10, 10, 10, 10, 10};
    hero.elapsed_skill_cool_time = {0, 0, 0, 0, 0};
    // 5 and -1 lie just outside the array of five, where an unchecked write would damage other
    // memory.
    hero.SetSkillCooltimeDecInit(5, 3);
    hero.SetSkillCooltimeDecInit(-1, 3);
    EXPECT_EQ(hero.skill_cool_time, (std::array<float, 5>{10, 10, 10, 10, 10})) << "outside 0 to 4";
    // Slot 2 goes from 10 to 7 and is then halved to 3.5; the other slots go from 10 to 5.
    hero.SetSkillCooltimeDecInit(2, 3);
    hero.SetAllSkillCooltimeDecPercentInit(50);
    EXPECT_EQ(hero.skill_cool_time, (std::array<float, 5>{5, 5, 3.5f, 5, 5}));
    // Here the elapsed time moves forward and the cooldown itself stays. Each clock gains 1, then
    // 20 percent of its slot's cooldown: 1 + 1 = 2 for a cooldown of 5, and 1 + 0.7 = 1.7 for 3.5.
    hero.SetSkillCooltimeDec(1);
    hero.SetSkillCooltimeDecPercent(20);
    EXPECT_EQ(hero.elapsed_skill_cool_time, (std::array<float, 5>{2, 2, 1.7f, 2, 2}));

    heroParty->isRevived = true;
    hero.SetAllSkillCooltimeDecPercentInit(50);
    hero.SetSkillCooltimeDecInit(0, 1);
    EXPECT_EQ(hero.skill_cool_time, (std::array<float, 5>{5, 5, 3.5f, 5, 5})) << "not shortened twice";
    // An elapsed time equal to the cooldown means ready, so this reset makes the skills usable at
    // once instead of starting their wait. It still works on a revived stage.
    static_cast<BaseUnit&>(hero).ResetSkillCoolTime(); // as the stage flow calls it
    EXPECT_EQ(hero.elapsed_skill_cool_time, hero.skill_cool_time);
}

TEST_F(HeroSkillTest, ASetWithoutItsOwnClipSpeedKeepsTheAttackSpeedOfItsFirstPlay) {
    HeroUnit& hero = SpawnHero();
    hero.forceStop = true;
    SkillPack& pack = MakePack(CShotFireType::SEQ_AUTO, 1);
    hero.LoadSkill_NormalAttack(&pack);
    engine::BoneAnimator& body = *hero.bone_animation;

    hero.statData.AttackSpeed(2.0f);
    // The set has no speed yet, so this play stores the attack speed of 2 in it and then
    // multiplies by the attack speed once more: 2 x 2 = 4.
    hero.AttackSequence();
    EXPECT_FLOAT_EQ(pack.shot_base[0].clip_speed, 2.0f) << "written into the shared template";
    EXPECT_FLOAT_EQ(body.ClipSpeed(), 4.0f) << "the set's speed, times the attack speed";
    // The clip's 0.4 s divided by the playing speed of 4, plus 0.1, gives 0.2 s.
    EXPECT_FLOAT_EQ(hero.curAttackClipTime, 0.4f / 4.0f + 0.1f);
    hero.statData.AttackSpeed(3.0f);
    hero.AttackSequence();
    EXPECT_FLOAT_EQ(pack.shot_base[0].clip_speed, 2.0f) << "the second play keeps the first speed";
    // The stored 2 times the new attack speed of 3.
    EXPECT_FLOAT_EQ(body.ClipSpeed(), 6.0f);

    // Writing to the pack after loading still takes effect, because the hero plays the pack's own
    // set and not a copy. The result is 1.5 x 3 = 4.5.
    pack.shot_base[0].clip_speed = 1.5f;
    hero.AttackSequence();
    EXPECT_FLOAT_EQ(body.ClipSpeed(), 4.5f) << "a set's own speed, times the attack speed";
    hero.clip_name_attack = "no_such_clip";
    EXPECT_FLOAT_EQ(hero.GetClipTime("attack_a"), 0.1f);
}

TEST_F(HeroSkillTest, TheRelicBoltStunsAtThePowerOfTheStunRelic) {
    testing_support::ActivateRelic("R_1101", 100.0f, 0.0f, 0.0f);
    testing_support::ActivateRelic("R_1201", 35.0f, 0.0f, 0.0f);
    // Starts with a rate of 10, so a 35 can come only from the second relic. The reference names
    // the library's template, and the rate is written there, not into the fired copy.
    engine::GameObject& bolt = Library().Add(
        "Prefabs/MagicShot/Artifact/RelicLightingBolt/RelicLightingBolt",
        engine::Json{{"name", "RelicLightingBolt"},
                     {"components", engine::Json::array({engine::Json{{"type", "HitOptionStun"}, {"rate", 10}}})}});
    HeroUnit& hero = SpawnHero();
    hero.forceStop = true;
    hero.LoadSkill_NormalAttack(&MakePack(CShotFireType::SEQ_AUTO, 1));
    engine.GetRandom().Script({0, 99}); // the bolt relic triggers; no heal
    hero.AttackSequence();
    EXPECT_EQ(bolt.GetComponent<HitOptionStun>()->rate, 35);
}

TEST_F(HeroSkillTest, ShotEffectsStartFromTheVehicleMuzzleKeepToTheGroundAndSortAboveTheBody) {
    engine::Json spark = {{"name", "Spark"},
                          {"position", {0.25, 0.125, 0.1}},
                          {"components", engine::Json::array({{{"type", "SpriteRenderer"}, {"sortingOrder", 0}},
                                                              {{"type", "FrameAnimator"}}})}};
    Library().Add("Test/ShotEff", engine::Json{{"name", "ShotEff"}, {"children", engine::Json::array({spark})}});
    Library().Add("Test/EffShot",
                  engine::Json{{"name", "EffShot"},
                               {"components", engine::Json::array({{{"type", "FireLog"},
                                                                    {"prefab_shotEffect", "Test/ShotEff"},
                                                                    {"prefab_motionEffect", "Test/ShotEff"},
                                                                    {"shotEff_destroyTime", 5}}})}});
    auto& shot = *Library().Find("Test/EffShot")->GetComponent<FireLog>();
    HeroUnit& hero = SpawnHero(2.0f);
    hero.GetTransform().SetLocalPosition({2.0f, 0.0f, 0.7f});
    hero.pos_shot->GetTransform().SetLocalPosition({0.5f, 0.5f, 0.2f});
    hero.pos_shot_vehicle = {3.0f, 4.0f, 0.0f};
    // No frame runs between the cases, so earlier copies stay where they are and the newest one
    // has to be taken from the end.
    auto last = [](engine::GameObject& parent) { return parent.Child(parent.ChildCount() - 1); };
    // The spark's offset (0.25, 0.125, 0.1) is added to the starting point. A vehicle shot takes x
    // and y from pos_shot_vehicle, 3 + 0.25 and 4 + 0.125, but z still comes from pos_shot: 0.2 +
    // 0.1 = 0.3. Grounding sets the starting y to 0, and only while riding, which leaves 0.125. A
    // fixed effect adds the hero's x: 2 + 0.5 + 0.25 = 2.75.
    struct Case {
        const char* name;
        bool riding, grounded, vehicleShot, fixed;
        engine::Vec3 at; ///< local under the hero, or world on the shot layer when fixed
    } const cases[] = {
        {"a vehicle shot on foot", false, true, true, false, {3.25f, 4.125f, 0.3f}},
        {"a plain shot on foot", false, false, false, false, {0.75f, 0.625f, 0.3f}},
        {"a grounded vehicle shot while riding", true, true, true, false, {3.25f, 0.125f, 0.3f}},
        {"a grounded plain shot while riding", true, true, false, false, {0.75f, 0.125f, 0.3f}},
        {"a vehicle shot in the saddle", true, false, true, false, {3.25f, 4.125f, 0.3f}},
        {"fixed and grounded: the unit's z kept", true, true, false, true, {2.75f, 0.125f, 0.99f}},
        {"fixed on foot", false, true, false, true, {2.75f, 0.625f, 0.99f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero.heroType = c.riding ? E_HeroType::VEHICLE : E_HeroType::HERO;
        shot.shotEff_groundPosOnVhicle = c.grounded;
        shot.isVehicleShot = c.vehicleShot;
        shot.isFixedShotEff = c.fixed;
        hero.StartShotEffect(&shot);
        // A fixed effect goes to the shot layer and does not move with the hero, so it is compared
        // in world space. Otherwise the copy is a child of the hero and compared in local space.
        engine::GameObject* copy = last(c.fixed ? *gm->shotLayer : hero.Owner());
        // The children of the effect template are copied straight under the new parent, without
        // the ShotEff root.
        ASSERT_EQ(copy->Name(), "Spark");
        const engine::Vec3 at = c.fixed ? copy->GetTransform().Position() : copy->GetTransform().LocalPosition();
        EXPECT_NEAR(at.x, c.at.x, 1e-5f);
        EXPECT_NEAR(at.y, c.at.y, 1e-5f);
        EXPECT_NEAR(at.z, c.at.z, 1e-5f);
        EXPECT_EQ(copy->GetComponent<engine::SpriteRenderer>()->sortingOrder, 1) << "0 or above sorts at 1";
    }

    // The motion effect's rule: only above 0 sorts at 1.
    shot.isFixedMotionEffect = false;
    hero.heroType = E_HeroType::HERO;
    hero.StartMotionEffect(&shot);
    EXPECT_EQ(last(hero.Owner())->GetComponent<engine::SpriteRenderer>()->sortingOrder, 0);
    // Changes the template itself, so the next copy starts out with -1.
    Library().Find("Test/ShotEff")->Child(0)->GetComponent<engine::SpriteRenderer>()->sortingOrder = -1;
    shot.isFixedShotEff = false;
    hero.StartShotEffect(&shot);
    EXPECT_EQ(last(hero.Owner())->GetComponent<engine::SpriteRenderer>()->sortingOrder, 0) << "below 0 sorts at 0";
}

TEST_F(HeroSkillTest, ShotsLeaveFromTheMarkerOfTheirStyle) {
    HeroUnit& hero = SpawnHero(2.0f);
    SkillPack& active = MakePack(CShotFireType::SEQ_AUTO, 1);
    active.pos_shot = {1.0f, 0.2f};
    hero.LoadSkill_Active(&active);
    hero.pos_center->GetTransform().SetLocalPosition({0, 0.7f, 0});
    hero.pos_shot_vehicle = {0.5f, 0.1f, 0};
    // The hero stands at x = 2. The muzzle gives 2 + 0.5, and the active skill's own marker (1,
    // 0.2) gives 3 and 0.2. Riding adds the vehicle offset (0.5, 0.1) to that marker, which makes
    // 3.5 and 0.3. The buff starts from pos_center at 0.7 and gets no vehicle offset.
    struct Case {
        E_AttackStyle style;
        E_HeroType body;
        float x, y;
    } const cases[] = {
        {E_AttackStyle::ATTACK_NORMAL, E_HeroType::HERO, 2.5f, 0.5f},
        {E_AttackStyle::ATTACK_EQUIP_SKILL, E_HeroType::HERO, 2.5f, 0.5f}, // no skill marker: the muzzle
        {E_AttackStyle::ATTACK_ACTIVE, E_HeroType::HERO, 3.0f, 0.2f},
        {E_AttackStyle::ATTACK_ACTIVE, E_HeroType::VEHICLE, 3.5f, 0.3f},
        {E_AttackStyle::ATTACK_BUFF, E_HeroType::VEHICLE, 2.0f, 0.7f},
    };
    for (const Case& c : cases) {
        hero.attackStyle = c.style;
        hero.heroType = c.body;
        const engine::Vec3 at = hero.GetShotPos();
        EXPECT_FLOAT_EQ(at.x, c.x) << static_cast<int>(c.style);
        EXPECT_FLOAT_EQ(at.y, c.y) << static_cast<int>(c.style);
    }
}

TEST_F(HeroSkillTest, AttackDelayIgnoresSlowSpeedsAndStaysWithinBounds) {
    HeroUnit& hero = SpawnHero();
    // A speed below 1 counts as 1, so 0.5 leaves the delay at 1. At speed 2 the delay is halved
    // and the clip time added: 1 / 2 + 0.2 = 0.7. The last two cases hit the limits: 0.1 is raised
    // to 0.3 and 50 is cut to 20.
    struct Case {
        float speed, statDelay, clipTime, expected;
    } const cases[] = {
        {0.5f, 1.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.0f, 1.0f},   {2.0f, 1.0f, 0.2f, 0.7f},
        {1.0f, 0.1f, 0.0f, 0.3f}, {1.0f, 50.0f, 0.0f, 20.0f},
    };
    for (const Case& c : cases) {
        hero.statData.AttackSpeed(c.speed);
        hero.curAttackClipTime = c.clipTime;
        EXPECT_FLOAT_EQ(hero.CalcAttackDelayTime(c.statDelay), c.expected) << c.speed << " " << c.statDelay;
    }
}

TEST_F(HeroSkillTest, LoadoutSkillsComeFromTheirTemplatesWithTheClassDefaultAttack) {
    std::map<std::string, engine::GameObject*> templates;
    // The key is the skill id, the class and the kind joined by slashes. The lookup hook below
    // builds the same string, so the two formats have to stay in step.
    auto addPack = [&](const std::string& key, int fire, float cool) {
        engine::Json pack = {
            {"type", "SkillPack"}, {"fireType", fire}, {"attackCoolTime", cool}, {"stopRange", 0.4}};
        pack["shot_base"] =
            engine::Json::array({engine::Json{{"prefab_shot", "Test/Shot1"}, {"clip_name", 1}}});
        Library().Add("Skill/" + key,
                      engine::Json{{"name", key}, {"components", engine::Json::array({pack})}});
        templates[key] = Library().Find("Skill/" + key);
    };
    addPack("R_001/2/1", 0, 0); // the ranger's default normal attack
    addPack("R_ACT/2/2", 0, 8);
    addPack("S_BUFF/0/4", 0, 12);
    addPack("R_ACT/0/5", 0, 8); // a vehicle's skill of a hero skill's id
    // The skill rows of the loaded skills put their options on the skills' shots: the
    // default attack takes its own row, not the row of the equipped skill that did not load.
    const auto row = [](const std::string& skill, const std::vector<SkillEffectDB>& effects) {
        // Links a skill to its effects in both tables: the skill row lists the effect ids, and the
        // effects themselves are stored under those ids.
        NewSkillDB db;
        db.skill_id = skill;
        for (const SkillEffectDB& e : effects) {
            db.add_effectList.push_back(e.skilleffect_id);
            GX::gd->skillEffectDBDic.TryAdd(e.skilleffect_id, e);
        }
        GX::gd->newSkillDBDic.TryAdd(skill, db);
    };
    const auto effect = [](const std::string& id, const std::string& apply, const std::string& code,
                           const std::string& target) {
        SkillEffectDB e;
        e.skilleffect_id = id;
        e.apply_type = apply;
        e.skill_code = code;
        e.target_skill = target;
        e.shot_index = 9;
        e.option_type_1 = "shot_count";
        e.option_value_1 = 2;
        return e;
    };
    row("R_001", {effect("E_DEFAULT", "hit_option", "boom", "~")});
    row("R_MISSING", {effect("E_MISSING", "hit_option", "get_gold", "~")});
    row("R_ACT", {effect("E_ACT_HIT", "hit_option", "hp_dot", "~"),
                  effect("E_ACT_SHOT", "shot_option", "add_shot_ability", "R_ACT")});
    // Has to come before LoadSkill, which puts the effects of the skill rows on the shots while it
    // loads.
    InstallSkillEffectAppliers();
    // Holds the local map by reference, so it may be called only while this test runs. An unknown
    // key gives nullptr, which for the normal attack leads to the class default.
    SkillEffectHooks::Current().GetHeroSkillPrefab = [&](std::string_view id, std::int32_t cls,
                                                         std::int32_t kind) {
        const auto it =
            templates.find(std::string(id) + "/" + std::to_string(cls) + "/" + std::to_string(kind));
        return it == templates.end() ? nullptr : it->second;
    };
    PersistData& pd = GX::pd;
    pd.selectClassType = 2;
    // In order: normal attack, active, special and buff. R_MISSING has a row but no template, so
    // class 2 falls back to R_001, and "~" leaves the special slot closed.
    pd.equippedHeroSkills[1] = {"R_MISSING", "R_ACT", "~", "S_BUFF"};

    HeroUnit& hero = SpawnHero();
    hero.LoadSkill();
    ASSERT_EQ(hero.shot_normalAttackList.size(), 1u);
    EXPECT_EQ(hero.shot_normalAttackList[0]->clip_name, "attack_b");
    EXPECT_FLOAT_EQ(hero.shot_normalAttackList[0]->shot_range, 1.5f);
    EXPECT_FLOAT_EQ(hero.orgStopRange, 0.4f);
    EXPECT_EQ(hero.bOpened_skill, (std::array<bool, 5>{true, false, true, false, false}));
    EXPECT_FLOAT_EQ(hero.skill_cool_time[0], 8.0f);
    EXPECT_FLOAT_EQ(hero.skill_cool_time[2], 12.0f);

    // Lists the kinds in order, so the comparisons also catch an extra or doubled option.
    const auto kinds = [](const CShotData& shot) {
        std::vector<E_HitOption> out;
        for (const auto& attr : shot.attrList)
            out.push_back(attr->hitOptionType);
        return out;
    };
    EXPECT_EQ(kinds(*hero.shot_normalAttackList[0]), std::vector<E_HitOption>{E_HitOption::BOOM});
    ASSERT_EQ(hero.shot_activeList.size(), 1u);
    EXPECT_EQ(kinds(*hero.shot_activeList[0]), std::vector<E_HitOption>{E_HitOption::HP_DOT});
    EXPECT_EQ(hero.shot_activeList[0]->shot_count, 2) << "an ability row aimed at the skill";
    EXPECT_TRUE(kinds(*hero.shot_buffList[0]).empty()) << "a skill without a row";
    // The vehicle's skill keeps to the vehicle's own rows.
    hero.LoadSkill_Vehicle("R_ACT");
    ASSERT_EQ(hero.shot_vehicleList.size(), 1u);
    // The hero's row for R_ACT exists and the id is the same, so only the slot kind keeps its
    // effects off this shot.
    EXPECT_FALSE(hero.shot_vehicleList[0]->hasEffect);
}

TEST_F(HeroSkillTest, EachNormalAttackRollsTheArtifactsTheFifthSkillAndTheHeal) {
    // param_01 is the lightning chance in percent: a roll has to be below 30.
    MysteryBoxDB box;
    box.mystery_id = 5;
    box.param_01 = 30;
    GX::gd->dicMysteryBoxDB.TryAdd(5, box);
    GX::gd->array_stat_option[static_cast<std::size_t>(GameType::E_StatOption::HEALTH_RECOVERY_ATT)] = 10.0f;
    Library().Add(
        "Prefabs/Skill/Fifth/Fifth",
        engine::Json{{"name", "Fifth"},
                     {"components",
                      engine::Json::array({engine::Json{
                          {"type", "FireLog"}, {"shotType", static_cast<int>(E_ShotType::ATTACK_LINE)}}})}});
    gm->arti_lighting = true;
    gm->template_lighting = engine::TemplateRef("Test/Shot1");
    heroHud->fifthSkillRemainTime = 1;
    heroHud->fifthSkillRate = 50.0f;
    heroHud->fifthSkillRscName = "Fifth";
    HeroUnit& hero = SpawnHero();
    hero.forceStop = true;
    hero.LoadSkill_NormalAttack(&MakePack(CShotFireType::SEQ_AUTO, 1));
    // Well below the maximum of 1000, so the full heal of 100 fits and can be seen.
    hero.statData.HealthPoint(500);
    // Names the shots on the layer from oldest to newest, so a later list starts with the earlier
    // shots.
    auto fired = [this] {
        std::vector<std::string> shots;
        for (std::size_t i = 0; i < gm->shotLayer->ChildCount(); ++i)
            shots.push_back(gm->shotLayer->Child(i)->Name());
        return shots;
    };

    engine.GetRandom().Script({10, 20, 4}); // lightning below 30, fifth below 50, heal at 4 or less
    hero.AttackSequence();
    // Only the extras are on the layer when the call returns. The attack's own shot is not among
    // them: the second attack, whose lightning fails, adds nothing but one more Fifth.
    EXPECT_EQ(fired(), (std::vector<std::string>{"Shot1", "Fifth"}));
    EXPECT_EQ(hero.statData.HealthPoint(), 600) << "a tenth of 1000";
    engine::GameObject* fifth = hero.template_fifth_skill_shot.Get();
    ASSERT_NE(fifth, nullptr);

    // A new resource name after the first use must not matter, because the hero already holds the
    // template he loaded.
    heroHud->fifthSkillRscName = "Other";
    // Each roll tests an edge: 30 is no longer below 30, 49 is still below 50, and 5 is just above
    // the 4 that heals.
    engine.GetRandom().Script({30, 49.0, 5});
    hero.AttackSequence();
    EXPECT_EQ(fired(), (std::vector<std::string>{"Shot1", "Fifth", "Fifth"})) << "the template is kept";
    EXPECT_EQ(hero.template_fifth_skill_shot.Get(), fifth);
    EXPECT_EQ(hero.statData.HealthPoint(), 600) << "no heal on a roll of 5";
    // The last attack used exactly its three rolls, even though two of them brought nothing.
    EXPECT_EQ(engine.GetRandom().ScriptLeft(), 0u);
}

} // namespace
} // namespace battle_test
