#pragma once
// The box screen. Only the preparation the lobby calls exists so far.

#include "ui/PopBase.h"

class PopBox : public PopBase {
public:
    int initCount = 0;
    /// Prepares the box list before first use.
    void Init() { ++initCount; }
};
