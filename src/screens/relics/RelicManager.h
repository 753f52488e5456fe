#pragma once
// The relic bookkeeping: relic progress and relic effect queries. This holds only
// what the static-data code calls so far; the relic subsystem fills it in.

#include "data/GameData.h"
#include "platform/Log.h"
#include "state/GX.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class RelicManager {
public:
    static RelicManager& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<RelicManager>();
        return *slot;
    }
    static void ResetInstance() { Slot().reset(); }

    /// The first six characters of a relic id: its base id.
    [[nodiscard]] static std::string GetBaseRid(std::string_view rid) {
        return std::string(rid.substr(0, 6));
    }

    /// The row of a relic level: level 1 is the base id's row, level L above it the row
    /// "{base}_{L:D3}". A base id longer than six characters is refused (error line, null).
    [[nodiscard]] const RelicDB* GetRelicDB(std::string_view baseRid, std::int32_t level) const {
        if (baseRid.size() > 6) {
            platform::Log::Error("GetRelicDB baseRid: " + std::string(baseRid));
            return nullptr;
        }
        return GX::gd->GetRelicDB(table::RelicLevelId(baseRid, level));
    }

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
