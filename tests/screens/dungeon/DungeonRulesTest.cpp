// The entry popup's price of several runs and its number format, on tables built here.
#include "screens/dungeon/PopDungeonEnter.h"

#include "data/GameData.h"
#include "data/tables/DungeonTables.h"
#include "data/tables/GoodsTables.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "support/EngineTest.h"

#include <algorithm>
#include <optional>

namespace {

class DungeonPriceTest : public testing_support::EngineTest {
protected:
    // Both singletons are reset here and again in the destructor, since the tests push rows and
    // counts into them that would otherwise carry over into the next test.
    DungeonPriceTest() {
        GameData::ResetInstance();
        PersistData::ResetInstance();
        row.dungeon_id = "D";
        row.dungeon_type = 2;
        row.dungeon_level = 1;
        popup = &engine.CreateObject("Enter").AddComponent<PopDungeonEnter>();
        popup->extraDungeonDB = &row;
    }
    ~DungeonPriceTest() override {
        GameData::ResetInstance();
        PersistData::ResetInstance();
    }
    // TotalCostValue is the running sum in the order given, so prices must come by ascending
    // count: 10, 20, 30 give totals 10, 30, 60, and a span of entries costs the difference of two
    // totals.
    static void Rows(const std::vector<std::pair<int, std::int64_t>>& prices) {
        std::int64_t total = 0;
        for (const auto& [n, price] : prices) {
            ExtraDungeonCostDB r;
            r.DungeonId = "D";
            r.ResetCount = n;
            r.CostType = "oracle";
            r.CostValue = price;
            total += price;
            r.TotalCostValue = total;
            GX::gd->listExtraDungeonCostDB.push_back(r);
        }
    }
    // Replaces the record under "D", so each case starts from its own count.
    static void PaidToday(int entries) {
        auto info = std::make_shared<DungeonInfo>();
        info->dungeon_id = "D";
        info->daily_enter_count = entries;
        GX::pd->listDungeonInfo["D"] = info;
    }

    ExtraDungeonDB row;
    PopDungeonEnter* popup = nullptr;
};

TEST_F(DungeonPriceTest, TheRunsBeyondTheFreeOnesCostTheirRowsAndTheLastRowBeyondIt) {
    Rows({{1, 10}, {2, 20}, {3, 30}});
    struct Case {
        const char* name;
        int free, count, paidToday;
        std::optional<std::int64_t> cost;
    };
    // Fields are free, count, paidToday, cost. F(n) is the price of the first n paid entries; past
    // the last row each further one costs that row's 30. First case: F(5) = 60 + 2 * 30 = 120,
    // less F(1) = 10, leaves 110, the same as entries 2 to 5 at 20 + 30 + 30 + 30.
    const Case cases[] = {
        {"e 1, k 4: F(5) - F(1)", 0, 4, 1, 110},
        {"nothing paid today, one run: the first row", 0, 1, 0, 10},
        {"every run free", 3, 3, 0, 0},
        {"fewer runs than free entries", 3, 1, 2, 0},
        {"five runs, three free: two paid", 3, 5, 0, 30},
        {"all beyond the last row", 0, 2, 4, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GX::pd->free_dungeon_count = c.free;
        GX::gd->dungeonEnteringCount = c.count;
        PaidToday(c.paidToday);
        EXPECT_EQ(popup->MultiCostChecked(), c.cost);
    }
}

TEST_F(DungeonPriceTest, APriceRowThatIsMissingRefusesThePriceInsteadOfReadingNothing) {
    GX::gd->dungeonEnteringCount = 2;
    PaidToday(0);
    EXPECT_EQ(popup->MultiCostChecked(), std::nullopt) << "a dungeon without rows";
    // The unchecked form turns the refusal into 0, so a caller that must tell a missing price from
    // a free run needs MultiCostChecked.
    EXPECT_EQ(popup->multiCost(), 0);
    Rows({{1, 10}, {3, 30}}); // entry 2 has no row
    EXPECT_EQ(popup->MultiCostChecked(), std::nullopt) << "a gap in the rows";
    GX::gd->dungeonEnteringCount = 1;
    EXPECT_EQ(popup->MultiCostChecked(), 10) << "the first entry needs only its own row";
    const auto errors = std::count_if(log.Lines().begin(), log.Lines().end(),
                                      [](const platform::LogLine& l) { return l.type == platform::LogType::Error; });
    EXPECT_GE(errors, 2);

    // Raising the count into the gap is refused like a run the player cannot pay.
    GX::pd->oracle = 1000;
    // Going from 1 to 2 needs the price of entry 2, which has no row. The 1000 oracle rules out a
    // plain shortage as the reason the count stays.
    popup->OnClickPlus();
    EXPECT_EQ(GX::gd->dungeonEnteringCount, 1);
}

// The units step by 10^4, 10^8 and 10^12. 123456789 splits into 1, 2345 and 6789, and the 6789 is
// dropped as the third part; a part of zero is not written, so 20000 has no trailing 0.
TEST(DungeonNumberFormat, KoreanUnitsKeepTheTwoHighestUnits) {
    GameData::ResetInstance();
    for (const auto& [key, name] : {std::pair{"tenthousands", "만"}, {"onehundredmillion", "억"}, {"trillion", "조"}}) {
        ConvertNameDB row;
        row.name = name;
        GX::gd->dicConvertNameDB.TryAdd(key, row);
    }
    const std::pair<std::int64_t, const char*> cases[] = {
        {1234, "1234"},         {12345, "1만2345"},         {20000, "2만"},
        {100000000, "1억"},     {123456789, "1억2345만"},   {1000000000000, "1조"},
        {1234567890123, "1조2345억"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(PopDungeonEnter::GetFormattedValue(value), text) << value;
    GameData::ResetInstance();
}

// The text is a run of level=value/ parts. The highest level wins wherever it stands (3 before 2
// gives 3), a part whose level is no number is skipped, and null or empty text gives 0.
TEST(DungeonClearText, TheClearedLevelIsTheHighestLevelOfTheText) {
    const std::string texts[] = {"", "1=35.5/", "1=35.5/3=20/2=10/", "x=1/2=5/"};
    const int levels[] = {0, 1, 3, 2};
    EXPECT_EQ(PopDungeonEnterBase::GetClearedLevel(nullptr), 0);
    for (std::size_t i = 0; i < std::size(texts); ++i)
        EXPECT_EQ(PopDungeonEnterBase::GetClearedLevel(&texts[i]), levels[i]) << texts[i];
}

} // namespace
