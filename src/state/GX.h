#pragma once
// The static holder of the two process-wide singletons: `GX::pd` (the player
// state) and `GX::gd` (the static tables with their rules and display routines).
// Each member resolves its singleton on every use, so a test that resets one sees
// the new instance through GX as well.

#include "data/GameData.h"
#include "state/InstanceRef.h"
#include "state/PersistData.h"

class GX {
public:
    template <class T, T& (*Get)()>
    using Ref = InstanceRef<T, Get>;

    static constexpr Ref<PersistData, &PersistData::GetInstance> pd{};
    static constexpr Ref<GameData, &GameData::GetInstance> gd{};
};
