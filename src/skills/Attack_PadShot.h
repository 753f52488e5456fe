#pragma once
// The standalone pad: a zone at the target (or ahead of the owner) that strikes every
// unit on it at an interval and ends at padTime without a fade; no pull or chain.

#include "battle/ShotBase.h"

class Attack_PadShot : public ShotBase {
public:
    engine::TemplateRef prefab_spawnEffect;
    float padTime = 5.0f;
    float damageDelayTime = 0.5f;
    float currTime = 0.0f;
    float nextDamgeTime = 0.0f; ///< time of the next strike
    bool isPadOn = false;

    [[nodiscard]] E_ShotType GetShotType() const override { return E_ShotType::ATTACK_PAD; }
    void Fire(BaseUnit* unit, engine::GameObject* target) override;
    void PlayShot() override;
    /// One strike.
    void OnComplete() override;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ShotBase::Fields(f);
        f.Add("prefab_spawnEffect", &Attack_PadShot::prefab_spawnEffect)
            .Add("padTime", &Attack_PadShot::padTime)
            .Add("damageDelayTime", &Attack_PadShot::damageDelayTime);
    }

private:
    void OnUpdate() override;
};
