#pragma once
// Shared helpers of the table-family tests: a fresh holder per test, the
// shipped sample rows as fixtures, and the debug log lines a loader writes.

#include "data/GameData.h"
#include "data/PLogger.h"
#include "data/TableLoad.h"
#include "platform/Log.h"
#include "state/GX.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace tables_test {

/// The rows of a shipped source, "Data/Json/<table>.json".
nlohmann::json Sample(std::string_view table);
/// The first shipped row whose column holds the value (fails the test when none does).
nlohmann::json SampleRow(std::string_view table, std::string_view column, const nlohmann::json& value);
/// Runs a table's conversion loader on the rows, by the table's file name.
void Load(GameData& gd, std::string_view table, const nlohmann::json& rows);
/// The rows a table holds, by the table's file name.
std::size_t RowCount(const GameData& gd, std::string_view table);
/// Runs a table's loader on its shipped rows.
inline void LoadSample(GameData& gd, std::string_view table) {
    Load(gd, table, Sample(table));
}

/// Where a conversion stopped: the column named by the error, and its text.
struct Failure {
    bool failed = false;
    std::string column;
    std::string message;
};
/// Runs a loader and reports the `data::TableError` it throws, if any.
Failure LoadFailure(GameData& gd, std::string_view table, const nlohmann::json& rows);

/// A fresh `GameData` and `PersistData` for each test, and every line written to
/// the log and to the debug logger while the test runs.
class TablesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    GameData& gd() { return *GX::gd; }
    PersistData& pd() { return *GX::pd; }
    /// The lines logged with a type.
    [[nodiscard]] std::vector<std::string> Lines(platform::LogType type) const;
    /// The lines given to the debug logger (silent in the product).
    std::vector<std::string> debugLines;

private:
    std::vector<platform::LogLine> lines_;
    int listener_ = 0;
};

} // namespace tables_test
