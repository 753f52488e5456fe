#pragma once
// The global-constants table: numbered rows of text, read by row number.

#include "data/Table.h"

#include <cstdint>
#include <string>

/// One row of the global-constants table.
struct SPEC_GLOBALDATA {
    std::int32_t nGlobalIndex = 0; ///< row number; also the row's key
    std::string GlobalValue;       ///< the value as text, parsed by each reader

    VH_FIELDS(SPEC_GLOBALDATA, VH_FIELD(nGlobalIndex, data::Column("global_index")),
              VH_FIELD(GlobalValue, data::Column("global_value")))
};
using SPEC_GLOBALDATASerializer = data::RecordSerializer<SPEC_GLOBALDATA>;

namespace table {

struct GlobalData {
    using Record = SPEC_GLOBALDATA;
    static constexpr data::TableKind kKind = data::TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "global_index";
    static std::int32_t Key(const Record& r) { return r.nGlobalIndex; }
    /// A repeated row number keeps the first row.
    static data::Duplicate OnDuplicate(std::int32_t key, const Record& kept, const Record& repeated);
};

} // namespace table
