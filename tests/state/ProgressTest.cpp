// Zone and tower progress, dungeon progress, stage drops, shop passes and the
// options kept on the device beside them.

#include "StateFixture.h"
#include "StateRows.h"
#include "state/OpenManager.h"
#include "data/DungeonTables.h"
#include "data/ZoneTables.h"

#include <gmock/gmock.h>

namespace {

using GameType::E_RewardType;
using ::testing::ElementsAre;

// The helpers write table rows and wire rows with just the fields a test needs. SetClears and
// Drops wrap the two text formats met throughout: clear texts of level=value pairs going in, and
// drop texts read back as a list of entries.
class ProgressTest : public StateTest {
protected:
    static T_WEB_SERVER_DUNGEON_OPEN Open(const std::string& id, const std::string& start = "") {
        T_WEB_SERVER_DUNGEON_OPEN row;
        row.dungeon_id = id;
        row.start_datetime = start;
        return row;
    }
    static void AddZone(const std::string& id) {
        ZoneDB row;
        row.zone_id = id;
        gd().dicZoneDB.TryAdd(id, row);
    }
    // The open value names the dungeon that must be cleared first; a tilde means there is no
    // condition.
    static void AddDungeon(const std::string& id, std::int32_t level, const std::string& openValue) {
        ExtraDungeonDB row;
        row.dungeon_id = id;
        row.dungeon_level = level;
        row.open_value = openValue;
        // Rows are keyed by id and level joined without a separator, so DG_A at level 1 is found
        // under DG_A1.
        const std::string key = id + std::to_string(level);
        gd().extraDungeonDBDic.TryAdd(key, row);
    }
    // The result of the lookup is dereferenced unchecked, so the row must have been added with
    // AddDungeon first.
    static const ExtraDungeonDB& Dungeon(const std::string& key) { return *gd().extraDungeonDBDic.Find(key); }
    static void SetClears(const std::string& id, const std::string& clearCount,
                          const std::string& clearData = "") {
        const std::vector<T_WEB_SERVER_DUNGEON_OPEN> open{Open(id)};
        // In the wire row the clear data comes before the clear count, the reverse of this
        // helper's parameters.
        const std::vector<T_WEB_SERVER_USER_DUNGEON> user{{id, 0, 0, clearData, clearCount, ""}};
        pd().SetDungeonInfoList(&open, &user);
    }
    // Flattens the held drops to plain values, so that a whole list, including its order, can be
    // compared at once.
    static std::vector<std::tuple<std::string, std::int32_t, E_RewardType>> Drops() {
        std::vector<std::tuple<std::string, std::int32_t, E_RewardType>> out;
        for (const auto& d : pd().list_dungeonBoxData)
            out.emplace_back(d->reward_id, d->value, d->RewardType);
        return out;
    }
};

TEST_F(ProgressTest, NeighbourZoneAndFloorIds) {
    // The gaps matter: ZN_000, ZN_002 and ZN_011 are missing, so a step towards them has to return
    // the id it started from.
    for (const char* id : {"ZN_001", "ZN_009", "ZN_010", "ZN_999", "ZN_1000", "ZT_004", "ZT_005", "ZT_006"})
        AddZone(id);
    struct Case {
        const char* curr;
        // The step is a pointer to a member function, so one table covers the next and the
        // previous zone as well as the next floor.
        std::string (PersistData::*step)(std::string_view) const;
        const char* result;
    };
    // The number is read after stripping leading Z, N and underscore characters, padded to at
    // least three digits, and looked up. NZ__9 therefore reads as 9 and leads to ZN_010, while 999
    // grows to 1000. Text without digits, or a number too large to read, comes back unchanged.
    const Case cases[] = {
        {"ZN_009", &PersistData::GetNextZoneID, "ZN_010"},
        {"ZN_999", &PersistData::GetNextZoneID, "ZN_1000"},
        {"ZN_001", &PersistData::GetPrevZoneID, "ZN_001"}, // no ZN_000 row
        {"ZN_000", &PersistData::GetPrevZoneID, "ZN_000"}, // ZN_-001 is not found either
        {"ZN_010", &PersistData::GetNextZoneID, "ZN_010"},
        {"ZT_005", &PersistData::GetNextZoneID, "ZT_005"}, // the "T" stops the stripping
        {"ZT_005", &PersistData::GetNextChallengeTowerID, "ZT_006"},
        {"NZ__9", &PersistData::GetNextZoneID, "ZN_010"},
        {"ZN_", &PersistData::GetNextZoneID, "ZN_"},
        {"ZN_99999999999", &PersistData::GetNextZoneID, "ZN_99999999999"},
    };
    for (const Case& c : cases)
        EXPECT_EQ((pd().*c.step)(c.curr), c.result) << c.curr;

    // Without an argument the floor steps start from the current zone id, so it has to be set
    // first.
    pd().current_zone_id = "ZT_005";
    EXPECT_EQ(pd().GetPrevChallengeTowerID(), "ZT_004");
    EXPECT_EQ(pd().GetNextChallengeTowerID(), "ZT_006");
    // The padding covers the digits and not the sign: -1 becomes -001, where printf with %03d
    // would give -01.
    EXPECT_EQ(state::FormatStageId("ZN_", -1), "ZN_-001");
}

// The clear text lists floor=count pairs. The number of floors is the number of pairs, and the
// count of a single floor is looked up by its id.
TEST_F(ProgressTest, TowerClearTextAndReentryPrice) {
    struct Case {
        const char* text;
        std::int32_t floors, zt1, zt3;
    };
    // The closing slash is optional, and a tilde or an empty text means no floors. With ZT_001=x/
    // the floor is still counted, but its unreadable count is 0.
    for (const Case c : {Case{"ZT_001=3/ZT_002=1/", 2, 3, 0}, Case{"ZT_001=3/ZT_002=1", 2, 3, 0},
                         Case{"~", 0, 0, 0}, Case{"", 0, 0, 0}, Case{"ZT_001=x/", 1, 0, 0}}) {
        T_WEB_USER_CHALLENGE_TOWER tower;
        tower.clear_challenge_tower_id = c.text;
        pd().SetHeroChallengeTowerZone(tower);
        EXPECT_EQ(pd().IsChallengeTowerClearFloor(), c.floors) << c.text;
        EXPECT_EQ(pd().IsChallengeTowerClearCount("ZT_001"), c.zt1) << c.text;
        EXPECT_EQ(pd().IsChallengeTowerClearCount("ZT_003"), c.zt3) << c.text;
    }

    // Prices exist for counts 1, 3 and 5. The lookup returns the highest count not above the one
    // asked for: 7 gives 5 and 2 gives 1. A tower without rows gives 0.
    for (int count : {1, 3, 5}) {
        ChallengeTowerReenterCostDB row;
        row.tower_id = "ZT_001";
        row.count = count;
        gd().dicChallengeTowerReenterCostDB.TryAdd("ZT_001_" + std::to_string(count), row);
    }
    EXPECT_EQ(pd().IsChallengeTowerMaxEnterCostCount("ZT_001", 7), 5);
    EXPECT_EQ(pd().IsChallengeTowerMaxEnterCostCount("ZT_001", 2), 1);
    EXPECT_EQ(pd().IsChallengeTowerMaxEnterCostCount("ZT_009", 7), 0);
}

TEST_F(ProgressTest, ZoneRecordsMergeIntoTheFirstHeldOne) {
    // The unlock manager is a shared instance that may have counted checks before this test, so
    // the test compares the difference and not the total.
    const int checksBefore = OpenManager::Instance().checkOpenCount;
    const std::vector<T_WEB_USER_ZONE> first{{"ZN_003", 1, "gold=10/", 0}};
    pd().InitHeroZone(&first);
    // The shared pointer is kept so that the later comparison can show the record was updated in
    // place and not exchanged. Holders of the old pointer then see the new values.
    const auto held = pd().dicHeroZones.at("ZN_003");
    EXPECT_FALSE(pd().IsZoneClear(3));

    const std::vector<T_WEB_USER_ZONE> second{{"ZN_003", 2, "gold=20/", 4}};
    pd().SetHeroZone(&second);
    EXPECT_EQ(pd().dicHeroZones.size(), 1u);
    EXPECT_EQ(pd().dicHeroZones.at("ZN_003"), held);
    EXPECT_EQ(held->reward_id, "gold=20/");
    // The number 3 and the id ZN_003 must lead to the same record.
    EXPECT_TRUE(pd().IsZoneClear(3));
    EXPECT_TRUE(pd().IsZoneClear("ZN_003"));
    EXPECT_FALSE(pd().IsZoneClear("ZN_004"));
    // Null adds no record but still triggers an unlock check, which makes three with the two calls
    // above.
    pd().SetHeroZone<T_WEB_USER_ZONE>(nullptr);
    EXPECT_EQ(OpenManager::Instance().checkOpenCount, checksBefore + 3) << "every merge rechecks the unlocks";

    // The reward is taken from the row of the zone being played, so the current zone has to be set
    // before the call.
    pd().current_zone_id = "ZN_003";
    pd().SetHeroZoneRewardBox(&second);
    EXPECT_THAT(Drops(), ElementsAre(std::make_tuple("gold", 20, E_RewardType::MONEY)));

    T_WEB_USER_CHALLENGE_TOWER tower;
    tower.current_challenge_tower_id = "ZT_002";
    tower.reward_id = "JWRand:7=1/";
    pd().SetHeroChallengeTowerRewardBox(&tower);
    // The drops still hold the zone's gold here, because the record names ZT_002 while the current
    // zone is ZN_003.
    EXPECT_EQ(Drops().size(), 1u) << "another floor than the one played changes nothing";
    // Once the floor matches, the tower reward replaces the gold and is not added to it.
    pd().current_zone_id = "ZT_002";
    pd().SetHeroChallengeTowerRewardBox(&tower);
    EXPECT_THAT(Drops(), ElementsAre(std::make_tuple("JWRand:7", 7, E_RewardType::JWRAND)));
}

TEST_F(ProgressTest, DropRewardText) {
    struct Case {
        const char* text;
        std::vector<std::tuple<std::string, std::int32_t, E_RewardType>> drops;
    };
    // Money becomes one entry with its amount capped at 25, so 40 gives 25. Boxes become one entry
    // each, and their value is the number after the first colon: ERand:3:1=2 gives two entries of
    // value 3. The last text holds a missing count, a box without a number, a box number that is
    // not one, an empty count and a missing id; each pair is skipped.
    const Case cases[] = {
        {"gold=40/ERand:3:1=2/",
         {{"gold", 25, E_RewardType::MONEY},
          {"ERand:3:1", 3, E_RewardType::ERAND},
          {"ERand:3:1", 3, E_RewardType::ERAND}}},
        {"JWRand:7=1/", {{"JWRand:7", 7, E_RewardType::JWRAND}}},
        {"oracle=3", {{"oracle", 3, E_RewardType::MONEY}}},
        {"", {}},
        {"gold/ERand=2/ERand:x=1/soul_stone=/=5/", {}},
    };
    for (const Case& c : cases) {
        const std::string text = c.text;
        pd().SetDungeonDropReward(&text);
        EXPECT_EQ(Drops(), c.drops) << c.text;
    }
    // Null clears the list and does not leave the previous drops standing.
    pd().SetDungeonDropReward(nullptr);
    EXPECT_TRUE(pd().list_dungeonBoxData.empty());

    // Money is capped at 25; boxes are not: one entry a box.
    const std::string many = "ERand:3:1=30/JWRand:2=26/gold=99/";
    pd().SetDungeonDropReward(&many);
    // 30 + 26 boxes and a single gold entry make 57; the gold comes last because the order of the
    // text is kept.
    ASSERT_EQ(pd().list_dungeonBoxData.size(), 57u);
    EXPECT_EQ(pd().list_dungeonBoxData.back()->value, 25);
}

// A dungeon opens once level 3 of the dungeon named in its open value has been cleared. Counts and
// times come from the level=value texts of the held dungeon data.
TEST_F(ProgressTest, DungeonClearsAndOpeningConditions) {
    AddDungeon("DG_A", 1, "~");
    AddDungeon("DG_B", 1, "DG_A");
    AddDungeon("DG_B", 2, "DG_A");
    AddDungeon("DG_C", 1, "DG_NONE");
    const auto& first = Dungeon("DG_A1");
    const auto& second = Dungeon("DG_B1");
    const auto& orphan = Dungeon("DG_C1");

    // Level 3 has one clear but an unreadable time, so its count is 1 and its time 0. Level 2 is
    // missing from both texts and gives 0 for each.
    SetClears("DG_A", "1=4/3=1/", "1=12.5/3=oops/");
    EXPECT_EQ(pd().GetClearCount(first, 1), 4);
    EXPECT_EQ(pd().GetClearCount(first, 3), 1);
    EXPECT_EQ(pd().GetClearCount(first, 2), 0);
    EXPECT_EQ(pd().GetClearTime(first, 1), 12.5f);
    EXPECT_EQ(pd().GetClearTime(first, 3), 0.0f);
    EXPECT_EQ(pd().GetClearTime(first, 2), 0.0f);
    EXPECT_TRUE(pd().IsOpenedDungeon(first));
    EXPECT_TRUE(pd().IsOpenedDungeon(second));
    // DG_C depends on a dungeon that does not exist and therefore stays closed.
    EXPECT_FALSE(pd().IsOpenedDungeon(orphan));

    // Four clears of level 1 do not make up for the missing clear of level 3.
    SetClears("DG_A", "1=4/");
    EXPECT_FALSE(pd().IsOpenedDungeon(second)) << "level 3 was never cleared";

    pd().listDungeonInfo.clear();
    EXPECT_EQ(pd().GetClearCount(first, 1), 0) << "a dungeon the lists did not deliver has no clears";
    EXPECT_FALSE(pd().IsOpenedDungeon(second)) << "a prerequisite missing from the map counts 0 clears";
}

// Follows one dungeon from closed to opened: the first fill notes what is closed, a later user
// list brings the clear that opens it, and RemoveClosedExtraDungeon then moves it to the opened
// list.
TEST_F(ProgressTest, DungeonListsRebuildMergeAndAnnounceOpenings) {
    AddDungeon("DG_A", 1, "~");
    AddDungeon("DG_B", 1, "DG_A");
    AddDungeon("DG_B", 2, "DG_A");

    // The seven numbers at the end are the weekday flags, so weekday_7 reads the last one. The
    // third row repeats DG_A with another start, to show that it is ignored.
    const std::vector<T_WEB_SERVER_DUNGEON_OPEN> open{
        {"DG_A", "s", "e", "09", "23", 1, 0, 1, 0, 1, 0, 1}, Open("DG_B"), Open("DG_A", "dup")};
    const std::vector<T_WEB_SERVER_USER_DUNGEON> user{{"DG_A", 2, 0, "", "1=1/", ""}};
    pd().SetDungeonInfoList_at_first(&open, &user);
    ASSERT_EQ(pd().listDungeonInfo.size(), 2u);
    const auto a = pd().GetDungeonData("DG_A");
    EXPECT_EQ(a->start_datetime, "s") << "a repeated id keeps its first row";
    EXPECT_EQ(a->weekday_7, 1);
    EXPECT_EQ(a->daily_enter_count, 2);
    EXPECT_EQ(pd().GetDungeonData("DG_B")->clear_count, "");
    // DG_B is closed because DG_A has been cleared on level 1 alone. Its two table levels still
    // give one entry.
    EXPECT_THAT(pd().listClosedExtradDungeon, ElementsAre("DG_B"));

    const std::vector<T_WEB_SERVER_USER_DUNGEON> cleared{{"DG_A", 3, 0, "3=40/", "1=1/3=1/", ""},
                                                         {"DG_Z", 1, 0, "", "1=1/", ""}};
    // With a user list alone, existing dungeons are updated and none are created. The pair 3=1 is
    // what fulfils DG_B's condition.
    pd().SetDungeonInfoList(&cleared);
    EXPECT_EQ(pd().GetDungeonData("DG_A"), a) << "updated in place";
    EXPECT_EQ(a->daily_enter_count, 3);
    EXPECT_EQ(pd().GetDungeonData("DG_Z"), nullptr) << "the user list alone adds no dungeon";

    // This has to run after the clears were updated, as it tests each closed dungeon again. The
    // second call finds nothing closed and so announces nothing twice.
    pd().RemoveClosedExtraDungeon();
    EXPECT_TRUE(pd().listClosedExtradDungeon.empty());
    EXPECT_THAT(gd().dungeonOpenedList, ElementsAre("DG_B"));
    pd().RemoveClosedExtraDungeon();
    EXPECT_EQ(gd().dungeonOpenedList.size(), 1u);

    const std::vector<T_WEB_SERVER_DUNGEON_OPEN> more{Open("DG_C")};
    // Both types are named because nullptr gives nothing to deduce from. Without user rows the
    // counts already held stay, so DG_A keeps 3 entries for the day.
    pd().SetDungeonInfoList<T_WEB_SERVER_DUNGEON_OPEN, T_WEB_SERVER_USER_DUNGEON>(&more, nullptr);
    EXPECT_EQ(pd().listDungeonInfo.size(), 3u) << "a merge keeps dungeons the open list does not name";
    EXPECT_EQ(a->daily_enter_count, 3);
}

TEST_F(ProgressTest, MonthlyPassDaysAndDefaults) {
    struct Case {
        std::int32_t expireSecond, days;
    };
    // Days are the whole days left plus one for the day under way: 86399 / 86400 + 1 = 1 and 86400
    // / 86400 + 1 = 2. Negative seconds need their own case, since -1 / 86400 is 0 in C++ and
    // would otherwise give one day.
    for (const Case c : {Case{1, 1}, Case{86399, 1}, Case{86400, 2}, Case{-1, 0}, Case{0, 1}}) {
        const std::vector<T_WEB_SERVER_USER_MONTHLY_PRODUCT> rows{
            {"item_jewel_month", 1, 0, c.expireSecond, 77}};
        pd().SetShopMonthlyList_entire(&rows);
        EXPECT_EQ(pd().dicMonth.at("item_jewel_month")->nRemainDays, c.days) << c.expireSecond;
    }
    const auto& jewel = *pd().dicMonth.at("item_jewel_month");
    EXPECT_TRUE(jewel.bReceivedToday);
    EXPECT_EQ(jewel.expire_data, 77);
    // One row arrived but five passes are held: a whole list fills in defaults for the passes it
    // does not name, so screens can look them up by id.
    ASSERT_EQ(pd().dicMonth.size(), 5u);
    const auto& goblin = *pd().dicMonth.at("item_goblin_month");
    EXPECT_EQ(goblin.nRemainDays, 0);
    EXPECT_TRUE(goblin.bReceivedToday) << "an absent pass counts today's reward as taken";

    // Three full days plus the current one give 4.
    const std::vector<T_WEB_SERVER_USER_MONTHLY_PRODUCT> goblinBought{
        {"item_goblin_month", 0, 0, 86400 * 3, 9}};
    pd().SetShopMonthlyList_one(&goblinBought);
    EXPECT_EQ(pd().dicMonth.at("item_goblin_month")->nRemainDays, 4);
    EXPECT_EQ(pd().dicMonth.at("item_jewel_month")->nRemainDays, 1) << "the other passes stay";
    pd().SetShopMonthlyList_entire(&goblinBought);
    EXPECT_EQ(pd().dicMonth.at("item_jewel_month")->nRemainDays, 0) << "a whole list resets the others";

    // Null differs from a list with rows: no defaults are created and the map stays empty.
    pd().SetShopMonthlyList_entire<T_WEB_SERVER_USER_MONTHLY_PRODUCT>(nullptr);
    EXPECT_TRUE(pd().dicMonth.empty());
}

TEST_F(ProgressTest, DeviceOptionsOfPlay) {
    EXPECT_FALSE(pd().AutoZonePlay());
    pd().AutoZonePlay(true);
    EXPECT_TRUE(pd().AutoZonePlay());
    EXPECT_EQ(platform::SettingsStore::Current().GetInt("autoZonePlay"), 1);
    // The value is written past the setter, straight into the store, which shows that the getter
    // reads the store on each call.
    platform::SettingsStore::Current().SetInt("autoZonePlay", 2);
    EXPECT_FALSE(pd().AutoZonePlay()) << "on only for 1";

    // Nothing has been stored yet, so loading gives ALL.
    pd().GetDamageLabelOption();
    EXPECT_EQ(pd().DamagelabelOption, GameType::E_DamageLabelOption::ALL);
    pd().SetDamageLabelOption(GameType::E_DamageLabelOption::SIMPLE);
    // The member is overwritten so that the next load has to bring SIMPLE back from the store;
    // otherwise the check would pass on the value left by the setter.
    pd().DamagelabelOption = GameType::E_DamageLabelOption::ALL;
    pd().GetDamageLabelOption();
    EXPECT_EQ(pd().DamagelabelOption, GameType::E_DamageLabelOption::SIMPLE);
    // A stored 9 is not taken over as it is: the load falls back to ALL, even though the member
    // held SIMPLE before.
    platform::SettingsStore::Current().SetInt("damageLabelOption", 9);
    pd().GetDamageLabelOption();
    EXPECT_EQ(pd().DamagelabelOption, GameType::E_DamageLabelOption::ALL);
}

} // namespace
