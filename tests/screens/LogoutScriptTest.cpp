// Log-out and sign-in again as a player does it against the local server: the settings' account
// screen, its Logout and the confirm's Ok restart at the title, whose login and guest sign-in
// reach the lobby once more; a platform sign-in after a guest game asks which account the device
// keeps; the lobby built again keeps the quick menu on the side the player slid it to.

#include "ScriptFixture.h"
#include "client/ClientScript.h"
#include "platform/SettingsStore.h"
#include "support/AccountScripts.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "ui/PopAnimCtrl.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

const std::string kLogout = testing_support::kLogOutScript;
const std::string kSignIn = std::string(testing_support::kGuestSignInScript) + "said lobby: the door is open\n";

TEST_F(ScriptTest, AfterTheLogOutTheTitleSignsInAgainToTheLobby) {
    PlayFromTheLobby(kLogout);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(PopAnimCtrl::isAnimLock) << "no tween of the lobby holds the title's taps";
    EXPECT_EQ(Store().GetString("login_platform"), "") << "the log-out forgets the sign-in";
    Play(kSignIn);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(PopAnimCtrl::isAnimLock) << "no tween of the lobby holds the title's taps";
    EXPECT_EQ(Store().GetString("login_platform"), "GUEST");
    const auto received = server.Received();
    EXPECT_EQ(std::count_if(received.begin(), received.end(),
                            [](const devserver::Receipt& r) { return r.path == "VHAccount/Login"; }),
              2);
}

} // namespace

namespace {

// The veteran's lobby opens more popups on the way in, which the log-out's restart closes.
TEST_F(VeteranScriptTest, AfterTheLogOutTheTitleSignsInAgainToTheLobby) {
    PlayFromTheLobby(kLogout);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(PopAnimCtrl::isAnimLock) << "no tween of the lobby holds the title's taps";
    Play(kSignIn);
}

} // namespace

namespace {

/// A new account, whose hero the player names as a guest on this device.
class GuestHeroScriptTest : public ScriptTest {
protected:
    GuestHeroScriptTest() : ScriptTest(NewAccount()) {}
    static devserver::Options NewAccount() {
        devserver::Options options;
        options.new_player = true;
        return options;
    }
};

// A hero named in a guest game is kept on the device; signing in on a platform account
// afterwards asks which account the device keeps before anything else, and keeping the
// current one forgets the guest game.
TEST_F(GuestHeroScriptTest, APlatformSignInAfterAGuestGameAsksWhichAccountToKeep) {
    const std::string script = client::NewHeroScript();
    engine.GetScenes().Load("LogoScene");
    runner = std::make_unique<client::ScriptRunner>(engine, nullptr);
    ASSERT_TRUE(runner->Run(client::ParseScript(script.substr(0, script.find("click MainScene/UI/Menu/Zone")))))
        << runner->Failure();
    EXPECT_EQ(Store().GetString("guestHeroName"), "새용사") << "the guest's hero is kept on the device";
    EXPECT_FALSE(Shown("MainScene/Popups/PopInput/PopSelectingHeroName")) << "not asked of the guest";

    Play(kLogout);
    ASSERT_FALSE(HasFatalFailure());
    Play(R"(click TitleScene/BtnLogin
click TitleScene/PlatformSelector/BtnGoogle
click TitleScene/PopNotice/Two/BtnClose
scene MainScene
shown MainScene/Popups/PopInput/PopSelectingHeroName
text MainScene/Popups/PopInput/PopSelectingHeroName/Previous 새용사
text MainScene/Popups/PopInput/PopSelectingHeroName/Current 새용사
back
shown MainScene/Popups/PopInput/PopSelectingHeroName
click MainScene/Popups/PopInput/PopSelectingHeroName/KeepCurrent
)");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Store().GetString("login_platform"), "GOOGLE");
    EXPECT_FALSE(Shown("MainScene/Popups/PopInput")) << "the choice and the name popup close";
    EXPECT_FALSE(Store().HasKey("guestHeroName")) << "the guest game is forgotten";
    EXPECT_FALSE(Store().HasKey("guestID"));
}

} // namespace

namespace {

// The lobby's quick menu slides out at its arrow's tap and keeps that side for the run: the
// lobby built again after a log-out shows it out, and a second tap brings it back in.
TEST_F(ScriptTest, TheQuickMenuKeepsTheSideItWasSlidToAcrossALogOut) {
    constexpr const char* kMenu = "MainScene/UI/Left/QuickMenu";
    const auto x = [&] {
        const engine::GameObject* menu = engine.FindObject(kMenu);
        return menu ? menu->GetTransform().LocalPosition().x : 1.0f;
    };
    PlayFromTheLobby("");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FLOAT_EQ(x(), 0) << "in at the first start";
    Play(std::string("click ") + kMenu + "/BtnInOut\nwait 1\n");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FLOAT_EQ(x(), -120) << "slid out";
    Play(kLogout);
    ASSERT_FALSE(HasFatalFailure());
    Play(kSignIn);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FLOAT_EQ(x(), -120) << "the new lobby keeps it out";
    Play(std::string("click ") + kMenu + "/BtnInOut\nwait 1\n");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FLOAT_EQ(x(), 0) << "back in";
}

} // namespace
