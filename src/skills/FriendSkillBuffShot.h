#pragma once
// A companion's buff, debuff or heal skill: a timer skill that fires a buff shot made
// from its template, with the settings written on each fired copy.

#include "battle/BuffStat.h"
#include "battle/UnitEnums.h"
#include "data/GameType.h"
#include "engine/template/FieldDecl.h"
#include "skills/FriendTimerSKill.h"

#include <cstdint>
#include <memory>
#include <string>

class FriendSkillBuffShot : public FriendTimerSKill {
public:
    E_ShotType shotType = E_ShotType::BUFF_STAT;
    E_SupportHitType supportType = E_SupportHitType::ALL;
    GameType::E_UnitAttackType targetAttackType = GameType::E_UnitAttackType::NONE;
    engine::TemplateRef shotPrefab; ///< the buff shot template; empty when it did not load
    std::string buff_uid;
    std::string buff_icon;
    std::int32_t maxStackLimit = 0;
    /// Shared with every shot it fires, so a later duration change reaches them too.
    std::shared_ptr<BuffStatPercentage> buffStatPercent = std::make_shared<BuffStatPercentage>();
    float healRate = 50.0f;

    void Active(BaseUnit* unit) override;
};
