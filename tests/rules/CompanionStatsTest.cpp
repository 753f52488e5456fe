// Companion records: the fill from the server's row and the companion table, the
// battle record from the hero and the bonus maps, and the PVP fill.

#include "RulesFixture.h"
#include "wire/AccountRecords.h"
#include "platform/Log.h"
#include "state/SubOtherOption.h"
#include "data/UnitTables.h"

namespace {

// Follows a companion from the server's row to its battle record. SetUp stores one table row and
// three global limits, SetFriendStats turns a server row plus the table row into a FriendData, and
// SetFriendDataToUnitData or SetPvpFriendData combines that with a hero into a UnitData. The
// attack, defence and health shares are percentages of the hero's own stats. Rows, limits and
// bonus maps live in the shared GameData that gd() returns, so each test has to add what it needs
// before it calls a fill.
class CompanionStatsTest : public RulesTest {
protected:
    void SetUp() override {
        // Has to come first: the base SetUp resets the GameData instance, so rows added earlier
        // would be lost.
        RulesTest::SetUp();
        FriendDB row;
        row.unit_id = "F_1";
        row.data_name = "Fox";
        row.unit_grade = 4;
        // Each min/max pair is a range in which the server's roll picks a point, counted in
        // ten-thousandths. A roll of 5000 in the attack range 10 to 20 gives 15.
        row.attack_delay_min = 1.0f;
        row.attack_delay_max = 2.0f;
        row.attack_point_min = 10;
        row.attack_point_max = 20;
        row.defense_point_min = 5;
        row.defense_point_max = 15;
        row.health_point_min = 30;
        row.health_point_max = 50;
        row.critical_point = 7;
        row.critical_rate = 3;
        row.avoid_rate = 2;
        row.move_speed = 1.25f;
        row.pierce_point = 4;
        // Percentages for ranks 1 to 6, applied to the rolled attack, defence and health. Rank 3
        // reads 120, so a rolled attack of 10 becomes a share of 12.
        row.rank = {100, 110, 120, 130, 140, 150};
        row.resist = {1, 2, 3, 4, 5, 6, 7, 8, 9};
        gd().dicUnitFriendDB.TryAdd("F_1", row);
        // Row 36 is the critical rate limit and row 38 the pierce limit that the battle records
        // below run into. The values are stored as text.
        SetGlobal(36, "40");
        SetGlobal(37, "30");
        SetGlobal(38, "100");
    }

    static T_WEB_USER_FRIEND Row(const std::string& id, int rank, int roll) {
        T_WEB_USER_FRIEND r;
        r.unit_uid = 77;
        r.unit_id = id;
        r.unit_level = 12;
        r.unit_rank = rank;
        r.unit_is_lock = 1;
        // One roll serves all four stats, so the expected values of a case follow from a single
        // fraction.
        r.unit_attack = r.unit_attack_delay = r.unit_defense = r.unit_health = roll;
        r.unit_reforge_count = 2;
        r.unit_wait_reforge_value = "~";
        return r;
    }
};

} // namespace

TEST_F(CompanionStatsTest, ServerRowAndTableGiveTheShares) {
    // Attack for rank 9 and roll 5000: 10 + (20 - 10) x 0.5 = 15, then the last rank place, 150 %,
    // gives 22.5. For rank 0 and roll 0 it is 10 x 120 % = 12.
    const struct {
        const char* what;
        int rank;
        int roll;
        std::int32_t expectedRank;
        float att, def, hp, delay;
    } cases[] = {
        {"rank 0 reads as rank 3", 0, 0, 3, 12.0f, 6.0f, 36.0f, 1.0f},
        {"top roll gives the maxima", 1, 10000, 1, 20.0f, 15.0f, 50.0f, 2.0f},
        {"rank past the row takes the last place", 9, 5000, 9, 22.5f, 15.0f, 60.0f, 1.5f},
        {"rank below 1 takes the first place", -2, 5000, -2, 15.0f, 10.0f, 40.0f, 1.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FriendData f;
        gd().SetFriendStats(Row("F_1", c.rank, c.roll), f);
        // Only rank 0 is rewritten, to 3. Ranks 9 and -2 stay in the record as sent and are
        // clamped just for the lookup of the percentage.
        EXPECT_EQ(f.Rank, c.expectedRank);
        EXPECT_FLOAT_EQ(f.attPercent, c.att);
        EXPECT_FLOAT_EQ(f.defPercent, c.def);
        EXPECT_FLOAT_EQ(f.hpPercent, c.hp);
        // The delay takes the roll but not the rank: roll 5000 gives 1.5 at rank 9 and at rank -2
        // alike.
        EXPECT_FLOAT_EQ(f.AttackDelay, c.delay);
        EXPECT_EQ(f.Name, "Fox");
        EXPECT_EQ(f.Grade, 4);
        EXPECT_TRUE(f.IsLock);
        EXPECT_EQ(f.unit_uid, 77);
        EXPECT_EQ(f.Level, 12);
        EXPECT_FLOAT_EQ(f.AttackSpeed, 1.0f);
        EXPECT_FLOAT_EQ(f.CriticalPoint, 7.0f);
        EXPECT_EQ(f.PiercePoint, 4);
    }
}

TEST_F(CompanionStatsTest, OtherPlayersRowFillsAnUnlockedCompanion) {
    struct OtherRow { // the fields another player's companion row carries
        std::int64_t unit_uid = 5;
        std::string unit_id = "F_1";
        // The struct has no lock field, so this fill cannot read one and has to clear the flag
        // itself.
        int unit_level = 30, unit_rank = 0, unit_rebirth_level = 1;
        int unit_attack = 10000, unit_attack_delay = 0, unit_defense = 0, unit_health = 0;
    } other;
    FriendData f;
    // Set beforehand so that the check below proves the fill clears the flag, not that it was
    // false by default.
    f.IsLock = true;
    gd().SetFriendStats(&other, f);
    EXPECT_FALSE(f.IsLock);
    EXPECT_EQ(f.Rank, 3);
    EXPECT_EQ(f.Level, 30);
    // Rank 0 reads as rank 3 here too: the top roll gives 20, and 20 x 120 % = 24.
    EXPECT_FLOAT_EQ(f.attPercent, 24.0f);
    FriendData untouched;
    // The cast gives the null pointer a row type, which a bare nullptr would not supply. A null
    // row leaves the record as it was.
    gd().SetFriendStats(static_cast<const OtherRow*>(nullptr), untouched);
    EXPECT_EQ(untouched.UnitId, "");
}

TEST_F(CompanionStatsTest, MissingTableRowKeepsTheServerValuesAndLogs) {
    platform::LogCapture log;
    FriendData f;
    // A marker value: the name comes from the table, so it must survive when the table has no such
    // row.
    f.Name = "before";
    gd().SetFriendStats(Row("F_GONE", 0, 100), f);
    EXPECT_EQ(f.UnitId, "F_GONE");
    EXPECT_EQ(f.Rank, 3);
    // The raw roll is kept in the record, not just the share worked out from it.
    EXPECT_EQ(f.init_unit_attack, 100);
    EXPECT_EQ(f.Name, "before");
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "FriendDB is null ID: F_GONE"));
}

TEST_F(CompanionStatsTest, PartyBonusReachesOnlyPartyMembers) {
    HeroLevelDB& level = SetHeroLevel(10);
    level.attack_point = 1000;
    gd().dicFriendHeroStatData.TryAdd("attack_up", 42);    // the hero's only
    gd().dicFriendAllStatData.TryAdd("attack_up", 5);      // hero and party
    gd().dicVehiclceAllStatData.TryAdd("attack_up", 3.9f); // read as 3 by everyone
    gd().dicFriendAllStatData.TryAdd("critical_rate_up", 50);
    UnitData hero;
    // AttackPoint is not set on this hero. The 1500 used below comes from the stat formula at
    // level 10, which is why the level row has to exist.
    hero.Level = 10;
    hero.FriendAttackPoint = 10;
    FriendData f;
    gd().SetFriendStats(Row("F_1", 0, 0), f); // attPercent 12, critical rate 3

    // hero attack: 1000 + 1000 x (42 + 5 + 3) % = 1500
    ASSERT_EQ(gd().GetStat_attack(10, false, false), 1500);
    UnitData inParty;
    // The hero-only 42 % is not added to the companion's percentage. It reaches the companion
    // through the hero's attack of 1500, which already includes it.
    gd().SetFriendDataToUnitData(f, inParty, true, hero, false, false);
    EXPECT_EQ(inParty.AttackPoint, 450);          // 1500 x (5 + 10 + 3 + 12) %
    EXPECT_FLOAT_EQ(inParty.CriticalRate, 40.0f); // 3 + 50 capped by row 36
    EXPECT_EQ(inParty.MaxHealthPoint, inParty.HealthPoint);

    UnitData outside;
    gd().SetFriendDataToUnitData(f, outside, false, hero, false, false);
    EXPECT_EQ(outside.AttackPoint, 375); // 1500 x (10 + 3 + 12) %
    EXPECT_FLOAT_EQ(outside.CriticalRate, 3.0f);
    // The two flags choose the maps. With neither set the sum is 0, a party member gets the shared
    // 5, and the hero gets 42 + 5. The vehicle's 3 is kept in other maps and does not appear here.
    EXPECT_EQ(gd().GetFriendSkillStat("attack_up", false, false), 0);
    EXPECT_EQ(gd().GetFriendSkillStat("attack_up", false, true), 5);
    EXPECT_EQ(gd().GetFriendSkillStat("attack_up", true, false), 47);
}

TEST_F(CompanionStatsTest, PvpCompanionHealthFollowsTheStoredMaximum) {
    UnitData hero;
    hero.AttackPoint = 1000;
    hero.DefensePoint = 400;
    // Far below the maximum on purpose: 55 % of the current health would be 55, while 55 % of the
    // maximum is 2750.
    hero.HealthPoint = 100;
    hero.MaxHealthPoint = 5000;
    hero.FriendAttackPoint = 20;
    hero.FriendHealthPoint = 10;
    SubOtherOption other;
    // In this fill the additions come from the option record passed in, and the hero's stats are
    // read as stored instead of being computed from the level.
    other.add_friend_attack_percent = 5;
    other.add_friend_health_percent = 5;
    other.add_friend_critical_rate = 60;
    // Both limits are exceeded: 3 + 60 is cut to 40 for the critical rate, and 4 + 200 to 100 for
    // pierce.
    other.add_friend_pierce_point = 200;
    FriendData f;
    gd().SetFriendStats(Row("F_1", 1, 5000), f); // shares 15, 10, 40

    UnitData unit;
    gd().SetPvpFriendData(f, unit, hero, other);
    EXPECT_EQ(unit.UnitId, "F_1");
    EXPECT_EQ(unit.AttackPoint, 400);  // 1000 x (20 + 5 + 15) %
    EXPECT_EQ(unit.DefensePoint, 40);  // 400 x 10 %
    EXPECT_EQ(unit.HealthPoint, 2750); // 5000 x (10 + 5 + 40) %
    EXPECT_EQ(unit.MaxHealthPoint, 2750);
    EXPECT_FLOAT_EQ(unit.CriticalRate, 40.0f);
    EXPECT_EQ(unit.PiercePoint, 100);
    EXPECT_EQ(unit.Resist, (std::array<std::int32_t, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // An id without a table row ends the fill before anything is written, so even the id stays
    // empty.
    UnitData untouched;
    FriendData stranger;
    stranger.UnitId = "F_GONE";
    gd().SetPvpFriendData(stranger, untouched, hero, other);
    EXPECT_EQ(untouched.UnitId, "");
}

TEST_F(CompanionStatsTest, SmallCompanionRules) {
    EXPECT_EQ(gd().GetUnitAttackType("assassin"), 7);
    EXPECT_EQ(gd().GetUnitAttackType("tower"), 8);
    EXPECT_EQ(gd().GetUnitAttackType("Healer"), 0);
    // The text is matched letter for letter: this spelling gives 3 and the one on the next line
    // gives 1, so tidying either key changes the result.
    EXPECT_EQ(gd().GetAttackAttrType("posion_attack_point"), 3);
    EXPECT_EQ(gd().GetAttackAttrType("poison_attack_point"), 1);
    // The fractional bounds select the floating-point form: 10 + 20 x 0.25 = 15.
    EXPECT_FLOAT_EQ(gd().GetRecaculatedPoint(2500, 10.0f, 30.0f), 15.0f);
    // The part of the speed above 100 % shortens the delay: 150 takes off 50 %, so 2.0 becomes
    // 1.0. At 50 nothing is taken off, and at 300 the result stops at 0 instead of going negative.
    EXPECT_FLOAT_EQ(gd().GetFriendDelay(2.0f, 150), 1.0f);
    EXPECT_FLOAT_EQ(gd().GetFriendDelay(2.0f, 50), 2.0f);
    EXPECT_FLOAT_EQ(gd().GetFriendDelay(2.0f, 300), 0.0f);
    EXPECT_EQ(gd().GetFriendMaxLevel(1), 250);
    EXPECT_EQ(gd().GetFriendMaxLevel(6), 500);

    auto f = std::make_shared<FriendData>();
    f->UnitId = "F_1";
    gd().SetNewFriend(f);
    EXPECT_TRUE(pd().IsFriendCollected("F_1"));
    EXPECT_TRUE(gd().bNewNotiCollection);
    // Cleared by hand so that the second call shows whether a companion already collected raises
    // it again.
    gd().bNewNotiCollection = false;
    gd().SetNewFriend(f);
    EXPECT_FALSE(gd().bNewNotiCollection);
    // The list of new companions does not drop repeats: the same companion was added twice and
    // counts twice.
    EXPECT_EQ(gd().newFriendItemList.size(), 2u);
}
