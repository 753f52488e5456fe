// The hero's creation, start and frame step; its hits, hit points, revival and
// defeat; guard, dash and back-step; experience and level.

#include "battle/HeroUnit.h"

#include "state/OpenManager.h"
#include "battle/BattleResources.h"
#include "battle/MonCamp.h"
#include "battle/PvpMatchHooks.h"
#include "skills/CTimeStatData.h"
#include "battle/ShotBase.h"
#include "battle/UnitCamp.h"
#include "battle/VehiclePlay.h"
#include "battle/VehicleUnit.h"
#include "data/GameData.h"
#include "data/EquipTables.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/template/TemplateFields.h"
#include "engine/tween/Tweens.h"
#include "rules/RuleTypes.h"
#include "state/RelicManager.h"
#include "skills/EquipComponents.h"
#include "skills/HitOptionBase.h"
#include "skills/SkillEffectHooks.h"
#include "skills/SkillPack.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "engine/physics/BoxCollider2D.h"
#include "ui/BuffIconManager.h"
#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "ui/LineMsg.h"

#include <limits>

namespace {
using GameType::E_SceneType;

// In these scenes OnCreate leaves the equipment unloaded, and OnStart leaves out the skills, their
// effects and the clip names.
bool IsTestOrIntro(E_SceneType scene) {
    return scene == E_SceneType::INTRO || scene == E_SceneType::TEST;
}

/// a + b, held at the ends of the 64-bit range instead of wrapping.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
    // The builtin returns true on overflow. A sum can only overflow when both numbers have the
    // same sign, so the sign of b alone tells which end was passed: max + 1 gives max, min + -1
    // gives min.
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}
} // namespace

void RegisterHeroTemplateTypes() {
    engine::TemplateTypes::Register<HeroUnit>();
    engine::TemplateTypes::Register<VehicleUnit>();
    engine::TemplateTypes::Register<VehicleHeroBone>();
    engine::TemplateTypes::Register<BoneGuard>();
    engine::TemplateTypes::Register<SpeedUpEffect>();
    engine::TemplateTypes::Register<LevelUpEffect>();
    engine::TemplateTypes::Register<VehiclePlay>();
}

HeroUnit::HeroUnit() = default;
HeroUnit::HeroUnit(const HeroUnit&) = default;
HeroUnit::~HeroUnit() = default;

// The timed steps in this file, such as CoDie and PlayDieComplete, pass the same names to
// CallLater.
void HeroUnit::DeclareMethods(engine::MethodTable& table) {
    table.Add("CoOpenContinue", &HeroUnit::CoOpenContinue);
    table.Add("PlayDieComplete", &HeroUnit::PlayDieComplete);
    table.Add("CoDie", &HeroUnit::CoDie);
    table.Add("CoFinishInvincible", &HeroUnit::CoFinishInvincible);
    table.Add("CoDashComplete", &HeroUnit::CoDashComplete);
    table.Add("CoAttackAuto", &HeroUnit::CoAttackAuto);
    table.Add("AttackDelayedComplete", &HeroUnit::AttackDelayedComplete);
    table.Add("CoSkillActive", &HeroUnit::CoSkillActive);
    table.Add("CoSkillSpecial", &HeroUnit::CoSkillSpecial);
    table.Add("CoSkillBuff", &HeroUnit::CoSkillBuff);
    table.Add("CoSkillVehicle", &HeroUnit::CoSkillVehicle);
    table.Add("CoSkillActiveAniFinished", &HeroUnit::CoSkillActiveAniFinished);
    // The monster camp pays kill and clear experience by these names.
    table.Add("SetExp", &HeroUnit::SetExp);
    table.Add("SetLevelUp", &HeroUnit::SetLevelUp);
}

// Null without a stage or while the stage has no HUD, so callers have to test the result before
// using it.
UIManager* HeroUnit::Hud() const {
    GameManager* stage = gm.Get();
    return stage ? stage->um.Get() : nullptr;
}

UnitCamp* HeroUnit::Party() const {
    GameManager* stage = gm.Get();
    return stage ? stage->unitCamp.Get() : nullptr;
}

// ---- creation and start ----------------------------------------------------------------

void HeroUnit::FindEffects() {
    engine::GameObject& self = Owner();
    // A missing child, or a child without the component, leaves a null handle. The guard, speed-up
    // and level-up code tests its handle, so a hero without these effects still works.
    auto find = [&self]<class T>(const char* name, engine::Handle<T>& into) {
        engine::GameObject* child = self.FindChild(name);
        into = child ? child->GetComponent<T>() : nullptr;
    };
    find("Guard", cGuard);
    find("SpeedUp", cSpeedUp);
    find("LevelUp", cLevelUp);
}

void HeroUnit::OnCreate() {
    ApplyTemplateStats(); // a hero placed with a scene (a tool scene) brings its stats
    FindEffects();
    Init();
    InitAnimator();
    DefaultUnitType();
    SetDefaultColor();
    if (!IsTestOrIntro(GX::gd->curScene)) LoadEquip();
}

// Direction 1 makes Move walk towards larger x; BackStep goes the other way by subtracting from x.
void HeroUnit::DefaultUnitType() {
    direction = 1;
    heroType = E_HeroType::HERO;
    unitType = E_UnitType::HERO;
    targetLayer = engine::Layers::Mask({"MonsterLayer"});
}

void HeroUnit::OnStart() {
    GameData& gd = GX::gd;
    GameManager* stage = gm.Get();
    // In a test or intro stage, or before the game data is loaded, the hero enters itself as the
    // party's hero and takes a fixed dash cool time of one second.
    if ((stage && IsTestOrIntro(stage->sceneType)) || !gd.isLoaded) {
        dashCoolTime = 1.0f;
        if (UnitCamp* party = Party()) party->cHero = this;
    }
    groundPosY = GetTransform().Position().y;
    OnRushIfYouUseMeleeWeapon();
    AttachRush();
    // The stage's special skill from equipment is cleared here, ahead of SetEquipSpecialOption,
    // which comes last in this method.
    if (stage) {
        stage->fSkuld_move_speed = 0.0f;
        stage->ClearEquipSpecialSkill();
    }
    if (!IsTestOrIntro(gd.curScene)) {
        LoadSkill();
        SetSkillEffectAll();
        SetClipName();
        // The stage set its speed before this hero brought its vehicles' game speed: a stage
        // whose vehicle speed is on runs at it from now, not from the next reset.
        if (stage && stage->sceneType == E_SceneType::GAME_PLAY) {
            stage->SetVehicleGameSpeedTime();
            if (stage->isVehicleGameSpeed) stage->ResetTimeScale();
        }
    }
    SkillEffectHooks::Current().SetEquipSpecialOption(this);
}

// Until the game data is loaded this changes nothing, so damageStep and the invincible flag keep
// their values.
void HeroUnit::InitData() {
    GameData& gd = GX::gd;
    if (!gd.isLoaded) return;
    damageStep = gd.GetGlobalFloat(16);
    isInvincible = false;
}

// ---- frame step ----------------------------------------------------------------------------

void HeroUnit::OnUpdate() {
    // The timers advance before any of the state checks below, so cool times go on counting in
    // frames where the hero cannot act.
    Update_ElapseTime();
    if (Update_CheckFirstState()) return;
    bStop = IsStop();
    // A forced stop comes ahead of guard, attack and movement, and leaves only the idle animation
    // running.
    if (forceStop) {
        Update_IdleAnimation();
        return;
    }
    clip_move = clip_name_move;
    // Update_Guard returns true in every case, so a guarding frame ends here and reaches neither
    // the attack nor the movement steps.
    if (isGuard && Update_Guard()) return;
    // A back-step ends with its tween, also when a push cut the tween short.
    if (isBackStep && !(tweenSlide && tweenSlide->IsActive())) BackStepComplete();
    // With bStop set the hero fights in place instead of walking: both paths of this block return
    // before the movement steps.
    if (bStop) {
        // A dash stops at the enemy; a back-step moves away from it and runs its course.
        if (tweenSlide && isDash && !isBackStep && dashCollsionType == E_CollisionType::STOP) {
            // Only the slide ends here. isDash stays set until CoDashComplete runs, so the return
            // below still holds back attacks for the rest of the dash.
            tweenSlide->Kill();
            tweenSlide.reset();
        }
        if (isDash) return;
        GameManager* stage = gm.Get();
        if (stage && stage->sceneType == E_SceneType::GAME_PLAY) {
            // Special skills are tried first, then the automatic hero skills; the plain attack
            // follows only when no automatic skill took the frame.
            Update_CheckSpecialSkill();
            if (Update_HeroSkillAuto()) return;
        }
        Update_HeroAttackAuto();
        return;
    }
    if (isDash) return;
    Update_CheckRush(!isGuard);
    Update_MoveAnimation();
    Update_MovePosition();
}

// The counters only grow here, so a cool time has run out once its counter reaches it. The colour
// timer runs only while a colour time is set.
void HeroUnit::Update_ElapseTime() {
    const float dt = GetEngine().GetTime().DeltaTime();
    currRushTime += dt;
    currAttackCoolTime += dt;
    currAutoSkillCoolTime += dt;
    for (float& elapsed : elapsed_skill_cool_time)
        elapsed += dt;
    if (unitColorTime > 0.0f) currUnitColorTime += dt;
}

// The colour check comes before the pause and disabled checks, so a tint can end even in a frame
// that stops there. With a colour time of 0.5 it ends in the first frame whose counter is above
// 0.5.
bool HeroUnit::Update_CheckFirstState() {
    if (unitColorTime < currUnitColorTime) SetDefaultColor();
    return CheckPause() || CheckUnabled();
}

bool HeroUnit::Update_Guard() {
    clip_move = clip_name_shield;
    return true;
}

// Lets every fifth call through: a count of 4 becomes 5 and fires, 5 becomes 6 and returns.
// Without a list the count does not advance. OnUpdate calls this only while the hero is stopped in
// a GAME_PLAY stage, so walking frames do not count.
void HeroUnit::Update_CheckSpecialSkill() {
    if (!specialSkillShotList) return;
    if (++specialSkillIdx % 5 != 0) return;
    for (const auto& skill : *specialSkillShotList)
        if (skill) skill->Active(this);
}

// The order of the tests matters: a running attack clip is left alone, then AttackAuto gets its
// chance, and the idle clip starts only when no attack began and idle is not already playing.
void HeroUnit::Update_HeroAttackAuto() {
    if (!IsAniPlaying(clip_name_attack) && !AttackAuto() && !IsAniPlaying(clip_name_idle))
        AniPlay(clip_name_idle);
}

// The clip is started only when it is not yet playing, since starting it in each frame would keep
// it at its beginning. Attack and back-step clips are left to finish.
void HeroUnit::Update_MoveAnimation() {
    if (!IsAniPlaying(clip_name_attack) && !IsAniPlaying(clip_name_back) && !IsAniPlaying(clip_move))
        AniPlay(clip_move);
}

// The position follows the clip: the hero advances only while the move clip plays, so it does not
// slide forward during an attack.
void HeroUnit::Update_MovePosition() {
    if (IsAniPlaying(clip_move)) Move(statData.MoveSpeed());
}

// The step is scaled by the frame time: at speed 3 and a frame of 0.02 seconds, direction 1 adds
// 0.06 to x and direction -1 takes 0.06 away.
void HeroUnit::Move(float speed) {
    engine::Transform& t = GetTransform();
    engine::Vec3 p = t.LocalPosition();
    p.x += GetEngine().GetTime().DeltaTime() * static_cast<float>(direction) * speed;
    t.SetLocalPosition(p);
}

// Pause, death, the disabled state, stun and freezing block in every case, and so does a
// knock-down. A forced action skips only the last test, so it may break into a guard, dash, skill
// or counter.
bool HeroUnit::IsNotAbleToAct(bool isForce) {
    const GameManager* stage = gm.Get();
    if ((stage && stage->IsPause()) || isDead || unable || GetDebuf(E_BufState::STUN) ||
        GetDebuf(E_BufState::FREEZING))
        return true;
    const bool knocked = GetDebuf(E_BufState::KNOCKDOWN) != nullptr;
    if (knocked || isForce) return knocked;
    return isGuard || isDash || isSkill || isSkillActive || isCounter;
}

bool HeroUnit::IsCancelNormalSlide() {
    return attackStyle == E_AttackStyle::ATTACK_NORMAL && !isDash && !bStopRangeCheck;
}

// The list is made with the first skill; until then Update_CheckSpecialSkill returns at once.
void HeroUnit::AddSpecialSkill(std::shared_ptr<EquipSetSpecialSkill> skill) {
    if (!specialSkillShotList) specialSkillShotList.emplace();
    specialSkillShotList->push_back(std::move(skill));
}

// ---- hits and hit points ---------------------------------------------------------------------

void HeroUnit::Hited(engine::GameObject* shotObject) {
    if (isIgnore || isInvincible || !shotObject) return;
    // The options are gathered as handles first and looked up again one by one, so an option that
    // is gone by its turn is skipped and the shot's component list is not walked while hits are
    // applied.
    std::vector<engine::Handle<HitOptionBase>> options;
    for (const auto& component : shotObject->Components())
        if (auto* option = dynamic_cast<HitOptionBase*>(component.get())) options.emplace_back(option);
    if (options.empty()) return;
    ShotBase* shot = shotObject->GetComponent<ShotBase>();
    RelicManager& relics = RelicManager::Instance();
    for (const auto& handle : options) {
        // One option may kill the hero; the remaining options of the same shot are then dropped.
        if (isDead) break;
        if (HitOptionBase* option = handle.Get()) option->Hited(this, shot);
        // The relic is asked once for each option, not once for each shot, so a shot with three
        // options can set off the guard three times. The button is pressed and released in one go.
        if (!isLongTypeWeapon && relics._onR_3501 && relics.IsRelicInProbability("R_3501"))
            if (UIManager* hud = Hud()) {
                hud->PressHeroGuard(true);
                hud->OnReleaseHeroGuard();
            }
    }
}

void HeroUnit::SetHealthPoint(std::int64_t point) {
    if (isDead) return;
    // The whole 64-bit change applies; a sum beyond the range holds at its end.
    std::int64_t hp = SaturatingAdd(statData.HealthPoint(), point);
    if (hp > statData.MaxHealthPoint()) hp = statData.MaxHealthPoint();
    statData.HealthPoint(hp);
    // The callbacks run after the new value is stored and before death is handled. Points equal to
    // the limit count as lower, and the higher callback is considered only when a lower one is
    // set.
    if (checkHpLowerCallBack) {
        if (static_cast<float>(hp) <= checkHp)
            checkHpLowerCallBack(this);
        else if (checkHpHigherCallBack)
            checkHpHigherCallBack(this);
    }
    UIManager* hud = Hud();
    if (hp <= 0) {
        statData.HealthPoint(0);
        GameManager* stage = gm.Get();
        // Once the monster camp is clear the hero can no longer be defeated: the points stay at 0,
        // and no revival is spent.
        if (const MonCamp* monsters = stage ? stage->monCamp.Get() : nullptr; monsters && monsters->IsClear())
            return;
        // A successful revival skips the defeat and goes on to the gauge update at the end, which
        // then shows the restored points.
        if (!CheckRevival()) {
            if (hud) hud->SetUIHeroHpGage(true);
            if (GX::gd->IsExtraDungeon())
                DefeatContinue(false);
            else
                Defeat();
        }
    }
    if (hud) hud->SetUIHeroHpGage(false);
}

// Returns true when something saved the hero. A timed revival record is asked for first, and the
// yggdrasil skill is used only when there is none, so one death does not spend both. Without a
// stage or a PVP match there is no revival.
bool HeroUnit::CheckRevival() {
    GameManager* stage = gm.Get();
    if (!stage && pvpgm) {
        // A hero of a PVP match asks its side of the match.
        const PvpMatchHooks& match = PvpMatchHooks::Current();
        // Each hook may be unset, so it is tested before it is called.
        if (match.CheckRevival)
            if (const std::shared_ptr<CTimeStatData> rec = match.CheckRevival(direction)) {
                Revival(rec->option_value_1);
                return true;
            }
        if (match.IsReadySpecialSkills && match.IsReadySpecialSkills(direction, "yggdrasil", this)) {
            if (match.ActiveSpecialSkill) match.ActiveSpecialSkill(direction, "yggdrasil", this);
            return true;
        }
        return false;
    }
    if (!stage) return false;
    if (UnitCamp* party = stage->unitCamp.Get())
        if (const std::shared_ptr<CTimeStatData> rec = party->CheckRevival()) {
            Revival(rec->option_value_1);
            return true;
        }
    if (stage->IsReadySpecialSkills("yggdrasil", this)) {
        stage->ActiveSpecialSkill("yggdrasil", this);
        return true;
    }
    return false;
}

// The value is a percentage of the maximum: 30 with a maximum of 2000 gives 600 points.
// CheckRevival runs before KnockDownDead, so isDead is still false here and needs no reset.
void HeroUnit::Revival(float revivalHp) {
    const float max = static_cast<float>(statData.MaxHealthPoint());
    statData.HealthPoint(static_cast<std::int64_t>(max * revivalHp / 100.0f));
    if (UIManager* hud = Hud())
        if (LineMsg* toast = hud->cLineMsg.Get()) toast->SetMsg("부활하였습니다.", 1.0f, 0.0f);
}

// ---- end of life ---------------------------------------------------------------------------

void HeroUnit::KnockDownDead() {
    // From here on SetHealthPoint ignores every change, so later hits or healing cannot start a
    // second defeat.
    isDead = true;
    statData.HealthPoint(0);
    SetDieKnockdown(0.5f, 1.0f, 0.2f);
    if (UIManager* hud = Hud())
        if (BuffIconManager* icons = hud->bufMgr_hero.Get()) icons->ResetAllSlot();
}

// Defeat with the chance to continue. The slow motion set here has to be ended on both paths: at
// once when the game is over, or by CoOpenContinue when the offer is shown.
void HeroUnit::DefeatContinue(bool bNoContinue) {
    KnockDownDead();
    GameManager* stage = gm.Get();
    if (stage) {
        stage->FlashSecondaryBg();
        stage->SetTimeScale(0.2f);
        ++stage->revive_count;
    }
    GameData& gd = GX::gd;
    // A revival rule above 0 in a limit dungeon, or the caller's flag, rules out the offer and
    // leads straight to the game-over screen.
    if (gd.IsLimitDungeonRule(GameType::E_DUNGEON_RULE::H_REVIVAL) > 0 || bNoContinue) {
        if (stage) stage->SetTimeScale(1.0f);
        gd.isDefeat = true;
        if (stage) stage->OpenGameOver();
        return;
    }
    CallLater("CoOpenContinue", 0.6f, [this] { CoOpenContinue(); });
}

// The time scale is reset before the popup opens, so the slow motion does not carry on behind it.
void HeroUnit::CoOpenContinue() {
    if (GameManager* stage = gm.Get()) stage->ResetTimeScale();
    if (UIManager* hud = Hud()) hud->OpenPopContinue();
}

void HeroUnit::Defeat() {
    KnockDownDead();
    GameManager* stage = gm.Get();
    // Outside a GAME_PLAY stage the hero is only knocked down: no defeat is recorded and no
    // game-over screen follows.
    if (!stage || stage->sceneType != E_SceneType::GAME_PLAY) return;
    GameData& gd = GX::gd;
    if (gd.IsStage()) GX::pd->DieCount();
    gd.isDefeat = true;
    stage->FlashSecondaryBg();
    stage->SetTimeScale(0.2f);
    CallLater("PlayDieComplete", 0.6f, [this] { PlayDieComplete(); });
}

// Ends the slow motion that Defeat began, then opens the game-over screen.
void HeroUnit::PlayDieComplete() {
    GameManager* stage = gm.Get();
    if (!stage) return;
    stage->ResetTimeScale();
    stage->OpenGameOver();
}

void HeroUnit::SetDieKnockdown(float height, float dist, float time) {
    if (!snd_die_knockdown.empty())
        engine::Audio::Of(GetEngine()).PlayOneShot(snd_die_knockdown, GX::pd->sfxVolume);
    isDieKnockdown = true;
    // Only a stage removes the hero: the collider goes off at once and CoDie follows after the
    // flight time plus half a second, 0.7 seconds for the 0.2 that KnockDownDead passes. That is
    // later than the 0.6 after which PlayDieComplete is due.
    if (GX::gd->IsStage()) {
        CallLater("CoDie", time + 0.5f, [this] { CoDie(); });
        if (engine::BoxCollider2D* body = coll2d.Get()) body->SetEnabled(false);
    }
    // The knock-down flight itself is the status effect's; its copy marks the slot's place.
    if (!GetDebuf(E_BufState::KNOCKDOWN))
        if (engine::GameObject* knock = BattleResources::Instance("KNOCKDOWN", &Owner())) {
            knock->SetName("KNOCKDOWN");
            knock->GetTransform().SetLocalPosition({0, 0, -0.001f});
        }
}

void HeroUnit::CoDie() {
    if (GameManager* stage = gm.Get())
        stage->DieEffect(template_dieEff.Get(), GetTransform().Position(), GetTransform().LocalScale(), 1.0f);
    // The party is looked up before Die, so that its hero handle can be cleared afterwards without
    // going through this hero's members.
    UnitCamp* party = Party();
    Die();
    if (party) party->cHero = nullptr;
}

// Hited ignores shots while the flag is set; CoFinishInvincible is due one second later.
void HeroUnit::SetInvincible() {
    isInvincible = true;
    CallLater("CoFinishInvincible", 1.0f, [this] { CoFinishInvincible(); });
}

// ---- commands ------------------------------------------------------------------------------

bool HeroUnit::SetGuard() {
    // The test also refuses while a guard is already up, so the changes below are not applied
    // twice in a row.
    if (IsNotAbleToAct(false)) return false;
    bStopRangeCheck = true;
    stopRange = 0.2f;
    isGuard = true;
    EndRush();
    // A shield lets the hero guard at its own move speed and with its own clip and effect; without
    // one only the guard clip is played.
    if (isEquipedShield) {
        statData.MoveSpeed(shield_moveSpeed);
        AniPlay(clip_name_shield);
        if (BoneGuard* guard = cGuard.Get()) guard->PlayGuard();
    } else {
        AniPlay(clip_name_guard);
    }
    return true;
}

// Undoes SetGuard: the stop range goes back to its original value. Only a shield changed the move
// speed, so only then is it set again, from the party's original hero data and not from a value
// saved at the start of the guard.
void HeroUnit::StopGuard() {
    stopRange = orgStopRange;
    isGuard = false;
    if (!isEquipedShield) return;
    if (UnitCamp* party = Party(); party && party->orgHeroData)
        statData.MoveSpeed(party->orgHeroData->MoveSpeed);
    if (BoneGuard* guard = cGuard.Get()) guard->StopGuard();
}

void HeroUnit::Guard() {
    if (!IsAniPlaying(clip_name_guard)) AniPlay(clip_name_guard);
}

void HeroUnit::PlayGuardHit() {
    if (!snd_block.empty()) engine::Audio::Of(GetEngine()).PlayOneShot(snd_block, GX::pd->sfxVolume);
    if (BoneGuard* guard = cGuard.Get()) guard->PlayHit();
}

bool HeroUnit::Dash() {
    // Unlike SetGuard and BackStep, a dash is also refused in the air.
    if (IsNotAbleToAct(false) || isAir) return false;
    isDash = true;
    clip_name_attack = clip_name_dash;
    AttackPlayStyle(E_AttackStyle::ATTACK_DASH);
    const engine::BoneAnimator* bone = bone_animation.Get();
    // The dash lasts as long as its clip. Without a bone animator the delay is 0.
    CallLater("CoDashComplete", bone ? bone->ClipLength(clip_name_dash) : 0.0f, [this] { CoDashComplete(); });
    return true;
}

void HeroUnit::CoDashComplete() {
    isDash = false;
    AniPlay(clip_name_idle);
}

bool HeroUnit::BackStep() {
    if (IsNotAbleToAct(false)) return false;
    // The distance is 1 plus the dash distance option: with an option of 0.5 a hero at x 10 slides
    // to 8.5.
    const float d = 1.0f + GX::gd->GetStatOptionValue(
                               1.0f, static_cast<std::int32_t>(GameType::E_StatOption::DASH_DISTANCE), 0.0f);
    engine::Transform& t = GetTransform();
    auto tween = engine::Tweens::MoveX(t, t.Position().x - d, 0.3f);
    tween->SetEase(engine::Ease::OutExpo);
    tween->OnComplete([this] { BackStepComplete(); });
    tweenSlide = tween;
    AniPlay(clip_name_back);
    // A back-step also counts as a dash, which keeps OnUpdate from walking or attacking and makes
    // IsNotAbleToAct refuse new commands. isBackStep tells the two apart, so that an enemy in
    // reach does not cut the slide short.
    isDash = true;
    isBackStep = true;
    return true;
}

// Reached from the tween's completion or from OnUpdate when the tween is no longer active. It only
// clears state, so running twice does no harm.
void HeroUnit::BackStepComplete() {
    isDash = false;
    isBackStep = false;
    tweenSlide.reset();
}

// Block and rush are switched on only for a weapon of the NEAR pair type; with no weapon or no
// table row both flags keep their values.
void HeroUnit::OnRushIfYouUseMeleeWeapon() {
    const std::shared_ptr<EquipData> weapon =
        GX::pd->GetEquippedEquip_current_page(static_cast<std::int32_t>(GameType::E_EquipType::WEAPON));
    if (!weapon) return;
    const EquipDB* row = GX::gd->GetEquipDB(weapon->EquipId);
    if (row && row->pair_type == static_cast<std::int32_t>(GameType::E_EquipPairType::NEAR)) {
        isBlock = true;
        hasRush = true;
    }
}

// ---- experience and level ------------------------------------------------------------------

void HeroUnit::SetExp(std::int64_t exp) {
    // A fixed level takes no experience, and the gain is not added to the stage's counter either.
    if (GX::gd->isFixedLevel) return;
    UIManager* hud = Hud();
    // SetLevelUp stands first in the condition because it also adds the experience; behind the HUD
    // test, a hero without a HUD would gain nothing.
    if (SetLevelUp(exp) && hud) hud->SetUIHeroHpGage(false);
    if (hud) hud->SetUIHeroExpGage();
    if (const auto& counters = GX::pd->pStageClear) counters->addheroexp += exp;
}

bool HeroUnit::SetLevelUp(std::int64_t exp) {
    PersistData& pd = GX::pd;
    // From level 5000 on no more experience is added.
    if (pd.GetHeroLevel() > 4999) return false;
    statData.Exp(SaturatingAdd(statData.Exp(), exp));
    const std::int32_t level = statData.Level();
    // The new level comes from the total experience, not from adding one, and the status refresh
    // below runs once whatever the size of the step.
    const std::int32_t n = pd.GetHeroLevelByCurrentExp(level, statData.Exp());
    if (n == level) return false;
    // The level is stored before the refresh and the check for newly opened content, so both can
    // work from the new value.
    statData.Level(n);
    RefreshHeroStatusByLevelUp();
    OpenManager::Instance().CheckStatus_open();
    return true;
}

void HeroUnit::RefreshHeroStatusByLevelUp() {
    if (isDead) return;
    UnitCamp* party = Party();
    if (party) party->RefreshHeroStatus();
    if (UIManager* hud = Hud()) hud->SetLevel();
    // Sleep mode leaves out only the visual effect; the status and the level display are still
    // updated.
    if (!GX::pd->IsSleepMode())
        if (LevelUpEffect* effect = cLevelUp.Get()) effect->Show();
    if (!party) return;
    // Boosts that are still active are set again after the party's status refresh, so they come
    // last.
    if (party->isSpeedUp) party->SetSpeedUp();
    if (party->isStatUp) party->SetStatUp();
}

void HeroUnit::SpeedUp() {
    if (SpeedUpEffect* aura = cSpeedUp.Get()) aura->Show();
}
