// Hero creation on a new account against the local server: the name rules and their
// toasts, the creation and kingdom requests reaching the account, the guest name, a
// refusal keeping the typed name; and the small hero help pieces.
#include "lobby/LobbyFixture.h"

#include "app/wiring/HeroFigureLinksInstall.h"
#include "app/wiring/HeroLinksInstall.h"
#include "platform/SettingsStore.h"
#include "screens/hero/HeroFigureLinks.h"
#include "screens/hero/HeroLinks.h"
#include "screens/hero/MaxLevelDesc.h"
#include "screens/hero/PopInput.h"
#include "screens/hero/UI_SetCostume.h"
#include "ui/LineMsg.h"
#include "support/JsonText.h"

#include <nlohmann/json.hpp>

namespace {

// Runs the name and kingdom input over a real lobby and a local server, comparing the popup's
// state, the client's player data and the server's account. EnterNew writes the same name and
// kingdom to client and server, enters the lobby and hands back the open popup; a test then types,
// taps Ok, and confirms with Yes in the decision popup, which is the step that sends the request.
// Tapping a sex starts a fade during which further taps are ignored, so tests advance the clock
// before going on. The last test stands apart and checks a timed note on a bare engine.
constexpr const char* kInput = "Popups/PopInput";

std::string InputPath(const std::string& path) { return std::string(kInput) + "/" + path; }

class HeroCreationTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        app::InstallHeroLinks();
        GX::gd->SetGlobal_Kor(GX::gd->GetJsonData("Global_Kor.json"));
        GX::gd->SetConvertNameDB(GX::gd->GetJsonData("ConvertNameDB.json"));
    }
    // Both sets of links are reset through static calls, even though only one test installs the
    // figure links, so nothing installed here reaches the next test.
    void TearDown() override {
        HeroLinks::Reset();
        HeroFigureLinks::Reset();
        LobbyTest::TearDown();
    }
    /// A new account: no hero name and no kingdom, on the client and the server.
    PopInput& EnterNew(const std::string& name = "", const std::string& kingdom = "") {
        // Which form the popup takes depends on these two values: both empty asks for everything,
        // a name without a kingdom asks for the kingdom only. They must be in place before Enter.
        GX::pd->heroName = name;
        GX::pd->herokingdom = kingdom;
        server.EditAccount([&](nlohmann::ordered_json& account) {
            account["tbl_user"]["hero_name"] = name;
            account["tbl_user"]["user_kingdom"] = kingdom;
        });
        Enter();
        Settle();
        auto& input = *Pop().popInput;
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function
        // returning void.
        EXPECT_TRUE(input.Owner().ActiveSelf());
        return input;
    }
    // The last message stays until another replaces it, so a test that expects the same toast
    // twice has to clear it in between.
    [[nodiscard]] std::string Toast() const { return GX::gd->GetMainSceneComponent()->cLineMsg->lastMsg; }
    [[nodiscard]] nlohmann::ordered_json User() const { return server.Account()["tbl_user"]; }
};

TEST_F(HeroCreationTest, NamesBreakingTheRulesAreRefusedWithTheirToastsAndNothingIsSent) {
    EnterNew();
    server.ClearReceived();
    struct Case {
        const char* name;
        const char* toast;
    };
    // The length rule counts characters and not bytes: "가" is three bytes in UTF-8 yet too short.
    // "가ㄱ" has two characters and passes that rule, but is refused for its lone consonant.
    for (const Case& c : {Case{"가", "2글자 이상 입력해 주세요."}, Case{"가 나", "공백이나 특수 문자 없이 다시 입력해 주세요."},
                          Case{"가나!", "공백이나 특수 문자 없이 다시 입력해 주세요."}, Case{"가ㄱ", "공백이나 특수 문자 없이 다시 입력해 주세요."}}) {
        SCOPED_TRACE(c.name);
        // Three cases in a row expect the same text; without clearing, the second and third would
        // pass on the toast of the one before.
        GX::gd->GetMainSceneComponent()->cLineMsg->lastMsg.clear();
        screen.Type(InputPath("Input"), c.name);
        screen.Click(InputPath("Ok"));
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_FALSE(screen.Active(InputPath("PopDecision")));
    }
    // Gives a wrongly sent request time to arrive, so that the empty log below means something.
    Settle();
    EXPECT_TRUE(Received("VHAccount/CreateHeroName").empty());
    EXPECT_EQ(User()["hero_name"], "");
}

TEST_F(HeroCreationTest, ACreatedHeroReachesTheAccountAndTheLobbyGoesOn) {
    PopInput& input = EnterNew();
    // The lobby's start steps stop at the open input, so their closing line must not have been
    // logged yet.
    EXPECT_EQ(LogCount("lobby: nothing pending"), 0);
    EXPECT_TRUE(screen.Active(InputPath("Title0")));
    EXPECT_FALSE(screen.Active(InputPath("Title1")));
    EXPECT_EQ(input.strKingdom, "griffon");
    EXPECT_EQ(input.strSex, "m");
    screen.Click(InputPath("Female"));
    EXPECT_EQ(input.strSex, "f");
    // The fade takes 0.5 s out and 0.5 s in; 1.1 s passes both. Before that the tap on Ok would be
    // ignored.
    engine.AdvanceSeconds(1.1); // the popup's fade
    EXPECT_EQ(screen.Root().Find(InputPath("Female"))->GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(screen.Root().Find(InputPath("Male"))->GetTransform().LocalScale().x, 0.9f);
    screen.Type(InputPath("Input"), "용사둘");
    screen.Click(InputPath("Ok"));
    ASSERT_TRUE(screen.Active(InputPath("PopDecision")));
    EXPECT_EQ(screen.Text(InputPath("PopDecision/Desc")), "[14EBFF]용사둘[-]님이\n맞으신가요?");
    server.ClearReceived();
    // Counts every line with the lobby prefix as a baseline; the steps that run after creation
    // must raise it.
    const long lobbySteps = LogCount("lobby: ");
    screen.Click(InputPath("PopDecision/Yes"));
    Settle();
    ASSERT_EQ(Received("VHAccount/CreateHeroName").size(), 1u);
    const auto body = testing_support::ParseJson(Received("VHAccount/CreateHeroName")[0].json);
    EXPECT_EQ(body["user_kingdom"], "griffon");
    EXPECT_EQ(User()["hero_name"], "용사둘");
    EXPECT_EQ(User()["user_sex"], "f");
    EXPECT_EQ(User()["user_kingdom"], "griffon");
    EXPECT_EQ(GX::pd->heroName, "용사둘");
    EXPECT_FALSE(input.Owner().ActiveSelf());
    EXPECT_GT(LogCount("lobby: "), lobbySteps) << "the lobby's start steps ran again";
    EXPECT_FALSE(platform::SettingsStore::Current().HasKey("guestHeroName")) << "not a guest";
}

TEST_F(HeroCreationTest, TheLobbyHeroWearsTheBareTexturesOfTheChosenSex) {
    // The links and the bare textures have to be there before EnterNew, since the hero is already
    // dressed when the popup opens.
    app::InstallHeroFigureLinks();
    GX::gd->LoadHeroBaseTexture();
    EnterNew();
    UI_SetCostume* rig = HeroFigureLinks::Rig();
    ASSERT_NE(rig, nullptr);
    // Reads the material afresh on each call and gives an empty string when it has no texture, so
    // a missing one fails the comparison instead of throwing.
    const auto helm = [rig] { return rig->mat_helm->MainTexture().value_or(""); };
    EXPECT_EQ(helm(), "Textures/Equip/Helm/H_BASE_G_M") << "opened on the male hero";
    screen.Click(InputPath("Female"));
    // Checked without advancing the clock: the texture changes with the tap itself, not at the end
    // of the fade.
    EXPECT_EQ(helm(), "Textures/Equip/Helm/H_BASE_G_F");
    engine.AdvanceSeconds(1.1); // the popup's fade
    screen.Click(InputPath("Male"));
    EXPECT_EQ(helm(), "Textures/Equip/Helm/H_BASE_G_M");
}

TEST_F(HeroCreationTest, ASexTapFadesThePopupOutAndInAndItsTapsWaitForTheFade) {
    PopInput& input = EnterNew();
    screen.Click(InputPath("Female"));
    EXPECT_EQ(input.strSex, "f");
    EXPECT_TRUE(input.BFading);
    EXPECT_TRUE(screen.Active(InputPath("FadeOut")));
    EXPECT_FALSE(screen.Active(InputPath("FadeIn")));
    // Two taps inside the fade: Male must not change the sex back from "f", and Ok must not open
    // the decision popup.
    screen.Click(InputPath("Male"));
    screen.Type(InputPath("Input"), "용사셋");
    screen.Click(InputPath("Ok"));
    EXPECT_EQ(input.strSex, "f") << "taps wait for the fade";
    EXPECT_FALSE(screen.Active(InputPath("PopDecision")));

    engine.AdvanceSeconds(0.6); // the fade-out's 0.5 s: the fade-in takes over
    EXPECT_FALSE(screen.Active(InputPath("FadeOut")));
    EXPECT_TRUE(screen.Active(InputPath("FadeIn")));
    EXPECT_TRUE(input.BFading);
    // Now 1.1 s after the tap, past both halves of the fade, so the Ok that was ignored before
    // works again.
    engine.AdvanceSeconds(0.5);
    EXPECT_FALSE(screen.Active(InputPath("FadeIn")));
    EXPECT_FALSE(input.BFading);
    screen.Click(InputPath("Ok"));
    EXPECT_TRUE(screen.Active(InputPath("PopDecision")));
}

TEST_F(HeroCreationTest, AGuestStoresItsHeroNameAndAnEmptyFieldTakesTheLobbyLabel) {
    GX::pd->bGuestLogined = true;
    PopInput& input = EnterNew();
    screen.Type(InputPath("Input"), "");
    // The label gets a text of its own, so the name found below can only have come from it.
    if (auto* label = GX::gd->GetMainSceneComponent()->txt_name.Get()) label->text = "라벨이름";
    screen.Click(InputPath("Ok"));
    // The label's text is taken over on Ok already, before Yes sends anything.
    EXPECT_EQ(input.strHeroName, "라벨이름");
    screen.Click(InputPath("PopDecision/Yes"));
    Settle();
    EXPECT_EQ(User()["hero_name"], "라벨이름");
    EXPECT_EQ(platform::SettingsStore::Current().GetString("guestHeroName", ""), "라벨이름");
}

TEST_F(HeroCreationTest, ARefusalKeepsTheTypedNameAndTheAccountAndTheBackKeyDoesNothing) {
    PopInput& input = EnterNew();
    screen.PressBack();
    // The back key is acted on in a frame, so one has to run before the popup is checked.
    engine.Frame();
    EXPECT_TRUE(input.Owner().ActiveSelf()) << "the input cannot be dismissed";
    devserver::Fault refuse;
    refuse.rcode = -1;
    refuse.error_level = 0;
    // The fault is set on this one request path, so the lobby entry before it is unaffected and
    // only the creation is refused.
    server.SetFault("VHAccount/CreateHeroName", refuse);
    screen.Type(InputPath("Input"), "용사셋");
    screen.Click(InputPath("Ok"));
    screen.Click(InputPath("PopDecision/Yes"));
    Settle();
    EXPECT_TRUE(input.Owner().ActiveSelf());
    EXPECT_EQ(screen.Root().Find(InputPath("Input"))->GetComponent<engine::TextInput>()->value, "용사셋");
    EXPECT_EQ(User()["hero_name"], "");
    // The client takes the name over only after a successful reply; on a refusal both copies stay
    // empty while the field keeps the text for another try.
    EXPECT_EQ(GX::pd->heroName, "");
}

TEST_F(HeroCreationTest, ANamedHeroWithoutKingdomChoosesItKeepingItsName) {
    PopInput& input = EnterNew("용사넷", "");
    EXPECT_EQ(input.EStep, PopInput::E_Step::NO_NATION);
    EXPECT_TRUE(screen.Active(InputPath("Title1")));
    EXPECT_FALSE(screen.Active(InputPath("Input"))) << "a real name is not asked again";
    screen.Click(InputPath("Ok"));
    // The stored values "griffon" and "m" are shown by their display names; the colour tags are
    // part of the label's raw text.
    EXPECT_EQ(screen.Text(InputPath("PopDecision/Desc")), "진영 [14EBFF]그리폰 왕국[-], 성별 [14EBFF]남자[-]로 하시겠습니까?");
    screen.Click(InputPath("PopDecision/Yes"));
    Settle();
    ASSERT_EQ(Received("VHAccount/SelectKingdom").size(), 1u);
    EXPECT_EQ(User()["hero_name"], "용사넷");
    EXPECT_EQ(User()["user_kingdom"], "griffon");
    EXPECT_EQ(User()["user_sex"], "m");
    EXPECT_FALSE(input.Owner().ActiveSelf());
}

TEST_F(HeroCreationTest, ThePlaceholderNameIsAskedAgainWithTheKingdom) {
    // This name is not empty and yet counts as unset: the field opens blank instead of showing it,
    // and name and kingdom are asked together.
    EnterNew("guest~123", "");
    EXPECT_TRUE(screen.Active(InputPath("Notice")));
    EXPECT_EQ(screen.Root().Find(InputPath("Input"))->GetComponent<engine::TextInput>()->value, "");
    screen.Type(InputPath("Input"), "새용사");
    screen.Click(InputPath("Ok"));
    screen.Click(InputPath("PopDecision/Yes"));
    Settle();
    EXPECT_EQ(User()["hero_name"], "새용사");
    EXPECT_EQ(User()["user_kingdom"], "griffon");
}

TEST(MaxLevelDescTest, HidesAfterItsRealSecondsEvenWhilePausedAndASecondTapDoesNotRestart) {
    // No shipped layout carries the max-level note: a small fixture of its own.
    engine::Engine engine;
    auto& holder = engine.CreateObject("Desc");
    auto& desc = holder.AddComponent<MaxLevelDesc>();
    auto& shown = engine.CreateObject("Shown");
    shown.SetActive(false);
    desc.desc = &shown;
    // With the time scale at 0 a timer on game time would never run out, so the hiding proves that
    // real time is counted.
    engine.GetTime().SetTimeScale(0);
    desc.OnClickShow();
    EXPECT_TRUE(shown.ActiveSelf());
    engine.AdvanceSeconds(1.5);
    // Tapped at 1.5 s. The note is still there at 1.95 s and gone at 2.05 s; a restarted timer
    // would have kept it until 3.5 s.
    desc.OnClickShow();
    EXPECT_TRUE(shown.ActiveSelf());
    engine.AdvanceSeconds(0.45);
    EXPECT_TRUE(shown.ActiveSelf());
    engine.AdvanceSeconds(0.1);
    EXPECT_FALSE(shown.ActiveSelf()) << "2 real seconds after the first tap";
    EXPECT_FALSE(desc.isVisible);
}

} // namespace
