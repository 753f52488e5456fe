// The hero skill templates as shipped, skill packs and their shot descriptions,
// the equipment components and the hero skill objects.

#include "SkillTestSupport.h"
#include "battle/ShotBase.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/audio/Audio.h"
#include "engine/render/Renderers.h"
#include "platform/SourceDir.h"
#include "skills/EquipComponents.h"
#include "skills/SkillActive.h"
#include "battle/UIManager.h"
#include "support/JsonText.h"
#include "engine/template/TemplateLibrary.h"
#include "data/SkillTables.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using skill_test::Row;

namespace {

// Checks the shipped templates and tables against the code that loads them, and adds small
// templates of its own where a test needs exact values.
class HeroSkillTemplatesTest : public skill_test::SkillTest {
protected:
    // Reads the table's JSON straight from the source tree, so the list of skills to check does
    // not depend on what the game data made of it.
    static nlohmann::json Source(const std::string& table) {
        std::ifstream in(std::string(platform::SourceDir()) + "/Data/Json/" + table + ".json");
        return testing_support::ParseJson(in);
    }
    /// The skill template as the hero looks it up; fails the test when it has no usable pack.
    void ExpectPlayablePack(const std::string& id, std::int32_t heroClass, std::int32_t kind) {
        SCOPED_TRACE(id);
        // The lookup takes the id together with class and kind, so a template that exists but is
        // filed under another class or kind fails here as well.
        engine::GameObject* templ = gd->GetHeroSkillPrefab(id, heroClass, kind);
        // A fatal assertion leaves just this helper, not the calling test, so the loops go on and
        // report every broken skill in one run. It also keeps the next line from using a null
        // template.
        ASSERT_NE(templ, nullptr) << "class " << heroClass << ", kind " << kind;
        const SkillPack* pack = templ->GetComponent<SkillPack>();
        ASSERT_NE(pack, nullptr);
        EXPECT_FALSE(pack->shot_base.empty());
        EXPECT_GT(pack->attackCoolTime, 0.0f);
        for (const CShotSet& set : pack->shot_base)
            EXPECT_NE(set.Shot(), nullptr) << set.prefab_shot.Path();
    }
};

TEST_F(HeroSkillTemplatesTest, EveryHeroSkillAndClassDefaultHasAPlayableTemplate) {
    // Normal attacks and actives load with the skill's class, specials and buffs with the shared class.
    for (const auto& row : Source("HeroSkillDB")) {
        const std::string type = row["skill_type"];
        const std::int32_t heroClass = row["equip_type"];
        // Basic is 1, active 2, special 3, and any other type counts as a buff, 4. A new skill
        // type in the table would therefore be looked up as a buff.
        const std::int32_t kind = type == "basic" ? 1 : type == "active" ? 2 : type == "special" ? 3 : 4;
        ExpectPlayablePack(row["skill_id"], kind <= 2 ? heroClass : 0, kind);
    }
    // The normal attacks for classes 1, 2 and 3 are checked by id, whether or not the table lists
    // them.
    ExpectPlayablePack("W_001", 1, 1);
    ExpectPlayablePack("R_001", 2, 1);
    ExpectPlayablePack("M_001", 3, 1);
    // A vehicle without an active skill has "~" in this column and is skipped; the others load
    // with the shared class 0 and kind 5.
    for (const auto& row : Source("VehicleData"))
        if (row["active_skill_id"] != "~") ExpectPlayablePack(row["active_skill_id"], 0, 5);
}

TEST_F(HeroSkillTemplatesTest, TheHeroLoadsShippedPacksAndTheirEffectsThroughTheAppliers) {
    // The fixture registered the skills, which connected the appliers.
    HeroUnit& hero = MakeHero();
    hero.LoadSkill_NormalAttack("W_001", 1);
    ASSERT_EQ(hero.shot_normalAttackList.size(), 3u);
    EXPECT_EQ(hero.shot_normalAttackList[1]->clip_name, "attack_b");
    // Compares addresses: the hero points at the template's own pack rather than a copy, so
    // changing it through one hero would change it for all users of the template.
    EXPECT_EQ(hero.cSkillPack_normalAttack.Get(),
              gd->GetHeroSkillPrefab("W_001", 1, 1)->GetComponent<SkillPack>());

    SkillEffectDB burn = Row("hit_option", "burning", 10);
    // An index beyond the three shots addresses all of them, which is why each shot ends up with
    // one attribute below.
    burn.shot_index = 9;
    SkillEffectDB range = Row("shot_option", "add_shot_ability", 2);
    range.option_type_1 = "shot_range";
    range.target_skill = "HS_N_ACTIVE";
    // Shot indexes count from 1, so 2 means shots[1]; that shot alone gains the range of 2.
    range.shot_index = 2;
    burn.skilleffect_id = "burn";
    range.skilleffect_id = "range";
    AddRow(burn);
    AddRow(range);
    NewSkillDB skill;
    skill.skill_id = "HS_N_ACTIVE";
    // The ids link the skill to the two rows added above. The "0" entries fill the unused places
    // and add nothing.
    skill.add_effectList = {"burn", "range", "0", "0", "0"};
    // Has to be in the dictionary before SetSkillEffect, which is given just the skill's id and
    // the shots to change.
    gd->newSkillDBDic.TryAdd(skill.skill_id, skill);
    auto shots = Shots(3);
    hero.SetSkillEffect("HS_N_ACTIVE", shots);
    for (const auto& shot : shots)
        EXPECT_EQ(shot->attrList.size(), 1u);
    // The range effect changes the shot's number and leaves no attribute, so the count of 1 above
    // holds for this shot too.
    EXPECT_FLOAT_EQ(shots[1]->shot_range, 2);
    EXPECT_FLOAT_EQ(shots[0]->shot_range + shots[2]->shot_range, 0);
}

TEST_F(HeroSkillTemplatesTest, APackGivesOneShotDescriptionPerShotSetInOrder) {
    // An object without components: the template loads, but it has no shot to offer.
    engine::Json shotless = {{"name", "none"}};
    Library().Add("Prefabs/Test/none", shotless);
    engine::Json json = {{"name", "T"}};
    // The middle set is the one without a shot, so dropping it would move the third description to
    // index 1 and show up in the checks below.
    json["components"] = engine::Json::array(
        {{{"type", "SkillPack"},
          {"fireType", 1},
          {"stopRange", 0.7},
          {"pos_shot", {0.3, 0.5}},
          {"shot_base",
           {{{"prefab_shot", "Prefabs/Shot/Instant/attack_normal"}, {"clip_name", 2}, {"delay", 0.25}},
            {{"prefab_shot", "Prefabs/Test/none"}, {"clip_name", 25}},
            {{"prefab_shot", "Prefabs/Shot/Instant/attack_splash"},
             {"clip_name", 31},
             {"clip_speed", 1.5}}}}}});
    const SkillPack& pack = *Library().Add("Prefabs/Test/T", json).GetComponent<SkillPack>();
    EXPECT_EQ(pack.fireType, CShotFireType::SEQ_MANUAL);
    EXPECT_FLOAT_EQ(pack.pos_shot.y, 0.5f);
    const auto list = pack.MakeShotDataList();
    ASSERT_EQ(list.size(), 3u) << "a set without a shot keeps its place";
    const ShotBase* normal = Library().Load("Prefabs/Shot/Instant/attack_normal")->GetComponent<ShotBase>();
    // The description refers to the shared shot in the library, while its range is a value of its
    // own, started from that shot's shotRange.
    EXPECT_EQ(list[0]->shot_base.Get(), normal);
    // Clip numbers are places in a list of names: 2 is "attack_c", 25 "rush_b" and 31 plain
    // "attack".
    EXPECT_EQ(list[0]->clip_name, "attack_c");
    EXPECT_FLOAT_EQ(list[0]->shot_range, normal->shotRange);
    // Code that walks the list has to expect a null shot here; the clip name is filled in all the
    // same.
    EXPECT_EQ(list[1]->shot_base.Get(), nullptr);
    EXPECT_EQ(list[1]->clip_name, "rush_b");
    EXPECT_EQ(list[2]->clip_name, "attack");
    EXPECT_FALSE(list[0]->hasEffect);

    // A clip speed of 0 or less follows the attack speed of each play; the set keeps its own value.
    EXPECT_FLOAT_EQ(pack.shot_base[0].ClipSpeed(1.3f), 1.3f);
    EXPECT_FLOAT_EQ(pack.shot_base[0].ClipSpeed(2.0f), 2.0f);
    EXPECT_FLOAT_EQ(pack.shot_base[0].clip_speed, 0.0f);
    // A positive clip speed wins over the attack speed: the set's 1.5 is used although 2.0 is
    // passed in.
    EXPECT_FLOAT_EQ(pack.shot_base[2].ClipSpeed(2.0f), 1.5f);
}

TEST_F(HeroSkillTemplatesTest, EquipmentComponentsReadTheirClipsAndKeepTheirDefaults) {
    engine::Json json = {{"name", "Equip"}};
    // Fields left out here, such as stopRange or the shield's speeds, are left out on purpose: the
    // checks below expect their defaults.
    json["components"] = engine::Json::array({
        {{"type", "EquipWeapon"},
         {"clip_name_move", 10},
         {"clip_name_idle", 3},
         {"clip_name_guard", 4},
         {"clip_name_fall", 7},
         {"clip_name_back", 5}},
        {{"type", "EquipShield"},
         {"clip_name_shield", 6},
         {"res_texture_name", 11},
         {"snd_block", "Sound/block"}},
        {{"type", "EquipDash"}, {"clip_name", 24}, {"collisionType", 1}},
        {{"type", "PassiveDivine"}},
    });
    engine::GameObject& templ = Library().Add("Prefabs/Test/Equip", json);
    const auto& weapon = *templ.GetComponent<EquipWeapon>();
    // Each kind of clip has its own list, so a number means nothing without its type: 5 is
    // "back_f" for the back clip, yet 6 is "guard_f" for the shield. Reordering a list would
    // change what existing templates play.
    EXPECT_EQ(ClipName(weapon.clip_name_move), "move");
    EXPECT_EQ(ClipName(weapon.clip_name_idle), "idle_d");
    EXPECT_EQ(ClipName(weapon.clip_name_guard), "move_e");
    EXPECT_EQ(ClipName(weapon.clip_name_fall), "fall");
    EXPECT_EQ(ClipName(weapon.clip_name_back), "back_f");
    EXPECT_FLOAT_EQ(weapon.stopRange, 0.1f);
    EXPECT_NE(dynamic_cast<const BaseEquip*>(&weapon), nullptr);
    const auto& shield = *templ.GetComponent<EquipShield>();
    EXPECT_EQ(ClipName(shield.clip_name_shield), "guard_f");
    // The template stores a number, 11, and TexturePath turns it into the full resource path.
    EXPECT_EQ(shield.TexturePath(), "Textures/Equip/Shield/guard_red4");
    EXPECT_FLOAT_EQ(shield.moveSpeed, 1.2f);
    EXPECT_FLOAT_EQ(shield.pushMoveSpeed, 0.7f);
    EXPECT_FLOAT_EQ(shield.chargeTime, 2.0f);
    const auto& dash = *templ.GetComponent<EquipDash>();
    EXPECT_EQ(ClipName(dash.clip_name), "rush_a");
    EXPECT_EQ(dash.collisionType, E_CollisionType::PUSH);
    const auto& divine = *templ.GetComponent<PassiveDivine>();
    // The component was declared with its type alone, so all three values are defaults.
    EXPECT_FLOAT_EQ(divine.rate, 10.0f);
    EXPECT_FLOAT_EQ(divine.durationTime, 3.0f);
    EXPECT_EQ(divine.type, E_DivineTarget::SELF);
    // 6 is "guard_f" above, and 7 is past the end of the list; the lookup answers with an empty
    // name instead of reading beyond it.
    EXPECT_EQ(ClipName(static_cast<ClipGuardType>(7)), "") << "outside the list";
}

class SkillObjectTest : public skill_test::SkillTest {
protected:
    SkillObjectTest() {
        // A start effect with two children, one animated and one with just a sprite, so a test can
        // tell which renderers PlayEffect touches.
        engine::Json effect = {{"name", "StartEff"}};
        effect["children"] = engine::Json::array(
            {{{"name", "Anim"},
              {"components",
               {{{"type", "SpriteRenderer"}},
                {{"type", "FrameAnimator"},
                 {"defaultClip", "play"},
                 {"clips", {{{"name", "play"}, {"length", 0.5}, {"frames", {"eff_0"}}}}}}}}},
             {{"name", "Still"}, {"components", {{{"type", "SpriteRenderer"}}}}}});
        Library().Add("Prefabs/Test/StartEff", effect);
    }
    // Puts the skill on a fresh object with the start effect and sound set. Nothing plays until
    // the test calls PlayEffect or Run, so a test can still set the duration first.
    template <class T>
    T& MakeSkillObject() {
        auto& skill = engine.CreateObject("Skill").AddComponent<T>();
        skill.start_eff = engine::TemplateRef("Prefabs/Test/StartEff");
        skill.snd_start = "Sound/skill_start";
        return skill;
    }
    // Collects the one-shot sounds since the start of the test, in order. The count never goes
    // down, so an unchanged size later means that nothing new was played.
    std::vector<engine::AudioEvent> OneShots() {
        std::vector<engine::AudioEvent> shots;
        for (const auto& e : engine::Audio::Of(engine).Events())
            if (e.kind == engine::AudioEvent::OneShot) shots.push_back(e);
        return shots;
    }
};

TEST_F(SkillObjectTest, TheStartEffectPlaysForOneSecondExceptInSleepMode) {
    GX::pd->sfxVolume = 0.4f;
    SkillActive& skill = MakeSkillObject<SkillActive>();
    skill.PlayEffect();
    ASSERT_EQ(OneShots().size(), 1u);
    EXPECT_EQ(OneShots()[0].clip, "Sound/skill_start");
    EXPECT_FLOAT_EQ(OneShots()[0].volume, 0.4f);
    // The copy is a child of the skill's object and keeps the template's name, which is how the
    // test finds it again.
    engine::GameObject* copy = skill.Owner().FindChild("StartEff");
    ASSERT_NE(copy, nullptr);
    // The animated child is raised to sorting order 1, while the still one keeps 0.
    EXPECT_EQ(copy->FindChild("Anim")->GetComponent<engine::SpriteRenderer>()->sortingOrder, 1);
    EXPECT_TRUE(copy->FindChild("Anim")->GetComponent<engine::FrameAnimator>()->IsPlaying());
    EXPECT_EQ(copy->FindChild("Still")->GetComponent<engine::SpriteRenderer>()->sortingOrder, 0);
    // The clip is 0.5 seconds long, but the copy stays for a full second: present at 0.9, gone at
    // 1.1.
    AdvanceTo(0.9);
    EXPECT_NE(skill.Owner().FindChild("StartEff"), nullptr);
    AdvanceTo(1.1);
    EXPECT_EQ(skill.Owner().FindChild("StartEff"), nullptr);

    // From here on sleep mode is on. The second skill must add neither a sound, so the count stays
    // at 1, nor a child object.
    GX::pd->aloneMode = 1;
    SkillActive& quiet = MakeSkillObject<SkillActive>();
    quiet.PlayEffect();
    EXPECT_EQ(OneShots().size(), 1u);
    EXPECT_EQ(quiet.Owner().ChildCount(), 0u);
}

TEST_F(SkillObjectTest, TheGuardSkillKeepsAllDamageOffTheHeroForItsDuration) {
    HeroUnit& hero = MakeHero();
    auto& skill = MakeSkillObject<SkillS_H_203>();
    skill.duration = 2;
    // The skill destroys its own object when the time is up, which leaves the reference above
    // dangling. The handle can still be tested then, as it turns false.
    const engine::Handle<engine::GameObject> object(&skill.Owner());
    skill.Run(&hero, false);
    // The return value is the damage that gets through: 0 of 1,000 under the guard, all 1,000 once
    // it has ended.
    EXPECT_EQ(hero.GetDivineGuardDamage(1000), 0);
    EXPECT_TRUE(OneShots().empty()) << "no effect asked";
    AdvanceTo(1.9);
    EXPECT_TRUE(object);
    EXPECT_EQ(hero.GetDivineGuardDamage(1000), 0);
    AdvanceTo(2.1);
    EXPECT_FALSE(object);
    EXPECT_EQ(hero.GetDivineGuardDamage(1000), 1000);
}

TEST_F(SkillObjectTest, TheFreeShotFlagLastsWhileTheSkillObjectDoes) {
    HeroUnit& hero = MakeHero();
    auto& skill = MakeSkillObject<SkillS_H_204>();
    skill.duration = 3;
    const engine::Handle<engine::GameObject> object(&skill.Owner());
    // The second argument asks for the start effect, hence the one sound here and none in the
    // guard test, which passes false.
    skill.Run(&hero, true);
    EXPECT_TRUE(hero.isFreeSkillShot);
    EXPECT_EQ(OneShots().size(), 1u);
    AdvanceTo(2.9);
    EXPECT_TRUE(hero.isFreeSkillShot);
    AdvanceTo(3.1);
    // The flag must go together with the object; if it outlived the skill, the hero would keep it
    // with nothing left to clear it.
    EXPECT_FALSE(object);
    EXPECT_FALSE(hero.isFreeSkillShot);

    // Disabled before its time: the flag goes at once.
    auto& early = MakeSkillObject<SkillS_H_204>();
    early.duration = 10;
    early.Run(&hero, false);
    EXPECT_TRUE(hero.isFreeSkillShot);
    // No time passes between Run and this call, so it is the disabling itself that clears the flag
    // and not the 10 seconds running out.
    early.SetEnabled(false);
    EXPECT_FALSE(hero.isFreeSkillShot);
}

} // namespace
