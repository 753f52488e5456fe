#pragma once
// The achievement bookkeeping. Only its start-up so far: the guild and social
// subsystem fills in the rest.

#include "app/ProcessSingleton.h"

class MgrAchieve : public ProcessSingleton<MgrAchieve> {
public:
    /// Marks the bookkeeping initialised (a second call does nothing).
    void Init() { bInit = true; }
    bool bInit = false;
};
