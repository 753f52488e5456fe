#pragma once
// The standalone beat shot: flies shotRange ahead and hits every unit on its segment at
// each pulse; no scatter, pull or chain, destroyed at the end of its flight.

#include "battle/ShotBase.h"

class Attack_BeatShot : public ShotBase {
public:
    float beatSpeed = 0.05f;
    float elapsedTime = 0.0f;
    float angle = 0.0f; ///< accumulated spin of the whole shot
    engine::Handle<engine::GameObject> body;
    engine::Vec2 collDir;

    [[nodiscard]] E_ShotType GetShotType() const override { return E_ShotType::ATTACK_BEAT; }
    [[nodiscard]] std::int32_t ShotCount() const override { return shotCount; }
    [[nodiscard]] float ShotDelay() const override { return shotCountDelay; }
    void Fire(BaseUnit* unit, engine::GameObject* target) override;
    void PlayShot() override;
    /// One pulse.
    void OnComplete() override;
    void OnCompleteTween();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ShotBase::Fields(f);
        f.Add("beatSpeed", &Attack_BeatShot::beatSpeed);
    }

private:
    void OnUpdate() override;
};
