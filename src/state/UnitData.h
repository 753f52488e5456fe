#pragma once
// The stat record of one fighter: the hero's base stats, a companion's stats, a
// monster's. The player state writes the hero's and the companions'; battle reads
// them when it builds its units.

#include <array>
#include <cstdint>
#include <string>

class UnitData {
public:
    UnitData() = default;
    UnitData(const UnitData&) = default;
    UnitData& operator=(const UnitData&) = default;
    virtual ~UnitData() = default;

    std::string UnitId;
    std::string Name;
    std::int32_t Grade = 0;
    std::int32_t Level = 0;
    std::int64_t Exp = 0;
    /// `E_UnitAttackType` of the unit (0 = none).
    std::int32_t AttackType = 0;

    std::int64_t HealthPoint = 0;
    std::int64_t MaxHealthPoint = 0;
    std::int64_t AttackPoint = 0;
    std::int64_t DefensePoint = 0;

    float AttackSpeed = 0.0f;
    float MoveSpeed = 0.0f;
    float AttackDelay = 0.0f;
    float CriticalRate = 0.0f;
    float CriticalPoint = 0.0f;
    float AvoidRate = 0.0f;
    float BlockRate = 0.0f;
    float BlockDamageBaseRate = 0.0f;
    float SkillPoint = 0.0f;
    float SkillCoolDown = 0.0f;
    float FriendAttackPoint = 0.0f;
    float FriendDefensePoint = 0.0f;
    float FriendHealthPoint = 0.0f;
    float EliteBossAttackPoint = 0.0f;

    std::int32_t PiercePoint = 0;
    /// Resistances indexed by `E_ResistType` (9 places).
    std::array<std::int32_t, 9> Resist{};

    void SetExp(std::int64_t exp) { Exp = exp; }
    void SetPiercePoint(std::int32_t value) { PiercePoint = value; }
};
