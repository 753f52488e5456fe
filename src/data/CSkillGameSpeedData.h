#pragma once
// The vehicle game-speed skill data held by the static-data holder, filled by the
// "game_speed" unit option.

#include <cstdint>

class CSkillGameSpeedData {
public:
    /// Added to the stage's time scale while the skill runs.
    float option_value = 0.0f;
    /// Seconds the skill lasts; below 0 it has no time limit.
    float duration = 0.0f;
    /// The row's check value.
    float stage = 0.0f;
    /// The row's incidence rate, truncated.
    std::int32_t incidence_rate = 0;

    /// All four values back to 0.
    void Init() { *this = CSkillGameSpeedData(); }
};
