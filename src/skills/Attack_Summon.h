#pragma once
// The standalone summon shot: one unit of every template of its list, placed
// shotRange ahead of the owner, while the stage's summoned-monster count is below
// maxUnitNum.

#include "battle/ShotBase.h"

#include <vector>

class Attack_Summon : public ShotBase {
public:
    std::int32_t maxUnitNum = 10;
    std::vector<engine::TemplateRef> prefab_summonList;

    [[nodiscard]] E_ShotType GetShotType() const override { return E_ShotType::ATTACK_SUMMON; }
    [[nodiscard]] std::int32_t ShotCount() const override { return shotCount; }
    [[nodiscard]] float ShotDelay() const override { return shotCountDelay; }
    [[nodiscard]] bool IsRandomTarget() const override { return false; }
    void PlayShot() override;
    void OnComplete() override { Free(); }

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        ShotBase::Fields(f);
        f.Add("maxUnitNum", &Attack_Summon::maxUnitNum).Add("prefab_summonList", &Attack_Summon::prefab_summonList);
    }
};
