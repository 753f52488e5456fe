// The lobby's expedition button by a tap against the local server: the board is not offered
// yet, so the button says so in the lobby's toast and opens no screen.
#include "../ScriptFixture.h"

namespace {

using ExpeditionButtonScriptTest = ScriptTest;

TEST_F(ExpeditionButtonScriptTest, TheExpeditionButtonSaysTheBoardIsBeingPrepared) {
    PlayFromTheLobby(R"(click MainScene/UI/Menu/Quest
text MainScene/UI/LineMsg/Text 업데이트 준비 중입니다.
)");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Shown("MainScene/Popups/PopQuest"));
}

} // namespace
