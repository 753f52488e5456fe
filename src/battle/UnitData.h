#pragma once
// The stat record of one unit. Only the fields read so far; the battle subsystem
// fills in the rest.

#include <cstdint>
#include <string>

class UnitData {
public:
    std::string UnitId;
    std::int32_t Grade = 0;
    std::int32_t Level = 0;
    std::int64_t AttackPoint = 0;
    std::int64_t DefensePoint = 0;
    std::int64_t HealthPoint = 0;
    std::int64_t MaxHealthPoint = 0;
};
