// Another player's stored account: loadouts by the slot rule, costume shapes,
// companions, skills, the granted set ids, and the PVP fighters' records.

#include "state/OtherUserInfo.h"

#include "StateFixture.h"
#include "StateRows.h"
#include "wire/PvpRecords.h"
#include "data/EquipTables.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {
// The item id decides whether the piece finds an equipment row, and through that row its slot; the
// uid is what the loadout texts refer to.
T_WEB_USER_ITEM_OTHERINFO OtherItem(std::int64_t uid, const std::string& id) {
    T_WEB_USER_ITEM_OTHERINFO row;
    row.item_uid = uid;
    row.item_id = id;
    return row;
}

T_WEB_USER_FRIEND_OTHERINFO OtherUnit(std::int64_t uid) {
    T_WEB_USER_FRIEND_OTHERINFO row;
    row.unit_uid = uid;
    row.unit_id = "F_1";
    row.unit_level = 4;
    return row;
}

// A shape of tilde means the costume has none of its own, in which case the loadouts show the
// costume id.
T_WEB_USER_AVATAR_OTHERINFO OtherCostume(const std::string& id, const std::string& shape) {
    T_WEB_USER_AVATAR_OTHERINFO row;
    row.avatar_id = id;
    row.s_avatar_id = shape;
    return row;
}
} // namespace

// One complete reply is built for each test, and the tests then remove or replace the parts they
// need. The option record names loadouts as uid or id texts; the item, companion and costume lists
// supply the records those texts are resolved against. The everyday and the PVP loadout use
// different texts, so a mix-up of the two halves shows.
class OtherUserInfoTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // The weapon has pair type 2 and the rings pair type 1, so the loadout's pair type shows
        // which piece it was taken from.
        AddEquipRow("W_1", 0, 2, "~", 1);
        AddEquipRow("RING_1", 8, 1, "~", 1);
        // Four pieces of one set, each of a different item type so that they do not compete for a
        // slot, all of grade 5.
        for (const char* id : {"SD_W", "SD_H", "SD_A", "SD_B"})
            AddEquipRow(id,
                        id == std::string("SD_W")   ? 0
                        : id == std::string("SD_H") ? 2
                        : id == std::string("SD_A") ? 3
                                                    : 4,
                        1, "SET_D", 5);

        reply.tbl_user_other_info.emplace();
        reply.tbl_user_other_info->user_level = 33;
        // Three rings for two ring slots test the replacement rule. Item 15 names an id that has
        // no equipment row.
        reply.tbl_user_item_list_other_info = {OtherItem(11, "RING_1"), OtherItem(12, "RING_1"),
                                               OtherItem(13, "RING_1"), OtherItem(14, "W_1"),
                                               OtherItem(15, "NO_ROW")};
        reply.tbl_user_friend_list_other_info = {OtherUnit(21), OtherUnit(22)};
        reply.tbl_user_avatar_list_other_info = {OtherCostume("C1", "~"), OtherCostume("C2", "S2")};
        auto& option = reply.tbl_user_option_other_info.emplace();
        // The x is not a number and item 15 has no row; both must be skipped without disturbing
        // the other pieces.
        option.equip_item_list = "11/12/13/14/15/x/";
        option.equip_avatar_list = "~/C2/C1/";
        // No companion has uid 99. It sits in the middle so that the tests can tell an empty place
        // from a dropped one.
        option.equip_friend_list = "21/99/22/";
        option.hero_skill_list = "A/B/C/D/E/F/G/";
        option.pvp_item_list = "14/11/";
        option.pvp_avatar_list = "~/C2/";
        option.pvp_friend_list = "99/22/";
        // Five empty entries fill the first group of skills, which puts P1 at the start of the
        // second.
        option.pvp_skill_list = "~/~/~/~/~/P1/";
        T_WEB_PVP_RANKING_LIST ranking;
        ranking.user_index = 5;
        // This text has no closing slash, and its last pair must still be read.
        ranking.battle_list = "11=2/12=0";
        reply.tbl_pvp_ranking_list = {ranking};
        T_WEB_USER_GUILD_OTHERINFO guild;
        guild.guild_name = "Dusk";
        reply.tbl_global_guild_list_other_info = {guild};
    }

    static void AddEquipRow(const std::string& id, int type, int pair, const std::string& set, int grade) {
        EquipDB row;
        row.item_type = type;
        row.pair_type = pair;
        row.equip_setid = set;
        row.common_grade = grade;
        gd().dicEquipDB.TryAdd(id, row);
    }

    T_WEB_ACCOUNT_OTHER_USER_INFO reply;
};

// Checks how one reply turns into two loadouts. Pieces go to slots by item type, while costumes,
// companions and skills keep the order of their texts, including the empty places.
TEST_F(OtherUserInfoTest, BothHalvesFollowTheSlotRuleAndKeepEmptyEntries) {
    const OtherUserInfo info(reply);
    const auto& o = info.option_info;
    EXPECT_EQ(o.heroData.Level, 33);
    EXPECT_EQ(o.pvp_heroData.Level, 33);
    ASSERT_NE(o.user_items[8], nullptr);
    EXPECT_EQ(o.user_items[8]->item_uid, 11) << "the first ring takes slot 8";
    EXPECT_EQ(o.user_items[9]->item_uid, 13) << "a third ring replaces the second in slot 9";
    EXPECT_EQ(o.user_items[0]->item_uid, 14);
    // Three slots are filled (0, 8 and 9) and eight are empty, so the loadout has eleven slots in
    // total.
    EXPECT_EQ(std::count(o.user_items.begin(), o.user_items.end(), nullptr), 8)
        << "no row, no number: skipped";
    EXPECT_EQ(o.user_pair_type, 2);
    // The tilde keeps its place, C2 is shown by its shape S2, and C1 has no shape and falls back
    // to its own id.
    EXPECT_THAT(o.user_avatars, ElementsAre("~", "S2", "C1"));
    ASSERT_EQ(o.user_friends.size(), 3U);
    // The unknown uid 99 leaves a null at its position, so code that walks the companions has to
    // check each one.
    EXPECT_EQ(o.user_friends[1], nullptr);
    ASSERT_EQ(o.friends.size(), 3U);
    EXPECT_EQ(o.friends[1], nullptr);
    ASSERT_NE(o.friends[0], nullptr);
    EXPECT_EQ(o.friends[0]->unit_uid, 21);
    EXPECT_THAT(o.user_skills[0], ElementsAre("A", "B", "C", "D", "E"));
    // Skills are split into groups of five: A to E, then F and G padded with tildes, then a group
    // made up of tildes.
    EXPECT_THAT(o.user_skills[1], ElementsAre("F", "G", "~", "~", "~"));
    EXPECT_THAT(o.user_skills[2], ElementsAre("~", "~", "~", "~", "~"));

    EXPECT_EQ(o.pvp_user_items[8]->item_uid, 11);
    EXPECT_THAT(o.pvp_user_avatars, ElementsAre("~", "S2"));
    EXPECT_EQ(o.pvp_friends[0], nullptr);
    ASSERT_NE(o.pvp_friends[1], nullptr);
    EXPECT_EQ(o.pvp_friends[1]->unit_uid, 22);
    // The PVP companions have a fixed number of places, so those past the end of the text can be
    // read and are null.
    EXPECT_EQ(o.pvp_friends[5], nullptr);
    EXPECT_EQ(o.pvp_user_skills[1][0], "P1");

    ASSERT_NE(info.user_ranking_info, nullptr);
    EXPECT_EQ(info.user_ranking_info->battle_list.size(), 2U);
    ASSERT_NE(info.user_guild_info, nullptr);
    EXPECT_EQ(info.user_guild_info->guild_name, "Dusk");
    EXPECT_EQ(info.user_info->user_level, 33) << "the reply's records are shared";
}

// The same reply is read by a second type with other rules: tildes are dropped from both costume
// lists. Everyday companions keep the null for uid 99, but the PVP list leaves it out, so
// positions there no longer match the text.
TEST_F(OtherUserInfoTest, HeroViewerDropsEmptyCostumesAndMissingPvpCompanions) {
    const UserEquippedInfo info(reply);
    EXPECT_EQ(info.user_items[9]->item_uid, 13);
    EXPECT_THAT(info.user_avatars, ElementsAre("S2", "C1"));
    EXPECT_THAT(info.user_pvp_avatars, ElementsAre("S2"));
    ASSERT_EQ(info.user_friends.size(), 3U);
    EXPECT_EQ(info.user_friends[1], nullptr);
    ASSERT_EQ(info.user_pvp_friends.size(), 1U);
    EXPECT_EQ(info.user_pvp_friends[0]->unit_uid, 22);
}

// The option record, the ranking and the guild are optional. Without them the level still comes
// from the user record, item slots are null, costumes are empty, and the ranking and guild
// pointers are null.
TEST_F(OtherUserInfoTest, NoOptionRecordLeavesBothLoadoutsEmpty) {
    reply.tbl_user_option_other_info.reset();
    reply.tbl_pvp_ranking_list.reset();
    reply.tbl_global_guild_list_other_info.reset();
    const OtherUserInfo info(reply);
    EXPECT_EQ(info.option_info.heroData.Level, 33);
    EXPECT_EQ(info.option_info.user_items[0], nullptr);
    EXPECT_TRUE(info.option_info.user_avatars.empty());
    EXPECT_EQ(info.user_ranking_info, nullptr);
    EXPECT_EQ(info.user_guild_info, nullptr);
}

// The count of worn set pieces is raised by the set-plus options that apply to the set's grade,
// and the result stops at five.
TEST_F(OtherUserInfoTest, SetCountIsRaisedBySetPlusAndCappedAtFive) {
    reply.tbl_user_item_list_other_info = {OtherItem(31, "SD_W"), OtherItem(32, "SD_H"),
                                           OtherItem(33, "SD_A"), OtherItem(34, "SD_B")};
    // The count is taken from the PVP loadout, so the four set pieces have to be named in the PVP
    // text.
    reply.tbl_user_option_other_info->pvp_item_list = "31/32/33/34/";
    // The object gets its own copy of the reply, made here, so changes to the reply have to come
    // before this line.
    OtherUserOptionInfo o(std::make_shared<const T_WEB_ACCOUNT_OTHER_USER_INFO>(reply));
    using GameType::E_StatOption;
    struct Case {
        std::map<std::int32_t, std::int32_t> plus;
        std::int32_t want;
    };
    // Four pieces are worn. One divine bonus gives 5, divine and sdivine together would give 6 and
    // are capped, and a hell bonus does not count for this grade and leaves 4.
    const Case cases[] = {
        {{}, 4},
        {{{static_cast<int>(E_StatOption::SET_PLUS_DIVINE), 1}}, 5},
        {{{static_cast<int>(E_StatOption::SET_PLUS_DIVINE), 1},
          {static_cast<int>(E_StatOption::SET_PLUS_SDIVINE), 1}},
         5},
        {{{static_cast<int>(E_StatOption::SET_PLUS_HELL), 1}}, 4},
    };
    for (const Case& c : cases) {
        // The bonuses are replaced after construction, and the count is worked out again on each
        // call, so one object serves all the cases.
        o.pvp_sub_other_option.dic_stat_option = c.plus;
        EXPECT_EQ(o.GetActivatingEquipSetCount("SET_D"), c.want) << c.plus.size();
    }
    o.pvp_sub_other_option.dic_stat_option = cases[2].plus;
    // The uncapped count for grade 5 with 4 pieces is 6, which shows that the cap is applied
    // later, in GetActivatingEquipSetCount.
    EXPECT_EQ(o.GetCountPluse(5, 4), 4 + 1 + 1) << "divine adds two before the cap";
    EXPECT_EQ(o.GetActivatingEquipSetCount("SET_NONE"), 0);
}

TEST_F(OtherUserInfoTest, GrantedIdsAreListedOnce) {
    EquipSetDB set;
    // The first index is the set step. Steps 0 and 1 fall within the count of 2 passed below,
    // while SE_3 sits on step 2 and stays out.
    set.set_option_type.at(0, 0) = static_cast<int>(GameType::E_StatOption::SKILL_EFFECT_DB);
    set.set_option_value.at(0, 0) = "SE_1";
    set.set_option_type.at(1, 0) = static_cast<int>(GameType::E_StatOption::FRIEND_EVOLUTION);
    set.set_option_value.at(1, 0) = "EV_1";
    set.set_option_type.at(2, 0) = static_cast<int>(GameType::E_StatOption::SKILL_EFFECT_DB);
    set.set_option_value.at(2, 0) = "SE_3";
    gd().dicEuipSetDB.TryAdd("SET_D", set);
    OtherUserOptionInfo o;
    o.AddStatOption_Equip_Set("SET_D", 2);
    // None of these four calls may lengthen the list: SE_1 is already in it, the tilde is no id,
    // and types -1 and 1 do not add SE_9 or SE_8.
    o.AddStatOption_Value(999, "SE_1");
    o.AddStatOption_Value(999, "~");
    o.AddStatOption_Value(-1, "SE_9");
    o.AddStatOption_Value(1, "SE_8");
    EXPECT_THAT(o.pvp_list_skill_effect_id, ElementsAre("SE_1")) << "steps beyond the count add nothing";
    EXPECT_THAT(o.pvp_list_friend_evolution, ElementsAre("EV_1"));
}

TEST_F(OtherUserInfoTest, PvpFighterRecordsAndThePvpDataReply) {
    T_WEB_PVP_GET_PVP_DATA data;
    T_WEB_PVP_RANKING_LIST mine;
    mine.user_index = 1;
    // Each pair is an opponent's user index and the result against them, so 7=2 gives flag 2 for
    // opponent 7.
    mine.battle_list = "7=2/8=1/";
    T_WEB_PVP_RANKING_LIST first, second;
    first.user_index = 7;
    second.user_index = 8;
    data.tbl_pvp_ranking_list = {mine};
    data.tbl_pvp_ranking_other_info = {first, second};
    data.season_end_timestamp = 2'000'000;
    data.tier_reward_flag = 1;

    // The first call runs before a player record is held. The season end, the reward flag and the
    // opponents are still taken over, but the player's own ranking row has nowhere to go.
    pd().SetPvpGetPvpData(&data);
    EXPECT_EQ(pd().pvp_season_end_time, 2'000'000);
    EXPECT_EQ(pd().pvp_tier_reward_flag, 1);
    EXPECT_EQ(pd().array_pvp_opponent_ranking_info.size(), 2U)
        << "opponents apply without the player's record";
    EXPECT_EQ(pd().GetFlag_PvpReuslt_Opponent(7), 0) << "the player's row was dropped";

    // With the player record in place, the same data applied again now delivers the battle
    // results.
    pd().SetPvpPlayer_UserInfo(&reply);
    ASSERT_NE(pd().pvp_user_info_player, nullptr);
    pd().SetPvpGetPvpData(&data);
    EXPECT_EQ(pd().GetFlag_PvpReuslt_Opponent(7), 2);
    EXPECT_EQ(pd().GetFlag_PvpReuslt_Opponent(8), 1);

    // One list is present but empty and the other is absent; neither may wipe what is already
    // held.
    data.tbl_pvp_ranking_list->clear();
    data.tbl_pvp_ranking_other_info.reset();
    pd().SetPvpGetPvpData(&data);
    EXPECT_EQ(pd().GetFlag_PvpReuslt_Opponent(8), 1)
        << "an empty player list and an absent opponent list keep both";

    pd().SetPvpOpponent_UserInfo(&reply);
    EXPECT_NE(pd().pvp_user_info_opponent, nullptr);
    // A bare nullptr gives the template no type to deduce, so it is named here. Null clears the
    // opponent held so far.
    pd().SetPvpOpponent_UserInfo<T_WEB_ACCOUNT_OTHER_USER_INFO>(nullptr);
    EXPECT_EQ(pd().pvp_user_info_opponent, nullptr);

    T_WEB_PVP_GET_PVP_RECORD records;
    records.pvp_record_list = {T_WEB_PVP_RECORD{}, T_WEB_PVP_RECORD{}};
    pd().SetPvpPlayer_RecordList(&records);
    EXPECT_EQ(pd().array_pvp_record_info.size(), 2U);
    // For the record list null means empty, unlike the absent opponent list above, which leaves
    // the held data alone.
    pd().SetPvpPlayer_RecordList(nullptr);
    EXPECT_TRUE(pd().array_pvp_record_info.empty());
}
