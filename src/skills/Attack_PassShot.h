#pragma once
// The standalone pass-through shot: flies shotRange ahead and hits every unit it
// passes over once, with no limit, boomerang, delay or chain.

#include "battle/ShotBase.h"

#include <string>
#include <vector>

class Attack_PassShot : public ShotBase {
public:
    float angle = 0.0f; ///< accumulated spin of the whole shot
    engine::Handle<engine::GameObject> body;
    std::vector<std::string> hitNameList;
    engine::Vec2 collDir;

    [[nodiscard]] E_ShotType GetShotType() const override { return E_ShotType::ATTACK_PASS; }
    [[nodiscard]] std::int32_t ShotCount() const override { return shotCount; }
    [[nodiscard]] float ShotDelay() const override { return shotCountDelay; }
    void Fire(BaseUnit* unit, engine::GameObject* target) override;
    void PlayShot() override;
    /// One frame of hits.
    void OnComplete() override;
    void OnCompleteTween();

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ShotBase::Fields(f);
    }

private:
    void OnUpdate() override;
};
