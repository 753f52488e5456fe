#pragma once
// The base of every fighter on a battle field: its live stats and cool-downs, its
// body animation, the frame step (walk, stop, fight), attacks and shot launching,
// hits, hit points and death, and the hit feedback.

#include "battle/CoolTimeManager.h"
#include "battle/StatManager.h"
#include "battle/UnitEnums.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Layers.h"
#include "engine/render/Color.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "skills/BuffHitOption.h"
#include "skills/SuicideAttackData.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BaseCamp;
class BuffIconManager;
class CShotData;
class CTimeStatData;
class CustomMoEff;
class FriendSkillBuffShot;
class GameManager;
class HitBuf;
class HitedLabel2;
class PartsUnit;
class ShotBase;

namespace engine {
class BoneAnimator;
class Material;
class BoxCollider2D;
class FrameAnimator;
class Tween;
} // namespace engine

class BaseUnit : public engine::Component {
public:
    BaseUnit();
    /// Copied for Instantiate; defined in the source, so that every class derived from it does
    /// not compile the copy of its members again.
    BaseUnit(const BaseUnit&);
    ~BaseUnit() override;

    // ---- links ---------------------------------------------------------------------------
    /// Mount points of a vehicle's rider rigs.
    std::vector<engine::Handle<engine::GameObject>> tr_bone_vehicles;
    /// The rider rigs, made on the first read of Bone_vehicles.
    std::vector<engine::Handle<engine::BoneAnimator>> c_bone_vehicles;
    bool bBoneVehiclesMade = false;
    engine::Handle<GameManager> gm; ///< stage manager of a stage scene
    engine::Handle<engine::Component> pvpgm; ///< the match manager in a PVP match
    engine::Handle<BaseCamp> camp;  ///< the camp that made the unit (none for summons)
    bool isDungeonBoss = false;
    bool bGroupedUnit = false;
    bool resistKnocked = false; ///< not pushed by knock-backs, knock-downs or the body push
    bool ignoreHitAni = false;
    bool ignoreDamageStep = false;

    StatManager statData;      ///< live stats
    CoolTimeManager coolTimer; ///< keyed cool-downs
    BuffHitOptionManager buffHitOption; ///< timed hit options lent to every shot fired

    E_MonType monType = E_MonType::NORMAL;
    E_UnitType2 unitType2 = E_UnitType2::NONE;
    bool bTrueBoss = false;
    std::int32_t direction = 0; ///< +1 facing right, -1 facing left
    bool useBackwardAttack = false;

    engine::Handle<engine::GameObject> pos_center, pos_air, pos_shot, pos_shot_skill, pos_hp;
    engine::TemplateRef template_shot; ///< shot template of the normal attack
    ClipAttackType template_shot_clipname = ClipAttackType::attack;
    ClipAttackType template_shot2_clipname = ClipAttackType::attack;
    std::string snd_die_knockdown;
    engine::TemplateRef template_dieEff;
    bool createBlood = true;
    bool dieKnockDown = true;
    engine::Handle<engine::GameObject> template_curShot; ///< shot template of the attack in progress
    std::shared_ptr<CShotData> curCshot;                 ///< skill shot of the attack in progress

    E_UnitType unitType = E_UnitType::HERO;
    E_PVPType pvpType = E_PVPType::PVE;
    bool isDead = false;
    engine::LayerMask targetLayer;

    engine::Handle<engine::GameObject> hpBar;
    bool isShownHpBar = false;
    engine::Handle<BuffIconManager> buffMgr; ///< buff icon strip of the HP bar
    engine::Handle<engine::GameObject> shadow;
    engine::Handle<engine::BoneAnimator> bone_animation;
    engine::Handle<engine::FrameAnimator> animator;
    engine::Handle<engine::FrameAnimator> sub_animator;
    engine::Handle<PartsUnit> partsUnit; ///< a body made of parts, which play and tint with it
    std::vector<std::shared_ptr<engine::Material>> cachedMats; ///< body materials a kind tints or greys

    float stopRange = 0.1f;
    float shotRange = 0.0f;
    bool bStopRangeCheck = false;
    float attackDelayTime = 0.0f;
    float attackElapsedTime = 0.0f;
    bool unable = false;
    std::string base_clip_name_attack, clip_name_attack, clip_name_move, clip_name_idle, clip_name_fall;
    std::string clip_name_hited = "hit";
    E_AttackStyle attackStyle = E_AttackStyle::ATTACK_NORMAL;
    E_AttackType attackType = E_AttackType::NORMAL;
    bool isAir = false;
    bool isDieKnockdown = false;
    std::array<engine::Handle<HitBuf>, static_cast<std::size_t>(E_BufState::LEN)> debufList{};

    engine::Handle<engine::GameObject> spr_hp_fg; ///< fill of the HP bar
    float hpClipX = 0.0f;                         ///< x of the fill's clip rectangle: -(1 - HP ratio)
    std::int32_t nDamageColorFrameCount = 0;
    bool bDamageColored = false;
    engine::Color originColor{0, 0, 0, 0};
    engine::Color currentColor{0, 0, 0, 0}; ///< the additive colour the body shows now
    float minAttackDelay = 0.3f;
    float maxAttackDelay = 20.0f;
    bool isApear = false;
    std::shared_ptr<engine::Tween> tweenSlide;
    float damageStep = 0.1f;
    float groundPosY = 0.0f;
    bool bHitedAni = false;
    engine::Handle<engine::BoxCollider2D> coll2d;
    bool isDeadNoti = false;
    bool isIgnore = false;
    bool isSummonUnit = false;
    bool isResistDebuf = false;

    bool hasRush = false;
    float rushRange = 3.5f;
    engine::Handle<engine::GameObject> cRushEffect;
    float rushSpeed = 1.0f;
    float rushCoolTime = 15.0f;
    bool rushOn = false;
    float currRushTime = 999.0f;
    bool hasSuicide = false;
    std::shared_ptr<SuicideAttackData> suicideData; ///< self-destruct settings
    engine::Handle<engine::GameObject> suicideBar;     ///< countdown bar over the unit
    engine::Handle<engine::GameObject> suicideBar_spr; ///< the bar's fill
    engine::RoutineHandle suicideCor;                  ///< the running countdown
    float suicideClipX = 0.0f; ///< x of the fill's clip rectangle: -(1 - time left / duration)
    bool aggressiveToMe = false;

    std::map<std::string, std::shared_ptr<CTimeStatData>, std::less<>> skill_effectList;
    std::vector<std::shared_ptr<CTimeStatData>> hited_skill_effectList;
    engine::Handle<engine::GameObject>
        cDivineGuard;     ///< the divine guard while one is on (none in sleep mode)
    bool isBlock = false; ///< the unit can block hits
    float labelPos = 0.0f;
    bool bWaitingState = false;
    float fWaitingRange = 10.0f;
    std::int32_t divineGuardAttackerPer = 0;
    std::function<void(BaseUnit*)> onHitedCallBack; ///< hook run on each hit
    bool forceStop = false;
    std::int32_t idx_checkWaiting = 0;
    std::int32_t idx_checkRush = 0;

    // ---- virtual slots -------------------------------------------------------------------
    /// The rider rigs: as many (empty) places as mount points; a vehicle fills them.
    virtual std::vector<engine::Handle<engine::BoneAnimator>>& Bone_vehicles();
    virtual void InitData();
    virtual void InitAnimator();
    virtual void ApearComplete() {}
    virtual bool Update_CheckFirstState();
    virtual float CalcAttackDelayTime(float statDelay);
    virtual void Update_ElapseTime();
    virtual void Update_IdleAnimation();
    virtual void Update_StopAttack();
    virtual void Update_MoveAnimation();
    virtual void Update_MovePosition();
    virtual void Move(float speed);
    virtual void AttackPlayStyle(E_AttackStyle style);
    virtual bool IsCancelNormalSlide() { return false; }
    virtual void StartMotionEffect(ShotBase* shot);
    virtual engine::Routine AttackShot(engine::GameObject* templ);
    virtual void AttackShotNonDelay(engine::GameObject* templ);
    virtual engine::Vec3 GetShotPos();
    virtual void SetHealthPoint(std::int64_t point);
    virtual void OnDeath() {}
    virtual void RecoveryHited(std::int64_t healPoint);
    virtual void Hited(engine::GameObject* shot);
    virtual void SetDieKnockdown(float height, float dist, float time);
    /// Fits a status effect to the unit's sprite (nothing without a sprite animator).
    virtual void SetDebufScale(HitBuf* hitBuf);
    /// Starts a stun on the unit (not while frozen or stunned).
    void SetStun(float time);
    virtual void CalcHpGage();
    virtual void AnimationTrigger(std::string_view clipName);
    virtual void AnimationCompleted(std::string_view clipName) {}
    virtual void AniPlay(std::string_view clipName);
    virtual bool IsAniPlaying(std::string_view clipName);
    virtual void AniStop();
    virtual void SetUnitColor(engine::Color effectColor, float time) {}

    // The hero's guard, shield and vehicle, read by the damage step; the hero fills them in.
    [[nodiscard]] virtual bool IsGuard() const { return false; }
    virtual void StopGuard() {}
    [[nodiscard]] virtual bool IsEquipedShield() const { return false; }
    [[nodiscard]] virtual float BlockDamageRate() const { return 0.0f; }
    /// The shield's block sound and the guard effect's hit clip.
    virtual void PlayGuardHit() {}
    [[nodiscard]] virtual bool IsOnVehicle() const { return false; }
    /// The muzzle of the hero's vehicle shots; null for every unit but the hero.
    [[nodiscard]] virtual const engine::Vec3* PosShotVehicle() const { return nullptr; }
    /// The hero's skills ready again at the start of a dungeon run or tower floor.
    virtual void ResetSkillCoolTime() {}

    // ---- set-up ----------------------------------------------------------------------------
    void Init();
    /// The sprite animator or else the bone animation of the body, with its clip names.
    void InitBodyAnimator();
    /// Sends the sprite animator's frame events and clip ends to the unit.
    void ListenTo(engine::FrameAnimator& body);
    void InitAniWrapMode();
    void AttachHpBar(std::string_view resName, bool bShow);
    [[nodiscard]] float GetHpLocalPosY() const;
    [[nodiscard]] float GetHpLocalPosX() const;
    void ShowGage(bool b);
    void SetDirection(std::int32_t dir);
    [[nodiscard]] HitBuf* GetDebuf(E_BufState s) const;
    void SetDebuf(E_BufState s, HitBuf* debuf);
    [[nodiscard]] static std::string_view GetBufName(E_BufState state);

    // ---- frame step and targeting --------------------------------------------------------------
    [[nodiscard]] bool CheckPause() const;
    [[nodiscard]] bool CheckUnabled() const;
    void BackStepCollsion();
    void PushHeroCollsion();
    void CancelSlide(float step);
    [[nodiscard]] bool IsStop();
    [[nodiscard]] engine::GameObject* StopCollision(engine::Vec3 originPos, float range,
                                                    engine::LayerMask layerTarget);
    [[nodiscard]] engine::GameObject* IsCollision();
    [[nodiscard]] engine::GameObject* CheckCollisionOne(engine::Vec3 originPos, float range, bool isRandom);
    [[nodiscard]] engine::GameObject* CheckCollisionOneWithAggressive(engine::Vec3 originPos, float range,
                                                                      bool isRandom);
    void SetAggressive();
    void ForceStop(bool value, float releaseTime);
    void ReleaseStop();
    void SetWaiting(float range);
    void Update_Waiting();
    void AttachRush();
    void AttachRush(engine::GameObject* templ);
    /// Takes self-destruct settings (nothing for none or while hasSuicide is off); a
    /// blast that does not load becomes the default one.
    void AttachSuicide(std::shared_ptr<SuicideAttackData> data);
    /// Arms the self-destruct (while hasSuicide) with the default blast when none is set.
    void AttachSuicide();
    void AttachSuicideBar();
    /// Starts the countdown once the hit-point fraction falls below the trigger.
    void CheckSuicideAttack();
    engine::Routine SuicideAttackCor();
    /// Fires the blast at the unit and lets it die.
    void SuicideAttack();
    void Update_CheckRush(bool startRush);
    void StartRush();
    void EndRush();

    // ---- attacks -------------------------------------------------------------------------------
    void AttackPlay(engine::GameObject* templ);
    void AttackPlay(std::shared_ptr<CShotData> cShot);
    /// As AttackPlay (cShot) with the custom motion effect in place of the shot's, and
    /// without the on-attack effects.
    void AttackPlayCustomEff(std::shared_ptr<CShotData> cShot, const CustomMoEff* moEff);
    void StartCustomMotionEffect(const CustomMoEff* moEff);
    /// Launches a companion's buff shot at a target of its own.
    void BuffShot(const FriendSkillBuffShot& data);
    void Slide(engine::GameObject* templ);
    void SetStartMotionEffect(ShotBase* shot);
    engine::Routine AttackShot(std::shared_ptr<CShotData> cShot);
    /// Gives a target without a hit hook one that runs the side's "deathhand" on its later hits.
    void HookDeathHand(BaseUnit* target);
    engine::GameObject* CreateShot(engine::GameObject* templ);
    void StartShotEffect(ShotBase* shot);
    /// The shot layer of the unit's battle: the PVP manager's in a match, else the stage's.
    [[nodiscard]] engine::GameObject* BattleShotLayer() const;
    /// The camera node of the unit's battle, chosen the same way.
    [[nodiscard]] engine::GameObject* BattleCameraNode() const;

    // ---- hits and death ------------------------------------------------------------------------
    void GroupHited(engine::GameObject* shot);
    /// Adds the change to the hit points, capped at the maximum.
    void AddHealthPoint(std::int64_t point);
    /// A boss's fall on the HUD: the monster HP panel hidden, the boss buff row and the icons reset.
    void HideBossStatus();
    /// The hit clip, then the camp's hit combo.
    virtual void HitedAni();
    void CoHitedAniFinish() { bHitedAni = false; }
    /// Pushes the unit back by one hit of a shot of `shot_count` hits.
    virtual void DamagedStep(std::int32_t shot_count);
    void CheckTrueBoss();
    void CoDie();
    void Die();
    void DieBomb();
    /// Takes a summoned companion off the summon registry (stage or match), whichever
    /// list holds its object, and destroys it.
    void DespawnFriend();
    void CreateMeat(std::int32_t count);
    void CreateBlood();

    // ---- hit feedback --------------------------------------------------------------------------
    /// The text of a damage label: plain below 10,000 (and below 0), "{n/10^4:F1}만"
    /// up to 100,000,000, else "{n/10^8:F1}억".
    [[nodiscard]] static std::string DamageLabelText(std::int64_t n);
    virtual void CreateLabel(LabelType type, std::int64_t n, bool bCri, BaseUnit* attacker = nullptr);
    virtual void CreateBlockLabel();
    void CoHideHpBar();
    void SetDamageColor(engine::Color damageColor);
    void Update_SetOriginColor();
    void SetOriginColor();
    void SetDivine(float time, std::int32_t damagePer, bool noEffect, float scale);
    void CoStopDivineEffect();
    [[nodiscard]] std::int64_t GetDivineGuardDamage(std::int64_t damage) const;

    /// The fill of the HP bar and of the self-destruct bar, children of their templates.
    static constexpr std::string_view kBarFill = "spr_fg";
    static void Lookups(engine::ChildLookups& l);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("tr_bone_vehicles", &BaseUnit::tr_bone_vehicles,
             engine::Optional("only a vehicle unit has rider mount points; an empty list hangs no rider rig"))
            .Add("isGroup", &BaseUnit::isGroup)
            .Add("isDungeonBoss", &BaseUnit::isDungeonBoss)
            .Add("ignoreHitAni", &BaseUnit::ignoreHitAni)
            .Add("ignoreDamageStep", &BaseUnit::ignoreDamageStep)
            .Add("useBackwardAttack", &BaseUnit::useBackwardAttack)
            .Add("template_shot", &BaseUnit::template_shot)
            .Add("template_shot_clipname", &BaseUnit::template_shot_clipname)
            .Add("template_shot2_clipname", &BaseUnit::template_shot2_clipname)
            .Add("snd_die_knockdown", &BaseUnit::snd_die_knockdown)
            .Add("template_dieEff", &BaseUnit::template_dieEff)
            .Add("createBlood", &BaseUnit::createBlood)
            .Add("dieKnockDown", &BaseUnit::dieKnockDown)
            .Add("stopRange", &BaseUnit::stopRange)
            .Add("aggressiveToMe", &BaseUnit::aggressiveToMe)
            .Add("hasRush", &BaseUnit::hasRush)
            .Add("hasSuicide", &BaseUnit::hasSuicide)
            .Add("suicideData", &BaseUnit::suicideData)
            .template Add<engine::Json>("unitData", &BaseUnit::TemplateStats, &BaseUnit::SetTemplateStats);
    }

    bool isGroup = false;
    /// Stats a template carries (hit points, attack, delays), copied into `statData` at set-up;
    /// null when the template has none. Held by pointer so this header carries no JSON codec.
    std::shared_ptr<const engine::Json> templateStats;
    /// The template stats as a JSON value (null without any), and their replacement.
    [[nodiscard]] engine::Json TemplateStats() const;
    void SetTemplateStats(engine::Json stats);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    /// Copies the template stats, when there are any, into the unit's data.
    void ApplyTemplateStats();

private:
    static std::size_t Slot(E_BufState s) { return static_cast<std::size_t>(s); }
    [[nodiscard]] engine::Vec3 FrontEdge() const;
    [[nodiscard]] float Overlap(const BaseUnit& other) const;
    [[nodiscard]] engine::GameObject* ShotTarget(ShotBase& shot, engine::Vec3 muzzle, float range,
                                                 bool aggressive);
    void OnShotEffects(ShotBase& shot, E_BGEffectType when);
    /// One motion effect: a shot's own (mirrored in the fixed place, turned only when
    /// hung on the unit) or a custom one (unmirrored, always turned).
    struct MotionEffect {
        engine::GameObject* templ;
        const std::string& sound;
        bool fixToCam;
        bool fixed;
        float destroyTime;
        bool groundPosOnVehicle;
        bool custom;
    };
    void PlayMotionEffect(const MotionEffect& effect);
    /// A copy of the shot template with its shot effect, at the muzzle, with the
    /// unit's attack style; null when the template makes no shot.
    ShotBase* MakeShot(engine::GameObject* templ, engine::Vec3 muzzle);
    void PrepareShot(ShotBase& shot, engine::Vec3 muzzle);
    [[nodiscard]] bool SleepMode() const;
    /// A free label of the kind from the label pool of the unit's stage or PVP match, hung
    /// under its label layer with the text (none keeps the template's); null when none is free.
    HitedLabel2* TakeLabel(LabelType type, std::optional<std::string> text);
};

/// Registers the unit components (and the shot slide option) for templates.
void RegisterUnitTemplateTypes();
