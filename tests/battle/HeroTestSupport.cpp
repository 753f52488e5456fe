/*
 * Builds the stage on which the hero tests run and makes the heroes, skill packs, monsters and
 * items they ask for. The constructor wires a HUD and two scripted camps into the stage manager
 * and registers JSON templates. The spawn and pack helpers refer to those templates by path, so a
 * path has to be registered before it is used. Hidden HUD pieces serve as evidence: one that has
 * become active shows that the game opened it.
 */
#include "HeroTestSupport.h"

#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/UIManager.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Widget.h"
#include "skills/SkillEffectHooks.h"
#include "skills/SkillPack.h"
#include "state/EquipData.h"
#include "state/GX.h"
#include "state/PersistData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace battle_test {

HeroTest::HeroTest() {
    // Hooks outlive a single fixture, so they are reset here and again in the destructor; a hook
    // set by one test would otherwise still run in the next.
    SkillEffectHooks::Reset();
    engine.Frame(); // the stage manager starts in its test scene
    heroHud = &engine.CreateObject("HeroHud").AddComponent<UIManager>();
    heroHud->bufMgr_hero = heroRow;
    heroHud->gm = gm;
    popContinue = &HudPiece("PopContinue");
    heroHud->cPopContinue = popContinue;
    defeatOverlay = &HudPiece("SceneDefeat");
    heroHud->scene_defeat = defeatOverlay;
    levelLabel = &engine.CreateObject("Level").AddComponent<engine::Label>();
    heroHud->txt_level = levelLabel;
    // From here on the stage manager works with the objects made above and below, which lets a
    // test script the camps' answers and read what reached the HUD.
    gm->um = heroHud;
    heroParty = &engine.CreateObject("HeroParty").AddComponent<RecordingParty>();
    heroMonsters = &engine.CreateObject("HeroMonsters").AddComponent<ClearableMonsters>();
    gm->unitCamp = heroParty;
    gm->monCamp = heroMonsters;
    AddBodyTemplate("Test/Mon", "MonsterLayer");
    AddShotTemplate("Test/Shot0", 1.0f);
    AddShotTemplate("Test/Shot1", 1.5f);
    AddShotTemplate("Test/Shot2", 2.0f);
    Library().Add("Test/Hero", HeroJson("HeroUnit"));
}

HeroTest::~HeroTest() { SkillEffectHooks::Reset(); }

engine::GameObject& HeroTest::HudPiece(const std::string& name) {
    engine::GameObject& piece = engine.CreateObject(name);
    piece.SetActive(false);
    return piece;
}

void HeroTest::ResetHud() {
    // Pending calls go first: a delayed popup left over from one case could otherwise open during
    // the next and be taken for its result.
    heroHud->CancelCalls();
    popContinue->SetActive(false);
    defeatOverlay->SetActive(false);
    gm->SetPause(false);
}

engine::Json HeroTest::Clip(const std::string& name, double length, bool loop, bool shotEvent) {
    engine::Json clip = {{"name", name}, {"length", length}, {"loop", loop}};
    // The shot leaves 0.05 s into the clip, well before the 0.4 s attack clips end.
    if (shotEvent) clip["events"] = engine::Json::array({engine::Json{{"time", 0.05}, {"name", "shot"}}});
    return clip;
}

engine::Json HeroTest::HeroJson(const std::string& unitType) {
    engine::Json collider = {{"type", "BoxCollider2D"}};
    collider["size"] = engine::Json::array({1, 1});
    collider["offset"] = engine::Json::array({0, 0.4});
    engine::Json anim = {{"type", "BoneAnimator"}};
    anim["clips"] = engine::Json::array(
        {Clip("idle_a", 1, true), Clip("move_a", 1, true), Clip("attack_a", 0.4, false, true),
         Clip("attack_b", 0.4, false, true), Clip("attack_c", 0.4, false, true),
         Clip("rush_a", 0.5, false), Clip("back_a", 0.3, false), Clip("guard_a", 1, true)});
    // The default is an explicit empty array, because a default-built Json is null and not a list
    // without elements.
    auto child = [](const std::string& name, engine::Json components = engine::Json::array()) {
        return engine::Json{{"name", name}, {"components", components}};
    };
    engine::Json root = {{"name", "Hero"}, {"layer", "UnitLayer"}};
    root["components"] = engine::Json::array({collider, engine::Json{{"type", unitType}}});
    engine::Json pos = child("pos_shot");
    pos["position"] = engine::Json::array({0.5, 0.5, 0});
    root["children"] = engine::Json::array(
        {child("Spine", engine::Json::array({anim})), pos, child("pos_center"),
         child("Guard", engine::Json::array({engine::Json{{"type", "BoneGuard"}}})),
         child("SpeedUp", engine::Json::array({engine::Json{{"type", "SpeedUpEffect"}}})),
         child("LevelUp", engine::Json::array({engine::Json{{"type", "LevelUpEffect"}}}))});
    return root;
}

void HeroTest::AddShotTemplate(const std::string& path, float range) {
    engine::Json shot = {{"type", "FireLog"},
                         {"shotType", static_cast<int>(E_ShotType::ATTACK_LINE)},
                         {"shotRange", range}};
    // Drops the five characters of "Test/", so "Test/Shot0" is named "Shot0"; a path shorter than
    // five characters makes substr throw.
    Library().Add(path,
                  engine::Json{{"name", path.substr(5)}, {"components", engine::Json::array({shot})}});
}

SkillPack& HeroTest::MakePack(CShotFireType fire, int sets, bool noneClip, float coolTime, float setDelay) {
    auto& pack = engine.CreateObject("Pack").AddComponent<SkillPack>();
    pack.fireType = fire;
    pack.none_clip = noneClip;
    pack.attackCoolTime = coolTime;
    pack.stopRange = 0.3f;
    // The index picks both template and clip, so sets may run from 0 to 3, as far as both exist: 2
    // gives Shot0 on attack_a and Shot1 on attack_b.
    for (int i = 0; i < sets; ++i) {
        CShotSet set;
        set.prefab_shot = engine::TemplateRef("Test/Shot" + std::to_string(i));
        set.clip_name = static_cast<ClipAttackType>(i); // attack_a, attack_b, attack_c
        set.delay = setDelay;
        pack.shot_base.push_back(set);
    }
    return pack;
}

HeroUnit& HeroTest::SpawnHero(float x, const std::string& path) {
    engine::GameObject* object = Library().Instantiate(path);
    EXPECT_NE(object, nullptr);
    auto* hero = object->GetComponent<HeroUnit>();
    object->GetTransform().SetLocalPosition({x, 0, 0});
    hero->camp = heroParty;
    hero->statData.MaxHealthPoint(1000);
    hero->statData.HealthPoint(1000);
    hero->statData.AttackSpeed(1.0f);
    hero->statData.AttackDelay(1.0f);
    hero->statData.MoveSpeed(1.0f);
    return *hero;
}

BaseUnit& HeroTest::Monster(float x) {
    BaseUnit& mon = Spawn("Test/Mon", x, -1);
    mon.unable = true;
    return mon;
}

void HeroTest::EquipItem(GameType::E_EquipType slot, const std::string& id) {
    // One item object is shared by all pages, so a later change to it shows in each loadout.
    auto item = std::make_shared<EquipData>();
    item->EquipId = id;
    for (auto& page : GX::pd->equipped_slot_equip)
        page[static_cast<std::size_t>(slot)] = item;
}

} // namespace battle_test
