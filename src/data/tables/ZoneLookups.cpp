// Zone rows by id: the readers that index the zone tables directly go through
// these, so an absent row is a null they can test.

#include "data/GameData.h"

const ZoneDB* GameData::GetZoneDB(std::string_view zone_id) const {
    return dicZoneDB.Find(zone_id);
}

const ZoneRewardDB* GameData::GetZoneRewardDB(std::string_view zone_id) const {
    return dicZoneRewardDB.Find(zone_id);
}
