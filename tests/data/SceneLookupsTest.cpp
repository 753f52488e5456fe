/*
 * Checks how GameData finds the components of whichever scene is loaded, and what it does through
 * them. The fixture registers four small scenes whose builders create named objects with just the
 * components a test needs. A test loads one by name, runs a frame and then asks the shared GX::gd.
 * The getters cache what they find in handles, so much of the checking is about those handles
 * after a scene has gone. The rest covers the community page, the restart to the title and links
 * set by path.
 */
#include "app/MainScene.h"
#include "app/wiring/SceneLinksInstall.h"
#include "app/TitleScene.h"
#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "data/DataConnectorManager.h"
#include "data/GameDataSetLink.h"
#include "state/PTestManager.h"
#include "pvp/match/PVPGameManager.h"
#include "state/GX.h"
#include "support/EngineTest.h"

namespace {

struct SceneLookupsTest : testing_support::EngineTest {
    SceneLookupsTest() {
        // GX::gd is shared by the whole process, so tables and cached handles from an earlier test
        // have to go before the scenes are used.
        GameData::ResetInstance();
        app::InstallSceneLinks();
        auto& scenes = engine.GetScenes();
        scenes.Register("MainScene", [](engine::Scene&) {
            auto& root = Engine().CreateObject("MainScene");
            auto& lobby = root.AddComponent<MainScene>();
            // ShowCafeHome puts its refusal text on this line, and CommunityPageByBuild reads it
            // back through the same pointer.
            lobby.cLineMsg = &root.AddChild("LineMsg").AddComponent<LineMsg>();
        });
        scenes.Register("GameScene", [](engine::Scene&) {
            auto& root = Engine().CreateObject("GameManager");
            auto& hud = root.AddChild("UI").AddComponent<UIManager>();
            // The message line sits on the UIManager's own object. Tests reach it as GameManager,
            // then um, then cLineMsg, so both pointers must be set here.
            hud.cLineMsg = &hud.Owner().AddComponent<LineMsg>();
            root.AddComponent<GameManager>().um = &hud;
        });
        scenes.Register("PVPSimScene", [](engine::Scene&) {
            Engine().CreateObject("PVPGameManager").AddComponent<PVPGameManager>();
        });
        scenes.Register("TitleScene", [](engine::Scene&) {
            Engine().CreateObject("TitleScene").AddComponent<TitleScene>();
            Engine().CreateObject("Loader").AddComponent<DataConnectorManager>();
        });
    }
    static engine::Engine& Engine() { return engine::Engine::Current(); }
    void Load(const char* scene) {
        // ASSERT_TRUE returns from this helper alone: a failed load marks the test as failed and
        // skips the frame, but the calling test carries on.
        ASSERT_TRUE(engine.GetScenes().Load(scene));
        engine.Frame();
    }
};

} // namespace

TEST_F(SceneLookupsTest, CachedComponentsDieWithTheirScene) {
    auto& gd = *GX::gd;
    // No scene has been loaded yet, so the lookup has to answer null rather than fail.
    EXPECT_EQ(gd.GetMainSceneComponent(), nullptr);
    Load("MainScene");
    MainScene* lobby = gd.GetMainSceneComponent();
    ASSERT_NE(lobby, nullptr);
    // The lookup itself filled the cache, which must hold the very component it returned.
    EXPECT_EQ(gd.cachedMainscene.Get(), lobby);
    EXPECT_EQ(gd.GetGameManagerComponent(), nullptr);
    EXPECT_EQ(gd.GetPVPGameManagerComponent(), nullptr);

    Load("GameScene");
    // The cache was filled while the lobby lived. A stale pointer returned here would be a
    // dangling one.
    EXPECT_EQ(gd.GetMainSceneComponent(), nullptr)
        << "the lobby was unloaded and this is not the lobby scene";
    GameManager* stage = gd.GetGameManagerComponent();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(gd.cachedGamemanager.Get(), stage);

    Load("PVPSimScene");
    EXPECT_NE(gd.GetPVPGameManagerComponent(), nullptr);
    EXPECT_EQ(gd.GetGameManagerComponent(), nullptr);
    EXPECT_EQ(gd.GetTitleSceneComponent(), nullptr);

    // An object named GameManager without the component leaves the cache empty.
    engine.CreateObject("GameManager");
    // PVPSimScene is still loaded. The new object carries the name that GameScene uses, so a
    // lookup content with the name alone would go wrong here.
    EXPECT_EQ(gd.GetGameManagerComponent(), nullptr);
    EXPECT_TRUE(gd.cachedGamemanager.Empty() || gd.cachedGamemanager.Get() == nullptr);
}

TEST_F(SceneLookupsTest, CommunityPageByBuild) {
    auto& gd = *GX::gd;
    PTestManager::Instance().bBetaTesting = true;
    Load("GameScene");
    gd.ShowCafeHome(false);
    // A beta build refuses with a message on the loaded scene's own line: the HUD in GameScene,
    // the lobby's line after MainScene is loaded.
    EXPECT_EQ(gd.GetGameManagerComponent()->um->cLineMsg->lastMsg, "테스트 버전에선 사용할수 없습니다.");
    Load("MainScene");
    gd.ShowCafeHome(false);
    EXPECT_EQ(gd.GetMainSceneComponent()->cLineMsg->lastMsg, "테스트 버전에선 사용할수 없습니다.");
    EXPECT_TRUE(engine.GetApplication().OpenedUrls().empty());

    PTestManager::Instance().bBetaTesting = false;
    gd.ShowCafeHome(false);
    EXPECT_TRUE(engine.GetApplication().OpenedUrls().empty()) << "a device build opens nothing";

    engine::ApplicationFacts editor;
    editor.isEditor = true;
    // From here the application reports itself as the editor. With the beta flag off, that is the
    // one combination in this test that opens a page, and then just for the argument false.
    engine.GetApplication().SetFacts(editor);
    gd.ShowCafeHome(true);
    EXPECT_TRUE(engine.GetApplication().OpenedUrls().empty()) << "not when shown at first";
    gd.ShowCafeHome(false);
    ASSERT_EQ(engine.GetApplication().OpenedUrls().size(), 1u);
    EXPECT_FALSE(engine.GetApplication().OpenedUrls()[0].empty());
}

TEST_F(SceneLookupsTest, RestartGoesToTheTitleKeepingTheTables) {
    auto& gd = *GX::gd;
    Load("MainScene");
    // The tables must be loaded before the restart, otherwise the last two checks could not show
    // that they survive it.
    ASSERT_TRUE(gd.LoadDB());
    gd.relicObtainedList = {"R_1"};
    gd.skillObtainedList = {"S_1"};
    gd.dungeonOpenedList = {"D_1"};
    gd.vipRankRaisedList = {"3"};
    gd.ReStart();
    engine.Frame();
    EXPECT_EQ(engine.GetScenes().ActiveName(), "TitleScene");
    // The restart clears the four lists of obtained, opened and raised entries, while the loaded
    // tables stay.
    EXPECT_TRUE(gd.relicObtainedList.empty() && gd.skillObtainedList.empty() &&
                gd.dungeonOpenedList.empty() && gd.vipRankRaisedList.empty());
    EXPECT_TRUE(gd.isLoaded);
    EXPECT_FALSE(gd.specGlobalData.empty());
}

TEST_F(SceneLookupsTest, LinksAndTheTableLoadOfATitleScene) {
    auto& gd = *GX::gd;
    Load("TitleScene");
    EXPECT_NE(gd.GetTitleSceneComponent(), nullptr);
    // Load has already run one frame. The tables are checked after this second one.
    engine.Frame();
    EXPECT_TRUE(gd.isLoaded) << "DataConnectorManager loads the tables when started";

    auto& parent = engine.CreateObject("Panel");
    parent.AddChild("Top").AddChild("Line").AddComponent<LineMsg>();
    engine::Handle<LineMsg> line;
    gd.Set_Link(&parent, "Top/Line", line);
    EXPECT_NE(line.Get(), nullptr);
    // The handle still holds the link made above, so this also shows that a failed lookup clears
    // it.
    gd.Set_Link(&parent, "Top/Missing", line);
    EXPECT_EQ(line.Get(), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "Panel Top/Missing  is null"));
    engine::Handle<TitleScene> title;
    // "Top" exists but has no TitleScene. The warning then names the missing type, where a missing
    // path leaves that place blank.
    gd.Set_Link(&parent, "Top", title);
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "Panel Top TitleScene is null"));
}
