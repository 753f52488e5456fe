/*
 * Runs a companion that walks with the hero, fights when it has to stop, and uses timed skills in
 * place of normal attacks. The attack record built from the shot template at creation is shared by
 * the normal attack and by the skill set-up, so it must exist before OnStart. Each frame checks
 * for pause and defeat, advances the clocks, then either fights or walks. Health changes go
 * through the base unit first and then trigger low-health effects, while death may set off a
 * special skill. PVP matches use the same class, with a separate health display and hooks in place
 * of the stage.
 */
#include "battle/FriendUnit.h"
#include "engine/template/TemplateFields.h"

#include "battle/Rsc.h"
#include "battle/ShotBase.h"
#include "battle/UnitMoveOption.h"
#include "data/GameData.h"
#include "data/SkillTables.h"
#include "data/UnitTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "skills/FriendSkillFactory.h"
#include "skills/HitOptionBase.h"
#include "skills/SkillEffectHooks.h"
#include "state/GX.h"
#include "ui/BuffIconManager.h"
#include "skills/CShotData.h"
#include "battle/GameManager.h"
#include "battle/PvpFriendHpBar.h"
#include "battle/PvpMatchHooks.h"
#include "battle/MonCamp.h"

#include <cmath>

namespace {
constexpr const char* kNecromancer = "necromancer_power_1";
constexpr const char* kLowHealthKeys[] = {"health_down_recovery", "health_down_defense_rate_up"};

/// A fill ratio for a gauge: negative or not-a-number counts as 0.
float GaugeRatio(float ratio) {
    // Not-a-number fails the comparison, so 0 divided by 0 ends up as an empty gauge.
    return ratio >= 0.0f ? ratio : 0.0f;
}
} // namespace

void RegisterPartyTemplateTypes() {
    engine::TemplateTypes::Register<FriendUnit>();
    engine::TemplateTypes::Register<UnitMoveOption>();
    engine::TemplateTypes::Register<SpeedUpEffect>();
}

// ---- set-up ---------------------------------------------------------------------------------

FriendUnit::FriendUnit() = default;
FriendUnit::FriendUnit(const FriendUnit&) = default;

void FriendUnit::OnCreate() {
    BaseUnit::OnCreate();
    // Loading here rather than in OnStart lets SetNewSkill find the normal attack's record when a
    // hit option needs it.
    LoadShot();
}

void FriendUnit::LoadShot() {
    // Cleared first, so a unit without a shot template has no record and AttackPlayStyle does
    // nothing. A template that lacks a ShotBase still gets a record, with range 0.
    s3_shot_attack.reset();
    engine::GameObject* templ = template_shot.Get();
    ShotBase* shot = templ ? templ->GetComponent<ShotBase>() : nullptr;
    if (!templ) return;
    auto record = std::make_shared<CShotData>();
    record->shot_base = shot;
    record->clip_name = std::string(ClipAttackName(template_shot_clipname));
    record->shot_range = shot ? shot->shotRange : 0.0f;
    s3_shot_attack = record;
    shotRange = record->shot_range;
}

void FriendUnit::PVPLoadShot(std::int32_t /*attrIdx*/) {
    // The index is not used: a PVP unit loads the same shot as any other.
    LoadShot();
}

void FriendUnit::OnStart() {
    using GameType::E_SceneType;
    const GameData& gd = GX::gd;
    if (!isSummonUnit) SetNewSkill();
    if (gd.curScene == E_SceneType::INTRO || !gd.isLoaded) {
        unitType = E_UnitType::FRIEND;
        // A direction that was already set, for example by SetDir, is kept.
        if (direction == 0) direction = 1;
        targetLayer = engine::Layers::Mask({"MonsterLayer"});
    }
    if (gd.curScene == E_SceneType::GAME_PLAY) {
        if (gm) AttachHpSpBar("HpSpBar");
        AttachSpeedUp();
    }
    AttachRush();
    AttachSuicide();
    SetAggressive();
}

void FriendUnit::AttachHpSpBar(std::string_view resName) {
    engine::GameObject& self = Owner();
    engine::GameObject* bar = self.FindChild(resName);
    if (!bar) {
        // A new bar: its fills and buff row are read once, here; a bar that exists keeps
        // what was read when it was made.
        bar = Rsc::Instance(resName);
        if (!bar) return;
        bar->SetParent(&self, false);
        // The search at the top finds the bar by this name; without it a second call could build
        // another bar.
        bar->SetName(std::string(resName));
        bar->GetTransform().SetLocalPosition({GetHpLocalPosX(), GetHpLocalPosY(), 0});
        spr_hp_fg = bar->FindChild(kHpFill);
        spr_sp_fg = bar->FindChild(kAttackFill);
        buffMgr = bar->GetComponentInChildren<BuffIconManager>(true);
        hpspBar = bar;
        // Both handles refer to the same object, so code that works with either one reaches this
        // bar.
        hpBar = bar;
    }
    if (engine::GameObject* shown = hpspBar.Get()) shown->SetActive(true);
}

void FriendUnit::AttachSpeedUp() {
    engine::GameObject& self = Owner();
    engine::GameObject* aura = self.FindChild("SpeedUp");
    if (!aura) {
        aura = Rsc::Instance("SpeedUp");
        if (aura) {
            aura->SetParent(&self, false);
            aura->SetName("SpeedUp");
            aura->GetTransform().SetLocalPosition({0, 0, 0});
            // Only a newly made aura is hidden here; one that is already a child keeps its current
            // state.
            aura->SetActive(false);
        }
    }
    // Cleared before the test below, so a failed load leaves no old effect behind.
    cSpeedUp = nullptr;
    if (!aura) return;
    // The aura's look is the template's; its show and hide are the effect component's.
    SpeedUpEffect* effect = aura->GetComponent<SpeedUpEffect>();
    cSpeedUp = effect ? effect : &aura->AddComponent<SpeedUpEffect>();
}

// Walks from the unit's row to its skills and from each skill to its effects, sending each effect
// to the handler for its apply_type. Missing rows and effects aimed at anything but self or enemy
// are skipped, so incomplete data costs one skill or effect and not the whole set-up.
void FriendUnit::SetNewSkill() {
    const GameData& gd = GX::gd;
    const FriendDB* row = gd.dicUnitFriendDB.Find(statData.UnitId());
    if (!row) return;
    const SkillEffectHooks& hooks = SkillEffectHooks::Current();
    for (const std::string& skillId : row->skill_id) {
        if (skillId == "~") continue;
        const NewSkillDB* skill = gd.newSkillDBDic.Find(skillId);
        if (!skill) continue;
        // Declared per skill, so the effects of one skill build on the same shot and nothing
        // carries over to the next skill.
        std::shared_ptr<CShotData> skillShot;
        for (const std::string& effectId : skill->add_effectList) {
            const SkillEffectDB* effect = gd.skillEffectDBDic.Find(effectId);
            if (!effect || (effect->target_1 != "self" && effect->target_1 != "enemy")) continue;
            const std::string& apply = effect->apply_type;
            if (apply == "stat_option") {
                hooks.SetStatOption_FriendSkillEffect(effect, this, -1);
            } else if (apply == "unit_option" || apply == "enemy_hit_option") {
                hooks.SetUnitOption_SkillEffect(effect, this, -1);
            } else if (apply == "shot_option") {
                skillShot = SetShotOption_FriendSkillEffect(*effect, this, skillShot,
                                                            static_cast<float>(skill->cooltime), -1);
            } else if (apply == "hit_option") {
                // The order of the effect list matters. A hit option listed after a shot option
                // goes onto that skill's shot; with no shot before it, it goes onto the normal
                // attack's record and so affects normal attacks.
                if (!skillShot) skillShot = s3_shot_attack;
                hooks.SetHitOption_SkillEffect(std::nullopt, effect, skillShot.get());
            }
        }
    }
}

void FriendUnit::SetPVPUnit(engine::Component* pvp) {
    pvpgm = pvp;
    // This value also switches off the warp to the hero and the automatic HpSpBar in CalcHpGage.
    pvpType = E_PVPType::PVP;
}

void FriendUnit::Attach_PVP_HpBar(engine::Component* bar) {
    pvp_friend_hpBar = bar;
    if (auto* cell = dynamic_cast<PvpFriendHpBar*>(bar)) cell->SetData(this);
}

void FriendUnit::SetUnit(std::int32_t dir, std::int32_t attrIdx) {
    SetDirection(dir);
    const bool right = dir >= 1;
    // The side decides both layers together: dir 1 puts the unit on UnitLayer aiming at
    // MonsterLayer, and -1 does the reverse. Two companions on opposite sides can therefore hit
    // each other.
    targetLayer = engine::Layers::Mask({right ? "MonsterLayer" : "UnitLayer"});
    Owner().SetLayer(engine::Layers::NameToLayer(right ? "UnitLayer" : "MonsterLayer"));
    PVPLoadShot(attrIdx);
    unitType = E_UnitType::FRIEND;
}

void FriendUnit::SetDir(std::int32_t dir) {
    direction = dir;
    engine::Vec3 s = GetTransform().LocalScale();
    // The horizontal scale is replaced, not just its sign: 1.5 becomes 1 or -1. A dir of 0 would
    // flatten the unit.
    s.x = static_cast<float>(dir);
    GetTransform().SetLocalScale(s);
}

// ---- frame step ---------------------------------------------------------------------------------

void FriendUnit::OnUpdate() {
    // Returning before the clocks advance means that pause, a disabled state or defeat also
    // freezes the attack delay and the skill timers.
    if (Update_CheckFirstState()) return;
    Update_ElapseTime();
    SetUIAttackGauge();
    if (IsStop()) {
        if (!forceStop) {
            Update_BattleNormal();
        } else {
            if (bWaitingState) Update_Waiting();
            Update_IdleAnimation();
        }
        return;
    }
    GameManager* stage = gm.Get();
    // The warp check runs only on frames when the unit is free to walk, so a companion that is
    // fighting is not pulled away.
    if (pvpType != E_PVPType::PVP && stage)
        if (BaseUnit* hero = stage->cHero.Get())
            CheckWarpToHero(GetTransform().Position().x - hero->GetTransform().Position().x);
    Update_CheckRush(true);
    Update_MoveAnimation();
    // Movement is tied to the move clip, so the unit does not slide forward while another clip is
    // playing.
    if (IsAniPlaying(clip_name_move)) Move(statData.MoveSpeed());
}

bool FriendUnit::Update_CheckFirstState() {
    if (CheckPause()) return true;
    GameManager* stage = gm.Get();
    const MonCamp* monsters = stage ? stage->monCamp.Get() : nullptr;
    // In a boss stage a slide is cut off as soon as the unit collides, since the tween would
    // otherwise go on changing its position.
    if (pvpType == E_PVPType::PVE && monsters && monsters->bBossStage && tweenSlide && IsCollision()) {
        tweenSlide->Kill();
        tweenSlide.reset();
    }
    if (CheckUnabled()) return true;
    return GX::gd->isDefeat;
}

void FriendUnit::Update_ElapseTime() {
    const float dt = GetEngine().GetTime().DeltaTime();
    attackElapsedTime += dt;
    currRushTime += dt;
    for (const auto& skill : friendTimerSkillList)
        if (skill) skill->currTime += dt;
    // The cap keeps the gauge ratio at 1 or below and stops waiting time from piling up. If the
    // delay then grows from 2 to 3 seconds, a unit capped at 2 still has to wait one more second.
    if (attackElapsedTime > attackDelayTime) attackElapsedTime = attackDelayTime;
}

void FriendUnit::Update_BattleNormal() {
    if (IsAniPlaying(clip_name_attack)) return;
    // Worked out again on each idle frame, so a change in attack speed counts at once and not only
    // after the next attack.
    attackDelayTime = CalcAttackDelayTime(statData.AttackDelay());
    if (attackElapsedTime >= attackDelayTime) {
        attackElapsedTime = 0.0f;
        // The first ready skill in list order takes the place of the normal attack. Only one fires
        // per attack delay; others that are ready keep their time and wait for the next turn.
        for (const auto& skill : friendTimerSkillList) {
            if (!skill || !skill->IsReady()) continue;
            const std::shared_ptr<FriendTimerSKill> keep = skill; // the list may change while it fires
            keep->Active(this);
            keep->currTime = 0.0f;
            return;
        }
        AttackPlayStyle(E_AttackStyle::ATTACK_NORMAL);
    } else if (!IsAniPlaying(clip_name_idle) && !bHitedAni) {
        AniPlay(clip_name_idle);
    }
}

void FriendUnit::AttackPlayStyle(E_AttackStyle style) {
    if (!s3_shot_attack) return;
    attackStyle = style;
    clip_name_attack = s3_shot_attack->clip_name;
    AttackPlay(s3_shot_attack);
}

void FriendUnit::SkillPlay(std::shared_ptr<CShotData> cShot, E_AttackStyle style) {
    attackStyle = style;
    // The frame step watches this name to see whether an attack is still playing, so it must match
    // the clip of the shot being fired. Without a shot the earlier name stays.
    if (cShot) clip_name_attack = cShot->clip_name;
    AttackPlay(std::move(cShot));
}

void FriendUnit::CheckWarpToHero(float dist) {
    // The sign does not matter, and a distance of exactly kWarpDistance does not warp.
    if (std::fabs(dist) <= kWarpDistance) return;
    GameManager* stage = gm.Get();
    const BaseUnit* hero = stage ? stage->cHero.Get() : nullptr;
    if (!hero) return;
    engine::Vec3 p = GetTransform().Position();
    // Only x changes, to a random point within 1 of the hero: a hero at 10 gives 9 to 11, so
    // several companions rarely land on one spot.
    p.x = hero->GetTransform().Position().x + GetEngine().GetRandom().Range(-1.0f, 1.0f);
    GetTransform().SetPosition(p);
}

// ---- bar ---------------------------------------------------------------------------------------

void FriendUnit::SetUIAttackGauge() {
    if (!hpspBar) return;
    // The fill is expressed as an offset: 0 is full, -0.5 is half and -1 is empty.
    spClipX = -(1.0f - GaugeRatio(attackElapsedTime / attackDelayTime));
}

void FriendUnit::CalcHpGage() {
    // The PVP display is updated first, because such a unit may have no fill sprite of its own and
    // would return below.
    if (auto* cell = dynamic_cast<PvpFriendHpBar*>(pvp_friend_hpBar.Get()))
        cell->SetHpBar(statData.HealthPoint(), statData.MaxHealthPoint());
    if (!spr_hp_fg && pvpType != E_PVPType::PVP) AttachHpSpBar("HpSpBar");
    if (!spr_hp_fg) return;
    // Both values are converted before dividing, as whole numbers would give 0 for anything under
    // full health. With 150 of 200 the ratio is 0.75 and the offset -0.25.
    const float ratio =
        static_cast<float>(statData.HealthPoint()) / static_cast<float>(statData.MaxHealthPoint());
    hpClipX = -(1.0f - GaugeRatio(ratio));
}

// ---- hits, hit points and death ----------------------------------------------------------------------

void FriendUnit::Hited(engine::GameObject* shotObject) {
    if (!shotObject) return;
    std::vector<engine::Handle<HitOptionBase>> options;
    for (const auto& component : shotObject->Components())
        if (auto* option = dynamic_cast<HitOptionBase*>(component.get())) options.emplace_back(option);
    // A shot without options, or a unit set to ignore hits, stops here, before the callback is
    // told of a hit.
    if (options.empty() || isIgnore) return;
    if (onHitedCallBack) onHitedCallBack(this);
    ShotBase* shot = shotObject->GetComponent<ShotBase>();
    for (const auto& handle : options) {
        // An earlier option may have killed the unit, and the remaining ones must not act on it.
        if (isDead) break;
        if (HitOptionBase* option = handle.Get()) option->Hited(this, shot);
    }
}

void FriendUnit::SetHealthPoint(std::int64_t point) {
    // A companion is never the true boss, so the unit's own change and death apply as they are.
    if (isDead || isIgnore) return;
    BaseUnit::SetHealthPoint(point);
    // Runs after the base change, because the thresholds are compared with the new hit points.
    OnSetHealth();
}

void FriendUnit::OnSetHealth() {
    CheckSuicideAttack();
    // Tested after the suicide check, so a unit that has died gets no low-health effect.
    if (isDead) return;
    for (const char* key : kLowHealthKeys) {
        const auto it = skill_effectList.find(key);
        // A key still in coolTimer has fired recently, so its effect cannot start again until the
        // cool-down entry is gone.
        if (it == skill_effectList.end() || !it->second || coolTimer.Contains(key)) continue;
        const CTimeStatData& effect = *it->second;
        // check_value is a percentage, and the result is cut to a whole number: 30 percent of 1001
        // is 300, so 300 hit points trigger the effect and 301 do not.
        const auto threshold = static_cast<std::int64_t>(static_cast<float>(statData.MaxHealthPoint()) *
                                                         (effect.check_value / 100.0f));
        if (statData.HealthPoint() > threshold) continue;
        statData.AddTimeStat(effect, this);
        coolTimer.AddTimer(key, effect.cooldown, this);
    }
}

void FriendUnit::OnDeath() {
    if (auto* cell = dynamic_cast<PvpFriendHpBar*>(pvp_friend_hpBar.Get())) cell->SetFriendDie();
    GameManager* stage = gm.Get();
    if (!stage) {
        // In a PVP match the side's own registry holds the special skill.
        const PvpMatchHooks& match = PvpMatchHooks::Current();
        // The hooks may be unset, so each is tested before it is called. The direction tells them
        // which side's skills to look at.
        if (!pvpgm || !match.IsContainSpecialSkills || !match.IsContainSpecialSkills(direction, kNecromancer))
            return;
        if (isSummonUnit && Owner().Name() != "F_4_SkeletonKnight_Evo") return;
        BaseUnit* hero = match.HeroOfSide ? match.HeroOfSide(direction) : nullptr;
        if (match.ActiveSpecialSkill) match.ActiveSpecialSkill(direction, kNecromancer, hero);
        return;
    }
    if (!stage->IsContainSpecialSkills(kNecromancer)) return;
    // Summoned units do not set off the skill, except the one with this exact object name, so
    // renaming that object would change the rule.
    if (isSummonUnit && Owner().Name() != "F_4_SkeletonKnight_Evo") return;
    stage->ActiveSpecialSkill(kNecromancer, stage->cHero.Get());
}
