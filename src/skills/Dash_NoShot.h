#pragma once
// The shot of a dash without a projectile: it reports the dash kind, so the unit
// treats the attack as a dash, records the target's position and frees itself at once.

#include "battle/ShotBase.h"

class Dash_NoShot : public ShotBase {
public:
    [[nodiscard]] E_ShotType GetShotType() const override { return E_ShotType::DASH; }
    void PlayShot() override;
    void OnComplete() override;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ShotBase::Fields(f);
    }
};
