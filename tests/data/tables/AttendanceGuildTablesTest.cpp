/*
 * Checks the attendance, message, nation and guild tables after loading, both their column mapping
 * and their lookups. Some tables are lists that keep repeated rows, others are maps that refuse a
 * repeated key yet iterate in file order. Tests load the sample tables or a few altered rows into
 * the fixture's GameData, then read its containers or getters.
 */
#include "TablesTestSupport.h"
#include "data/VHDEFINE.h"

#include <gmock/gmock.h>

using namespace tables_test;
using nlohmann::json;
using ::testing::ElementsAre;

namespace {
struct AttendanceTables : TablesTest {};
struct GuildTables : TablesTest {};
} // namespace

TEST_F(AttendanceTables, ListsKeepEveryRowInOrder) {
    LoadSample(gd(), "AccumulateData");
    LoadSample(gd(), "AttendanceData");
    std::vector<int> days;
    for (const auto& row : gd().listAccumulateDB)
        days.push_back(row.target_day);
    // Day 14 stands twice, so this table cannot be keyed by target_day without losing a row.
    EXPECT_THAT(days, ElementsAre(7, 14, 14, 21, 28, 35, 42, 49, 56));
    // Index 6 is the seventh row, hence day 7.
    const AttendanceDB& day7 = gd().listAttendanceDB[6];
    EXPECT_EQ(day7.attend_group, 1);
    EXPECT_EQ(day7.attend_day, 7);
    EXPECT_EQ(day7.vip_rank, 3);
    // The column is item_type_1 although the field has no number.
    EXPECT_EQ(day7.item_type, Sample("AttendanceData")[6]["item_type_1"]);
}

TEST_F(AttendanceTables, MessageParametersComeFromColumnsWithoutUnderscore) {
    json row = SampleRow("MessageDB", "message_type", "get_shop");
    row["param3"] = 33;
    Load(gd(), "MessageDB", json::array({row}));
    const MessageDB& message = *gd().dicMessageDB.Find(row["message_id"].get<int>());
    // Columns count from 1 and the array from 0, so param3 lands in param[2].
    EXPECT_EQ(message.param[2], 33);
    EXPECT_EQ(message.text, row["text"]);

    LoadSample(gd(), "MessageDB");
    std::vector<std::string> types;
    for (const auto& [id, m] : gd().dicMessageDB)
        types.push_back(m.message_type);
    EXPECT_THAT(types, ElementsAre("get_make", "enhance", "get_shop", "dungeon_clear", "notice"));
}

TEST_F(AttendanceTables, NationsKeepTheFileOrderAndRefuseRepeats) {
    LoadSample(gd(), "NationDB");
    std::vector<std::string> offered;
    for (const auto& [id, nation] : gd().dicNationDB)
        if (nation.activated == 1) offered.push_back(id);
    // This is not alphabetical order: a map sorted by key would give JP, KR, TW, US.
    EXPECT_THAT(offered, ElementsAre("KR", "US", "JP", "TW"));
    const json row = Sample("NationDB")[0];
    EXPECT_TRUE(LoadFailure(gd(), "NationDB", json::array({row, row})).failed);
}

TEST_F(GuildTables, EmblemLookupsAndTheDefaultColour) {
    LoadSample(gd(), "GuildEmblemData");
    LoadSample(gd(), "GuildEmblemColorData");
    LoadSample(gd(), "GuildInfoData");
    EXPECT_EQ(gd().GetGuildEmblemDB(404), nullptr);
    EXPECT_EQ(gd().GetGuildEmblemColorDB(404), nullptr);
    ASSERT_NE(gd().GetGuildEmblemColorDB(100), nullptr); // every layer of a new guild
    EXPECT_EQ(gd().GetGuildEmblemColorDB(103)->effect, 1);
    // The first argument is the shape id, the second the colour id, and both must exist. The two
    // checks below break one of them at a time.
    EXPECT_TRUE(gd().IsGuildEmblem(1, 100));
    EXPECT_FALSE(gd().IsGuildEmblem(1, 404));
    EXPECT_FALSE(gd().IsGuildEmblem(404, 100));
    for (std::string_view layer :
         {VHDEFINE::EMBLEM_TYPE_FRONT, VHDEFINE::EMBLEM_TYPE_LINE, VHDEFINE::EMBLEM_TYPE_BACK}) {
        // Each layer needs at least one shape that is both enabled and "open"; a single row must
        // meet both conditions.
        bool offered = false;
        for (const auto& [id, shape] : gd().dicGuildEmblemDB)
            offered =
                offered || (shape.type == layer && shape.enable_flag == 1 && shape.activecode == "open");
        EXPECT_TRUE(offered) << layer;
    }
    for (const char* code : {"guild_create_cost", "guild_create_level", "guild_namechange"})
        EXPECT_NE(gd().GetGuildInfoDB(code), nullptr) << code;
    // Unknown codes give null, so callers must test the pointer before reading a parameter.
    EXPECT_EQ(gd().GetGuildInfoDB("guild_other"), nullptr);
    EXPECT_EQ(gd().GetGuildInfoDB("guild_create_cost")->param2, 500);
}

TEST_F(GuildTables, GradesHistoryAndLevelsLoadAndRefuseRepeatedKeys) {
    for (const char* table : {"GuildMemberGrade", "GuildHistoryData", "GuildLevelData"}) {
        LoadSample(gd(), table);
        // The same row given twice is the smallest table with a repeated key.
        const json row = Sample(table)[0];
        EXPECT_TRUE(LoadFailure(gd(), table, json::array({row, row})).failed) << table;
    }
    // The loop above ended each table with a refused load, so the samples are loaded again before
    // their values are read.
    LoadSample(gd(), "GuildMemberGrade");
    LoadSample(gd(), "GuildHistoryData");
    LoadSample(gd(), "GuildLevelData");
    EXPECT_EQ(gd().dicGuildMemberGradeDB.Find(5)->name_change_permission, 1);
    EXPECT_EQ(gd().dicGuildMemberGradeDB.Find(1)->kick_permission, 0);
    EXPECT_EQ(gd().dicGuildHistoryDB.Find(2)->param_count, 2);
    EXPECT_EQ(gd().dicGuildLevelDB.Find(3)->exp, 3000);
}
