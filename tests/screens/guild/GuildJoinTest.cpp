// A player without a guild: the list of the hero's kingdom, joining at once, asking to join
// and being approved by the master, cancelling, and the closed and full guilds.
#include "GuildFixture.h"

#include "engine/ui/Layout.h"
#include "screens/guild/GuildListSlot.h"
#include "screens/guild/PopGuildList.h"
#include "support/JsonText.h"

namespace {

class GuildJoinTest : public GuildTest {
protected:
    // An empty part gives the path of the row itself, without a slash at the end.
    static std::string Row(int i, const std::string& part) {
        return G("GuildList/ListScroll/ListGrid/Row" + std::to_string(i) + (part.empty() ? "" : "/" + part));
    }
    /// The rows shown, by guild name.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // The walk stops at the first inactive row, so it relies on the shown rows standing
        // together from Row0 on. The result keeps the order of the list.
        for (int i = 0; i < 30 && screen.Active(Row(i, "")); ++i)
            names.push_back(screen.Text(Row(i, "Name")));
        return names;
    }
};

TEST_F(GuildJoinTest, WithoutAGuildTheKingdomsGuildsAreListedAndAnOpenGuildAdmitsAtOnce) {
    OpenGuild();
    EXPECT_TRUE(screen.Active(G("NoneGuild")));
    EXPECT_FALSE(screen.Active(G("GuildView")));
    EXPECT_EQ(Names(), (std::vector<std::string>{"용맹기사단", "즉시가입단", "닫힌문", "만원사례"}))
        << "the guild of the other kingdom is not listed";
    // The rows show how each guild admits: row 0 after approval, row 1 at once, row 2 not at all.
    // The later tests pick rows by these places.
    EXPECT_EQ(screen.Text(Row(0, "Level")), "[E070FFFF]승인후가입[-] LV 3");
    EXPECT_EQ(screen.Text(Row(1, "Join/Caption")), "가입하기");
    EXPECT_EQ(screen.Text(Row(2, "Join/Caption")), "가입불가");
    EXPECT_EQ(screen.Text(Row(0, "Master")), "[FFA300FF]기사단장[-] : 단장");
    EXPECT_EQ(screen.Text(Row(0, "Members")), "[FFA300FF]길드원[-] : 5/30");

    // The count is read from the server before the click, so the check is on the change and not on
    // a number from the server's fixtures.
    const int before = MemberCount(kOpenGuild);
    ASSERT_TRUE(screen.Click(Row(1, "Join")));
    Settle();
    EXPECT_EQ(MemberCount(kOpenGuild), before + 1);
    EXPECT_EQ(MemberRow(kPlayer).value("user_grade", 0), 1);
    EXPECT_EQ(Toast(), "길드에 가입 되었습니다.");
    // The same popup changes from the list to the guild view as soon as the join succeeds, without
    // being closed and opened again.
    EXPECT_TRUE(screen.Active(G("GuildView")));
    EXPECT_FALSE(screen.Active(G("NoneGuild")));
    EXPECT_EQ(screen.Text(G("GuildView/GuildName")), "즉시가입단");
    EXPECT_EQ(screen.Text(G("GuildView/MemberCount")), "2[A3A3A3FF]/30[-]");
    EXPECT_EQ(Sent("VHAccount/RefreshLobby"), 1) << "the lobby picks up the membership";
    ASSERT_TRUE(GX::pd->GetMyGuildInfoData());
    EXPECT_EQ(GX::pd->GetMyGuildInfoData()->guild_uid, kOpenGuild);
}

TEST_F(GuildJoinTest, ClosingTheScreenByItsButtonRefreshesTheLobby) {
    OpenGuild();
    // Entering the lobby and opening the screen have their own requests. Clearing them leaves only
    // what the closing sends.
    server.ClearReceived();
    CloseGuild();
    EXPECT_FALSE(screen.Active("Popups/PopGuild"));
    EXPECT_EQ(Sent("VHAccount/RefreshLobby"), 1);
}

TEST_F(GuildJoinTest, ARequestWaitsForTheMastersApprovalAndCanBeCancelled) {
    OpenGuild();
    ASSERT_TRUE(screen.Click(Row(0, "Join")));
    Settle();
    EXPECT_EQ(Toast(), "길드 가입 신청에 성공했습니다.");
    EXPECT_EQ(screen.Text(Row(0, "Join/Caption")), "가입신청중");
    // A request is kept on the server as a member row with grade -1. The row becomes a real
    // membership when the master approves, and it disappears when the request is cancelled.
    EXPECT_EQ(MemberRow(kPlayer).value("user_grade", 0), -1);

    // Pressing it again cancels the request on the server.
    ASSERT_TRUE(screen.Click(Row(0, "Join")));
    Settle();
    EXPECT_EQ(Toast(), "길드 가입 신청이 취소 되었습니다.");
    EXPECT_TRUE(MemberRow(kPlayer).is_null());
    EXPECT_EQ(screen.Text(Row(0, "Join/Caption")), "가입하기");
    EXPECT_EQ(Sent("VHGuild/RequestJoinCancelGuild"), 1);

    // Asked again, the master approves; the next lobby reply draws the guild view.
    ASSERT_TRUE(screen.Click(Row(0, "Join")));
    Settle();
    // The approval goes past the open screen, which learns of it only from a new lobby reply. That
    // is why the screen is reopened before the guild view is checked.
    ASSERT_EQ(As(kMaster, "VHGuild/RequestJoinUserProcessing",
                 {{"target_user_uid", std::to_string(kPlayer)}, {"target_user_grade", "1"}}),
              0);
    ReopenGuild();
    EXPECT_TRUE(screen.Active(G("GuildView")));
    EXPECT_EQ(screen.Text(G("GuildView/GuildName")), "용맹기사단");
    EXPECT_EQ(screen.Text(G("GuildView/MyGrade")), "일반");
}

TEST_F(GuildJoinTest, AReopenedListShowsThePendingRequestOnItsRow) {
    // The request is made straight on the server, so the screen opens with no memory of a click
    // and can know of it only from the reply.
    ASSERT_EQ(As(kPlayer, "VHGuild/RequestJoinGuild", {{"guild_uid", std::to_string(kApprovalGuild)}}), 0);
    OpenGuild();
    // The rows are drawn before the lobby reply's member record is stored again; the captions
    // follow it once it is.
    EXPECT_EQ(screen.Text(Row(0, "Join/Caption")), "가입신청중");
    ASSERT_TRUE(GX::pd->GetMyGuildMemberData());
    EXPECT_EQ(GX::pd->GetMyGuildMemberData()->user_grade, -1);
}

TEST_F(GuildJoinTest, AClosedGuildAndAFullGuildSendNothing) {
    OpenGuild();
    server.ClearReceived();
    ASSERT_TRUE(screen.Click(Row(2, "Join"))); // closed
    Settle();
    // The closed guild may leave a message of its own, so the toast is emptied to make sure that
    // the text checked below comes from the full guild.
    ClearToast();
    ASSERT_TRUE(screen.Click(Row(3, "Join"))); // full
    Settle();
    EXPECT_EQ(Toast(), "길드가입 불가 (정원초과)");
    // Neither a join nor a cancel may be sent; the same button can send either.
    EXPECT_EQ(Sent("VHGuild/RequestJoinGuild"), 0);
    EXPECT_EQ(Sent("VHGuild/RequestJoinCancelGuild"), 0);
    EXPECT_EQ(MemberCount(kFullGuild), 2);
}

TEST_F(GuildJoinTest, SearchAndPagingUseTheGuildNameRuleFromTwoCharacters) {
    OpenGuild();
    server.ClearReceived();
    struct Case {
        std::string text;
        std::string toast; ///< empty: sent
    };
    // The length is counted in characters, not bytes: one syllable is refused, two pass and nine
    // are over the limit of eight, although each takes three bytes in UTF-8. A refused text must
    // leave the search count unchanged.
    for (const Case& c : {Case{"용", "2글자 이상 입력해 주세요."}, Case{"가나다라마바사아자", "8글자 이하로 입력해 주세요."},
                          Case{"닫힌!", "공백이나 특수 문자 없이 다시 입력해 주세요."}, Case{"닫힌", ""}}) {
        ClearToast();
        const long before = Sent("VHGuild/SearchGuildList");
        ASSERT_TRUE(screen.Type(G("GuildList/Search"), c.text));
        ASSERT_TRUE(screen.Click(G("GuildList/SearchButton")));
        Settle();
        EXPECT_EQ(Toast(), c.toast) << c.text;
        EXPECT_EQ(Sent("VHGuild/SearchGuildList") - before, c.toast.empty() ? 1 : 0) << c.text;
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"닫힌문"}));
    // A reload of a two-character search searches too, and its reply scrolls the list back to its start.
    auto& scroll = *screen.Find(G("GuildList/ListScroll"))->GetComponent<engine::ScrollView>();
    const engine::Vec3 start = scroll.Owner().GetTransform().LocalPosition();
    scroll.MoveRelative({0, 150, 0});
    // This confirms that the list really moved; otherwise the check for the return to the start
    // would pass without any reset.
    ASSERT_NE(scroll.Owner().GetTransform().LocalPosition().y, start.y);
    ASSERT_TRUE(screen.Click(G("GuildList/ListRefresh")));
    Settle();
    EXPECT_FLOAT_EQ(scroll.Owner().GetTransform().LocalPosition().y, start.y);
    // One search came from the typed name and one from the refresh button. With a search text in
    // the field, the refresh repeats the search and doesn't ask for the kingdom's list.
    EXPECT_EQ(Sent("VHGuild/SearchGuildList"), 2);
    EXPECT_EQ(Sent("VHGuild/GetGuildList"), 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"닫힌문"}));
    // An empty result shows the empty caption.
    ASSERT_TRUE(screen.Type(G("GuildList/Search"), "없는이름"));
    ASSERT_TRUE(screen.Click(G("GuildList/SearchButton")));
    Settle();
    // The caption takes the place of the whole scroll view, so no rows of the earlier result stay
    // visible.
    EXPECT_TRUE(screen.Active(G("GuildList/ListEmpty")));
    EXPECT_FALSE(screen.Active(G("GuildList/ListScroll")));
}

TEST_F(GuildJoinTest, AMemberSeesOtherGuildsOverTheGuildViewWithoutJoinButtons) {
    MakeMember(1);
    OpenGuild();
    server.ClearReceived();
    ASSERT_TRUE(screen.Click(G("GuildView/OtherGuilds")));
    Settle();
    EXPECT_TRUE(screen.Active(G("GuildList")));
    EXPECT_TRUE(screen.Active(G("GuildList/HaveGuildBg")));
    EXPECT_TRUE(screen.Active(G("GuildView")));
    // This has to be an ASSERT, because the next line takes the first request and would read past
    // the end of an empty list. The record was cleared before the click, so that first request is
    // the one sent by the button.
    ASSERT_EQ(Sent("VHGuild/GetGuildList"), 1);
    EXPECT_EQ(testing_support::ParseOrderedJson(Received("VHGuild/GetGuildList")[0].json)["guild_kingdom"], "griffon");
    EXPECT_EQ(Names().size(), 4u);
    // The rows are the same ones a player without a guild gets; only the join button is hidden for
    // a member.
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(screen.Active(Row(i, "Join"))) << i;
    ASSERT_TRUE(screen.Click(G("GuildList/ListClose")));
    // No time is advanced after the click, so the list must be gone at once, without a closing
    // tween.
    EXPECT_FALSE(screen.Active(G("GuildList")));
}

} // namespace
