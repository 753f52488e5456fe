// Members and grades: who may open the grade change of whom, the choices each grade may
// pick, the hand-over of the master's grade after both confirms, and a kick.
#include "GuildFixture.h"

#include "screens/guild/GuildMemberListSlot.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/PopGuildMemberGradeChange.h"

namespace {

// Rows and choices are looked up by their paths on the screen, as a player would see them. Member
// reaches into the slot's own record instead, for the case where a row has no button to click.
class GuildGradeTest : public GuildTest {
protected:
    /// The player a member of the approval guild with a grade, its member tab open.
    PopGuild& MembersAs(int grade) {
        // Grade 5 is reached in two steps: the player becomes grade 4, then the master hands his
        // own grade over. After that the player is the guild's master.
        if (grade == 5) {
            MakeMember(4);
            EXPECT_EQ(As(kMaster, "VHGuild/ModifyMemberGrade",
                         {{"target_user_uid", std::to_string(kPlayer)}, {"target_user_grade", "5"}}),
                      0);
        } else {
            MakeMember(grade);
        }
        // Making the member already sent ModifyMemberGrade for grades above 1. Without this, a
        // test that expects none or one from the screen would count those as well.
        server.ClearReceived(); // the other accounts' requests
        PopGuild& popup = OpenGuild();
        EXPECT_TRUE(screen.Click(G("GuildView/Tab2")));
        Settle();
        return popup;
    }
    /// The member row path of a hero name; empty when it is not shown.
    std::string RowOf(const std::string& name) const {
        // Inactive rows are passed over whatever name they hold, so a hero who has left the list
        // isn't found in an unused row.
        for (int i = 0; i < 30; ++i) {
            const std::string row = G("GuildView/MemberPage/MemberList/MemberGrid/Row" + std::to_string(i));
            if (screen.Active(row) && screen.Text(row + "/Common/Name") == name) return row;
        }
        return {};
    }
    // The pointer leads into the slot itself, so it holds only while that row keeps its record. It
    // is null when no shown row has the name; callers check with RowOf first.
    const T_WEB_GUILD_MEMBER_SIMPLE* Member(PopGuild& popup, const std::string& name) const {
        for (auto* row : guild::CellsOf<GuildMemberListSlot>(popup.obj_guild_member_list_grid))
            if (row->Owner().ActiveSelf() && row->m_tGuildSimpleMember.hero_name == name) return &row->m_tGuildSimpleMember;
        return nullptr;
    }
    // Index 0 stands for grade 5, index 4 for grade 1 and index 5 for the kick. A result of {0, 1}
    // therefore means that grades 5 and 4 can't be picked.
    std::vector<int> Crosses() const {
        std::vector<int> shown;
        for (int i = 0; i < 6; ++i)
            if (screen.Active(G("GradeChange/Choice" + std::to_string(i) + "/Cross" + std::to_string(i)))) shown.push_back(i);
        return shown;
    }
    void OpenGradeChange(const std::string& name) {
        // For a hero not on the list RowOf is empty, the path names no object, and the click fails
        // here rather than in a later check.
        ASSERT_TRUE(screen.Click(RowOf(name) + "/ListBlock/Modify"));
        engine.AdvanceSeconds(0.5);
    }
};

// The button and the popup are separate expectations, because they can differ: grade 2 sees the
// button on a row, yet the popup is refused with a toast.
struct GradeCase {
    int own;
    std::string target;
    bool button;              ///< the row shows the grade-change button
    bool opens;               ///< the popup opens
    std::vector<int> crosses; ///< choices shown crossed (5, 4, 3, 2, 1, kick)
};

class GuildGradeCases : public GuildGradeTest, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(GuildGradeCases, TheOwnGradeDecidesWhoseGradeOpensAndWhichChoicesAreCrossed) {
    const GradeCase& c = GetParam();
    PopGuild& popup = MembersAs(c.own);
    const std::string row = RowOf(c.target);
    ASSERT_FALSE(row.empty()) << c.target;
    EXPECT_EQ(screen.Active(row + "/ListBlock/Modify"), c.button);
    EXPECT_FALSE(screen.Active(RowOf("용사김철수") + "/ListBlock/Modify")) << "never on the player's own row";
    ClearToast();
    // Where the row has no button, the handler is called directly with the row's record, so the
    // refusal is checked in the handler and not only by the hidden button. The record can't be
    // null here, since the row was found above.
    if (c.button)
        OpenGradeChange(c.target);
    else
        popup.SetUserGrade(*Member(popup, c.target));
    EXPECT_EQ(screen.Active(G("GradeChange")), c.opens);
    if (c.opens) {
        EXPECT_EQ(Crosses(), c.crosses);
        EXPECT_EQ(screen.Text(G("GradeChange/Choice5/Desc5")), "강퇴");
        EXPECT_EQ(screen.Text(G("GradeChange/Choice1/Desc1")), "부길드장");
    } else {
        EXPECT_EQ(Toast(), "수정 권한이 없습니다.");
    }
}

// The crosses start at grade 5 and reach down to the player's own grade: grade 4 crosses 5 and 4,
// grade 3 crosses 5, 4 and 3. The master has none crossed, since picking grade 5 is how he hands
// over.
INSTANTIATE_TEST_SUITE_P(Grades, GuildGradeCases,
                         ::testing::Values(GradeCase{4, "기사", true, true, {0, 1}},
                                           GradeCase{4, "부단장", false, false, {}},
                                           GradeCase{3, "정예", true, true, {0, 1, 2}},
                                           GradeCase{5, "부단장", true, true, {}},
                                           GradeCase{2, "신입", true, false, {}}));

// One popup is taken through three stages: a confirm without a pick, a first confirm that only
// leads to a second question, and the second confirm that sends. The count of sent requests after
// each stage shows which click does the sending.
TEST_F(GuildGradeTest, TheMasterHandsOverOnlyAfterBothConfirms) {
    MembersAs(5);
    EXPECT_EQ(screen.Text(G("GuildView/Leave/LeaveCaption")), "길드 해산");
    OpenGradeChange("부단장");
    // No pick yet: an empty question whose yes sends nothing.
    ASSERT_TRUE(screen.Click(G("GradeChange/Change")));
    EXPECT_EQ(screen.Text(G("GradeChange/Question/QuestionText")), "");
    ASSERT_TRUE(screen.Click(G("GradeChange/Question/QuestionYes")));
    Settle();
    EXPECT_EQ(Sent("VHGuild/ModifyMemberGrade"), 0);
    // Back closes only the question and leaves the grade popup under it open, so a choice can
    // still be clicked.
    screen.PressBack(); // the question

    ASSERT_TRUE(screen.Click(G("GradeChange/Choice0")));
    EXPECT_TRUE(screen.Active(G("GradeChange/Choice0/Check0")));
    ASSERT_TRUE(screen.Click(G("GradeChange/Change")));
    EXPECT_EQ(screen.Text(G("GradeChange/Question/QuestionText")), "길드장으로(로)\n바꾸시겠습니까?");
    ASSERT_TRUE(screen.Click(G("GradeChange/Question/QuestionYes")));
    Settle();
    EXPECT_TRUE(screen.Active(G("GradeChange/HandOver")));
    EXPECT_EQ(Sent("VHGuild/ModifyMemberGrade"), 0) << "the first confirm only asks again";
    ASSERT_TRUE(screen.Click(G("GradeChange/HandOver/HandOverYes")));
    Settle();
    engine.AdvanceSeconds(0.5);
    EXPECT_EQ(Sent("VHGuild/ModifyMemberGrade"), 1);
    // The hand-over changes two rows with one request: the chosen member rises to 5 and the player
    // falls from 5 to 4.
    EXPECT_EQ(MemberRow(1003).value("user_grade", 0), 5);
    EXPECT_EQ(MemberRow(kPlayer).value("user_grade", 0), 4);
    EXPECT_EQ(Toast(), "길드마스터가 변경 되었습니다.");
    EXPECT_FALSE(screen.Active(G("GradeChange")));
    // The player's own view must follow without being reopened. The master's caption for
    // disbanding turns into the one for leaving, while the join setting stays, as grade 4 may
    // still use it.
    EXPECT_EQ(screen.Text(G("GuildView/Leave/LeaveCaption")), "길드 탈퇴");
    EXPECT_EQ(screen.Text(G("GuildView/MyGrade")), "부길드장");
    EXPECT_TRUE(screen.Active(G("GuildView/JoinSetting")));
}

TEST_F(GuildGradeTest, AKickRemovesTheMemberAndTheRowsShowActivityByTheTick) {
    MembersAs(5);
    // Times are cut to whole units, not rounded: 3599 s is 59 full minutes, 3600 s is the first to
    // read as an hour, and 59 s gives 0 minutes.
    EXPECT_EQ(screen.Text(RowOf("기사") + "/ListBlock/State"), "59분전 활동");    // 3599 s
    EXPECT_EQ(screen.Text(RowOf("정예") + "/ListBlock/State"), "1시간전 활동");   // 3600 s
    EXPECT_EQ(screen.Text(RowOf("신입") + "/ListBlock/State"), "0분전 활동");     // 59 s
    EXPECT_EQ(screen.Text(RowOf("부단장") + "/ListBlock/State"), "미접속");
    EXPECT_EQ(screen.Text(RowOf("신입") + "/ListBlock/Grade"), "일반");
    OpenGradeChange("신입");
    // The last choice is the kick. It asks a single question and its yes sends at once, unlike the
    // hand-over with its second popup.
    ASSERT_TRUE(screen.Click(G("GradeChange/Choice5")));
    ASSERT_TRUE(screen.Click(G("GradeChange/Change")));
    EXPECT_EQ(screen.Text(G("GradeChange/Question/QuestionText")), "[c][ff4500]강퇴[-]하시겠습니까?");
    ASSERT_TRUE(screen.Click(G("GradeChange/Question/QuestionYes")));
    Settle();
    engine.AdvanceSeconds(0.5);
    EXPECT_TRUE(MemberRow(1006).is_null());
    // A kick shows the same toast as a grade change, so the missing member row on the server is
    // the real proof.
    EXPECT_EQ(Toast(), "선택 유저 등급이 변경 되었습니다.");
    EXPECT_TRUE(RowOf("신입").empty()) << "the list is asked for again";
    // Another member must still be listed; otherwise an empty list would pass the check before it.
    EXPECT_FALSE(RowOf("기사").empty());
}

TEST_F(GuildGradeTest, ContributionOrderShowsTheContributionAndHidesTheMenu) {
    MembersAs(1);
    ASSERT_TRUE(screen.Click(G("GuildView/MemberPage/SubContribution")));
    Settle();
    // Row0 is read directly instead of through RowOf, because the position is what shows the
    // order.
    const std::string first = G("GuildView/MemberPage/MemberList/MemberGrid/Row0");
    EXPECT_EQ(screen.Text(first + "/Common/Name"), "부단장") << "the most contribution first";
    EXPECT_EQ(screen.Text(first + "/ContributeBlock/Contribution"), "800");
    // The same row object serves both orders and swaps one block for the other, so the block with
    // the grade-change button is hidden along with its button.
    EXPECT_FALSE(screen.Active(first + "/ListBlock"));
    EXPECT_FALSE(screen.Active(G("GuildView/MemberPage/MemberMenu")));
    // The join requests need the permission grade 1 lacks.
    ClearToast();
    ASSERT_TRUE(screen.Click(G("GuildView/MemberPage/SubRequest")));
    Settle();
    EXPECT_EQ(Toast(), "가입신청 목록을 볼수 있는 권한이 없습니다.");
    EXPECT_EQ(Sent("VHGuild/GetRequestJoinUserList"), 0);
}

} // namespace
