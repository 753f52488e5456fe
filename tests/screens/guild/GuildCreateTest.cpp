// Founding a guild (the checks in their order, one request and one payment for a double tap,
// a name the server has), renaming it for its price, and editing the notice.
#include "GuildFixture.h"
#include "support/JsonText.h"

namespace {

// Drives the create form, the rename editor and the notice editor through clicks and typed text,
// then compares three places: the toast or popup, the player data held in GX::pd, and the requests
// and rows on the test server. Local refusals are recognised by a Sent count that does not move,
// server refusals by a counted request that leaves money and guild as they were. The helpers
// depend on order: OpenForm comes before Pick and Create, and Affordable sets up the balance and
// level that the next press is judged by.
class GuildCreateTest : public GuildTest {
protected:
    // Expects a player without a guild, since the create tab sits under NoneGuild. A failing
    // ASSERT here returns from this helper only, and the calling test runs on.
    void OpenForm() {
        OpenGuild();
        ASSERT_TRUE(screen.Click(G("NoneGuild/TabCreate")));
        ASSERT_TRUE(screen.Active(G("Create")));
    }
    // Takes the first shape of a layer ("Line", "Front" or "Back"). The tab has to be clicked
    // first because the three layers share one shape grid.
    void Pick(const std::string& layer) {
        ASSERT_TRUE(screen.Click(G("Create/Tab" + layer)));
        ASSERT_TRUE(screen.Click(G("Create/ShapeLayer/ShapeGrid/Row0")));
    }
    /// Presses the create button; the toast it showed.
    std::string Create() {
        // Without clearing, a press that shows nothing would hand back the toast of the press
        // before it.
        ClearToast();
        EXPECT_TRUE(screen.Click(G("Create/CreateControls/CreateButton")));
        Settle();
        return Toast();
    }
    // Sets balance and level on the client and on the server alike, so a local check and the
    // server's answer work from the same numbers. In these tests level 15 is too low to found a
    // guild and 25 is enough.
    void Affordable(bool rich, int level) {
        GX::pd->oracle = rich ? 1000 : 0;
        GX::pd->heroData->Level = level;
        server.SetUserValue("user_oracle", rich ? 1000 : 0);
        server.SetUserValue("user_level", level);
    }
};

// Each step repairs just the check that failed last, so the next toast proves which check follows:
// length, characters, line, front, back, price, level.
TEST_F(GuildCreateTest, EachFailingCheckInOrderToastsAndSendsNothing) {
    OpenForm();
    Affordable(false, 15);
    EXPECT_EQ(Create(), "2글자 이상 입력해 주세요.");
    ASSERT_TRUE(screen.Type(G("Create/CreateControls/NameInput"), "새 길드"));
    EXPECT_EQ(Create(), "공백이나 특수 문자 없이 다시 입력해 주세요.") << "a space is refused";
    // Eight syllables are 24 bytes in UTF-8, so getting past the name rule shows that characters
    // are counted, not bytes.
    ASSERT_TRUE(screen.Type(G("Create/CreateControls/NameInput"), "가나다라마바사아"));
    EXPECT_EQ(Create(), "라인 엠블렘을 선택해 주세요") << "eight syllables pass the name rule";
    Pick("Line");
    EXPECT_EQ(Create(), "엠블렘을 선택해 주세요");
    Pick("Front");
    EXPECT_EQ(Create(), "엠블렘 배경을 선택해 주세요");
    Pick("Back");
    EXPECT_EQ(Create(), "재화가 부족 합니다.") << "the colours start at colour 100";
    // Until now both money and level were short and the price was reported; with 1000 in hand only
    // the level is left to fail.
    Affordable(true, 15);
    EXPECT_EQ(Create(), "레벨이 부족 합니다.");
    EXPECT_EQ(Sent("VHGuild/GuildCreate"), 0);
}

// Both clicks come before Settle, so the second lands without the test having waited for the first
// reply.
TEST_F(GuildCreateTest, ADoubleTapSendsOneRequestAndPaysOnce) {
    OpenForm();
    Affordable(true, 25);
    ASSERT_TRUE(screen.Type(G("Create/CreateControls/NameInput"), "새길드"));
    Pick("Line");
    Pick("Front");
    Pick("Back");
    ASSERT_TRUE(screen.Click(G("Create/CreateControls/CreateButton")));
    ASSERT_TRUE(screen.Click(G("Create/CreateControls/CreateButton")));
    Settle();
    ASSERT_EQ(Sent("VHGuild/GuildCreate"), 1);
    // The ordered parse keeps the keys as they were sent, which lets the comparison below fail on
    // a changed order as well as on a missing or extra key.
    const Json body = testing_support::ParseOrderedJson(Received("VHGuild/GuildCreate")[0].json);
    std::vector<std::string> keys;
    for (auto& [k, v] : body.items())
        keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"version", "session_id", "guild_name", "guild_mark_front", "guild_mark_line",
                                              "guild_mark_back", "guild_mark_front_color", "guild_mark_line_color",
                                              "guild_mark_back_color"}));
    EXPECT_EQ(body["guild_mark_front"], "7");
    EXPECT_EQ(body["guild_mark_line"], "4");
    EXPECT_EQ(body["guild_mark_back"], "1");
    // Pick chose shapes only, so this is the colour a layer has when the player picks none.
    EXPECT_EQ(body["guild_mark_line_color"], "100");
    // 1000 less one price of 500; a second payment would leave 0.
    EXPECT_EQ(GX::pd->oracle, 500) << "the price is taken once";
    EXPECT_TRUE(screen.Active(G("GuildView")));
    EXPECT_FALSE(screen.Active(G("Create")));
    EXPECT_EQ(screen.Text(G("GuildView/GuildName")), "새길드");
    EXPECT_EQ(screen.Text(G("GuildView/MyGrade")), "길드장");
    EXPECT_EQ(MemberRow(kPlayer).value("user_grade", 0), 5);
}

// The name belongs to the guild that MakeMember joins in the other tests. It passes the local
// checks, so one request goes out and the refusal is the server's.
TEST_F(GuildCreateTest, ANameTheServerHasIsRefusedAndChangesNothing) {
    OpenForm();
    Affordable(true, 25);
    ASSERT_TRUE(screen.Type(G("Create/CreateControls/NameInput"), "용맹기사단"));
    Pick("Line");
    Pick("Front");
    Pick("Back");
    ASSERT_TRUE(screen.Click(G("Create/CreateControls/CreateButton")));
    Settle();
    EXPECT_EQ(Sent("VHGuild/GuildCreate"), 1);
    EXPECT_TRUE(popup->Owner().ActiveSelf()) << "the error popup";
    EXPECT_EQ(GX::pd->oracle, 1000);
    EXPECT_FALSE(GX::pd->GetMyGuildInfoData());
    EXPECT_TRUE(MemberRow(kPlayer).is_null());
    EXPECT_TRUE(screen.Active(G("Create")));
}

TEST_F(GuildCreateTest, RenamingChecksTheRuleThePriceAndTheServerAndClosesOnSuccess) {
    MakeMember(4);
    // The master raises the player from grade 4 to 5 on the server before OpenGuild, so the screen
    // is opened with the new grade in place.
    ASSERT_EQ(As(kMaster, "VHGuild/ModifyMemberGrade",
                 {{"target_user_uid", std::to_string(kPlayer)}, {"target_user_grade", "5"}}),
              0);
    OpenGuild();
    Affordable(false, 25);
    ASSERT_TRUE(screen.Click(G("GuildView/NameButton")));
    engine.AdvanceSeconds(0.5);
    EXPECT_EQ(screen.Text(G("NameEditor/NamePriceValue")), "300");
    // Nine syllables, one over the limit, with a balance of 0: name and price are both wrong, and
    // the toast tells which is checked first.
    ASSERT_TRUE(screen.Type(G("NameEditor/NameEditInput"), "가나다라마바사아자"));
    ClearToast();
    ASSERT_TRUE(screen.Click(G("NameEditor/NameConfirm")));
    EXPECT_EQ(Toast(), "8글자 이하로 입력해 주세요.") << "the name rule before the price";
    ASSERT_TRUE(screen.Type(G("NameEditor/NameEditInput"), "새이름"));
    ASSERT_TRUE(screen.Click(G("NameEditor/NameConfirm")));
    EXPECT_EQ(Toast(), "재화가 부족 합니다.");
    Affordable(true, 25);
    // Another guild's name, which only the server can refuse; the balance now covers the price, so
    // the request is sent.
    ASSERT_TRUE(screen.Type(G("NameEditor/NameEditInput"), "즉시가입단"));
    ASSERT_TRUE(screen.Click(G("NameEditor/NameConfirm")));
    Settle();
    EXPECT_TRUE(popup->Owner().ActiveSelf()) << "a taken name: the error popup";
    EXPECT_EQ(popup->strContent, "이미 사용 중인 길드 이름입니다.");
    EXPECT_EQ(GX::pd->GetMyGuildInfoData()->guild_name, "용맹기사단");
    EXPECT_EQ(GX::pd->oracle, 1000);
    EXPECT_TRUE(screen.Active(G("NameEditor")));
    ASSERT_TRUE(screen.Click("Popups/PopReboot/Ok")); // the player reads the message
    ASSERT_TRUE(screen.Type(G("NameEditor/NameEditInput"), "새이름"));
    ASSERT_TRUE(screen.Click(G("NameEditor/NameConfirm")));
    Settle();
    engine.AdvanceSeconds(0.5);
    // The taken name and the accepted one. The two attempts stopped by the local checks sent
    // nothing.
    EXPECT_EQ(Sent("VHGuild/ModifyGuildName"), 2);
    EXPECT_EQ(screen.Text(G("GuildView/GuildName")), "새이름");

    // 1000 less 300, so the refused request cost nothing.
    EXPECT_EQ(GX::pd->oracle, 700);
    EXPECT_FALSE(screen.Active(G("NameEditor")));
}

// Grade 3 is refused the name editor but may edit the notice.
TEST_F(GuildCreateTest, TheNoticeEditorTakesLettersDigitsAndLinesOnlyAndStaysOpen) {
    MakeMember(3);
    OpenGuild();
    ClearToast();
    ASSERT_TRUE(screen.Click(G("GuildView/NameButton")));
    EXPECT_EQ(Toast(), "권한이 없습니다.");
    EXPECT_FALSE(screen.Active(G("NameEditor")));
    ASSERT_TRUE(screen.Click(G("GuildView/NoticeButton")));
    engine.AdvanceSeconds(0.5);
    ASSERT_TRUE(screen.Active(G("NoticeEditor")));
    for (const char* refused : {"출석!", "출석."}) {
        ClearToast();
        ASSERT_TRUE(screen.Type(G("NoticeEditor/NoticeInput"), refused));
        ASSERT_TRUE(screen.Click(G("NoticeEditor/NoticeConfirm")));
        EXPECT_EQ(Toast(), "사용할수 없는 문자가 있습니다.") << refused;
    }
    EXPECT_EQ(Sent("VHGuild/ModifyGuildNotice"), 0);
    // Spaces, digits and a line break pass here, although a guild name may not hold a space.
    ASSERT_TRUE(screen.Type(G("NoticeEditor/NoticeInput"), "매일 9시\n집합 2번"));
    ASSERT_TRUE(screen.Click(G("NoticeEditor/NoticeConfirm")));
    Settle();
    EXPECT_EQ(Toast(), "수정 되었습니다.");
    EXPECT_EQ(screen.Text(G("GuildView/Notice")), "매일 9시\n집합 2번");
    EXPECT_TRUE(screen.Active(G("NoticeEditor")));
    ASSERT_TRUE(screen.Type(G("NoticeEditor/NoticeInput"), ""));
    ASSERT_TRUE(screen.Click(G("NoticeEditor/NoticeConfirm")));
    Settle();
    EXPECT_EQ(Sent("VHGuild/ModifyGuildNotice"), 2) << "an empty notice is sent";
}

} // namespace
