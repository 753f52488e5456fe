#pragma once
// An equip-set special skill, registered under its skill code with the stage manager
// (or a side of a PVP match); battle events run it by that code. The kinds are in
// skills/EquipSetSkills.h.

#include <string>

class BaseUnit;

class EquipSetSpecialSkill {
public:
    virtual ~EquipSetSpecialSkill() = default;
    std::string key;    ///< the skill code; also the key of its cool-down timer and stat delta
    float value = 0.0f; ///< the kind's number
    /// Fires the skill on the unit.
    virtual void Active(BaseUnit* unit) {}
    /// Whether the skill is ready to fire for the unit.
    [[nodiscard]] virtual bool IsOn(BaseUnit* unit) { return false; }
};
