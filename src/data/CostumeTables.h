#pragma once
// Costume and appearance tables.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct AvatarShopDB {
    VH_FIELDS(AvatarShopDB)
};

struct AvatarDB {
    VH_FIELDS(AvatarDB)
};

struct CustomMotionDB {
    VH_FIELDS(CustomMotionDB)
};

struct BackgroundColorDB {
    VH_FIELDS(BackgroundColorDB)
};

namespace table {

struct AvatarShopData : data::PendingTable<::AvatarShopDB, data::TableKind::List> {};
struct AvatarDB : data::PendingTable<::AvatarDB, data::TableKind::MapText> {};
struct CustomMotionDB : data::PendingTable<::CustomMotionDB, data::TableKind::List> {};
struct BackgroundColorDB : data::PendingTable<::BackgroundColorDB, data::TableKind::MapText> {};

} // namespace table
