#pragma once
// The content-unlock manager. Only the recheck the player state asks for exists so
// far; it counts the requests until the unlock rules are built.

class OpenManager {
public:
    static OpenManager& Instance() {
        static OpenManager manager;
        return manager;
    }

    /// Rechecks which contents the hero level and the cleared zones have opened.
    void CheckStatus_open() { ++checkCount; }

    int checkCount = 0;
};
