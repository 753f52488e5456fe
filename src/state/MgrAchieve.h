#pragma once
// The achievement bookkeeping. This holds only what the player state calls so far;
// the guild and social subsystem fills it in.

#include "state/MonKilled.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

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

    /// Entries of a kill list with the monster id.
    [[nodiscard]] static std::int64_t GetMonIndexCount(const std::vector<MonKilled>& kills, std::string_view id) {
        return std::count_if(kills.begin(), kills.end(), [&](const MonKilled& k) { return k.ID == id; });
    }
    /// Entries of a kill list of the monster kind.
    [[nodiscard]] static std::int64_t GetMonTypeCount(const std::vector<MonKilled>& kills, GameType::E_MonType type) {
        return std::count_if(kills.begin(), kills.end(), [&](const MonKilled& k) { return k.Type == type; });
    }

private:
    static std::unique_ptr<MgrAchieve>& Slot() {
        static std::unique_ptr<MgrAchieve> instance;
        return instance;
    }
};
