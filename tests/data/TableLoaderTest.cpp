/*
 * Checks how JSON rows become table rows, and what happens when they are bad. FillTable empties
 * the container, reads the columns named in VH_FIELDS, lets the table's Finish hook complete the
 * record and stores it under its key. A bad source gives a TableError that names the table and,
 * where they apply, the row and column. The last test goes through GameData's setters, where each
 * text table has its own rule for repeats.
 */
#include "data/GameData.h"
#include "data/TableDump.inl"
#include "data/TableLoad.h"
#include "data/Table.h"
#include "data/PLogger.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <vector>

using namespace data;
using nlohmann::json;

namespace {

struct PointDB {
    std::int32_t id = 0;
    float x = 0;
    std::vector<std::int64_t> costs = std::vector<std::int64_t>(2);
    std::string label;
    std::int32_t total = 0;

    // The pattern "cost_{:02}" counts from 1, so the two elements come from cost_01 and cost_02.
    // NoColumn leaves total for Finish to fill.
    VH_FIELDS(PointDB, VH_FIELD(id, Column("point_id")), VH_FIELD(x), VH_FIELD(costs, Columns("cost_{:02}")),
              VH_FIELD(label), VH_FIELD(total, NoColumn()))
};

struct PointTable {
    using Record = PointDB;
    static constexpr TableKind kKind = TableKind::MapInt;
    static constexpr std::string_view kKeyColumn = "point_id";
    static std::int32_t Key(const Record& r) { return r.id; }
    static void Finish(Record& r, const Row&) {
        // Needs both costs already read, so it has to run after the columns: 10 and "20" give 30.
        r.total = static_cast<std::int32_t>(r.costs[0] + r.costs[1]);
    }
};

// Takes everything from PointTable and adds the hook for repeated keys. Without that hook a repeat
// is an error.
struct PointKeepFirst : PointTable {
    static Duplicate OnDuplicate(std::int32_t, const Record&, const Record&) { return Duplicate::KeepFirst; }
};

// Builds a valid row by default, with cost_02 as text to show that numbers may come in quotes. A
// test spoils one cell by passing a single argument.
json Point(json id, json x = 1.5, json c1 = 1, json c2 = "2", json label = "p") {
    return {{"point_id", id}, {"x", x}, {"cost_01", c1}, {"cost_02", c2}, {"label", label}};
}

std::string ErrorOf(const json& rows) {
    ContainerOf<PointTable> points;
    try {
        FillTable<PointTable>("PointData", rows, points);
    } catch (const TableError& e) {
        return e.what();
    }
    // Empty means that the rows loaded. As the expected texts are not empty, a case that wrongly
    // succeeds fails its check.
    return "";
}

} // namespace

TEST(TableLoader, ColumnsByFieldListWithHooks) {
    ContainerOf<PointTable> points;
    points.TryAdd(99, PointDB{}); // the loader empties the container first
    FillTable<PointTable>("PointData", json::array({Point(3, 0.5, 10, "20", "three"), Point("1", "2.25")}),
                          points);
    ASSERT_EQ(points.size(), 2u);
    // Rows keep the order of the source, so key 3 stays ahead of key 1, and the text "1" is found
    // as the integer 1.
    EXPECT_EQ(points.At(0).first, 3);
    const PointDB& p = points.At(0).second;
    EXPECT_EQ(p.x, 0.5f);
    EXPECT_EQ(p.costs, (std::vector<std::int64_t>{10, 20}));
    EXPECT_EQ(p.label, "three");
    EXPECT_EQ(p.total, 30);
    EXPECT_EQ(points.Find(1)->x, 2.25f);
    EXPECT_EQ(DumpRecord(p), "PointDB { id=3, x=0.5, costs=[10, 20], label=\"three\", total=30 }");
}

TEST(TableLoader, BadSourcesNameTableRowAndColumn) {
    // Rows are counted from 1. Cells are read in field order, so a row with just point_id is
    // reported for x, the next field. 99999999999 is a whole number but lies above the 32-bit
    // limit of 2147483647.
    const std::pair<json, std::string> cases[] = {
        {json::array({Point(1), Point(1)}),
         "table PointData, row 2, column \"point_id\": repeated key \"1\""},
        {json::array({Point(1), json{{"point_id", 2}}}),
         "table PointData, row 2, column \"x\": column is missing"},
        {json::array({Point(1, "abc")}),
         "table PointData, row 1, column \"x\": cell \"abc\" is not a number"},
        {json::array({Point("1.5")}), "row 1, column \"point_id\": cell \"1.5\" is not a 32-bit integer"},
        {json::array({Point("99999999999")}), "is not a 32-bit integer"},
        {json::array({Point(1, 1, 1, nullptr)}), "column \"cost_02\": cell is null"},
        {json::array({Point(1, 1, 1, 2, json::array())}), "column \"label\": cell is array"},
        {json::array({1}), "row 1: row is not a JSON object"},
        {json::object(), "table PointData: source is not a JSON array"},
    };
    for (const auto& [rows, expected] : cases)
        EXPECT_NE(ErrorOf(rows).find(expected), std::string::npos) << ErrorOf(rows);

    ContainerOf<PointKeepFirst> points;
    FillTable<PointKeepFirst>("PointData", json::array({Point(1, 1.0), Point(1, 2.0)}), points);
    ASSERT_EQ(points.size(), 1u);
    // The x of 1.0 shows that the first row stayed and the second was dropped without an error.
    EXPECT_EQ(points.Find(1)->x, 1.0f);
}

TEST(TableLoader, TextTablesFollowTheirRules) {
    std::vector<std::string> logged;
    PLogger::SetSink([&](PLogger::Channel, std::string_view text) { logged.emplace_back(text); });
    GameData gd;

    gd.SetGlobal_Kor(json::array({{{"data_key", "TXT_A"}, {"data_value", "가"}}}));
    EXPECT_EQ(gd.GetTxt("TXT_A"), "가");
    // An unknown key gives an empty text, not an error.
    EXPECT_EQ(gd.GetTxt("TXT_MISSING"), "");
    EXPECT_THROW(gd.SetGlobal_Kor(json::array({{{"data_key", "TXT_A"}, {"data_value", "1"}},
                                               {{"data_key", "TXT_A"}, {"data_value", "2"}}})),
                 TableError);
    // A repeated text key is both logged and refused, where the word list below logs the repeat
    // and still keeps it.
    EXPECT_EQ(logged, std::vector<std::string>{"중복 아이디:TXT_A"});

    logged.clear();
    gd.SetInvisibleTextDB(json::array({{{"Word", "!"}}, {{"Word", "?"}}, {{"Word", "!"}}}));
    EXPECT_EQ(gd.listInvisibleTextDB, (std::vector<std::string>{"!", "?", "!"}));
    EXPECT_EQ(logged, std::vector<std::string>{"이미 포함되어 있는 단어:!"});

    gd.SetGlobalData(json::array({{{"global_index", 5}, {"global_value", "first"}},
                                  {{"global_index", 5}, {"global_value", "second"}}}));
    // For global values the first row wins and the load goes on.
    EXPECT_EQ(*gd.GetGlobalDB(5), "first");
    PLogger::SetSink({});
}
