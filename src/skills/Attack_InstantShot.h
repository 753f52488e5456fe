#pragma once
// The standalone instant shot: hits at its target point at once or after hitDelay,
// without the pull or the chain of the attack shot's instant kind.

#include "battle/ShotBase.h"
#include "engine/Routine.h"

class Attack_InstantShot : public ShotBase {
public:
    [[nodiscard]] E_ShotType GetShotType() const override { return E_ShotType::ATTACK_INSTANT; }
    [[nodiscard]] std::int32_t ShotCount() const override { return shotCount; }
    [[nodiscard]] float ShotDelay() const override { return shotCountDelay; }
    [[nodiscard]] bool IsRandomTarget() const override { return isRandomTarget; }
    void PlayShot() override;
    void OnComplete() override;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ShotBase::Fields(f);
    }
};
