// The guild view's header gauge, the history fills and the guild attendance.
#include "GuildFixture.h"

#include "engine/ui/Layout.h"
#include "screens/guild/PopGuildHistory.h"

namespace {

// Histories come from two sources here: the server's reply after a click, and replies built by the
// test and handed to the popup, which allow fixed dates and sizes no server reply has.
class GuildHistoryTest : public GuildTest {
protected:
    // The type picks the sentence and the message fills it. Types 1 and 3 carry a hero's name,
    // type 2 a name and a grade split by a slash, and type 4 needs no message.
    static T_WEB_GLOBAL_GUILD_HISTORY Entry(int type, const std::string& message, const std::string& regdate) {
        T_WEB_GLOBAL_GUILD_HISTORY e;
        e.guild_uid = kApprovalGuild;
        e.message_type = type;
        e.message = message;
        e.regdate = regdate;
        return e;
    }
    /// The history rows shown, in order.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (int i = 0;; ++i) {
            const std::string row = G("History/List/HistoryGrid/Row" + std::to_string(i));
            // The walk ends at the first row that doesn't exist, not at the first hidden one, so
            // it covers the whole grid whatever its size and would also find a row shown after a
            // gap.
            if (!screen.Find(row)) break;
            if (screen.Active(row)) rows.push_back(screen.Text(row + "/Text"));
        }
        return rows;
    }
    void Fill(PopGuild& popup, std::vector<T_WEB_GLOBAL_GUILD_HISTORY> entries) {
        T_WEB_GUILD_GET_GUILD_HISTORY reply;
        reply.tbl_global_guild_history_list = std::move(entries);
        // InitHistory is called without a request, so each Fill replaces the rows drawn before and
        // the server's count isn't touched.
        popup.objGuildHistory->InitHistory(reply);
    }
};

TEST_F(GuildHistoryTest, EntriesAreGroupedUnderDateRowsWithinTheGridsRows) {
    MakeMember(1);
    PopGuild& popup = OpenGuild();
    ASSERT_TRUE(screen.Click(G("GuildView/HistoryButton")));
    Settle();
    ASSERT_TRUE(screen.Active(G("History")));
    // The server's history, newest first: the player's join today, then the shipped entries;
    // the dates follow the server's day, the times stay as written.
    // The grid holds a whole page (30 entries, each on a day of its own at most): every entry
    // of the guild shows, down to the oldest.
    const auto served = Rows();
    ASSERT_EQ(served.size(), 22u) << "twelve entries under ten date rows";
    // These are the places of the date rows, recognised by their MM-DD form. The step from 2 to 5
    // comes from a day with two entries; the last date, at 19, also has two, at 20 and 21, which
    // makes 22 rows.
    for (int date : {0, 2, 5, 7, 9, 11, 13, 15, 17, 19})
        EXPECT_TRUE(served[date].size() == 5 && served[date][2] == '-') << date << ": " << served[date];
    // Only the end of the text is compared, because the time in front is that of the join made by
    // this test run.
    EXPECT_TRUE(served[1].ends_with(")용사김철수님이 길드에 가입했습니다.")) << served[1];
    EXPECT_EQ(served[3], "(20:30:00)기사님의 등급이 기사(으)로 변경되었습니다.") << "a day's entries share its date row";
    EXPECT_EQ(served[4], "(20:00:00)길드 레벨이 올랐습니다.");
    EXPECT_EQ(served[6], "(18:00:00)떠돌이님이 길드를 떠났습니다.");
    EXPECT_EQ(served[8], "(09:00:00)떠돌이님이 길드에 가입했습니다.");
    EXPECT_EQ(served.back(), "(09:00:00)부단장님이 길드에 가입했습니다.") << "the oldest last";

    // The rules on histories of our own: entry types on one day, and more days than a page holds.
    Fill(popup, {Entry(1, "가", "2026-03-01 10:00:00"), Entry(1, "나", "2026-03-01 11:00:00"),
                 Entry(3, "다", "2026-03-01 12:00:00"), Entry(4, "", "2026-03-02 08:00:00"),
                 Entry(1, "라", "2026-03-02 09:00:00")});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"03-01", "(10:00:00)가님이 길드에 가입했습니다.",
                                                "(11:00:00)나님이 길드에 가입했습니다.", "(12:00:00)다님이 길드를 떠났습니다.",
                                                "03-02", "(08:00:00)길드 레벨이 올랐습니다.",
                                                "(09:00:00)라님이 길드에 가입했습니다."}));

    // A page of entries each on a day of its own fills a date row and an entry row per day; past
    // the grid's rows the fill ends (more than a page holds, which no reply sends).
    const auto days = [](int count) {
        std::vector<T_WEB_GLOBAL_GUILD_HISTORY> entries;
        for (int d = 1; d <= count; ++d) {
            // The day is padded to two digits, as in a real date, so the 30 entries run from 05-01
            // to 05-30.
            const std::string day = (d < 10 ? "0" : "") + std::to_string(d);
            entries.push_back(Entry(4, "", "2026-05-" + day + " 08:00:00"));
        }
        return entries;
    };
    Fill(popup, days(30));
    auto rows = Rows();
    // Day d puts its date at row 2(d-1) and its entry one below, so day 30 takes rows 58 and 59. A
    // 31st day would need rows 60 and 61, which the grid doesn't have.
    ASSERT_EQ(rows.size(), 60u) << "thirty date rows and thirty entries";
    EXPECT_EQ(rows[58], "05-30");
    EXPECT_EQ(rows[59], "(08:00:00)길드 레벨이 올랐습니다.");
    Fill(popup, days(31));
    rows = Rows();
    ASSERT_EQ(rows.size(), 60u) << "the grid's rows";
    EXPECT_EQ(rows[58], "05-30") << "the thirty-first day is past the grid";
}

TEST_F(GuildHistoryTest, AHistoryLongerThanItsPanelScrollsAndEveryFillStartsAtTheTop) {
    MakeMember(1);
    OpenGuild();
    ASSERT_TRUE(screen.Click(G("GuildView/HistoryButton")));
    Settle();
    auto* view = screen.Find(G("History/List"))->GetComponent<engine::ScrollView>();
    ASSERT_NE(view, nullptr) << "the rows sit in a scroll view";
    // Without more content than panel there would be nothing to drag, and the check after the drag
    // would say nothing about scrolling.
    ASSERT_GT(view->ContentBounds().Size().y, view->ViewBounds().Size().y) << "the guild's days make more rows than the panel shows";
    // The position at the first opening is kept as the measure of "top", so the test doesn't
    // depend on which value the scroll view uses for it.
    const float top = view->DragAmount().y;
    ASSERT_TRUE(screen.Drag(G("History/List"), {0, 150}));
    EXPECT_NE(view->DragAmount().y, top) << "dragged down the list";

    ASSERT_TRUE(screen.Click(G("History/HistoryClose")));
    engine.AdvanceSeconds(0.5); // the closing tween
    EXPECT_FALSE(screen.Active(G("History")));
    ASSERT_TRUE(screen.Click(G("GuildView/HistoryButton")));
    Settle();
    ASSERT_TRUE(screen.Active(G("History")));
    // The view found at the first opening is read again, which relies on the popup being hidden
    // and shown rather than rebuilt. The list was left scrolled, so only the new fill can have
    // brought it back.
    EXPECT_FLOAT_EQ(view->DragAmount().y, top) << "the history opened again starts at the top";
    // Each opening asks the server again; the history from the first one isn't reused.
    EXPECT_EQ(Sent("VHGuild/GetGuildHistory"), 2);
}

TEST_F(GuildHistoryTest, EntryTextsByTheirType) {
    // The added type wants three values. The entry "가/나" below brings only two, and its text is
    // then shown with all placeholders unfilled instead of half filled.
    GuildHistoryDB three;
    three.history_index = 9;
    three.param_count = 3;
    three.string_kr = "{0}-{1}-{2}";
    GX::gd->dicGuildHistoryDB.TryAdd(9, three);
    struct Case {
        T_WEB_GLOBAL_GUILD_HISTORY entry;
        std::string text;
    };
    // The other cases are fallbacks too. Type 77 has no row and gives a fixed text without a time.
    // Grade 4 is replaced by its name from the grade table, while grade 9 has no row and stays a
    // number. The date "2026" is too short to hold a time, so the brackets are empty.
    for (const Case& c : {
             Case{Entry(77, "가", "2026-03-01 10:00:00"), "Unknwon History Type"},
             Case{Entry(2, "기사/4", "2026-03-01 10:30:00"), "(10:30:00)기사님의 등급이 부길드장(으)로 변경되었습니다."},
             Case{Entry(2, "기사/9", "2026-03-01 10:30:00"), "(10:30:00)기사님의 등급이 9(으)로 변경되었습니다."},
             Case{Entry(9, "가/나", "2026-03-01 10:30:00"), "(10:30:00){0}-{1}-{2}"},
             Case{Entry(4, "", "2026"), "()길드 레벨이 올랐습니다."},
         })
        EXPECT_EQ(GuildHistorySlot::EntryText(c.entry), c.text) << c.entry.message;
}

TEST_F(GuildHistoryTest, AttendanceIsClaimedOnceAndItsRewardSkipsGuildExperience) {
    MakeMember(1);
    OpenGuild();
    // The balance is read before the claim, since the claim adds to the same field.
    const std::int64_t gold = GX::pd->gold;
    EXPECT_EQ(screen.Text(G("GuildView/Attend/AttendCaption")), "출석 체크");
    EXPECT_TRUE(screen.Active(G("GuildView/Attend/AttendNoti")));
    ASSERT_TRUE(screen.Click(G("GuildView/Attend")));
    Settle();
    engine.AdvanceSeconds(0.5);
    // is_attend is 1 while the reward can still be claimed and 0 afterwards. The default of 1
    // makes a missing field fail the check.
    EXPECT_EQ(MemberRow(kPlayer).value("is_attend", 1), 0);
    EXPECT_TRUE(screen.Active(G("AttendReward")));
    EXPECT_TRUE(screen.Active(G("AttendReward/RewardValue0")));
    EXPECT_EQ(screen.Text(G("AttendReward/RewardValue0")), "1000") << "the gold; the guild experience is skipped";
    EXPECT_FALSE(screen.Active(G("AttendReward/RewardValue1")));
    EXPECT_GT(GX::pd->gold, gold);
    EXPECT_EQ(screen.Text(G("GuildView/Attend/AttendCaption")), "수령 완료");
    EXPECT_TRUE(screen.Active(G("GuildView/Attend/AttendDone")));
    EXPECT_FALSE(screen.Active(G("GuildView/Attend/AttendNoti")));

    screen.PressBack(); // the reward popup
    engine.AdvanceSeconds(0.5);
    ClearToast();
    // The button can still be clicked after the claim. The second click is answered by a toast on
    // the client, and the count of one shows that it never reached the server.
    ASSERT_TRUE(screen.Click(G("GuildView/Attend")));
    Settle();
    EXPECT_EQ(Toast(), "이미 보상을 받았습니다.");
    EXPECT_EQ(Sent("VHGuild/GuildAttendReward"), 1);
}

TEST_F(GuildHistoryTest, TheExperienceGaugeFollowsTheNextLevelsExperience) {
    MakeMember(1);
    PopGuild& popup = OpenGuild();
    EXPECT_EQ(screen.Text(G("GuildView/GuildExp")), "3500 / 7000");
    struct Case {
        int level, exp;
        float scale;
        std::string label;
    };
    // The member is copied so that it can be passed to each redraw and later be turned into a
    // stranger without changing the stored record.
    const auto member = *GX::pd->GetMyGuildMemberData();
    // At level 3 the next level needs 7000, so 1750 gives a quarter of the gauge. Level 9 has no
    // row: gauge and label keep what the case before drew, which is why it expects 20000 / 15000
    // and must come straight after the level 5 case.
    for (const Case& c : {Case{3, 7000, 0.0f, "7000 / 7000"}, Case{3, 8000, 1.0f, "8000 / 7000"},
                          Case{3, 1750, 0.25f, "1750 / 7000"}, Case{5, 20000, 1.0f, "20000 / 15000"},
                          Case{9, 10, 1.0f, "20000 / 15000"}}) {
        // Each case starts from a copy of the stored guild, so only the level and the experience
        // differ between cases.
        T_WEB_GUILD_INFO g = *GX::pd->GetMyGuildInfoData();
        g.guild_level = c.level;
        g.guild_exp = c.exp;
        popup.InitGuildLobbyMain(&g, &member);
        EXPECT_FLOAT_EQ(popup.objGuildEXPGage->GetTransform().LocalScale().x, c.scale) << c.level << " " << c.exp;
        EXPECT_EQ(screen.Text(G("GuildView/GuildExp")), c.label) << c.level << " " << c.exp;
    }
    EXPECT_EQ(LogCount("Error Guild Level Guild UID == 11"), 1) << "a level without rows leaves the gauge";
    // A member record whose grade has no row closes the screen instead of drawing.
    T_WEB_GUILD_MEMBER stranger = member;
    stranger.user_grade = 42;
    const T_WEB_GUILD_INFO g = *GX::pd->GetMyGuildInfoData();
    popup.InitGuildLobbyMain(&g, &stranger);
    // The popup goes away with its closing tween, so some time has to pass first. This part stands
    // last because no screen is left afterwards.
    engine.AdvanceSeconds(0.5);
    EXPECT_FALSE(screen.Active("Popups/PopGuild"));
}

} // namespace
