// Relic progress as the request senders read it: levels and counts live under
// the relic's base id, the equip flag under the exact id.
#include "data/GameData.h"
#include "screens/relics/RelicManager.h"
#include "state/GX.h"
#include "state/PersistData.h"

namespace {

// Reads relic progress straight from relicDic through two lookups, one by the id as given and one
// by the id that RelicManager::GetBaseRid returns. An unknown relic yields 0 or false. The lookups
// return plain pointers to entries owned by the map, so they are for use at once and not for
// keeping.
const RelicData* Stored(const PersistData& pd, std::string_view relicId) {
    const auto it = pd.relicDic.find(relicId);
    return it == pd.relicDic.end() ? nullptr : it->second.get();
}

const RelicData* StoredByBase(const PersistData& pd, std::string_view relicId) {
    return Stored(pd, RelicManager::GetBaseRid(relicId));
}

} // namespace

std::int32_t PersistData::GetRelicLevel(std::string_view relicId) const {
    const RelicData* relic = StoredByBase(*this, relicId);
    return relic ? relic->level : 0;
}

std::int64_t PersistData::GetRelicCount(std::string_view relicId) const {
    const RelicData* relic = StoredByBase(*this, relicId);
    if (!relic) return 0;
    const RelicDB* row = GX::gd->GetRelicDB(RelicManager::GetBaseRid(relicId));
    // Relics of this class report 0 whatever conditionCount holds; without a table row the stored
    // count is returned.
    if (row && row->target_class == "user_max_soul") return 0;
    return relic->conditionCount;
}

std::int64_t PersistData::GetRelicRemainCount(std::string_view relicId) const {
    const RelicData* relic = StoredByBase(*this, relicId);
    return relic ? relic->remainCount : 0;
}

bool PersistData::IsRelicEquiped(std::string_view relicId) const {
    const RelicData* relic = Stored(*this, relicId);
    return relic && relic->equiped > 0;
}
