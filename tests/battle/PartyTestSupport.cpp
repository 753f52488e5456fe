/*
 * Sets up a party battle in code and gives tests the means to steer and inspect it. The
 * constructor resets the shared singletons, fills the tables and account data and creates the
 * scene layers; MakeCamp then builds the camp and StartStage starts the party. StartStage,
 * LivingSlots and InSlot go through the camp pointer, so MakeCamp has to come first. Skill-effect
 * calls pass through wrappers that add to a shared list before forwarding, and AppliedOf filters
 * that list by kind.
 */
#include "PartyTestSupport.h"

#include "battle/FieldTemplateTypes.h"
#include "battle/FriendUnit.h"
#include "battle/GameManager.h"
#include "battle/Rsc.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"
#include "data/GameData.h"
#include "data/SkillTables.h"
#include "data/UnitTables.h"
#include "engine/template/TemplateLibrary.h"
#include "skills/SkillEffectHooks.h"
#include "skills/SkillEffectInstall.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "state/RelicManager.h"
#include "ui/LineMsg.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace party_test {

PartyTest::PartyTest() {
    RegisterFieldTemplateTypes();
    // The resets come before the fixture's rows and hooks are written, because these holders are
    // shared by the whole process and would otherwise carry data from an earlier test.
    GameData::ResetInstance();
    PersistData::ResetInstance();
    RelicManager::ResetInstance();
    SkillEffectHooks::Reset();
    RecordAppliers();
    Rsc::LoadAll("Prefabs/Etc"); // the combined bar and the speed-up aura
    gm->gd = &GameData::GetInstance();
    gm->pd = &PersistData::GetInstance();
    GX::gd->curScene = GameType::E_SceneType::GAME_PLAY;
    for (const char* name : {"Units", "Monsters", "Shots", "Acting"})
        layers.push_back(&engine.CreateObject(name));
    // The indices follow the name list in the loop above: Units is 0, Monsters 1, Shots 2 and
    // Acting 3.
    gm->unitLayer = layers[0];
    gm->monsterLayer = layers[1];
    gm->shotLayer = layers[2];
    gm->actingLayer = layers[3];
    hud->cLineMsg = &engine.CreateObject("LineMsg").AddComponent<LineMsg>();
    defeatOverlay = &engine.CreateObject("SceneDefeat");
    defeatOverlay->SetActive(false);
    hud->scene_defeat = defeatOverlay;

    AddUnitTemplate("Prefabs/Unit/Hero/Knight/Knight", "HeroUnit");
    auto& pd = *GX::pd;
    pd.heroData = std::make_shared<UnitData>();
    pd.heroData->UnitId = "H_1";
    pd.heroData->Level = 10;
    HeroLevelDB level;
    level.hero_level = 10;
    level.attack_point = 100;
    level.health_point = 1000;
    level.defense_point = 50;
    GX::gd->dicHeroLevelDB.TryAdd(10, level);
    for (const Member& m : kParty)
        AddCompanion(m.slot, m.id, m.attackType);
}

// The recording wrappers hold this fixture's address, so the hooks are reset here before the
// fixture goes away.
PartyTest::~PartyTest() {
    Rsc::RemoveAll();
    SkillEffectHooks::Reset();
    RelicManager::ResetInstance();
    PersistData::ResetInstance();
    GameData::ResetInstance();
}

engine::TemplateLibrary& PartyTest::Library() { return engine::TemplateLibrary::Of(engine); }

void PartyTest::AddUnitTemplate(const std::string& path, const std::string& type) {
    AddUnitTemplate(path, type, engine::Json::object());
}

void PartyTest::AddUnitTemplate(const std::string& path, const std::string& type, engine::Json unit) {
    unit["type"] = type;
    engine::Json collider = {{"type", "BoxCollider2D"}};
    collider["size"] = engine::Json::array({1, 1});
    // The object is named after the last path segment: "Prefabs/Unit/Hero/Knight/Knight" gives
    // "Knight". A path without a slash is used whole, since rfind then yields npos and adding 1
    // wraps to 0.
    engine::Json root = {{"name", path.substr(path.rfind('/') + 1)}, {"layer", "UnitLayer"}};
    root["components"] = engine::Json::array({collider, unit});
    Library().Add(path, root);
}

// The returned record is the same object the party page holds, so a test can still adjust it
// afterwards. The slot must be a valid index of that page.
std::shared_ptr<FriendData> PartyTest::AddCompanion(std::int32_t slot, const std::string& id, const std::string& attackType, const std::string& templateId) {
    FriendDB row;
    row.unit_id = id;
    row.attack_type = attackType;
    row.use_race = "human";
    // A "~" marks a free skill place; GiveSkill looks for these, so a new companion has room for
    // five skills.
    row.skill_id = {"~", "~", "~", "~", "~"};
    GX::gd->dicUnitFriendDB.TryAdd(id, row);
    const std::string t = templateId.empty() ? id : templateId;
    AddUnitTemplate("Prefabs/Unit/Friend/" + t + "/" + t, "FriendUnit");
    auto data = std::make_shared<FriendData>();
    data->UnitId = id;
    data->Name = id;
    data->Level = 1;
    data->Grade = 1;
    data->attPercent = data->defPercent = data->hpPercent = 50;
    data->AttackSpeed = 1;
    data->AttackDelay = 1;
    auto& page =
        GX::pd->equipped_slot_friend[static_cast<std::size_t>(GX::pd->current_ui_slot_page_friend)];
    page[static_cast<std::size_t>(slot)] = data;
    return data;
}

// The companion's row must exist before this call. Effects go into the shared effect table, and
// the skill keeps just their ids.
void PartyTest::GiveSkill(const std::string& companion, const std::string& skillId, std::vector<SkillEffectDB> effects, std::int32_t limitCount, std::int32_t coolTime) {
    NewSkillDB skill;
    skill.skill_id = skillId;
    skill.skill_name = skillId;
    skill.limit_count = limitCount;
    skill.cooltime = coolTime;
    skill.add_effectList.clear();
    for (SkillEffectDB& e : effects) {
        skill.add_effectList.push_back(e.skilleffect_id);
        GX::gd->skillEffectDBDic.TryAdd(e.skilleffect_id, e);
    }
    GX::gd->newSkillDBDic.TryAdd(skillId, skill);
    FriendDB* row = GX::gd->dicUnitFriendDB.Find(companion);
    // The first free place takes the skill and the search stops: a first call fills index 0, a
    // second index 1. With no "~" left the row stays as it is.
    for (std::string& place : row->skill_id)
        if (place == "~") {
            place = skillId;
            break;
        }
}

SkillEffectDB PartyTest::Effect(const std::string& id, const std::string& apply, const std::string& target) {
    SkillEffectDB e;
    e.skilleffect_id = id;
    e.skilleffect_name = id;
    e.apply_type = apply;
    e.target_1 = target;
    e.check = "~";
    e.target_skill = "~";
    e.add_effect = "~";
    return e;
}

UnitCamp& PartyTest::MakeCamp(bool blocked) {
    gm->bMapBlock = blocked;
    gm->fHeroStartPos = -8.0f;
    auto& heroPoint = engine.CreateObject("HeroStart");
    heroPoint.GetTransform().SetPosition({2, -1, 0});
    auto& object = engine.CreateObject("UnitCamp");
    // Inactive while the component is added and wired, so its setup on activation finds the
    // manager, the hero point and the standing points in place.
    object.SetActive(false);
    camp = &object.AddComponent<UnitCamp>();
    camp->gm = gm;
    camp->pos_hero = &heroPoint;
    // One standing point per slot, each further left and a little lower: slot 0 gets (-1, -0.5),
    // slot 2 (-3, -0.7) and slot 5 (-6, -1.0).
    for (int i = 0; i < UnitCamp::kPartySlots; ++i)
        camp->pos_friends.push_back(
            {-1.0f - static_cast<float>(i), -0.5f - 0.1f * static_cast<float>(i)});
    gm->unitCamp = camp;
    object.SetActive(true);
    return *camp;
}

void PartyTest::StartStage() {
    camp->PlayGame();
    camp->ResetToStartPos();
}

std::vector<std::int32_t> PartyTest::LivingSlots() const {
    std::vector<std::int32_t> slots;
    for (FriendUnit* unit : camp->GetFriendUnits())
        slots.push_back(unit->partyIndex);
    return slots;
}

// Compares party indices instead of indexing the list, because slots can have gaps: the fixture
// party fills 0, 2 and 5.
FriendUnit* PartyTest::InSlot(std::int32_t slot) const {
    for (FriendUnit* unit : camp->GetFriendUnits())
        if (unit->partyIndex == slot) return unit;
    return nullptr;
}

void PartyTest::Kill(BaseUnit& unit) {
    // Taken before the blow, since the reference dangles once the unit is destroyed, while the
    // handle then tests false and ends the loop early.
    const engine::Handle<BaseUnit> handle(&unit);
    unit.SetHealthPoint(-unit.statData.MaxHealthPoint() - 1);
    for (int i = 0; i < 200 && handle; ++i)
        engine.Frame();
    ASSERT_FALSE(handle) << "the dead unit is removed";
}

std::vector<Applied> PartyTest::AppliedOf(const std::string& kind) const {
    std::vector<Applied> out;
    for (const Applied& a : applied)
        if (a.kind == kind) out.push_back(a);
    return out;
}

void PartyTest::RecordAppliers() {
    // The appliers the client installs, each with a record of its calls around it.
    InstallSkillEffectAppliers();
    SkillEffectHooks& hooks = SkillEffectHooks::Current();
    // The init capture copies the installed applier before the assignment replaces it, so the
    // wrapper calls the original and not itself. The record is added first, so an effect that
    // triggers another is listed before it.
    hooks.SetStatOption_FriendSkillEffect = [this, apply = hooks.SetStatOption_FriendSkillEffect](
                                                const SkillEffectDB* e, BaseUnit* u, float v) {
        applied.push_back({"stat_friend", e->skilleffect_id, u});
        apply(e, u, v);
    };
    hooks.SetUnitOption_SkillEffect = [this, apply = hooks.SetUnitOption_SkillEffect](const SkillEffectDB* e,
                                                                                       BaseUnit* u, float v) {
        applied.push_back({"unit", e->skilleffect_id, u});
        apply(e, u, v);
    };
    hooks.SetHitOption_SkillEffect = [this, apply = hooks.SetHitOption_SkillEffect](
                                         std::optional<std::string_view> id, const SkillEffectDB* e, CShotData* s) {
        applied.push_back({"hit", e->skilleffect_id, s});
        apply(id, e, s);
    };
    hooks.SetStatOption_SkillEffect = [this, apply = hooks.SetStatOption_SkillEffect](const SkillEffectDB* e,
                                                                                       float v) {
        // This applier receives no unit or shot, hence the null target.
        applied.push_back({"stat_hero", e->skilleffect_id, nullptr});
        apply(e, v);
    };
    hooks.SetShotOption_SkillEffect = [this, apply = hooks.SetShotOption_SkillEffect](
                                          std::optional<std::string_view> id, const SkillEffectDB* e, CShotData* s,
                                          float v) {
        applied.push_back({"shot", e->skilleffect_id, s});
        apply(id, e, s, v);
    };
}

} // namespace party_test
