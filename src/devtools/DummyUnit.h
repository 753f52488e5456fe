#pragma once
// The wooden target of the damage test: a fixed unit that reports every accepted change of
// its hit points to its listeners and dies without any of a monster's rewards.

#include "battle/FixedUnit.h"

#include <cstdint>
#include <functional>
#include <vector>

class DummyUnit : public FixedUnit {
public:
    DummyUnit() = default;
    DummyUnit(const DummyUnit&) = default;

    /// Called with the signed change after every accepted change of the hit points.
    std::vector<std::function<void(std::int64_t)>> onHitCallBack;

    void SetHealthPoint(std::int64_t point) override;
    void Hited(engine::GameObject* shot) override;
    void SetDebufScale(HitBuf* hitBuf) override;

    template <class T>
    static void Fields(engine::FieldTable<T>& f) {
        FixedUnit::Fields(f);
    }

protected:
    void OnStart() override;
};
