#pragma once
// One configured shot of a unit or skill: the template to fire, its clip and reach,
// and the changes skill effects make to each fired copy.

#include "battle/UnitEnums.h"
#include "engine/Object.h"
#include "skills/CHitOptionAttrData.h"

#include <memory>
#include <string>
#include <vector>

class ShotBase;

class CShotData {
public:
    /// Set when a skill effect changed the record; only then do the fields below
    /// (attack_rate to adv_value2) reach a fired shot.
    bool hasEffect = false;
    std::vector<std::shared_ptr<CHitOptionAttrData>> attrList;
    float attack_rate = 0.0f; ///< added to the fired shot's addAttackRate
    float pierce_rate = 0.0f; ///< carried only
    float hit_range = 0.0f;   ///< added to the fired shot's hitRange
    /// Extra shots per attack; above 0 with a shot delay under 0.1 s raises the delay by 0.1 s.
    std::int32_t shot_count = 0;
    E_ChangeHitType hit_type = E_ChangeHitType::NONE;
    /// The shot component of the template copied for each shot.
    engine::Handle<ShotBase> shot_base;
    std::string clip_name;
    /// Reach of the target search, written to the fired shot's shotRange.
    float shot_range = 0.0f;
    std::int32_t max_hit_count = 0;
    std::int32_t max_unit_num = 0;
    std::int32_t summon_count = 0;
    float time = 0.0f; ///< added to disappearTime (companion summons) or padTime (pads)
    bool isUnlimitTime = false;
    E_AdvanceOption adv_option = E_AdvanceOption::NONE;
    float adv_value1 = 0.0f;
    float adv_value2 = 0.0f;
};
