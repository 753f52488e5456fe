#pragma once
// The standalone summon-friend shot: one companion of prefab_summon a shot, with
// shares of the owner's stats, gone after disappearTime; no registry, no lifetime
// effects and no special skills.

#include "battle/ShotBase.h"

class Attack_SummonFriend : public ShotBase {
public:
    engine::TemplateRef prefab_summon;
    float disappearTime = 10.0f;
    std::int32_t attackRate = 50, defenseRate = 50, healthRate = 50;
    float moveSpeed = 1.0f;
    float attackDelay = 1.0f;
    bool isResistDebuf = false;

    [[nodiscard]] E_ShotType GetShotType() const override { return E_ShotType::ATTACK_SUMMON_FRIEND; }
    [[nodiscard]] std::int32_t ShotCount() const override { return shotCount; }
    [[nodiscard]] float ShotDelay() const override { return shotCountDelay; }
    [[nodiscard]] bool IsRandomTarget() const override { return false; }
    void PlayShot() override;
    void OnComplete() override { Free(); }
    /// The new companion's stat record from the owner's live stats.
    void MakeSummonData(BaseUnit* unit);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ShotBase::Fields(f);
        f.Add("prefab_summon", &Attack_SummonFriend::prefab_summon)
            .Add("disappearTime", &Attack_SummonFriend::disappearTime)
            .Add("attackRate", &Attack_SummonFriend::attackRate)
            .Add("defenseRate", &Attack_SummonFriend::defenseRate)
            .Add("healthRate", &Attack_SummonFriend::healthRate)
            .Add("moveSpeed", &Attack_SummonFriend::moveSpeed)
            .Add("attackDelay", &Attack_SummonFriend::attackDelay)
            .Add("isResistDebuf", &Attack_SummonFriend::isResistDebuf);
    }
};
