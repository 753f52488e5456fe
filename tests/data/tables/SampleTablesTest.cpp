// The shipped sample sources of the equipment, option, jewel, costume, goods, unit,
// skill, companion, relic and vehicle tables, converted by the build and loaded
// back through GameData::LoadDB, answer their lookups.

#include "data/GameData.h"
#include "platform/Log.h"
#include "state/RelicManager.h"
#include "state/EquipData.h"
#include "state/GX.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Replaces both shared instances and returns the new GameData, so that each test starts from empty
// tables and a fresh player state.
GameData& FreshGameData() {
    GameData::ResetInstance();
    PersistData::ResetInstance();
    return *GX::gd;
}

// Loads the complete set of tables for each test and records the log, so a test can check both the
// answer of a lookup and what it wrote.
struct SampleTablesTest : ::testing::Test {
    void SetUp() override {
        // ASSERT in SetUp keeps the test body from running on tables that failed to load, and
        // prints the loader's message.
        ASSERT_TRUE(gd.LoadDB()) << gd.lastLoadError;
        // Drops the lines written during the load, so Errors reports only what the lookups of the
        // test write.
        capture.Clear();
    }
    /// The error lines written since the last `ClearErrors`.
    std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        for (const auto& line : capture.Lines())
            if (line.type == platform::LogType::Error) out.push_back(line.text);
        return out;
    }
    void ClearErrors() { capture.Clear(); }

    // Members are initialised in this order: the instances are replaced first, then the capture
    // starts, and SetUp loads the tables last.
    GameData& gd = FreshGameData();
    platform::LogCapture capture;
};

} // namespace

TEST_F(SampleTablesTest, EveryTableOfTheFamiliesHasRows) {
    // Lists the dictionaries and lists next to the name of their source table. Loops over rows in
    // other tests would pass without checking anything if a table came out empty.
    const std::pair<const char*, std::size_t> sizes[] = {
        {"NewEquipEnhanceData", gd.dicNewEquipEnhanceDB.size()},
        {"EquipSetData", gd.dicEuipSetDB.size()},
        {"EquipDB", gd.dicEquipDB.size()},
        {"EquipReforgeCostDB", gd.dicEquipReforgeCostDB.size()},
        {"LockSlotDB", gd.dicLockSlotDB.size()},
        {"OptionData", gd.dicOptionDB.size()},
        {"OptionDescDB", gd.dicOptionDescDB.size()},
        {"JewelData", gd.jewelDBDic.size()},
        {"JewelMakeData", gd.jewelMakeDBDic.size()},
        {"JewelHoleData", gd.jewelHoleDBDic.size()},
        {"AvatarDB", gd.dicAvatarDB.size()},
        {"AvatarShopData", gd.avatarShopDBList.size()},
        {"CustomMotionDB", gd.listCustomMotionDB.size()},
        {"BackgroundColorDB", gd.dicBackgroundColorDB.size()},
        {"ConvertNameDB", gd.dicConvertNameDB.size()},
        {"MatInfoData", gd.dicMatInfoDB.size()},
        {"UnitFriendData", gd.dicUnitFriendDB.size()},
        {"HeroLevelData", gd.dicHeroLevelDB.size()},
        {"UnitMonData", gd.unitMonDBList.size()},
        {"NewSkillDB", gd.newSkillDBDic.size()},
        {"SkillEffectDB", gd.skillEffectDBDic.size()},
        {"PassiveDB", gd.dicPassiveDB.size()},
        {"HeroSkillDB", gd.dicHeroSkillDB.size()},
        {"FriendRankUpData", gd.dicFriendRankUpDB.size()},
        {"FriendRebirthDB", gd.dicFriendRebirthDB.size()},
        {"FriendReforgeCostDB", gd.dicFriendReforgeCostDB.size()},
        {"FriendAdventureDB", gd.dicFriendAdventureDB.size()},
        {"FriendAdventureGradeDB", gd.listFriendAdventureGradeDB.size()},
        {"RelicData", gd.relicDBList.size()},
        {"RelicCollectionDB", gd.dicRelicCollectionDB.size()},
        {"RelicVehicleDB", gd.dicRelicVehicleDB.size()},
        {"VehicleData", gd.vehicleDBDic.size()},
        {"OdinPowerData", gd.dicOdinPowerDB.size()},
    };
    for (const auto& [name, size] : sizes)
        EXPECT_GT(size, 0u) << name;
}

TEST_F(SampleTablesTest, CompositeKeysPutTheirPartsInTheTablesOrder) {
    // The level is the first argument and the grade the second. Swapped numbers must find nothing,
    // which shows that the parts of the key are not mixed up.
    const NewEquipEnhanceDB* enhance = gd.GetNewEquipEnhanceDB(12, 5);
    ASSERT_NE(enhance, nullptr);
    EXPECT_EQ(enhance->item_level, 12);
    EXPECT_EQ(enhance->common_grade, 5);
    EXPECT_EQ(gd.GetNewEquipEnhanceDB(5, 12), nullptr) << "level 5 of grade 12 does not exist";

    EquipData item;
    item.Grade = 5;
    item.Level = 14;
    // Both lookups take grade and level from the item; the second asks for one level more. At
    // level 15 that would be 16, which has no row for grade 5, so the answer is null.
    EXPECT_EQ(gd.GetNewEquipEnhanceDB_current(item)->item_level, 14);
    EXPECT_EQ(gd.GetNewEquipEnhanceDB_next(item)->item_level, 15);
    item.Level = 15;
    EXPECT_EQ(gd.GetNewEquipEnhanceDB_next(item), nullptr) << "past the highest level of the grade";

    // The lock slot key joins its two parts directly, while the keys of the power and vehicle
    // tables below put an underscore between them.
    EXPECT_EQ(GameData::GetKeyLockSlotDB("Equip", 9), "Equip9");
    EXPECT_EQ(gd.GetLockSlotDB("Equip", 3)->HeroLevel, 0);
    EXPECT_EQ(gd.GetLockSlotDB("Friend", 5)->HeroLevel, 25);
    EXPECT_EQ(gd.GetLockSlotDB("Friend", 6), nullptr);

    EXPECT_EQ(GameData::GetOdinPowerDBKey(6, 0), "6_0");
    EXPECT_EQ(GameData::GetRelicVehicleId(3, 1), "3_1");
    const OdinPowerDB* power = gd.GetOdinPowerDB(6, 2);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->common_grade, 6);
    EXPECT_EQ(power->rebirth_level, 2);
    // The rates are weights and not percentages, so the chance is the success weight's share of
    // the sum of the three. The integer division cuts off the fraction, and 30 is the whole
    // percentage left.
    EXPECT_EQ(power->success_rate * 100 / (power->success_rate + power->success_down_rate + power->fail_rate),
              30);
    EXPECT_EQ(gd.GetOdinPowerDB(2, 6), nullptr);

    // Takes the current rebirth level and the grade and returns the row one level higher: level 0
    // of grade 6 gives level 1.
    const FriendRebirthDB* next = gd.GetNextFriendRebirthData(0, 6);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->rebirth_level, 1);
    EXPECT_EQ(next->unit_grade, 6);
    EXPECT_EQ(gd.GetFriendRebirthData(2, 6)->rebirth_level, 2);
    // Level 6 of grade 2 has no row, so swapped arguments give null here as well.
    EXPECT_EQ(gd.GetFriendRebirthData(6, 2), nullptr);

    EXPECT_EQ(gd.GetFriendRankUpDB(5, 3)->friend_grade, 5);
    // Three thousand million does not fit into 32 bits, so this also checks that the cost is read
    // and kept as a 64-bit number.
    EXPECT_EQ(gd.GetFriendReforgeCostDB(7, 3)->cost_value[1], 3000000000LL);
    EXPECT_EQ(gd.GetEquipReforgeCostDB(5, 3)->reforge_count, 3);
    EXPECT_EQ(gd.GetRelicVehicleDB(3, 1)->option_index[0], 0);
    EXPECT_EQ(gd.GetRelicVehicleDB(3, 2), nullptr);
}

TEST_F(SampleTablesTest, RelicLevelsAreBaseIdsWithThreeDigitSuffixes) {
    EXPECT_EQ(gd.GetRelicDB("R_1001")->power_value, 5.0f) << "level 1 is the base id alone";
    EXPECT_EQ(gd.GetRelicDB("R_1001_012")->power_value, 60.0f);
    EXPECT_EQ(gd.GetRelicDB("R_1001_001"), nullptr);
    std::size_t levels = 0;
    // Adds 1 for each key that contains the base id; the comparison counts as 0 or 1. The three
    // keys are the base itself and the levels with 002 and 003.
    for (const auto& [key, relic] : gd.relicDBList)
        levels += key.find("R_2001") != std::string::npos;
    EXPECT_EQ(levels, 3u);
    EXPECT_EQ(gd.GetRelicDB("R_2001_003")->target_count, 200);

    const RelicManager& relics = RelicManager::Instance();
    // Levels 0 and 1 both give the base id. From 2 on the level is appended with zeros up to three
    // digits, so 12 becomes "R_1001_012".
    const std::tuple<const char*, std::int32_t, const char*> cases[] = {{"R_1001", 1, "R_1001"},
                                                                        {"R_1001", 0, "R_1001"},
                                                                        {"R_1001", 2, "R_1001_002"},
                                                                        {"R_1001", 12, "R_1001_012"},
                                                                        {"R_2001", 3, "R_2001_003"}};
    for (const auto& [base, level, id] : cases) {
        const RelicDB* row = relics.GetRelicDB(base, level);
        ASSERT_NE(row, nullptr) << base << " " << level;
        EXPECT_EQ(row->relic_id, id);
    }
    EXPECT_EQ(relics.GetRelicDB("R_2001", 4), nullptr) << "past the last level row";
    // Three digits are a minimum width: a level of 1234 is written in full and not cut.
    EXPECT_EQ(table::RelicLevelId("R_9", 1234), "R_9_1234");
    EXPECT_EQ(RelicManager::GetBaseRid("R_1001_012"), "R_1001");
    // The level past the last row returned null without logging, so the next check can expect
    // exactly one line.
    EXPECT_TRUE(Errors().empty());
    // A relic id that already has a level suffix is refused as a base even for level 1, and this
    // refusal is logged.
    EXPECT_EQ(relics.GetRelicDB("R_1001_002", 1), nullptr) << "a level id is not a base id";
    EXPECT_EQ(Errors(), std::vector<std::string>{"GetRelicDB baseRid: R_1001_002"});
}

TEST_F(SampleTablesTest, AbsentAndNullKeysYieldNull) {
    EXPECT_EQ(gd.GetEquipDB(std::nullopt), nullptr);
    // A null id is an ordinary question, answered without a log line, while a text that matches no
    // row is reported as an error.
    EXPECT_TRUE(Errors().empty()) << "a null id writes nothing";
    EXPECT_EQ(gd.GetEquipDB("W_NOPE"), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{"equip id is null : W_NOPE"});
    // Clears the line already checked, so the next comparison sees only the skill-effect lookups.
    ClearErrors();
    EXPECT_EQ(gd.GetSkillEffectDB(std::nullopt), nullptr);
    EXPECT_TRUE(Errors().empty());
    EXPECT_EQ(gd.GetSkillEffectDB("SE_MISSING_ID"), nullptr);
    EXPECT_EQ(Errors(), std::vector<std::string>{"skill effect id 없음: SE_MISSING_ID"});
    ClearErrors();

    // From here on the lookups have to return null in silence. Null ids, the "~" placeholder,
    // unknown texts and numbers out of range are mixed, and one check at the end covers them
    // together.
    EXPECT_EQ(gd.GetEquipSetDB(std::nullopt), nullptr);
    EXPECT_EQ(gd.GetEquipSetDB("~"), nullptr);
    EXPECT_EQ(gd.GetAvatarDB(std::nullopt), nullptr);
    EXPECT_EQ(gd.GetAvatarDB("AV_A_NOPE"), nullptr);
    EXPECT_EQ(gd.GetUnitFriendDB(std::nullopt), nullptr);
    EXPECT_EQ(gd.GetUnitMonDB(std::nullopt), nullptr);
    EXPECT_EQ(gd.GetVehicleDB(std::nullopt), nullptr);
    EXPECT_EQ(gd.GetVehicleDB("V_NOPE"), nullptr);
    EXPECT_EQ(gd.GetHeroLevelDB(999), nullptr);
    EXPECT_EQ(gd.GetOptionDB(906), nullptr);
    EXPECT_EQ(gd.GetOptionDescDB(-1), nullptr);
    EXPECT_EQ(gd.GetJewelDB("JW_Z_01"), nullptr);
    EXPECT_EQ(gd.GetJewelMakeDB("JW_A_10"), nullptr) << "a level-10 jewel has no merge";
    EXPECT_EQ(gd.GetBackgroundColorDB("99"), nullptr);
    EXPECT_EQ(gd.GetPassiveDB(5), nullptr);
    EXPECT_EQ(gd.GetNewSkillDB("0"), nullptr);
    EXPECT_EQ(gd.GetHeroSkillDB("HS_NOPE"), nullptr);
    EXPECT_EQ(gd.GetFriendAdventureDB("ADV_999"), nullptr);
    EXPECT_EQ(gd.GetRelicCollectionDB("R_1001"), nullptr);
    // Goods are keyed in lower case and this lookup does not fold the text, so "Gold" finds
    // nothing.
    EXPECT_EQ(gd.GetMatInfoDB("Gold"), nullptr);
    EXPECT_TRUE(Errors().empty()) << "only the equipment and skill-effect lookups log";
}

TEST_F(SampleTablesTest, WithdrawnCompanionsAreAbsent) {
    EXPECT_EQ(gd.GetUnitFriendDB("F_099"), nullptr);
    // ASSERT, because the next line reads through the pointer. A present companion beside the
    // absent one shows that the table itself is filled.
    ASSERT_NE(gd.GetUnitFriendDB("F_007"), nullptr);
    EXPECT_EQ(gd.GetUnitFriendDB("F_007")->unit_type, 0);
}

TEST_F(SampleTablesTest, BasicLookWeaponsByFamily) {
    // Families 0 to 7 have a weapon of their own for the basic look. The numbers on either side, 8
    // and -1, fall back to "W_BASE", so the lookup has a row for them too.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "W_2_0"}, {1, "W_2_2"},  {2, "W_0_21"}, {3, "W_2_1"},  {4, "W_1_6"},
        {5, "W_1_4"}, {6, "W_0_20"}, {7, "W_2_3"},  {8, "W_BASE"}, {-1, "W_BASE"}};
    for (const auto& [family, id] : cases) {
        EquipDB weapon;
        // Only the family is set, because the basic look depends on it and not on the weapon's own
        // id.
        weapon.weapon_type = family;
        const EquipDB* look = gd.GetBasicWeaponDB(weapon);
        ASSERT_NE(look, nullptr) << family;
        EXPECT_EQ(look->equip_id, id);
    }
}

TEST_F(SampleTablesTest, GradesAndTransferableItems) {
    using GameType::E_GRADE;
    // Numbers 1 to 8 follow the order of the grades. Those just outside, 0 and 9, become NORMAL
    // instead of an invalid enum value.
    EXPECT_EQ(GameData::GetGrade(1), E_GRADE::NORMAL);
    EXPECT_EQ(GameData::GetGrade(2), E_GRADE::RARE);
    EXPECT_EQ(GameData::GetGrade(8), E_GRADE::IMMORTAL);
    EXPECT_EQ(GameData::GetGrade(9), E_GRADE::NORMAL);
    EXPECT_EQ(GameData::GetGrade(0), E_GRADE::NORMAL);

    // A_RG_2: grade 3, option_base_max 5000; A_RG_1: grade 2.
    EXPECT_TRUE(gd.IsTrans_equip("A_RG_2", 5001));
    // The value has to exceed the item's base maximum: 5001 passes and 5000 does not. A high value
    // does not help an item of grade 2, and an unknown id is not transferable.
    EXPECT_FALSE(gd.IsTrans_equip("A_RG_2", 5000));
    EXPECT_FALSE(gd.IsTrans_equip("A_RG_1", 9000));
    EXPECT_FALSE(gd.IsTrans_equip("W_NOPE", 9000));
}

TEST_F(SampleTablesTest, IndexedReadsOfRowsAreBoundsChecked) {
    const NewEquipEnhanceDB& row = *gd.GetNewEquipEnhanceDB(3, 5);
    // Rarity counts from 1, so rarity 3 reads index 2. Rarity 0 is treated as 1, and 4, past the
    // last place, gives 0 points.
    EXPECT_EQ(row.GetEquipPoint(0), row.equip_point[0]) << "rarity 0 reads place 1";
    EXPECT_EQ(row.GetEquipPoint(1), row.equip_point[0]);
    EXPECT_EQ(row.GetEquipPoint(3), row.equip_point[2]);
    EXPECT_EQ(row.GetEquipPoint(4), 0);
    // Unlike rarity, the equipment type is used as the index itself: type 8 reads place 8.
    EXPECT_EQ(row.GetStatRate(8), row.stat_rate[8]);
    EXPECT_EQ(row.GetStatRate(10), 100) << "a wing has no place: its value stays unchanged";

    const FriendDB& f = *gd.GetUnitFriendDB("F_005");
    // Ranks 1 to 6 read places 0 to 5. Outside that range the rate is 100 percent, which leaves a
    // value as it is.
    EXPECT_EQ(f.GetRankRate(1), f.rank[0]);
    EXPECT_EQ(f.GetRankRate(6), f.rank[5]);
    EXPECT_EQ(f.GetRankRate(0), 100);
    EXPECT_EQ(f.GetRankRate(7), 100);

    // Checked first because the lookups below turn a grade into a position in this list: with
    // three rows, grades 1 and 3 are the ends, and 0 and 4 must give null.
    ASSERT_EQ(gd.listFriendAdventureGradeDB.size(), 3u);
    EXPECT_EQ(gd.GetFriendAdventureGradeDB(1)->adventure_grade, 1);
    EXPECT_EQ(gd.GetFriendAdventureGradeDB(3)->rate_per_rank, 1000);
    EXPECT_EQ(gd.GetFriendAdventureGradeDB(0), nullptr);
    EXPECT_EQ(gd.GetFriendAdventureGradeDB(4), nullptr);
}

TEST_F(SampleTablesTest, CompanionGradeTabs) {
    // Tab 0 gathers grades 1 to 3. Each tab tried above it stands for the single grade three
    // higher: tab 1 for 4, tab 2 for 5 and tab 4 for 7. Tab -1 matches nothing.
    const std::tuple<std::int32_t, std::int32_t, bool> cases[] = {
        {0, 1, true}, {0, 3, true},  {0, 4, false}, {0, 0, false}, {1, 4, true},
        {2, 5, true}, {2, 4, false}, {2, 6, false}, {4, 7, true},  {-1, 2, false},
    };
    for (const auto& [tab, grade, expected] : cases)
        EXPECT_EQ(GameData::IsSameFriendGradeTab(tab, grade), expected) << tab << " " << grade;
    // Loading the tables alone must not make this true, since it is asked here on a fresh player
    // state.
    EXPECT_FALSE(gd.isAdvetureData());
}

TEST_F(SampleTablesTest, SkillTablesKeepTheirShape) {
    const NewSkillDB& stat = *gd.GetNewSkillDB("FS_STAT_01");
    // Unused effect places are kept as "0", so the list has five entries even when fewer effects
    // are set, and code that reads it must skip these.
    EXPECT_EQ(stat.add_effectList, (std::vector<std::string>{"SE_STAT_HERO_ATK", "SE_STAT_ALL_DEF",
                                                             "SE_STAT_SELF_HP", "SE_STAT_FRIEND_RACE", "0"}));
    EXPECT_EQ(gd.GetNewSkillDB("FS_ATK_01")->add_effectList[1], "0");
    // A set removes repeats, so the comparison fails both when a listed kind no longer occurs in
    // the samples and when a new kind appears.
    std::set<std::string> applyTypes;
    for (const auto& [key, effect] : gd.skillEffectDBDic)
        applyTypes.insert(effect.apply_type);
    EXPECT_EQ(applyTypes,
              (std::set<std::string>{"stat_option", "unit_option", "enemy_hit_option", "summon_hit_option",
                                     "hit_option", "shot_option", "use_option", "equip_set_option"}));
    // The resistances are stored by the number of the enum, so its values must keep matching the
    // order of the columns.
    EXPECT_EQ(gd.GetPassiveDB(3)->resist[static_cast<int>(GameType::E_ResistType::ELECTRIC_SHOCK)], 20);
    // Five thousand million is beyond 32 bits, which shows that the experience is kept as a 64-bit
    // number.
    EXPECT_EQ(gd.GetHeroLevelDB(60)->hero_exp, 5000000000LL);
}

TEST_F(SampleTablesTest, CostumeShopAndOptionPools) {
    // Asks by position in the shop list, not by id, so moving the sample rows would change which
    // offers are tested. No offer at all counts as no package.
    EXPECT_TRUE(GameData::IsAvatarShopPackage(&gd.avatarShopDBList.at(4)));
    EXPECT_FALSE(GameData::IsAvatarShopPackage(&gd.avatarShopDBList.at(0)));
    EXPECT_FALSE(GameData::IsAvatarShopPackage(nullptr));
    // The third place has no bonus and stays in the list as 0.
    EXPECT_EQ(gd.avatarShopDBList.at(4).bonus_value, (std::vector<std::int64_t>{1000000, 50, 0}));
    // The pools run from 901 to 905 without a gap; another test checks that 906 is absent.
    for (std::int32_t pool = 901; pool <= 905; ++pool)
        EXPECT_NE(gd.GetOptionDB(pool), nullptr) << pool;
    // Pool 999 exists but is empty: its twenty places hold -1, so a found row does not mean that
    // it has an option to give.
    EXPECT_EQ(gd.GetOptionDB(999)->option, std::vector<std::int32_t>(20, -1));
    EXPECT_EQ(gd.GetUIStatOptionName(6), "방어력");
    EXPECT_EQ(gd.GetUIStatOptionName(5), "스킬 재사용 대기시간 감소");
    // An option type without a description row yields an empty name rather than an error.
    EXPECT_EQ(gd.GetUIStatOptionName(11), "") << "a type without a row";
}

TEST_F(SampleTablesTest, MysteryBoxesPaidByAdverts) {
    // Pairs a box id with whether it is paid for by an advert. The unknown 999 must answer false
    // and not fail on the missing row.
    const std::pair<std::int32_t, bool> cases[] = {{3, true},  {8, true},  {11, true},
                                                   {1, false}, {4, false}, {999, false}};
    for (const auto& [id, advert] : cases)
        EXPECT_EQ(gd.IsMysterBox_ad(id), advert) << id;
    EXPECT_EQ(gd.GetMysteryBoxDB(16)->mystery_type, "oracle_ad");
    EXPECT_EQ(gd.GetMysteryBoxDB(999), nullptr);
    // Two costumes share one icon, so the icon id cannot be taken to identify a costume.
    EXPECT_EQ(gd.GetAvatarDB("AV_A_R02")->icon_id, gd.GetAvatarDB("AV_A_R01")->icon_id);
}
