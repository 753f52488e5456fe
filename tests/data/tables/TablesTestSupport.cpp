/*
 * Gives the table tests their fixtures: it reads sample rows, runs a loader chosen by table name,
 * and turns a TableError into a value that can be checked. Load and RowCount find the right
 * GameData member by expanding the VH_TABLES list. TablesTest resets both global holders around
 * each test and records log and debug lines in between.
 */
#include "TablesTestSupport.h"

#include "platform/SourceDir.h"
#include "support/JsonText.h"

#include <fstream>

namespace tables_test {

nlohmann::json Sample(std::string_view table) {
    std::ifstream in(std::string(platform::SourceDir()) + "/Data/Json/" + std::string(table) + ".json");
    EXPECT_TRUE(in.good()) << "no source for " << table;
    return testing_support::ParseJson(in);
}

nlohmann::json SampleRow(std::string_view table, std::string_view column, const nlohmann::json& value) {
    for (const auto& row : Sample(table))
        if (row.contains(column) && row.at(std::string(column)) == value) return row;
    ADD_FAILURE() << table << " has no row with " << column << " = " << value;
    return nlohmann::json::object();
}

void Load(GameData& gd, std::string_view table, const nlohmann::json& rows) {
// Expands to one comparison per table in VH_TABLES, so a table added there is reachable by name
// without a change here. A match returns at once; only an unknown name reaches the failure below.
#define VH_LOAD_BY_NAME(name, field, loader, kind, record)                                                   \
    if (table == #name) return gd.loader(rows);
    VH_TABLES(VH_LOAD_BY_NAME)
#undef VH_LOAD_BY_NAME
    ADD_FAILURE() << "no table named " << table;
}

std::size_t RowCount(const GameData& gd, std::string_view table) {
#define VH_COUNT_BY_NAME(name, field, loader, kind, record)                                                  \
    if (table == #name) return gd.field.size();
    VH_TABLES(VH_COUNT_BY_NAME)
#undef VH_COUNT_BY_NAME
    ADD_FAILURE() << "no table named " << table;
    return 0;
}

Failure LoadFailure(GameData& gd, std::string_view table, const nlohmann::json& rows) {
    try {
        Load(gd, table, rows);
    } catch (const data::TableError& e) {
        return {true, e.column, e.what()};
    }
    return {};
}

void TablesTest::SetUp() {
    GameData::ResetInstance();
    PersistData::ResetInstance();
    // The listener and the sink both capture this fixture, so TearDown has to detach them before
    // it is destroyed.
    listener_ = platform::Log::AddListener([this](const platform::LogLine& line) { lines_.push_back(line); });
    PLogger::SetSink([this](PLogger::Channel, std::string_view text) { debugLines.emplace_back(text); });
}

void TablesTest::TearDown() {
    platform::Log::RemoveListener(listener_);
    PLogger::SetSink({});
    GameData::ResetInstance();
    PersistData::ResetInstance();
}

std::vector<std::string> TablesTest::Lines(platform::LogType type) const {
    std::vector<std::string> out;
    for (const auto& line : lines_)
        if (line.type == type) out.push_back(line.text);
    return out;
}

} // namespace tables_test
