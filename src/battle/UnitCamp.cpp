/*
 * Builds and runs the player's side of a battle: the hero, the party friends, their stats, boosts,
 * revival and the stage clock. PlayGame creates the units on the first stage and resets them on
 * later ones, remaking dead friends from the party slots that UnitDead recorded. Stats flow one
 * way: the saved records are recalculated, lowered if points are lacking, and copied into
 * orgHeroData and orgFriendDataList, the baselines from which the hero's live stats and the timed
 * boosts are taken. The hero's baseline has to be filled before friends are made, because their
 * stats are computed from it. Units are held through handles that can turn null, so the loops go
 * through GetFriendUnits, which leaves out the missing ones.
 */
#include "battle/UnitCamp.h"
#include "battle/PartialUIBtnStatDecrease.h"

#include "battle/FriendUnit.h"
#include "battle/GameManager.h"
#include "battle/HeroUnit.h"
#include "battle/PartySkillShare.h"
#include "data/GameData.h"
#include "data/BoxTables.h"
#include "data/DungeonTables.h"
#include "data/RelicTables.h"
#include "data/SkillTables.h"
#include "data/UnitTables.h"
#include "data/ZoneTables.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/tween/Tweens.h"
#include "platform/Log.h"
#include "skills/FriendSkillFactory.h"
#include "skills/SkillEffectHooks.h"
#include "state/FriendData.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "skills/CTimeStatData.h"
#include "battle/MonCamp.h"
#include "battle/UIManager.h"
#include "ui/LineMsg.h"

#include <algorithm>
#include <map>

namespace {
using GameType::E_DUNGEON_RULE;

// The uid is the key by which a boost is added, found and removed, so setting and restoring must
// use the same one.
constexpr const char* kStatUpUid = "CampStatUp";
constexpr const char* kSpeedUpUid = "CampSpeedUp";
// The time CalcLimitTime adds per call, in the same unit as LimitTime.
constexpr float kLimitTick = 0.1f;
constexpr std::int32_t kStatDecreaseSlot = 666; ///< the HUD's buff type of the stat decrease

// Turns a bad path or a faulty template into null, so one broken unit does not stop the stage.
// Other exceptions still pass through.
engine::GameObject* InstantiateOrNull(engine::Engine& engine, const std::string& path,
                                      engine::GameObject* parent) {
    try {
        return engine::TemplateLibrary::Of(engine).Instantiate(path, parent);
    } catch (const engine::ResourcePathError&) {
        return nullptr; // an id that makes no safe path has no template
    } catch (const engine::TemplateError& error) {
        platform::Log::Warning(std::string("UnitCamp: no unit from a faulty template: ") + error.what());
        return nullptr;
    }
}

// Places the object in world space first, because the local y that serves as depth is known only
// once the position has been converted to the parent's space. The z of 0 is a placeholder that the
// last step overwrites.
void SetPositionOnGround(engine::GameObject& object, engine::Vec2 at) {
    engine::Transform& t = object.GetTransform();
    t.SetPosition({at.x, at.y, 0});
    engine::Vec3 local = t.LocalPosition();
    local.z = local.y; // depth follows height on the field
    t.SetLocalPosition(local);
}

} // namespace

// ---- creation ---------------------------------------------------------------------------------------

UnitCamp::UnitCamp() { campType = E_CampType::UNIT; }
// orgHeroData is a shared pointer, so a copy points at the same baseline as its source until
// InitData gives one of them a new record.
UnitCamp::UnitCamp(const UnitCamp&) = default;

// The data pointers must be set before InitData, which uses them at once. A gm that was assigned
// earlier is kept.
void UnitCamp::OnCreate() {
    if (!gm) gm = GetEngine().FindComponent<GameManager>();
    gd = &GameData::GetInstance();
    pd = &PersistData::GetInstance();
    campType = E_CampType::UNIT;
    InitData();
}

// Prepares rates and baselines before any unit exists. The order matters: equipment stats are
// calculated first, then the decrease is applied, and only then is the baseline copied, so the
// baseline already includes the decrease.
void UnitCamp::InitData() {
    GameData& data = *gd;
    if (data.isLoaded) {
        if (const MysteryBoxDB* speed = data.GetMysteryBoxDB(7)) {
            // The table holds whole percentages: a param_01 of 50 becomes a rate of 0.5, which
            // SetSpeedUp multiplies with the baseline. Without the row the rates keep their
            // present values.
            speedUpAttackSpeedRate = static_cast<float>(speed->param_01) / 100.0f;
            speedUpMoveSpeedRate = static_cast<float>(speed->param_02) / 100.0f;
        }
        if (const MysteryBoxDB* stat = data.GetMysteryBoxDB(4)) {
            statUpAttackRate = static_cast<float>(stat->param_01) / 100.0f;
            statUpDefenseRate = static_cast<float>(stat->param_02) / 100.0f;
        }
    }
    // Made before the early return for the test scene, so code that dereferences orgHeroData finds
    // a record there too.
    orgHeroData = std::make_shared<UnitData>();
    if (GameManager* stage = gm.Get()) stage->ClearEquipSpecialSkill();
    if (data.curScene == GameType::E_SceneType::TEST) return;
    const bool isDungeon = data.IsExtraDungeon();
    data.isFixedLevel = isDungeon;
    if (pd->heroData) pd->CalcEquipStat(*pd->heroData, isDungeon, false);
    SetHeroStatDecrease();
    SetOriginHeroStat(pd->heroData.get());
    // Each party slot gets a record of its own, which CreateFriend_unitData_by_friendData fills
    // later through SetUnitDataToOrgUnitData_friend.
    for (auto& record : orgFriendDataList)
        record = std::make_shared<UnitData>();
}

HeroUnit* UnitCamp::Hero() const {
    return cHero.Get();
}

// Null without a stage or without its HUD; callers test the result before they draw.
UIManager* UnitCamp::Hud() const {
    const GameManager* stage = gm.Get();
    return stage ? stage->um.Get() : nullptr;
}

// Instantiates the template under the stage's unit layer and ties the unit to this camp. The uid
// counts only for units other than the hero; the hero's look comes from the equipped vehicle or
// falls back to the knight. Stats are not set here, so the caller must supply unitData.
engine::GameObject* UnitCamp::CreateUnit(const std::string& uid, E_UnitType type) {
    std::string path;
    if (type != E_UnitType::HERO) {
        path = "Prefabs/Unit/Friend/" + uid + "/" + uid;
    } else if (pd->IsEquipedVehicle()) {
        const VehicleDB* vehicle = gd->GetVehicleDB(pd->VehicleEquipSlot);
        const std::string res = vehicle ? vehicle->res_id : std::string();
        path = "Prefabs/Unit/Vehicle/" + res + "/" + res;
    } else {
        path = "Prefabs/Unit/Hero/Knight/Knight";
    }
    GameManager* stage = gm.Get();
    // Without a stage the object is created with a null parent.
    engine::GameObject* object =
        InstantiateOrNull(GetEngine(), path, stage ? stage->unitLayer.Get() : nullptr);
    if (!object) return nullptr;
    object->GetTransform().SetLocalScale({1, 1, 1});
    object->SetLayer(engine::Layers::NameToLayer("UnitLayer"));
    // An object without a BaseUnit is still returned, so callers check for the component they
    // need.
    if (BaseUnit* unit = object->GetComponent<BaseUnit>()) {
        unit->camp = this;
        unit->gm = gm;
        unit->targetLayer = engine::Layers::Mask({"MonsterLayer"});
        unit->direction = 1;
        unit->unitType = type;
        unit->isDead = false;
    }
    return object;
}

// Makes the hero, registers it with the stage and the camera, and fills its stats from the
// baseline. It does not apply the friends' party skills; whoever calls it has to run
// SetSkillFriendToHero once friends exist.
void UnitCamp::CreatePlayer() {
    if (!pd->heroData) return;
    engine::GameObject* object = CreateUnit(pd->heroData->UnitId, E_UnitType::HERO);
    if (!object) return;
    SetPositionOnGround(*object, PosHero());
    HeroUnit* hero = object->GetComponent<HeroUnit>();
    cHero = hero;
    if (GameManager* stage = gm.Get()) {
        stage->cHero = hero;
        stage->SetCamUnit(object);
    }
    if (!hero) return;
    // The unit shares the saved hero record instead of owning a copy. This must come before
    // SetHeroStat, which writes Resist straight through unitData.
    hero->statData.unitData = pd->heroData;
    SetHeroStat();
    if (GameManager* stage = gm.Get()) stage->partyDamage.Join(*hero);
}

// Clearing the list only drops the handles and destroys nothing, so units still on the field must
// be destroyed beforehand, as Revive does.
void UnitCamp::CreateFriends() {
    friendUnitList.clear();
    tempDeadFriendUnitList.clear();
    deadFriendPartyIdxList.clear();
    if (IsNoFriend()) return;
    for (std::int32_t idx = 0; idx < kPartySlots; ++idx)
        CreateFriend_unitData(idx);
    // Party skills wait until every slot has been tried, because one friend's skill can target
    // friends created after it.
    SetSkillFriendToFriend(friendUnitList);
    SetSkillFriendToHero();
}

// Creates the friend of one party slot and appends it to friendUnitList. Returns null for an empty
// slot, a friend the dungeon rules bar, or a template that gives no FriendUnit. Party skills are
// left to the caller.
FriendUnit* UnitCamp::CreateFriend_unitData(std::int32_t idx) {
    const std::shared_ptr<FriendData> data = pd->GetEquippedFriend_current_page(idx);
    if (!data || IsDungeonRuleFriend(*data)) return nullptr;
    std::string templateId = data->UnitId;
    std::optional<std::string> changedId;
    // An evolved friend normally changes only its template: an id X loads X_Evo while the record
    // keeps X, so table lookups still find the base row. F_7_Bahamut is the exception, where both
    // the template and the record switch to F_7_Kelahan.
    if (IsEvolutionFriend(data->UnitId)) {
        if (data->UnitId == "F_7_Bahamut")
            changedId = templateId = "F_7_Kelahan";
        else
            templateId += "_Evo";
    }
    engine::GameObject* object = CreateUnit(templateId, E_UnitType::FRIEND);
    FriendUnit* unit = object ? object->GetComponent<FriendUnit>() : nullptr;
    if (!unit) {
        // The object is already in the scene at this point and no list refers to it, so it has to
        // be destroyed here.
        if (object) object->Destroy();
        return nullptr;
    }
    unit->partyIndex = idx;
    unit->statData.unitData =
        CreateFriend_unitData_by_friendData(*data, idx, changedId ? &*changedId : nullptr);
    // Looked up by the record's id, not the template's, since the _Evo suffix exists only in the
    // template name.
    const FriendDB* row = gd->GetUnitFriendDB(unit->statData.UnitId());
    if (GameManager* stage = gm.Get(); stage && row && row->use_race == "undead") {
        if (stage->IsContainSpecialSkills("devils_necklace_1"))
            stage->ActiveSpecialSkill("devils_necklace_1", unit);
        // Passes minus half of the maximum health: a maximum of 1000 gives -500. It needs unitData
        // in place, as the maximum is read from it.
        if (stage->IsContainSpecialSkills("demon_bone_cloth_1"))
            unit->SetHealthPoint(
                -static_cast<std::int64_t>(static_cast<float>(unit->statData.MaxHealthPoint()) * 0.5f));
    }
    if (GameManager* stage = gm.Get()) stage->partyDamage.Join(*unit);
    friendUnitList.emplace_back(unit);
    return unit;
}

// Builds a fresh record, so the saved FriendData is not altered by battle. The hero's baseline
// goes into the calculation, the decrease follows, and the slot's baseline is copied last so that
// it holds the final values.
std::shared_ptr<UnitData> UnitCamp::CreateFriend_unitData_by_friendData(const FriendData& data,
                                                                        std::int32_t idx,
                                                                        const std::string* changeUid) {
    auto record = std::make_shared<UnitData>();
    record->UnitId = changeUid ? *changeUid : data.UnitId;
    record->Name = data.Name;
    record->Level = data.Level;
    record->Grade = data.Grade;
    gd->SetFriendDataToUnitData(data, *record, true, *orgHeroData, gd->IsExtraDungeon(), false);
    pd->SetUnitStatDecrease(*record);
    SetUnitDataToOrgUnitData_friend(*record, idx);
    return record;
}

// Can only be true in an extra dungeon, either because its row has use_friend at 0 or because the
// entry rule answers above 0. A missing row alone does not keep friends out.
bool UnitCamp::IsNoFriend() const {
    if (!gd->IsExtraDungeon()) return false;
    const ExtraDungeonDB* dungeon =
        gd->extra_dungeon_key ? gd->GetExtraDungeonDB(*gd->extra_dungeon_key) : nullptr;
    return (dungeon && dungeon->use_friend == 0) || gd->IsLimitDungeonRule(E_DUNGEON_RULE::F_ENTER_LIMIT) > 0;
}

// Asks each dungeon rule for the value it bars and compares it with the friend's own. If F_RACE01
// answers 0 and F_RACE02 answers 2, a friend whose race maps to 2 is barred by the second
// question.
bool UnitCamp::IsDungeonRuleFriend(const UnitData& friendData) const {
    const FriendDB* row = gd->GetUnitFriendDB(friendData.UnitId);
    const auto barred = [&](E_DUNGEON_RULE question, std::int32_t value) {
        const std::int32_t answer = gd->IsLimitDungeonRule(question);
        // An answer of 0 or less means the rule is not in force, so a friend's value of 0 can
        // never match.
        return answer > 0 && answer == value;
    };
    if (row) {
        if (barred(E_DUNGEON_RULE::F_KINGDOM, GameData::GetRuleTypeKingdom(row->kingdom)) ||
            barred(E_DUNGEON_RULE::F_SEX, GameData::GetRuleTypeSex(row->use_sex)))
            return true;
        const std::int32_t race = GameData::GetRuleTypeRace(row->use_race);
        if (barred(E_DUNGEON_RULE::F_RACE01, race) || barred(E_DUNGEON_RULE::F_RACE02, race) ||
            barred(E_DUNGEON_RULE::F_GROUND_TYPE, GameData::GetRuleTypeGround(row->ground_type)))
            return true;
        const std::int32_t attack = GameData::GetRuleTypeAttackType(row->attack_type);
        if (barred(E_DUNGEON_RULE::F_ATTACK_TYPE01, attack) ||
            barred(E_DUNGEON_RULE::F_ATTACK_TYPE02, attack))
            return true;
    }
    // Grades come from the friend's record, so this check runs even when the friend has no table
    // row.
    for (const E_DUNGEON_RULE grade : {E_DUNGEON_RULE::F_GRADE_TARGET01, E_DUNGEON_RULE::F_GRADE_TARGET02,
                                       E_DUNGEON_RULE::F_GRADE_TARGET03, E_DUNGEON_RULE::F_GRADE_TARGET04})
        if (barred(grade, friendData.Grade)) return true;
    return false;
}

bool UnitCamp::IsEvolutionFriend(const std::string& uid) const {
    const auto& list = gd->friendEvolutionList;
    return std::find(list.begin(), list.end(), uid) != list.end();
}

// Returns a new list of the units that still exist. Loops over it are not disturbed when
// friendUnitList changes meanwhile, for example when UnitDead erases an entry.
std::vector<FriendUnit*> UnitCamp::GetFriendUnits() const {
    std::vector<FriendUnit*> units;
    for (const auto& handle : friendUnitList)
        if (FriendUnit* unit = handle.Get()) units.push_back(unit);
    return units;
}

std::vector<BaseUnit*> UnitCamp::GetFriendList() {
    std::vector<BaseUnit*> units;
    for (FriendUnit* unit : GetFriendUnits())
        units.push_back(unit);
    return units;
}

// ---- stage starts ---------------------------------------------------------------------------------------

void UnitCamp::PlayGame() {
    if (!isPlayGame) {
        CreatePlayer();
        CreateFriends();
        // Lets the next call of the list form of SetSkillEffect_unit_option_target_friend walk the
        // equip set's effects.
        hasUnitOption = true;
        isPlayGame = true;
    } else {
        ResetHero();
        ResetFriends();
    }
    if (const GameManager* stage = gm.Get())
        for (FriendUnit* unit : GetFriendUnits())
            unit->statData.SkuldSpeed = stage->fSkuld_move_speed;
    // Only entries marked as summoned are despawned; others stay on the field, yet the list is
    // emptied either way.
    for (const auto& handle : destroyUnitOnNextStageList)
        if (FriendUnit* unit = handle.Get(); unit && unit->isSummonUnit) unit->DespawnFriend();
    destroyUnitOnNextStageList.clear();
    if (UIManager* hud = Hud()) {
        hud->SetUIHeroHpGage(false);
        hud->SetUIHeroExpGage();
    }
    SetLimitTime();
}

// Readies the hero for the next stage. If the unit no longer exists it is made again, and the
// party skills are applied anew because CreatePlayer leaves them out.
void UnitCamp::ResetHero() {
    HeroUnit* hero = Hero();
    if (!hero) {
        CreatePlayer();
        SetSkillFriendToHero();
        return;
    }
    hero->unable = false;
    // Health is refilled only in extra dungeons and the challenge tower; elsewhere the hero goes
    // on with what is left.
    if (gd->IsExtraDungeon() || gd->IsChallengeTower()) {
        hero->SetHealthPoint(hero->statData.MaxHealthPoint());
        platform::Log::Message("==================== 영웅 체력을 채웠다");
    }
}

// Refills the living friends and recreates the dead ones from their slots. The new units are
// gathered in tempDeadFriendUnitList so that option and party skills reach them alone and are not
// applied a second time to the survivors.
void UnitCamp::ResetFriends() {
    if (IsNoFriend()) return;
    for (FriendUnit* unit : GetFriendUnits()) {
        unit->unable = false;
        unit->statData.HealthPoint(unit->statData.MaxHealthPoint());
    }
    tempDeadFriendUnitList.clear();
    for (const std::int32_t idx : deadFriendPartyIdxList)
        if (FriendUnit* unit = CreateFriend_unitData(idx)) tempDeadFriendUnitList.emplace_back(unit);
    if (!deadFriendPartyIdxList.empty()) {
        SetSkillEffect_unit_option_target_friend(tempDeadFriendUnitList);
        SetSkillFriendToFriend(tempDeadFriendUnitList);
    }
    // Cleared even if a slot could not be filled, so a failed slot is not tried again on the next
    // stage.
    deadFriendPartyIdxList.clear();
    tempDeadFriendUnitList.clear();
}

// Remembers the party slot, not the unit, because revival builds a new unit from that slot.
// Removing the handle takes the dead friend out of every loop that uses GetFriendUnits.
void UnitCamp::UnitDead(engine::GameObject* unitObject) {
    FriendUnit* unit = unitObject ? unitObject->GetComponent<FriendUnit>() : nullptr;
    if (!unit) return; // the hero's death is the hero's own
    deadFriendPartyIdxList.push_back(unit->partyIndex);
    const engine::Handle<FriendUnit> dead(unit);
    std::erase(friendUnitList, dead);
}

// ---- stats ---------------------------------------------------------------------------------------------

void UnitCamp::SetHeroStatDecrease() {
    UIManager* hud = Hud();
    if (pd->IsLackOfHeroPoint(pd->dungeon_point)) {
        if (pd->heroData) pd->SetUnitStatDecrease(*pd->heroData);
        if (hud) hud->SetUIBuffSlot(3, kStatDecreaseSlot, "skill_boodooDoll", 0);
    } else if (hud) {
        hud->ClearUIBuffSlot(kStatDecreaseSlot);
    }    if (PartialUIBtnStatDecrease* warning = hud ? hud->cPartialUIBtnStatDecrease.Get() : nullptr) warning->RefreshUI();
}

// Copies the record into the existing baseline object. A null record leaves the previous baseline
// untouched.
void UnitCamp::SetOriginHeroStat(const UnitData* data) {
    if (!data) return;
    UnitData& o = *orgHeroData;
    o.AttackPoint = data->AttackPoint;
    o.DefensePoint = data->DefensePoint;
    o.HealthPoint = data->HealthPoint;
    // The maximum is taken from HealthPoint as well, so the baseline always describes a unit at
    // full health.
    o.MaxHealthPoint = data->HealthPoint;
    o.AttackSpeed = data->AttackSpeed;
    o.AttackDelay = data->AttackDelay;
    o.MoveSpeed = data->MoveSpeed;
    o.AvoidRate = data->AvoidRate;
    o.CriticalPoint = data->CriticalPoint;
    o.CriticalRate = data->CriticalRate;
    o.PiercePoint = data->PiercePoint;
    o.BlockRate = data->BlockRate;
    o.BlockDamageBaseRate = data->BlockDamageBaseRate;
    o.SkillPoint = data->SkillPoint;
    o.SkillCoolDown = data->SkillCoolDown;
    o.FriendAttackPoint = data->FriendAttackPoint;
    o.FriendDefensePoint = data->FriendDefensePoint;
    o.FriendHealthPoint = data->FriendHealthPoint;
    o.EliteBossAttackPoint = data->EliteBossAttackPoint;
    o.AttackType = data->AttackType;
    o.Level = data->Level;
    o.Resist = data->Resist;
}

// Stores the baseline that boosts for this slot are computed from. An index outside 0 to
// kPartySlots - 1 is ignored, and a slot without a record gets one here, which covers the test
// scene where InitData returns early.
void UnitCamp::SetUnitDataToOrgUnitData_friend(const UnitData& record, std::int32_t idx) {
    if (idx < 0 || idx >= kPartySlots) return;
    auto& slot = orgFriendDataList[static_cast<std::size_t>(idx)];
    if (!slot) slot = std::make_shared<UnitData>();
    UnitData& o = *slot;
    o.AttackPoint = record.AttackPoint;
    o.HealthPoint = record.HealthPoint;
    o.MaxHealthPoint = record.HealthPoint;
    o.DefensePoint = record.DefensePoint;
    o.AvoidRate = record.AvoidRate;
    o.CriticalPoint = record.CriticalPoint;
    o.CriticalRate = record.CriticalRate;
    o.AttackSpeed = record.AttackSpeed;
    o.MoveSpeed = record.MoveSpeed;
    o.AttackDelay = record.AttackDelay;
    o.PiercePoint = record.PiercePoint;
    o.AttackType = record.AttackType;
}

// Writes the baseline into the live hero, which also brings health back to full. Level and
// AttackType are kept in the baseline but are not written back. The hero's unitData must already
// be set.
void UnitCamp::SetHeroStat() {
    HeroUnit* hero = Hero();
    if (!hero) return;
    StatManager& s = hero->statData;
    const UnitData& o = *orgHeroData;
    s.AttackPoint(o.AttackPoint);
    s.DefensePoint(o.DefensePoint);
    s.HealthPoint(o.HealthPoint);
    s.MaxHealthPoint(o.HealthPoint);
    s.AttackSpeed(o.AttackSpeed);
    s.AttackDelay(o.AttackDelay);
    s.MoveSpeed(o.MoveSpeed);
    s.AvoidRate(o.AvoidRate);
    s.CriticalPoint(o.CriticalPoint);
    s.CriticalRate(o.CriticalRate);
    s.PiercePoint(o.PiercePoint);
    s.BlockRate(o.BlockRate);
    s.BlockDamageBaseRate(o.BlockDamageBaseRate);
    s.SkillPoint(o.SkillPoint);
    s.SkillCoolDown(o.SkillCoolDown);
    s.FriendAttackPoint(o.FriendAttackPoint);
    s.FriendDefenscPoint(o.FriendDefensePoint);
    s.FriendHealthPoint(o.FriendHealthPoint);
    s.EliteBossAttackPoint(o.EliteBossAttackPoint);
    // Resist bypasses the StatManager setters and goes directly into the record.
    s.unitData->Resist = o.Resist;
}

// Recalculates everything after the hero's stats change. The hero comes first, since each friend's
// stats are derived from orgHeroData.
void UnitCamp::RefreshHeroStatus() {
    if (pd->heroData) pd->CalcEquipStat(*pd->heroData, false, false);
    SetHeroStatDecrease();
    SetOriginHeroStat(pd->heroData.get());
    SetHeroStat();
    for (FriendUnit* unit : GetFriendUnits()) {
        const std::shared_ptr<FriendData> data = pd->GetEquippedFriend_current_page(unit->partyIndex);
        // A friend whose slot is now empty on the current page keeps its old stats.
        if (!data) continue;
        // The record is updated in place, so the unit and anything else holding it see the new
        // values at once.
        UnitData& record = *unit->statData.unitData;
        gd->SetFriendDataToUnitData(*data, record, true, *orgHeroData, gd->IsExtraDungeon(), false);
        pd->SetUnitStatDecrease(record);
        SetUnitDataToOrgUnitData_friend(record, unit->partyIndex);
    }
}

// ---- party skills ----------------------------------------------------------------------------------------

void UnitCamp::SetSkillFriendToHero() {
    party_skill::SetSkillFriendToHero(GetFriendUnits(), Hero(), true);
}

// Every current friend is a source, but only the units in targetList receive effects. This is how
// revived friends get the party's skills without the others gaining them twice.
void UnitCamp::SetSkillFriendToFriend(const std::vector<engine::Handle<FriendUnit>>& targetList) {
    // The targets may be the very list the walk reads; walk a copy.
    const std::vector<engine::Handle<FriendUnit>> targets = targetList;
    party_skill::ForEachPartySkillEffect(GetFriendUnits(), [&](const SkillEffectDB& effect) {
        if (effect.target_1 == "friend" || effect.target_1 == "all")
            party_skill::SetSkillOptionToFriend(effect, targets, -1);
    });
}

void UnitCamp::SetSkillOptionToFriend(const SkillEffectDB& effDB,
                                      const std::vector<engine::Handle<FriendUnit>>& unitList, float value) {
    party_skill::SetSkillOptionToFriend(effDB, unitList, value);
}

// Applies one effect if it is aimed at friends, and sets hasUnitOption to note that such an effect
// exists.
void UnitCamp::SetSkillEffect_unit_option_target_friend(
    const SkillEffectDB& sEDB, const std::vector<engine::Handle<FriendUnit>>& unitList, float value) {
    if (sEDB.target_skill != "friend") return;
    hasUnitOption = true;
    SetSkillOptionToFriend(sEDB, unitList, value);
}

// Applies the equip set's effects to the given units, normally newly created ones.
void UnitCamp::SetSkillEffect_unit_option_target_friend(
    const std::vector<engine::Handle<FriendUnit>>& unitList) {
    if (!hasUnitOption) return;
    // Cleared before the walk because the single-effect form sets it again. If no effect in the
    // set targets friends it stays false, and later calls skip the walk.
    hasUnitOption = false;
    for (const std::string& id : gd->listSkillEffectId_equip_set)
        if (const SkillEffectDB* effect = gd->GetSkillEffectDB(id))
            SetSkillEffect_unit_option_target_friend(*effect, unitList, -1);
}

// ---- placement and control --------------------------------------------------------------------------------

engine::Vec2 UnitCamp::PosHero() const {
    const engine::GameObject* point = pos_hero.Get();
    if (!point) return {0, 0};
    const engine::Vec3 p = point->GetTransform().Position();
    return {p.x, p.y};
}

// The x is an offset from the hero and the y is a field height; callers add the hero's x
// themselves. A slot without a position gives zero for both.
engine::Vec2 UnitCamp::PosFriend(std::int32_t idx) const {
    if (idx < 0 || static_cast<std::size_t>(idx) >= pos_friends.size()) return {0, 0};
    return pos_friends[static_cast<std::size_t>(idx)];
}

// Puts the party at its starting places. On a blocked map the units walk in from fHeroStartPos,
// otherwise they are placed at once.
void UnitCamp::ResetToStartPos() {
    GameManager* stage = gm.Get();
    const engine::Vec2 hero = PosHero();
    HeroUnit* heroUnit = Hero();
    if (stage && stage->MapBlocked()) {
        const float startX = stage->fHeroStartPos;
        const auto walkIn = [startX](BaseUnit& unit, engine::Vec2 at, float endX) {
            // The unit cannot act until the tween ends: a delay of 1 followed by a move of 2, so
            // control returns after about 3 seconds.
            unit.unable = true;
            unit.AniPlay(unit.clip_name_move);
            engine::Transform& t = unit.GetTransform();
            t.SetLocalPosition({startX, at.y, at.y});
            // The callback holds a handle rather than a pointer, because the unit may be destroyed
            // before it arrives.
            const engine::Handle<BaseUnit> handle(&unit);
            auto tween = engine::Tweens::LocalMoveX(t, endX, 2.0f);
            tween->SetDelay(1.0f);
            tween->OnComplete([handle] {
                if (BaseUnit* u = handle.Get()) {
                    u->unable = false;
                    u->AniPlay(u->clip_name_idle);
                }
            });
        };
        if (heroUnit) walkIn(*heroUnit, hero, hero.x);
        std::int32_t k = 0;
        for (FriendUnit* unit : GetFriendUnits()) {
            const engine::Vec2 at = PosFriend(k++);
            // Uses the hero's target x and not its current one, since the hero itself still stands
            // at startX.
            walkIn(*unit, at, at.x + hero.x);
        }
        return;
    }
    // The hero has to be placed before the friends, because SetFriendPosition reads its live
    // position.
    if (heroUnit) SetPositionOnGround(heroUnit->Owner(), hero);
    for (FriendUnit* unit : GetFriendUnits())
        SetFriendPosition(unit, unit->partyIndex);
}

void UnitCamp::SetFriendPosition(FriendUnit* cFriend, std::int32_t idx) {
    HeroUnit* hero = Hero();
    if (!hero || !cFriend) return;
    const engine::Vec2 at = PosFriend(idx);
    // With an offset of {-2, 1} and the hero at x 5, the friend goes to {3, 1, 1}; z repeats y so
    // that depth follows height.
    cFriend->GetTransform().SetLocalPosition({at.x + hero->GetTransform().Position().x, at.y, at.y});
}

// Freezes the hero and friends in their idle pose and destroys the units summoned during the
// stage.
void UnitCamp::StopUnit() {
    const auto stop = [](BaseUnit& unit) {
        unit.unable = true;
        unit.AniPlay(unit.clip_name_idle);
    };
    if (HeroUnit* hero = Hero()) stop(*hero);
    for (FriendUnit* unit : GetFriendUnits())
        stop(*unit);
    GameManager* stage = gm.Get();
    if (!stage) return;
    // The names stay in the map with empty lists, so no handles to destroyed summons remain.
    for (auto& [name, summons] : stage->summonFriendCountDic) {
        for (const auto& handle : summons)
            if (engine::GameObject* object = handle.Get()) object->Destroy();
        summons.clear();
    }
}

void UnitCamp::PauseUnit(bool value, float releaseTime) {
    if (HeroUnit* hero = Hero()) hero->ForceStop(value, releaseTime);
    for (FriendUnit* unit : GetFriendUnits())
        unit->ForceStop(value, releaseTime);
}

void UnitCamp::PlayIdle() {
    HeroUnit* hero = Hero();
    // Without a hero the friends are left as they are too.
    if (!hero) return;
    hero->AniPlay(hero->clip_name_idle);
    for (FriendUnit* unit : GetFriendUnits())
        unit->AniPlay(unit->clip_name_idle);
}

// Gives 0 when the hero is missing or dead, so the result cannot be told apart from a hero
// standing at x 0.
float UnitCamp::GetCamTargetUnitPosX() const {
    const HeroUnit* hero = Hero();
    if (!hero || hero->isDead) return 0.0f;
    return hero->GetTransform().Position().x;
}

// Missing units do not count against the result: a camp without hero and friends is reported as
// full.
bool UnitCamp::IsFullHp() const {
    const auto full = [](const BaseUnit& unit) {
        return unit.statData.HealthPoint() == unit.statData.MaxHealthPoint();
    };
    if (const HeroUnit* hero = Hero(); hero && !full(*hero)) return false;
    for (FriendUnit* unit : GetFriendUnits())
        if (!full(*unit)) return false;
    return true;
}

void UnitCamp::SetDivineFriends(float time) {
    for (FriendUnit* unit : GetFriendUnits())
        unit->SetDivine(time, 100, false, 1);
}

// ---- revival
// ------------------------------------------------------------------------------------------------

std::shared_ptr<CTimeStatData> UnitCamp::CheckRevival() {
    HeroUnit* hero = Hero();
    if (!hero || GetFriendUnits().empty()) return nullptr;
    const auto it = hero->skill_effectList.find("revival");
    if (it == hero->skill_effectList.end() || !it->second) return nullptr;
    const std::shared_ptr<CTimeStatData>& row = it->second;
    if (hero->coolTimer.Contains(row->stat_uid)) return nullptr;
    hero->coolTimer.AddTimer(row->stat_uid, row->cooldown, hero);
    return row;
}

// Brings the hero back with baseline stats and full health, then rebuilds the whole party,
// including friends who had died before.
void UnitCamp::Revive() {
    gd->isDefeat = false;
    isRevived = true;
    HeroUnit* hero = Hero();
    if (hero) hero->ResetSkillCoolTime();
    SetHeroStat();
    if (hero) {
        hero->isDead = false;
        hero->isSkillActive = false;
        if (GameManager* stage = gm.Get()) stage->SetCamUnit(&hero->Owner());
    }
    if (UIManager* hud = Hud()) hud->SetUIHeroHpGage(false);
    if (hero) {
        hero->SetDivine(1, 100, false, 1);
    }
    // Must happen before CreateFriends, which drops the handles; the old units would otherwise
    // stay in the scene beside the new ones.
    for (FriendUnit* unit : GetFriendUnits())
        unit->Owner().Destroy();
    CreateFriends();
}

// Recreates one slot with a share of its health and adds the unit to tempDeadFriendUnitList, which
// the caller must have cleared so that skills go only to this round's units.
FriendUnit* UnitCamp::ReviveSlot(std::int32_t partyIdx, float revivalHp) {
    FriendUnit* unit = CreateFriend_unitData(partyIdx);
    if (!unit) return nullptr;
    StatManager& s = unit->statData;
    // The fraction is cut off: 1001 health at 0.5 gives 500.
    s.HealthPoint(static_cast<std::int64_t>(static_cast<float>(s.HealthPoint()) * revivalHp));
    tempDeadFriendUnitList.emplace_back(unit);
    return unit;
}

// The index is a position in the list of the dead, not a party slot. With slots {3, 0} dead, index
// 0 revives slot 3 and leaves {0}. An index out of range does nothing.
void UnitCamp::RevivalFriend(std::int32_t index, float revivalHp) {
    if (IsNoFriend()) return;
    if (index < 0 || static_cast<std::size_t>(index) >= deadFriendPartyIdxList.size()) return;
    tempDeadFriendUnitList.clear();
    const std::int32_t partyIdx = deadFriendPartyIdxList[static_cast<std::size_t>(index)];
    // A slot that can no longer be made (left the page, barred) leaves the list all the same.
    deadFriendPartyIdxList.erase(deadFriendPartyIdxList.begin() + index);
    if (!ReviveSlot(partyIdx, revivalHp)) return;
    SetSkillEffect_unit_option_target_friend(tempDeadFriendUnitList);
    SetSkillFriendToFriend(tempDeadFriendUnitList);
}

void UnitCamp::RevivalAllFriend(float revivalHp) {
    if (IsNoFriend()) return;
    tempDeadFriendUnitList.clear();
    // All slots are revived before any skill is applied, so the revived friends also count as
    // sources for each other.
    for (const std::int32_t partyIdx : deadFriendPartyIdxList)
        ReviveSlot(partyIdx, revivalHp);
    SetSkillEffect_unit_option_target_friend(tempDeadFriendUnitList);
    SetSkillFriendToFriend(tempDeadFriendUnitList);
    deadFriendPartyIdxList.clear();
}

// ---- time limit
// ----------------------------------------------------------------------------------------------

void UnitCamp::SetLimitTime() {
    if (gd->IsExtraDungeon()) {
        if (const StageEntryDB* entry = gd->GetExtraDungeonEntry())
            LimitTime = static_cast<float>(entry->StageTimeLimit);
    } else if (gd->IsChallengeTower()) {
        if (const ZoneDB* zone = gd->dicZoneDB.Find(pd->current_zone_id)) LimitTime = zone->boss_clear_time;
    }
    LimitTime_flew = 0.0f;
}

void UnitCamp::CalcLimitTime() {
    HeroUnit* hero = Hero();
    if (!hero || hero->isDead || LimitTime == 0.0f) return;
    LimitTime_flew += kLimitTick;
    GameManager* stage = gm.Get();
    if (LimitTime_flew < LimitTime) {
        if (UIManager* hud = Hud()) hud->SetStageLimitTime(LimitTime_flew, LimitTime);
        return;
    }
    // Running out of time is no defeat once the monsters are cleared.
    if (const MonCamp* monsters = stage ? stage->monCamp.Get() : nullptr; monsters && monsters->IsClear())
        return;
    if (UIManager* hud = stage ? stage->um.Get() : nullptr)
        if (LineMsg* line = hud->cLineMsg.Get()) line->SetMsg("TIME OVER", 3, 0);
    if (gd->IsExtraDungeon())
        hero->DefeatContinue(true);
    else
        hero->Defeat();
    // Restarting the count keeps the next tick from declaring the defeat again.
    LimitTime_flew = 0.0f;
}

// ---- boosts
// ----------------------------------------------------------------------------------------------------

namespace {
// Adds a boost computed by fill from the baseline, not from the live stats, so other buffs are not
// multiplied into it. A unit that already carries the uid is skipped, which keeps repeated calls
// from stacking.
template <class Fill>
void AddBoost(BaseUnit& unit, const char* uid, const UnitData* origin, Fill&& fill) {
    if (!origin || unit.statData.FindStat(uid)) return;
    auto delta = std::make_shared<BuffStat>();
    fill(*delta, *origin);
    // Set before the buff is handed over; RemoveStat later finds it by this uid.
    delta->SetUid(uid);
    unit.statData.AddStat(std::move(delta));
}

void ScaleTo(BaseUnit& unit, float scale, float time) {
    auto tween = engine::Tweens::Scale(unit.GetTransform(), scale, time);
    tween->SetEase(engine::Ease::InElastic);
}

void ShowAura(const engine::Handle<SpeedUpEffect>& aura, bool show) {
    if (SpeedUpEffect* effect = aura.Get()) {
        if (show)
            effect->Show();
        else
            effect->Hide();
    }
}
} // namespace

// Boosts attack and defense and enlarges the units. The scaling runs on every call, even where
// AddBoost finds the boost already present.
void UnitCamp::SetStatUp() {
    const auto fill = [this](BuffStat& d, const UnitData& o) {
        // The bonus is a whole number with its fraction cut off: attack 155 at a rate of 0.5 adds
        // 77.
        d.AddAttackPoint(static_cast<std::int64_t>(static_cast<float>(o.AttackPoint) * statUpAttackRate));
        d.AddDefensePoint(static_cast<std::int64_t>(static_cast<float>(o.DefensePoint) * statUpDefenseRate));
    };
    if (HeroUnit* hero = Hero()) {
        AddBoost(*hero, kStatUpUid, orgHeroData.get(), fill);
        ScaleTo(*hero, 1.2f, 0.2f);
    }
    for (FriendUnit* unit : GetFriendUnits()) {
        // partyIndex is used as a direct index, so it must lie between 0 and kPartySlots - 1.
        AddBoost(*unit, kStatUpUid, orgFriendDataList[static_cast<std::size_t>(unit->partyIndex)].get(),
                 fill);
        ScaleTo(*unit, 1.5f, 0.5f);
    }
    isStatUp = true;
}

void UnitCamp::RestoreStatUp() {
    isStatUp = false;
    if (HeroUnit* hero = Hero()) {
        hero->statData.RemoveStat(kStatUpUid);
        // 1.0 is the scale CreateUnit gave the unit.
        ScaleTo(*hero, 1.0f, 0.5f);
    }
    for (FriendUnit* unit : GetFriendUnits()) {
        unit->statData.RemoveStat(kStatUpUid);
        ScaleTo(*unit, 1.0f, 0.5f);
    }
}

// Works like SetStatUp but on attack and move speed. These are floats, so nothing is cut off: a
// speed of 1.5 at a rate of 0.5 adds 0.75.
void UnitCamp::SetSpeedUp() {
    const auto fill = [this](BuffStat& d, const UnitData& o) {
        d.AddAttackSpeed(o.AttackSpeed * speedUpAttackSpeedRate);
        d.AddMoveSpeed(o.MoveSpeed * speedUpMoveSpeedRate);
    };
    // Sleep mode only hides the aura; the speed bonus applies all the same.
    const bool showAura = !pd->IsSleepMode();
    if (HeroUnit* hero = Hero()) {
        AddBoost(*hero, kSpeedUpUid, orgHeroData.get(), fill);
        ShowAura(hero->cSpeedUp, showAura);
    }
    for (FriendUnit* unit : GetFriendUnits()) {
        AddBoost(*unit, kSpeedUpUid, orgFriendDataList[static_cast<std::size_t>(unit->partyIndex)].get(),
                 fill);
        ShowAura(unit->cSpeedUp, showAura);
    }
    isSpeedUp = true;
}

void UnitCamp::RestoreSpeedUp() {
    isSpeedUp = false;
    if (HeroUnit* hero = Hero()) {
        hero->statData.RemoveStat(kSpeedUpUid);
        // Hidden whatever the sleep mode is, as the mode may have changed since the boost began.
        ShowAura(hero->cSpeedUp, false);
    }
    for (FriendUnit* unit : GetFriendUnits()) {
        unit->statData.RemoveStat(kSpeedUpUid);
        ShowAura(unit->cSpeedUp, false);
    }
}

// ---- summoned units
// ------------------------------------------------------------------------------------------------

std::shared_ptr<UnitData> UnitCamp::MakeUnitData(BaseUnit* cUnit) {
    if (!cUnit) return nullptr;
    const std::shared_ptr<UnitData>& record = cUnit->statData.unitData;
    const FriendDB* row = gd->GetUnitFriendDB(record->UnitId);
    if (!row) return record;
    UnitData& d = *record;
    d.Name = row->data_name;
    d.Level = 1;
    d.Grade = row->unit_grade;
    // Current and maximum health both take the row's maximum, so the unit starts at full health.
    d.HealthPoint = d.MaxHealthPoint = static_cast<std::int64_t>(row->health_point_max);
    d.AttackPoint = static_cast<std::int64_t>(row->attack_point_max);
    d.DefensePoint = static_cast<std::int64_t>(row->defense_point_max);
    d.MoveSpeed = row->move_speed;
    d.AttackSpeed = 1;
    d.AttackDelay = row->attack_delay_max;
    d.CriticalRate = row->critical_rate;
    d.AvoidRate = row->avoid_rate;
    d.PiercePoint = row->pierce_point;
    d.AttackType = GameData::GetAttackAttrType(row->attack_type);
    // Stops at the shorter of the two lists; resistances the row does not cover keep their value.
    for (std::size_t i = 0; i < d.Resist.size() && i < row->resist.size(); ++i)
        d.Resist[i] = row->resist[i];
    return record;
}
