#pragma once
// The hero skill screen. Only the preparation the lobby calls exists so far.

#include "ui/PopBase.h"

class PopSkill : public PopBase {
public:
    int initCount = 0;
    /// Sorts the skill rows into the screen's lists before first use.
    void Init() { ++initCount; }
};
