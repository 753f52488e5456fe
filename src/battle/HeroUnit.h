#pragma once
// The player's hero on a stage: it walks until an enemy is in reach, then fights with
// the normal attack of its weapon's skill set and with five skill slots, and guards,
// dashes and back-steps on command. It also owns its survival (hits, revival, defeat),
// its level, and the loading of its equipment and look.

#include "battle/BaseUnit.h"
#include "engine/Math.h"
#include "engine/render/Material.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "skills/EquipSetSkill.h"
#include "ui/HeroEffects.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct AvatarDB;
struct EquipDB;
class CShotSet;
class SkillPack;
class UIManager;
class UnitCamp;

/// Body kind of the hero.
enum class E_HeroType : std::int32_t { HERO = 0, VEHICLE = 1 };
/// How a dash meets an enemy.
enum class E_CollisionType : std::int32_t { STOP = 0, PUSH = 1 };

class HeroUnit : public BaseUnit {
public:
    /// Number of skill slots: 0 active, 1 special, 2 buff, 3 vehicle, 4 equipment.
    static constexpr std::size_t kSkillSlots = 5;

    HeroUnit();
    /// Copied for Instantiate; defined in the source, so that every class derived from it does
    /// not compile the copy of its members again.
    HeroUnit(const HeroUnit&);
    ~HeroUnit() override;

    // ---- data, in declared order ---------------------------------------------------------
    E_HeroType heroType = E_HeroType::HERO;
    /// The eleven shared body-part materials.
    engine::Material *mat_weapon = nullptr, *mat_sub = nullptr, *mat_helm = nullptr, *mat_armor = nullptr,
                     *mat_body = nullptr, *mat_wing = nullptr, *mat_muffler = nullptr, *mat_shield = nullptr,
                     *mat_eye = nullptr, *mat_headTail = nullptr, *mat_backDeco = nullptr;
    /// Attach points of costume effects (a vehicle takes them from its front rider rig).
    engine::Handle<engine::GameObject> t_bone_weapon, t_bone_helm, t_bone_armor;
    engine::Handle<engine::GameObject> template_weapon; ///< template of the equipped weapon
    engine::Handle<engine::GameObject> template_shield; ///< none without a shield
    std::int32_t curAttackIdx = 0;                      ///< next shot of the normal attack
    std::string clip_name_shield = "guard_a";
    std::string clip_name_shield_attack = "attack_b";
    std::string clip_name_guard;
    std::string clip_name_counter;
    std::string clip_name_back;
    engine::Handle<engine::GameObject> template_dash_shot;
    engine::Handle<engine::GameObject> template_fifth_skill_shot; ///< loaded once, then reused
    std::string clip_name_dash = "rush_a";
    E_CollisionType dashCollsionType = E_CollisionType::STOP;
    std::vector<std::shared_ptr<CShotData>> shot_normalAttackList, shot_activeList, shot_specialList,
        shot_buffList, shot_vehicleList;
    engine::Handle<SkillPack> cSkillPack_normalAttack, cSkillPack_active, cSkillPack_special, cSkillPack_buff,
        cSkillPack_vehicle;
    std::int32_t curActiveIdx = 0; ///< next shot of the skill being cast
    engine::Handle<BoneGuard> cGuard;
    engine::Handle<SpeedUpEffect> cSpeedUp;
    engine::Handle<LevelUpEffect> cLevelUp;
    float dashCoolTime = 1.0f; ///< cool-down of dash and back-step, shown by the HUD
    float unitColorTime = 0.0f;
    float currUnitColorTime = 0.0f;
    bool isGuard = false;
    bool isCounter = false;
    bool isDash = false; ///< a dash or back-step runs
    bool isBackStep = false; ///< the running `isDash` is a back-step's
    float curAttackClipTime = 0.0f;
    bool bAttackDelaying = false; ///< a normal-attack cycle runs
    bool isSkill = false;
    bool isSkillActive = false; ///< a skill cast with clips runs
    bool isInvincible = false;
    bool isEquipedShield = false;
    float shield_moveSpeed = 0.0f;
    std::int32_t blockDamageRate = 0; ///< percent cut of the shield while guarding
    std::string snd_block;
    float orgStopRange = 0.0f;
    bool isFreeSkillShot = false;
    bool isLongTypeWeapon = false;
    float fAttackCoolTime = 0.0f;
    float currAttackCoolTime = 0.0f;
    float currAutoSkillCoolTime = 0.0f;
    float autoSkillCoolTime = 0.5121f;
    std::array<float, kSkillSlots> skill_cool_time{};
    std::array<float, kSkillSlots> elapsed_skill_cool_time{};
    std::array<bool, kSkillSlots> bOpened_skill{};
    engine::Vec3 pos_shot_vehicle{0, 0, 0};
    engine::Handle<engine::GameObject> bone_eff2_weapon;
    std::string clip_move;
    bool bStop = false;
    /// Equip-set special skills that tick on the hero; null until the first is added.
    std::optional<std::vector<std::shared_ptr<EquipSetSpecialSkill>>> specialSkillShotList;
    std::int32_t specialSkillIdx = 0;
    float checkHp = -1.0f;
    std::function<void(BaseUnit*)> checkHpLowerCallBack, checkHpHigherCallBack;

    // ---- frame step and model --------------------------------------------------------------
    void InitData() override;
    bool Update_CheckFirstState() override;
    float CalcAttackDelayTime(float statDelay) override;
    void Update_ElapseTime() override;
    void Update_MoveAnimation() override;
    void Update_MovePosition() override;
    void Move(float speed) override;
    void AttackPlayStyle(E_AttackStyle style) override;
    bool IsCancelNormalSlide() override;
    engine::Vec3 GetShotPos() override;
    /// Applies a signed change in full (a sum beyond the 64-bit range holds at its end),
    /// clamps to the maximum, runs the low-HP callbacks, and at zero tries a revival,
    /// else continues a dungeon or ends the stage.
    void SetHealthPoint(std::int64_t point) override;
    void Hited(engine::GameObject* shot) override;
    void SetDieKnockdown(float height, float dist, float time) override;
    void SetDebufScale(HitBuf* hitBuf) override {}
    void SetUnitColor(engine::Color effectColor, float time) override;

    // What the damage step reads of the hero.
    [[nodiscard]] bool IsGuard() const override { return isGuard; }
    [[nodiscard]] bool IsEquipedShield() const override { return isEquipedShield; }
    [[nodiscard]] float BlockDamageRate() const override { return static_cast<float>(blockDamageRate); }
    void PlayGuardHit() override;
    [[nodiscard]] bool IsOnVehicle() const override { return heroType == E_HeroType::VEHICLE; }
    [[nodiscard]] const engine::Vec3* PosShotVehicle() const override { return &pos_shot_vehicle; }

    virtual void OnRushIfYouUseMeleeWeapon();
    virtual bool Update_Guard();
    virtual bool Update_HeroSkillAuto();
    virtual void CoAttackAuto();
    virtual std::int32_t AttackSequence();
    virtual void AttackArtifact();
    /// Paused, dead, disabled, stunned or frozen; knocked down; or, unless forced, guarding,
    /// dashing or casting.
    virtual bool IsNotAbleToAct(bool isForce);
    virtual bool CheckRevival();
    virtual bool Dash();

    void AddSpecialSkill(std::shared_ptr<EquipSetSpecialSkill> skill);
    void Update_CheckSpecialSkill();
    void Update_HeroAttackAuto();
    virtual void DefaultUnitType();
    [[nodiscard]] std::vector<std::shared_ptr<CShotData>>& GetAttackList() { return shot_normalAttackList; }

    // ---- survival, commands and level ------------------------------------------------------
    void Revival(float revivalHp);
    void DefeatContinue(bool bNoContinue);
    void Defeat();
    void CoOpenContinue();
    void PlayDieComplete();
    void CoDie();
    void SetInvincible();
    void CoFinishInvincible() { isInvincible = false; }
    bool SetGuard();
    void StopGuard() override;
    void Guard();
    void CoDashComplete();
    bool BackStep();
    void BackStepComplete();
    void CounterComplete() { isCounter = false; }
    void SetExp(std::int64_t exp);
    bool SetLevelUp(std::int64_t exp);
    void RefreshHeroStatusByLevelUp();
    void SpeedUp();

    // ---- vehicles --------------------------------------------------------------------------
    void SetSkillEffectAll();
    void SetVehicleSkillEffect();
    [[nodiscard]] engine::Vec3 AdjustVehicleShotPos(float pos_x, float pos_y, float pos_z) const;

    // ---- attacks and skills ----------------------------------------------------------------
    void LoadSkill();
    void LoadSkill_NormalAttack(const std::string& skillName, std::int32_t classType);
    void LoadSkill_NormalAttack(SkillPack* skillPack);
    void LoadSkill_Active(const std::string& skillName, std::int32_t classType);
    void LoadSkill_Active(SkillPack* skillPack);
    void LoadSkill_Special(const std::string& skillName, std::int32_t classType);
    void LoadSkill_Special(SkillPack* skillPack);
    void LoadSkill_Buff(const std::string& skillName, std::int32_t classType);
    void LoadSkill_Buff(SkillPack* skillPack);
    void LoadSkill_Vehicle(const std::string& skillName);
    void LoadSkill_Vehicle(SkillPack* skillPack);
    void LoadSkill_EquipSkill(engine::GameObject* weaponTemplate);
    /// Fires skill slot idx (0 to 3); false when it is closed, cooling down or refused.
    bool Skill(std::int32_t idx);
    bool AttackActiveSkill();
    bool AttackSpecialSkill();
    bool AttackBuffSkill();
    bool AttackVehicleSkill();
    void CoSkillActive();
    void CoSkillSpecial();
    void CoSkillBuff();
    void CoSkillVehicle();
    std::int32_t AttackSequenceActive();
    std::int32_t AttackSequenceSpecial();
    std::int32_t AttackSequenceBuff();
    std::int32_t AttackSequenceVehicle();
    void CoSkillActiveAniFinished();
    void CoSkillAniFinished() { isSkill = false; }
    void SetSkillCooltimeDec(float t);
    void SetSkillCooltimeDecPercent(float percent);
    void SetAllSkillCooltimeDecPercentInit(float percent);
    /// Shortens the full cool-down of one slot; an index outside 0 to 4 changes nothing.
    void SetSkillCooltimeDecInit(std::int32_t index, float time);
    void ResetSkillCoolTime() override;
    bool AttackAuto();
    void AttackManual();
    bool IsAttackCoolTime();
    void AttackDelayedComplete() { bAttackDelaying = false; }
    [[nodiscard]] std::int64_t GetRecoveryHealth(std::int64_t maxHealth);
    /// The stat options of the stored account a PVP hero fights with; none for the stage hero.
    [[nodiscard]] virtual const std::map<std::int32_t, std::int32_t>* PvpStatOptions() const { return nullptr; }
    void AttackCounter(E_AttackStyle style);
    void AttackShield(E_AttackStyle style);
    [[nodiscard]] float GetClipTime(std::string_view clip_name);
    void SetSkillEffect(const std::string& skillId, std::vector<std::shared_ptr<CShotData>>& shotList);
    void SetFiveSkillEffect(const std::string& skillId, CShotData& shot);

    // ---- equipment and look ----------------------------------------------------------------
    void LoadEquip();
    void LoadTemplateWeaponAndSetWeaponType();
    void LoadTemplateWeaponAndSetWeaponType(const std::string& weapon_equip_id, bool bBackstepExist);
    void SetClipNameFromTemplateWeapon(engine::GameObject* weaponTemplate, const std::string& customClipMove,
                                       const std::string& customClipIdle);
    void LoadTemplateShieldAndSetShield();
    void LoadTemplateShieldAndSetShield(const std::string& sub_equip_id);
    void SetShieldAndShieldMainTexture(engine::GameObject* shieldTemplate);
    void LoadTemplateDashShotAndSetDash();
    void LoadTemplateDashShotAndSetDash(const EquipDB* equipDB, bool bWith_array_stat_option);
    [[nodiscard]] static const AvatarDB* GetAvatarDBDependingOnAvatarShapeId(const std::string& avatar_id);
    // The forms with rows are the ones another player's hero is dressed with.
    void SetWeaponMainTexture();
    void SetWeaponMainTexture(const AvatarDB* avatarDB, const EquipDB* equipDB);
    void SetSubMainTexture();
    void SetSubMainTexture(const AvatarDB* avatarDB, bool bEquippedSub, const EquipDB* weaponEquipDB);
    [[nodiscard]] static std::optional<std::string> GetSubBasicTexture(bool bEquippedSub,
                                                                       const EquipDB* weaponEquipDB);
    void SetHelmMainTexture();
    void SetHelmMainTexture(const AvatarDB* avatarDB, const std::string& hero_sex);
    void SetArmorMainTexture();
    void SetArmorMainTexture(const AvatarDB* avatarDB, const std::string& hero_sex);
    void SetWingMainTexture();
    void SetWingMainTexture(const AvatarDB* avatarDB);
    void SetMaterialEye(bool isDyingEye);
    void SetResistKnocked();
    void LoadBoneMaterial();
    void SetDefaultColor();
    void SetUnitColor(engine::Color effectColor);
    void SetClipName();

    static void DeclareMethods(engine::MethodTable& table);
    /// The effects the hero shows, beside a unit's markers.
    static void Lookups(engine::ChildLookups& l) {
        BaseUnit::Lookups(l);
        l.OptionalBelow("sound_fifth") // the fifth skill's sound, copied in when missing
            .Below("Guard")
            .Below("SpeedUp")
            .Below("LevelUp");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        BaseUnit::Fields(f);
        f.Add("t_bone_weapon", &HeroUnit::t_bone_weapon,
             engine::Optional("a ridden vehicle takes its rider rig's attach point; the hero template gives its own"))
            .Add("t_bone_helm", &HeroUnit::t_bone_helm,
                 engine::Optional("a ridden vehicle takes its rider rig's attach point; the hero template gives its own"))
            .Add("t_bone_armor", &HeroUnit::t_bone_armor,
                 engine::Optional("a ridden vehicle takes its rider rig's attach point; the hero template gives its own"))
            .Add("bone_eff2_weapon", &HeroUnit::bone_eff2_weapon,
                 engine::Optional("a hero without a second weapon effect shows none"));
    }

    // Bodies play clips through these (a vehicle plays them on its rider rigs).
    void AniPlay(std::string_view clipName) override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    /// The skill kinds fired from the slots: active, special, buff, vehicle.
    enum class SkillKind : std::uint8_t { Active = 0, Special = 1, Buff = 2, Vehicle = 3 };
    struct SkillKindInfo {
        std::int32_t slot;
        E_AttackStyle style;
        const char* routine;
    };
    [[nodiscard]] static const SkillKindInfo& InfoOf(SkillKind kind);
    [[nodiscard]] std::vector<std::shared_ptr<CShotData>>& ListOf(SkillKind kind);
    [[nodiscard]] engine::Handle<SkillPack>& PackOf(SkillKind kind);
    void LoadSkillKind(SkillKind kind, const std::string& skillName, std::int32_t classType);
    void LoadSkillKind(SkillKind kind, SkillPack* skillPack);
    bool AttackSkillKind(SkillKind kind);
    void CoSkillKind(SkillKind kind);
    std::int32_t AttackSequenceKind(SkillKind kind);

    /// Plays the set's clip at its own speed, or the attack speed when it has none, times
    /// the attack speed. The speed is kept per clip name for the body's next plays; the
    /// shared skill template is never written.
    void SetClipSpeed(std::vector<CShotSet>& shotSet, std::int32_t idx);
    /// The bone bodies that play the hero's clips: its bone animation, or its rider rigs.
    [[nodiscard]] virtual std::vector<engine::BoneAnimator*> ClipBodies();
    [[nodiscard]] float PlaySpeedOf(std::string_view clipName) const;
    /// Fills a kind's shot list from a pack: one shot per shot set.
    static void FillShotList(const SkillPack& pack, std::vector<std::shared_ptr<CShotData>>& list);
    void StartShot(engine::GameObject* templ);

    [[nodiscard]] UIManager* Hud() const;
    [[nodiscard]] UnitCamp* Party() const;
    void FindEffects();
    /// Dead, at zero hit points, knocked down, and the HUD's hero buff icons cleared.
    void KnockDownDead();

    std::map<std::string, float, std::less<>> clipSpeeds_; ///< play speed of a clip, by name
};

/// Registers the hero and vehicle components for templates.
void RegisterHeroTemplateTypes();
