#pragma once
// Elite and boss monsters. An elite's normal attacks are strong attacks, or, with
// equipment data on its template, a fixed sequence of attack clips. A boss chooses
// each attack among three, by weight or by per-attack cool-downs, and its death can
// end the stage.

#include "battle/BaseUnit.h"
#include "battle/BoneSwapMaterial.h"
#include "engine/render/Color.h"
#include "engine/template/ChildLookups.h"
#include "engine/template/FieldDecl.h"
#include "skills/EquipComponents.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// A hero-shaped elite or boss's look and fighting data: its clips, its attacks in order,
/// its stop range and where its shots leave.
class BoneEquip : public BoneSwapMaterial {
public:
    ClipMoveType clip_name_move = ClipMoveType::move_a;
    ClipIdleType clip_name_idle = ClipIdleType::idle_a;
    ClipGuardType clip_name_guard = ClipGuardType::guard_a;
    ClipFallType clip_name_fall = ClipFallType::fall_a;
    std::vector<RefShotSet> shot_attack;
    float stopRange = 0.1f;
    engine::Handle<engine::GameObject> pos_shot_attack;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        BoneSwapMaterial::Fields(f);
        f.Add("clip_name_move", &BoneEquip::clip_name_move)
            .Add("clip_name_idle", &BoneEquip::clip_name_idle)
            .Add("clip_name_guard", &BoneEquip::clip_name_guard)
            .Add("clip_name_fall", &BoneEquip::clip_name_fall)
            .Add("shot_attack", &BoneEquip::shot_attack)
            .Add("stopRange", &BoneEquip::stopRange)
            .Add("pos_shot_attack", &BoneEquip::pos_shot_attack,
                 engine::Optional("when given, the unit's shot point moves to it; else the unit keeps its own"));
    }
};

namespace engine {
class Random;
}

/// The three attacks of a boss or fixed unit.
struct BossShotSet {
    engine::TemplateRef prefab_attack_a, prefab_attack_b, prefab_attack_c;
    std::int32_t shot_rate_attack_a = 70, shot_rate_attack_b = 20, shot_rate_attack_c = 10;
    E_AttackType attack_type_a = E_AttackType::NORMAL;
    E_AttackType attack_type_b = E_AttackType::ATTACK_STRONG;
    E_AttackType attack_type_c = E_AttackType::ATTACK_UNABLE_GUARD;
    std::string clip_name_attack_a = "attack", clip_name_attack_b = "attack", clip_name_attack_c = "attack";
    std::array<float, 3> coolDownFlew{};

    [[nodiscard]] std::int32_t Rate(std::size_t i) const {
        return i == 0 ? shot_rate_attack_a : i == 1 ? shot_rate_attack_b : shot_rate_attack_c;
    }
    [[nodiscard]] const engine::TemplateRef& Ref(std::size_t i) const {
        return i == 0 ? prefab_attack_a : i == 1 ? prefab_attack_b : prefab_attack_c;
    }
    [[nodiscard]] engine::GameObject* Template(std::size_t i) const { return Ref(i).Get(); }
    [[nodiscard]] E_AttackType Type(std::size_t i) const {
        return i == 0 ? attack_type_a : i == 1 ? attack_type_b : attack_type_c;
    }
    [[nodiscard]] const std::string& Clip(std::size_t i) const {
        return i == 0 ? clip_name_attack_a : i == 1 ? clip_name_attack_b : clip_name_attack_c;
    }

    /// True when any attack's clock has reached its cool-down (the rate, in seconds).
    [[nodiscard]] bool IsReadyToShot() const;
    /// The attack of a weight roll: a below weight a, b below a + b, else c.
    [[nodiscard]] std::size_t RollAttack(engine::Random& random) const;
    /// The first ready attack of a, b, c with its clock reset; none when none is ready.
    std::optional<std::size_t> TakeReadyAttack();
    /// The unit takes the attack's clip, template and guard rule when its template is set.
    void Apply(std::size_t index, BaseUnit& unit) const;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        f.Add("prefab_attack_a", &BossShotSet::prefab_attack_a)
            .Add("prefab_attack_b", &BossShotSet::prefab_attack_b)
            .Add("prefab_attack_c", &BossShotSet::prefab_attack_c)
            .Add("shot_rate_attack_a", &BossShotSet::shot_rate_attack_a)
            .Add("shot_rate_attack_b", &BossShotSet::shot_rate_attack_b)
            .Add("shot_rate_attack_c", &BossShotSet::shot_rate_attack_c)
            .Add("attack_type_a", &BossShotSet::attack_type_a)
            .Add("attack_type_b", &BossShotSet::attack_type_b)
            .Add("attack_type_c", &BossShotSet::attack_type_c)
            .Add("clip_name_attack_a", &BossShotSet::clip_name_attack_a)
            .Add("clip_name_attack_b", &BossShotSet::clip_name_attack_b)
            .Add("clip_name_attack_c", &BossShotSet::clip_name_attack_c);
    }
};

class EliteUnit : public BaseUnit {
public:
    EliteUnit() = default;
    EliteUnit(const EliteUnit&) = default;

    engine::Handle<BoneEquip> boneEquip;
    bool useBoneEquip = false;
    std::vector<engine::Handle<engine::GameObject>> template_attackList;
    std::vector<std::string> attack_clip_nameList;
    std::vector<float> attack_shotRangeList;
    std::int32_t curAttackIdx = 0;
    float curAttackClipTime = 0.0f;
    bool bAttackDelaying = false;

    void InitData() override;
    void AttackPlayStyle(E_AttackStyle style) override;
    void AnimationTrigger(std::string_view clipName) override;
    void AnimationCompleted(std::string_view clipName) override;

    void Update_BattleNormal();
    void Update_BattleSequance();
    void LoadBoneEquip();
    bool AttackAuto();
    void AttackSequence();
    void AttackDelayedComplete() { bAttackDelaying = false; }
    void ResetAttackTime();

    static void DeclareMethods(engine::MethodTable& table);
    /// The mark only some elites carry, beside a unit's markers.
    static void Lookups(engine::ChildLookups& l) {
        BaseUnit::Lookups(l);
        l.OptionalBelow("Mark");
    }
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        BaseUnit::Fields(f);
    }

protected:
    void OnStart() override;
    void OnUpdate() override;
    /// The walking and held parts of the frame step; false when the unit stands in reach to fight.
    bool UpdateWalkOrHold();
};

class TeleportOption;

class BossUnit : public EliteUnit {
public:
    BossUnit() = default;
    BossUnit(const BossUnit&) = default;

    static constexpr float GLOBAL_COOL_DOWN = 1.0f;
    using E_TypeBattle = ::E_TypeBattle;

    BossShotSet attack_set;
    float globalCoolDownFlew = 0.0f;
    E_TypeBattle eTypeBattle = E_TypeBattle::Random;
    bool useBgColor = false;
    engine::Color bossBgColor{0, 0, 0, 0};

    void SetHealthPoint(std::int64_t point) override;
    void SetShotRange();
    void Update_BattleRandom();
    void Update_BattleCoolDown();
    [[nodiscard]] bool IsReadyToShot() const;
    /// The attack of a weight roll: a below weight a, b below a + b, else c.
    void SetAttackStyle();
    void SetAttackStyleCoolDown();
    [[nodiscard]] bool IsLastBoss() const;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        EliteUnit::Fields(f);
        f.Add("attack_set", &BossUnit::attack_set)
            .Add("eTypeBattle", &BossUnit::eTypeBattle)
            .Add("useBgColor", &BossUnit::useBgColor)
            .Add("bossBgColor", &BossUnit::bossBgColor);
    }

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    [[nodiscard]] float RandomAttackDelay();
};

/// Registers the elite and boss units and their options for templates.
void RegisterMonsterUnitTemplateTypes();
