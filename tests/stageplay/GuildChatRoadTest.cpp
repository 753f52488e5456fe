// The guild chat as a new member meets it, on the virtual clock the server tells the time by
// (a message stamped in the second of the join is older than the member and never shown):
// the player joins the guild that takes members at once, writes, and its master's answer
// arrives with the chat's poll.

#include "StagePlayFixture.h"

namespace stageplay {
namespace {

TEST_F(StagePlayTest, AGuildMateAnswersTheNewMembersChatMessageAtThePoll) {
    StartServer();
    ToTheLobby();
    const std::string chat = "MainScene/Popups/PopGuildChatting/";
    Play(R"(click MainScene/UI/Menu/Guild
shown MainScene/Popups/PopGuild/NoneGuild
click MainScene/Popups/PopGuild/GuildList/ListScroll/ListGrid/Row1/Join
shown MainScene/Popups/PopGuild/GuildView
wait 2
click MainScene/Popups/PopGuild/GuildView/Chat
shown MainScene/Popups/PopGuildChatting
)");
    Play("type " + chat + "ChatInput 안녕하세요\nclick " + chat + "Send\ntext " + chat +
         "ChatTable/Row0/Message 안녕하세요\ntext " + chat + "ChatTable/Row0/Message 반가워요!\ntext " + chat +
         "ChatTable/Row0/Name 길드장-즉시장\ntext " + chat + "ChatTable/Row1/Message 안녕하세요\n");
    EXPECT_EQ(Received("VHGuild/InsertGuildChatting").size(), 1u);
}

} // namespace
} // namespace stageplay
