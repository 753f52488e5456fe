#pragma once
// The standalone line shot: flies straight to its target point and hits by its hit
// type, spinning as a whole; no pull, no chain.

#include "battle/ShotBase.h"
#include "engine/Routine.h"

class Attack_LineShot : public ShotBase {
public:
    bool isHorizontal = false;
    engine::Handle<engine::GameObject> body;
    float angle = 0.0f; ///< accumulated spin of the whole shot

    [[nodiscard]] E_ShotType GetShotType() const override { return E_ShotType::ATTACK_LINE; }
    [[nodiscard]] std::int32_t ShotCount() const override { return shotCount; }
    [[nodiscard]] float ShotDelay() const override { return shotCountDelay; }
    [[nodiscard]] bool IsRandomTarget() const override { return isRandomTarget; }
    void Fire(BaseUnit* unit, engine::GameObject* target) override;
    void PlayShot() override;
    void OnComplete() override;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ShotBase::Fields(f);
        f.Add("isHorizontal", &Attack_LineShot::isHorizontal);
    }

private:
    void OnUpdate() override;
};
