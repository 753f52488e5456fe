// Feeds arbitrary text as the equipment table's JSON source through the table
// tool's converter: the source rows, the table's loader, then the table file's
// encoding and its reading back. A source is refused with a TableError or
// becomes a table that reads back; anything else is a fault.
#include "data/GameData.h"
#include "data/Table.h"
#include "data/TableLoad.h"
#include "data/TableRows.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto cipher = data::TableCipher::For("fuzz-password-16", "fuzz-salt-15byt");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // As GameData::GetJsonData reads a source file.
    const auto rows = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (rows.is_discarded() || !rows.is_array()) return 0;
    static GameData& gd = *new GameData(); // the loader replaces the table each run
    try {
        gd.SetEquipDB(rows);
    } catch (const data::TableError&) {
        return 0;
    }
    const data::Bytes bytes = data::EncodeTable<table::EquipDB>(gd.dicEquipDB, *cipher);
    (void)data::DecodeTable<table::EquipDB>(bytes, *cipher); // a written table always reads back
    return 0;
}
