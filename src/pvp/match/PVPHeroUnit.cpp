/*
 * Builds one side's hero from a stored loadout record and lets it fight by itself.
 * SetOtherUserInfo must come first with a valid record, since the equipment, skill and clip steps
 * read user_info unchecked. Each frame OnUpdate first filters out pause, death and disabling
 * states, then advances the timers and either fights or moves. Damage and healing both go through
 * SetHealthPoint, which at zero hit points either revives the hero or starts the death fall. The
 * fall ends in CoDie_PVP, which reports the death to the match manager.
 */
#include "pvp/match/PVPHeroUnit.h"

#include "battle/BattleResources.h"
#include "battle/HeroServices.h"
#include "battle/ShotBase.h"
#include "data/GameData.h"
#include "data/CostumeTables.h"
#include "data/EquipTables.h"
#include "data/RelicTables.h"
#include "data/SkillTables.h"
#include "engine/ComponentType.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/template/TemplateLibrary.h"
#include "platform/Log.h"
#include "pvp/match/PVPBattleUI.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPUIManager.h"
#include "rules/RuleTypes.h"
#include "skills/CShotData.h"
#include "skills/HitBuf.h"
#include "skills/HitBufKinds.h"
#include "skills/HitOptionBase.h"
#include "skills/SkillPack.h"
#include "state/GX.h"
#include "state/OtherUserInfo.h"
#include "state/PersistData.h"
#include "wire/AccountReplyRecords.h"

#include <cmath>
#include <limits>

namespace {
using GameType::E_StatOption;

// An overflow needs two operands of the same sign, so the sign of b alone tells which limit was
// passed: the maximum plus 1 stays the maximum, the minimum plus -1 stays the minimum.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

/// The match manager a unit of the match is linked to.
PVPGameManager* PVPHeroUnit_Manager(const BaseUnit& unit) { return dynamic_cast<PVPGameManager*>(unit.pvpgm.Get()); }

// A list too short for the slot counts as no costume, so callers get null and never index past the
// end.
const AvatarDB* CostumeAt(const std::vector<std::string>& avatars, std::size_t i) {
    return i < avatars.size() ? HeroUnit::GetAvatarDBDependingOnAvatarShapeId(avatars[i]) : nullptr;
}
} // namespace

void PVPHeroUnit::DeclareMethods(engine::MethodTable& table) {
    HeroUnit::DeclareMethods(table);
    // SetDieKnockdown schedules this method by name alone, with no callable, so the string must
    // stay the same in both places.
    table.Add("CoDie_PVP", &PVPHeroUnit::CoDie_PVP);
}

// ---- creation, start and set-up ---------------------------------------------------------------

void PVPHeroUnit::OnCreate() {
    engine::GameObject* guard = Owner().FindChild("Guard");
    cGuard = guard ? guard->GetComponent<BoneGuard>() : nullptr;
    // Link, type and kind are set before Init and InitAnimator run, so both already see a PVP
    // hero. Without a manager pvpgm keeps its value.
    if (PVPGameManager* manager = GX::gd->GetPVPGameManagerComponent()) pvpgm = manager;
    pvpType = E_PVPType::PVP;
    unitType = E_UnitType::HERO;
    Init();
    InitAnimator();
}

void PVPHeroUnit::OnStart() { groundPosY = GetTransform().Position().y; }

void PVPHeroUnit::SetOtherUserInfo(std::shared_ptr<OtherUserInfo> info, std::int32_t idx) {
    prefabNum = idx;
    user_info = std::move(info);
    // A null record still replaces the old one, but the set-up ends here and leaves stats,
    // equipment and skills as they were.
    if (!user_info) return;
    const OtherUserOptionInfo& option = user_info->option_info;
    selectClassType = option.pvp_user_pair_type;
    LoadBoneMaterial(idx);
    // Sets hasRush from the new record, so it has to precede AttachRush.
    OnRushIfYouUseMeleeWeapon();
    AttachRush();
    // The base stats go in before equipment and skills, so that nothing those steps change on the
    // unit is overwritten by the copy.
    CopyStatData(statData.unitData.get(), &option.pvp_heroData);
    SetEquip();
    SetSkill();
    const auto& stats = option.pvp_sub_other_option.dic_stat_option;
    // A missing key leaves resistKnocked untouched; a stored 1 turns it on and another value turns
    // it off.
    if (const auto it = stats.find(static_cast<std::int32_t>(E_StatOption::KNOCK_IMMUNE)); it != stats.end())
        resistKnocked = it->second == 1;
    // Comes after SetEquip and SetSkill because it overrides clip names on the first normal attack
    // and the idle clip.
    SetIdleClipName();
}

// SetOtherUserInfo does not call this, so it has to be called separately once a record is set;
// without a record it does nothing.
void PVPHeroUnit::SetEquipSpecialOption() {
    if (user_info) GX::gd->SetEquipSpecialOption_Pvp(this, &user_info->option_info.pvp_list_skill_effect_id);
}

// The value 2 gives "Prefabs/Unit/PVP/PVPHero2/MatOrg/"; the closing slash lets LoadBoneMaterial
// append the part name directly.
std::string PVPHeroUnit::MaterialFolder(std::int32_t value) {
    return "Prefabs/Unit/PVP/PVPHero" + std::to_string(value) + "/MatOrg/";
}

void PVPHeroUnit::LoadBoneMaterial(std::int32_t value) {
    HeroMaterials& library = HeroMaterials::Of(GetEngine());
    const std::string folder = MaterialFolder(value);
    struct Part {
        engine::Material* HeroUnit::*loaded;
        engine::MaterialPtr PVPHeroUnit::*own;
        const char* name;
    };
    // Each row ties the inherited pointer to the loaded material, this unit's own material that it
    // replaces, and the file name in the folder. A new part needs all three.
    static constexpr Part kParts[] = {
        {&HeroUnit::mat_weapon, &PVPHeroUnit::org_mat_weapon, "weapon"},
        {&HeroUnit::mat_sub, &PVPHeroUnit::org_mat_sub, "sub"},
        {&HeroUnit::mat_helm, &PVPHeroUnit::org_mat_helm, "helm"},
        {&HeroUnit::mat_armor, &PVPHeroUnit::org_mat_armor, "armor"},
        {&HeroUnit::mat_body, &PVPHeroUnit::org_mat_body, "hero_body"},
        {&HeroUnit::mat_wing, &PVPHeroUnit::org_mat_wing, "wing"},
        {&HeroUnit::mat_muffler, &PVPHeroUnit::org_mat_muffler, "muffler"},
        {&HeroUnit::mat_shield, &PVPHeroUnit::org_mat_shield, "guard"},
        {&HeroUnit::mat_eye, &PVPHeroUnit::org_mat_eye, "eye"},
        {&HeroUnit::mat_headTail, &PVPHeroUnit::org_mat_headTail, "head_tail"},
        {&HeroUnit::mat_backDeco, &PVPHeroUnit::org_mat_backDeco, "back_deco"},
    };
    // The set-up may run before the unit's creation (its layer still hidden) has found its body.
    engine::BoneAnimator* bone =
        bone_animation ? bone_animation.Get() : Owner().GetComponentInChildren<engine::BoneAnimator>(true);
    // The loaded pointers are set even when no body is found; only the swap is left out then. The
    // shield is loaded but not swapped on the body.
    for (const Part& part : kParts) {
        engine::MaterialPtr material = library.Shared(folder + part.name);
        this->*part.loaded = material.get();
        if (bone && part.own != &PVPHeroUnit::org_mat_shield) bone->SwapMaterial(this->*part.own, material);
    }
}

// Copies by value, field by field, so the stored record is only read. A field added to UnitData
// reaches the PVP hero only if it is added here too.
void PVPHeroUnit::CopyStatData(UnitData* data, const UnitData* copy_data) {
    if (!data || !copy_data) return;
    data->UnitId = copy_data->UnitId;
    data->Name = copy_data->Name;
    data->HealthPoint = copy_data->HealthPoint;
    data->MaxHealthPoint = copy_data->MaxHealthPoint;
    data->AttackPoint = copy_data->AttackPoint;
    data->DefensePoint = copy_data->DefensePoint;
    data->AttackSpeed = copy_data->AttackSpeed;
    data->MoveSpeed = copy_data->MoveSpeed;
    data->AttackDelay = copy_data->AttackDelay;
    data->CriticalRate = copy_data->CriticalRate;
    data->CriticalPoint = copy_data->CriticalPoint;
    data->AvoidRate = copy_data->AvoidRate;
    data->Grade = copy_data->Grade;
    data->Level = copy_data->Level;
    data->PiercePoint = copy_data->PiercePoint;
    data->AttackType = copy_data->AttackType;
    data->BlockRate = copy_data->BlockRate;
    data->BlockDamageBaseRate = copy_data->BlockDamageBaseRate;
    data->SkillPoint = copy_data->SkillPoint;
    data->SkillCoolDown = copy_data->SkillCoolDown;
    data->FriendAttackPoint = copy_data->FriendAttackPoint;
    data->FriendDefensePoint = copy_data->FriendDefensePoint;
    data->FriendHealthPoint = copy_data->FriendHealthPoint;
    data->EliteBossAttackPoint = copy_data->EliteBossAttackPoint;
    // The loop is bounded by the destination, so the source needs at least as many entries.
    for (std::size_t i = 0; i < data->Resist.size(); ++i) data->Resist[i] = copy_data->Resist[i];
}

// Item slots 0, 1 and 7 hold weapon, sub item and shoes, and an empty slot is a null entry.
// Costume slots 0 to 3 and 10 dress weapon, sub item, helm, armor and wing. Each template is
// loaded before the call that reads it: template_weapon before the clip names, template_shield
// before the shield texture.
void PVPHeroUnit::SetEquip() {
    const OtherUserOptionInfo& option = user_info->option_info;
    const auto& items = option.pvp_user_items;
    const auto& avatars = option.pvp_user_avatars;
    const std::string sex = user_info->user_info ? user_info->user_info->user_sex : std::string();
    GameData& gd = GX::gd;
    const auto& weapon = items[0];
    const EquipDB* weaponRow = weapon ? gd.GetEquipDB(weapon->item_id) : nullptr;
    LoadTemplateWeaponAndSetWeaponType(weapon ? weapon->item_id : std::string(), false);
    SetClipNameFromTemplateWeapon(template_weapon.Get(), std::string(), std::string());
    SetWeaponMainTexture(CostumeAt(avatars, 0), weaponRow);
    const auto& sub = items[1];
    LoadTemplateShieldAndSetShield(sub ? sub->item_id : std::string());
    SetShieldAndShieldMainTexture(template_shield.Get());
    SetSubMainTexture(CostumeAt(avatars, 1), static_cast<bool>(sub), weaponRow);
    SetHelmMainTexture(CostumeAt(avatars, 2), sex);
    SetArmorMainTexture(CostumeAt(avatars, 3), sex);
    SetWingMainTexture(CostumeAt(avatars, 10));
    const auto& shoes = items[7];
    LoadTemplateDashShotAndSetDash(shoes ? gd.GetEquipDB(shoes->item_id) : nullptr, false);
}

// Classes count from 1 and rows from 0, so class 3 reads row 2. Within a row the entries are
// normal attack, active, special and buff skill. The fallback to class 1 still needs one row to
// exist.
void PVPHeroUnit::SetSkill() {
    const OtherUserOptionInfo& option = user_info->option_info;
    std::int32_t heroClass = option.pvp_user_pair_type;
    if (heroClass < 1 || heroClass > static_cast<std::int32_t>(option.pvp_user_skills.size())) {
        // A weapon of another pair type (the base weapon's 5) has no skill row of its own.
        platform::Log::Warning("PVPHeroUnit: hero class " + std::to_string(heroClass) + " has no skill row; class 1");
        heroClass = 1;
    }
    const auto& row = option.pvp_user_skills[static_cast<std::size_t>(heroClass - 1)];
    LoadSkill_NormalAttack(row[0], heroClass);
    LoadSkill_Active(row[1], heroClass);
    // Special and buff skills share one template for all classes (class 0), as on the stage.
    LoadSkill_Special(row[2], 0);
    LoadSkill_Buff(row[3], 0);
    SetVehicleSkillEffect();
}

// Follows each vehicle to its passive skill and on to that skill's effects. A vehicle or effect
// without a table row is skipped, and the others still apply.
void PVPHeroUnit::SetVehicleSkillEffect() {
    const GameData& gd = GX::gd;
    for (const std::string& vehicleId : user_info->option_info.pvp_sub_other_option.list_vehicle) {
        const VehicleDB* vehicle = gd.GetVehicleDB(vehicleId);
        const NewSkillDB* skill = vehicle ? gd.GetNewSkillDB(vehicle->passive_skill_id) : nullptr;
        if (!skill) continue;
        for (const std::string& effectId : skill->add_effectList) {
            // "0" stands for an empty place in the effect list.
            if (effectId == "0") continue;
            const SkillEffectDB* effect = gd.skillEffectDBDic.Find(effectId);
            if (!effect) continue;
            if (effect->apply_type == "unit_option" || effect->apply_type == "enemy_hit_option")
                GX::gd->SetUnitOption_SkillEffect(effect, this, -1);
            // Checked apart from apply_type, so one effect can both change a unit option and turn
            // on the meteor. With several meteor effects the last one sets the rate, and the cast
            // drops its fraction.
            if (effect->skill_code == "meteor") {
                arti_vehicle_meteor = true;
                rate_vehicle_meteor = static_cast<std::int32_t>(effect->incidence_rate);
                obj_perfab_meteor = engine::TemplateLibrary::Of(GetEngine())
                                        .Load("Prefabs/MagicShot/Artifact/MeteorStorm/MeteorStorm");
            }
        }
    }
}

// A weapon costume takes precedence over the weapon itself, and "~" in a clip name means keep the
// current clip. Only the first normal attack gets the new clip; later ones in the list keep
// theirs.
void PVPHeroUnit::SetIdleClipName() {
    const OtherUserOptionInfo& option = user_info->option_info;
    const GameData& gd = GX::gd;
    if (const AvatarDB* costume = CostumeAt(option.pvp_user_avatars, 0)) {
        if (shot_normalAttackList.empty()) return;
        if (costume->clip_name != "~") shot_normalAttackList.front()->clip_name = costume->clip_name;
        if (costume->idle_clip_name != "~") clip_name_idle = costume->idle_clip_name;
        return;
    }
    const auto& weapon = option.pvp_user_items[0];
    const EquipDB* row = weapon ? gd.GetEquipDB(weapon->item_id) : nullptr;
    const EquipDB* basic = row ? gd.GetBasicWeaponDB(*row) : nullptr;
    // Here "~" as attack clip keeps the idle clip too, while the costume branch judges the two
    // names separately.
    if (!basic || basic->clip_name == "~") return;
    if (!shot_normalAttackList.empty()) shot_normalAttackList.front()->clip_name = basic->clip_name;
    clip_name_idle = basic->idle_clip_name;
}

// The map belongs to the record, so the pointer is good only while that record lives; null means
// no record is set.
const std::map<std::int32_t, std::int32_t>* PVPHeroUnit::PvpStatOptions() const {
    return user_info ? &user_info->option_info.pvp_sub_other_option.dic_stat_option : nullptr;
}

// Pair type 1 alone has the rush; a hero without a record has none.
void PVPHeroUnit::OnRushIfYouUseMeleeWeapon() {
    hasRush = user_info && user_info->option_info.pvp_user_pair_type == 1;
}

// ---- frame step ----------------------------------------------------------------------------------

bool PVPHeroUnit::MatchPaused() const {
    // A unit without a manager counts as not paused.
    const PVPGameManager* manager = PVPHeroUnit_Manager(*this);
    return manager && manager->isPause;
}

// bStop divides the frame: a stopped hero tries skills and attacks, a moving one rushes or walks.
void PVPHeroUnit::OnUpdate() {
    if (Update_CheckFirstState()) return;
    bStop = IsStop();
    if (forceStop) {
        Update_IdleAnimation();
        return;
    }
    clip_move = clip_name_move;
    // Runs after the checks above, so cooldowns and the colour timer stand still while the hero is
    // paused, disabled or held by forceStop.
    Update_ElapseTime();
    if (bStop) {
        // Only a dash of collision type STOP has its slide cut off here; other dashes slide on.
        if (tweenSlide && isDash && dashCollsionType == E_CollisionType::STOP) {
            tweenSlide->Kill();
            tweenSlide.reset();
        }
        if (isDash) return;
        Update_CheckSpecialSkill();
        // A skill that starts takes the whole frame, so no normal attack or position step follows
        // it.
        if (Update_HeroSkillAuto()) return;
        Update_HeroAttackAuto();
        Update_MovePosition();
        return;
    }
    if (isDash) return;
    Update_CheckRush(true);
    Update_MoveAnimation();
    Update_MovePosition();
}

// Returns true when the frame must end here. Paused outside BATTLE, the hero idles in its default
// colour; paused during BATTLE, it gets no idle call and just skips its step.
bool PVPHeroUnit::Update_CheckFirstState() {
    const PVPGameManager* manager = PVPHeroUnit_Manager(*this);
    const bool paused = MatchPaused();
    if (manager && manager->e_pvp_type_battle != PVPGameManager::E_Pvp_Battle_Type::BATTLE && paused) {
        Update_IdleAnimation();
        SetDefaultColor();
        return true;
    }
    if (currUnitColorTime > unitColorTime) SetDefaultColor();
    if (paused || isDead || unable || CheckUnabled()) return true;
    PVPStepCollsion();
    return false;
}

// The timers count up from the last use and are compared with their limits elsewhere, so a use
// resets its timer to 0.
void PVPHeroUnit::Update_ElapseTime() {
    const float dt = GetEngine().GetTime().DeltaTime();
    currRushTime += dt;
    currAttackCoolTime += dt;
    currAutoSkillCoolTime += dt;
    for (float& elapsed : elapsed_skill_cool_time) elapsed += dt;
    if (unitColorTime > 0.0f) currUnitColorTime += dt;
}

// Pushes the hero back when it has passed the front unit of the other side. A missing collider
// counts as zero width. With offsets 0 and widths 1, a direction 1 hero at 2.0 and a front unit at
// 1.2 give 1.7 - 2.5 = -0.8, so the hero moves back 0.9 to 1.1. Overlapping boxes alone cause no
// push while the gap is not negative.
void PVPHeroUnit::PVPStepCollsion() {
    // The death fall is exempt, as the last step would destroy the knockdown that carries it.
    if (isDieKnockdown) return;
    const PVPGameManager* manager = PVPHeroUnit_Manager(*this);
    BaseUnit* front = manager ? manager->GetTheLastUnit(direction) : nullptr;
    if (!front) return;
    const engine::BoxCollider2D* mine = coll2d.Get();
    const engine::BoxCollider2D* theirs = front->coll2d.Get();
    const float x = GetTransform().Position().x;
    const float o = mine ? mine->offset.x : 0.0f;
    const float w = mine ? mine->WorldBox().Size().x : 0.0f;
    const float x2 = front->GetTransform().Position().x;
    const float o2 = theirs ? theirs->offset.x : 0.0f;
    const float w2 = theirs ? theirs->WorldBox().Size().x : 0.0f;
    const float gap = direction == 1 ? (x2 - (o2 - w2 / 2)) - (x + (o + w / 2))
                                     : (x - (o - w / 2)) - (x2 + (o2 + w2 / 2));
    if (gap >= 0.0f) return;
    engine::Vec3 p = GetTransform().Position();
    // The extra 0.1 leaves a small positive gap, so the same positions do not trigger another push
    // next frame.
    p.x += (direction == 1 ? -1.0f : 1.0f) * (std::fabs(gap) + 0.1f);
    GetTransform().SetPosition(p);
    if (HitBuf* knock = GetDebuf(E_BufState::KNOCKDOWN)) knock->Owner().Destroy();
}

// Tries the five skills once each from a random start, wrapping round: a start of 3 gives 3, 4, 0,
// 1, 2. The first that accepts ends the search.
bool PVPHeroUnit::Update_HeroSkillAuto() {
    if (currAutoSkillCoolTime <= autoSkillCoolTime) return false;
    const std::int32_t start = GetEngine().GetRandom().Range(0, 5);
    for (std::int32_t i = 0; i < 5; ++i)
        if (Skill((start + i) % 5)) {
            currAutoSkillCoolTime = 0.0f;
            return true;
        }
    // Reset even when no skill could start, so the next round of tries waits the full cooldown
    // instead of running every frame.
    currAutoSkillCoolTime = 0.0f;
    return false;
}

// ---- attacks -------------------------------------------------------------------------------------

void PVPHeroUnit::CoAttackAuto() {
    // Checked again for every shot of a sequence, so a hero that dies between two shots stops the
    // chain.
    if (shot_normalAttackList.empty() || isDead) return;
    const std::int32_t a = AttackSequence();
    const SkillPack* pack = cSkillPack_normalAttack.Get();
    // A SEQ_MANUAL pack fires its shots one after another, each followed by its own delay. With
    // three shots, indexes 0 and 1 schedule the next one and index 2 falls through to the normal
    // attack delay.
    if (pack && pack->fireType == CShotFireType::SEQ_MANUAL && static_cast<std::size_t>(a) + 1 < pack->shot_base.size()) {
        CallLater("CoAttackAuto", pack->shot_base[static_cast<std::size_t>(a)].delay, [this] { CoAttackAuto(); });
        return;
    }
    CallLater("AttackDelayedComplete", CalcAttackDelayTime(statData.AttackDelay()),
              [this] { AttackDelayedComplete(); });
}

// Plays the current normal attack, moves curAttackIdx on and returns the index just played, which
// CoAttackAuto needs to find the delay.
std::int32_t PVPHeroUnit::AttackSequence() {
    SkillPack* pack = cSkillPack_normalAttack.Get();
    if (shot_normalAttackList.empty()) return 0;
    const auto n = static_cast<std::int32_t>(shot_normalAttackList.size());
    // curAttackIdx wraps by the pack's shot count, which may differ from the list's length, so it
    // is clamped before indexing.
    const std::int32_t i = std::clamp(curAttackIdx, 0, n - 1);
    const CShotData& shot = *shot_normalAttackList[static_cast<std::size_t>(i)];
    shotRange = shot.shot_range;
    if (pack) stopRange = pack->stopRange;
    clip_name_attack = shot.clip_name;
    if (pack) SetClipSpeed(pack->shot_base, i);
    curAttackClipTime = GetClipTime(clip_name_attack);
    AttackPlayStyle(E_AttackStyle::ATTACK_NORMAL);
    const auto sets = pack && !pack->shot_base.empty() ? static_cast<std::int32_t>(pack->shot_base.size()) : n;
    curAttackIdx = (i + 1) % sets;
    AttackArtifact();
    // SetHealthPoint takes a signed change, so only a positive recovery is passed on; a negative
    // one would count as damage.
    if (const std::int64_t heal = GetRecoveryHealth(statData.MaxHealthPoint()); heal > 0) SetHealthPoint(heal);
    return i;
}

void PVPHeroUnit::AttackArtifact() {
    // A rate of 30 lets rolls 0 to 29 through, and a rate of 0 lets none through.
    if (!arti_vehicle_meteor || GetEngine().GetRandom().Range(0, 100) >= rate_vehicle_meteor) return;
    if (engine::GameObject* meteor = obj_perfab_meteor.Get()) StartRoutine(AttackShot(meteor));
}

// Pause, death, stun, freezing and knockdown block even a forced action. isForce lifts only the
// later checks for guard, dash, running skill and counter.
bool PVPHeroUnit::IsNotAbleToAct(bool isForce) {
    if (MatchPaused() || isDead || unable || GetDebuf(E_BufState::STUN) || GetDebuf(E_BufState::FREEZING))
        return true;
    const bool knocked = GetDebuf(E_BufState::KNOCKDOWN) != nullptr;
    if (knocked || isForce) return knocked;
    if (isGuard || isDash || isSkill || isSkillActive) return true;
    return isCounter;
}

// ---- hits, hit points and death -------------------------------------------------------------------

void PVPHeroUnit::SetHealthPoint(std::int64_t point) {
    // point is a change, not the new value: at 80 of 100, +50 is capped at 100 and -30 leaves 50.
    // Dead or ignored units take neither damage nor healing.
    if (isDead || isIgnore) return;
    std::int64_t hp = SaturatingAdd(statData.HealthPoint(), point);
    if (hp > statData.MaxHealthPoint()) hp = statData.MaxHealthPoint();
    statData.HealthPoint(hp);
    if (PVPGameManager* manager = PVPHeroUnit_Manager(*this))
        if (PVPUIManager* ui = manager->cUIManager.Get())
            if (PVPBattleUI* hud = ui->cBattleUI.Get()) hud->SetHeroHpBar(hp, statData.MaxHealthPoint(), direction);
    // The higher callback is reached only when the lower one is set as well; hit points equal to
    // checkHp count as lower.
    if (checkHpLowerCallBack) {
        if (static_cast<float>(hp) <= checkHp)
            checkHpLowerCallBack(this);
        else if (checkHpHigherCallBack)
            checkHpHigherCallBack(this);
    }
    // Read again from statData instead of hp, because a callback above may have changed it.
    if (statData.HealthPoint() > 0) return;
    statData.HealthPoint(0);
    // Revival is tried while isDead is still false, since SetHealthPoint refuses any healing for a
    // dead unit. Only when it is declined does the death become final.
    if (!CheckRevival()) {
        isDead = true;
        SetDieKnockdown(0.5f, 1.0f, 0.2f);
    }
}

// True means the skill was ready and has been activated, and the caller then leaves the unit
// alive. Without a manager or a ready skill the unit dies.
bool PVPHeroUnit::CheckRevival() {
    PVPGameManager* manager = PVPHeroUnit_Manager(*this);
    if (!manager || !manager->IsReadySpecialSkills("yggdrasil", this, direction)) return false;
    manager->ActiveSpecialSkill("yggdrasil", this, direction);
    return true;
}

void PVPHeroUnit::Hited(engine::GameObject* shotObject) {
    if (isIgnore || isInvincible || !shotObject) return;
    // Options are gathered as handles first, because a hit may destroy the object or its
    // components; each handle is resolved again just before use.
    std::vector<engine::Handle<HitOptionBase>> options;
    for (const auto& component : shotObject->Components())
        if (auto* option = dynamic_cast<HitOptionBase*>(component.get())) options.emplace_back(option);
    // An object without hit options is no hit, so neither the shot nor the callback is told. An
    // object with options but no ShotBase still hits, with a null shot.
    if (options.empty()) return;
    ShotBase* shot = shotObject->GetComponent<ShotBase>();
    if (shot) shot->HitedOption(this);
    if (onHitedCallBack) onHitedCallBack(this);
    for (const auto& handle : options) {
        // Once one option has killed the hero, the rest are dropped.
        if (isDead) break;
        if (HitOptionBase* option = handle.Get()) option->Hited(this, shot);
    }
}

void PVPHeroUnit::SetDieKnockdown(float height, float dist, float time) {
    if (!snd_die_knockdown.empty())
        engine::Audio::Of(GetEngine()).PlayOneShot(snd_die_knockdown, GX::pd->sfxVolume);
    isDieKnockdown = true;
    // Scheduled before the early return below, so a hero already knocked down, or one whose effect
    // cannot be made, still dies. A fall of 0.2 leads to death after 0.7 seconds.
    CallLater("CoDie_PVP", time + 0.5f);
    if (engine::BoxCollider2D* body = coll2d.Get()) body->SetEnabled(false);
    // A knockdown already running serves as the fall; no second one is added.
    if (GetDebuf(E_BufState::KNOCKDOWN)) return;
    if (engine::GameObject* knock = BattleResources::Instance("KNOCKDOWN", &Owner())) {
        knock->SetName("KNOCKDOWN");
        knock->GetTransform().SetLocalPosition({0, 0, -0.001f});
        if (auto* flight = knock->GetComponent<HitBufKnockdown>()) flight->Run(this, height, dist, 0.0f, time, nullptr);
    }
}

void PVPHeroUnit::CoDie_PVP() {
    // The manager is told before Die runs, so it counts the unit before Die changes it.
    if (PVPGameManager* manager = PVPHeroUnit_Manager(*this)) manager->UnitDead(this, direction);
    Die();
}
