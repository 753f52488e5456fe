// The title's server list as the local server ships it, from boot on: a quiet, a smooth and a
// crowded server to pick, and a closed one listed without its select button; a server down
// for maintenance shows its notice and lets the player only quit; a server that no longer serves
// this version sends the player to the store.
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

/// A server information that stops the title: its state, the notice the server sends with it
/// and whether the popup's button opens the store before the quit.
struct ClosedService {
    const char* name;
    bool devserver::Options::*flag;
    const char* notice;
    bool opensStore;
};

class ClosedServiceScriptTest : public ScriptTest, public testing::WithParamInterface<ClosedService> {
protected:
    ClosedServiceScriptTest() : ScriptTest(Options()) {}
    static devserver::Options Options() {
        devserver::Options options;
        options.*GetParam().flag = true;
        return options;
    }
};

TEST_P(ClosedServiceScriptTest, TheServersNoticeEndsTheTitleInAQuit) {
    const ClosedService& service = GetParam();
    engine.GetScenes().Load("LogoScene");
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
    Play(std::string(R"(scene LogoScene
click LogoScene/PermissionManager/Canvas
scene TitleScene
click TitleScene/PopAgree/Check1
click TitleScene/PopAgree/Check2
click TitleScene/PopAgree/BtnOk
text TitleScene/PopReboot/Title Notice
)") + "text TitleScene/PopReboot/Content " + service.notice + "\ntext TitleScene/PopReboot/SubTitle 게임 종료\n");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Shown("TitleScene/PopServerSelect")) << "no server list behind the notice";
    Play("click TitleScene/PopReboot/BtnOk\n");
    if (HasFatalFailure()) return;
    EXPECT_TRUE(engine.GetApplication().QuitRequested());
    const auto& opened = engine.GetApplication().OpenedUrls();
    if (service.opensStore) {
        ASSERT_EQ(opened.size(), 1u) << "the store page opens";
        EXPECT_TRUE(opened.front().starts_with("https://")) << opened.front();
    } else {
        EXPECT_TRUE(opened.empty()) << opened.front();
    }
    for (const auto& r : server.Received())
        EXPECT_NE(r.path, "VHServer/GetServerList") << "the client asked for no server list";
}

INSTANTIATE_TEST_SUITE_P(
    States, ClosedServiceScriptTest,
    testing::Values(ClosedService{"Maintenance", &devserver::Options::maintenance,
                                  "서버 점검 중입니다. 점검이 끝난 뒤 다시 접속해 주세요.", false},
                    ClosedService{"Outdated", &devserver::Options::outdated,
                                  "새로운 버전이 나왔습니다. 스토어에서 업데이트한 뒤 다시 접속해 주세요.", true}),
    [](const testing::TestParamInfo<ClosedService>& info) { return std::string(info.param.name); });

} // namespace
