#pragma once
// Stand-ins that record what a unit did: the on-hit option kinds that ran on it and
// the deaths its camp heard of.

#include "battle/MonCamp.h"
#include "skills/HitOptionBase.h"

#include <vector>

namespace monster_test {

/// An on-hit option of any kind that records the kinds that ran.
class KindProbe : public HitOptionBase {
public:
    static inline std::vector<E_HitOption> ran;
    void Hited(BaseUnit* /*unit*/, ShotBase* /*shot*/) override { ran.push_back(type); }
};

/// A monster camp that counts the deaths it hears of.
class DeadCountingCamp : public MonCamp {
public:
    int dead = 0;
    void UnitDead(engine::GameObject* /*unit*/) override { ++dead; }
};

} // namespace monster_test
