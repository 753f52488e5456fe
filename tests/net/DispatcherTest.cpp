// The reply dispatcher and the server errors, without the network.
#include "NetFixture.h"
#include "app/MainScene.h"
#include "ScriptedTransport.h"
#include "data/VHDEFINE.h"
#include "net/VHRecvManager.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPUIManager.h"
#include "battle/GameManager.h"
#include "battle/UIManager.h"

#include <algorithm>

namespace {

using Dispatch = VHRecvManager::Dispatch;
using Level = VHDEFINE::EWebErrorLevel;

// The cases here drive VHRecvManager at different depths. Some hand a reply text or a server error
// straight to it, others go through the sender, the engine log or a scripted transport. What the
// player would see is read back from popup, which points at the reboot popup of whichever scene a
// test builds.
class DispatcherTest : public NetFixture {
protected:
    // Routing goes by the pid argument, not by the PID inside the text: most replies below leave
    // PID out and are still handled. The view refers to json, which outlives the call.
    Dispatch Reply(int pid, const std::string& json) {
        return VHRecvManager::Instance().RecvDataProcess(pid, std::string_view(json));
    }

    // Builds a battle stage with its HUD and repoints popup at the HUD's own reboot popup. After
    // this call, checks on popup no longer see the one the fixture had set.
    GameManager& AddStage() {
        GX::gd->curScene = GameType::E_SceneType::GAME_PLAY;
        auto& stage = engine.CreateObject("GameManager").AddComponent<GameManager>();
        auto& hud = engine.CreateObject("UIManager").AddComponent<UIManager>();
        hud.cLineMsg = &engine.CreateObject("LineMsg").AddComponent<LineMsg>();
        hud.cPopReboot = &AddPopup(engine.GetScenes().Active(), hud.Owner());
        stage.um = &hud;
        popup = hud.cPopReboot.Get();
        return stage;
    }
};

TEST_F(DispatcherTest, RoutesByReplyIdToTheLastStoredCallback) {
    auto& recv = VHRecvManager::Instance();
    std::vector<std::string> calls;
    // Set replaces the stored callback rather than adding to it, so "first" must not appear in
    // calls.
    recv.callback_item_lock_item.Set([&](const auto&) { calls.push_back("first"); });
    recv.callback_item_lock_item.Set(
        [&](const T_WEB_ITEM_LOCK_ITEM& r) { calls.push_back("second " + std::to_string(r.item_uid)); });
    EXPECT_EQ(Reply(1206, R"({"PID":1206,"RCODE":0,"RDATA":{"item_uid":5,"tbl_user_item_list":[]}})"),
              Dispatch::Handled);
    EXPECT_EQ(calls, std::vector<std::string>{"second 5"});

    // Ids without a handler, a record that does not read, a missing record.
    EXPECT_EQ(Reply(1104, R"({"RDATA":{}})"), Dispatch::UnknownPid);
    EXPECT_EQ(Reply(9999, R"({"RDATA":{}})"), Dispatch::UnknownPid);
    // A text where the record holds a number fails the read. That is a different result from an
    // RDATA that is null or absent, which both count as a missing record.
    EXPECT_EQ(Reply(1206, R"({"RDATA":{"item_uid":"five"}})"), Dispatch::ReadFailed);
    EXPECT_EQ(Reply(1206, R"({"RDATA":null})"), Dispatch::MissingRecord);
    EXPECT_EQ(Reply(1206, R"({"PID":1206})"), Dispatch::MissingRecord);
    EXPECT_EQ(Reply(1206, "{"), Dispatch::ReadFailed);
    // The count still being one shows that none of the six replies above reached the callback. The
    // closed popup shows that the dispatcher reports these failures through its return value
    // alone.
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(popup->isOpen);

    // An empty slot drops the reply; slots survive a second reply untouched.
    recv.callback_item_lock_item.Clear();
    // Handled here means the record was read. It does not mean that anybody was listening.
    EXPECT_EQ(Reply(1206, R"({"RDATA":{"item_uid":6}})"), Dispatch::Handled);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(DispatcherTest, ScreenCallbacksDieWithTheirScreenOthersLive) {
    auto& recv = VHRecvManager::Instance();
    auto& screen = engine.CreateObject("PopEquip");
    int screenCalls = 0, chainCalls = 0;
    // Naming the screen as owner ties this callback to its life. The macro callback below has no
    // owner and has to survive the screen.
    recv.callback_item_lock_item.Set(screen, [&](const auto&) { ++screenCalls; });
    recv.callback_account_set_macro_user.Set([&](const auto&) { ++chainCalls; });
    // An empty RDATA object still counts as a record, unlike null, so the callback runs with the
    // fields absent.
    Reply(1206, R"({"RDATA":{}})");
    EXPECT_EQ(screenCalls, 1);

    screen.Destroy();
    engine.Frame(); // destruction happens at the end of the frame
    // The slot itself is emptied, so the next reply finds nothing to call instead of a lambda
    // belonging to a destroyed screen.
    EXPECT_FALSE(recv.callback_item_lock_item.IsSet());
    Reply(1206, R"({"RDATA":{}})");
    Reply(1016, R"({"RDATA":{"tbl_user":{"user_gold":1}}})");
    EXPECT_EQ(screenCalls, 1);
    EXPECT_EQ(chainCalls, 1);
}

TEST_F(DispatcherTest, ServerErrorsByCode) {
    auto& lobby = LoadLobby();
    // One error and what it should cause. A nullptr toast or slot means that none is expected, not
    // that it goes unchecked.
    struct Row {
        int code;
        int level;
        bool popup;
        const char* toast;
        const char* slot;
    };
    // The special codes win over their level: {-80000, 2} gives only a toast, although level 2
    // with an ordinary code opens the popup. Code -1 has no special case and goes by level alone,
    // where 4 and 0 open the popup while 8 and -1 show nothing.
    const Row rows[] = {
        {-19030201, 2, false, nullptr, "box"},
        {-19020201, 2, false, nullptr, "box"},
        {-10050201, 2, false, nullptr, "user"},
        {-80000, 2, false, "오류 : 열 수 없는 상자가 있습니다.", nullptr},
        {-80001, 2, false, "오류 : 열 수 없는 상자가 있습니다.", nullptr},
        {-1, 4, true, nullptr, nullptr},
        {-1, 0, true, nullptr, nullptr},
        {-1, 8, false, nullptr, nullptr},
        {-1, -1, false, nullptr, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.code) + " level " + std::to_string(row.level));
        // The popup and the toast keep their state between rows, so both are reset or a row could
        // pass on what the previous one showed.
        popup->isOpen = false;
        lobby.cLineMsg->lastMsg.clear();
        // This string lives for one row and the callbacks hold a reference to it, so both slots
        // are set again in each pass.
        std::string slotCalled;
        VHRecvManager::Instance().callback_error_duplicated_open_box.Set(
            [&](const auto&) { slotCalled = "box"; });
        VHRecvManager::Instance().callback_error_there_is_no_user.Set(
            [&](const auto&) { slotCalled = "user"; });
        VHRecvManager::Instance().HandlingError({row.code, row.level, "서버 메시지", "", ""});
        EXPECT_EQ(popup->isOpen, row.popup);
        if (row.popup) {
            EXPECT_EQ(popup->strContent, "서버 메시지");
            EXPECT_EQ(static_cast<int>(popup->eLevel), row.level);
        }
        // A missing toast is compared as an empty text, which also proves that rows without one
        // showed nothing.
        EXPECT_EQ(lobby.cLineMsg->lastMsg, row.toast ? row.toast : "");
        if (row.toast) {
            EXPECT_EQ(lobby.cLineMsg->lastSeconds, 1.0f);
        }
        EXPECT_EQ(slotCalled, row.slot ? row.slot : "");
    }
    // Without a box screen's callback the box codes show nothing at all.
    VHRecvManager::Instance().callback_error_duplicated_open_box.Clear();
    popup->isOpen = false;
    VHRecvManager::Instance().HandlingError({-19030201, 2, "x", "", ""});
    EXPECT_FALSE(popup->isOpen);
}

TEST_F(DispatcherTest, StageErrorsPauseAndMessageLevelsResumeOnClose) {
    auto& stage = AddStage();
    // The null-reward toast belongs to the lobby: during a stage it shows nothing.
    VHRecvManager::Instance().HandlingError({-80000, 2, "x", "", ""});
    EXPECT_TRUE(stage.um->cLineMsg->lastMsg.empty());
    EXPECT_FALSE(stage.bPause);

    VHRecvManager::Instance().HandlingError({-1, 0, "알림", "", ""});
    EXPECT_TRUE(popup->isOpen);
    EXPECT_EQ(popup->strSubTitle, "안내");
    EXPECT_TRUE(stage.bPause);
    // A scale other than 1 is set while the message is open, so the check after closing shows that
    // the close writes 1 back and does not merely leave the scale alone.
    engine.GetTime().SetTimeScale(0.5f);
    popup->OnClickClose();
    EXPECT_FALSE(stage.bPause); // closing the message resumes the stage
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);

    // A stage the player had paused stays paused.
    stage.SetPause(true);
    // The stage was already paused when this error came, so the close has to tell that pause from
    // its own and keep it.
    VHRecvManager::Instance().HandlingError({-1, 1, "알림", "", ""});
    popup->OnClickClose();
    EXPECT_TRUE(stage.bPause);
    // Two messages have been closed by now, yet only one page was opened in the whole test.
    EXPECT_EQ(engine.GetApplication().OpenedUrls().size(), 1u); // the community page
    // Resumed here so that the pause checked below can only come from the level 2 error.
    stage.SetPause(false);

    // Level 2: the close restarts at the title, emptying the in-flight list.
    std::vector<std::string> loaded;
    // The scene change is recorded instead of carried out, so the stage and its popup stay usable
    // for the checks after the close.
    GX::gd->loadScene = [&](const std::string& scene) { loaded.push_back(scene); };
    LogIn();
    devserver::Fault hold;
    // Holding the reply keeps the lock request in flight. Otherwise the list could be empty before
    // the close, and the check on it would prove nothing.
    hold.hold = true;
    server.SetFault("VHItem/LockItem", hold);
    VHSendManager::Instance().VHItemLockItem(1, 1);
    VHRecvManager::Instance().HandlingError({-1, 2, "재시작", "", ""});
    EXPECT_TRUE(stage.bPause);
    EXPECT_EQ(popup->strSubTitle, "게임 재시작");
    popup->OnClickClose();
    EXPECT_EQ(loaded, std::vector<std::string>{"TitleScene"});
    EXPECT_TRUE(VHSendManager::Instance().ListWWW().empty());
    // Lets the held request finish before the fixture is torn down.
    server.ReleaseHeld();
}

TEST_F(DispatcherTest, NetworkFailureInThePvpSceneStopsTheMatch) {
    PVPGameManager* pvp = nullptr;
    // The builder fills pvp and popup while the scene loads, so neither may be used for this scene
    // before Load. The UI tree is in place before the PVPGameManager component is added.
    engine.GetScenes().Register("PVPGameScene", [&](engine::Scene& scene) {
        engine::GameObject& root = scene.CreateObject("PVPGameManager");
        auto& ui = root.AddChild("UI Root").AddChild("UIManager").AddComponent<PVPUIManager>();
        ui.cPopReboot = &AddPopup(scene, ui.Owner());
        popup = ui.cPopReboot.Get();
        pvp = &root.AddComponent<PVPGameManager>();
    });
    engine.GetScenes().Load("PVPGameScene");
    GX::gd->curScene = GameType::E_SceneType::GAME_PVP;
    // Starting unpaused makes the later isPause check depend on the failure alone.
    pvp->SetPause(false); // a running battle
    platform::NetworkReachability::Override(false);
    VHSendManager::Instance().VHItemLockItem(1, 1);
    // No frame runs between the send and these checks: with the network unreachable, the sender
    // stops the match and opens the popup within the call itself.
    EXPECT_TRUE(pvp->isPause);
    EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f);
    EXPECT_TRUE(popup->isOpen);
    EXPECT_EQ(popup->strContent, "네트워크 연결을 확인해주세요.");
}

TEST_F(DispatcherTest, EngineErrorsBecomeClientLogLinesOnce) {
    VHRecvManager::Instance().RegisterLogHook();
    VHRecvManager::Instance().RegisterLogHook(); // a second registration adds nothing
    platform::Log::Warning("a warning");
    platform::Log::Message("a message");
    platform::Log::Write(platform::LogType::Exception, "boom", "at Stage.Update");
    platform::Log::Error("bad state");
    Settle();
    auto logs = ClientLogMessages();
    std::sort(logs.begin(), logs.end()); // two posts at once may arrive in either order
    // Of the four entries only the exception and the error are posted. Each line is the message, a
    // newline and the stack, so an error without a stack ends in the bare newline.
    EXPECT_EQ(logs, (std::vector<std::string>{"bad state\n", "boom\nat Stage.Update"}));
}

TEST_F(DispatcherTest, ReplyBodyWithATrailingNewlineReadsNormally) {
    LogIn();
    auto transport = std::make_unique<ScriptedTransport>();
    // The line break follows the enciphered text and is not part of it, so it has to be dropped
    // before deciphering.
    std::string body = VHDEFINE::AESEncrypt256(R"({"PID":1206,"RCODE":0,"RDATA":{"item_uid":3}})") + "\r\n";
    transport->Script("VHItem/LockItem", [body](platform::HttpRequest& r) {
        // The status line has to be supplied by hand, because a reply without one ends as a header
        // error before its body counts.
        r.headers["STATUS"] = "HTTP/1.1 200 OK";
        r.text = body;
    });
    // Swapped in after LogIn, since the script answers the lock request and nothing else.
    platform::HttpClient::Instance().SetTransport(std::move(transport));
    std::int64_t uid = 0;
    VHRecvManager::Instance().callback_item_lock_item.Set([&](const auto& r) { uid = r.item_uid; });
    VHSendManager::Instance().VHItemLockItem(3, 1);
    engine.Frame();
    EXPECT_EQ(uid, 3);
    EXPECT_FALSE(popup->isOpen);
}

TEST_F(DispatcherTest, ServerInformationGoesToTheBuiltInAddressOfTheEdition) {
    const std::pair<GameType::PlatformType, const char*> editions[] = {
        {GameType::PlatformType::GOOGLE, "server_info_url"},
        {GameType::PlatformType::IOS, "server_info_url"},
        {GameType::PlatformType::GOOGLE_GLOBAL, "server_info_url_global"},
    };
    for (const auto& [edition, key] : editions) {
        GX::gd->platformType = edition;
        EXPECT_EQ(VHSendManager::GetServerURL(), platform::DeploymentSettings::Instance().Require(key));
    }
    // Without two different addresses the loop above would pass even if the edition were ignored.
    EXPECT_NE(platform::DeploymentSettings::Instance().Require("server_info_url"),
              platform::DeploymentSettings::Instance().Require("server_info_url_global"));
}

} // namespace
