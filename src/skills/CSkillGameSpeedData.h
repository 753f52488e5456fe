#pragma once
// The vehicle game-speed skill data held by the static-data holder. The skill
// subsystem fills in the rest.

class CSkillGameSpeedData {
public:
    /// Added to the stage's time scale while the skill runs.
    float option_value = 0.0f;
};
