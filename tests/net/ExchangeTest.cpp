// Exchanges against the local game server: every failure row of the sender and
// of the server errors, the session, the watchdog, the overlay and the client log.
#include "NetFixture.h"
#include "app/MainScene.h"
#include "ScriptedTransport.h"
#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "net/ShopRequests.h"
#include "net/VHRecvManager.h"
#include "net/VHSendRequest.h"
#include "support/JsonText.h"

namespace {

// Most exchanges here use the lock request. This one path sets its fault, scripts its reply and
// picks it out of what the server received.
constexpr const char* kLock = "VHItem/LockItem";
// The popup text for a broken reply: a web error, please contact us. The next one asks the player
// to check the network connection. Both are compared in full, so a change of wording in the client
// has to be made here too.
constexpr const char* kWebError = "Web Error 입니다. 문의해주세요.";
constexpr const char* kNetwork = "네트워크 연결을 확인해주세요.";

/// The lock request sent without the overlay (a background refresh).
inline constexpr VHRequest<VHItemLockItemBody, T_WEB_ITEM_LOCK_ITEM, VHItemSlots> kBackgroundLock{
    .path = "VHItem/LockItem", .pid = 1206, .overlay = false, .slot = &VHItemSlots::callback_item_lock_item};

using ExchangeTest = NetFixture;

TEST_F(ExchangeTest, SuccessStoresTheSessionShowsTheFirstMessageAndCallsTheSlot) {
    auto& lobby = LoadLobby();
    auto& toast = *lobby.cLineMsg;
    // Kept to show that the lock reply replaced the session: the server issues a new one with its
    // replies unless rotation is turned off.
    const std::string first = LogIn();
    devserver::Fault messages;
    messages.server_messages = {"점검 안내", "두번째"};
    server.SetFault(kLock, messages);

    std::vector<std::int64_t> locked;
    VHRecvManager::Instance().callback_item_lock_item.Set([&](const T_WEB_ITEM_LOCK_ITEM& r) {
        locked.push_back(r.item_uid);
        // The session of this reply is already held when its callback sends.
        VHSendManager::Instance().VHAccountSetMacroUser(7);
    });
    // The uid is above 4294967295, so it survives the trip only if the request, the reply and the
    // record all keep 64 bits.
    VHSendManager::Instance().VHItemLockItem(50000000001, 1);
    // The overlay and the connecting state are already on when the send returns, before any frame
    // has run.
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(VHSendManager::Instance().IsConnecting());
    // This has to wait for two exchanges, as the lock callback sends the macro request from inside
    // the reply.
    Settle();

    EXPECT_EQ(locked, std::vector<std::int64_t>{50000000001});
    EXPECT_EQ(toast.lastMsg, "점검 안내"); // the first message only
    EXPECT_EQ(toast.lastSeconds, 3.0f);
    EXPECT_TRUE(toast.bShown);
    EXPECT_FALSE(popup->isOpen);
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(VHSendManager::Instance().ListWWW().empty());
    EXPECT_NE(HeldSession(), first);
    // The server's latest session is the one from the macro reply, so this also shows that the
    // nested exchange stored its own.
    EXPECT_EQ(HeldSession(), server.Session());

    auto lock = Received(kLock);
    auto macro = Received("VHAccount/SetMacroUser");
    ASSERT_EQ(lock.size(), 1u);
    ASSERT_EQ(macro.size(), 1u);
    EXPECT_EQ(lock[0].violation, "");
    EXPECT_EQ(macro[0].violation, ""); // carried the session the lock reply brought
    // Number and decimal-text kinds as each request fixes them.
    EXPECT_NE(lock[0].json.find(R"("item_uid":50000000001,"lock_flag":1)"), std::string::npos)
        << lock[0].json;
    // The macro flag is passed as the number 7 but travels as text, while lock_flag above stays a
    // number.
    EXPECT_NE(macro[0].json.find(R"("macro_flag":"7")"), std::string::npos) << macro[0].json;
}

TEST_F(ExchangeTest, BeforeTheFirstSessionTheBodyCarriesNull) {
    VHSendManager::Instance().VHItemLockItem(4, 0);
    Settle();
    auto lock = Received(kLock);
    ASSERT_EQ(lock.size(), 1u);
    // The order of the fields is checked as well: version, then session_id, then the request's own
    // fields. The missing session is written as null and not left out.
    EXPECT_TRUE(lock[0].json.starts_with(R"({"version":"1.0.0","session_id":null,"item_uid":4,)"))
        << lock[0].json;
    EXPECT_EQ(lock[0].violation, "no session was issued"); // the server refuses it
    EXPECT_TRUE(popup->isOpen);
}

TEST_F(ExchangeTest, FailedRepliesEndAsTheirRowSays) {
    // One fault of the lock request and how it should end. The overlay field picks the sender:
    // true sends the normal request, false the background one.
    struct Row {
        const char* name;
        std::function<void(devserver::Fault&)> fault;
        bool overlay;
        const char* popup;    // nullptr: none
        const char* logStart; // nullptr: no client log line
        bool staysListed;
        bool newSession = false; // an envelope with RCODE 0 was read
    };
    // Whether the player waits decides some rows but not all. Unreadable JSON and a missing ERROR
    // open the popup only with the overlay, and are logged either way. A body that is not base64
    // opens it in both cases, and so does an error sent by the server, which adds no log line. An
    // unknown reply id ends silently.
    const Row rows[] = {
        {"http 500", [](auto& f) { f.http_status = 500; }, true, kWebError,
         "http error - Internal Server Error", false},
        {"not base64", [](auto& f) { f.body_not_base64 = true; }, true, kWebError, "http error - <html>",
         false},
        {"not base64, background", [](auto& f) { f.body_not_base64 = true; }, false, kWebError,
         "http error - ", false},
        {"bad json", [](auto& f) { f.bad_json = true; }, true, kWebError, "reply read error", false},
        {"bad json, background", [](auto& f) { f.bad_json = true; }, false, nullptr, "reply read error",
         false},
        {"no ERROR", [](auto& f) { f.rcode = 3, f.with_error = false; }, true, kWebError,
         "reply error without ERROR", false},
        {"no ERROR, background", [](auto& f) { f.rcode = 3, f.with_error = false; }, false, nullptr,
         "reply error without ERROR", false},
        {"no RDATA", [](auto& f) { f.no_rdata = true; }, true, kWebError, "reply without RDATA", false, true},
        {"server error", [](auto& f) { f.rcode = 3, f.error_message = "잘못된 요청", f.error_level = 2; },
         false, "잘못된 요청", nullptr, false},
        {"unknown reply id", [](auto& f) { f.pid = 9999; }, true, nullptr, nullptr, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        popup->isOpen = false;
        server.ClearReceived();
        VHSendManager::Instance().ClearListWWW();
        // The capture is evaluated once, when the lambda is made, so each row runs with a clock
        // that stands still, 100 later than in the row before.
        VHSendManager::Instance().realClock = [t = realNow += 100] { return t; };
        LogIn();
        // A new Fault for each row keeps one row's settings out of the next.
        devserver::Fault fault;
        row.fault(fault);
        server.SetFault(kLock, fault);
        int called = 0;
        VHRecvManager::Instance().callback_item_lock_item.Set([&](const auto&) { ++called; });

        if (row.overlay)
            VHSendManager::Instance().VHItemLockItem(1, 1);
        else
            VHSendManager::Instance().Send(kBackgroundLock, {1, 1});
        // Read after the send but before any reply is handled, so a difference later on can only
        // come from the lock exchange.
        const auto session = HeldSession();
        Settle();

        // The callback stays silent even in the rows whose envelope succeeded: one has no record
        // to pass on, the other no known id.
        EXPECT_EQ(called, 0);
        // A new session only from a reply whose envelope succeeded.
        EXPECT_EQ(HeldSession() != session, row.newSession);
        EXPECT_EQ(popup->isOpen, row.popup != nullptr);
        if (row.popup && popup->isOpen) {
            EXPECT_EQ(popup->strTitle, "안내");
            EXPECT_EQ(popup->strContent, row.popup);
            // The client's own failures use the same level as the server error row, which sends
            // level 2, so each popup offers the restart.
            EXPECT_EQ(popup->eLevel, VHDEFINE::EWebErrorLevel::GOTO_TITLE_SCENE);
            EXPECT_EQ(popup->strSubTitle, "게임 재시작");
        }
        auto logs = ClientLogMessages();
        EXPECT_EQ(logs.size(), row.logStart ? 1u : 0u);
        if (row.logStart && !logs.empty()) {
            EXPECT_TRUE(logs[0].starts_with(row.logStart)) << logs[0];
        }
        // Each row expects an empty list: a failed exchange must leave it, or the sender would go
        // on counting it as pending.
        EXPECT_EQ(VHSendManager::Instance().ListWWW().size(), row.staysListed ? 1u : 0u);
        EXPECT_FALSE(OverlayShown());
    }
}

TEST_F(ExchangeTest, TransportFailureProbesAndPostsItsLineOncePerRun) {
    // After a dropped connection the sender probes the network, and the answer decides whether a
    // log line is posted. Only the 204 row posts. A 503 or no answer at all, written as nullopt,
    // posts nothing, while the popup opens in all three rows.
    struct Row {
        const char* name;
        std::optional<int> probe;
        bool posts;
    };
    const Row rows[] = {
        {"probe 204", 204, true}, {"probe 503", 503, false}, {"probe dropped", std::nullopt, false}};
    GX::gd->curScene = GameType::E_SceneType::GAME_PLAY;
    auto& stage = engine.CreateObject("GameManager").AddComponent<GameManager>();
    auto& hud = engine.CreateObject("UIManager").AddComponent<UIManager>();
    stage.um = &hud;
    // The stage HUD shares the fixture's popup, so popup still observes the right object although
    // the current scene is a battle.
    hud.cPopReboot = popup;
    LogIn();
    // With a fixed session, server.Session() below is still the one the request carried. A rotated
    // one would be absent from the log line in any case, and that check would prove nothing.
    server.SetRotateSession(false);
    devserver::Fault drop;
    drop.drop_connection = true;
    server.SetFault(kLock, drop);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The mark that the line was posted lives in the sender, so a new instance starts a new
        // run for each row. The clock belongs to the instance too and has to be set again.
        VHSendManager::ResetInstance();
        VHSendManager::Instance().realClock = [this] { return realNow; };
        server.ClearReceived();
        server.SetProbeStatus(row.probe);
        popup->isOpen = false;
        // The previous row left the stage paused and the time at zero. Both are put back so that
        // this row has to cause them itself.
        stage.bPause = false;
        engine.GetTime().SetTimeScale(1);

        VHSendManager::Instance().VHItemLockItem(9, 1);
        Settle();
        ASSERT_TRUE(popup->isOpen);
        EXPECT_EQ(popup->strContent, kNetwork);
        EXPECT_EQ(popup->eLevel, VHDEFINE::EWebErrorLevel::GOTO_TITLE_SCENE);
        EXPECT_TRUE(stage.bPause);
        EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f);
        EXPECT_TRUE(VHSendManager::Instance().ListWWW().empty());
        EXPECT_FALSE(OverlayShown());
        auto logs = ClientLogMessages();
        ASSERT_EQ(logs.size(), row.posts ? 1u : 0u);
        if (row.posts) {
            EXPECT_TRUE(logs[0].starts_with("WWW Error ON - Error Messasge :  ")) << logs[0];
            EXPECT_NE(logs[0].find("Url : " + server.BaseUrl() + kLock), std::string::npos);
            EXPECT_NE(logs[0].find(R"("item_uid":9)"), std::string::npos); // the request as sent, deciphered
            // The line quotes the request with its session masked, and the check below makes sure
            // that the real one appears nowhere in it.
            EXPECT_NE(logs[0].find(R"("session_id":"***")"), std::string::npos);
            EXPECT_EQ(logs[0].find(server.Session()), std::string::npos);

            // A second failure of the run posts nothing more.
            server.ClearReceived();
            // Closed by hand so that the popup found open below belongs to the second failure: the
            // log line is limited to one a run, the popup is not.
            popup->isOpen = false;
            VHSendManager::Instance().VHItemLockItem(10, 1);
            Settle();
            EXPECT_TRUE(ClientLogMessages().empty());
            EXPECT_TRUE(popup->isOpen);
        }
    }
}

TEST_F(ExchangeTest, APurchaseTheServerAppliedBeforeClosingIsSentOnceAndFailsAsTransport) {
    LogIn();
    // An earlier exchange ends first, leaving a connection a client could keep for the next.
    VHSendManager::Instance().VHShopGetEventShopList(false);
    Settle();
    devserver::Fault cut;
    // The server books the purchase and then closes without an answer. From the client this looks
    // like a request that never arrived, and sending it again on a new connection would charge the
    // player twice.
    cut.close_before_reply = true;
    server.SetFault("VHShop/BuyShopItem", cut);
    // The balances are fixed so that the item can be paid for: 5000 oracle becomes 4950, and
    // 1,000,000 gold becomes 1,100,000.
    server.SetUserValue("user_oracle", 5000);
    server.SetUserValue("user_gold", 1000000);
    // Reads the account anew at each call, so the later checks see the server's current balance
    // and not a copy from before the purchase.
    auto money = [&](const char* field) { return server.Account()["tbl_user"][field].get<std::int64_t>(); };
    const auto oracle = money("user_oracle");
    const auto gold = money("user_gold");
    // The transport-failure line goes once a process: a fresh sender forgets it was posted.
    VHSendManager::ResetInstance();
    VHSendManager::Instance().realClock = [this] { return realNow; };
    server.ClearReceived();
    int replies = 0;
    VHRecvManager::Instance().callback_shop_buy_shop_item.Set([&](const auto&) { ++replies; });

    VHSendManager::Instance().VHShopBuyShopItem(501, 1); // 50 oracle for 100,000 gold
    Settle();
    ASSERT_EQ(Received("VHShop/BuyShopItem").size(), 1u);
    EXPECT_EQ(money("user_oracle"), oracle - 50); // charged once
    EXPECT_EQ(money("user_gold"), gold + 100000);
    // The money has moved on the server, but no reply reaches the client, so the shop callback
    // must not run.
    EXPECT_EQ(replies, 0);
    // The transport failure: the probe answered, so the line went; the restart popup.
    ASSERT_TRUE(popup->isOpen);
    EXPECT_EQ(popup->strContent, kNetwork);
    EXPECT_EQ(popup->eLevel, VHDEFINE::EWebErrorLevel::GOTO_TITLE_SCENE);
    const auto logs = ClientLogMessages();
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_TRUE(logs[0].starts_with("WWW Error ON - Error Messasge :  ")) << logs[0];
    EXPECT_NE(logs[0].find("Url : " + server.BaseUrl() + "VHShop/BuyShopItem"), std::string::npos);
    EXPECT_TRUE(VHSendManager::Instance().ListWWW().empty());
    EXPECT_FALSE(OverlayShown());
    // Nothing goes out again, however long the client runs.
    engine.AdvanceSeconds(30);
    Settle();
    EXPECT_EQ(Received("VHShop/BuyShopItem").size(), 1u);
    EXPECT_EQ(money("user_oracle"), oracle - 50);
}

TEST_F(ExchangeTest, SeamsReachWhatNoServerSends) {
    LogIn();
    // No network at all: the popup at once, nothing sent or listed.
    platform::NetworkReachability::Override(false);
    VHSendManager::Instance().VHItemLockItem(1, 1);
    // Checked without running a frame, because the refusal happens inside the send.
    EXPECT_TRUE(popup->isOpen);
    EXPECT_EQ(popup->strContent, kNetwork);
    EXPECT_TRUE(VHSendManager::Instance().ListWWW().empty());
    EXPECT_FALSE(OverlayShown());
    // Put back before the next part, which has to get as far as the transport.
    platform::NetworkReachability::Override(true);

    // A reply without a status line.
    auto transport = std::make_unique<ScriptedTransport>();
    // Ownership moves to the HTTP client below. This pointer stays usable only as long as that
    // transport remains installed.
    auto* scripted = transport.get();
    scripted->Script(kLock, [](platform::HttpRequest& r) { r.text = "x"; });
    // The failed lock posts a client log line through the same transport, so that path needs an
    // answer as well.
    scripted->Script("VHApi/InsertClientLog",
                     [](platform::HttpRequest& r) { r.headers["STATUS"] = "HTTP/1.1 200 OK"; });
    platform::HttpClient::Instance().SetTransport(std::move(transport));
    VHSendManager::Instance().VHItemLockItem(1, 1);
    // One frame fails the lock, takes it off the list and starts the log request, which is why the
    // list still holds one entry. The next frame answers the log request and empties it.
    engine.Frame();
    EXPECT_EQ(popup->strContent, "Http Header Error");
    EXPECT_EQ(VHSendManager::Instance().ListWWW().size(), 1u); // the failed lock leaves; the log line is sent
    ASSERT_EQ(scripted->started.size(), 2u);
    EXPECT_TRUE(scripted->started[1]->url.ends_with("VHApi/InsertClientLog"));
    engine.Frame();
    EXPECT_TRUE(VHSendManager::Instance().ListWWW().empty());
}

TEST_F(ExchangeTest, WatchdogEmptiesTheListAfterTwentyScaledSecondsAndLateRepliesStillCount) {
    LogIn();
    server.SetRotateSession(false);
    devserver::Fault hold;
    hold.hold = true;
    server.SetFault(kLock, hold);
    server.SetFault("VHAccount/SetMacroUser", hold);
    int called = 0;
    VHRecvManager::Instance().callback_item_lock_item.Set([&](const auto&) { ++called; });
    auto& sender = VHSendManager::Instance();
    sender.VHItemLockItem(1, 1);
    // Waits until the server really holds the request, so that releasing it later produces a
    // reply.
    ASSERT_TRUE(Frames([&] { return Received(kLock).size() == 1; })); // held by the server

    engine.GetTime().SetTimeScale(0); // a paused battle: the watchdog stands still
    // At time scale 0 even 3000 frames add nothing to the count.
    engine.Frames(3000);
    EXPECT_EQ(sender.ListWWW().size(), 1u);
    engine.GetTime().SetTimeScale(1);
    // Time is fed in by hand from here. The first 15 s are cancelled by the new request, so after
    // 20 more both exchanges are still listed although the first has waited 35. The limit itself
    // does not trigger, only going past it, as the extra 0.01 does. Steps of 0.5 are exact in a
    // float, so forty of them make exactly 20.
    for (int i = 0; i < 30; ++i)
        sender.Update(0.5f);         // 15 s
    sender.VHAccountSetMacroUser(1); // a new request restarts the count
    for (int i = 0; i < 40; ++i)
        sender.Update(0.5f); // 20 s: not beyond
    EXPECT_EQ(sender.ListWWW().size(), 2u);
    EXPECT_TRUE(sender.IsConnecting());
    sender.Update(0.01f);
    EXPECT_TRUE(sender.ListWWW().empty());
    EXPECT_FALSE(sender.IsConnecting());

    // The watchdog only empties the list and does not abort the requests, so the held replies
    // still arrive and the lock callback runs once.
    server.ReleaseHeld();
    Settle();
    EXPECT_EQ(called, 1); // a reply after the watchdog is still handled
    EXPECT_FALSE(popup->isOpen);
}

TEST_F(ExchangeTest, OverlayStaysWhileAnOverlayExchangeWaitsAndCommandsLeaveByIdentity) {
    LogIn();
    server.SetRotateSession(false);
    devserver::Fault hold;
    hold.hold = true;
    server.SetFault("VHAccount/SetMacroUser", hold);
    auto& sender = VHSendManager::Instance();
    sender.VHAccountSetMacroUser(1);      // with the overlay, held
    sender.Send(kBackgroundLock, {1, 1}); // without, answered
    // The background request finishes first and leaves the list, while the held one stays.
    ASSERT_TRUE(Frames([&] { return sender.ListWWW().size() == 1; }));
    // An exchange that took no overlay must not hide it when it ends. The overlay goes only with
    // the last exchange that asked for it.
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(sender.IsConnecting());
    EXPECT_EQ(sender.ListWWW()[0]->GetPath(), "VHAccount/SetMacroUser");
    server.ReleaseHeld();
    Settle();
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(sender.PendingOverlayExchanges(), 0);
}

TEST_F(ExchangeTest, EachReplyRemovesItsOwnCommandFromTheList) {
    LogIn();
    auto transport = std::make_unique<ScriptedTransport>();
    // Nothing is scripted on this transport, so both requests stay open until the test completes
    // one of them.
    auto* scripted = transport.get();
    platform::HttpClient::Instance().SetTransport(std::move(transport));
    auto& sender = VHSendManager::Instance();
    sender.VHItemLockItem(1, 1);
    sender.VHItemLockItem(2, 1);
    ASSERT_EQ(sender.ListWWW().size(), 2u);
    // A handle to the command itself, since both commands have the same path and could not be told
    // apart by it.
    auto first = sender.ListWWW()[0];
    // The second request to the same address completes first.
    auto& reply = *scripted->started[1];
    reply.headers["STATUS"] = "HTTP/1.1 200 OK";
    // Enciphered as the server would do it, so that the reply passes through the normal reading.
    reply.text = server.Encipher(R"({"PID":1206,"RCODE":0,"RDATA":{"item_uid":2}})");
    reply.Complete();
    engine.Frame();
    ASSERT_EQ(sender.ListWWW().size(), 1u);
    // Removal by address would have taken the first entry, as the two addresses are equal. The one
    // left must be the command whose reply is still due.
    EXPECT_EQ(sender.ListWWW()[0], first);
    EXPECT_TRUE(OverlayShown()); // the first overlay exchange still waits
}

TEST_F(ExchangeTest, ClientLogCarriesNoSecretsAndItsReplyIsNeverExamined) {
    devserver::Fault broken;
    // A reply that would open the popup for another request. If the log request examined its own
    // reply, a failing log could lead to yet another log line.
    broken.body_not_base64 = true;
    server.SetFault("VHApi/InsertClientLog", broken);
    // There is no login in this test: the log request has to work without a session.
    auto& sender = VHSendManager::Instance();
    sender.VHApiInsertClientLog(R"(login {"login_id":"player@mail","fcm_token":"tok"})");
    sender.VHApiInsertClientLog(R"(login {"login_id":"player@mail","fcm_token":"tok"})"); // a repeat
    Settle();
    auto logs = Received("VHApi/InsertClientLog");
    // The repeated text is dropped by the sender, so two calls make one request.
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].violation, ""); // neither version nor session_id
    auto body = testing_support::ParseJson(logs[0].json);
    EXPECT_EQ(body["error_category"], "~");
    EXPECT_EQ(body["error_version"], "1.0.0");
    EXPECT_TRUE(body["error_key"].get<std::string>().starts_with("device-"));
    EXPECT_EQ(logs[0].json.find("player@mail"), std::string::npos);
    EXPECT_EQ(logs[0].json.find("tok\""), std::string::npos);
    EXPECT_FALSE(popup->isOpen);
    EXPECT_TRUE(sender.ListWWW().empty());
}

TEST_F(ExchangeTest, BrokenCommandsAreNotSent) {
    LogIn();
    // Set up before the sends, so that the errors they write are captured.
    platform::LogCapture log;
    auto command = BuildCommand(VHRequests::ItemLockItem, {1, 1},
                                RequestContext{server.BaseUrl(), "1.0.0", server.Session()});
    // The command already carries lock_flag from its body, so this second value makes it
    // ambiguous. The sender refuses the whole command instead of choosing one of the two.
    command->AddField("lock_flag", 2);
    VHSendManager::Instance().SetWebEvent(command, true);
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "\"lock_flag\" twice"));

    // The address has a scheme, but not one the sender accepts, so the request is refused before
    // it reaches the transport.
    GX::pd->SetServerURL("file:///etc/");
    VHSendManager::Instance().VHItemLockItem(1, 1);
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "no http or https address"));
    EXPECT_TRUE(popup->isOpen); // the player was waiting on it
    // Gives a wrongly sent request time to arrive, so that the empty server list below means
    // something.
    Settle();
    EXPECT_TRUE(server.Received().empty());
    EXPECT_TRUE(VHSendManager::Instance().ListWWW().empty());
    EXPECT_FALSE(OverlayShown());
}

} // namespace
