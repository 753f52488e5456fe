// Five screens opened from the lobby's menu and closed by their buttons, by taps from boot on
// against the local server, play their opening and closing tweens; while a tween runs the
// popup animation lock holds every other tap.
#include "ScriptFixture.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/PopAnimCtrl.h"

#include <string>

namespace {

using ScreenTweensScriptTest = VeteranScriptTest;

TEST_F(ScreenTweensScriptTest, TheFiveScreensTweenInAndOutHoldingTheAnimationLock) {
    struct Screen {
        const char* menu;  // the lobby menu button that opens it
        const char* popup; // below MainScene/Popups
    };
    PlayFromTheLobby("wait 1.5\n"); // the lobby's own opening tweens end
    if (HasFatalFailure()) return;
    // Frames until the lock is set, then until it is let go; -1 when either never happens. A
    // frame goes through the script, which also lets the server's replies in.
    const auto frame = [&] { Play("wait 0.016\n"); };
    const auto lockedFrames = [&] {
        for (int frames = 0; !PopAnimCtrl::isAnimLock; frame())
            if (++frames > 600 || HasFatalFailure()) return -1;
        int held = 0;
        for (; PopAnimCtrl::isAnimLock; frame())
            if (++held > 600 || HasFatalFailure()) return -1;
        return held;
    };
    for (const Screen& s : {Screen{"Equip", "PopEquip"}, Screen{"Shop", "PopShop"}, Screen{"Month", "PopMonth"},
                            Screen{"Relic", "PopRelic"}, Screen{"Extraction", "PopAlchemy"}}) {
        SCOPED_TRACE(s.popup);
        const std::string popup = std::string("MainScene/Popups/") + s.popup;
        Play(std::string("click MainScene/UI/Menu/") + s.menu + "\n");
        if (HasFatalFailure()) return;
        EXPECT_GT(lockedFrames(), 1) << "the opening tween runs over frames under the lock";
        const engine::GameObject* shown = engine.FindObject(popup);
        ASSERT_NE(shown, nullptr) << "open";
        Play("click " + popup + "/Close\n");
        if (HasFatalFailure()) return;
        EXPECT_GT(lockedFrames(), 1) << "the closing tween runs over frames under the lock";
        frame();
        EXPECT_EQ(engine.FindObject(popup), nullptr) << "closed once its tween ended";
    }
}

} // namespace
