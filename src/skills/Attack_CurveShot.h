#pragma once
// The standalone curve shot: one arc of height 0.5 to its target point (straight when
// closer than minDist), spinning as a whole; no Bezier, no quake, no chain.

#include "battle/ShotBase.h"
#include "engine/Routine.h"

class Attack_CurveShot : public ShotBase {
public:
    float minDist = 0.6f;
    float angle = 0.0f; ///< accumulated spin of the whole shot

    [[nodiscard]] E_ShotType GetShotType() const override { return E_ShotType::ATTACK_CURVE; }
    [[nodiscard]] std::int32_t ShotCount() const override { return shotCount; }
    [[nodiscard]] float ShotDelay() const override { return shotCountDelay; }
    [[nodiscard]] bool IsRandomTarget() const override { return isRandomTarget; }
    void Fire(BaseUnit* unit, engine::GameObject* target) override;
    void PlayShot() override;
    void OnComplete() override;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ShotBase::Fields(f);
        f.Add("minDist", &Attack_CurveShot::minDist);
    }

private:
    void OnUpdate() override;
};
