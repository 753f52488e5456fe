#pragma once
// The relic bookkeeping. Only the relic row lookup by base id and level so far; the
// relic subsystem fills in progress, effects and the rest.

#include "data/GameData.h"
#include "platform/Log.h"
#include "state/GX.h"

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

private:
    static std::unique_ptr<RelicManager>& Slot() {
        static std::unique_ptr<RelicManager> instance;
        return instance;
    }
};
