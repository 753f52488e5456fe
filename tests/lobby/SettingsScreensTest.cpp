// The settings, account, rename, guest-choice, credits, capture and web-view screens on
// the lobby template against the local server.

#include "LobbyFixture.h"

#include "app/PopChangeName.h"
#include "app/PopMyAccount.h"
#include "app/PopOption.h"
#include "app/StaffRoll.h"
#include "app/VHCapture.h"
#include "app/VHWebView.h"
#include "data/VHDEFINE.h"
#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSound.h"
#include "platform/PhoneServices.h"
#include "platform/SettingsStore.h"
#include "screens/hero/PopInput.h"
#include "screens/hero/PopSelectingHeroName.h"
#include "support/TempDir.h"
#include "ui/LineMsg.h"
#include "wire/LoginRecords.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// Path of the settings popup. Tests append a child's path to it, so that adding "/Frame/Value"
// names the frame rate label.
constexpr const char* kOption = "Popups/PopOption";

// Adds to the lobby fixture what these screens touch outside the scene: the phone services, the
// screen size and the data directory. SetUp and TearDown both reset the phone services, so
// counters and faked failures do not pass from one test to the next.
class SettingsScreensTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        platform::PhoneServices::ResetCurrent();
        // Code that follows this variable writes its files under the fixture's temporary
        // directory. The last argument 1 replaces a value the environment already has.
        setenv("XDG_DATA_HOME", dataHome.Path().c_str(), 1);
    }
    // The web view test changes the resolution, which is kept outside the lobby, so it is put back
    // here before the base class takes the lobby down.
    void TearDown() override {
        engine::Screen::Reset();
        platform::PhoneServices::ResetCurrent();
        LobbyTest::TearDown();
    }
    MainScene& Lobby() { return *GX::gd->GetMainSceneComponent(); }
    // Opens the settings through the menu button as a player does, once Settle has let the lobby
    // finish its start. The component is looked up while the popup is still closed, and one frame
    // runs before the caller reads what it drew.
    PopOption& OpenOption() {
        Enter();
        Settle();
        auto& option = *Lobby().Owner().Find("Popups/PopOption")->GetComponent<PopOption>();
        EXPECT_TRUE(screen.Click("UI/Menu/Option"));
        engine.Frame();
        EXPECT_TRUE(option.Owner().ActiveSelf());
        return option;
    }
    // Gives the text of the last message, not whether it is still on screen, so an old toast can
    // satisfy a later check unless the text is cleared first.
    std::string Toast() { return Lobby().cLineMsg->lastMsg; }
    testing_support::TempDir dataHome;
};

TEST_F(SettingsScreensTest, AFirstStartShowsTheDefaultsAndTheFrameButtonCyclesOnlyItsFourSteps) {
    PopOption& option = OpenOption();
    const std::string P = kOption;
    EXPECT_EQ(screen.Text(P + "/Id"), "ID:" + GX::pd->login_id);
    EXPECT_EQ(screen.SpriteName(P + "/BGM/Icon"), "icon_sound_on");
    EXPECT_EQ(screen.SpriteName(P + "/SFX/Icon"), "icon_bgm_on");
    EXPECT_EQ(screen.Text(P + "/Frame/Value"), "60");
    EXPECT_TRUE(screen.Active(P + "/Damage/All"));
    EXPECT_TRUE(screen.Active(P + "/Noti/Mark"));
    EXPECT_TRUE(screen.Active(P + "/Quake/On"));

    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        screen.Click(P + "/Frame");
        seen.push_back(screen.Text(P + "/Frame/Value"));
    }
    // From the default 60 the first click wraps to 30, then each adds 10, so four clicks visit
    // each step once and end on the value they began with.
    EXPECT_EQ(seen, (std::vector<std::string>{"30", "40", "50", "60"}));
    EXPECT_EQ(platform::SettingsStore::Current().GetInt("GameFrame"), 60);
    // 45 lies between two steps. The click must neither round it to 40 or 50 nor wrap it to 30.
    GX::pd->nGameFrame(45);
    screen.Click(P + "/Frame");
    EXPECT_EQ(GX::pd->nGameFrame(), 45) << "a value outside the four steps stays";

    screen.Click(P + "/SFX");
    // The button has to reach both the engine's interface sounds and the player's own volume
    // value. Checking the two apart shows when only one was changed.
    EXPECT_EQ(engine::UiSound::Volume(), 0.0f);
    EXPECT_EQ(GX::pd->sfxVolume, 0.0f);
    EXPECT_EQ(screen.SpriteName(P + "/SFX/Icon"), "icon_bgm_off");
    screen.Click(P + "/Damage");
    EXPECT_TRUE(screen.Active(P + "/Damage/OnlyHero"));
    EXPECT_FALSE(screen.Active(P + "/Damage/All"));
    screen.Click(P + "/Quake");
    EXPECT_TRUE(screen.Active(P + "/Quake/Off"));
    // The fallback 1 keeps this check honest: if the click had stored nothing, GetInt would give 1
    // and the test would fail.
    EXPECT_EQ(platform::SettingsStore::Current().GetInt("shotquake_option", 1), 0);
    (void)option;
}

TEST_F(SettingsScreensTest, ATestBuildToastsForTheGameServiceViewsAndTheMailEscapesSpacesAsPercent20) {
    OpenOption();
    const std::string P = kOption;
    GX::gd->isLive = false;
    for (const char* button : {"/Buttons/OnClickRank", "/Buttons/OnClickAchv"}) {
        // Both buttons give the same text, so without this reset the first button's toast would
        // pass for the second one's.
        Lobby().cLineMsg->lastMsg.clear();
        screen.Click(P + button);
        EXPECT_EQ(Toast(), "테스트 버전에선 사용할수 없습니다.") << button;
    }
    // The toast stands in place of the view: the leaderboard count is still 0 here and reaches 1
    // only after isLive turns true, with the same button clicked.
    EXPECT_EQ(platform::PhoneServices::Current().gameServices.leaderboardShown, 0);
    GX::gd->isLive = true;
    screen.Click(P + "/Buttons/OnClickRank");
    EXPECT_EQ(platform::PhoneServices::Current().gameServices.leaderboardShown, 1);

    GX::pd->login_id = "dev login";
    GX::pd->user_index = 1001;
    screen.Click(P + "/Buttons/OnClickHelp");
    const auto& opened = engine.GetApplication().OpenedUrls();
    ASSERT_FALSE(opened.empty());
    const std::string mail = opened.back();
    EXPECT_EQ(mail.rfind("mailto:support@example.invalid?subject=", 0), 0u) << mail;
    EXPECT_EQ(Toast(), "support@example.invalid 로 문의 바랍니다.");
    // Form encoding would turn a space into '+', which a mail program shows as a plus sign. Spaces
    // must therefore become %20 and a real plus %2B, leaving no '+' anywhere in the address.
    EXPECT_EQ(mail.find('+'), std::string::npos);
    // This is the text "UserID : dev login(1001)" once escaped: the colon becomes %3A and each
    // space %20, while the parentheses stay as they are.
    EXPECT_NE(mail.find("UserID%20%3A%20dev%20login(1001)"), std::string::npos) << mail;
    EXPECT_EQ(PopOption::EscapeURL("a b+c"), "a%20b%2Bc");
}

TEST_F(SettingsScreensTest, RenameSendsTheLobbyNameForAnEmptyInputAndNothingWithoutATicketOrForABadName) {
    Enter();
    Settle();
    // The profile under the rename popup, as its name button opens it.
    GX::pd->heroName = "옛이름";
    ASSERT_TRUE(screen.Click("UI/Menu/Info"));
    EXPECT_EQ(screen.Text("Popups/PopHeroInfo/Name"), "옛이름") << "filled on open";
    auto& rename = *Lobby().Owner().Find("Popups/PopChangeName")->GetComponent<PopChangeName>();
    ASSERT_TRUE(screen.Click("Popups/PopHeroInfo/Rename"));
    ASSERT_TRUE(rename.Owner().ActiveSelf());
    engine.Frame();
    GX::gd->SetGlobal_Kor(GX::gd->GetJsonData("Global_Kor.json"));
    // No ticket: the not-enough message and nothing sent.
    server.ClearReceived();
    // The name itself is acceptable, so the missing ticket is the only reason left for sending
    // nothing.
    screen.Type("Popups/PopChangeName/Input", "새이름");
    screen.Click("Popups/PopChangeName/Ok");
    Settle();
    EXPECT_TRUE(Received("VHAccount/HeroNameChange").empty());
    // A bad name sends nothing either.
    GX::pd->heroNameChange = 1;
    // The ticket is granted on both sides. The client looks at its own heroNameChange before it
    // sends, and the server takes the ticket from user_namechange in its account.
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user"]["user_namechange"] = 1; });
    // One name is a single letter and the other has a space inside. Both are stopped before the
    // request, so the one ticket is still there for the rename below.
    for (const char* bad : {"a", "a b"}) {
        screen.Type("Popups/PopChangeName/Input", bad);
        screen.Click("Popups/PopChangeName/Ok");
        Settle();
        EXPECT_TRUE(Received("VHAccount/HeroNameChange").empty()) << bad;
    }
    // An empty input takes the lobby's name; the reply renames and spends the ticket.
    Lobby().txt_name->text = "용사";
    // This also wipes the bad name left in the field. An empty input is not refused as too short:
    // it is replaced by the lobby label's text, set just above.
    screen.Type("Popups/PopChangeName/Input", "");
    screen.Click("Popups/PopChangeName/Ok");
    Settle();
    const auto sent = Received("VHAccount/HeroNameChange");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].json.find("\"hero_name\":\"용사\""), std::string::npos) << sent[0].json;
    EXPECT_EQ(server.Account()["tbl_user"]["user_namechange"], 0);
    EXPECT_EQ(GX::pd->heroNameChange, 0);
    EXPECT_EQ(screen.Text("Popups/PopHeroInfo/Name"), "용사") << "the profile's name label is redrawn";
    EXPECT_FALSE(rename.Owner().ActiveSelf());
    EXPECT_EQ(Toast(), "이름이 변경되었습니다.");
}

TEST_F(SettingsScreensTest, TheAccountScreenDrawsByPlatformAndASwitchReturnsToTheTitle) {
    Enter();
    Settle();
    auto& account = *Lobby().Owner().Find("Popups/PopMyAccount")->GetComponent<PopMyAccount>();
    // One row per login platform: the expected text of the two link buttons, whether each can be
    // pressed, and the look of the social one. The look is separate from the enabled state: in the
    // OTHER row the social button is disabled yet keeps the Normal look.
    struct Case {
        const char* platform;
        const char* google;
        const char* social;
        bool googleEnabled, socialEnabled;
        AccountSwitchPopup::Look socialLook;
    } const cases[] = {
        {"GUEST", "Google", "FaceBook", true, true, AccountSwitchPopup::Look::Normal},
        {"GOOGLE", "연동중", "FaceBook", false, true, AccountSwitchPopup::Look::Normal},
        {"GAMECENTER", "연동불가", "FaceBook", false, true, AccountSwitchPopup::Look::Normal},
        {"FACEBOOK", "Google (연동불가)", "연동중", false, false, AccountSwitchPopup::Look::Disabled},
        {"OTHER", "연동불가", "연동불가", false, false, AccountSwitchPopup::Look::Normal},
    };
    for (const Case& c : cases) {
        GX::pd->platform = c.platform;
        // The same popup is redrawn for each row without being opened, so RefreshUI has to set
        // every label and state again. Anything it skipped would keep the value of the row before.
        account.RefreshUI();
        EXPECT_EQ(account.labelGoogleLink->text, c.google) << c.platform;
        EXPECT_EQ(account.labelSocialLink->text, c.social) << c.platform;
        EXPECT_EQ(account.btnGoogle->isEnabled, c.googleEnabled) << c.platform;
        EXPECT_EQ(account.btnSocial->isEnabled, c.socialEnabled) << c.platform;
        EXPECT_EQ(account.socialLook, c.socialLook) << c.platform;
        EXPECT_FALSE(account.btnGameCenter->Owner().ActiveSelf()) << c.platform;
    }
    // The table ends on OTHER, where both link buttons are disabled. GUEST enables both, which the
    // Google click further down needs.
    GX::pd->platform = "GUEST";
    ASSERT_TRUE(screen.Click("UI/Menu/Option"));
    engine.Frame();
    ASSERT_TRUE(screen.Click("Popups/PopOption/Buttons/OnClickMyAccount"));
    engine.Frame();
    ASSERT_TRUE(account.Owner().ActiveSelf());
    // A social login without an id toasts and opens no confirm.
    platform::PhoneServices::Current().social.userId = "";
    // The login reports success, but the id is empty. Both are required, since the account switch
    // needs an id to switch to.
    account.CallBackSocialLogin(true);
    EXPECT_EQ(Toast(), "페이스북 로그인에 실패 하였습니다.");
    EXPECT_FALSE(screen.Active("Popups/PopMyAccount/SwitchConfirm"));
    // A failed game-centre result from the phone toasts and goes to the debug log.
    auto& gameCenter = platform::PhoneServices::Current().gameCenter;
    gameCenter.succeed = false;
    gameCenter.Initialize();
    // The phone's result is handed to the game by this call, so the toast and the log line are
    // checked after it and not straight after Initialize.
    platform::PhoneServices::Current().DeliverPending();
    EXPECT_EQ(Toast(), "게임센터 로그인에 실패 하였습니다.");
    EXPECT_TRUE(log.Contains("game centre sign-in: false The authentication was cancelled."));
    EXPECT_FALSE(screen.Active("Popups/PopMyAccount/SwitchConfirm"));

    // The game services sign in; the confirm empties the login platform and sends the switch.
    auto& store = platform::SettingsStore::Current();
    store.SetString("login_platform", "GUEST");
    // Guest values are stored first so that their removal can be seen: after the switch neither
    // key may exist.
    GX::pd->SaveGuestHeroName("old");
    GX::pd->SaveGuestLoginID("old-id");
    screen.Click("Popups/PopMyAccount/Google");
    platform::PhoneServices::Current().DeliverPending();
    EXPECT_TRUE(screen.Active("Popups/PopMyAccount/SwitchConfirm"));
    server.ClearReceived();
    screen.Click("Popups/PopMyAccount/SwitchConfirm/Ok");
    // The fallback "x" tells an emptied key from a deleted one, which would read "x". The check
    // stands before Settle, so the platform must be emptied by the click itself and not by the
    // server's reply.
    EXPECT_EQ(store.GetString("login_platform", "x"), "");
    Settle();
    ASSERT_EQ(Received("VHServer/AccountSwitching").size(), 1u);
    EXPECT_EQ(server.Account()["switched_to_login_id"], "g-player-1");
    EXPECT_FALSE(store.HasKey("guestHeroName"));
    EXPECT_FALSE(store.HasKey("guestID"));
    EXPECT_TRUE(popup && popup->Owner().ActiveSelf()) << "the popup that returns to the title";
}

TEST_F(SettingsScreensTest, TheGuestChoiceIgnoresTheBackKeyAndSwitchesBackToTheDeviceAccount) {
    Enter();
    Settle();
    auto& input = *Lobby().Owner().Find("Popups/PopInput")->GetComponent<PopInput>();
    // The choice is a child of this popup, and ActiveInHierarchy is true only while the parents
    // are active too, so the parent is switched on by hand.
    input.Owner().SetActive(true);
    PopSelectingHeroName& choice = *input.popSelectingHeroName;
    // A guest name is saved but the guest id is gone, so the switch back cannot take its target
    // from storage. It has to send the device's identifier, as the last check shows.
    GX::pd->SaveGuestHeroName("손님");
    platform::SettingsStore::Current().DeleteKey("guestID"); // the title deletes it
    choice.OpenUI();
    engine.Frame();
    EXPECT_EQ(choice.lb_previousHeroName->text, "손님");
    screen.PressBack();
    EXPECT_TRUE(choice.Owner().ActiveInHierarchy()) << "the back key cannot dismiss the choice";
    server.ClearReceived();
    screen.Click("Popups/PopInput/PopSelectingHeroName/SwitchBack");
    Settle();
    ASSERT_EQ(Received("VHServer/AccountSwitching").size(), 1u);
    EXPECT_EQ(server.Account()["switched_to_login_id"], engine.GetApplication().Facts().deviceUniqueIdentifier);
}

TEST_F(SettingsScreensTest, TheWebViewOpensOnlyWebPagesWithMarginsForTheScreen) {
    Enter();
    Settle();
    VHWebView& view = *Lobby().webView;
    EXPECT_FALSE(screen.Active("WebView/Close")) << "closed while the lobby starts";
    // 2048 by 1536 is 4:3, taller in shape than 16:9, and gets the larger bottom margin: 345 of
    // 1536 pixels, against 108 of 1080, a tenth of the height, at 1920 by 1080.
    const auto m43 = VHWebView::MarginsFor(2048, 1536);
    EXPECT_EQ((std::vector<int>{m43.left, m43.top, m43.right, m43.bottom}), (std::vector<int>{5, 96, 5, 345}));
    EXPECT_EQ(VHWebView::MarginsFor(1920, 1080).bottom, 108) << "B = 0 at 16:9";

    auto& phone = platform::PhoneServices::Current().webView;
    auto information = std::make_shared<T_WEB_SERVER_INFORMATION>();
    information->community_url = "file:///etc/passwd";
    // The player data shares this record with the test, so the new community_url set further down
    // is seen without assigning the record again.
    GX::pd->m_tServerInformation = information;
    view.OpenNotice();
    EXPECT_TRUE(phone.loaded.empty()) << "a local file never opens";
    // The address is checked before a web view is made: nothing is loaded, created or shown, and
    // the refusal leaves a log line.
    EXPECT_EQ(phone.created, 0);
    EXPECT_FALSE(phone.visible);
    EXPECT_TRUE(log.Contains("refused an address"));

    // The size is set before opening because the margins are worked out from the screen at that
    // time. The phone then gets the 345 that MarginsFor gave for this size.
    engine::Screen::SetResolution(2048, 1536);
    information->community_url = "https://community.example/vexhold";
    view.OpenNotice();
    ASSERT_EQ(phone.loaded.size(), 1u);
    EXPECT_EQ(phone.margins.bottom, 345);
    EXPECT_TRUE(phone.visible);
    EXPECT_TRUE(screen.Active("WebView/Close"));
    view.OpenNotice(); // opening again replaces the web view
    EXPECT_EQ(phone.destroyed, 1);
    screen.PressBack();
    EXPECT_FALSE(view.Owner().ActiveSelf());
    EXPECT_FALSE(phone.visible);
}

TEST_F(SettingsScreensTest, TwoQuickTapsCaptureOnceAndTheInterfaceReturnsAfterAFailedShare) {
    Enter();
    Settle();
    VHCapture& capture = *Lobby().captureMgr;
    // With a share that fails, the test follows the error path, where the interface must still
    // come back and the working flag must still clear.
    platform::PhoneServices::Current().share.fails = true;
    // The counter can already hold earlier captures, so only the difference is compared.
    const int before = engine::Screen::CaptureCount();
    capture.ScreenshotAndShare_OffUI();
    // No frame has run since the first call, so the first capture is still under way and this call
    // must be dropped.
    capture.ScreenshotAndShare_OffUI();
    EXPECT_FALSE(Lobby().Owner().Find("UI")->ActiveSelf()) << "hidden during the capture";
    engine.Frames(3);
    EXPECT_EQ(engine::Screen::CaptureCount() - before, 1);
    Settle();
    // The failed share is also reported to the server as a client log message.
    EXPECT_EQ(ClientLogMessages().size() >= 1, true);
    // The interface may stay hidden for waitTime seconds. The extra 0.1 s steps past that limit,
    // so rounding cannot leave the check just short of it.
    screen.Advance(capture.waitTime + 0.1);
    EXPECT_TRUE(Lobby().Owner().Find("UI")->ActiveSelf());
    EXPECT_FALSE(capture.isWorking);
}

TEST_F(SettingsScreensTest, ThePictureShareWritesTheBuiltInPictureAndSendsItsFile) {
    Enter();
    Settle();
    Lobby().Owner().Find("Share")->SetActive(true); // the share buttons are shown
    auto& share = *Lobby().Owner().Find("Share/Picture")->GetComponent<ShareImage>();
    share.shareImage();
    share.shareImage(); // ignored while the first runs
    engine.Frames(2);
    ASSERT_FALSE(share.lastFile.empty());
    // Binary mode matters because the PNG signature compared below holds line-ending bytes, which
    // a text read may change on some platforms.
    std::ifstream in(share.lastFile, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n") << "a real picture";
    const auto& sent = platform::PhoneServices::Current().sendIntent.started;
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].stream, "file://" + share.lastFile.string());
    EXPECT_EQ(sent[0].subject, "Vexhold");
    EXPECT_NE(sent[0].text.find("at \n" + VHDEFINE::GetMarketURL() + "&utm_source=share"), std::string::npos)
        << "the store page with the campaign: " << sent[0].text;
    EXPECT_FALSE(share.isProcessing);
}

TEST_F(SettingsScreensTest, CreditsSwapTheMusicAtVolumeZeroAndCloseThemselvesOnceAtTheColumnsEnd) {
    OpenOption();
    auto& credits = *Lobby().Owner().Find("Popups/StaffRoll")->GetComponent<StaffRoll>();
    engine::AudioSource& music = *Lobby().audioSource;
    music.clip = "Sounds/BGM/lobby";
    GX::pd->bgmVolume(0);
    // With the music stopped and its volume at 0, neither the opening nor the closing of the
    // credits may start playback. The swap then shows only in the clip name.
    music.Stop();
    ASSERT_TRUE(screen.Click("Popups/PopOption/Buttons/Credit"));
    engine.Frame();
    ASSERT_TRUE(screen.Active("Popups/StaffRoll"));
    EXPECT_EQ(music.clip, "Sounds/BGM/credits");
    EXPECT_FALSE(music.IsPlaying());
    // The shipped speed takes the column to its end in a couple of minutes; held fast, sooner.
    ASSERT_TRUE(screen.Press("Popups/StaffRoll/Fast", true));
    // Each pass runs one second of game time. The bound of 150 ends the loop even if the column
    // never reaches its end, and the count below then fails instead of the test hanging.
    for (int second = 0; second < 150 && credits.closeCount == 0; ++second) engine.AdvanceSeconds(1);
    EXPECT_EQ(credits.closeCount, 1);
    engine.AdvanceSeconds(2); // the column moves on through the close: it closes once
    EXPECT_EQ(credits.closeCount, 1);
    // Closing restores the clip that was set before the credits opened, again without playing it.
    EXPECT_EQ(music.clip, "Sounds/BGM/lobby");
    EXPECT_FALSE(music.IsPlaying());
}

} // namespace

#include "screens/content/AdsGamespeed.h"
#include "screens/shop/PopShopMonth.h"
#include "engine/ui/Controls.h"

namespace {

TEST_F(SettingsScreensTest, AOneDayPassSendsTheOptionUpdateThenOnePurchaseAndChargesItsPrice) {
    Enter();
    Settle();
    // The offer takes its one-day item from this shop table, so the table is loaded before OpenUI.
    // The check for newShopDB_one below confirms that the item was found.
    GX::gd->SetNewShopData(GX::gd->GetJsonData("NewShopData.json"));
    auto& confirm = *Lobby().Owner().Find("Popups/PopShopMonth")->GetComponent<PopShopMonth>();
    // The speed offer is a stage popup (the stage scene carries it); here it is built beside the
    // lobby's shipped month-pass confirm, whose buttons are tapped.
    auto& object = Lobby().Owner().AddChild("Gamespeed");
    // The object is made inactive before the component is added, so the popup starts closed and
    // OpenUI is what shows it.
    object.SetActive(false);
    auto& pop = object.AddComponent<PopAdsGamespeed>();
    pop.cPopShopMonth = &confirm;
    pop.OpenUI();
    engine.Frame();
    ASSERT_NE(pop.newShopDB_one, nullptr);

    // Short of oracle: the not-enough message and nothing sent.
    GX::pd->oracle = 50;
    // The balance is set alike on the client and in the server's account. 50 is below the price of
    // 100, so the client has to stop before the confirm opens and before the option update is
    // sent.
    server.EditAccount([](nlohmann::ordered_json& a) { a["tbl_user"]["user_oracle"] = 50; });
    server.ClearReceived();
    pop.OnClickOneDay();
    Settle();
    EXPECT_FALSE(confirm.Owner().ActiveSelf());
    EXPECT_TRUE(Received("VHUserOption/UpdateClientOption").empty());

    GX::pd->oracle = 1000;
    // Besides the new balance, the account gets a limit row for item 1035 with a limit of 3 and
    // none bought. The purchase reply must bring that count to 1 on the client.
    server.EditAccount([](nlohmann::ordered_json& a) {
        a["tbl_user"]["user_oracle"] = 1000;
        a["tbl_server_shop_limit_list"] = nlohmann::ordered_json::array(
            {{{"newshop_index", 1035}, {"period_flag", "D"}, {"period_limit", 3}, {"user_buy_count", 0}}});
    });
    // A value easy to recognise: the server's account can hold 42 only if the option update
    // carried the client's counter there.
    GX::pd->nAdsGamespeed_remain_time = 42;
    pop.OnClickOneDay();
    ASSERT_TRUE(confirm.Owner().ActiveSelf());
    EXPECT_TRUE(screen.Click("Popups/PopShopMonth/Buy"));
    // The second tap goes straight to the button component. It must add neither a request nor a
    // charge: one purchase is received and the balance falls once, from 1000 to 900.
    screen.Find("Popups/PopShopMonth/Buy")->GetComponent<engine::Button>()->Tap(); // a double tap
    Settle();
    ASSERT_EQ(Received("VHUserOption/UpdateClientOption").size(), 1u);
    const auto bought = Received("VHShop/BuyShopItem");
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_NE(bought[0].json.find("\"new_shop_index\":1035"), std::string::npos) << bought[0].json;
    EXPECT_EQ(server.Account()["tbl_user_option"]["ad_gamespeed_time"], 42) << "the counters went first";
    EXPECT_EQ(server.Account()["tbl_user"]["user_oracle"], 900);
    EXPECT_EQ(GX::pd->oracle, 900);
    // The reply has to start the pass on the client as well: time remains on it, the speed counts
    // as on, and the offer closes itself.
    EXPECT_GT(GX::pd->GetRemainSeconds_gamespeed_month(), 0);
    ASSERT_TRUE(GX::pd->dicShopLimit.contains(1035)) << "the reply's shop limits are applied";
    EXPECT_EQ(GX::pd->dicShopLimit.at(1035)->user_buy_count, 1);
    EXPECT_TRUE(GX::pd->IsAdsGamepeed_on());
    EXPECT_FALSE(object.ActiveSelf());
}

} // namespace
