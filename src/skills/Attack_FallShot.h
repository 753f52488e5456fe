#pragma once
// The standalone fall shot: falls from `radius` away in the direction `angle` onto a
// point at the target (or ahead of the owner) and hits there, with one hit effect and
// no pull or chain.

#include "battle/ShotBase.h"
#include "engine/Routine.h"

class Attack_FallShot : public ShotBase {
public:
    float angle = 135.0f;
    float radius = 6.0f;
    bool isRandomAngle = false;
    bool isGroundHit = false;
    float angle2 = 0.0f; ///< accumulated spin of the whole shot

    [[nodiscard]] E_ShotType GetShotType() const override { return E_ShotType::ATTACK_FALL; }
    [[nodiscard]] std::int32_t ShotCount() const override { return shotCount; }
    [[nodiscard]] float ShotDelay() const override { return shotCountDelay; }
    [[nodiscard]] bool IsRandomTarget() const override { return isRandomTarget; }
    void Fire(BaseUnit* unit, engine::GameObject* target) override;
    void PlayShot() override;
    void OnComplete() override;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ShotBase::Fields(f);
        f.Add("angle", &Attack_FallShot::angle)
            .Add("radius", &Attack_FallShot::radius)
            .Add("isRandomAngle", &Attack_FallShot::isRandomAngle)
            .Add("isGroundHit", &Attack_FallShot::isGroundHit);
    }

private:
    void OnUpdate() override;
};
