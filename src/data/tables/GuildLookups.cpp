// Guild constants and emblem shapes and colours.

#include "data/GameData.h"
#include "data/GuildTables.h"

const GuildInfoDB* GameData::GetGuildInfoDB(std::string_view guild_code) const {
    return dicGuildInfoDB.Find(guild_code);
}

// Shapes and colours sit in separate tables, so the same number can be a valid id in both and mean
// different things.
const GuildEmblemDB* GameData::GetGuildEmblemDB(std::int32_t guildemblem_id) const {
    return dicGuildEmblemDB.Find(guildemblem_id);
}

const GuildEmblemColorDB* GameData::GetGuildEmblemColorDB(std::int32_t guildemblem_id) const {
    return dicGuildEmblemColorDB.Find(guildemblem_id);
}

// Both halves must exist: a known shape with an unknown colour id gives false.
bool GameData::IsGuildEmblem(std::int32_t mark_id, std::int32_t color_id) const {
    return GetGuildEmblemDB(mark_id) != nullptr && GetGuildEmblemColorDB(color_id) != nullptr;
}
