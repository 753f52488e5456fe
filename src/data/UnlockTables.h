#pragma once
// Content unlock, achievement and title tables.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct OpenContentsDB {
    VH_FIELDS(OpenContentsDB)
};

struct TitleDB {
    VH_FIELDS(TitleDB)
};

struct AchieveDB {
    VH_FIELDS(AchieveDB)
};

namespace table {

struct OpenContentsDB : data::PendingTable<::OpenContentsDB, data::TableKind::MapInt> {};
struct TitleData : data::PendingTable<::TitleDB, data::TableKind::MapInt> {};
struct AchievementData : data::PendingTable<::AchieveDB, data::TableKind::MapText> {};

} // namespace table
