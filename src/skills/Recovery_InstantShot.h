#pragma once
// The instant heal shot: heals its owner, the hero, the companions or all of them by
// a percent of the owner's attack, with a heal effect on each unit healed.

#include "battle/ShotBase.h"

class Recovery_InstantShot : public ShotBase {
public:
    Recovery_InstantShot() { shotType = E_ShotType::RECOVERY_INSTANT; }
    Recovery_InstantShot(const Recovery_InstantShot&) = default;

    E_SupportHitType supportHitType = E_SupportHitType::SELF;
    std::int32_t healRate = 0; ///< percent of the owner's attack

    [[nodiscard]] E_ShotType GetShotType() const override { return E_ShotType::RECOVERY_INSTANT; }
    void Fire(BaseUnit* unit, engine::GameObject* target) override;
    void PlayShot() override;
    /// The heal, then the shot is freed.
    void OnComplete() override;
    /// The heal sound (also in sleep mode) and the heal effect on one unit.
    void PlayHitEffectSimple(BaseUnit* unit);

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ShotBase::Fields(f);
        f.Add("supportHitType", &Recovery_InstantShot::supportHitType)
            .Add("healRate", &Recovery_InstantShot::healRate);
    }

private:
    bool freed_ = false;
};
