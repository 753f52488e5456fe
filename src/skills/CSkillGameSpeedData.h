#pragma once
// The vehicle game-speed skill data held by the static-data holder. The skill
// subsystem fills in the rest.

class CSkillGameSpeedData {
public:
    /// Added to the stage's time scale while the skill runs.
    float option_value = 0.0f;
    /// Seconds the skill lasts; below 0 it has no time limit.
    float duration = 0.0f;
};
