// Guild chat: the merge of a reply into the kept messages, the 3 s poll on the virtual clock
// (scaled by the time scale), sending, and how a message cell shows its writer and text.
// The merge first takes the server's own traffic (the player's message and the guild
// master's answer at the next poll); its other cases (a score of messages, messages older than
// the join, a writer of another guild, a colour-coded message) are fed by the test or written
// as a second account, since the shipped guilds hold none of them.
#include "GuildFixture.h"

#include "engine/ui/Controls.h"
#include "screens/guild/GuildChatSlot.h"
#include "screens/guild/PopGuildChatting.h"

namespace {

class GuildChatTest : public GuildTest {
protected:
    /// A member of the approval guild with the chat open from the guild view.
    PopGuildChatting& OpenChat() {
        MakeMember(1);
        OpenGuild();
        GX::pd->GetMyGuildMemberData()->regdate = "2026-02-01 00:00:00"; // joined before the test's messages
        EXPECT_TRUE(screen.Click(G("GuildView/Chat")));
        Settle();
        engine.AdvanceSeconds(0.5);
        server.ClearReceived();
        return *Pop().cPopGuildChat;
    }
    static T_WEB_GLOBAL_GUILD_CHATTING Message(std::int64_t uid, const std::string& regdate, int guild = kApprovalGuild) {
        T_WEB_GLOBAL_GUILD_CHATTING m;
        m.chat_uid = uid;
        m.guild_uid = guild;
        m.user_index = kMaster;
        m.user_grade = 5;
        m.portrait_edge = m.user_portrait = "~";
        m.hero_name = "단장";
        m.chat_value = "메시지" + std::to_string(uid);
        m.regdate = regdate;
        return m;
    }
    static std::vector<std::int64_t> Kept() {
        std::vector<std::int64_t> uids;
        for (const auto& m : GX::pd->listGuildChat)
            uids.push_back(m->chat_uid);
        return uids;
    }
    static std::string Cell(int i, const std::string& part) {
        return "Popups/PopGuildChatting/ChatTable/Row" + std::to_string(i) + (part.empty() ? "" : "/" + part);
    }
    void Say(int user, const std::string& text) {
        ASSERT_EQ(As(user, "VHGuild/InsertGuildChatting", {{"last_chat_index", "0"}, {"chat_value", text}}), 0);
    }
};

TEST_F(GuildChatTest, AReplyIsMergedNewestFirstAfterTheJoinTimeAndTrimmedToTheCells) {
    PopGuildChatting& chat = OpenChat();
    EXPECT_TRUE(Kept().empty()) << "the fixture's message was written before the player joined";
    // The player writes; the master's answer comes with the next poll and goes on top.
    ASSERT_TRUE(screen.Type("Popups/PopGuildChatting/ChatInput", "안녕하세요"));
    ASSERT_TRUE(screen.Click("Popups/PopGuildChatting/Send"));
    Settle();
    ASSERT_EQ(Kept().size(), 1u);
    const std::int64_t own = Kept().front();
    // The poll clock restarts here, so the three seconds until the next poll count from now.
    chat.m_fGuildChattingCheck = 0;
    engine.AdvanceSeconds(3.1);
    ASSERT_TRUE(Frames([&] { return screen.Text(Cell(0, "Message")) == "반가워요!"; }));
    Settle();
    ASSERT_EQ(Kept().size(), 2u);
    EXPECT_GT(Kept().front(), own);
    EXPECT_EQ(Kept().back(), own);
    EXPECT_EQ(screen.Text(Cell(0, "Name")), "길드장-단장");
    EXPECT_EQ(screen.Text(Cell(1, "Message")), "안녕하세요");
    EXPECT_EQ(GX::pd->GetLastGuildChattingIndex(), Kept().front());
    EXPECT_EQ(chat.m_n64LastChattingIndex, Kept().front());

    GX::pd->listGuildChat.clear();
    for (std::int64_t uid : {9, 8})
        GX::pd->listGuildChat.push_back(std::make_shared<T_WEB_GLOBAL_GUILD_CHATTING>(Message(uid, "2026-03-01 10:00:00")));
    const std::vector<T_WEB_GLOBAL_GUILD_CHATTING> reply{Message(12, "2026-03-02 10:00:02"),
                                                         Message(11, "2026-03-02 10:00:01"),
                                                         Message(10, "2026-03-02 10:00:00"),
                                                         Message(7, "2026-01-15 10:00:00")}; // before joining
    chat.Merge(&reply);
    EXPECT_EQ(Kept(), (std::vector<std::int64_t>{12, 11, 10, 9, 8}));
    EXPECT_EQ(GX::pd->GetLastGuildChattingIndex(), 12);
    EXPECT_EQ(chat.m_n64LastChattingIndex, 12);

    std::vector<T_WEB_GLOBAL_GUILD_CHATTING> many;
    for (std::int64_t uid = 40; uid > 20; --uid)
        many.push_back(Message(uid, "2026-03-03 10:00:00"));
    chat.Merge(&many);
    ASSERT_EQ(Kept().size(), 20u) << "one message a cell";
    EXPECT_EQ(Kept().front(), 40);
    EXPECT_EQ(Kept().back(), 21);

    // Without a member record nothing is taken; an empty reply keeps the list.
    const auto kept = Kept();
    GX::pd->SetMyGuildMemberData(nullptr);
    const std::vector<T_WEB_GLOBAL_GUILD_CHATTING> late{Message(50, "2026-03-04 10:00:00")};
    chat.Merge(&late);
    chat.Merge(nullptr);
    EXPECT_EQ(Kept(), kept);
}

// A colour code typed by a mate on another device is shown as typed, not as a colour.
TEST_F(GuildChatTest, TheSecondAccountsMessageArrivesWithTheThreeSecondPollAsTyped) {
    PopGuildChatting& chat = OpenChat();
    Say(kMaster, "[FF0000FF]hi[-]");
    server.ClearReceived();
    chat.m_fGuildChattingCheck = 0; // the poll clock counts from now
    engine.AdvanceSeconds(2.5);
    EXPECT_EQ(Sent("VHGuild/GetGuildLastChattingIndex"), 0);
    ASSERT_TRUE(Frames([&] { return screen.Active(Cell(0, "")); }));
    Settle();
    EXPECT_EQ(Sent("VHGuild/GetGuildLastChattingIndex"), 1);
    EXPECT_EQ(Sent("VHGuild/GetGuildChattingList"), 1);
    EXPECT_EQ(screen.Text(Cell(0, "Name")), "길드장-단장");
    EXPECT_EQ(screen.Text(Cell(0, "Message")), "[FF0000FF]hi[-]");
    EXPECT_EQ(screen.PlainText(Cell(0, "Message")), "[FF0000FF]hi[-]") << "a message does not recolour itself";
    EXPECT_EQ(engine::FindIn<engine::Sprite>(screen.Root(), Cell(0, "Bubble"))->color, engine::Color::White());
}

TEST_F(GuildChatTest, AMessageCellsBubbleGrowsAndShrinksWithItsLines) {
    PopGuildChatting& chat = OpenChat();
    Say(kMaster, "첫째 줄\n둘째 줄");
    chat.m_fGuildChattingCheck = 0; // the poll clock counts from now
    engine.AdvanceSeconds(3.1);
    ASSERT_TRUE(Frames([&] { return screen.Text(Cell(0, "Message")) == "첫째 줄\n둘째 줄"; }));
    Settle();
    auto* bubble = engine::FindIn<engine::Sprite>(screen.Root(), Cell(0, "Bubble"));
    auto* message = engine::FindIn<engine::Label>(screen.Root(), Cell(0, "Message"));
    ASSERT_TRUE(bubble && message);
    EXPECT_EQ(message->height, 2.0f * static_cast<float>(message->fontSize));
    const float twoLines = bubble->height;

    // The same cell given a one-line message: the bubble gives the line back.
    T_WEB_GLOBAL_GUILD_CHATTING one = Message(77, "2026-12-31 10:00:00");
    auto* cell = engine::FindIn<GuildChatSlot>(screen.Root(), Cell(0, ""));
    ASSERT_NE(cell, nullptr);
    cell->SetChattingSlot(one);
    EXPECT_EQ(bubble->height, twoLines - static_cast<float>(message->fontSize));
    // Lines wrap at the label's width: two widths of glyphs make two lines.
    cell->SetChattingSlot(Message(78, "2026-12-31 10:00:01"));
    one.chat_value = std::string(static_cast<std::size_t>(message->width / message->fontSize) * 2, 'x');
    cell->SetChattingSlot(one);
    EXPECT_EQ(bubble->height, twoLines);
}

TEST_F(GuildChatTest, ThePollFollowsTheTimeScale) {
    PopGuildChatting& chat = OpenChat();
    struct Case {
        float scale;
        double seconds;
        long polls;
    };
    for (const Case& c : {Case{2.0f, 1.4, 0}, Case{2.0f, 1.7, 1}, Case{0.0f, 10.0, 0}}) {
        chat.m_fGuildChattingCheck = 0; // each case's clock counts from its start
        server.ClearReceived();
        engine.GetTime().SetTimeScale(c.scale);
        engine.AdvanceSeconds(c.seconds);
        Settle();
        EXPECT_EQ(Sent("VHGuild/GetGuildLastChattingIndex"), c.polls) << c.scale << " " << c.seconds;
    }
    engine.GetTime().SetTimeScale(1.0f);
}

TEST_F(GuildChatTest, SendingNeedsTwoCharactersAndTheOwnBubbleIsYellow) {
    OpenChat();
    ASSERT_TRUE(screen.Type("Popups/PopGuildChatting/ChatInput", "a"));
    ASSERT_TRUE(screen.Click("Popups/PopGuildChatting/Send"));
    Settle();
    EXPECT_EQ(Sent("VHGuild/InsertGuildChatting"), 0);
    ASSERT_TRUE(screen.Type("Popups/PopGuildChatting/ChatInput", "안녕"));
    ASSERT_TRUE(screen.Click("Popups/PopGuildChatting/Send"));
    Settle();
    EXPECT_EQ(Sent("VHGuild/InsertGuildChatting"), 1);
    EXPECT_EQ(screen.Text(Cell(0, "Message")), "안녕");
    EXPECT_EQ(screen.Text(Cell(0, "Name")), "일반-용사김철수");
    EXPECT_EQ(engine::FindIn<engine::Sprite>(screen.Root(), Cell(0, "Bubble"))->color, engine::Color::FromRgba(0xFFDF7DFF));
    EXPECT_EQ(engine::FindIn<engine::TextInput>(screen.Root(), "Popups/PopGuildChatting/ChatInput")->value, "");
    // A message of someone who has left for another guild.
    PopGuildChatting& chat = *Pop().cPopGuildChat;
    const std::vector<T_WEB_GLOBAL_GUILD_CHATTING> other{Message(900, "2026-12-31 10:00:00", kOpenGuild)};
    chat.Merge(&other);
    chat.Draw();
    EXPECT_EQ(screen.Text(Cell(0, "Name")), "[이전 길드 멤버]-단장");
}

TEST_F(GuildChatTest, TheLobbyChatButtonNeedsAGuild) {
    Enter();
    Settle();
    engine.AdvanceSeconds(1.5);
    server.ClearReceived();
    ASSERT_TRUE(screen.Click("UI/Menu/GuildChat"));
    Settle();
    EXPECT_EQ(Toast(), "길드에 가입 되어야만 채팅이 가능 합니다.");
    EXPECT_EQ(Sent("VHGuild/GetGuildChattingList"), 0);
    EXPECT_FALSE(screen.Active("Popups/PopGuildChatting"));
}

} // namespace
