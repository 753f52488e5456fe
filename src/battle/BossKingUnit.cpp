/*
 * Runs a bone-animated boss from its entrance to its death. A frame first passes the pause and
 * defeat checks, then advances the attack clocks, then attacks, walks or idles. Both attack modes
 * end in PlayChosenAttack, and the clip name it stores is what later frames test to see whether
 * that attack is still playing. Losing the last health sets isDead, starts the fall and schedules
 * CoFinishDie, which reports to the camp. The material copies in cachedMats carry the boss
 * textures and the grey-out.
 */
#include "battle/BossKingUnit.h"

#include "battle/BackgroundEffectMgr.h"
#include "battle/GameManager.h"
#include "battle/MonCamp.h"
#include "battle/ShotBase.h"
#include "battle/TeleportOption.h"
#include "battle/UIManager.h"
#include "battle/UnitCamp.h"
#include "battle/WeightedPick.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "engine/template/TemplateLibrary.h"
#include "platform/Log.h"
#include "skills/HitBuf.h"
#include "skills/HitOptionBase.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "ui/BombPack.h"
#include "battle/BoneSwapMaterial.h"
#include "ui/BuffIconManager.h"

#include <algorithm>

namespace {
constexpr std::string_view kSat = "_Sat";
constexpr float kEntranceTime = 3.4f;
constexpr std::string_view kEntrance = "entrance";
} // namespace

// These are the names CallLater is given for the two delayed steps, so a rename has to change both
// places.
void BossKingUnit::DeclareMethods(engine::MethodTable& table) {
    table.Add("ApearComplete", &BossKingUnit::ApearComplete);
    table.Add("CoFinishDie", &BossKingUnit::CoFinishDie);
}

// ---- set-up ----------------------------------------------------------------------------------------

void BossKingUnit::InitAnimator() {
    engine::GameObject* body = Owner().FindChild("bone_unit");
    bone_animation = body ? body->GetComponent<engine::BoneAnimator>() : nullptr;
    if (engine::BoneAnimator* bone = bone_animation.Get()) {
        bone->onAnyEvent = [this](const std::string& clipName, const engine::ClipEvent&) {
            AnimationTrigger(clipName);
        };
        clip_name_idle = "idle";
        clip_name_fall = "fall";
        clip_name_hited = "hit";
        clip_name_move = "move";
        // The bone body's materials are named by the animation; each unit tints its own.
        cachedMats.clear();
        for (const engine::MaterialPtr& source : bone->materials) {
            auto material = std::make_shared<engine::Material>(nullptr, source ? source->Name() : std::string());
            material->SetFloat(kSat, currSaturation);
            cachedMats.push_back(std::move(material));
        }
        // Reads back the value written in the loop above, which is currSaturation, for OnDestroy
        // to restore.
        if (!cachedMats.empty()) originSaturation = cachedMats.front()->GetFloat(kSat);
        if (const auto* swap = GetComponent<BoneSwapMaterial>()) {
            // Matched by name because the copies are new objects and never share a pointer with
            // the swap's lists. Dropping the replaced names and adding the replacements keeps
            // cachedMats in line with the swapped look.
            std::erase_if(cachedMats, [swap](const engine::MaterialPtr& m) {
                return std::ranges::any_of(swap->org_materials, [&m](const engine::MaterialPtr& org) {
                    return org && org->Name() == m->Name();
                });
            });
            for (const engine::MaterialPtr& dst : swap->dst_materials)
                cachedMats.push_back(std::make_shared<engine::Material>(nullptr, dst ? dst->Name() : std::string()));
        }
    }
    const auto texture = [this](const std::string& material, const std::string& tex) {
        // A null source gives a copy with an empty name, so an unset material name would otherwise
        // match it.
        if (material.empty()) return;
        for (const auto& m : cachedMats)
            if (m->Name() == material) m->SetMainTexture(tex);
    };
    // Done after the swap, so that a replacement material can receive the boss texture too.
    texture(mat_lastboss, tex_lastboss);
    texture(mat_lastboss_add, tex_lastboss_add);
}

void BossKingUnit::OnStart() {
    groundPosY = GetTransform().Position().y;
    GameManager* stage = gm.Get();
    const auto scene = stage ? stage->sceneType : GX::gd->curScene;
    if (scene == GameType::E_SceneType::GAME_PLAY && stage)
        if (UIManager* hud = stage->um.Get()) hud->ShowBossStatus(statData.unitData.get());
    const engine::BoneAnimator* bone = bone_animation.Get();
    if (bone && bone->HasClip(kEntrance)) {
        AniPlay(kEntrance);
        // The entrance is ended by this timer, not by the clip; until then OnUpdate returns early
        // while the clip plays.
        CallLater("ApearComplete", kEntranceTime, [this] { ApearComplete(); });
    } else {
        AniPlay(clip_name_idle);
    }
    unitType = E_UnitType::MONSTER;
    // IsLastBoss compares monType with BOSS on an ordinary boss stage, so that case depends on
    // this assignment.
    monType = E_MonType::BOSS;
    unitType2 = E_UnitType2::BOSS_KING;
    // The background switched on here is switched off again in CoFinishDie under the same flag.
    if (useBgColor && stage)
        if (engine::GameObject* bg = stage->thirdaryBg.Get()) {
            bg->SetActive(true);
            if (auto* sprite = bg->GetComponent<engine::SpriteRenderer>()) sprite->color = bossBgColor;
        }
}

void BossKingUnit::OnDestroy() {
    mat_lastboss.clear();
    mat_lastboss_add.clear();
    tex_lastboss.clear();
    tex_lastboss_add.clear();
    for (const auto& m : cachedMats)
        m->SetFloat(kSat, originSaturation);
}

void BossKingUnit::ApearComplete() {
    // A boss killed during the entrance is already in its fall clip, which idle must not replace.
    if (!isDead) AniPlay(clip_name_idle);
}

void BossKingUnit::AniPlay(std::string_view clipName) {
    // The flag is true for idle and move alone. Both attack modes wait until the attack clip no
    // longer counts as playing.
    if (engine::BoneAnimator* bone = bone_animation.Get())
        bone->Play(clipName, clipName == clip_name_idle || clipName == clip_name_move);
}

bool BossKingUnit::IsAniPlaying(std::string_view clipName) {
    const engine::BoneAnimator* bone = bone_animation.Get();
    return bone && bone->IsPlaying(clipName);
}

void BossKingUnit::CheckCamera() {
    GameManager* stage = gm.Get();
    if (!stage || !stage->isFollowCamera) return;
    const engine::Camera* camera = engine::Camera::Main(GetEngine());
    const float cameraX = camera ? camera->GetTransform().Position().x : 0.0f;
    // The difference is signed, so a boss left of the camera qualifies as well. With the boss at
    // 10 and the camera at 8 it is 2, and following stops. Without a main camera, x counts as 0.
    if (GetTransform().Position().x - cameraX < 2.5f) stage->isFollowCamera = false;
}

// ---- frame step --------------------------------------------------------------------------------------

void BossKingUnit::SetSaturation(float value) {
    for (const auto& m : cachedMats)
        m->SetFloat(kSat, value);
}

// Returns true when the rest of the frame must be skipped. The grey-out comes before the pause and
// defeat checks, so it continues through both; at 0.25 a second, a saturation of 1 runs out in 4
// seconds.
bool BossKingUnit::Update_CheckFirstState() {
    if (isDead && currSaturation > 0.0f) {
        // Greys out in real time, whatever the game speed.
        currSaturation -= 0.25f * GetEngine().GetTime().UnscaledDeltaTime();
        SetSaturation(currSaturation);
    }
    if (CheckPause() || GX::gd->isDefeat) return true;
    PushHeroCollsion();
    return CheckUnabled();
}

void BossKingUnit::Update_IdleAnimation() {
    // The last test keeps idle from being restarted on each frame; the others let an attack or a
    // hit reaction play on.
    if (!IsAniPlaying(clip_name_attack) && !bHitedAni && !IsAniPlaying(clip_name_idle)) AniPlay(clip_name_idle);
}

void BossKingUnit::OnUpdate() {
    if (Update_CheckFirstState()) return;
    // The attack clocks run from the start, the entrance included.
    Update_ElapseTime();
    if (eTypeBattle == E_TypeBattle::CoolDown) {
        const float dt = GetEngine().GetTime().DeltaTime();
        // All clocks advance together, whichever attack is playing, so several entries can become
        // ready during one long clip.
        globalCoolDownFlew += dt;
        for (RateShotSet& entry : attackList)
            entry.coolDownFlew += dt;
    }
    // The entrance plays out until ApearComplete; the idle fallbacks would cut it short.
    if (IsAniPlaying(kEntrance)) return;
    if (IsStop()) {
        // A forced stop allows waiting and idling but no attack, and returns before the position
        // step below.
        if (forceStop) {
            if (bWaitingState) Update_Waiting();
            Update_IdleAnimation();
            return;
        }
        if (eTypeBattle == E_TypeBattle::CoolDown)
            Update_coolDownBossKingAttack();
        else
            Update_BossKingAttack();
    } else if (moveBoss) {
        Update_MoveAnimation();
    } else {
        Update_IdleAnimation();
    }
    // Also reached after an attack step, so a walking boss gets its position step whether or not
    // IsStop holds.
    if (moveBoss) Update_MovePosition();
}

// Needs curAttackIdx to be a valid index, so the list must not be empty: the random mode returns
// early on an empty list, and the cool-down mode is held back by IsReadyToShot. The fields are set
// before AttackPlayStyle because that reads template_shot.
void BossKingUnit::PlayChosenAttack() {
    const RateShotSet& entry = attackList[static_cast<std::size_t>(curAttackIdx)];
    clip_name_attack = std::string(ClipAttackName(entry.clip_name));
    template_shot = entry.template_shot;
    attackType = entry.attack_type;
    AttackPlayStyle(E_AttackStyle::ATTACK_NORMAL);
}

void BossKingUnit::Update_BossKingAttack() {
    if (IsAniPlaying(clip_name_attack)) return;
    // Worked out anew at each check, so a changed attack delay applies to the wait already
    // running.
    attackDelayTime = CalcAttackDelayTime(statData.AttackDelay());
    if (attackElapsedTime >= attackDelayTime) {
        if (attackList.empty()) {
            // The elapsed time is not reset on this path, so the branch is taken again on
            // following frames; the flag limits the warning to one per boss.
            if (!loggedEmptyList_)
                platform::Log::Warning("king boss \"" + Owner().Name() + "\" has no attacks; it stays idle");
            loggedEmptyList_ = true;
            Update_IdleAnimation();
            return;
        }
        attackElapsedTime = 0.0f;
        globalCoolDownFlew = 0.0f;
        // A roll beyond the sum of the rates repeats the attack chosen last.
        const int roll = GetEngine().GetRandom().Range(0, 100);
        // With rates 50 and 30 the sum is 80, so a roll of 85 picks nothing and curAttackIdx stays
        // as it was, 0 before any pick.
        if (const auto picked = PickByWeight(
                attackList.size(), [this](std::size_t i) { return attackList[i].rate; }, roll,
                E_PickRule::SumAboveRoll))
            curAttackIdx = static_cast<std::int32_t>(*picked);
        PlayChosenAttack();
    } else {
        Update_IdleAnimation();
    }
}

// In this mode a rate is a number of seconds: an entry with rate 6 is ready once 6 seconds have
// been counted. An empty list is never ready, which also keeps the caller from taking a remainder
// by zero.
bool BossKingUnit::IsReadyToShot() const {
    return std::ranges::any_of(attackList, [](const RateShotSet& e) {
        return e.coolDownFlew >= static_cast<float>(e.rate);
    });
}

void BossKingUnit::Update_coolDownBossKingAttack() {
    if (IsAniPlaying(clip_name_attack)) return;
    attackDelayTime = CalcAttackDelayTime(statData.AttackDelay());
    // Three waits must all be over: the unit's own attack delay, the one-second gap shared by all
    // attacks, and the cool-down of at least one entry.
    if (attackElapsedTime >= attackDelayTime && globalCoolDownFlew >= GLOBAL_COOL_DOWN && IsReadyToShot()) {
        attackElapsedTime = 0.0f;
        globalCoolDownFlew = 0.0f;
        const auto count = static_cast<int>(attackList.size());
        const int start = GetEngine().GetRandom().Range(0, count);
        // Walks the list once as a ring from a random start and takes the first ready entry. With
        // 4 entries and start 2 the order is 2, 3, 0, 1. IsReadyToShot has already established
        // that one will be found. Only the chosen entry's clock restarts; the others keep their
        // progress.
        for (int k = 0; k < count; ++k) {
            RateShotSet& entry = attackList[static_cast<std::size_t>((start + k) % count)];
            if (entry.coolDownFlew < static_cast<float>(entry.rate)) continue;
            curAttackIdx = (start + k) % count;
            entry.coolDownFlew = 0.0f;
            break;
        }
        PlayChosenAttack();
    } else {
        Update_IdleAnimation();
    }
}

void BossKingUnit::AttackPlayStyle(E_AttackStyle style) {
    attackStyle = style;
    AttackPlay(template_shot.Get());
}

// ---- hits and death ----------------------------------------------------------------------------------

void BossKingUnit::Hited(engine::GameObject* shotObject) {
    if (!shotObject || GX::gd->curScene == GameType::E_SceneType::INTRO || isIgnore) return;
    // The options are gathered as handles before any of them runs, so the loop below does not
    // depend on the shot's component list staying unchanged or on each option staying alive.
    std::vector<engine::Handle<HitOptionBase>> options;
    for (const auto& component : shotObject->Components())
        if (auto* option = dynamic_cast<HitOptionBase*>(component.get())) options.emplace_back(option);
    if (options.empty()) return;
    ShotBase* shot = shotObject->GetComponent<ShotBase>();
    // Runs once per hit, before the damage, even when none of the options is a damage option.
    if (shot) shot->HitedOption(this);
    for (const auto& handle : options) {
        // An earlier option may have killed the boss; the remaining ones are then dropped.
        if (isDead) break;
        HitOptionBase* option = handle.Get();
        if (option && option->type == E_HitOption::DAMAGE) option->Hited(this, shot);
    }
}

// With a frame animator the base rule applies. A bone body multiplies the icon's current scale
// instead: at the default factor of 4, a scale of 0.5 becomes 2. A second call on the same object
// would multiply again.
void BossKingUnit::SetDebufScale(HitBuf* hitBuf) {
    if (animator) {
        BaseUnit::SetDebufScale(hitBuf);
        return;
    }
    if (!hitBuf) return;
    engine::Transform& t = hitBuf->GetTransform();
    t.SetLocalScale(t.LocalScale() * forceDebufScaleValue);
}

// The point is handed on as a change to the health, not as a new total. Once the boss or the hero
// is dead the call does nothing, so the death branch runs only once.
void BossKingUnit::SetHealthPoint(std::int64_t point) {
    GameManager* stage = gm.Get();
    const BaseUnit* hero = stage ? stage->cHero.Get() : nullptr;
    if (isDead || (hero && hero->isDead)) return;
    AddHealthPoint(point);
    // Follows the health change, so the teleport check sees the new value, and sees it before any
    // clamping to 0.
    if (auto* teleport = GetComponent<TeleportOption>())
        teleport->CheckHp(statData.HealthPoint(), statData.MaxHealthPoint(), this);
    UIManager* hud = stage ? stage->um.Get() : nullptr;
    if (statData.HealthPoint() <= 0) {
        isDead = true;
        statData.HealthPoint(0);
        attackType = E_AttackType::NORMAL;
        HideBossStatus();
        if (!snd_die_knockdown.empty())
            engine::Audio::Of(GetEngine()).PlayOneShot(snd_die_knockdown, GX::pd->bgmVolume());
        BossDieEffect();
        float wait = 3.0f;
        if (IsLastBoss()) {
            if (stage) {
                stage->StopBGM();
                if (UnitCamp* party = stage->unitCamp.Get()) party->StopUnit();
                if (MonCamp* monsters = stage->monCamp.Get()) monsters->PlayDieBoss(1.0f);
                if (hud) hud->StopGame();
                stage->SetTimeScale(1.0f);
            }
            const std::size_t boxes = GX::pd->list_dungeonBoxData.size();
            // Each box beyond five adds half a second: 9 boxes give 4 * 0.5 + 3 = 5 seconds, while
            // 5 or fewer keep the 3.
            if (boxes > 5) wait = static_cast<float>(boxes - 5) * 0.5f + 3.0f;
            if (stage && camp)
                if (MonCamp* monsters = stage->monCamp.Get()) monsters->ShowClearReward(this);
        }
        CallLater("CoFinishDie", wait, [this] { CoFinishDie(); });
    }
    // Reached for the killing hit too, by which time the health has been set to 0.
    if (hud) hud->CalcBossHpGage(this, point);
}

// The fall clip starts even without a stage; shake and effects need one. The old bomb effect
// replaces both the death effect and the background colour flash.
void BossKingUnit::BossDieEffect() {
    AniPlay(clip_name_fall);
    GameManager* stage = gm.Get();
    if (!stage) return;
    stage->ShakeCameraDelay(15, 0.05f);
    if (useOldBombEffect) {
        engine::GameObject* made = engine::TemplateLibrary::Of(GetEngine())
                                       .Instantiate("prefabs/Effect/BombPack", stage->shotLayer.Get());
        if (!made) return;
        made->GetTransform().SetPosition(GetTransform().Position());
        if (auto* pack = made->GetComponent<BombPack>()) pack->time = 3.0f;
        return;
    }
    stage->DieEffect(template_dieEff.Get(), GetTransform().Position(), GetTransform().LocalScale(), dieEffectTime);
    if (useDieBgEffColor)
        if (BackgroundEffectMgr* bg = stage->secondaryBgEffMgr.Get())
            bg->OneShotEffect(dieBgEffectColor.r, dieBgEffectColor.g, dieBgEffectColor.b, dieBgEffectColor.a,
                              dieBgEffTime, dieBgEffWaitTime, dieBgEffEndTime);
}

// The order of the tests matters. An extra dungeon counts whatever the camp says, and on a
// true-boss stage bTrueBoss alone decides, so another boss there does not end the fight. Without a
// monster camp the answer is false.
bool BossKingUnit::IsLastBoss() const {
    if (GX::gd->IsExtraDungeon()) return true;
    const GameManager* stage = gm.Get();
    const MonCamp* monsters = stage ? stage->monCamp.Get() : nullptr;
    if (!monsters) return false;
    if (monsters->bTrueBossStage) return bTrueBoss;
    return monsters->bBossStage && monType == E_MonType::BOSS;
}

void BossKingUnit::CoFinishDie() {
    GameManager* stage = gm.Get();
    if (useBgColor && stage)
        if (engine::GameObject* bg = stage->thirdaryBg.Get()) bg->SetActive(false);
    if (BaseCamp* own = camp.Get()) own->UnitDead(&Owner());
    // The camp has been told in either case. Outside a stage, the flash and DieBomb follow only
    // when destroyBoss is set.
    if (GX::gd->IsStage() || destroyBoss) {
        if (stage) stage->FlashSecondaryBg();
        DieBomb();
    }
}
