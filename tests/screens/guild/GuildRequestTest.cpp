// The guild's intake: join requests approved or refused by a member with the permission,
// the empty list's fall-back, the join settings, and disbanding.
#include "GuildFixture.h"
#include "support/JsonText.h"

#include <string>

namespace {

// Drives the guild screen with simulated taps and then checks three places: the screen's widgets
// and toasts, the requests the server received, and the server's own member rows. The request
// tests start from OpenRequests and reach the first applicant through Row, while the settings and
// disband tests open the guild directly. A grade must be given before the guild is opened, and
// each tap that sends a request is followed by Settle so that the reply is in before anything is
// checked. As acts on the server for other users without the screen, which then has to be reopened
// to show the result.
class GuildRequestTest : public GuildTest {
protected:
    // A failed ASSERT leaves only this helper and not the calling test. The received log is
    // cleared after the guild opens, so later counts start with the tap on Tab2.
    void OpenRequests() {
        MakeMember(2); // the lowest grade with the join-accept permission
        OpenGuild();
        server.ClearReceived();
        ASSERT_TRUE(screen.Click(G("GuildView/Tab2")));
        Settle();
        ASSERT_TRUE(screen.Click(G("GuildView/MemberPage/SubRequest")));
        Settle();
    }
    static std::string Row(const std::string& part) {
        return G("GuildView/MemberPage/RequestList/RequestGrid/Row0/" + part);
    }
};

TEST_F(GuildRequestTest, AnApprovedApplicantBecomesAMemberAndTheRowKeepsItsOutcome) {
    OpenRequests();
    ASSERT_TRUE(screen.Active(G("GuildView/MemberPage/RequestList")));
    EXPECT_EQ(screen.Text(Row("Name")), "지원자");
    EXPECT_FALSE(screen.Active(Row("Outcome")));
    // Taken just before the tap, so the check is on the change of one and not on a fixed roster
    // size.
    const int before = MemberCount(kApprovalGuild);
    ASSERT_TRUE(screen.Click(Row("Agree")));
    Settle();
    EXPECT_EQ(MemberCount(kApprovalGuild), before + 1);
    // A row without user_grade would give the default 0, so a 1 can only come from the stored row.
    EXPECT_EQ(MemberRow(1007).value("user_grade", 0), 1);
    EXPECT_FALSE(screen.Active(Row("Agree")));
    EXPECT_FALSE(screen.Active(Row("Reject")));
    EXPECT_EQ(screen.Text(Row("Outcome")), "가입 승인");
    EXPECT_EQ(GX::pd->GetMyGuildInfoData()->join_guild_member_count, before + 1) << "the reply's guild is stored";

    // Asked again the list is empty: a toast and the member order instead.
    ClearToast();
    ASSERT_TRUE(screen.Click(G("GuildView/MemberPage/SubRequest")));
    Settle();
    EXPECT_EQ(Toast(), "가입신청 유저가 없습니다.");
    EXPECT_TRUE(screen.Active(G("GuildView/MemberPage/MemberList")));
    // The count runs from the clearing in OpenRequests, so it takes in the opening of the member
    // page as well as this fall-back.
    EXPECT_EQ(Sent("VHGuild/GetGuildMemberList"), 2);
}

TEST_F(GuildRequestTest, AMembersAndAnApplicantsInfoOpenTheirHeroInTheLobbysViewer) {
    OpenRequests();
    const std::string viewer = "Popups/PopRankHeroInfo";
    ASSERT_TRUE(screen.Click(Row("Info")));
    Settle();
    ASSERT_TRUE(screen.Active(viewer)) << "the join request's info opens the viewer";
    engine.AdvanceSeconds(0.5); // the viewer's opening tween
    EXPECT_EQ(screen.Text(viewer + "/Name"), "지원자");
    // The log holds one entry per opened hero, so back() picks the request of the latest tap.
    EXPECT_EQ(testing_support::ParseOrderedJson(Received("VHAccount/OtherUserInfo").back().json)["other_user_index"], 1007);

    ASSERT_TRUE(screen.Click(G("GuildView/MemberPage/SubMember")));
    Settle();
    const std::string master = G("GuildView/MemberPage/MemberList/MemberGrid/Row0");
    ASSERT_EQ(screen.Text(master + "/Common/Name"), "단장");
    ASSERT_TRUE(screen.Click(master + "/Info"));
    Settle();
    // Nothing closes the viewer after the applicant, so it is the name and the index 1002 below
    // that show the hero has changed.
    EXPECT_TRUE(screen.Active(viewer)) << "the member's info opens the viewer";
    EXPECT_EQ(screen.Text(viewer + "/Name"), "단장");
    EXPECT_EQ(testing_support::ParseOrderedJson(Received("VHAccount/OtherUserInfo").back().json)["other_user_index"], 1002);
}

TEST_F(GuildRequestTest, ARefusedApplicantLeavesNoRequest) {
    OpenRequests();
    ASSERT_TRUE(screen.Click(Row("Reject")));
    Settle();
    EXPECT_TRUE(MemberRow(1007).is_null());
    EXPECT_EQ(screen.Text(Row("Outcome")), "가입 거절");
    const Json body = testing_support::ParseOrderedJson(Received("VHGuild/RequestJoinUserProcessing")[0].json);
    // The grade travels as a JSON string; a comparison with the number -5 would fail.
    EXPECT_EQ(body["target_user_grade"], "-5");
}

TEST_F(GuildRequestTest, TheJoinSettingsShowTheStoredTypeAndSendEvenUnchanged) {
    MakeMember(2);
    OpenGuild();
    ASSERT_TRUE(screen.Active(G("GuildView/JoinSetting")));
    ASSERT_TRUE(screen.Click(G("GuildView/JoinSetting")));
    engine.AdvanceSeconds(0.5);
    EXPECT_FALSE(screen.Active(G("JoinSettingPopup/Auto/CheckAuto")));
    EXPECT_TRUE(screen.Active(G("JoinSettingPopup/Manual/CheckManual")));
    EXPECT_FALSE(screen.Active(G("JoinSettingPopup/NotJoin/CheckNot")));
    ASSERT_TRUE(screen.Click(G("JoinSettingPopup/JoinConfirm")));
    Settle();
    engine.AdvanceSeconds(0.5);
    ASSERT_EQ(Sent("VHGuild/ModifyGuildJoinType"), 1);
    // Manual was ticked on opening and is confirmed untouched, so the stored type 1 is sent again,
    // as text.
    EXPECT_EQ(testing_support::ParseOrderedJson(Received("VHGuild/ModifyGuildJoinType")[0].json)["join_type"], "1");
    EXPECT_EQ(Toast(), "가입 방식이 변경 되었습니다.");
    EXPECT_FALSE(screen.Active(G("JoinSettingPopup")));
    // Closed from now on: the server refuses a new request.
    ASSERT_TRUE(screen.Click(G("GuildView/JoinSetting")));
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(screen.Click(G("JoinSettingPopup/NotJoin")));
    ASSERT_TRUE(screen.Click(G("JoinSettingPopup/JoinConfirm")));
    Settle();
    EXPECT_EQ(GX::pd->GetMyGuildInfoData()->join_flag, 2);
    // As returns the server's result code, where 0 is success, so any other value is a refusal.
    EXPECT_NE(As(1012, "VHGuild/RequestJoinGuild", {{"guild_uid", std::to_string(kApprovalGuild)}}), 0);
}

TEST_F(GuildRequestTest, AMasterDisbandsOnlyAlone) {
    MakeMember(4);
    // The present master hands over grade 5 before the guild is opened, so the screen loads with
    // the player as master.
    ASSERT_EQ(As(kMaster, "VHGuild/ModifyMemberGrade",
                 {{"target_user_uid", std::to_string(kPlayer)}, {"target_user_grade", "5"}}),
              0);
    OpenGuild();
    ClearToast();
    ASSERT_TRUE(screen.Click(G("GuildView/Leave")));
    EXPECT_EQ(Toast(), "길드원이 없어야 해산이 가능 합니다.");
    EXPECT_FALSE(screen.Active(G("GuildView/DisbandConfirm")));
    EXPECT_FALSE(screen.Active(G("GuildView/LeaveConfirm")));
    // The others leave; alone, the master disbands.
    for (int user : {1002, 1003, 1004, 1005, 1006})
        ASSERT_EQ(As(user, "VHGuild/GuildLeft", Json::object()), 0) << user;
    // The five members left on the server only; the open screen still holds the old roster until
    // it is loaded again.
    ReopenGuild();
    ASSERT_TRUE(screen.Click(G("GuildView/Leave")));
    ASSERT_TRUE(screen.Click(G("GuildView/DisbandConfirm/DisbandYes")));
    Settle();
    EXPECT_EQ(Toast(), "길드가 해산 되었습니다.");
    EXPECT_TRUE(screen.Active(G("NoneGuild")));
    EXPECT_TRUE(MemberRow(1007).is_null()) << "the pending request goes with the guild";
    EXPECT_EQ(MemberCount(kApprovalGuild), 0);
}

} // namespace
