/*
 * Checks two kinds of popups: those that push themselves on PopStack when activated, and battle
 * popups that pause the stage instead. The stack closes from the top, either by hiding the popup
 * or by running its closeCallBack, which then has to remove the entry itself. The back key closes
 * one popup per press and is ignored while the animation lock is held. Battle popups stay off the
 * stack, and the stage runs again when the last of them hides.
 */
#include "ui/PopStack.h"

#include "app/MainScene.h"
#include "battle/GameManager.h"
#include "battle/PopupStagePauseInstall.h"
#include "engine/ui/Controls.h"
#include "support/EngineTest.h"
#include "support/ScreenHarness.h"
#include "ui/PopAnimCtrl.h"
#include "ui/PopBase.h"
#include "ui/PopEscapeKey.h"
#include "ui/PopSubBase.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

/// The lobby's use of the back key: one close per press, the quit dialog on an empty stack.
class BackKeyLobby : public engine::Component {
public:
    int quitOffers = 0;

private:
    // The lock is tested before the stack because a closing popup has already left the list while
    // its tween runs. Without that order, a second press would close the popup below or offer to
    // quit. A press made under the lock is dropped, not kept for later.
    void OnUpdate() override {
        if (!GetEngine().GetInput().BackKeyDown() || PopAnimCtrl::isAnimLock) return;
        if (PopStack::IsEmpty()) {
            ++quitOffers;
        } else {
            PopStack::Close();
        }
    }
};

/// A dialog that animates with the default controller.
class AnimatedDialog : public PopSubBase {
private:
    void OnShow() override {
        // The base step comes first: showing the popup pushes it and clears the lock, which Open
        // then takes for its tween.
        PopSubBase::OnShow();
        // The controller must already be on the object when the dialog is first shown, so the back
        // key test adds it before activation.
        auto* anim = GetComponent<PopAnimCtrl>();
        anim->Open();
        closeCallBack = [this, anim] {
            closeCallBack = nullptr;
            anim->Close();
        };
    }
};

class PopStackTest : public testing_support::EngineTest {
protected:
    // The list, the lock and the count of pausing popups are static, so values left by an earlier
    // test are cleared before the lobby is built.
    PopStackTest() {
        PopStack::popList.clear();
        PopAnimCtrl::isAnimLock = false;
        PopEscapeKey::shownPausing = 0;
        lobby = &engine.CreateObject("Lobby").AddComponent<BackKeyLobby>();
    }
    ~PopStackTest() override { PopStack::popList.clear(); }

    // The object is inactive while the component is added, so the popup is shown, and pushed, by
    // the later activation. Passing false returns it still hidden, for tests that must set a root,
    // a stage or a controller first; they then activate it themselves.
    template <class T>
    T& MakePopup(const std::string& name, bool active = true) {
        auto& object = engine.CreateObject(name);
        object.SetActive(false);
        auto& pop = object.AddComponent<T>();
        if (active) object.SetActive(true);
        return pop;
    }
    // Lists the entries from bottom to top, so the last one is what Peek returns.
    std::vector<PopStackBase*> Entries() const {
        std::vector<PopStackBase*> out;
        for (const auto& h : PopStack::popList)
            out.push_back(h.Get());
        return out;
    }

    BackKeyLobby* lobby = nullptr;
};

TEST_F(PopStackTest, ActivationPushesAndClearsTheLock) {
    // The lock is set by hand to show that a push clears it even when no tween is running.
    PopAnimCtrl::isAnimLock = true;
    EXPECT_TRUE(PopStack::IsEmpty());
    EXPECT_EQ(PopStack::Peek(), nullptr);
    // Peek and Pop give null on an empty list, so callers need no test beforehand.
    EXPECT_EQ(PopStack::Pop(), nullptr);
    auto& screen = MakePopup<PopBase>("Screen");
    auto& dialog = MakePopup<PopSubBase>("Dialog");
    EXPECT_FALSE(PopAnimCtrl::isAnimLock);
    EXPECT_EQ(Entries(), (std::vector<PopStackBase*>{&screen, &dialog}));
    EXPECT_EQ(PopStack::Peek(), &dialog);
    EXPECT_EQ(PopStack::Pop(), &dialog);
    EXPECT_TRUE(dialog.Owner().ActiveSelf()); // Pop only takes the entry
    EXPECT_EQ(Entries(), (std::vector<PopStackBase*>{&screen}));
}

TEST_F(PopStackTest, CloseActsOnTheTopWhoeverAsks) {
    auto& screen = MakePopup<PopBase>("Screen");
    auto& dialog = MakePopup<PopSubBase>("Dialog");
    screen.Close(); // the screen asks, but the dialog above it closes
    EXPECT_FALSE(dialog.Owner().ActiveSelf());
    EXPECT_TRUE(screen.Owner().ActiveSelf());
    EXPECT_EQ(Entries(), (std::vector<PopStackBase*>{&screen}));
}

TEST_F(PopStackTest, CloseAtRemovesOnlyThatEntry) {
    auto& a = MakePopup<PopSubBase>("A");
    auto& b = MakePopup<PopSubBase>("B");
    auto& c = MakePopup<PopSubBase>("C");
    // The middle entry is closed so that the neighbours on both sides can be seen to keep their
    // order.
    PopStack::CloseAt(b);
    EXPECT_FALSE(b.Owner().ActiveSelf());
    EXPECT_EQ(Entries(), (std::vector<PopStackBase*>{&a, &c}));
}

TEST_F(PopStackTest, CloseRunsTheCloseRoutineInstead) {
    auto& dialog = MakePopup<PopSubBase>("Dialog");
    int calls = 0;
    dialog.closeCallBack = [&] { ++calls; };
    PopStack::Close();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(dialog.Owner().ActiveSelf());
    EXPECT_EQ(PopStack::Peek(), &dialog); // the routine is responsible for the entry
}

TEST_F(PopStackTest, InitClosesOncePerEntryAndEmptiesTheList) {
    MakePopup<PopSubBase>("A");
    MakePopup<PopSubBase>("B");
    auto& keeper = MakePopup<PopSubBase>("Keeper");
    int calls = 0;
    // The routine only counts and leaves its entry on top, so all three closes reach Keeper and
    // neither A nor B is closed. Limiting the closes to the number of entries at the start is what
    // lets Init end; the list is then emptied regardless.
    keeper.closeCallBack = [&] { ++calls; }; // keeps its popup open
    PopStack::Init();
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(PopStack::IsEmpty());

    auto& a = MakePopup<PopSubBase>("C");
    auto& b = MakePopup<PopSubBase>("D");
    PopStack::Init();
    EXPECT_FALSE(a.Owner().ActiveSelf());
    EXPECT_FALSE(b.Owner().ActiveSelf());
    EXPECT_TRUE(PopStack::IsEmpty());
}

TEST_F(PopStackTest, DestroyedPopupsAreDroppedNeverUsed) {
    auto& screen = MakePopup<PopBase>("Screen");
    auto& dialog = MakePopup<PopSubBase>("Dialog");
    int calls = 0;
    // The routine would count a call if the stack still reached the destroyed dialog. Close has to
    // skip that entry and act on the screen below.
    dialog.closeCallBack = [&] { ++calls; };
    dialog.Owner().Destroy();
    engine.Frame();
    EXPECT_EQ(PopStack::Peek(), &screen);
    PopStack::Close();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(screen.Owner().ActiveSelf());
    EXPECT_TRUE(PopStack::IsEmpty());
}

TEST_F(PopStackTest, CloseButtonRefreshesTheLobbyOnlyWithItsRoot) {
    int refreshes = 0;
    // The static hook is replaced by a counter, so a refresh is seen without a real lobby reacting
    // to it.
    PopBase::sendLobbyRefresh = [&](const engine::Handle<MainScene>&) { ++refreshes; };
    auto& lobbyRoot = engine.CreateObject("MainScene").AddComponent<MainScene>();
    auto& withRoot = MakePopup<PopBase>("WithRoot", false);
    // The root is set before activation, so the popup already has it when it is shown.
    withRoot.main = &lobbyRoot;
    withRoot.Owner().SetActive(true);
    withRoot.OnClickClose();
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(withRoot.Owner().ActiveSelf());

    auto& orphan = MakePopup<PopBase>("Orphan");
    orphan.OnClickClose();
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(orphan.Owner().ActiveSelf());
    // The hook holds a reference to the local counter, so it must be cleared before the test
    // returns.
    PopBase::sendLobbyRefresh = nullptr;
}

TEST_F(PopStackTest, BackKeyClosesOnePopupPerPressThenOffersQuit) {
    testing_support::ScreenHarness screen(engine);
    auto& full = MakePopup<PopBase>("Screen", false);
    full.Owner().AddComponent<PopAnimCtrl>();
    full.Owner().SetActive(true);
    full.Owner().GetComponent<PopAnimCtrl>()->Open();
    full.closeCallBack = [&] {
        full.closeCallBack = nullptr;
        full.Owner().GetComponent<PopAnimCtrl>()->Close();
    };
    // The screen's opening has to end before the dialog appears, so the lock met by the first
    // press is the dialog's own.
    screen.Advance(0.5);
    auto& dialog = MakePopup<AnimatedDialog>("Dialog", false);
    dialog.Owner().AddComponent<PopAnimCtrl>();
    dialog.Owner().SetActive(true);

    screen.PressBack(); // during the opening: input waits
    EXPECT_TRUE(dialog.Owner().ActiveSelf());
    screen.Advance(0.5);
    // The opening is over, so this press starts the close: the entry goes at once and the object
    // follows when the tween ends.
    screen.PressBack();
    EXPECT_EQ(PopStack::Peek(), &full); // off the stack while its close tween runs
    EXPECT_TRUE(dialog.Owner().ActiveSelf());
    screen.PressBack(); // during the closing: input waits
    EXPECT_TRUE(full.Owner().ActiveSelf());
    screen.Advance(0.5);
    EXPECT_FALSE(dialog.Owner().ActiveSelf());
    screen.PressBack();
    screen.Advance(0.5);
    EXPECT_FALSE(full.Owner().ActiveSelf());
    EXPECT_EQ(lobby->quitOffers, 0);
    // With the stack empty and the lock free, the press reaches the quit branch for the first
    // time.
    screen.PressBack();
    EXPECT_EQ(lobby->quitOffers, 1);
}

class PopEscapeKeyTest : public PopStackTest {
protected:
    // The link between battle popups and the stage pause is installed before any of them is shown.
    PopEscapeKeyTest() {
        InstallPopupStagePause();
        stage = &engine.CreateObject("GameManager").AddComponent<GameManager>();
    }
    // The popup is returned hidden with its stage already set, because the pause happens at the
    // moment it is shown. Passing false leaves the stage handle unset.
    PopEscapeKey& BattlePopup(const std::string& name, bool withStage = true) {
        auto& pop = MakePopup<PopEscapeKey>(name, false);
        if (withStage) pop.gm = stage;
        return pop;
    }
    float Scale() { return engine.GetTime().TimeScale(); }

    GameManager* stage = nullptr;
};

TEST_F(PopEscapeKeyTest, PausesWhileShownAndTheBackKeyCloses) {
    // A normal speed of 2 tells a return to the stage's own speed apart from a plain reset to 1.
    stage->normalTimeScale = 2.0f;
    auto& pop = BattlePopup("Buff");
    pop.Owner().SetActive(true);
    EXPECT_TRUE(stage->bPause);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(PopStack::IsEmpty()); // battle popups are not on the stack
    testing_support::ScreenHarness screen(engine);
    screen.Frames(2);
    screen.PressBack();
    EXPECT_FALSE(pop.Owner().ActiveSelf());
    EXPECT_FALSE(stage->bPause);
    EXPECT_EQ(Scale(), 2.0f);
}

TEST_F(PopEscapeKeyTest, TheStageResumesOnlyWhenTheLastPopupHides) {
    auto& first = BattlePopup("First");
    auto& second = BattlePopup("Second");
    first.Owner().SetActive(true);
    second.Owner().SetActive(true);
    // One pausing popup is still shown after this, so the time scale must stay 0; only the second
    // close brings it back to 1.
    first.Close();
    EXPECT_TRUE(stage->bPause);
    EXPECT_EQ(Scale(), 0.0f);
    second.Close();
    EXPECT_FALSE(stage->bPause);
    EXPECT_EQ(Scale(), 1.0f);
}

TEST_F(PopEscapeKeyTest, ReturningStageKeepsItsSpeedAndAPopupWithoutStageTouchesNothing) {
    // While this flag is set, a popup still marks the stage as paused but leaves the time scale
    // alone.
    stage->isGoMainCorRunning = true;
    engine.GetTime().SetTimeScale(1.0f);
    auto& pop = BattlePopup("Continue");
    pop.Owner().SetActive(true);
    EXPECT_TRUE(stage->bPause);
    EXPECT_EQ(Scale(), 1.0f);
    pop.Close();
    EXPECT_FALSE(stage->bPause);

    stage->isGoMainCorRunning = false;
    // 0.5 is neither the paused 0 nor the normal 1, so a write of either value by the popup would
    // show.
    engine.GetTime().SetTimeScale(0.5f);
    auto& loose = BattlePopup("Loose", false);
    loose.Owner().SetActive(true);
    EXPECT_FALSE(stage->bPause);
    EXPECT_EQ(Scale(), 0.5f);
    loose.Close();
    EXPECT_EQ(Scale(), 0.5f);
}

} // namespace
