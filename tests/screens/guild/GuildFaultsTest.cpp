// What the guild screens do with replies and tables that lack what they expect: the stored
// records are kept, rows without a table row count as no permission, and the table rows the
// screens need refuse the action when they are missing.
#include "GuildFixture.h"

#include "screens/guild/PopGuildAttendReward.h"
#include "data/GuildTables.h"
#include "data/ShopTables.h"

namespace {

using GuildFaultsTest = GuildTest;

// The fault gives the join type reply an empty guild list, so there is no guild to take the new
// setting from. The record stored when the screen opened must survive: uid 11 and join_flag 1,
// even though the click picked another join type, and the failure shows up as exactly one log
// line.
TEST_F(GuildFaultsTest, AReplyWithoutItsGuildKeepsTheStoredGuildAndLogs) {
    MakeMember(2);
    OpenGuild();
    devserver::Fault empty;
    empty.rdata = Json{{"tbl_global_guild_list", Json::array()}};
    server.SetFault("VHGuild/ModifyGuildJoinType", empty);
    ASSERT_TRUE(screen.Click(G("GuildView/JoinSetting")));
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(screen.Click(G("JoinSettingPopup/NotJoin")));
    ASSERT_TRUE(screen.Click(G("JoinSettingPopup/JoinConfirm")));
    Settle();
    ASSERT_TRUE(GX::pd->GetMyGuildInfoData());
    EXPECT_EQ(GX::pd->GetMyGuildInfoData()->guild_uid, kApprovalGuild);
    EXPECT_EQ(GX::pd->GetMyGuildInfoData()->join_flag, 1);
    EXPECT_EQ(LogCount("the join type reply has no guild"), 1);
}

TEST_F(GuildFaultsTest, AGradeWithoutARowHasNoPermissionAndSendsNothing) {
    MakeMember(4);
    OpenGuild();
    server.ClearReceived();
    // The grade is overwritten only once the screen is open, because the lobby reply stores the
    // member record and would put the server's grade 4 back. From here the client holds grade 7,
    // which has no row in the grade table, while the server still knows a permitted member.
    GX::pd->GetMyGuildMemberData()->user_grade = 7;
    struct Case {
        const char* button;
        const char* toast;
    };
    for (const Case& c : {Case{"GuildView/NoticeButton", "공지 수정 권한이 없습니다."},
                          Case{"GuildView/NameButton", "권한이 없습니다."},
                          Case{"GuildView/EmblemButton", "엠블럼 수정 권한이 없습니다."}}) {
        // Emptying the toast before each click proves that this button wrote the text, not the one
        // tried before it.
        ClearToast();
        ASSERT_TRUE(screen.Click(G(c.button)));
        EXPECT_EQ(Toast(), c.toast) << c.button;
    }
    ASSERT_TRUE(screen.Click(G("GuildView/Tab2")));
    Settle();
    ClearToast();
    ASSERT_TRUE(screen.Click(G("GuildView/MemberPage/SubRequest")));
    EXPECT_EQ(Toast(), "가입신청 목록을 볼수 있는 권한이 없습니다.");
    // Pending work is run to its end before counting, so a request sent by mistake would show up
    // in the count.
    Settle();
    EXPECT_EQ(Sent("VHGuild/GetRequestJoinUserList"), 0);
    EXPECT_FALSE(screen.Active(G("NoticeEditor")));
    EXPECT_FALSE(screen.Active(G("Create")));
}

TEST_F(GuildFaultsTest, WithoutAMemberRecordTheAttendanceSendsNothing) {
    MakeMember(1);
    OpenGuild();
    // The record is dropped after the guild view was drawn with it, so the attendance button can
    // still be clicked and its handler is what meets the null.
    GX::pd->SetMyGuildMemberData(nullptr);
    ASSERT_TRUE(screen.Click(G("GuildView/Attend")));
    Settle();
    EXPECT_EQ(Sent("VHGuild/GuildAttendReward"), 0);
}

TEST_F(GuildFaultsTest, AGoodsTextOfFewerThanThreePartsIsSkipped) {
    MakeMember(1);
    PopGuild& popup = OpenGuild();
    // Each text is split at its colons. "gold:5" has two parts and is skipped, "guildexp:0:10" is
    // guild experience and gets no cell, so "oracle:0:7" lands in the first cell with its third
    // part, 7. Skipped goods leave no gap, and the second cell stays hidden.
    popup.objGuildAttendReward->InitGuildAttendReward({"gold:5", "guildexp:0:10", "oracle:0:7"});
    EXPECT_EQ(screen.Text(G("AttendReward/RewardValue0")), "7");
    EXPECT_FALSE(screen.Active(G("AttendReward/RewardValue1")));
}

TEST_F(GuildFaultsTest, MissingGuildTableRowsRefuseCreationAndColourRowsBeyondThePoolAreLeftOut) {
    for (int id = 200; id < 212; ++id) { // sixteen colours for twelve cells
        // Each added row is a copy of colour 101 with only its id changed, so its other fields are
        // as valid as a shipped colour's.
        GuildEmblemColorDB row = *GX::gd->dicGuildEmblemColorDB.Find(101);
        row.guildemblem_id = id;
        GX::gd->dicGuildEmblemColorDB.TryAdd(id, row);
    }
    // The level row is copied by value before the table is cleared, since the pointer into the
    // table can't be relied on afterwards. Only this row goes back, so the level check finds its
    // value while the creation cost is missing.
    const GuildInfoDB level = *GX::gd->GetGuildInfoDB("guild_create_level");
    GX::gd->dicGuildInfoDB.Clear();
    GX::gd->dicGuildInfoDB.TryAdd(level.guild_code, level);
    OpenGuild();
    ASSERT_TRUE(screen.Click(G("NoneGuild/TabCreate")));
    EXPECT_EQ(LogCount("fewer colour cells than colour rows"), 1);
    // Row11 is the last of the twelve cells, counted from zero. It must exist before its state is
    // read, because the next line dereferences what Find returns.
    ASSERT_TRUE(screen.Exists(G("Create/ColorLayer/ColorGrid/Row11")));
    EXPECT_TRUE(screen.Find(G("Create/ColorLayer/ColorGrid/Row11"))->ActiveSelf()) << "the pool is filled";
    // Money, hero level, guild name and one shape for each of the three layers are all supplied,
    // so no other requirement can be what stops the creation. The log line checked at the end ties
    // the refusal to the missing cost row.
    GX::pd->oracle = 100000;
    GX::pd->heroData->Level = 99;
    ASSERT_TRUE(screen.Type(G("Create/CreateControls/NameInput"), "새길드"));
    for (const char* layer : {"Line", "Front", "Back"}) {
        ASSERT_TRUE(screen.Click(G(std::string("Create/Tab") + layer)));
        ASSERT_TRUE(screen.Click(G("Create/ShapeLayer/ShapeGrid/Row0")));
    }
    ASSERT_TRUE(screen.Click(G("Create/CreateControls/CreateButton")));
    Settle();
    EXPECT_EQ(Sent("VHGuild/GuildCreate"), 0);
    EXPECT_EQ(LogCount("lacks the guild_create_cost"), 1);
}

TEST_F(GuildFaultsTest, TheScreensChatBadgeFollowsTheLobbysAndTheShopRowsComeFromTheList) {
    MakeMember(1);
    PopGuild& popup = OpenGuild();
    auto* lobbyBadge = GX::gd->GetMainSceneComponent()->noti_chat.Get();
    ASSERT_TRUE(lobbyBadge);
    // The lobby's badge is switched by hand and a single frame must be enough for the guild
    // screen's badge to follow. Both directions are tried, so a badge that merely stays on would
    // fail.
    lobbyBadge->SetActive(true);
    engine.Frame();
    EXPECT_TRUE(screen.Active(G("GuildView/Chat/ChatNoti")));
    lobbyBadge->SetActive(false);
    engine.Frame();
    EXPECT_FALSE(screen.Active(G("GuildView/Chat/ChatNoti")));

    for (int id : {3, 5}) {
        NewShopDB row;
        row.newshop_index = id;
        GX::gd->dicNewShopDB.TryAdd(id, row);
    }
    // Only shop rows 3 and 5 were added. Of the parts, 5 and 3 have a row, "x" is no number, 4 has
    // no row, and the closing slash leaves nothing after it. The result keeps the order of the
    // list, not that of the table, hence 5 before 3.
    GX::pd->guild_shop_list = "5/x/4/3/";
    EXPECT_EQ(popup.GetIndexListOfTab(), (std::vector<int>{5, 3})) << "rows without a shop row are left out";
}

} // namespace
