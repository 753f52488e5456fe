#pragma once
// Six battle constants from the global table, read once on first use.

#include <cstdint>
#include <memory>

class ReadOnly {
public:
    /// The holder, created (and its rows read) on the first call.
    static ReadOnly& Get();
    /// Drops the holder so the next `Get` reads the rows again (tests).
    static void ResetInstance();

    std::int32_t nGuardResistAdd = 0; ///< row 141
    float fAttackAccRate = 0.0f;      ///< row 96
    float fMaxPiercePoint = 0.0f;     ///< row 38
    float fMinDungeonPoint = 0.0f;    ///< row 113
    float fMaxDungeonPoint = 0.0f;    ///< row 114
    float fGuardReduceRate = 0.0f;    ///< row 89

    ReadOnly();
};
