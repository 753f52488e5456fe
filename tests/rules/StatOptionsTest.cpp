// Stat-option totals: the adders' floors and bounds, the special text types, a
// fixture loadout rebuilt for either page, equipment-set counting and the reader.

#include "RulesFixture.h"
#include "platform/Log.h"
#include "data/CostumeTables.h"
#include "data/EquipTables.h"
#include "data/JewelTables.h"
#include "data/RelicTables.h"
#include "data/SkillTables.h"
#include "data/UnitTables.h"
#include "data/UnlockTables.h"

#include <functional>
#include <numeric>
#include <tuple>

namespace {

// Adds up the whole option array through the shared game-data pointer. Set against a single slot,
// the sum shows whether an add also wrote somewhere else.
float Total() {
    const auto& a = GX::gd->array_stat_option;
    // The start value is 0.0f because accumulate keeps its running sum in the type of that
    // argument: with a plain 0, a lone 2.5 would come out as 2.
    return std::accumulate(a.begin(), a.end(), 0.0f);
}

} // namespace

// Each row adds to type 3 or to a type that has no slot, so the two expected numbers of a row are
// equal: an amount lands in slot 3 or nowhere. A zero and a negative float add nothing, while text
// may lower a slot, as -3.5 shows.
TEST_F(RulesTest, AddersKeepTheirFloorsAndIgnoreTypesWithoutPlace) {
    struct Case {
        const char* what;
        std::function<void()> add;
        float expectedAt3;
        float expectedTotal;
    };
    auto& g = gd();
    // The type of each literal is part of its case: types without a place are tried with a float,
    // an int and a text, so keep the suffixes and the std::string wrappers.
    const Case cases[] = {
        {"float 0", [&] { g.AddStatOption_value(3, 0.0f); }, 0, 0},
        {"float negative", [&] { g.AddStatOption_value(3, -1.5f); }, 0, 0},
        {"float positive", [&] { g.AddStatOption_value(3, 2.5f); }, 2.5f, 2.5f},
        {"int 0", [&] { g.AddStatOption_value(3, 0); }, 0, 0},
        {"int 1", [&] { g.AddStatOption_value(3, 1); }, 1, 1},
        {"text negative has no floor", [&] { g.AddStatOption_value(3, std::string("-3.5")); }, -3.5f, -3.5f},
        {"text none", [&] { g.AddStatOption_value(3, std::string("~")); }, 0, 0},
        {"type -1", [&] { g.AddStatOption_value(-1, 4.0f); }, 0, 0},
        {"type LEN has no place", [&] { g.AddStatOption_value(1016, 4.0f); }, 0, 0},
        {"named value without place", [&] { g.AddStatOption_value(1017, std::string("4")); }, 0, 0},
        {"far type", [&] { g.AddStatOption_value(50000, 4); }, 0, 0},
        {"negative type", [&] { g.AddStatOption_value(-7, std::string("4")); }, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the reset the 2.5 from "float positive" would still be in slot 3 when "int 0"
        // expects 0 there.
        g.ResetStatOption();
        c.add();
        EXPECT_FLOAT_EQ(S(3), c.expectedAt3);
        EXPECT_FLOAT_EQ(Total(), c.expectedTotal);
    }
}

// Both texts go to the same slot, so the sum shows what each one gave: "1,5" adds 0 and is logged
// as an error, " 2.25 " counts in spite of its blanks, and 0 + 2.25 = 2.25. A bad text must not
// stop the adds that follow it.
TEST_F(RulesTest, TextThatIsNoNumberCountsZeroAndTheRebuildGoesOn) {
    // The capture has to exist before the first add, because the error checked at the end is
    // logged during that call.
    platform::LogCapture log;
    gd().AddStatOption_value(3, std::string("1,5"));
    gd().AddStatOption_value(3, std::string(" 2.25 "));
    EXPECT_FLOAT_EQ(S(3), 2.25f);
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "1,5"));
}

// For some types the text is a name and not an amount. This test fixes, type by type, where the
// text goes and what the slot of that type then holds.
TEST_F(RulesTest, SpecialTextTypesCollectSideResults) {
    auto& g = gd();
    // Type 999 collects ids without duplicates, in the order they first came, and leaves its own
    // slot at 0.
    g.AddStatOption_value(999, std::string("SE_1"));
    g.AddStatOption_value(999, std::string("SE_2"));
    g.AddStatOption_value(999, std::string("SE_1"));
    // Type 19 differs from 999: the repeated id stays in the list twice and the slot counts both
    // adds, giving 2.
    g.AddStatOption_value(19, std::string("F_1"));
    g.AddStatOption_value(19, std::string("F_1"));
    // For type 22 the later name replaces the earlier one, and the slot is still 1 after two adds,
    // so it works as a switch and not as a counter.
    g.AddStatOption_value(22, std::string("skill_five"));
    g.AddStatOption_value(22, std::string("skill_last"));
    // "anything" is no number, yet slot 23 becomes 1: the presence of the option counts here. For
    // type 28 on the next line the text is the amount, so "2" gives 2.
    g.AddStatOption_value(23, std::string("anything"));
    g.AddStatOption_value(28, std::string("2"));

    EXPECT_EQ(g.listSkillEffectId_equip_set, (std::vector<std::string>{"SE_1", "SE_2"}));
    EXPECT_FLOAT_EQ(S(999), 0.0f);
    EXPECT_EQ(g.friendEvolutionList, (std::vector<std::string>{"F_1", "F_1"}));
    EXPECT_FLOAT_EQ(S(19), 2.0f);
    EXPECT_FLOAT_EQ(S(22), 1.0f);
    EXPECT_EQ(g.fifthSkillName, "skill_last");
    EXPECT_FLOAT_EQ(S(23), 1.0f);
    EXPECT_FLOAT_EQ(S(28), 2.0f);
}

// Nearly every source writes to an option type of its own, so a wrong slot points at the source
// that failed: 24 weapon, 0 jewels, 6 helm, 7 and 8 avatar, 1 title, 9 alchemy. Slot 40 has no
// source and only shows that old values are cleared.
TEST_F(RulesTest, RebuildSumsTheSourcesOfTheAskedPageOnly) {
    using GameType::E_EquipType;
    auto& g = gd();
    JewelDB jewel;
    jewel.JewelID = "J_ATK";
    jewel.option_type[0] = 0; // weapon socket: attack percent
    jewel.option_value[0] = 7;
    jewel.option_type[8] = 0; // ring socket, the last column
    // The large value is a tell-tale: if the wing socket below were read from this last column,
    // slot 0 would hold 114 and not 14.
    jewel.option_value[8] = 100;
    g.jewelDBDic.TryAdd("J_ATK", jewel);

    auto weapon = Equip(0, Item("W_1", E_EquipType::WEAPON));
    weapon->OptionIdx[0] = 24;
    weapon->OptionValue[0] = 10;
    weapon->OptionIdx[1] = 6;
    weapon->OptionValue[1] = 0; // no floor passed
    // Only the first and last socket hold a known jewel, giving 7 + 7 = 14. The other three texts,
    // among them an id without a table row, must add nothing.
    weapon->JewelSlot = {"J_ATK", "h", "~", "J_UNKNOWN", "J_ATK"};
    // The jewel table has no column for a wing: its socket gives nothing.
    auto wing = Equip(10, Item("WG_1", E_EquipType::WING));
    wing->JewelSlot = {"J_ATK", "~", "~", "~", "~"};
    auto helm = Equip(2, Item("H_1", E_EquipType::HELM));
    helm->OptionIdx[0] = 6;
    helm->OptionValue[0] = 5.5f;
    // It sits in the same slot number as the first weapon but on the other page. Mixing the pages
    // would give 10 + 99 = 109 in slot 24.
    auto pvpWeapon = Equip(0, Item("W_2", E_EquipType::WEAPON), true);
    pvpWeapon->OptionIdx[0] = 24;
    pvpWeapon->OptionValue[0] = 99;

    AvatarDB avatarRow;
    avatarRow.avatar_id = "AV_1";
    // The avatar feeds two slots: the table row gives its fixed effect, 3 to type 7, and the owned
    // item gives its own option, 1.5 to type 8.
    avatarRow.fixed_effect = 7;
    avatarRow.effect_power = 3;
    g.dicAvatarDB.TryAdd("AV_1", avatarRow);
    auto avatar = std::make_shared<AvatarData>();
    avatar->AvatarId = "AV_1";
    // The unused entries name type 0, which the jewels fill, so their value has to stay 0 or the
    // expected 14 changes.
    avatar->OptionIdx = {8, 0, 0, 0};
    avatar->OptionValue = {1.5f, 0, 0, 0};
    pd().equipped_slot_avatar[pd().current_ui_slot_page_equip][3] = avatar;

    TitleDB title;
    title.title_id = 4;
    // An entry of type -1 is skipped, so its value 9 must not show up anywhere; the remaining
    // entries add 0 to type 0.
    title.state_type = {1, -1, 0, 0, 0};
    title.state_value = {2, 9, 0, 0, 0};
    g.dicTitleDB.TryAdd(4, title);
    pd().user_title = 4;

    auto on = std::make_shared<AlchemyData>();
    on->status = 1;
    on->option_type = 9;
    // Alchemy keeps its amount as text. Only the entry with status 1 counts, so slot 9 holds 4.5
    // and not 104.5.
    on->option_value = "4.5";
    auto off = std::make_shared<AlchemyData>();
    off->status = 0;
    off->option_type = 9;
    off->option_value = "100";
    pd().dicAlchemy["1_1"] = on;
    pd().dicAlchemy["1_2"] = off;

    g.AddStatOption_value(40, 3.0f); // left over from an earlier rebuild
    g.SetStatOption(false);
    EXPECT_FLOAT_EQ(S(24), 10);
    EXPECT_FLOAT_EQ(S(0), 14); // two jewelled sockets
    EXPECT_FLOAT_EQ(S(6), 5.5f);
    EXPECT_FLOAT_EQ(S(7), 3);
    EXPECT_FLOAT_EQ(S(8), 1.5f);
    EXPECT_FLOAT_EQ(S(1), 2);
    EXPECT_FLOAT_EQ(S(9), 4.5f);
    EXPECT_FLOAT_EQ(S(40), 0);

    // The second rebuild must not build on the first: slot 24 holds 99, and the title still gives
    // 2 and not 4. Slots 0 and 6 drop to 0 because the jewelled weapon and the helm are worn on
    // the other page.
    g.SetStatOption(true);
    EXPECT_FLOAT_EQ(S(24), 99);
    EXPECT_FLOAT_EQ(S(0), 0);
    EXPECT_FLOAT_EQ(S(6), 0);
    EXPECT_FLOAT_EQ(S(1), 2); // title and alchemy do not depend on the page
    EXPECT_FLOAT_EQ(S(9), 4.5f);
}

// Covers two kinds of relic bonus that grow with what the player owns: one multiplies by collected
// companions, the other by owned vehicles of a matching type.
TEST_F(RulesTest, RelicsAddCollectionAndVehicleOptions) {
    auto& g = gd();
    RelicCollectionDB collection;
    collection.relic_id = "R_C1";
    collection.count_type = "friend_unique";
    collection.option_index = {0, -1, -1, -1};
    collection.option_value = {2.5f, 0, 0, 0};
    g.dicRelicCollectionDB.TryAdd("R_C1", collection);
    // This collection has the same options but is never activated. If it counted as well, slot 0
    // would hold 20 and not 10.
    RelicCollectionDB idle = collection;
    idle.relic_id = "R_C2";
    g.dicRelicCollectionDB.TryAdd("R_C2", idle);
    ActivateRelic("R_C1", 0);
    for (const char* unit : {"F_U1", "F_U2", "F_U3", "F_U4"}) { // four collected unique companions
        FriendDB row;
        row.unit_id = unit;
        row.unique_flag = 1;
        g.dicUnitFriendDB.TryAdd(unit, row);
        pd().SetFriendCollected(unit);
    }

    RelicDB vehicleRelic;
    vehicleRelic.relic_id = "R_5705";
    // The fraction has to be cut off, not rounded: 3.9 must become 3 to match the bonus row "3_1"
    // and the vehicles of type 3. Rounding would give 4, which no row here has.
    vehicleRelic.power_value = 3.9f; // vehicle type 3
    g.relicDBList.TryAdd("R_5705", vehicleRelic);
    ActivateRelic("R_5705", 3.9f);
    RelicVehicleDB bonus;
    bonus.vehicle_type = 3;
    bonus.vehicle_rank = 1;
    bonus.option_index = {1013, -1, -1};
    bonus.option_value = {50, 0, 0};
    g.dicRelicVehicleDB.TryAdd("3_1", bonus);
    // Only V_1 and V_2 meet both conditions, so the bonus is 2 x 50 = 100. V_3 has the right type
    // but is not owned; V_4 and V_5 are owned but have another type.
    const struct {
        const char* id;
        std::int32_t type;
        bool owned;
    } vehicles[] = {
        {"V_1", 3, true}, {"V_2", 3, true}, {"V_3", 3, false}, {"V_4", 2, true}, {"V_5", -1, true}};
    for (const auto& v : vehicles) {
        VehicleDB row;
        row.vehicle_id = v.id;
        row.vehicle_type = v.type;
        g.vehicleDBDic.TryAdd(v.id, row);
        if (v.owned) pd().vehicleInvenData[v.id] = std::make_shared<VehicleData>(VehicleData{v.id, "~"});
    }

    g.SetStatOption(false);
    EXPECT_FLOAT_EQ(S(0), 10);     // 4 collected x 2.5
    EXPECT_FLOAT_EQ(S(1013), 100); // two owned vehicles of type 3
}

// The two counters answer differently for the same two worn pieces: the map leaves out the one
// with item_state 1 and reports 1, while the count by set id includes it and reports 2.
TEST_F(RulesTest, SetCountingSkipsDestroyedItemsOnlyForTheSetMap) {
    using GameType::E_EquipType;
    auto a = Equip(0, Item("W_1", E_EquipType::WEAPON));
    auto b = Equip(1, Item("WS_1", E_EquipType::SUB));
    a->EquipSetId = b->EquipSetId = "SET_A";
    a->Grade = b->Grade = 3;
    b->item_state = 1;

    const auto sets = gd().GetDicSetID(false);
    // This has to be an ASSERT, since the next line dereferences the pointer.
    ASSERT_NE(sets.Find("SET_A"), nullptr);
    EXPECT_EQ(*sets.Find("SET_A"), 1);
    EXPECT_EQ(gd().GetActivatingEquipSetCount("SET_A", false), 2);
    EXPECT_EQ(gd().GetActivatingEquipSetCount("SET_B", false), 0);
}

// Which option grants the extra piece depends on the grade. In these rows grades 2 and 3 accept
// 1001, grade 4 accepts 1002, grade 5 accepts 1003 or 1012, grade 6 accepts 1003 or 1004, and
// grade 7 accepts 1004. Grades 1 and 8 get nothing even with an option present.
TEST_F(RulesTest, SetPlusOptionsAddOnePieceByGrade) {
    const struct {
        std::int32_t grade;
        std::int32_t present;
        std::int32_t count;
        std::int32_t expected;
    } cases[] = {
        {2, 1001, 1, 2}, {3, 1001, 2, 3}, {4, 1002, 2, 3}, {4, 1012, 2, 2}, {5, 1003, 2, 3},
        {5, 1012, 2, 3}, {6, 1004, 2, 3}, {6, 1003, 2, 3}, {7, 1003, 2, 2}, {7, 1004, 2, 3},
        {1, 1001, 2, 2}, {8, 1004, 2, 2}, {5, 0, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "grade " << c.grade << " option " << c.present);
        gd().ResetStatOption();
        // A case with 0 means that no option is present; without this check it would switch on
        // type 0 instead.
        if (c.present != 0) gd().array_stat_option[static_cast<std::size_t>(c.present)] = 1;
        EXPECT_EQ(gd().GetSetCount_relic(c.grade, c.count), c.expected);
    }
}

// Each of the five steps adds 1 to the same slot, so slot 24 reads directly as the number of steps
// reached. Four pieces plus the extra one give 5, and six plus one still give 5.
TEST_F(RulesTest, SetBonusesFollowTheCountedPiecesUpToFive) {
    using GameType::E_EquipType;
    EquipSetDB set;
    set.EquipSetId = "SET_A";
    for (std::int32_t s = 0; s < 5; ++s) {
        set.set_option_type.at(s, 0) = 24; // each step: +1 flat attack
        set.set_option_value.at(s, 0) = "1";
        set.set_option_type.at(s, 1) = -1;
        set.set_option_value.at(s, 1) = "~";
    }
    gd().dicEuipSetDB.TryAdd("SET_A", set);
    TitleDB plus; // the set-plus option for grade 5 comes from the title
    plus.title_id = 1;
    plus.state_type = {1003, -1, -1, -1, -1};
    plus.state_value = {1, 0, 0, 0, 0};
    gd().dicTitleDB.TryAdd(1, plus);

    const struct {
        std::int32_t pieces;
        bool setPlus;
        float expected;
    } cases[] = {{3, false, 3}, {4, true, 5}, {6, true, 5}, {1, false, 1}};
    const E_EquipType slots[] = {E_EquipType::WEAPON, E_EquipType::SUB,  E_EquipType::HELM,
                                 E_EquipType::ARMOR,  E_EquipType::BELT, E_EquipType::EARRING};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.pieces << " pieces, set plus " << c.setPlus);
        // Clears the page before each case. The last case wears one piece after a case with six,
        // and the other five would otherwise still be counted.
        pd().equipped_slot_equip[0] = {};
        for (std::int32_t i = 0; i < c.pieces; ++i) {
            auto item = Equip(i, Item("X_" + std::to_string(i), slots[i]));
            item->EquipSetId = "SET_A";
            // Grade 5 is what makes the title's option 1003 count as set plus.
            item->Grade = 5;
        }
        pd().user_title = c.setPlus ? 1 : 0;
        // One rebuild must be enough: the title's option has to be in the array before the pieces
        // are counted, or the second case would give 4 and not 5.
        gd().SetStatOption(false);
        EXPECT_FLOAT_EQ(S(24), c.expected);
        EXPECT_LE(gd().GetActivatingEquipSetCount("SET_A", false), 5);
    }
}

// A set option of type 999 names a skill-effect row. When that row is a stat option, its value
// ends up in the matching slot, here for the steps reached with one and with two pieces.
TEST_F(RulesTest, StatRowsOfWornSetsAddTheirHeroStatOptionsOncePerRebuild) {
    using GameType::E_EquipType;
    using GameType::E_StatOption;
    // SE_FIX and SE_ESS share one code but have different values, so a wrongly counted special row
    // would show as 7 or 27 where 0 or 20 is expected.
    const std::tuple<const char*, const char*, const char*, float> rows[] = {
        {"SE_MANA", "stat_option", "mana_up", 50},
        {"SE_FIX", "stat_option", "fixed_damage_up", 20},
        {"SE_ESS", "equip_set_option", "fixed_damage_up", 7}, // a special skill's row
    };
    for (const auto& [id, apply, code, value] : rows) {
        SkillEffectDB db;
        std::tie(db.skilleffect_id, db.apply_type, db.skill_code, db.option_value_1) = std::tie(id, apply, code, value);
        gd().skillEffectDBDic.TryAdd(id, db);
    }
    EquipSetDB set;
    set.EquipSetId = "SET_B";
    // The first index is the step, the second the option within it. SE_NOT_A_ROW has no row in the
    // effect table and must pass without adding anything.
    const char* cells[2][2] = {{"SE_MANA", "SE_ESS"}, {"SE_FIX", "SE_NOT_A_ROW"}};
    for (std::int32_t s = 0; s < 2; ++s)
        for (std::int32_t c = 0; c < 2; ++c) {
            set.set_option_type.at(s, c) = 999;
            set.set_option_value.at(s, c) = cells[s][c];
        }
    gd().dicEuipSetDB.TryAdd("SET_B", set);
    const E_EquipType slots[] = {E_EquipType::WEAPON, E_EquipType::SUB};
    for (std::int32_t pieces : {1, 2}) {
        SCOPED_TRACE(::testing::Message() << pieces << " pieces");
        for (std::int32_t i = 0; i < pieces; ++i)
            Equip(i, Item("X_" + std::to_string(i), slots[i]))->EquipSetId = "SET_B";
        gd().SetStatOption(false);
        gd().SetStatOption(false); // a second rebuild starts from zero again
        EXPECT_FLOAT_EQ(S(static_cast<std::int32_t>(E_StatOption::MANA_POINT_ADD)), 50);
        // A special-skill row adds no stat option; the second step's row only with two pieces.
        EXPECT_FLOAT_EQ(S(static_cast<std::int32_t>(E_StatOption::FIXED_DAMAGE_ADD)), pieces == 2 ? 20 : 0);
    }
}

// The value returned is the bonus alone, not base plus bonus. Flat type 3 gives the stored 7 and
// ignores both the base 100 and the extra 50. Percent type 0 adds the extra first: 200 x (5 + 10)
// / 100 = 30.
TEST_F(RulesTest, StatOptionValueIsFlatForFlatTypesAndAPercentOtherwise) {
    auto& g = gd();
    g.array_stat_option[3] = 7;
    g.array_stat_option[0] = 5;
    g.array_stat_option[16] = 30;
    EXPECT_FLOAT_EQ(g.GetStatOptionValue(100.0f, 3, 50.0f), 7);
    EXPECT_FLOAT_EQ(g.GetStatOptionValue(200.0f, 0, 10.0f), 30);
    EXPECT_FLOAT_EQ(g.GetStatOptionValue(1.0f, 16, 0.0f), 0.3f);
    // Without a base the result is the plain amount: 7 for the flat type, again without the extra,
    // and 5 + 10 = 15 for the percent type.
    EXPECT_FLOAT_EQ(g.GetStatOptionValue(3, 50.0f), 7);
    EXPECT_FLOAT_EQ(g.GetStatOptionValue(0, 10.0f), 15);
    g.array_stat_option[0] = 0;
    EXPECT_FLOAT_EQ(g.GetStatOptionValue(12345.0f, 0, 0.0f), 0);
    // Type 1016 has no slot, so reading it gives 0, just as adding to it does nothing.
    EXPECT_FLOAT_EQ(g.GetStatOptionValue(12345.0f, 1016, 0.0f), 0);
}
