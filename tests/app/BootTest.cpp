/*
 * Boots the logo scene against scripted permissions and follows it to the title. Each test first
 * prepares the settings store and the phone's answers, since the boot reads them as it runs, then
 * loads the scene and moves the clock or clicks panels. The results are read from the shared
 * holders, the requests the phone recorded and the name of the active scene.
 */
#include "AppFixture.h"
#include "engine/audio/Audio.h"
#include "net/VHRecvManager.h"
#include "app/LogoScene.h"
#include "data/LangMgr.h"

#include <algorithm>

namespace {

using Answer = platform::PermissionService::Answer;
constexpr const char* kAccounts = PermissionManager::GET_ACCOUNTS;
constexpr const char* kPhone = PermissionManager::READ_PHONE_STATE;
constexpr const char* kStorage = PermissionManager::READ_EXTERNAL_STORAGE;

class BootTest : public AppFixture {
protected:
    // Points the harness at the newly loaded scene each time, because a second boot in the same
    // test builds new panels.
    void Boot() {
        engine.GetScenes().Load("LogoScene");
        harness.SetRoot(*engine.FindObject("LogoScene"));
    }
    bool Shown(const char* panel) const { return harness.Active(std::string("PermissionManager/") + panel); }
    // With all three granted, no panel appears and the scene goes on by itself, which suits the
    // tests that are not about permissions.
    void GrantAll() { Phone().permissions.granted = {kAccounts, kPhone, kStorage}; }
};

TEST_F(BootTest, BootSequenceSetsTheLoopReadsTheSettingsAndInitialisesTheManagersInOrder) {
    GrantAll();
    Boot();
    EXPECT_EQ(engine.GetApplication().TargetFrameRate(), 60);
    EXPECT_EQ(engine.GetApplication().SleepTimeout(), engine::Application::kNeverSleep);
    EXPECT_EQ(GX::gd->strClientVersion, "1.0.0") << "from the built-in settings text";
    // The whole list is compared, so adding, dropping or moving a manager in the boot sequence
    // fails here.
    EXPECT_EQ(LogoScene::initOrder,
              (std::vector<std::string>{
                  "RelicManager", "VHGoblinHunterCooldownManager", "VHMysteryBoxCooldownManager", "MgrTime",
                  "LangMgr", "MgrAchieve", "PLogger", "PTestManager", "PopConnecting", "OpenManager",
                  "VHRecvManager", "VHSendManager", "VHRewardedVideo", "VHSocialLogin"}));
    EXPECT_TRUE(LangMgr::Instance().isInit);
    EXPECT_EQ(LangMgr::Instance().eLan, LangMgr::E_Lan::KOR);
    // The fallback of -1 tells a stored 0, which is Korean, from a value that was never written.
    EXPECT_EQ(Store().GetInt("PLang", -1), 0) << "the first run stores the Korean default";
    for (std::size_t i = 0; i < GX::gd->baseEquipTextures.size(); ++i)
        EXPECT_TRUE(GX::gd->baseEquipTextures[i].has_value()) << "base texture " << i << " loaded at boot";
    EXPECT_EQ(GX::gd->baseEquipTextures[0], "Textures/Equip/Weapon/W_BASE");
    EXPECT_EQ(GX::gd->GetCostumeBase(GameType::E_SM_TextureType::BODY, "f"), "Textures/Equip/Body/B_BASE_G_F");
}

TEST_F(BootTest, StoredLanguageWinsAndMutedMusicKeepsTheLogoSilent) {
    Store().SetInt("PLang", 1);
    // Must be stored before the boot, because the logo sound is decided during it.
    Store().SetFloat("BGM", 0.0f);
    GrantAll();
    Boot();
    EXPECT_EQ(LangMgr::Instance().eLan, LangMgr::E_Lan::CHI);
    EXPECT_EQ(Store().GetInt("PLang", -1), 1);
    EXPECT_TRUE(engine::Audio::Of(engine).Events().empty()) << "music volume 0: no logo sound";
}

TEST_F(BootTest, LogoSoundPlaysOnceWithMusicOn) {
    GrantAll();
    Boot();
    ASSERT_EQ(engine::Audio::Of(engine).Events().size(), 1u);
    EXPECT_EQ(engine::Audio::Of(engine).Events()[0].clip, "Sounds/UI/logo");
}

TEST_F(BootTest, AllGrantedLoadsTheTitleAboutTwoSecondsLater) {
    GrantAll();
    Boot();
    EXPECT_FALSE(Shown("Canvas"));
    EXPECT_FALSE(Shown("DenyCanvas"));
    // 1.9 seconds is still too early and 2.1 is enough, which pins the wait between the two.
    Advance(1.9);
    EXPECT_EQ(engine.GetScenes().ActiveName(), "LogoScene");
    Advance(0.2);
    EXPECT_EQ(engine.GetScenes().ActiveName(), "TitleScene");
    EXPECT_TRUE(Phone().permissions.requested.empty()) << "nothing asked";
}

TEST_F(BootTest, TheTextsShownBeforeTheTablesLoadAreThereAtBoot) {
    // The title's terms toast, after a boot that granted everything.
    GrantAll();
    Boot();
    EXPECT_FALSE(GX::gd->isLoaded) << "the tables load later, at the title";
    Advance(2.1);
    ASSERT_EQ(engine.GetScenes().ActiveName(), "TitleScene");
    harness.SetRoot(*engine.FindObject("TitleScene"));
    ASSERT_TRUE(harness.Click("PopAgree/BtnOk"));
    EXPECT_EQ(harness.Text("LineMsg/Text"), "약관에 모두 동의해 주세요.");

    // The two-permission check's refusal line.
    platform::PhoneServices::ResetCurrent();
    Phone().permissions.answers[kPhone] = {Answer::Deny};
    Boot();
    // Drops the lines of the boot itself, so the refusal text can only come from the check called
    // next.
    progress.clear();
    engine.FindComponent<LogoScene>()->CheckPermissions();
    engine.Frames(3);
    EXPECT_NE(std::find(progress.begin(), progress.end(),
                        "권한 확인: 게임을 하려면 전화와 계정 권한이 필요합니다. 설정에서 권한을 허용해 주세요."),
              progress.end());
}

// Each case runs one pass over the three permissions. A plain denial still lets the later ones be
// asked, while a denial for good ends the pass at once, so storage is missing from that case's
// list.
TEST_F(BootTest, PermissionPasses) {
    struct Case {
        const char* name;
        std::vector<std::string> granted;
        std::vector<std::pair<std::string, std::vector<Answer>>> answers;
        std::vector<std::string> askedInFirstPass;
        const char* panelAfter; ///< the panel shown after the first pass, or null for the title load
    };
    const std::vector<Case> cases = {
        {"all allowed", {}, {}, {kAccounts, kPhone, kStorage}, nullptr},
        {"plain deny goes on asking, then the deny panel",
         {},
         {{kPhone, {Answer::Deny}}},
         {kAccounts, kPhone, kStorage},
         "DenyCanvas"},
        {"deny for good on the second stops the pass",
         {},
         {{kPhone, {Answer::DenyForever}}},
         {kAccounts, kPhone},
         "NeverAskCanvas"},
        {"granted ones are skipped", {kAccounts, kStorage}, {}, {kPhone}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Forgets the grants and requests of the previous case; otherwise a permission granted
        // there would be skipped here.
        platform::PhoneServices::ResetCurrent();
        for (const auto& g : c.granted)
            Phone().permissions.granted.insert(g);
        for (const auto& [name, list] : c.answers)
            Phone().permissions.answers[name].assign(list.begin(), list.end());
        engine.GetScenes().Load("LogoScene");
        harness.SetRoot(*engine.FindObject("LogoScene"));
        ASSERT_TRUE(Shown("Canvas")) << "the explanation comes before any request";
        // Frames pass without a click to show that the requests wait for the player and not for
        // time.
        engine.Frames(3);
        EXPECT_TRUE(Phone().permissions.requested.empty());
        ASSERT_TRUE(harness.Click("PermissionManager/Canvas"));
        engine.Frames(5);
        EXPECT_EQ(Phone().permissions.requested, c.askedInFirstPass);
        if (c.panelAfter) {
            EXPECT_TRUE(Shown(c.panelAfter));
            // Longer than the two seconds after which a granted boot moves on, so staying on the
            // logo means the load was held back.
            Advance(3);
            EXPECT_EQ(engine.GetScenes().ActiveName(), "LogoScene");
        } else {
            EXPECT_FALSE(Shown("DenyCanvas"));
            Advance(2.1);
            EXPECT_EQ(engine.GetScenes().ActiveName(), "TitleScene");
        }
    }
}

TEST_F(BootTest, DenyPanelAsksAgainFromTheFirstMissingAndNeverAskSendsToSettings) {
    // One scripted answer covers only the first request. When the phone permission is asked again
    // it is allowed, as every request without a script is.
    Phone().permissions.answers[kPhone] = {Answer::Deny};
    Boot();
    ASSERT_TRUE(harness.Click("PermissionManager/Canvas"));
    engine.Frames(5);
    ASSERT_TRUE(Shown("DenyCanvas"));
    // Cleared so that the list checked below holds the second pass alone. Accounts and storage
    // were granted in the first pass, and only the phone permission remains.
    Phone().permissions.requested.clear();
    ASSERT_TRUE(harness.Click("PermissionManager/DenyCanvas"));
    engine.Frames(5);
    EXPECT_EQ(Phone().permissions.requested, std::vector<std::string>{kPhone}) << "only the missing one";
    Advance(2.1);
    EXPECT_EQ(engine.GetScenes().ActiveName(), "TitleScene");

    // The second half needs a phone without the grants just collected, or the boot would go
    // straight to the title.
    platform::PhoneServices::ResetCurrent();
    // Accounts comes first in the order, so the pass ends at its first request.
    Phone().permissions.answers[kAccounts] = {Answer::DenyForever};
    Boot();
    ASSERT_TRUE(harness.Click("PermissionManager/Canvas"));
    engine.Frames(3);
    ASSERT_TRUE(Shown("NeverAskCanvas"));
    ASSERT_TRUE(harness.Click("PermissionManager/NeverAskCanvas"));
    EXPECT_EQ(Phone().permissions.settingsOpened, 1);
    // Opening the settings also asks the application to quit, so the player comes back through a
    // new boot that checks the permissions again.
    EXPECT_TRUE(engine.GetApplication().QuitRequested());
}

} // namespace
