#pragma once
// Skill tables.
// Records whose field lists are still empty are placeholders: their sources stay empty
// arrays until the record is built (see docs/data.md).

#include "data/Table.h"

struct NewSkillDB {
    VH_FIELDS(NewSkillDB)
};

struct SkillEffectDB {
    VH_FIELDS(SkillEffectDB)
};

struct PassiveDB {
    VH_FIELDS(PassiveDB)
};

struct HeroSkillDB {
    VH_FIELDS(HeroSkillDB)
};

namespace table {

struct NewSkillDB : data::PendingTable<::NewSkillDB, data::TableKind::MapText> {};
struct SkillEffectDB : data::PendingTable<::SkillEffectDB, data::TableKind::MapText> {};
struct PassiveDB : data::PendingTable<::PassiveDB, data::TableKind::MapInt> {};
struct HeroSkillDB : data::PendingTable<::HeroSkillDB, data::TableKind::MapText> {};

} // namespace table
