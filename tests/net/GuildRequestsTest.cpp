// The guild requests against the local server: integers travel as texts of
// digits, except the member list's sort type.
#include "RequestAreaTest.h"
#include "net/VHRecvManager.h"

namespace {

// Fixture for the guild senders. The base SetUp runs first and the server's guild state is
// switched off after it, so a row may name a guild such as 77 or a member such as 501 without
// creating either beforehand.
class GuildRequestsTest : public RequestAreaTest {
protected:
    void SetUp() override {
        RequestAreaTest::SetUp();
        server.SetGuildState(false); // the wire alone: the fixed replies, not the guild rules
    }
};

// Checks the request side of each listed sender. A row pairs the path the server should see with a
// lambda that calls one sender method and the body fields that call should produce.
TEST_F(GuildRequestsTest, EverySenderPostsItsBodyAndEveryReplyReachesItsSlot) {
    const RequestAreaTest::Case cases[] = {
        {"VHGuild/GetGuildList", [](auto& s) { s.VHGuildGetGuildList(1, 30, "k2"); },
         R"("request_guild_list_page":"1","per_page":"30","guild_kingdom":"k2")"},
        {"VHGuild/GuildCreate", [](auto& s) { s.VHGuildGuildCreate("Owls", 1, 2, 3, 4, 5, 6); },
         R"("guild_name":"Owls","guild_mark_front":"1","guild_mark_line":"2","guild_mark_back":"3",)"
         R"("guild_mark_front_color":"4","guild_mark_line_color":"5","guild_mark_back_color":"6")"},
        {"VHGuild/GuildLobby", [](auto& s) { s.VHGuildGuildLobby(30); }, R"("per_page":"30")"},
        {"VHGuild/RequestJoinGuild", [](auto& s) { s.VHGuildGuildRquestJoin(77); }, R"("guild_uid":"77")"},
        {"VHGuild/RequestJoinCancelGuild", [](auto& s) { s.VHGuildGuildRquestCancelJoin(78); },
         R"("guild_uid":"78")"},
        {"VHGuild/GetRequestJoinUserList", [](auto& s) { s.VHGuildGetGuildRequestJoinUserList(2, 10); },
         R"("request_guild_member_list_page":"2","per_page":"10")"},
        {"VHGuild/GuildLeft", [](auto& s) { s.VHGuildLeft(); }, ""},
        {"VHGuild/GuildDestroy", [](auto& s) { s.VHGuildDestroy(); }, ""},
        {"VHGuild/GetGuildMemberList", [](auto& s) { s.VHGuildGetGuildMemberList(1, 30, 1); },
         R"("request_guild_member_list_page":"1","per_page":"30","sort_type":1)"},
        {"VHGuild/RequestJoinUserProcessing", [](auto& s) { s.VHGuildRequestJoinUserProcessing(501, -5); },
         R"("target_user_uid":"501","target_user_grade":"-5")"},
        {"VHGuild/GetGuildHistory", [](auto& s) { s.VHGuildGetGuildHistory(3, 20); },
         R"("request_guild_history_list_page":"3","per_page":"20")"},
        {"VHGuild/ModifyGuildJoinType", [](auto& s) { s.VHGuildModifyGuildJoinType(2); },
         R"("join_type":"2")"},
        {"VHGuild/ModifyMemberGrade", [](auto& s) { s.VHGuildModifyMemberGrade(502, 5); },
         R"("target_user_uid":"502","target_user_grade":"5")"},
        {"VHGuild/ModifyGuildNotice", [](auto& s) { s.VHGuildModifyNotice("hello \"all\""); },
         R"("update_string":"hello \"all\"")"},
        {"VHGuild/ModifyGuildName", [](auto& s) { s.VHGuildModifyGuildName("Larks"); },
         R"("update_string":"Larks")"},
        {"VHGuild/ModifyGuildEmblem", [](auto& s) { s.VHGuildModifyGuildEmblem(6, 5, 4, 3, 2, 1); },
         R"("guild_mark_front":"6","guild_mark_line":"5","guild_mark_back":"4","guild_mark_front_color":"3",)"
         R"("guild_mark_line_color":"2","guild_mark_back_color":"1")"},
        {"VHGuild/GuildAttendReward", [](auto& s) { s.VHGuildGuildAttendReward(); }, ""},
        {"VHGuild/SearchGuildList", [](auto& s) { s.VHGuildSearchGuildList(1, 30, "k1", "ow"); },
         R"("request_guild_list_page":"1","per_page":"30","guild_kingdom":"k1","search_name":"ow")"},
        {"VHGuild/GetGuildChattingList", [](auto& s) { s.VHGuildGetGuildChattingList(-1); },
         R"("last_chat_index":"-1")"},
        {"VHGuild/InsertGuildChatting", [](auto& s) { s.VHGuildInsertGuildChatting(9000000000LL, "hi"); },
         R"("last_chat_index":"9000000000","chat_value":"hi")"},
        // A player without a guild polls with "-1".
        {"VHGuild/GetGuildLastChattingIndex", [](auto& s) { s.VHGuildGetGuildLastChattingIndex(-1); },
         R"("guild_uid":"-1")"},
    };
    // The test asserts nothing itself, so a guild sender is covered here only by having a row
    // above.
    ExpectGoldenBodies(VHRequests::Guild, cases);
}

// Sends a chat poll and then a history request, comparing the overlay after each send, and keeps
// both replies to check their contents at the end.
TEST_F(GuildRequestsTest, ThePollNeverShowsTheOverlayAndRepliesCarryTheirRecords) {
    LogIn();
    auto& recv = VHRecvManager::Instance();
    // Stays empty until the callback runs, which lets the assertion below tell a reply that never
    // arrived from one with a wrong value.
    std::optional<T_WEB_GUILD_GET_LAST_CHATTING> poll;
    // The callbacks write to locals by reference, so both replies have to be in before the test
    // returns.
    recv.callback_guild_get_last_chatting.Set([&](const auto& r) { poll = r; });
    std::optional<T_WEB_GUILD_GET_GUILD_HISTORY> history;
    recv.callback_guild_get_history.Set([&](const auto& r) { history = r; });
    auto& sender = VHSendManager::Instance();
    sender.VHGuildGetGuildLastChattingIndex(3);
    // Checked before Settle, while the poll is still unanswered. Once the reply is in, a hidden
    // overlay would prove nothing about the poll.
    EXPECT_FALSE(OverlayShown());
    Settle();
    sender.VHGuildGetGuildHistory(1, 30);
    EXPECT_TRUE(OverlayShown());
    Settle();
    ASSERT_TRUE(poll);
    // The index does not fit in 32 bits: cut down to them, 9000000000 would read as 410065408.
    EXPECT_EQ(poll->last_chatting_index, 9000000000LL);
    // The record is tested before its list, because reading through an empty optional is
    // undefined. The assertion also stops the test before the list is indexed.
    ASSERT_TRUE(history && history->tbl_global_guild_history_list);
    EXPECT_EQ(history->tbl_global_guild_history_list->at(0).message, "a/2");
}

} // namespace
