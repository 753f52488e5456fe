/*
 * Drives the lobby's reboot popup through its error levels and the wait indicator through its
 * time-outs. The fixture loads the lobby on a transport that answers nothing and records scene
 * restarts in a list, so a test can still look at the lobby after a restart was asked for. The
 * tests open the popup at a level, close it by its button or through the popup stack, then read
 * the popup, the stack, the time scale and the application's quit flag and opened addresses. The
 * wait indicator's tests build on the same fixture, because its time-out can reopen that popup.
 */
#include "AppFixture.h"
#include "app/MainScene.h"
#include "app/PreLoader.h"
#include "net/ScriptedTransport.h"
#include "platform/HttpClient.h"
#include "ui/PopSubBase.h"
#include "app/PopReboot.h"
#include "data/VHDEFINE.h"
#include "net/VHSendManager.h"
#include "wire/AccountRecords.h"

namespace {

using Level = VHDEFINE::EWebErrorLevel;

class ErrorLevelTest : public AppFixture {
protected:
    ErrorLevelTest() {
        // Replaces the real scene load, which would destroy the lobby and leave the pointers below
        // dangling. A test that wants the real load sets this hook to null.
        GX::gd->loadScene = [this](const std::string& scene) { restarts.push_back(scene); };
        auto info = std::make_shared<T_WEB_SERVER_INFORMATION>();
        info->community_url = "https://forum.example.invalid/";
        GX::pd->m_tServerInformation = info;
        // The lobby's start requests stay unanswered and are then dropped: these tests are
        // about the popups, not the exchanges.
        GX::pd->SetServerURL("http://127.0.0.1:9/");
        GX::pd->heroName = "용사"; // no name or kingdom popup at the start
        GX::pd->herokingdom = "griffon";
        platform::HttpClient::Instance().SetTransport(
            std::make_unique<ScriptedTransport>() /* nothing scripted: all held */);
        engine.GetScenes().Load("MainScene");
        engine.Frame();
        // Comes after the frame, so that what the lobby sent while loading and in its first frame
        // is dropped too.
        VHSendManager::ResetInstance();
        lobby = engine.FindComponent<MainScene>();
        popup = lobby->cPopReboot.Get();
        harness.SetRoot(lobby->Owner());
    }
    /// A popup of the lobby stack that is not the error popup.
    PopStackBase& OtherPopup() {
        // Adding the component is enough to put the popup on the stack; the tests find it there
        // without an open call.
        auto& object = engine.CreateObject("OtherPopup");
        auto& other = object.AddComponent<PopSubBase>();
        return other;
    }
    // The HTTP client is one instance for the whole process, so the transport that holds
    // everything must not stay for the next test.
    ~ErrorLevelTest() override { platform::HttpClient::Instance().SetTransport(nullptr); }

    std::vector<std::string> restarts;
    // Both pointers lead into the loaded scene and are good only as long as that scene lives.
    MainScene* lobby = nullptr;
    PopReboot* popup = nullptr;
};

// What one level must lead to. In each row exactly one of closes, restarts and quits is true,
// while url varies independently of them.
struct LevelCase {
    Level level;
    const char* subtitle;
    bool closes;   ///< the popup hides itself and the game goes on
    bool restarts; ///< back to the title
    bool quits;
    int url; ///< the page opened: 0 none, 1 the forum, 2 the store
};

const LevelCase kLevels[] = {
    {Level::MESSAGE, "안내", true, false, false, 0},
    {Level::MESSAGE_AND_OPEN_HOMEPAGE, "안내", true, false, false, 1},
    {Level::GOTO_TITLE_SCENE, "게임 재시작", false, true, false, 0},
    {Level::OPEN_HOME_AND_GOTO_TITLE_SCENE, "게임 재시작", false, true, false, 1},
    {Level::CLIENT_EXIT, "게임 종료", false, false, true, 0},
    {Level::CLIENT_EXIT_AND_OPEN_HOME_PAGE, "게임 종료", false, false, true, 1},
    {Level::CLIENT_EXIT_AND_OPEN_MARKET, "게임 종료", false, false, true, 2},
    {Level::PATCH, "패치 안내", false, false, true, 0},
};

// Runs each row twice, once per way of closing: eight levels and two ways give sixteen tests.
class EveryLevel : public ErrorLevelTest,
                   public ::testing::WithParamInterface<std::tuple<LevelCase, bool>> {};

TEST_P(EveryLevel, DoesWhatItSaysWithTheTimeScaleBackAtOne) {
    const auto& [c, backKey] = GetParam();
    engine.GetTime().SetTimeScale(0.0f); // the opener paused the game
    popup->SetAndOpenPopUp("안내", "내용", c.level);
    EXPECT_EQ(popup->strSubTitle, c.subtitle);
    EXPECT_EQ(popup->strContent, "내용");
    ASSERT_EQ(PopStack::Peek(), popup);
    // Both ways must end in the same effects, so the expectations below don't look at backKey.
    if (backKey)
        PopStack::Close(); // what the back key does: the stack closes its top
    else
        popup->OnClickClose(); // its button
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);
    EXPECT_EQ(restarts.size(), c.restarts ? 1u : 0u);
    EXPECT_EQ(engine.GetApplication().QuitRequested(), c.quits);
    const auto& urls = engine.GetApplication().OpenedUrls();
    const std::string expected = c.url == 1 ? "https://forum.example.invalid/" : VHDEFINE::GetMarketURL();
    // Asserted rather than expected, because urls[0] is read next and an empty list has no such
    // element.
    ASSERT_EQ(urls.size(), c.url ? 1u : 0u);
    if (c.url) {
        EXPECT_EQ(urls[0], expected);
    }
    // The quitting levels are left out: for them only the quit request counts, not the state of
    // the popup.
    if (c.closes || c.restarts) {
        EXPECT_FALSE(popup->Owner().ActiveSelf());
        EXPECT_TRUE(PopStack::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(ButtonAndBackKey, EveryLevel,
                         ::testing::Combine(::testing::ValuesIn(kLevels), ::testing::Bool()));

TEST_F(ErrorLevelTest, MessageLevelClosesItselfNotWhateverIsOnTop) {
    // Opening a popup that is already open must replace its level. If the first one lingered, the
    // close below would record a restart.
    popup->SetAndOpenPopUp("안내", "첫 번째", Level::GOTO_TITLE_SCENE);
    popup->SetAndOpenPopUp("안내", "두 번째", Level::MESSAGE);
    EXPECT_EQ(popup->strSubTitle, "안내") << "the later level wins";
    auto& other = OtherPopup();
    ASSERT_EQ(PopStack::Peek(), &other);
    // The popup now lies under the other one, so its button has to take it out of the middle of
    // the stack; closing the top would hide the wrong popup.
    popup->OnClickClose();
    EXPECT_FALSE(popup->Owner().ActiveSelf());
    EXPECT_TRUE(other.Owner().ActiveSelf()) << "the popup above stays";
    EXPECT_EQ(PopStack::Peek(), &other);
    EXPECT_TRUE(restarts.empty());
}

TEST_F(ErrorLevelTest, RestartEmptiesTheStackAndDropsTheNotices) {
    // Opened first, so it lies below the error popup and is closed only if the restart clears the
    // whole stack.
    auto& other = OtherPopup();
    GX::gd->relicObtainedList = {"R_1001"};
    popup->SetAndOpenPopUp("안내", "재시작", Level::GOTO_TITLE_SCENE);
    popup->OnClickClose();
    EXPECT_FALSE(other.Owner().ActiveSelf());
    EXPECT_TRUE(PopStack::IsEmpty());
    EXPECT_TRUE(GX::gd->relicObtainedList.empty());
    EXPECT_EQ(restarts, std::vector<std::string>{"TitleScene"});
}

TEST_F(ErrorLevelTest, ABackKeyRestartLoadsTheTitleWithoutTouchingTheGonePopup) {
    GX::gd->loadScene = nullptr; // the real load: the lobby and the popup in it are destroyed at once
    engine.GetTime().SetTimeScale(0.0f);
    popup->SetAndOpenPopUp("안내", "재시작", Level::GOTO_TITLE_SCENE);
    // A handle turns false when its object is destroyed, whereas the raw popup pointer must not be
    // read after the close.
    const engine::Handle<PopReboot> kept(popup);
    PopStack::Close();
    EXPECT_FALSE(kept);
    EXPECT_EQ(engine.GetScenes().ActiveName(), "TitleScene");
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);
    EXPECT_TRUE(PopStack::IsEmpty());
}

TEST_F(ErrorLevelTest, ServerForumAddressThatIsNotAWebPageFallsBackToTheBuildsOwn) {
    GX::pd->m_tServerInformation->community_url = "file:///etc/passwd";
    popup->SetAndOpenPopUp("안내", "포럼", Level::MESSAGE_AND_OPEN_HOMEPAGE);
    popup->OnClickClose();
    ASSERT_EQ(engine.GetApplication().OpenedUrls().size(), 1u);
    // rfind with position 0 matches only at the start, so this is a test for the prefix.
    EXPECT_EQ(engine.GetApplication().OpenedUrls()[0].rfind("https://", 0), 0u);
}

class PreLoaderTest : public ErrorLevelTest {
protected:
    // The base constructor has already loaded the lobby when this initializer reads it.
    PreLoaderTest() : loader(lobby->preLoader.Get()) {
        EXPECT_NE(loader, nullptr) << "the lobby holds its wait indicator";
        EXPECT_EQ(loader->main.Get(), lobby);
        EXPECT_FALSE(loader->Owner().ActiveSelf());
    }
    PreLoader* loader = nullptr;
};

TEST_F(PreLoaderTest, TimeOutsByTypeAndTheReloadPopupTexts) {
    struct Case {
        PreLoader::E_Type type;
        double seconds;
        bool popupOpens;
    };
    for (const Case c :
         {Case{PreLoader::E_Type::NONE, 10.0, false}, Case{PreLoader::E_Type::RELOAD, 60.0, true}}) {
        SCOPED_TRACE(c.seconds);
        // Opened and closed once to leave known texts and a known level behind, which the time-out
        // popup must show again.
        popup->SetAndOpenPopUp("이전 제목", "이전 내용", Level::MESSAGE);
        popup->OnClickClose();
        // Toasts add up over both cases, so each case counts from its own start.
        const int toasts = lobby->cLineMsg->shownCount;
        loader->Show(PreLoader::E_NetState::EQUIP_LOCK, c.type);
        EXPECT_TRUE(GX::gd->isPreLoader);
        EXPECT_TRUE(GX::gd->IsConnecting());
        // Checks both sides of the limit: for NONE the indicator still shows at 9.5 seconds and is
        // gone at 10.5.
        Advance(c.seconds - 0.5);
        EXPECT_TRUE(loader->Owner().ActiveSelf());
        Advance(1.0);
        EXPECT_FALSE(loader->Owner().ActiveSelf());
        EXPECT_FALSE(GX::gd->isPreLoader);
        EXPECT_EQ(loader->netState, PreLoader::E_NetState::NONE);
        EXPECT_EQ(lobby->cLineMsg->shownCount, toasts + 1);
        EXPECT_EQ(popup->isOpen, c.popupOpens);
        EXPECT_EQ(popup->Owner().ActiveSelf(), c.popupOpens);
        if (c.popupOpens) {
            EXPECT_EQ(harness.PlainText("Popups/PopReboot/Title"), "이전 제목") << "the texts it held";
            EXPECT_EQ(harness.PlainText("Popups/PopReboot/Content"), "이전 내용");
            EXPECT_EQ(popup->eLevel, Level::MESSAGE) << "and the level it held";
            EXPECT_EQ(PopStack::popList.size(), 1u);
            popup->OnClickClose();
            EXPECT_FALSE(popup->Owner().ActiveSelf());
        }
    }
}

// Pins down that a time-out belongs to the show that started it: a second show changes only the
// state, and a hide cancels it.
TEST_F(PreLoaderTest, HideBeforeTheTimeOutAndASecondShowKeepsTheFirstTimeOut) {
    const int toasts = lobby->cLineMsg->shownCount;
    loader->Show(PreLoader::E_NetState::EQUIP_LOCK, PreLoader::E_Type::NONE);
    Advance(5.0);
    loader->Show(PreLoader::E_NetState::BANK_GET, PreLoader::E_Type::NONE);
    EXPECT_EQ(loader->netState, PreLoader::E_NetState::BANK_GET);
    // The clock is now 10.5 seconds after the first show but 5.5 after the second. Had the second
    // show restarted the ten seconds, the indicator would stay until 15.
    Advance(5.5);
    EXPECT_FALSE(loader->Owner().ActiveSelf()) << "the time-out of the first show";

    loader->Show(PreLoader::E_NetState::EQUIP_LOCK, PreLoader::E_Type::NONE);
    Advance(3.0);
    loader->Hide();
    // Runs well past the ten seconds of the hidden show; the single toast counted below is the one
    // from the first part.
    Advance(20.0);
    EXPECT_EQ(lobby->cLineMsg->shownCount, toasts + 1) << "no toast after the hide";
}

} // namespace
