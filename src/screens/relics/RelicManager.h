#pragma once
// The relic bookkeeping: relic progress and relic effect queries. This holds only
// what the static-data code calls so far; the relic subsystem fills it in.

#include <cstdint>
#include <memory>
#include <string_view>

class RelicManager {
public:
    static RelicManager& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<RelicManager>();
        return *slot;
    }
    static void ResetInstance() { Slot().reset(); }

    /// Builds the base relic list and re-checks every threshold condition.
    void InitRelicList() {}
    /// Equips and sends the first owned portrait when none is equipped.
    void SendFirstPortraitEquipped() {}
    /// The power of the relic's current level; 0 unless the relic is active.
    [[nodiscard]] std::int32_t GetRelicPower(std::string_view relicId) const { return 0; }

private:
    static std::unique_ptr<RelicManager>& Slot() {
        static std::unique_ptr<RelicManager> instance;
        return instance;
    }
};
