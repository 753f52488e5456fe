#pragma once
// Popup open and close animations. This holds only the global animation lock that
// the busy test reads; the UI framework fills in the rest.

class PopAnimCtrl {
public:
    /// True while a popup or panel animation runs.
    static inline bool isAnimLock = false;
};
