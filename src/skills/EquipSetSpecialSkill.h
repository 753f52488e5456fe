#pragma once
// An equip-set special skill of a stage, registered on the stage manager by key.
// This holds only what the stage manager calls; the skill work fills in the kinds.

class BaseUnit;

class EquipSetSpecialSkill {
public:
    virtual ~EquipSetSpecialSkill() = default;
    /// Whether the skill is ready to fire for the unit.
    [[nodiscard]] virtual bool IsOn(BaseUnit* unit) { return false; }
    /// Fires the skill on the unit.
    virtual void Active(BaseUnit* unit) {}
};
