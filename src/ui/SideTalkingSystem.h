#pragma once
// The tutorial side dialogue. This holds only the input lock that the busy test
// reads; the UI framework fills in the rest.

class SideTalkingSystem {
public:
    /// True while the side dialogue holds input.
    static inline bool isTalkingLock = false;
};
