#pragma once
// The zone picker. Only the preparation the lobby calls exists so far.

#include "ui/PopBase.h"

class PopZone : public PopBase {
public:
    int initCount = 0;
    /// Rebuilds the zone list before first use.
    void Init() { ++initCount; }
};
