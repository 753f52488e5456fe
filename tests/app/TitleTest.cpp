/*
 * Walks the title scene from its first boot to the lobby and checks, at each stage, the step, the
 * visible objects, the stored settings and the requests sent. Helpers build on each other:
 * Returning gets past the terms, AtServerList answers the two server requests, and AtChoice and
 * SignedIn press the login button and run on into sign-in. A test seeds settings before calling
 * them, because the scene's path depends on what is stored. Requests are answered by hand, so a
 * step that waits for the server stays put until the test replies. Loops that replay the flow
 * reset shared state before each case.
 */
#include "AppFixture.h"
#include "engine/anim/BoneAnimator.h"
#include "app/PopReboot.h"
#include "app/TitlePopups.h"
#include "state/PTestManager.h"
#include "data/VHDEFINE.h"
#include "wire/LoginRecords.h"

namespace {

using Step = TitleScene::E_Step;
using Level = VHDEFINE::EWebErrorLevel;

class TitleTest : public AppFixture {
protected:
    /// A returning player: terms accepted.
    TitleScene& Returning() {
        // Has to come before LoadTitle: without this key the title starts in AGREEMENT and sends
        // nothing. With it, the single frame below sends GetServerInformation and leaves the title
        // in WAIT_SERVER_INFO.
        Store().SetString("agree", "agree");
        auto& title = LoadTitle();
        engine.Frame();
        return title;
    }
    /// Returning, with the server list answered.
    TitleScene& AtServerList(std::vector<std::shared_ptr<T_WEB_SERVER_LIST>> rows) {
        auto& title = Returning();
        // State 0 is the one tested state that makes the title ask for the list, so it has to be
        // answered before the list is.
        AnswerServerInformation(0);
        AnswerServerList(std::move(rows));
        return title;
    }
    // The index is the zero-based grid position, not the server number: Cell(3, "Name") gives
    // "PopServerSelect/Grid/Slot3/Name", which shows server 4 when the rows are numbered from 1.
    std::string Cell(int i, const char* part) const {
        return "PopServerSelect/Grid/Slot" + std::to_string(i) + "/" + part;
    }
    // Dereferences the title's popup pointer, so call it only after a title has been loaded.
    PopReboot& Popup() { return *Title().cPopReboot; }
};

TEST_F(TitleTest, FirstRunBlocksOnTheTermsUntilBothBoxesAreTicked) {
    auto& title = LoadTitle();
    EXPECT_EQ(title.eStep, Step::AGREEMENT);
    EXPECT_TRUE(harness.Active("PopAgree"));
    EXPECT_EQ(harness.Text("lb_message"), "이용약관 동의");
    EXPECT_EQ(harness.Text("lb_version"), "v1.0.0") << "from the settings text the title reads at boot";
    // Many frames rather than one, so a request sent with a short delay would be caught too.
    engine.Frames(30);
    EXPECT_TRUE(requests.empty()) << "nothing is sent before the terms";

    ASSERT_TRUE(harness.Click("PopAgree/Check1"));
    EXPECT_TRUE(harness.Active("PopAgree/Check1/Mark"));
    ASSERT_TRUE(harness.Click("PopAgree/BtnOk"));
    EXPECT_TRUE(harness.Active("LineMsg")) << "the toast asks for both boxes";
    EXPECT_EQ(title.eStep, Step::AGREEMENT);
    // A refused OK must leave no consent behind, or the next start would skip the terms.
    EXPECT_FALSE(Store().HasKey("agree"));

    ASSERT_TRUE(harness.Click("PopAgree/Check2"));
    ASSERT_TRUE(harness.Click("PopAgree/BtnOk"));
    EXPECT_EQ(Store().GetString("agree"), "agree");
    EXPECT_FALSE(harness.Active("PopAgree"));
    // The accepted click only moves the step; the request goes out on the frame that follows.
    EXPECT_EQ(title.eStep, Step::GET_SERVER_INFO);
    engine.Frame();
    EXPECT_EQ(requests, std::vector<std::string>{"GetServerInformation"});
    EXPECT_EQ(title.eStep, Step::WAIT_SERVER_INFO);
    EXPECT_EQ(harness.Text("lb_message"), "서버 목록을 가져오는 중 입니다.");
}

TEST_F(TitleTest, ReturningPlayerAsksForTheServerInformationOnTheFirstFrame) {
    Store().SetString("agree", "agree");
    // Raised beforehand so that the check for false further down can pass only if the title itself
    // lowered the flag.
    GX::gd->bReceivedAllInfo = true;
    auto& title = LoadTitle();
    EXPECT_FALSE(harness.Active("PopAgree"));
    engine.Frame();
    EXPECT_EQ(requests, std::vector<std::string>{"GetServerInformation"});
    EXPECT_FALSE(GX::gd->bReceivedAllInfo) << "cleared before the request";
    EXPECT_EQ(title.eStep, Step::WAIT_SERVER_INFO);
}

TEST_F(TitleTest, ServerStatesEndInTheirErrorLevels) {
    struct Case {
        int state;
        bool goesOn;
        Level level;
        bool opensMarket;
    };
    for (const Case c : {Case{0, true, Level::MESSAGE, false}, Case{1, false, Level::CLIENT_EXIT, false},
                         Case{2, false, Level::CLIENT_EXIT_AND_OPEN_MARKET, true}}) {
        SCOPED_TRACE(c.state);
        // The log is shared by the loop's cases. Without clearing it, a GetServerList left by the
        // state 0 case could be taken for an answer to a later one.
        requests.clear();
        auto& title = Returning();
        AnswerServerInformation(c.state, "점검 중입니다");
        // The emptiness test comes first because back() on an empty vector is undefined.
        const bool listAsked = !requests.empty() && requests.back() == "GetServerList";
        EXPECT_EQ(listAsked, c.goesOn);
        // Holds for state 0 as well: the list has been requested but not answered, so the step has
        // not moved on yet.
        EXPECT_EQ(title.eStep, Step::WAIT_SERVER_INFO);
        // State 0 opens no popup to inspect, so the level in its row is not compared.
        if (c.goesOn) continue;
        ASSERT_TRUE(Popup().isOpen);
        EXPECT_EQ(harness.Text("PopReboot/Title"), "Notice");
        EXPECT_EQ(harness.Text("PopReboot/Content"), "점검 중입니다");
        EXPECT_EQ(harness.Text("PopReboot/SubTitle"), "게임 종료");
        EXPECT_EQ(Popup().eLevel, c.level);
        // Counted before the click because the application object is shared by the cases. Only the
        // difference matters: 0 for state 1, and 1 for state 2, which opens the market.
        const auto urls = engine.GetApplication().OpenedUrls().size();
        ASSERT_TRUE(harness.Click("PopReboot/BtnOk"));
        EXPECT_TRUE(engine.GetApplication().QuitRequested());
        EXPECT_EQ(engine.GetApplication().OpenedUrls().size(), urls + (c.opensMarket ? 1 : 0));
    }
}

TEST_F(TitleTest, ServerListShowsThirtyCellsWithCrowdingMarksAndClosedServersWithoutSelect) {
    std::vector<std::shared_ptr<T_WEB_SERVER_LIST>> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back(Server(i + 1));
    // These four rows sit on the edges of the crowding texts: 2001 is crowded, 2000 and 11 are
    // normal, 10 is quiet. The extra 1 on the first row turns on its New mark.
    rows[0] = Server(1, "open", 2001, 1);
    rows[1] = Server(2, "open", 2000);
    rows[2] = Server(3, "open", 11);
    rows[3] = Server(4, "close", 10);
    // The vector is copied but its shared pointers still refer to the same records, which is why
    // rows[2] can later be compared with the connected server by pointer.
    auto& title = AtServerList(rows);
    EXPECT_EQ(title.eStep, Step::SELECTING_SERVER);
    EXPECT_TRUE(harness.Active("PopServerSelect")) << "no remembered server: the list opens";
    int shown = 0;
    for (int i = 0; i < 30; ++i)
        shown += harness.Active("PopServerSelect/Grid/Slot" + std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(shown, 30);

    const std::pair<int, const char*> crowding[] = {
        {0, "서버상태-혼잡"}, {1, "서버상태-원활"}, {2, "서버상태-원활"}, {3, "서버상태-한산"}};
    for (const auto& [cell, text] : crowding)
        EXPECT_EQ(harness.Text(Cell(cell, "State")), text) << cell;
    EXPECT_TRUE(harness.Active(Cell(0, "New")));
    EXPECT_FALSE(harness.Active(Cell(1, "New")));
    EXPECT_EQ(harness.Text(Cell(3, "Name")), "서버4") << "a closed server is still listed";
    EXPECT_FALSE(harness.Active(Cell(3, "Select"))) << "but cannot be selected";
    EXPECT_TRUE(harness.Active(Cell(2, "Select")));

    ASSERT_TRUE(harness.Click(Cell(2, "Select")));
    EXPECT_FALSE(harness.Active("PopServerSelect"));
    EXPECT_EQ(harness.Text("MyServer/Name"), "서버3");
    // Compared with the cell's own sprite instead of a fixed name, so the check survives a change
    // of artwork.
    EXPECT_EQ(harness.SpriteName("MyServer/Mark"), harness.SpriteName(Cell(2, "Mark")));
    EXPECT_EQ(title.eStep, Step::SELECTING_SERVER) << "the player confirms with the login button";

    ASSERT_TRUE(harness.Click("BtnLogin"));
    EXPECT_EQ(GX::pd->SERVER_URL(), rows[2]->server_url);
    EXPECT_EQ(GX::pd->tConnectServer, rows[2]);
    // The server number is stored, not the cell index: cell 2 holds server 3. The default of -1
    // would show up if the key were missing.
    EXPECT_EQ(Store().GetInt("connect_server_number", -1), 3);
    EXPECT_EQ(title.eStep, Step::SELECTING_LOGIN_PLATFORM);
    // The login click only selects the step; the next frame looks at the stored platform and,
    // finding none, shows the choice.
    engine.Frame();
    EXPECT_EQ(title.eStep, Step::WAITING_PLATFROM_CHOICE);
    EXPECT_TRUE(harness.Active("PlatformSelector")) << "no stored platform: the choice";
}

TEST_F(TitleTest, RememberedServerIsPreselectedWithItsListMark) {
    // Server number 2 is listed in cell 1, which is the cell whose mark is compared below.
    Store().SetInt("connect_server_number", 2);
    AtServerList({Server(1), Server(2), Server(3)});
    EXPECT_FALSE(harness.Active("PopServerSelect"));
    EXPECT_TRUE(harness.Active("MyServer"));
    EXPECT_TRUE(harness.Active("BtnLogin"));
    EXPECT_TRUE(harness.Active("TouchTheScreen"));
    EXPECT_EQ(harness.Text("MyServer/Name"), "서버2");
    EXPECT_EQ(harness.SpriteName("MyServer/Mark"), harness.SpriteName(Cell(1, "Mark")));
    // Guards the comparison above: if all cells had the same sprite, it would pass even with the
    // wrong cell's mark.
    EXPECT_NE(harness.SpriteName(Cell(1, "Mark")), harness.SpriteName(Cell(0, "Mark")));
}

TEST_F(TitleTest, RememberedServerNoLongerListedOpensTheList) {
    // Number 9 is not among the two servers listed, so the remembered choice cannot be used and
    // the player has to pick again.
    Store().SetInt("connect_server_number", 9);
    AtServerList({Server(1), Server(2)});
    EXPECT_TRUE(harness.Active("PopServerSelect"));
}

TEST_F(TitleTest, StoredGuestSignsInAtOnceAndTheTitleGoesToTheGameServer) {
    Store().SetString("login_platform", "GUEST");
    Store().SetInt("connect_server_number", 1);
    auto& title = AtServerList({Server(1)});
    ASSERT_TRUE(harness.Click("BtnLogin"));
    // Sign-in and the move to the game server take one frame each, so the state between them can
    // be checked.
    engine.Frame(); // the sign-in step
    EXPECT_FALSE(harness.Active("PlatformSelector"));
    EXPECT_EQ(GX::pd->login_id, engine.GetApplication().Facts().deviceUniqueIdentifier);
    EXPECT_EQ(title.eStep, Step::CONNECTING_LOGIN_PLATFORM);
    engine.Frame(); // to the game server: tables, then the notice
    EXPECT_EQ(title.eStep, Step::CONNECTING_GAME_SERVER);
    EXPECT_TRUE(GX::gd->isLoaded);
    // The whole log is compared, so a repeated or additional request also fails the test.
    EXPECT_EQ(requests,
              (std::vector<std::string>{"GetServerInformation", "GetServerList", "GetServerNotice"}));
}

TEST_F(TitleTest, LegacyGuestIdMigratesToTheDeviceBoundGuest) {
    Store().SetString("guestID", "old-guest");
    // No frame is run: the old key has to be gone and the platform stored by the time the scene
    // has loaded.
    LoadTitle();
    EXPECT_FALSE(Store().HasKey("guestID"));
    EXPECT_EQ(Store().GetString("login_platform"), "GUEST");
}

// Adds the walk to the sign-in step for tests that vary the platform.
class SignInTest : public TitleTest {
protected:
    TitleScene& AtChoice() {
        // A remembered server keeps the list closed and makes BtnLogin available. What the last
        // frame shows depends on "login_platform": missing or unknown gives the choice, while a
        // known one signs in directly.
        Store().SetInt("connect_server_number", 1);
        auto& title = AtServerList({Server(1)});
        harness.Click("BtnLogin");
        engine.Frame();
        return title;
    }
};

TEST_F(SignInTest, UnknownStoredPlatformShowsTheChoice) {
    Store().SetString("login_platform", "MYSPACE");
    auto& title = AtChoice();
    EXPECT_TRUE(harness.Active("PlatformSelector"));
    EXPECT_EQ(title.eStep, Step::WAITING_PLATFROM_CHOICE);
}

TEST_F(SignInTest, PlatformButtonsSignInOrFailWithTheirTexts) {
    struct Case {
        const char* button;
        std::function<void(platform::PhoneServices&)> script;
        const char* stored;  ///< "login_platform" after the result
        const char* id;      ///< login id on success, null on failure
        const char* failure; ///< the error popup's text on failure
    };
    // Each script adjusts the phone services before the title loads. The row with an empty userId
    // leaves loginSucceeds alone, so a Facebook login that reports success without an id must
    // still end as a failure.
    const std::vector<Case> cases = {
        {"BtnGoogle", [](auto&) {}, "GOOGLE", "g-player-1", nullptr},
        {"BtnGoogle",
         [](auto& p) {
             p.gameServices.succeed = false;
             p.gameServices.failReason = "timeout";
         },
         "", nullptr, "구글 로그인 실패"},
        {"BtnFacebook", [](auto&) {}, "FACEBOOK", "fb-user-1", nullptr},
        {"BtnFacebook", [](auto& p) { p.social.loginSucceeds = false; }, "", nullptr, "페이스북 로그인 실패"},
        {"BtnFacebook", [](auto& p) { p.social.userId = ""; }, "", nullptr, "페이스북 로그인 실패"},
        {"BtnGameCenter", [](auto&) {}, "GAMECENTER", "gc-player-1", nullptr},
        {"BtnGameCenter", [](auto& p) { p.gameCenter.succeed = false; }, "", nullptr, "게임센터 로그인 실패"},
        {"BtnGuest", [](auto&) {}, "GUEST", "headless-device", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.id ? " ok" : " fails"));
        ResetHolders();
        // The new connection writes into the fixture's own request list, so the checks below read
        // what this case sends.
        TitleConnection::Install(std::make_unique<RecordingConnection>(&requests));
        // Each case must start with no stored platform. The GOOGLE left by the first row would
        // otherwise sign the second one in without showing the choice.
        platform::SettingsStore::ResetCurrent();
        requests.clear();
        c.script(Phone());
        auto& title = AtChoice();
        // An iOS build shows the game-centre button.
        harness.Find("PlatformSelector/BtnGameCenter")->SetActive(true);
        ASSERT_TRUE(harness.Click(std::string("PlatformSelector/") + c.button));
        engine.Frames(2);
        EXPECT_EQ(Store().GetString("login_platform"), c.stored);
        if (c.id) {
            EXPECT_EQ(GX::pd->login_id, c.id);
            // Only leaving the choice is required, since a successful sign-in goes on to later
            // steps within these frames.
            EXPECT_NE(title.eStep, Step::WAITING_PLATFROM_CHOICE);
        } else {
            EXPECT_TRUE(harness.Active("PopError"));
            EXPECT_EQ(harness.Text("PopError/Text"), c.failure);
            EXPECT_EQ(title.eStep, Step::WAITING_PLATFROM_CHOICE);
        }
        // Only the game-services failure came with a reason, and it is posted.
        const bool logged =
            std::find(requests.begin(), requests.end(),
                      "InsertClientLog:ERROR_FAILED_LOGIN reason : timeout") != requests.end();
        // True for one row only, the failed Google sign-in. The Facebook and game-centre failures
        // also have a null id but must post no log.
        EXPECT_EQ(logged, std::string(c.button) == "BtnGoogle" && !c.id);
    }
}

TEST_F(SignInTest, TheDevelopmentSignInUsesTheGuestTestAccountUnderItsSwitchAndNeverInALiveBuild) {
    // The ids are std::string members, so the editor id is read once while the table is built and
    // stays valid through the ResetHolders calls in the loop.
    const struct {
        bool live, guestTest;
        std::string id, platform;
    } cases[] = {{false, true, TitleScene::kGuestTestLoginId, ""},
                 {false, false, GX::gd->GetEditorLoginID(), ""},
                 {true, true, "", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ResetHolders();
        TitleConnection::Install(std::make_unique<RecordingConnection>(&requests));
        platform::SettingsStore::ResetCurrent();
        auto& title = AtChoice();
        // Emptied so that any id found afterwards was set by ConnectEditorLogin. In the live case
        // it must still be empty.
        GX::pd->login_id.clear();
        // Both switches are set after the walk to the choice, so they bear on the development
        // sign-in alone.
        GX::gd->isLive = c.live;
        PTestManager::bGuestLoginTest = c.guestTest;
        title.ConnectEditorLogin();
        engine.Frame();
        EXPECT_EQ(GX::pd->login_id, c.id);
        EXPECT_NE(GX::pd->login_id, engine.GetApplication().Facts().deviceUniqueIdentifier);
        // Empty in all three cases: this sign-in leaves no platform behind, so it does not become
        // the automatic choice at the next start.
        EXPECT_EQ(Store().GetString("login_platform"), c.platform);
    }
    // The switches are reached through globals and statics that outlive this test, so they are put
    // back for the tests that follow.
    GX::gd->isLive = false;
    PTestManager::bGuestLoginTest = false;
}

TEST_F(SignInTest, ErrorCloseSignsOutAndSwitchStartsClean) {
    Phone().gameServices.succeed = false;
    AtChoice();
    ASSERT_TRUE(harness.Click("PlatformSelector/BtnGoogle"));
    engine.Frame();
    // Set by hand after the failed login, so that the later check proves that closing the popup
    // signs out rather than that nobody was signed in.
    Phone().gameServices.authenticated = true;
    ASSERT_TRUE(harness.Click("PopError/BtnClose"));
    EXPECT_FALSE(harness.Active("PopError"));
    EXPECT_TRUE(harness.Active("PlatformSelector"));
    EXPECT_FALSE(Phone().gameServices.IsAuthenticated());

    // A late game-centre result after a switch of platform is ignored.
    auto& title = Title();
    // The switch follows before any frame has run, so the game-centre result can arrive only
    // during the two frames after it. By then it must neither fill the login id nor move the step.
    title.OnClickGameCenterLogin();
    title.OnClickSwitchPlatform();
    engine.Frames(2);
    EXPECT_TRUE(GX::pd->login_id.empty());
    EXPECT_EQ(title.eStep, Step::WAITING_PLATFROM_CHOICE);
    EXPECT_TRUE(harness.Active("PlatformSelector"));
}

class ExitTest : public TitleTest {
protected:
    // Stops with the notice request sent but unanswered: one frame signs the guest in, the second
    // moves to the game server. Tests continue with AnswerNoticeAndChain.
    TitleScene& SignedIn() {
        Store().SetString("login_platform", "GUEST");
        Store().SetInt("connect_server_number", 1);
        auto& title = AtServerList({Server(1)});
        harness.Click("BtnLogin");
        engine.Frames(2);
        return title;
    }
    // The link selects the panel's layout: with the default "~" the tests use the One layout, with
    // other links the Two layout, which has a link button.
    static std::shared_ptr<T_WEB_SERVER_NOTICE> Notice(const char* desc, const char* platform,
                                                       const char* link = "~") {
        auto n = std::make_shared<T_WEB_SERVER_NOTICE>();
        n->notice_desc = desc;
        n->target_platform = platform;
        n->link_url = link;
        return n;
    }
};

TEST_F(ExitTest, NoticeShownOnlyForThisPlatformAndWithText) {
    struct Case {
        const char* desc;
        const char* platform;
        bool shown;
    };
    // The rows need both conditions: ANDROID and ALL match the platform the test runs as, IOS does
    // not, and an empty text hides the notice even for ALL.
    for (const Case c : {Case{"점검 안내", "ALL", true}, Case{"점검 안내", "ANDROID", true},
                         Case{"점검 안내", "IOS", false}, Case{"", "ALL", false}}) {
        SCOPED_TRACE(std::string(c.platform) + ":" + c.desc);
        ResetHolders();
        platform::SettingsStore::ResetCurrent();
        TitleConnection::Install(std::make_unique<RecordingConnection>(&requests));
        auto& title = SignedIn();
        AnswerNoticeAndChain(Notice(c.desc, c.platform));
        EXPECT_EQ(title.eStep, Step::NONE);
        EXPECT_EQ(harness.Active("PopNotice"), c.shown);
        EXPECT_EQ(harness.Active("FadeOut"), !c.shown) << "no notice: the fade-out at once";
    }
}

TEST_F(ExitTest, NoticeLinksOpenOnlyWebPages) {
    SignedIn();
    AnswerNoticeAndChain(Notice("이벤트", "ALL", "javascript:alert(1)"));
    // The script link still gets the layout with the link button; it is the click that must refuse
    // to open it.
    EXPECT_TRUE(harness.Active("PopNotice/Two"));
    ASSERT_TRUE(harness.Click("PopNotice/Two/BtnLink"));
    EXPECT_TRUE(engine.GetApplication().OpenedUrls().empty());
    GX::pd->m_tServerNotice->link_url = "https://event.example.invalid/1";
    // The link was changed on the stored notice while the panel was already open, so the panel is
    // refreshed before the next click.
    Title().obj_notice->RefreshUI();
    ASSERT_TRUE(harness.Click("PopNotice/Two/BtnLink"));
    // Comparing the full list also confirms that the refused link added nothing.
    EXPECT_EQ(engine.GetApplication().OpenedUrls(),
              std::vector<std::string>{"https://event.example.invalid/1"});
    EXPECT_TRUE(harness.Active("PopNotice")) << "the panel stays";
}

TEST_F(ExitTest, FadeDoorAndLoadingLeadToTheLobbyWithHeldActivation) {
    SignedIn();
    AnswerNoticeAndChain(Notice("공지", "ALL"));
    // Closing the notice starts the same fade-out that runs at once when there is no notice to
    // show.
    ASSERT_TRUE(harness.Click("PopNotice/One/BtnClose"));
    EXPECT_TRUE(harness.Active("FadeOut"));
    Advance(0.6); // the fade ends: the door closes
    auto* door = engine.FindObject("TitleScene/Door")->GetComponent<engine::BoneAnimator>();
    EXPECT_TRUE(door->IsPlaying("close_door"));
    EXPECT_FALSE(harness.Active("Title"));
    EXPECT_FALSE(harness.Active("Loading"));
    Advance(1.0); // the door's trigger: the loading screen
    ASSERT_TRUE(harness.Active("Loading"));
    // The load is ready within two frames, but the lobby waits for the bar and the fade of the cover.
    engine.Frames(20);
    // Still the title after twenty frames, although the load itself is done, which shows that
    // activation is being held back.
    EXPECT_EQ(engine.GetScenes().ActiveName(), "TitleScene");
    // The limit of 3600 turns a lobby that never activates into a failed test instead of an
    // endless loop.
    ASSERT_TRUE(engine.RunUntil([&] { return engine.GetScenes().ActiveName() == "MainScene"; }, 60 * 60));
    EXPECT_EQ(scenes, (std::vector<std::string>{"TitleScene", "MainScene"}));
}

TEST_F(TitleTest, FirstRunLogsTheInstallOnce) {
    LoadTitle();
    engine.Frame();
    EXPECT_EQ(Phone().analytics.events, std::vector<std::string>{"app_installed"});
    EXPECT_EQ(Store().GetInt("analytics_app_installed"), 1);
    // The store is not reset between the two loads, so the flag written by the first one has to
    // suppress a second event.
    engine.GetScenes().Load("TitleScene");
    engine.Frame();
    EXPECT_EQ(Phone().analytics.events.size(), 1u);
}

TEST_F(TitleTest, BackKeyOnTheErrorPopupActsLikeItsButton) {
    Returning();
    // Opened directly, without a server answer, with the level that makes the OK button quit in
    // the server state test; the back key must have the same effect.
    Title().cPopReboot->SetAndOpenPopUp("안내", "네트워크 연결을 확인해주세요.", Level::CLIENT_EXIT);
    harness.PressBack();
    EXPECT_TRUE(engine.GetApplication().QuitRequested());
}

} // namespace
