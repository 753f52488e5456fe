#pragma once
// One side of a stage. This holds only what the units call so far; the stage work
// fills in the camps.

#include "engine/Component.h"

#include <vector>

class BaseUnit;

class BaseCamp : public engine::Component {
public:
    /// A unit of the camp died: rewards, kill counts, the next wave or the clear.
    virtual void UnitDead(engine::GameObject* unit) {}
    /// A unit of the camp was hit (the monster camp counts hit combos).
    virtual void CheckHitCombo() {}
    /// The companions of the player's side, pushed apart from monsters' bodies.
    [[nodiscard]] virtual std::vector<BaseUnit*> GetFriendList() { return {}; }
    /// Some unit asks enemies to prefer it as a target.
    bool bIsThereAggressiveUnit = false;
};
