// Every GameData of an executable that links `test_shipped_globals` (or compiles this
// source, as the reply fuzz target does) starts with the global rows of the shipped
// source, as after a table load: the typed readers have no default, and most tests
// never load the tables.
#include "data/GameData.h"
#include "data/GameDataCreated.h"
#include "data/GlobalTables.h"
#include "platform/JsonText.h"
#include "platform/SourceDir.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

namespace {

const bool kShippedGlobals = [] {
    data::GameDataCreated() = [](GameData& gd) {
        static const nlohmann::json rows = [] {
            std::ifstream in(std::string(platform::SourceDir()) + "/Data/Json/GlobalData.json");
            return platform::ParseJson(in);
        }();
        for (const auto& row : rows) {
            const auto index = row.at("global_index").get<std::int32_t>();
            gd.specGlobalData.TryAdd(index, SPEC_GLOBALDATA{index, row.at("global_value").get<std::string>()});
        }
    };
    return true;
}();

} // namespace
