// A lobby request whose reply the client refuses (a bad status, no status line, a body that
// does not decipher) opens the restart popup; the phone's back key answers it at once and the
// title's login reaches the lobby again. A phone left in the background for the shipped long
// pause opens it too, on the server clock's moved-on time.

#include "ScriptFixture.h"
#include "client/ClientScript.h"
#include "data/GameData.h"
#include "engine/Engine.h"
#include "state/GX.h"
#include "state/MgrTime.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST_F(ScriptTest, TheBackKeyAnswersTheRestartPopupOfARefusedReplyAtOnce) {
    PlayFromTheLobby("");
    ASSERT_FALSE(HasFatalFailure());
    devserver::Fault status;
    status.http_status = 500;
    server.SetFault("VHZone/EnterZone", status);
    Play("click MainScene/UI/Menu/Zone\nclick MainScene/Popups/PopZone/Join\nshown MainScene/Popups/PopReboot\n");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(runner->OpenErrorPopup(), "게임 재시작 / 안내: Web Error 입니다. 문의해주세요.");
    const double shown = engine.GetTime().UnscaledNow();
    Play("back\nscene TitleScene\n");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_LT(engine.GetTime().UnscaledNow() - shown, 5.0) << "the refused request held the back key";
    server.ClearFaults();
    Play("click TitleScene/BtnLogin\nclick TitleScene/PopNotice/Two/BtnClose\nscene MainScene\n"
         "said lobby: the door is open\n");
}

TEST_F(ScriptTest, TheLobbyLeftInTheBackgroundForTheLongPauseReturnsToTheTitle) {
    PlayFromTheLobby("");
    ASSERT_FALSE(HasFatalFailure());
    const double longPause = GX::gd->GetGlobalFloat(97);
    ASSERT_GT(longPause, 1.0);
    const std::int64_t before = MgrTime::Instance().GetCurrentTime();
    Play("suspend " + std::to_string(longPause - 1.0) + "\nwait 1\n");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(Shown("MainScene/Popups/PopReboot")) << "a shorter pause goes on in the lobby";
    EXPECT_GE(MgrTime::Instance().GetCurrentTime() - before, static_cast<std::int64_t>(longPause - 1.0))
        << "the server clock counts the time away";

    Play("suspend " + std::to_string(longPause) + "\nshown MainScene/Popups/PopReboot\n");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(runner->OpenErrorPopup(), "게임 재시작 / 안내: 장시간 입력이 없어 타이틀 화면으로 돌아 갑니다.");
    Play("click MainScene/Popups/PopReboot/Ok\nscene TitleScene\n");
}

} // namespace
