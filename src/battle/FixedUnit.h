#pragma once
// A monster that never walks: it attacks whatever comes into reach with the three-attack
// choice of a boss, takes only the damage and freezing options of a shot, and dies at
// once without a knock-down.

#include "battle/EliteUnit.h"

class FixedUnit : public BaseUnit {
public:
    FixedUnit() = default;
    FixedUnit(const FixedUnit&) = default;

    static constexpr float GLOBAL_COOL_DOWN = 1.0f;

    bool hideHpBar = false;
    BossShotSet attack_set;
    float globalCoolDownFlew = 0.0f;
    E_TypeBattle eTypeBattle = E_TypeBattle::Random;

    /// Keeps the damage step and the attack-delay bounds at their initial values.
    void InitData() override {}
    void SetHealthPoint(std::int64_t point) override;
    void Hited(engine::GameObject* shot) override;
    void AnimationTrigger(std::string_view clipName) override;
    void AnimationCompleted(std::string_view clipName) override;

    [[nodiscard]] bool IsReadyToShot() const { return attack_set.IsReadyToShot(); }
    void SetAttackStypleCoolDown();
    void SetAttackStyle();
    void ResetAttackTime();
    /// The death effect, then Die: the delayed death of a knock-down started by another rule.
    void CoDie();

    static void DeclareMethods(engine::MethodTable& table);
    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        BaseUnit::Fields(f);
        f.Add("hideHpBar", &FixedUnit::hideHpBar)
            .Add("attack_set", &FixedUnit::attack_set)
            .Add("eTypeBattle", &FixedUnit::eTypeBattle);
    }

protected:
    /// A unit placed without a stage faces and targets by its own layer: a monster
    /// turns left toward the party, anything else right toward the monsters.
    void FaceByLayer();
    void OnStart() override;
    void OnUpdate() override;

private:
    void DeathEffect();
};
