#pragma once
// Guild tables.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct GuildInfoDB {
    VH_FIELDS(GuildInfoDB)
};

struct GuildEmblemDB {
    VH_FIELDS(GuildEmblemDB)
};

struct GuildEmblemColorDB {
    VH_FIELDS(GuildEmblemColorDB)
};

struct GuildMemberGradeDB {
    VH_FIELDS(GuildMemberGradeDB)
};

struct GuildHistoryDB {
    VH_FIELDS(GuildHistoryDB)
};

struct GuildLevelDB {
    VH_FIELDS(GuildLevelDB)
};

namespace table {

struct GuildInfoData : data::PendingTable<::GuildInfoDB, data::TableKind::MapText> {};
struct GuildEmblemData : data::PendingTable<::GuildEmblemDB, data::TableKind::MapInt> {};
struct GuildEmblemColorData : data::PendingTable<::GuildEmblemColorDB, data::TableKind::MapInt> {};
struct GuildMemberGrade : data::PendingTable<::GuildMemberGradeDB, data::TableKind::MapInt> {};
struct GuildHistoryData : data::PendingTable<::GuildHistoryDB, data::TableKind::MapInt> {};
struct GuildLevelData : data::PendingTable<::GuildLevelDB, data::TableKind::MapInt> {};

} // namespace table
