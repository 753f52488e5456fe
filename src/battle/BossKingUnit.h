#pragma once
// The large bone-animated boss: it chooses each attack from a list of any length by
// percent or by per-attack cool-downs, may walk or stand, enters with its own clip,
// takes only damage options, and at death falls, greys out and reports after a delay.

#include "battle/BaseUnit.h"
#include "engine/render/Color.h"
#include "engine/template/ChildLookups.h"

#include <cstdint>
#include <string>
#include <vector>

/// One attack of a king boss's list.
struct RateShotSet {
    engine::TemplateRef template_shot;
    ClipAttackType clip_name = ClipAttackType::attack;
    E_AttackType attack_type = E_AttackType::NORMAL;
    std::int32_t rate = 0;     ///< percent weight (random mode) or cool-down seconds
    float coolDownFlew = 0.0f; ///< seconds since the attack was last chosen

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("template_shot", &RateShotSet::template_shot)
            .Add("clip_name", &RateShotSet::clip_name)
            .Add("attack_type", &RateShotSet::attack_type)
            .Add("rate", &RateShotSet::rate)
            .Add("coolDownFlew", &RateShotSet::coolDownFlew);
    }
};

class BossKingUnit : public BaseUnit {
public:
    BossKingUnit() = default;
    BossKingUnit(const BossKingUnit&) = default;

    static constexpr float GLOBAL_COOL_DOWN = 1.0f;

    /// Names of the body materials that receive the last-boss textures at set-up.
    std::string mat_lastboss, mat_lastboss_add;
    std::string tex_lastboss, tex_lastboss_add; ///< texture resource paths
    std::vector<RateShotSet> attackList;
    std::int32_t curAttackIdx = 0;
    float globalCoolDownFlew = 0.0f;
    E_TypeBattle eTypeBattle = E_TypeBattle::Random;
    bool useOldBombEffect = false;
    bool useBgColor = false;
    engine::Color bossBgColor{0, 0, 0, 0};
    bool useDieBgEffColor = false;
    engine::Color dieBgEffectColor{0, 0, 0, 0};
    float dieBgEffTime = 2.0f;
    float dieBgEffWaitTime = 1.0f;
    float dieBgEffEndTime = 0.4f;
    bool destroyBoss = false;
    float dieEffectTime = 1.0f;
    bool moveBoss = false;
    float originSaturation = 0.0f;
    float currSaturation = 1.0f;
    float forceDebufScaleValue = 4.0f;

    void InitAnimator() override;
    void ApearComplete() override;
    bool Update_CheckFirstState() override;
    void Update_IdleAnimation() override;
    void AttackPlayStyle(E_AttackStyle style) override;
    void SetHealthPoint(std::int64_t point) override;
    void Hited(engine::GameObject* shot) override;
    void SetDebufScale(HitBuf* hitBuf) override;
    void AniPlay(std::string_view clipName) override;
    bool IsAniPlaying(std::string_view clipName) override;

    [[nodiscard]] bool IsReadyToShot() const;
    void Update_BossKingAttack();
    void Update_coolDownBossKingAttack();
    void BossDieEffect();
    [[nodiscard]] bool IsLastBoss() const;
    void CoFinishDie();
    /// Stops the camera following the party once the boss is within 2.5 of it.
    void CheckCamera();

    static void DeclareMethods(engine::MethodTable& table);
    /// The body the boss animates, beside a unit's markers.
    static void Lookups(engine::ChildLookups& l) {
        BaseUnit::Lookups(l);
        l.Below("bone_unit");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        BaseUnit::Fields(f);
        f.Add("mat_lastboss", &BossKingUnit::mat_lastboss)
            .Add("mat_lastboss_add", &BossKingUnit::mat_lastboss_add)
            .Add("tex_lastboss", &BossKingUnit::tex_lastboss)
            .Add("tex_lastboss_add", &BossKingUnit::tex_lastboss_add)
            .Add("attackList", &BossKingUnit::attackList)
            .Add("eTypeBattle", &BossKingUnit::eTypeBattle)
            .Add("useOldBombEffect", &BossKingUnit::useOldBombEffect)
            .Add("useBgColor", &BossKingUnit::useBgColor)
            .Add("bossBgColor", &BossKingUnit::bossBgColor)
            .Add("useDieBgEffColor", &BossKingUnit::useDieBgEffColor)
            .Add("dieBgEffectColor", &BossKingUnit::dieBgEffectColor)
            .Add("dieBgEffTime", &BossKingUnit::dieBgEffTime)
            .Add("dieBgEffWaitTime", &BossKingUnit::dieBgEffWaitTime)
            .Add("dieBgEffEndTime", &BossKingUnit::dieBgEffEndTime)
            .Add("destroyBoss", &BossKingUnit::destroyBoss)
            .Add("dieEffectTime", &BossKingUnit::dieEffectTime)
            .Add("moveBoss", &BossKingUnit::moveBoss)
            .Add("forceDebufScaleValue", &BossKingUnit::forceDebufScaleValue);
    }

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// Clip, template and guard rule of the chosen entry, then the attack.
    void PlayChosenAttack();
    void SetSaturation(float value);
    bool loggedEmptyList_ = false;
};
