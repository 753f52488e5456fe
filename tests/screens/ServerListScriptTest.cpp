// The title's server list as the local server ships it, from boot on: a quiet, a smooth and a
// crowded server to pick, and a closed one listed without its select button; a server down
// for maintenance shows its notice and lets the player only quit.
#include "ScriptFixture.h"
#include "app/TitlePopups.h"
#include "client/ClientScript.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"

#include <memory>
#include <string>

namespace {

using ServerListScriptTest = ScriptTest;

TEST_F(ServerListScriptTest, TheListShowsEachServersCrowdingAndAClosedServerCannotBePicked) {
    const std::string grid = "TitleScene/PopServerSelect/Grid/";
    engine.GetScenes().Load("LogoScene");
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
    Play("scene LogoScene\nclick LogoScene/PermissionManager/Canvas\nscene TitleScene\n"
         "click TitleScene/PopAgree/Check1\nclick TitleScene/PopAgree/Check2\nclick TitleScene/PopAgree/BtnOk\n"
         "text " + grid + "Slot0/State 서버상태-한산\n"
         "text " + grid + "Slot1/State 서버상태-혼잡\n"
         "text " + grid + "Slot2/State 서버상태-원활\n"
         "text " + grid + "Slot3/Name 점검 서버\n"
         "text " + grid + "Slot3/State 서버상태-한산\n"
         "shown " + grid + "Slot2/Select\n");
    if (HasFatalFailure()) return;
    const engine::GameObject* closed = engine.FindObject(grid + "Slot3");
    ASSERT_NE(closed, nullptr);
    const auto* slot = closed->GetComponent<ServerListSlot>();
    ASSERT_TRUE(slot && slot->btnSelectServer);
    EXPECT_FALSE(slot->btnSelectServer->ActiveSelf()) << "a closed server cannot be picked";
    // The crowded server is picked as any open one: the title shows it as the player's.
    Play("click " + grid + "Slot1/Select\nsaid server ready: 인기 서버\n");
}

class MaintenanceScriptTest : public ScriptTest {
protected:
    MaintenanceScriptTest() : ScriptTest(Options()) {}
    static devserver::Options Options() {
        devserver::Options options;
        options.maintenance = true;
        return options;
    }
};

TEST_F(MaintenanceScriptTest, TheServersMaintenanceNoticeEndsTheTitleInAQuit) {
    engine.GetScenes().Load("LogoScene");
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
    Play(R"(scene LogoScene
click LogoScene/PermissionManager/Canvas
scene TitleScene
click TitleScene/PopAgree/Check1
click TitleScene/PopAgree/Check2
click TitleScene/PopAgree/BtnOk
text TitleScene/PopReboot/Title Notice
text TitleScene/PopReboot/Content 서버 점검 중입니다. 점검이 끝난 뒤 다시 접속해 주세요.
text TitleScene/PopReboot/SubTitle 게임 종료
)");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Shown("TitleScene/PopServerSelect")) << "no server list behind the notice";
    Play("click TitleScene/PopReboot/BtnOk\n");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(engine.GetApplication().QuitRequested());
    for (const auto& r : server.Received())
        EXPECT_NE(r.path, "VHServer/GetServerList") << "the client asked for no server list";
}

} // namespace
