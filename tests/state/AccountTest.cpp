// The user record, the session, the option record with its loadout pages, the
// lobby data and the offline reward.

#include "StateFixture.h"
#include "net/VHSendCommand.h"
#include "net/VHSendManager.h"
#include "state/OpenManager.h"
#include "state/RelicManager.h"
#include "StateRows.h"
#include "wire/AccountRecords.h"
#include "net/CallbackSlot.h"
#include "net/UserOptionRequests.h"
#include "support/RelicRows.h"
#include "data/CostumeTables.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

using ::testing::ElementsAre;

namespace {
// Compared for exact equality with the recorded paths, so the text must match what the command
// reports, including case and slash.
constexpr const char* kStatPath = "VHUserOption/SetUserStat";

// T appears in no parameter and must be named by the caller, while Set is deduced from the lambda.
// This lets a test build a row inside an initializer list and name just the fields it cares about.
template <class T, class Set>
T With(Set set) {
    // The braces value-initialize the row, so a plain number the setter leaves alone is zero
    // instead of indeterminate.
    T row{};
    set(row);
    return row;
}

// Counts whole-string matches over the commands recorded so far, so an expected count covers
// everything sent since the test began, not just the last call. An empty list gives 0.
long CountOf(const std::vector<std::string>& paths, const std::string& path) {
    return std::count(paths.begin(), paths.end(), path);
}
} // namespace

class AccountTest : public StateTest {
protected:
    // The id is both the key and a field of the row. Several ids may share one icon, which the
    // option record test relies on to match a costume that is not owned to one that is.
    static void AddCostumeRow(const std::string& id, const std::string& icon) {
        AvatarDB row;
        row.avatar_id = id;
        row.icon_id = icon;
        gd().dicAvatarDB.TryAdd(id, row);
    }
};

// The same record is applied twice and just bReceivedAllInfo differs between the calls, so every
// change seen after the second call comes from that flag.
TEST_F(AccountTest, UserRecordIsCopiedAndRechecksWaitForTheEndOfTheLogin) {
    T_WEB_USER user;
    user.hero_name = "Ragna";
    user.user_level = 12;
    user.user_exp = 3456;
    // Larger than a 32-bit integer can hold, so a narrowing copy anywhere on the way to gold would
    // fail the check below.
    user.user_gold = 9'000'000'000;
    user.goblin_hunter_flag = 1;
    user.relic_total_level = 33;
    user.user_pvp_ticket = 4;
    // One day and ten seconds after the epoch: 86,400 + 10 = 86,410. The expected number holds
    // only if the text is read as UTC, with no local offset.
    user.pvp_ticket_datetime = "1970-01-02 00:00:10";
    user.country = "KR";

    // A hero-level relic, and a total-level relic that its level 1 reaches: the total
    // is checked after the hero level.
    testing_support::PutRelicRow("R_1001", "hero_level", "~", "10", 10);
    testing_support::PutRelicRow("R_1101", "relic_level", "~", "1", 1);
    // The control case: the test gives the user no vip value, so this relic has to stay at -1
    // while the other two rise.
    testing_support::PutRelicRow("R_1201", "vip", "~", "9", 9);
    for (const char* rid : {"R_1001", "R_1101", "R_1201"})
        testing_support::PutRelicRecord(rid, -1);
    RelicManager::Instance().SetRelicBaseRidList();
    // Looks the relic up anew on each call, so it reports the level at that moment. An unknown id
    // throws from at() and is not inserted.
    auto level = [](const char* rid) { return pd().relicDic.at(rid)->level; };

    pd().SetUser(user);
    EXPECT_EQ(pd().heroName, "Ragna");
    EXPECT_EQ(pd().heroData->Level, 12);
    EXPECT_EQ(pd().heroData->Exp, 3456);
    EXPECT_EQ(pd().gold, 9'000'000'000);
    EXPECT_TRUE(pd().goblinHunter);
    EXPECT_EQ(pd().user_nation, "KR");
    // The enum is scoped and does not convert to an index by itself, hence the cast.
    EXPECT_EQ(pd().gamePlayInfo[static_cast<std::size_t>(GameType::E_GamePlayInfo::RELIC_TOTAL_LEVEL)], 33);
    EXPECT_EQ(pd().pvp_ticket, 4);
    EXPECT_EQ(pd().pvp_ticket_time, 86'410);
    EXPECT_EQ(level("R_1001"), -1) << "no recheck during the login chain";
    EXPECT_EQ(OpenManager::Instance().checkOpenCount, 0);

    // Marks the login chain as finished; from here SetUser also runs the relic recheck and the
    // open check.
    gd().bReceivedAllInfo = true;
    pd().SetUser(user);
    EXPECT_EQ(level("R_1001"), 1);
    EXPECT_EQ(level("R_1101"), 1);
    EXPECT_EQ(level("R_1201"), -1);
    // One request for each relic that went from -1 to 1, that is R_1001 and R_1101. The count
    // spans both SetUser calls, so it also shows that the first one sent none.
    EXPECT_EQ(CountOf(SentPaths(), "VHRelic/SetRelic"), 2);
    EXPECT_EQ(OpenManager::Instance().checkOpenCount, 1);
}

TEST_F(AccountTest, EmptySessionKeepsTheOldOne) {
    pd().SetSession("abc");
    pd().SetSession("");
    EXPECT_EQ(pd().strRefreshSession, "abc");
    // A further change after the empty text shows that the empty one was skipped without blocking
    // later sessions.
    pd().SetSession("def");
    EXPECT_EQ(pd().strRefreshSession, "def");
}

// The server counts pages from 1 and the client from 0, so 1 to 5 become 0 to 4. Numbers outside
// that range fall back to page 0.
TEST_F(AccountTest, ServerPageNumbersAreBoundsChecked) {
    struct Case {
        int server;
        int page;
    };
    // The order matters because the account is not reset between cases: 5 leaves page 4 behind, so
    // the following 0 must really write page 0 and cannot pass on a leftover value.
    for (const Case c : {Case{1, 0}, Case{5, 4}, Case{0, 0}, Case{6, 0}, Case{-3, 0}}) {
        T_WEB_USER_OPTION option;
        option.current_equip_slot_index = c.server;
        option.currrent_friend_slot_Index = c.server;
        pd().SetUserOption(option);
        EXPECT_EQ(pd().current_ui_slot_page_equip, c.page) << c.server;
        EXPECT_EQ(pd().current_ui_slot_page_friend, c.page) << c.server;
    }
}

TEST_F(AccountTest, PageRebuildWritesEveryPositionOfOnePage) {
    auto sword = Item(101);
    auto shield = Item(102);
    pd().AddEquipItem(sword, false);
    pd().AddEquipItem(shield, false);
    // Never added to the inventory, so no uid lookup can produce it. Wherever it is found later,
    // it is the object placed by hand here.
    auto keep = Item(999);
    pd().equipped_slot_equip[3][0] = keep;
    // Filling the page first makes the null checks meaningful: an empty cell afterwards was
    // written by the rebuild and is not just its initial state.
    pd().equipped_slot_equip[1].fill(keep);

    // The nth entry goes to the nth cell, and the second argument is the page counted from 0. Here
    // 101 lands in cell 0, the three unusable entries clear cells 1 to 3, and 102 lands in cell 4.
    // A bad entry keeps its place, so those after it do not shift.
    pd().SetEquippedSlot_equip("101/~/555/xyz/102/", 1);
    const auto& page = pd().equipped_slot_equip[1];
    EXPECT_EQ(page[0], sword);
    EXPECT_EQ(page[1], nullptr) << "~ empties";
    EXPECT_EQ(page[2], nullptr) << "a uid not owned";
    EXPECT_EQ(page[3], nullptr) << "an entry that does not read";
    EXPECT_EQ(page[4], shield);
    for (std::size_t i = 5; i < page.size(); ++i)
        EXPECT_EQ(page[i], nullptr) << "a position the text lacks is empty: " << i;
    EXPECT_EQ(pd().equipped_slot_equip[3][0], keep) << "other pages untouched";

    pd().SetEquippedSlot_equip("101/", 7); // no such page: nothing happens
    EXPECT_EQ(pd().equipped_slot_equip[1][0], sword);
}

TEST_F(AccountTest, OptionRecordFillsPagesAndSendsOneStatUpload) {
    AddCostumeRow("AV_A", "ICON_1");
    AddCostumeRow("AV_B", "ICON_1");
    // The account owns AV_A but not AV_B. Both have ICON_1, so the page text naming AV_B below has
    // to resolve to this object.
    auto costume = Costume("AV_A");
    pd().AddAvatarItem(costume);
    auto sword = Item(101);
    // Owned records go in before the option record, since the pages are filled by looking up uids
    // among what is already held.
    pd().AddEquipItem(sword, false);
    auto unit = Companion(7);
    pd().AddFriendItem(unit);

    T_WEB_USER_OPTION option;
    // Server page 2 is index 1, the page filled by equip_item_list_2. That is why the current-page
    // lookup of cell 0 finds the sword.
    option.current_equip_slot_index = 2;
    // The number in the field name also counts from 1: list_2 fills page index 1, list_5 fills
    // index 4 and list_1 fills index 0.
    option.equip_item_list_2 = "101/~/~/~/~/~/~/~/~/~/~/";
    option.equip_avatar_list_5 = "~/AV_B/~/~/~/~/~/~/~/~/~/";
    option.equip_friend_list_1 = "~/7/~/~/~/~/";
    option.pvp_item_list = "~/101/";
    option.pvp_skill_list = "S_1/~/~/~/~/";
    // Arrives as decimal text and is held as a number.
    option.guild_shop_datetime = "1700000000";
    option.attend_reward = 1;
    option.attend_day = 3;

    pd().SetUserOption(option);
    EXPECT_EQ(pd().current_ui_slot_page_equip, 1);
    EXPECT_EQ(pd().equipped_slot_equip[1][0], sword);
    EXPECT_EQ(pd().equipped_slot_avatar[4][1], costume) << "the owned costume of the same icon";
    EXPECT_EQ(pd().equipped_slot_friend[0][1], unit);
    EXPECT_EQ(pd().equipped_pvp_equip[1], sword);
    EXPECT_EQ(pd().equipped_pvp_skill[0][0], "S_1");
    EXPECT_EQ(pd().GetEquippedEquip_current_page(0), sword);
    EXPECT_EQ(pd().guild_shop_datetime, 1'700'000'000);
    EXPECT_TRUE(pd().isAttendReward);
    EXPECT_EQ(pd().attendDay, 3);
    EXPECT_EQ(CountOf(SentPaths(), kStatPath), 1);
    // Takes the most recent command, so the upload must be the last thing the option record sends.
    const auto& body = VHSendManager::Instance().ListWWW().back()->dicJsonCollection();
    EXPECT_TRUE(body.contains("pvp_total_stat"));
    EXPECT_TRUE(body.contains("pvp_hero_point"));
    EXPECT_FALSE(body.contains("user_total_stat"));

    pd().SetUserOption(option);
    EXPECT_EQ(CountOf(SentPaths(), kStatPath), 2) << "every applied record sends one upload";
}

// Follows the login path, where an empty guild list leaves the held guild alone. The refresh path,
// tested next, treats the same empty list as having no guild.
TEST_F(AccountTest, LobbyDataOfTheLoginChain) {
    T_WEB_GUILD_INFO guild;
    guild.guild_uid = 5;
    pd().SetMyGuildInfoData(&guild);
    // Above the 15 sent first and below the 30 sent later: 15 leaves 20 in place, then 30 replaces
    // it.
    pd().m_n64LastGuildChattingIndex = 20;
    // One older message tells appending from replacing: 1 held + 2 received = 3, with uid 3 last
    // at index 2.
    T_WEB_GLOBAL_GUILD_CHATTING old;
    old.chat_uid = 1;
    pd().listGuildChat.push_back(std::make_shared<T_WEB_GLOBAL_GUILD_CHATTING>(old));

    T_WEB_ACCOUNT_INIT_LOBBY lobby;
    // The field is optional, and emplace() makes it present with no rows, which is different from
    // leaving it out.
    lobby.tbl_global_guild_list.emplace(); // empty: the guild stays
    lobby.tbl_global_guild_chatting_list = {
        With<T_WEB_GLOBAL_GUILD_CHATTING>([](auto& c) { c.chat_uid = 2; }),
        With<T_WEB_GLOBAL_GUILD_CHATTING>([](auto& c) { c.chat_uid = 3; })};
    lobby.last_chatting_index = 15;
    // A title of -1 is not stored as it stands; the account ends up with 1101.
    lobby.tbl_user = With<T_WEB_USER>([](auto& u) { u.user_title = -1; });
    lobby.new_mail_count = 4;
    lobby.total_reward_flag = 0;
    lobby.challenge_tower_reward = 1;
    // The count is reduced to a yes or no: 2 waiting requests set the flag.
    lobby.guild_request_user_count = 2;
    lobby.last_view_message = 77;
    // The goods type becomes the key under which the event is found in hotTimeEvents.
    lobby.tbl_server_event_add_goods_list = {
        With<T_WEB_SERVER_ADD_GOODS_EVENT>([](auto& e) { e.goods_type = "gold"; })};

    pd().SetLobbyDataFirst(lobby);
    // A fatal check, because the next line dereferences the pointer; a null ends the test here
    // instead of crashing the run.
    ASSERT_NE(pd().m_tMyGuildInfoData, nullptr);
    EXPECT_EQ(pd().m_tMyGuildInfoData->guild_uid, 5);
    ASSERT_EQ(pd().listGuildChat.size(), 3U) << "appended, not replaced";
    EXPECT_EQ(pd().listGuildChat[2]->chat_uid, 3);
    EXPECT_EQ(pd().m_n64LastGuildChattingIndex, 20) << "the index only rises";
    EXPECT_EQ(pd().user_title, 1101);
    EXPECT_EQ(pd().nNewMailCount, 4);
    EXPECT_EQ(pd().nTotalRewardFlag, 0);
    EXPECT_TRUE(pd().isChallengeTowerReward);
    EXPECT_TRUE(pd().bguild_request_user);
    EXPECT_EQ(pd().n64LastSMessageIndex, 77);
    EXPECT_TRUE(MgrTime::Instance().hotTimeEvents.contains("gold"));

    // The same record is sent again with a few fields changed. Its two chat rows are still inside,
    // so the size of listGuildChat from the first pass no longer applies.
    lobby.last_chatting_index = 30;
    lobby.tbl_global_guild_list = {With<T_WEB_GUILD_INFO>([](auto& g) { g.guild_uid = 6; })};
    // The first member row becomes the player's own member record.
    lobby.tbl_global_guild_member_list = {With<T_WEB_GUILD_MEMBER>([](auto& m) { m.user_grade = 2; })};
    pd().SetLobbyDataFirst(lobby);
    EXPECT_EQ(pd().m_n64LastGuildChattingIndex, 30);
    EXPECT_EQ(pd().m_tMyGuildInfoData->guild_uid, 6);
    ASSERT_NE(pd().m_tMyGuildMemberData, nullptr);
    EXPECT_EQ(pd().m_tMyGuildMemberData->user_grade, 2);
}

// Guild, member, chat and both indexes are set up first, so that each clearing can be seen.
TEST_F(AccountTest, LobbyRefreshWithoutGuildLeavesTheGuild) {
    T_WEB_GUILD_INFO guild;
    pd().SetMyGuildInfoData(&guild);
    T_WEB_GUILD_MEMBER member;
    pd().SetMyGuildMemberData(&member);
    pd().SetLastGuildChattingIndex(12);
    pd().SetLastServerGuildChattingIndex(14);
    pd().listGuildChat.push_back(std::make_shared<T_WEB_GLOBAL_GUILD_CHATTING>());

    T_WEB_ACCOUNT_REFRESH_LOBBY refresh;
    // Present but empty: in a refresh this drops the guild together with everything that hangs on
    // it.
    refresh.tbl_global_guild_list.emplace();
    refresh.tbl_server_message = {With<T_WEB_SERVER_MESSAGE>([](auto& m) { m.message_index = 9; })};
    refresh.attend_reward = 1;
    pd().SetLobbyDataRefresh(refresh);
    EXPECT_EQ(pd().m_tMyGuildInfoData, nullptr);
    EXPECT_EQ(pd().m_tMyGuildMemberData, nullptr);
    EXPECT_TRUE(pd().listGuildChat.empty());
    // The setter ignores lower values, so the way back from 12 to -1 is a reset that bypasses that
    // rule. Without it, a new guild's lower indexes would be ignored.
    EXPECT_EQ(pd().GetLastGuildChattingIndex(), -1);
    EXPECT_EQ(pd().GetLastServerGuildChattingIndex(), -1);
    EXPECT_EQ(pd().n64LastSMessageIndex, 9);
    ASSERT_NE(pd().arrayServerMessage[0], nullptr);
    EXPECT_TRUE(pd().isAttendReward);
}

TEST_F(AccountTest, ChatIndexesOnlyRise) {
    pd().SetLastGuildChattingIndex(12);
    pd().SetLastGuildChattingIndex(10);
    EXPECT_EQ(pd().GetLastGuildChattingIndex(), 12);
    pd().SetLastGuildChattingIndex(13);
    EXPECT_EQ(pd().GetLastGuildChattingIndex(), 13);
}

TEST_F(AccountTest, OfflineRewardKeepsTheBoxUids) {
    const auto offline = With<T_WEB_OFFLINE_DATA>([](auto& o) {
        o.reward_flag = 1;
        // The seconds stay text all the way; the getter returns the same string.
        o.user_offline_second = "3600";
        o.old_guild_honor_coin = 7;
    });
    const std::vector<T_WEB_USER_BOX> boxes{With<T_WEB_USER_BOX>([](auto& b) { b.box_uid = 31; }),
                                            With<T_WEB_USER_BOX>([](auto& b) { b.box_uid = 32; })};
    // The boxes are passed by pointer so that a reply without them can be told apart. Just their
    // uids are kept, in the order received.
    pd().SetOfflineReward(offline, &boxes);
    EXPECT_TRUE(pd().IsOfflineModeReward());
    EXPECT_EQ(pd().offline_seconds(), "3600");
    EXPECT_EQ(pd().offline_old_honor_coin(), 7);
    EXPECT_THAT(pd().listOfflineBox, ElementsAre(31, 32));

    // A bare nullptr carries no row type to deduce, so both template arguments are spelled out.
    // The null must empty the list left by the previous call, or 31 and 32 would be offered again.
    pd().SetOfflineReward<T_WEB_OFFLINE_DATA, T_WEB_USER_BOX>(offline, nullptr);
    EXPECT_TRUE(pd().listOfflineBox.empty());
}

namespace {
/// The two season-reward requests and their reply slots, as the sender and the
/// dispatcher offer them.
struct SeasonSender {
    // One object for the whole process, so recorded paths outlive a test and have to be cleared
    // before counting.
    static SeasonSender& Instance() {
        static SeasonSender sender;
        return sender;
    }
    // Records the path and sends nothing, so the test sees both which requests were made and in
    // what order.
    void VHChallengeTowerRankRewardChallengeTower() {
        sent.emplace_back("VHChallengeTower/RankRewardChallengeTower");
    }
    void VHAccountTotalRankingReward() { sent.emplace_back("VHAccount/TotalRankingReward"); }
    std::vector<std::string> sent;
};
// Passed as a template argument, so the member names must match those SetChallengeTowerReward
// uses. The test then plays the server by invoking a slot with a reply of its own.
struct SeasonSlots {
    static SeasonSlots& Instance() {
        static SeasonSlots slots;
        return slots;
    }
    CallbackSlot<T_WEB_CHALLENGE_TOWER_RANK_REWARD_CHALLENGE_TOWER>
        callback_challenge_tower_rank_reward_challenge_tower;
    CallbackSlot<T_WEB_ACCOUNT_TOTAL_RANKING_REWARD> callback_account_total_ranking_reward;
};
} // namespace

TEST_F(AccountTest, SeasonRewardsAskOnlyForWhatWaits) {
    SeasonSender::Instance().sent.clear();
    // Any non-null reply will do; it shows that held data is dropped even when no request follows.
    pd().ChallengeSeasonRewardData = std::make_shared<T_WEB_CHALLENGE_TOWER_RANK_REWARD_CHALLENGE_TOWER>();
    pd().isChallengeTowerReward = false;
    // This flag works the other way round from the tower's: 1 asks for nothing and 0 asks for the
    // ranking reward. With the tower flag false, neither request goes out.
    pd().nTotalRewardFlag = 1;
    pd().SetChallengeTowerReward<SeasonSender, SeasonSlots>();
    EXPECT_TRUE(SeasonSender::Instance().sent.empty());
    EXPECT_EQ(pd().ChallengeSeasonRewardData, nullptr) << "the held replies are cleared first";

    pd().isChallengeTowerReward = true;
    pd().nTotalRewardFlag = 0;
    pd().SetChallengeTowerReward<SeasonSender, SeasonSlots>();
    EXPECT_THAT(SeasonSender::Instance().sent,
                ElementsAre("VHChallengeTower/RankRewardChallengeTower", "VHAccount/TotalRankingReward"));

    T_WEB_CHALLENGE_TOWER_RANK_REWARD_CHALLENGE_TOWER tower;
    // emplace() returns the new bundle, so the user row can be set inside it in one statement.
    tower.goods_data.emplace().tbl_user = With<T_WEB_USER>([](auto& u) { u.user_gold = 777; });
    // Runs the handler that the preceding SetChallengeTowerReward call put in the slot.
    EXPECT_TRUE(SeasonSlots::Instance().callback_challenge_tower_rank_reward_challenge_tower.Invoke(tower));
    EXPECT_EQ(pd().gold, 777) << "the reply's change bundle is applied";
    EXPECT_NE(pd().ChallengeSeasonRewardData, nullptr);

    T_WEB_ACCOUNT_TOTAL_RANKING_REWARD ranking;
    // A ranking list that is present but empty, the case in which the reply is not kept.
    ranking.tbl_dungeon_ranking.emplace();
    SeasonSlots::Instance().callback_account_total_ranking_reward.Invoke(ranking);
    EXPECT_EQ(pd().DungeonRewardData, nullptr) << "kept only with a ranking row";
    ranking.tbl_dungeon_ranking->emplace_back();
    // The same slot is invoked a second time with no new request in between, so the handler has to
    // stay registered after its first run.
    SeasonSlots::Instance().callback_account_total_ranking_reward.Invoke(ranking);
    EXPECT_NE(pd().DungeonRewardData, nullptr);
}
