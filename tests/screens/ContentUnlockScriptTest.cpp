// A content unlocked by play, as the new player meets it: played by taps from boot on against the
// local server. The relics open with the second zone; before that their lobby button shows its
// lock and a tap on it tells how they open, their badge stays off; the zone road clears the
// second zone, the player leaves the stage for the lobby, the unlock notice announces the relics,
// their button shows its new mark, the first visit shows the relic guide and the next one the
// relic screen; a relic the stage earned lights their badge only once they are open.
#include "ScriptFixture.h"
#include "client/ClientScript.h"
#include "client/StageReport.h"
#include "client/StageScene.h"
#include "state/OpenManager.h"

#include <memory>

namespace {

class ContentUnlockScriptTest : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        // The stage scene the zone road loads and its progress lines, as the client's main has them.
        client::InstallStage(engine);
        report = std::make_unique<client::StageReport>(engine);
    }
    void TearDown() override {
        report.reset();
        ScriptTest::TearDown();
    }
    std::unique_ptr<client::StageReport> report;
    /// Shown on screen (the engine finds active objects only).
    [[nodiscard]] bool Active(std::string_view path) const { return engine.FindObject(path) != nullptr; }
};

TEST_F(ContentUnlockScriptTest, TheRelicsOpenWithTheSecondZoneAndTheLobbyAnnouncesThem) {
    PlayFromTheLobby(R"(shown MainScene/UI/Menu/Relic/Lock
click MainScene/UI/Menu/Relic/Lock
text MainScene/UI/LineMsg/Text 2번째 지역 클리어 시 개방
)");
    if (HasFatalFailure()) return;
    ASSERT_TRUE(OpenManager::Instance().IsLocked(10));
    EXPECT_FALSE(Active("MainScene/UI/Menu/Relic/Noti")) << "a locked content's badge stays off";
    EXPECT_FALSE(Active("MainScene/UI/Menu/Relic/Name"));

    // The zone road as the new player plays it: the first zone and the second, whose clear opens
    // the relics in the stage.
    const std::string_view road = client::NewPlayerScript();
    const std::size_t from = road.find("click MainScene/UI/Menu/Zone");
    const std::size_t to = road.find("said clear 3");
    Play(road.substr(from, to - from));
    if (HasFatalFailure()) return;
    Play(R"(shown GameScene/UIManager/OpenNotice
text GameScene/UIManager/OpenNotice/Desc 유물 컨텐츠가 열렸습니다.
click GameScene/UIManager/OpenNotice/Close
click GameScene/UIManager/Static_High_Panel/Top/Pause
shown GameScene/UIManager/PopPause
click GameScene/UIManager/PopPause/GoMain
scene MainScene
said lobby: the door is open
shown MainScene/Popups/PopUnlock
text MainScene/Popups/PopUnlock/Title 유물 획득
)");
    if (HasFatalFailure()) return;
    // A relic the stage earned is announced first; the relics are still locked, so their badge
    // stays off though a new relic waits.
    EXPECT_FALSE(Active("MainScene/UI/Menu/Relic/Noti"));
    Play(R"(click MainScene/Popups/PopUnlock/Close
text MainScene/Popups/PopUnlock/Title 메뉴가 활성화되었습니다.
text MainScene/Popups/PopUnlock/Name 유물
text MainScene/Popups/PopUnlock/Desc 유물 컨텐츠가 열렸습니다.
click MainScene/Popups/PopUnlock/Close
shown MainScene/UI/Menu/Relic/New
shown MainScene/UI/Menu/Relic/Noti
click MainScene/UI/Menu/Relic
shown MainScene/Popups/PopGuide/Infor/Contents/guide_relic
click MainScene/Popups/PopGuide/Close
click MainScene/UI/Menu/Relic
shown MainScene/Popups/PopRelic
)");
    if (HasFatalFailure()) return;
    EXPECT_FALSE(OpenManager::Instance().IsLocked(10));
    EXPECT_FALSE(Active("MainScene/UI/Menu/Relic/Lock"));
    EXPECT_FALSE(Active("MainScene/UI/Menu/Relic/New")) << "seen: the plain name";
    EXPECT_TRUE(Active("MainScene/UI/Menu/Relic/Name"));
}

} // namespace
