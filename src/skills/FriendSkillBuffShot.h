#pragma once
// A companion's buff skill as the unit fires it: the buff shot template and the
// settings written on each fired copy. The companion timer-skill work gives it its
// timing and its firing.

#include "battle/BuffStat.h"
#include "battle/UnitEnums.h"
#include "data/GameType.h"
#include "engine/template/TemplateFields.h"

#include <cstdint>
#include <memory>
#include <string>

class FriendSkillBuffShot {
public:
    virtual ~FriendSkillBuffShot() = default;

    E_ShotType shotType = E_ShotType::BUFF_STAT;
    E_SupportHitType supportType = E_SupportHitType::ALL;
    GameType::E_UnitAttackType targetAttackType = GameType::E_UnitAttackType::NONE;
    engine::TemplateRef shotPrefab; ///< the buff shot template
    std::string buff_uid;
    std::string buff_icon;
    std::int32_t maxStackLimit = 0;
    /// The skill's own factors, handed to every fired copy.
    std::shared_ptr<BuffStatPercentage> buffStatPercent = std::make_shared<BuffStatPercentage>();
    float healRate = 50.0f;
};
