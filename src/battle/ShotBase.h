#pragma once
// The base of every shot object: the template settings every kind shares, the
// run-time links, the per-hit bonuses, the hit effect, the damage step and the
// on-hit attribute list.

#include "battle/UnitEnums.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "engine/physics/Layers.h"
#include "engine/render/Color.h"
#include "engine/template/FieldDecl.h"
#include "skills/ChainPrefab.h"
#include "skills/CHitOptionAttrData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class FrameAnimator;
struct AnimationClip;
} // namespace engine

class BaseUnit;
class CShotData;
class CTimeStatData;
class GameManager;
class HitBuf;

namespace GameType {
enum class E_ResistType : std::int32_t;
enum class E_StatOption : std::int32_t;
enum class E_UnitAttackType : std::int32_t;
} // namespace GameType

/// Base of the options a shot template carries for its attacker; the unit it serves is kept
/// for the option kinds that need it (none sets it today).
class ShotOptionBase : public engine::Component {
public:
    engine::Handle<BaseUnit> cUnit;
};

/// Slide of the attacker when an attack with this shot starts.
class ShotOptionSlide : public ShotOptionBase {
public:
    float distance = 0.2f;
    float delayTime = 0.0f;
    float time = 0.2f;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("distance", &ShotOptionSlide::distance)
            .Add("delayTime", &ShotOptionSlide::delayTime)
            .Add("time", &ShotOptionSlide::time);
    }
};

/// Shakes the stage's camera when a shot with this option hits (or launches, by kind).
class ShotOptionQuake : public engine::Component {
public:
    std::int32_t count = 1; ///< strength passed to the camera shake

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("count", &ShotOptionQuake::count);
    }
};

class ShotBase : public engine::Component {
public:
    ShotBase();
    /// Copied for Instantiate; defined in the source, so that every class derived from it does
    /// not compile the copy of its members again.
    ShotBase(const ShotBase&);
    ~ShotBase() override;

    // ---- template settings ------------------------------------------------------------
    E_ShotType shotType = E_ShotType::ATTACK_INSTANT;
    engine::Handle<engine::GameObject> pos_shot; ///< a marker of the template; no operation reads it
    bool isVehicleShot = false;
    engine::TemplateRef prefab_motionEffect;
    std::string snd_motion;
    bool fixToCam = false;
    bool isFixedMotionEffect = false;
    float motionEff_destroyTime = 1.0f;
    float motionEff_delayTime = 0.0f;
    bool motionEff_groundPosOnVehicle = false;

    engine::TemplateRef prefab_shotEffect;
    bool isFixedShotEff = false;
    bool isShotEffectRotate = false;
    bool isShotEffectRandomY = false;
    engine::Vec2 randomY;
    bool isShotEffectScale = false;
    bool isShotRegularScale = false;
    engine::Vec2 minShotScale, maxShotScale;
    float shotEff_destroyTime = 1.0f;
    float shotEff_delayTime = 0.0f;
    bool shotEff_groundPosOnVhicle = false;

    engine::TemplateRef prefab_hitEffect;
    bool isHitEffectRotate = false;
    bool isHitEffectScale = false;
    bool isHitRegularScale = false;
    engine::Vec2 minHitScale, maxHitScale;
    std::string snd_hit;
    float hitEff_destroyTime = 1.0f;
    E_HitType hitType = E_HitType::SINGLE;
    float hitRange = 0.5f;
    float hitDelay = 0.0f;
    std::int32_t splashRate = 50;
    bool isRandomTarget = false;
    std::int32_t shotCount = 1;
    float shotCountDelay = 0.2f;
    E_HitPosition hitEffectTargetPoint = E_HitPosition::MIDDLE;
    float randX = 0.0f;
    float randY = 0.0f;

    engine::TemplateRef prefab_body;
    float bodyRotateSpeed = 0.0f; ///< degrees a frame
    bool isBodyRotate = false;
    bool isBodyScale = false;
    bool isBodyRegularScale = false;
    engine::Vec2 minBodyScale, maxBodyScale;
    float shotSpeed = 2.5f;
    float shotRange = 0.5f;

    E_BGEffectType bgEffectType = E_BGEffectType::NONE;
    /// The background dim of the shot: its colour (alpha to reach) and fade-in, hold and fade-out seconds.
    engine::Color bgColor{0.0f, 0.0f, 0.0f, 1.0f};
    float bgFadeStartTime = 0.2f;
    float bgWaitTime = 1.0f;
    float bgFadeEndTime = 1.0f;
    bool isDamageColor = false;
    engine::Color damageColor{0.5f, 0.5f, 0.5f, 0.0f};
    E_HeroSkillColorType skillColorType = E_HeroSkillColorType::NONE;
    engine::Color skillColor{0.5f, 0.5f, 0.5f, 0.0f};
    float skillColorTime = 0.0f;

    // ---- run-time state ----------------------------------------------------------------
    E_AttackStyle attackStyle = E_AttackStyle::ATTACK_NORMAL;
    engine::Vec3 targetUnitPos;
    engine::Handle<ShotOptionQuake> quake; ///< the object's quake option, found when created
    engine::Handle<GameManager> gm;
    engine::Handle<engine::Component> pvpgm; ///< the match manager in a PVP match
    engine::Handle<engine::GameObject> shotLayer;
    engine::Handle<BaseUnit> owner;
    engine::Handle<engine::GameObject> targetUnit;
    engine::LayerMask targetLayer;
    bool isChain = false;
    engine::TemplateRef chainPrefab;     ///< chain template with a ChainPrefab component
    std::optional<ChainData> chainData; ///< this shot's own copy of the chain parameters
    std::int32_t currChainCount = 0;     ///< links in flight
    bool isShotEnd = false;
    bool isChainEnd = false;

    // Per-hit fields: set by on-hit options before the damage step, cleared by it.
    float addAttackRate = 0.0f; ///< percent added to every hit of the shot (kept across hits)
    std::int32_t addCriticalRate = 0;
    std::int32_t addCriticalPoint = 0; ///< above 100 adds the excess to the critical damage
    std::int32_t addHitAttackRate = 0;
    std::int64_t blocked_damage = 0;

    /// The on-hit attributes run by HitedOption.
    std::vector<std::shared_ptr<CHitOptionAttrData>> attrList;
    engine::Handle<BaseUnit> shotDefender; ///< the unit last hit
    engine::Handle<BaseUnit> shotAttacker; ///< the owner at that hit

    // ---- kinds -------------------------------------------------------------------------
    [[nodiscard]] virtual E_ShotType GetShotType() const { return shotType; }
    [[nodiscard]] virtual std::int32_t ShotCount() const { return 1; }
    [[nodiscard]] virtual float ShotDelay() const { return 0.0f; }
    [[nodiscard]] virtual bool IsRandomTarget() const { return false; }
    /// Links the shot to its unit and target, then plays it.
    virtual void Fire(BaseUnit* unit, engine::GameObject* target);
    virtual void PlayShot() {}
    virtual void OnComplete() {}
    /// Applies the changes of a skill's shot record (only when it has effects): attack
    /// rate, hit range, reach, hit type and attributes; kinds add their own fields.
    virtual void ApplyShotData(const CShotData& cShot);

    // ---- shared operations ---------------------------------------------------------------
    /// The links of Fire: the managers, owner, target and target layer (a heal shot's
    /// layer is the unit's own).
    void SetLinks(BaseUnit* unit, engine::GameObject* target);
    /// End of a flight: OnComplete after hitDelay when above 0, else at once.
    void OnCompleteTween();
    /// Waits hitDelay seconds of game time, then OnComplete.
    engine::Routine OnCompleteDelay();
    /// Takes the stage manager and its shot layer from the unit, in a PVP match the
    /// match manager and the match's shot layer.
    void SetGameManager(BaseUnit* unit);
    /// The hit sound and the hit effect of the template at a point.
    void PlayHitEffect(engine::Vec3 position, float scale);
    void PlayHitEffect(engine::Vec3 position, float scale, const engine::TemplateRef& hit,
                       const std::string& sound);
    void PlayHitSfx(const std::string& sound);
    /// The completion handler of a hit effect's clip: destroys the animator's object.
    static void AnimationCompleted(engine::FrameAnimator& animator, const engine::AnimationClip& clip);
    /// Scale (direction x rx, isRegular ? rx : ry, z), both numbers always drawn.
    static void SetRandomScale(engine::Transform& t, engine::Vec2 min, engine::Vec2 max, int direction,
                               bool isRegular);
    static void SetRandomRotate(engine::Transform& t);
    /// Destroys the shot object unless a chain still runs.
    void Free();
    /// Asks the stage manager for a camera shake when the object has a quake option and
    /// the player's shot-quake setting is on (never in a PVP match).
    void CheckOptionQuake();

    /// What a hit effect needs, copied from the shot so that it can play after the shot is gone.
    struct HitEffectStyle {
        engine::TemplateRef hit;
        std::string sound;
        bool rotate = false, randomScale = false, regularScale = false;
        engine::Vec2 minScale, maxScale;
        float destroyTime = 1.0f;
        engine::Handle<engine::GameObject> layer;
        engine::Handle<GameManager> gm;
        engine::Handle<BaseUnit> owner; ///< the unit whose hit sounds are limited
        float direction = 1.0f;         ///< mirrors the copies
        bool onUnit = false;            ///< a target was set: the copies sit just before p in z
    };
    [[nodiscard]] HitEffectStyle CaptureHitEffect(const engine::TemplateRef& hit, const std::string& sound) const;
    static void PlayHitEffect(const HitEffectStyle& style, engine::Vec3 position, float scale);

    // ---- chains --------------------------------------------------------------------------
    /// Copies the chain parameters of `chainPrefab`; true when the shot has them.
    bool SetChainData();
    /// Starts links from a unit the shot hit (or ends the chain when none can start).
    void Chain(engine::GameObject* targetUnit);
    /// Lands one link: its hit effect, the chain's damage on the unit reached, further links.
    void OnChainComplete(engine::GameObject* chainObject, engine::GameObject* targetUnit);

    // ---- damage --------------------------------------------------------------------------
    /// Computes the damage of one hit on `cDefender` and applies it: accuracy roll,
    /// pierce against defence, the defence curve, the rate of the hit, the hero's
    /// skill factor, critical roll, the defender's reaction and block roll, the
    /// divine guard, floor of 1, label, hit points, kill hooks. All arithmetic is in
    /// 32-bit float with 64-bit truncations, rolls in that order. `pr` (the
    /// option's pierce rate) does not enter the formula.
    void OptionDamage(BaseUnit* cDefender, BaseUnit* cAttacker, float ar, float pr);

    /// The defence curve: a * a / (a + def * C), a the attack (0 counts as 1).
    [[nodiscard]] static std::int64_t BetaDamageCalc(std::int64_t damage, std::int64_t def);
    [[nodiscard]] static bool IsSkillAttack(E_AttackStyle attStyle);
    /// True when accRate is at least a uniform roll in [0, 100].
    [[nodiscard]] static bool IsAcc(float accRate);
    /// True when a uniform roll in [0, 100] is below rate.
    [[nodiscard]] static bool IsHitedCritical(float rate);
    /// Clears the per-hit fields (not addAttackRate).
    void InitAfterHited();

    /// The equip-set special "stormmind_1" on the hero's critical hit.
    void CheckOnCriticalDamage(BaseUnit* cAttacker);
    /// Reflection and the defender's on-hit skill effects of a hit hero.
    void CheckHitedOptionEffect_Hero(BaseUnit* defender, BaseUnit* attacker, std::int64_t damage, bool bCri);
    /// The hero's dash-hit skill effects (dash attacks only).
    void CheckDashHitOptionEffect_Hero(BaseUnit* defender, BaseUnit* attacker);
    /// The "blood_sucking" heal of the hero by a summoned companion's hit.
    void CheckOptionEffectSummon(BaseUnit* attacker);
    /// The hero's kill effects.
    void CheckKillOptionEffect(BaseUnit* unit);

    // Damage-step helpers the damage path itself does not call.
    /// The attacker's extra damage percent against the status effects the defender
    /// carries: the truncated first value of each "<effect>_add_damage" skill effect
    /// whose status is on the defender and whose key `shotAttacker` holds.
    [[nodiscard]] std::int32_t GetAddDebufDamageRate(BaseUnit* defender, BaseUnit* attaker) const;
    /// The hero's attack bonus against a monster kind; elites and bosses add the
    /// `shotAttacker`'s elite-and-boss bonus.
    [[nodiscard]] float GetMonTypeDamageOption(E_MonType monType) const;
    /// The hero's attack bonus against a companion's attack type (tanker to tower).
    [[nodiscard]] static float GetMonAttackTypeOption(GameType::E_UnitAttackType attType);
    /// A hit companion's reactions over its `hited_skill_effectList` by key:
    /// "reflection_damage", "damage_reduce" (a timed stat), "block" (the share of
    /// `blocked_damage`), "shield" (divine guard) and "critical_up" (a timed stat on a
    /// critical hit), each on its roll and held back while the defender's cool-down
    /// of that key runs; "electric_shock" on the attacker; "boom" on a critical hit;
    /// "heal" by a percent of the defender's maximum hit points.
    void CheckHitedOptionEffect_Friend(BaseUnit* defender, BaseUnit* attacker, std::int64_t damage, bool bCri);

    // ---- on-hit attributes ---------------------------------------------------------------
    /// Empties the list and appends one attribute.
    void SetAttr(E_HitOption type, std::int32_t rate, float duration, float stat1, float stat2,
                 bool superOption, const engine::TemplateRef& obj_effect);
    /// Appends one attribute and keeps the list.
    void AddAttr(E_HitOption type, std::int32_t rate, float duration, float stat1, float stat2);
    /// Runs every attribute of the list against the unit (nothing without one).
    void HitedOption(BaseUnit* cUnit);
    /// The simple resist check before a pull: the guarding hero always resists, a
    /// debuff-immune companion too; otherwise a roll in [0, 100) below resist_val.
    [[nodiscard]] bool IsResist(BaseUnit* cUnit, std::int32_t resist_val) const;
    /// A new attribute of the kind with its chance, duration and two values.
    [[nodiscard]] static std::shared_ptr<CHitOptionAttrData> MakeAttr(E_HitOption type, std::int32_t rate,
                                                                     float duration, float stat1, float stat2);
    /// Runs one attribute against the unit, as HitedOption runs each of the list.
    void HitedAttr(BaseUnit* cUnit, const CHitOptionAttrData& attr);
    /// Runs one attribute against `shotDefender` by `shotAttacker`.
    void RunAttr(const CHitOptionAttrData& attr);

    // Chance and resist checks. The unit is the one the option is applied to; without
    // one they concern `shotDefender`.
    /// An integer roll below the rate, then not resisted.
    [[nodiscard]] bool IsStateChanged(std::int32_t incidenceRate, GameType::E_ResistType EResistType,
                                      GameType::E_StatOption E_StatType, BaseUnit* unit = nullptr);
    /// The resist roll: the resist entry (a companion's halved with the hero's stat
    /// option, the hero's with its stat option and the guard bonus) plus super resist.
    [[nodiscard]] bool IsOn_resist(GameType::E_ResistType EResistType, GameType::E_StatOption E_StatType,
                                   BaseUnit* unit = nullptr);
    [[nodiscard]] static bool IsOn_action(std::int32_t incidenceRate);
    /// Freezing resistance from the hero's stat option (halved for a companion).
    [[nodiscard]] static bool IsResistFromRelicFreezing(BaseUnit* unit);

    // Status options.
    void OptionStun(const CTimeStatData& statData, BaseUnit* defender, BaseUnit* attacker);
    /// Freezing tried on a unit; forceOn applies it whatever the chance and resist say.
    void OptionFreezing(const CTimeStatData& statData, BaseUnit* defender, BaseUnit* attacker, bool forceOn);
    void OptionBurn(const CHitOptionAttrData& attr);
    void OptionElectric(const CTimeStatData& statData, BaseUnit* defender, BaseUnit* attacker);
    void OptionPoisoning(const CHitOptionAttrData& attr);
    void OptionBleeding(const CHitOptionAttrData& attr);
    void OptionKnockback(const CHitOptionAttrData& attr);
    void OptionKnockDown(const CHitOptionAttrData& attr);
    void OptionHpDot(const CHitOptionAttrData& attr);
    /// Slow as the timed stat "slow"; writes its keys and stack limit into the record.
    void OptionSlow(CTimeStatData& statData, BaseUnit* defender);
    /// The status-effect object of a kind, a copy of its cached template on the defender.
    static HitBuf* CreateBuff(E_HitOption optType, BaseUnit* defender);

    // Options without a status effect.
    static void OptionAbility(const CHitOptionAttrData& attr, BaseUnit* unit);
    void OptionBlood(const CHitOptionAttrData& attr);
    void OptionDie(const CHitOptionAttrData& attr);
    void OptionChain(const CHitOptionAttrData& attr);
    /// The area burst at the shot, on an integer roll below the rate.
    void OptionBoom(const CTimeStatData& statData, BaseUnit* attaker);
    void OptionCriticalHit(const CHitOptionAttrData& attr);
    void OptionAddAttackRate(const CHitOptionAttrData& attr);
    void OptionGetGold(const CHitOptionAttrData& attr);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("shotType", &ShotBase::shotType)
            .Add("pos_shot", &ShotBase::pos_shot,
                 engine::Optional("a marker of the template that no shot operation reads"))
            .Add("isVehicleShot", &ShotBase::isVehicleShot)
            .Add("prefab_motionEffect", &ShotBase::prefab_motionEffect)
            .Add("snd_motion", &ShotBase::snd_motion)
            .Add("fixToCam", &ShotBase::fixToCam)
            .Add("isFixedMotionEffect", &ShotBase::isFixedMotionEffect)
            .Add("motionEff_destroyTime", &ShotBase::motionEff_destroyTime)
            .Add("motionEff_delayTime", &ShotBase::motionEff_delayTime)
            .Add("prefab_shotEffect", &ShotBase::prefab_shotEffect)
            .Add("isFixedShotEff", &ShotBase::isFixedShotEff)
            .Add("shotEff_destroyTime", &ShotBase::shotEff_destroyTime)
            .Add("shotEff_delayTime", &ShotBase::shotEff_delayTime)
            .Add("prefab_hitEffect", &ShotBase::prefab_hitEffect)
            .Add("isHitEffectRotate", &ShotBase::isHitEffectRotate)
            .Add("isHitEffectScale", &ShotBase::isHitEffectScale)
            .Add("isHitRegularScale", &ShotBase::isHitRegularScale)
            .Add("minHitScale", &ShotBase::minHitScale)
            .Add("maxHitScale", &ShotBase::maxHitScale)
            .Add("snd_hit", &ShotBase::snd_hit)
            .Add("hitEff_destroyTime", &ShotBase::hitEff_destroyTime)
            .Add("hitType", &ShotBase::hitType)
            .Add("hitRange", &ShotBase::hitRange)
            .Add("hitDelay", &ShotBase::hitDelay)
            .Add("splashRate", &ShotBase::splashRate)
            .Add("isRandomTarget", &ShotBase::isRandomTarget)
            .Add("shotCount", &ShotBase::shotCount)
            .Add("shotCountDelay", &ShotBase::shotCountDelay)
            .Add("hitEffectTargetPoint", &ShotBase::hitEffectTargetPoint)
            .Add("randX", &ShotBase::randX)
            .Add("randY", &ShotBase::randY)
            .Add("shotEff_groundPosOnVhicle", &ShotBase::shotEff_groundPosOnVhicle)
            .Add("motionEff_groundPosOnVehicle", &ShotBase::motionEff_groundPosOnVehicle)
            .Add("isShotEffectRotate", &ShotBase::isShotEffectRotate)
            .Add("isShotEffectRandomY", &ShotBase::isShotEffectRandomY)
            .Add("randomY", &ShotBase::randomY)
            .Add("isShotEffectScale", &ShotBase::isShotEffectScale)
            .Add("isShotRegularScale", &ShotBase::isShotRegularScale)
            .Add("minShotScale", &ShotBase::minShotScale)
            .Add("maxShotScale", &ShotBase::maxShotScale)
            .Add("prefab_body", &ShotBase::prefab_body)
            .Add("bodyRotateSpeed", &ShotBase::bodyRotateSpeed)
            .Add("isBodyRotate", &ShotBase::isBodyRotate)
            .Add("isBodyScale", &ShotBase::isBodyScale)
            .Add("isBodyRegularScale", &ShotBase::isBodyRegularScale)
            .Add("minBodyScale", &ShotBase::minBodyScale)
            .Add("maxBodyScale", &ShotBase::maxBodyScale)
            .Add("shotSpeed", &ShotBase::shotSpeed)
            .Add("shotRange", &ShotBase::shotRange)
            .Add("bgEffectType", &ShotBase::bgEffectType)
            .Add("bgColor", &ShotBase::bgColor)
            .Add("bgFadeStartTime", &ShotBase::bgFadeStartTime)
            .Add("bgWaitTime", &ShotBase::bgWaitTime)
            .Add("bgFadeEndTime", &ShotBase::bgFadeEndTime)
            .Add("isDamageColor", &ShotBase::isDamageColor)
            .Add("damageColor", &ShotBase::damageColor)
            .Add("skillColorType", &ShotBase::skillColorType)
            .Add("skillColor", &ShotBase::skillColor)
            .Add("skillColorTime", &ShotBase::skillColorTime)
            .Add("isChain", &ShotBase::isChain)
            .Add("chainPrefab", &ShotBase::chainPrefab);
    }

protected:
    void OnCreate() override;
};
