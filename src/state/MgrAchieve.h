#pragma once
// The achievement bookkeeping. This holds only what the player state calls so far;
// the guild and social subsystem fills it in.

#include <memory>

class MgrAchieve {
public:
    static MgrAchieve& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<MgrAchieve>();
        return *slot;
    }
    static void ResetInstance() { Slot().reset(); }

    /// Marks the bookkeeping initialised (a second call does nothing).
    void Init() { bInit = true; }
    bool bInit = false;

    /// Rebuilds the bookkeeping's tables from the player state's achievement map.
    void InitServerAchieveDic() { ++initCount; }

    /// How often the tables were rebuilt (until the bookkeeping exists).
    int initCount = 0;

private:
    static std::unique_ptr<MgrAchieve>& Slot() {
        static std::unique_ptr<MgrAchieve> instance;
        return instance;
    }
};
