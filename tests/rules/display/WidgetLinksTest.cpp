/*
 * Checks the links between game data and live widgets: children found by path, buttons bound to
 * methods by name, and popups reached through the active scene. The first tests build small object
 * trees by hand. The scene tests register builders that run when a scene is loaded and note the
 * popups they made, so a lookup can be compared with the right object. Notices are queued in lists
 * of the game data and shown by the lobby's unlock popup once nothing blocks it.
 */
#include "DisplayFixture.h"
#include "app/MainScene.h"
#include "app/PopUnlock.h"
#include "screens/social/PopAttendance.h"
#include "ui/OpenNoticeGame.h"
#include "app/PopReboot.h"
#include "app/TitleScene.h"
#include "battle/GameManager.h"
#include "engine/ComponentType.h"
#include "engine/render/Renderers.h"
#include "engine/ui/Controls.h"
#include "ui/PopGetReward.h"
#include "wire/AccountRecords.h"
#include "pvp/match/PVPGameManager.h"
#include "pvp/match/PVPUIManager.h"
#include "app/PopupManager.h"
#include "battle/UIManager.h"

namespace display_test {
namespace {

/// A screen whose handlers are reached by name.
class PvpScreen : public engine::Component {
public:
    void OnClickStart() { calls += "start;"; }
    void OnClickTab(int tab) { calls += "tab" + std::to_string(tab) + ";"; }
    void OnClickName(std::string name) { calls += name + ";"; }
    // The names given here are the ones a binding looks up, so a handler missing from this table
    // could not be reached by its name.
    static void DeclareMethods(engine::MethodTable& m) {
        m.Add("OnClickStart", &PvpScreen::OnClickStart);
        m.Add("OnClickTab", &PvpScreen::OnClickTab);
        m.Add("OnClickName", &PvpScreen::OnClickName);
    }
    // Handlers append to this text, which records which of them ran, in what order and with what
    // argument.
    std::string calls;
};

TEST_F(DisplayTest, ChildrenByPathWarnWhenMissing) {
    engine::GameObject& root = engine.CreateObject("Pvp");
    engine::GameObject& line = root.AddChild("Top").AddChild("Line");
    EXPECT_EQ(GameData::GetUI_Transform(&root, "Top/Line"), &line);
    EXPECT_EQ(GameData::GetUI_Transform(&root, "Top/Gone"), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "Pvp Top/Gone is null"));
    // Clearing the log makes the last check speak for the null root alone, which returns null
    // without a warning.
    log.Clear();
    EXPECT_EQ(GameData::GetUI_Transform(nullptr, "Top"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DisplayTest, ButtonsBindToMethodsByNameAndRebindingReplaces) {
    engine::GameObject& root = engine.CreateObject("Pvp");
    auto& screen = root.AddComponent<PvpScreen>();
    auto& start = root.AddChild("Bottom").AddChild("BtnStart").AddComponent<engine::Button>();
    auto& tab = root.AddChild("BtnTab").AddComponent<engine::Button>();
    root.AddChild("Label");

    // This binding is replaced by the next one before any click, so tab1 must never appear in the
    // record.
    GameData::Set_OnClickEvent(&screen, "Bottom/BtnStart", "OnClickTab", 1);
    GameData::Set_OnClickEvent(&screen, "Bottom/BtnStart", "OnClickStart");
    EXPECT_EQ(start.onClick.size(), 1u);
    start.Click();
    EXPECT_EQ(screen.calls, "start;") << "only the second binding is left";

    // The bound argument is handed to the handler with its own type, a number here and a string in
    // the binding below.
    GameData::Set_OnClickEvent(&screen, &tab, "OnClickTab", 3);
    tab.Click();
    GameData::Set_OnClickEvent(&screen, &tab, "OnClickName", std::string("ranked"));
    tab.Click();
    EXPECT_EQ(screen.calls, "start;tab3;ranked;");

    // A child that exists but has no button gives a different warning from a child that is
    // missing.
    GameData::Set_OnClickEvent(&screen, "Label", "OnClickTab", 2);
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "Pvp Label has no button"));
    GameData::Set_OnClickEvent(&screen, static_cast<engine::Button*>(nullptr), "OnClickStart");
    GameData::Set_OnClickEvent(&screen, "Missing", "OnClickStart");
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "Pvp Missing is null"));

    engine::GameObject& other = engine.CreateObject("Other");
    GameData::Set_OnClickEvent(&other.AddComponent<PvpScreen>(), &tab, "OnClickStart");
    // The button outlives its target here. A frame runs after Destroy and before the click, so the
    // binding is tried against an object that is gone. Click still returns true because the button
    // itself works, and the unchanged record shows that the earlier binding to the first screen
    // was replaced.
    other.Destroy();
    engine.Frame();
    EXPECT_TRUE(tab.Click()) << "a click after the target is gone calls nothing";
    EXPECT_EQ(screen.calls, "start;tab3;ranked;");
}

TEST_F(DisplayTest, TierIconParticlesHideTheirLight) {
    engine::GameObject& icon = engine.CreateObject("Pvp_Tier_Icon_2");
    EXPECT_EQ(GameData::GetPvpTierIconParticle(&icon), nullptr);
    engine::GameObject& light = icon.AddChild("light");
    EXPECT_EQ(GameData::GetPvpTierIconParticle(&icon), nullptr) << "a light without particles";
    EXPECT_FALSE(light.ActiveSelf());
    // The light was hidden by the call above, even though it had no particles to return. It is
    // switched on again so that the next call has to hide it itself.
    light.SetActive(true);
    auto& particles = light.AddComponent<engine::ParticleSystem>();
    EXPECT_EQ(GameData::GetPvpTierIconParticle(&icon), &particles);
    EXPECT_FALSE(light.ActiveSelf());
    EXPECT_EQ(GameData::GetPvpTierIconParticle(nullptr), nullptr);
}

class ScenePopupTest : public DisplayTest {
protected:
    // Registering only stores the builders; their objects come into being in Load. They capture
    // the fixture, so sceneReboot and stageReboot follow the scene built last.
    ScenePopupTest() {
        auto& scenes = engine.GetScenes();
        scenes.Register("MainScene", [this](engine::Scene&) {
            engine::GameObject& root = engine.CreateObject("MainScene");
            auto& main = root.AddComponent<MainScene>();
            main.cPopReboot = &root.AddChild("PopReboot").AddComponent<PopReboot>();
            sceneReboot = &main.cPopReboot->Owner();
            auto& pop = root.AddChild("Popups").AddComponent<PopupManager>();
            main.pop = &pop;
            pop.cPopGetReward = &pop.Owner().AddChild("Reward").AddComponent<PopGetReward>();
            pop.cPopAttendance = &pop.Owner().AddChild("Attendance").AddComponent<PopAttendance>();
            pop.cPopUnlock = &pop.Owner().AddChild("Unlock").AddComponent<PopUnlock>();
            // These popups must start hidden: a visible reward or attendance popup would block
            // notices, and a visible unlock popup would make UnlockShown true from the start.
            for (auto* popup : std::initializer_list<engine::Component*>{
                     pop.cPopGetReward.Get(), pop.cPopAttendance.Get(), pop.cPopUnlock.Get()})
                popup->Owner().SetActive(false);
            if (withStageObject) StageRoot();
        });
        scenes.Register("GameScene", [this](engine::Scene&) { StageRoot(); });
        scenes.Register("TitleScene", [this](engine::Scene&) {
            engine::GameObject& root = engine.CreateObject("TitleScene");
            root.AddComponent<TitleScene>().cPopReboot =
                &root.AddChild("PopReboot").AddComponent<PopReboot>();
            sceneReboot = root.FindChild("PopReboot");
        });
        // Here the error popup hangs two levels below the root, under UI Root and UIManager,
        // instead of directly under it as in the lobby and the title scene.
        scenes.Register("PVPGameScene", [this](engine::Scene&) {
            engine::GameObject& root = engine.CreateObject("PVPGameManager");
            engine::GameObject& ui = root.AddChild("UI Root").AddChild("UIManager");
            ui.AddComponent<PVPUIManager>().cPopReboot = &ui.AddChild("PopReboot").AddComponent<PopReboot>();
            root.AddComponent<PVPGameManager>();
            sceneReboot = ui.FindChild("PopReboot");
        });
    }
    // Builds the stage objects for GameScene and, when withStageObject is set, for the lobby as
    // well. The HUD is handed to the manager through um, the path by which the tests reach the
    // notice.
    void StageRoot() {
        engine::GameObject& root = engine.CreateObject("GameManager");
        auto& hud = root.AddChild("UI").AddComponent<UIManager>();
        hud.cPopReboot = &hud.Owner().AddChild("PopReboot").AddComponent<PopReboot>();
        stageReboot = &hud.cPopReboot->Owner();
        hud.cOpenNoticeGame = &hud.Owner().AddChild("Notice").AddComponent<OpenNoticeGame>();
        hud.cOpenNoticeGame->Owner().SetActive(false);
        root.AddComponent<GameManager>().um = &hud;
    }
    void Load(const char* scene) {
        // A failed ASSERT leaves only this helper and not the calling test, which runs on after
        // it.
        ASSERT_TRUE(engine.GetScenes().Load(scene));
        engine.Frame();
    }
    // Turns a component into its owner so that popups can be compared as objects, with null
    // staying null.
    static engine::GameObject* Named(const engine::Component* c) { return c ? &c->Owner() : nullptr; }
    // Needs a loaded MainScene, since the scene component and its popup manager are dereferenced
    // without a check.
    PopupManager& Pop() { return *gd.GetMainSceneComponent()->pop; }
    bool UnlockShown() { return Pop().cPopUnlock->Owner().ActiveSelf(); }
    // Must be set before Load, because the MainScene builder reads it while it runs.
    bool withStageObject = false;
    engine::GameObject* sceneReboot = nullptr; ///< the error popup of the scene's root
    engine::GameObject* stageReboot = nullptr; ///< the error popup of the stage's HUD
};

TEST_F(ScenePopupTest, ErrorPopupOfTheActiveScene) {
    // No scene has been loaded yet, so there is no popup to find.
    EXPECT_EQ(gd.GetUIReboot(), nullptr);
    // The popups hide themselves when made, so they are compared with what each scene made.
    Load("GameScene");
    ASSERT_NE(stageReboot, nullptr);
    EXPECT_EQ(Named(gd.GetUIReboot()), stageReboot) << "GameScene";
    for (const char* scene : {"TitleScene", "PVPGameScene", "MainScene"}) {
        Load(scene);
        ASSERT_NE(sceneReboot, nullptr);
        EXPECT_EQ(Named(gd.GetUIReboot()), sceneReboot) << scene;
    }
    // Both error popups now exist in one scene, and the lobby's must win over that of the stage
    // HUD.
    withStageObject = true; // the lobby's popup even with a stage manager about
    Load("MainScene");
    EXPECT_EQ(Named(gd.GetUIReboot()), sceneReboot);
}

TEST_F(ScenePopupTest, NoticesWaitWhileTheRewardOrAttendancePopupShows) {
    Load("MainScene");
    // The attendance popup blocks the first notice and the reward popup the second. Blocked
    // entries stay in their lists, with the VIP rank kept as text.
    Pop().cPopAttendance->Owner().SetActive(true);
    gd.AddDungeonOpenedList("D_1");
    EXPECT_FALSE(UnlockShown());
    Pop().cPopAttendance->Owner().SetActive(false);
    Pop().cPopGetReward->Owner().SetActive(true);
    gd.AddVipRankRaised(4);
    EXPECT_FALSE(UnlockShown());
    EXPECT_EQ(gd.dungeonOpenedList, std::vector<std::string>{"D_1"});
    EXPECT_EQ(gd.vipRankRaisedList, std::vector<std::string>{"4"});

    // With both blockers hidden, adding relics opens the popup within the same call. R_1001 leaves
    // the list as it is shown and R_2001 waits for its turn.
    Pop().cPopGetReward->Owner().SetActive(false);
    std::vector<T_WEB_USER_RELIC> relics(2);
    relics[0].relic_id = "R_1001";
    relics[1].relic_id = "R_2001";
    gd.AddRelicObtained(relics);
    EXPECT_TRUE(UnlockShown());
    EXPECT_EQ(gd.relicObtainedList, (std::vector<std::string>{"R_2001"})) << "the notice shows the first at once";
}

TEST_F(ScenePopupTest, UnlockPopupShowsOnlyInTheLobbyWithSomethingToShow) {
    gd.AddVipRankRaised(2); // no lobby: the notice waits
    EXPECT_EQ(gd.vipRankRaisedList.size(), 1u);
    Load("MainScene");
    // Removes the rank that was queued before the lobby existed; otherwise ShowPopUnLock would
    // have something to show.
    gd.ClearListUnlock();
    gd.ShowPopUnLock();
    EXPECT_FALSE(UnlockShown()) << "nothing to show";
    // An absent relic list adds nothing, so the popup stays closed.
    gd.AddRelicObtained(std::nullopt);
    EXPECT_FALSE(UnlockShown());

    EXPECT_FALSE(gd.IsPopUnlockList());
    OpenManager::Instance().listOpenData.push_back(7);
    EXPECT_TRUE(gd.IsPopUnlockList()) << "the content-unlock queue counts as well";
    gd.ShowPopUnLock();
    EXPECT_TRUE(UnlockShown());
    // With the content queue empty again, the last check can be true only because of the skill
    // entry.
    OpenManager::Instance().listOpenData.clear();
    gd.skillObtainedList.push_back("SK_1");
    EXPECT_TRUE(gd.IsPopUnlockList());
}

TEST_F(ScenePopupTest, ContentNoticeOnlyDuringAStage) {
    Load("MainScene");
    gd.ShowOpenNoticeGame(3); // nothing outside a stage
    Load("GameScene");
    gd.ShowOpenNoticeGame(5);
    // The notice starts hidden in StageRoot, so finding it active with index 5 shows that the
    // second call both filled it and opened it.
    OpenNoticeGame* notice = gd.GetGameManagerComponent()->um->cOpenNoticeGame.Get();
    EXPECT_EQ(notice->contentIndex, 5);
    EXPECT_TRUE(notice->Owner().ActiveSelf());
}

} // namespace
} // namespace display_test
