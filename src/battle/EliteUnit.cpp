/*
 * Drives elite and boss monsters each frame: the first-state check and then walking or holding may
 * claim the frame, and only when neither does can the unit attack. Units with a BoneEquip cycle
 * through its attack list, paced by a delayed call; the others compare attackElapsedTime with a
 * delay. Either way an attack starts a clip, and the shot is fired later from AnimationTrigger.
 * BossUnit adds a random or cooldown-based choice of attack, and its SetHealthPoint handles death
 * and the end of the stage.
 */
#include "battle/EliteUnit.h"

#include "battle/BaseApear.h"
#include "battle/BossKingUnit.h"
#include "battle/FixedObject.h"
#include "battle/FixedUnit.h"
#include "ui/BombPack.h"
#include "ui/CustomColor.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "battle/ShotBase.h"
#include "battle/TeleportOption.h"
#include "data/GameData.h"
#include "engine/render/Renderers.h"
#include "engine/Engine.h"
#include "engine/template/TemplateFields.h"
#include "state/GX.h"
#include "engine/anim/BoneAnimator.h"
#include "ui/BuffIconManager.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/tween/Tweens.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"

#include <algorithm>

void RegisterMonsterUnitTemplateTypes() {
    engine::TemplateTypes::Register<BoneEquip>();
    engine::TemplateTypes::Register<EliteUnit>();
    engine::TemplateTypes::Register<BossUnit>();
    engine::TemplateTypes::Register<TeleportOption>();
    engine::TemplateTypes::Register<DropApear>();
    engine::TemplateTypes::Register<JumpApear>();
    engine::TemplateTypes::Register<MoveApear>();
    engine::TemplateTypes::Register<BurrowApear>();
    engine::TemplateTypes::Register<NewMoveAppear>();
    engine::TemplateTypes::Register<FixedUnit>();
    engine::TemplateTypes::Register<FixedObject>();
    engine::TemplateTypes::Register<OneInBody>();
    engine::TemplateTypes::Register<BossKingUnit>();
    engine::TemplateTypes::Register<BoneSwapMaterial>();
    engine::TemplateTypes::Register<BombPack>();
    engine::TemplateTypes::Register<CustomColor>();
}

void EliteUnit::DeclareMethods(engine::MethodTable& table) {
    table.Add("AttackDelayedComplete", &EliteUnit::AttackDelayedComplete);
}

void EliteUnit::InitData() {
    BaseUnit::InitData();
    boneEquip = GetComponent<BoneEquip>();
    // OnStart and OnUpdate branch on this flag, so InitData has to run before them.
    useBoneEquip = static_cast<bool>(boneEquip);
}

void EliteUnit::OnStart() {
    if (animator) {
        // The clock starts already full, so the first attack need not wait out a whole delay.
        attackDelayTime = attackElapsedTime = statData.AttackDelay();
        currRushTime = rushCoolTime;
    }
    targetLayer = engine::Layers::Mask({"UnitLayer"});
    direction = -1;
    unitType = E_UnitType::MONSTER;
    if (shotRange == 0.0f) shotRange = 0.5f;
    groundPosY = GetTransform().Position().y;
    const GameManager* stage = gm.Get();
    const auto scene = stage ? stage->sceneType : GameType::E_SceneType::GAME_PLAY;
    if (scene == GameType::E_SceneType::GAME_PLAY || scene == GameType::E_SceneType::INTRO) {
        AttachHpBar("HpBar", false);
    } else if (engine::GameObject* mark = Owner().FindChild("Mark")) {
        mark->SetActive(false);
    }
    // Without a BaseApear component there is no entrance to wait for, so the unit counts as
    // arrived at once.
    if (!GetComponent<BaseApear>()) ApearComplete();
    if (useBoneEquip) LoadBoneEquip();
    AttachSuicide();
}

void EliteUnit::LoadBoneEquip() {
    const BoneEquip* equip = boneEquip.Get();
    if (!equip) return;
    clip_name_move = std::string(ClipName(equip->clip_name_move));
    clip_name_idle = std::string(ClipName(equip->clip_name_idle));
    clip_name_fall = std::string(ClipName(equip->clip_name_fall));
    // The three attack lists run in parallel and AttackSequence reads them with one index, so each
    // entry must add exactly one element to each, even when its template is missing (its range is
    // then 0).
    template_attackList.clear();
    attack_clip_nameList.clear();
    attack_shotRangeList.clear();
    for (const RefShotSet& entry : equip->shot_attack) {
        engine::GameObject* templ = entry.prefab_shot.Get();
        template_attackList.emplace_back(templ);
        attack_clip_nameList.emplace_back(ClipAttackName(entry.clip_name));
        const ShotBase* shot = templ ? templ->GetComponent<ShotBase>() : nullptr;
        attack_shotRangeList.push_back(shot ? shot->shotRange : 0.0f);
    }
    // Until the first attack sets its own range, the unit uses that of the first entry.
    if (!attack_shotRangeList.empty()) shotRange = attack_shotRangeList.front();
    stopRange = equip->stopRange;
    if (const engine::GameObject* at = equip->pos_shot_attack.Get())
        if (engine::GameObject* muzzle = pos_shot.Get())
            muzzle->GetTransform().SetLocalPosition(at->GetTransform().Position());
}

// Returns true when the frame is used up by moving or by a forced stop, and false when the unit
// stands and may attack.
bool EliteUnit::UpdateWalkOrHold() {
    if (!IsStop()) {
        Update_CheckRush(true);
        Update_MoveAnimation();
        Update_MovePosition();
        return true;
    }
    if (forceStop) {
        if (bWaitingState) Update_Waiting();
        Update_IdleAnimation();
        return true;
    }
    // A slide still running would keep moving the unit while it attacks.
    if (tweenSlide) tweenSlide->Kill();
    tweenSlide.reset();
    return false;
}

void EliteUnit::OnUpdate() {
    if (Update_CheckFirstState() || UpdateWalkOrHold()) return;
    // These units are paced by AttackAuto's delayed call, so the elapsed-time clock is not
    // advanced on this path.
    if (useBoneEquip) {
        Update_BattleSequance();
        return;
    }
    Update_ElapseTime();
    Update_BattleNormal();
}

void EliteUnit::Update_BattleNormal() {
    if (attackType == E_AttackType::NORMAL) attackType = E_AttackType::ATTACK_STRONG;
    if (IsAniPlaying(clip_name_attack)) return;
    // Restored only once the attack clip has ended: AnimationTrigger and AnimationCompleted
    // compare against this name, and changing it mid-clip would lose the shot.
    clip_name_attack = base_clip_name_attack;
    attackDelayTime = CalcAttackDelayTime(statData.AttackDelay());
    if (attackElapsedTime >= attackDelayTime) {
        attackElapsedTime = 0.0f;
        AttackPlayStyle(E_AttackStyle::ATTACK_NORMAL);
    } else if (!IsAniPlaying(clip_name_idle) && !bHitedAni) {
        AniPlay(clip_name_idle);
    }
}

void EliteUnit::AttackPlayStyle(E_AttackStyle style) {
    attackStyle = style;
    AttackPlay(template_shot.Get());
}

void EliteUnit::AnimationTrigger(std::string_view clipName) {
    // Triggers of other clips are ignored, so only the current attack clip can release a shot.
    if (clipName != clip_name_attack) return;
    if (engine::GameObject* templ = template_curShot.Get()) StartRoutine(AttackShot(templ));
}

void EliteUnit::AnimationCompleted(std::string_view clipName) {
    // Restarting the clock here makes the delay count from the end of the clip: with an effective
    // delay of 2 s and a 1 s clip, attacks start about 3 s apart.
    if (clipName == clip_name_attack || clipName == clip_name_fall) ResetAttackTime();
}

void EliteUnit::ResetAttackTime() {
    attackElapsedTime = 0.0f;
    attackType = E_AttackType::NORMAL;
}

void EliteUnit::Update_BattleSequance() {
    if (IsAniPlaying(clip_name_attack)) return;
    if (!AttackAuto() && !IsAniPlaying(clip_name_idle)) AniPlay(clip_name_idle);
}

bool EliteUnit::AttackAuto() {
    if (bAttackDelaying) return false;
    // Runs before the wait is computed because it sets curAttackClipTime.
    AttackSequence();
    bAttackDelaying = true;
    // The wait covers the clip plus the delay: a 1.2 s clip and a delay of 2 give 3.2 s, then held
    // within the limits. std::clamp requires minAttackDelay not to exceed maxAttackDelay.
    const float wait = std::clamp(curAttackClipTime + statData.AttackDelay(), minAttackDelay, maxAttackDelay);
    // Passed by name only, so the string must match the entry in DeclareMethods.
    CallLater("AttackDelayedComplete", wait);
    return true;
}

void EliteUnit::AttackSequence() {
    // Also guards the indexing and the modulo below, which would divide by zero on an empty list.
    if (template_attackList.empty()) return;
    const auto i = static_cast<std::size_t>(curAttackIdx);
    shotRange = attack_shotRangeList[i];
    clip_name_attack = attack_clip_nameList[i];
    const engine::BoneAnimator* bone = bone_animation.Get();
    const engine::FrameAnimator* frames = animator.Get();
    curAttackClipTime = bone     ? bone->ClipLength(clip_name_attack)
                        : frames ? frames->ClipLength(clip_name_attack)
                                 : 0.0f;
    AttackPlayStyle(E_AttackStyle::ATTACK_NORMAL);
    // Wraps around: three attacks run 0, 1, 2, 0.
    curAttackIdx = (curAttackIdx + 1) % static_cast<std::int32_t>(template_attackList.size());
}

// ---- boss ----------------------------------------------------------------------------------------------

void BossUnit::OnStart() {
    if (animator) {
        attackDelayTime = attackElapsedTime = statData.AttackDelay();
        currRushTime = rushCoolTime;
        // The first attack's clock starts at its own rate, so it has no cooldown to serve at the
        // beginning.
        attack_set.coolDownFlew[0] = static_cast<float>(attack_set.shot_rate_attack_a);
        globalCoolDownFlew = 1.0f;
    }
    const GameManager* stage = gm.Get();
    const auto scene = stage ? stage->sceneType : GameType::E_SceneType::GAME_PLAY;
    if (scene == GameType::E_SceneType::INTRO || !GX::gd->isLoaded) {
        // The live stats are the record's own; max HP follows the HP.
        statData.MaxHealthPoint(statData.HealthPoint());
    }
    targetLayer = engine::Layers::Mask({"UnitLayer"});
    direction = -1;
    unitType = E_UnitType::MONSTER;
    SetShotRange();
    groundPosY = GetTransform().Position().y;
    if (!GetComponent<BaseApear>()) ApearComplete();
    // Has to follow SetShotRange, because a non-empty equipment list replaces the range found
    // there.
    if (useBoneEquip) LoadBoneEquip();
    if (useBgColor && stage)
        if (engine::GameObject* bg = stage->thirdaryBg.Get()) {
            bg->SetActive(true);
            if (auto* sprite = bg->GetComponent<engine::SpriteRenderer>()) sprite->color = bossBgColor;
        }
    AttachSuicide();
}

void BossUnit::SetShotRange() {
    // Takes the range from the first attack's template; if that has no shot, the present value
    // stays, and 0 becomes 0.5.
    if (const engine::GameObject* templ = attack_set.Template(0))
        if (const auto* shot = templ->GetComponent<ShotBase>()) shotRange = shot->shotRange;
    if (shotRange == 0.0f) shotRange = 0.5f;
}

void BossUnit::OnUpdate() {
    if (Update_CheckFirstState() || UpdateWalkOrHold()) return;
    if (useBoneEquip) {
        Update_BattleSequance();
        return;
    }
    Update_ElapseTime();
    if (eTypeBattle == E_TypeBattle::CoolDown)
        Update_BattleCoolDown();
    else
        Update_BattleRandom();
}

float BossUnit::RandomAttackDelay() {
    const float delay = statData.AttackDelay();
    // A delay of 2 gives a roll between 1.5 and 2 before the adjustment. The callers roll again on
    // every waiting frame, so the attack starts on the first frame whose roll the clock has
    // reached.
    return CalcAttackDelayTime(GetEngine().GetRandom().Range(delay - 0.5f, delay));
}

void BossUnit::Update_BattleRandom() {
    if (IsAniPlaying(clip_name_attack)) return;
    clip_name_attack = base_clip_name_attack;
    attackDelayTime = RandomAttackDelay();
    if (attackElapsedTime >= attackDelayTime) {
        attackElapsedTime = 0.0f;
        SetAttackStyle();
        AttackPlayStyle(E_AttackStyle::ATTACK_NORMAL);
    } else if (!IsAniPlaying(clip_name_idle) && !bHitedAni) {
        AniPlay(clip_name_idle);
    }
}

void BossUnit::Update_BattleCoolDown() {
    const float dt = GetEngine().GetTime().DeltaTime();
    // Advanced before the clip check below, so cooldowns keep running while an attack clip plays.
    globalCoolDownFlew += dt;
    for (float& clock : attack_set.coolDownFlew)
        clock += dt;
    if (IsAniPlaying(clip_name_attack)) return;
    clip_name_attack = base_clip_name_attack;
    attackDelayTime = RandomAttackDelay();
    // Three gates must open together: the unit's own delay, the shared pause between attacks, and
    // at least one attack off cooldown. Until then no clock is reset and the boss idles.
    if (attackElapsedTime >= attackDelayTime && globalCoolDownFlew >= GLOBAL_COOL_DOWN && IsReadyToShot()) {
        attackElapsedTime = 0.0f;
        globalCoolDownFlew = 0.0f;
        SetAttackStyleCoolDown();
        AttackPlayStyle(E_AttackStyle::ATTACK_NORMAL);
    } else if (!IsAniPlaying(clip_name_idle) && !bHitedAni) {
        AniPlay(clip_name_idle);
    }
}

bool BossUnit::IsReadyToShot() const {
    return attack_set.IsReadyToShot();
}

void BossUnit::SetAttackStyle() {
    attack_set.Apply(attack_set.RollAttack(GetEngine().GetRandom()), *this);
}

void BossUnit::SetAttackStyleCoolDown() {
    // With no attack ready nothing is applied, and the unit keeps its present attack settings.
    if (const auto index = attack_set.TakeReadyAttack()) attack_set.Apply(*index, *this);
}

bool BossUnit::IsLastBoss() const {
    const GameManager* stage = gm.Get();
    const MonCamp* camp = stage ? stage->monCamp.Get() : nullptr;
    // The order of the tests matters: a dungeon boss counts even without a camp, and on a
    // true-boss stage only bTrueBoss decides, so an ordinary BOSS there does not end the stage.
    if (GX::gd->IsExtraDungeon() && isDungeonBoss) return true;
    if (!camp) return false;
    if (camp->bTrueBossStage) return bTrueBoss;
    return camp->bBossStage && monType == E_MonType::BOSS;
}

void BossUnit::SetHealthPoint(std::int64_t point) {
    GameManager* stage = gm.Get();
    const BaseUnit* hero = stage ? stage->cHero.Get() : nullptr;
    // `point` is a change to the health, not a new total. A dead boss ignores further changes, so
    // the death branch below runs once; nothing changes after the hero has died either.
    if (isDead || (hero && hero->isDead)) return;
    AddHealthPoint(point);
    if (auto* teleport = GetComponent<TeleportOption>())
        teleport->CheckHp(statData.HealthPoint(), statData.MaxHealthPoint(), this);
    UIManager* hud = stage ? stage->um.Get() : nullptr;
    if (statData.HealthPoint() <= 0) {
        isDead = true;
        // Any negative remainder is removed before the gauge is updated below.
        statData.HealthPoint(0);
        attackType = E_AttackType::NORMAL;
        HideBossStatus();
        if (useBgColor && stage)
            if (engine::GameObject* bg = stage->thirdaryBg.Get()) bg->SetActive(false);
        const bool play = stage && stage->sceneType == GameType::E_SceneType::GAME_PLAY;
        // Only the last boss in normal play ends the stage by stopping the game and the party; any
        // other boss just falls.
        if (IsLastBoss() && play) {
            stage->FlashSecondaryBg();
            MonCamp* monsters = stage->monCamp.Get();
            if (monsters) monsters->PlayDieBoss(1.0f);
            SetDieKnockdown(0.5f, 1.0f, 0.5f);
            if (hud) hud->StopGame();
            if (UnitCamp* party = stage->unitCamp.Get()) party->StopUnit();
            if (monsters && camp) monsters->ShowClearReward(this);
        } else {
            SetDieKnockdown(0.5f, 1.0f, 0.5f);
        }
    }
    // Reached by the killing blow too, so the gauge also takes in the final change.
    if (hud) hud->CalcBossHpGage(this, point);
    CheckSuicideAttack();
}
