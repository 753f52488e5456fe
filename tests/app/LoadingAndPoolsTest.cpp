/*
 * Checks the loading screen with its rolling tips, the prefab cache and object pools, and the glue
 * to the phone's login, push and attribution services. The loading tests run real scene changes to
 * a tiny registered scene, the pool tests read prefabs written to a temporary folder, and the glue
 * tests play the service's side through the fixture's phone. Much of the tested state is static or
 * a single instance, so tests set or clear what they depend on before they look at it.
 */
#include "AppFixture.h"
#include "battle/ResourcePool.h"
#include "battle/Rsc.h"
#include "engine/anim/BoneAnimator.h"
#include "support/TempDir.h"
#include "app/Loading.h"
#include "app/PlatformGlue.h"
#include "app/VHPushMessage.h"

namespace {

class LoadingTest : public AppFixture {
protected:
    // Registers the target before any load names it. With the load itself ready after one frame,
    // the time until activation is the loading screen's own doing.
    LoadingTest() {
        engine.GetScenes().Register("Target", [](engine::Scene& scene) { scene.CreateObject("TargetRoot"); });
        engine.GetScenes().SetLoadFrames(1); // a load that is ready at once
        engine.GetScenes().Load("TitleScene");
        loading = engine.FindComponent<Loading>(true);
        harness.SetRoot(loading->Owner());
    }
    float CoverAlpha() const { return loading->LoadingTexture->color.a; }
    Loading* loading = nullptr;
};

// The target must not show as soon as it is loaded: the bar has to fill and the cover has to fade
// first.
TEST_F(LoadingTest, ActivationWaitsForTheBarAndTheCoverFade) {
    GX::gd->LoadingTextDBList = {"팁 하나", "팁 둘"};
    loading->LoadLevel("Target", 1);
    EXPECT_TRUE(harness.Active("Contents/Backdrop1"));
    EXPECT_FALSE(harness.Active("Contents/Backdrop0"));
    EXPECT_FALSE(harness.Text("Desc").empty());
    float lastBar = 0.0f;
    bool barRose = false;
    bool coverFaded = false;
    // Samples bar and cover before each frame, while the title is still the active scene and its
    // loading component can be read. The bar may stand still but never fall.
    while (engine.GetScenes().ActiveName() == "TitleScene") {
        const float bar = loading->Loadingbar->value;
        EXPECT_GE(bar, lastBar);
        barRose = barRose || bar > 0.5f;
        coverFaded = coverFaded || CoverAlpha() < 0.5f;
        lastBar = bar;
        engine.Frame();
        // Ends a load that hangs after 7200 frames instead of looping for good.
        ASSERT_LT(engine.GetTime().FrameCount(), 60 * 120) << "the load never activated";
    }
    EXPECT_TRUE(barRose);
    EXPECT_TRUE(coverFaded);
    EXPECT_EQ(engine.GetScenes().ActiveName(), "Target");
}

TEST_F(LoadingTest, EmptyTipTableShowsNoTip) {
    GX::gd->LoadingTextDBList.clear();
    // An index left over from a longer list. With no tips it must be neither used to read the list
    // nor wrapped by a size of zero.
    Loading::sceneDescIndex = 5;
    loading->LoadLevel("Target", 0);
    EXPECT_EQ(harness.Text("Desc"), "");
}

TEST_F(LoadingTest, EmptySceneKeepsTheTipAndGoesOnToTheTarget) {
    // Five different tips, so that a tip picked anew in the empty scene can show up as a mismatch.
    GX::gd->LoadingTextDBList = {"a", "b", "c", "d", "e"};
    loading->LoadLevelWithEmptyScene("Target", -1);
    // Copied as text, since the label belongs to the title scene that is about to go.
    const std::string tip = harness.Text("Desc");
    ASSERT_TRUE(engine.RunUntil([&] { return engine.GetScenes().ActiveName() == "LoadingScene"; }, 60 * 60));
    // This is the loading component of the scene in between, not the one the fixture found in the
    // title.
    auto* second = engine.FindComponent<Loading>();
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->randomDesc);
    EXPECT_EQ(second->txt_desc->text, tip) << "the empty scene shows the tip of the scene before it";
    auto* door = engine.FindComponent<engine::BoneAnimator>();
    ASSERT_NE(door, nullptr);
    engine.Frames(3);
    EXPECT_FALSE(door->IsPlaying()) << "the door stands still until the scene plays it";
    ASSERT_TRUE(engine.RunUntil([&] { return engine.GetScenes().ActiveName() == "Target"; }, 60 * 120));
    EXPECT_EQ(scenes, (std::vector<std::string>{"TitleScene", "LoadingScene", "Target"}));
}

// The ticker shows a tip and its successor on two lines. With one tip the successor is the tip
// itself.
TEST_F(LoadingTest, RollingTickerShowsASingleTipAsBothAndWrapsOthers) {
    auto& object = engine.CreateObject("Rolling");
    auto& first = object.AddChild("Line0").AddComponent<engine::Label>();
    auto& second = object.AddChild("Line1").AddComponent<engine::Label>();
    auto& rolling = object.AddComponent<PRolling>();
    rolling.lb_message0 = &first;
    rolling.lb_message1 = &second;
    GX::gd->LoadingTextDBList = {"only"};
    engine.Frames(2);
    EXPECT_EQ(first.text, "only");
    EXPECT_EQ(second.text, "only");
    GX::gd->LoadingTextDBList = {"a", "b", "c"};
    rolling.messageIndex = 2;
    // So short that the next frame ends the wait and makes the ticker step.
    rolling.duration = 0.01f;
    engine.Frame();
    // From index 2 of three tips the first line takes "c", the second wraps to index 0 and takes
    // "a", and the index moves on to 0.
    EXPECT_EQ(first.text, "c");
    EXPECT_EQ(second.text, "a");
    EXPECT_EQ(rolling.messageIndex, 0);
    // The step also sets the wait back to its full length; otherwise the ticker would step again
    // on the next frame.
    EXPECT_FLOAT_EQ(rolling.duration, rolling.DURATION_STOP);
}

class PoolTest : public AppFixture {
protected:
    PoolTest() {
        // Writes a prefab with one label whose text is the marker, such as {"name": "Coin",
        // "components": [{"type": "Label", "text": "1"}]}. The marker tells which of two prefabs
        // of the same name was used.
        auto add = [&](const char* path, const char* name, int marker) {
            folder.Write(std::string(path) + ".json", R"({"name": ")" + std::string(name) +
                                                          R"(", "components": [{"type": "Label", "text": ")" +
                                                          std::to_string(marker) + R"("}]})");
        };
        add("Prefabs/Etc/Coin", "Coin", 1);
        add("Prefabs/HitBuf/Coin", "Coin", 2);
        add("Prefabs/Etc/Blood", "Blood", 3);
        engine.GetResources().SetRoot(folder.Path());
        // The template cache is static and may hold entries from before this test; the destructor
        // clears it again for the same reason.
        Rsc::RemoveAll();
    }
    testing_support::TempDir folder;
    ~PoolTest() override { Rsc::RemoveAll(); }
    // Gives "null" for no object, so a failed lookup is reported as a mismatch instead of crashing
    // the test.
    static std::string Marker(engine::GameObject* o) {
        return o ? o->GetComponent<engine::Label>()->text : "null";
    }
};

// The cache is keyed by prefab name, not path. On a name clash LoadAll lets the newcomer win and
// Load keeps what is there.
TEST_F(PoolTest, TemplateCacheByName) {
    Rsc::LoadAll("Prefabs/Etc");
    Rsc::LoadAll("Prefabs/HitBuf");
    EXPECT_EQ(Marker(Rsc::Instance("Coin")), "2") << "the later folder replaces a name";
    Rsc::RemoveAll();
    Rsc::Load("Prefabs/Etc/Coin");
    Rsc::Load("Prefabs/HitBuf/Coin");
    auto* copy = Rsc::Instance("Coin");
    EXPECT_EQ(Marker(copy), "1") << "Load keeps the first";
    EXPECT_EQ(copy->Name(), "Coin");
    EXPECT_EQ(Rsc::Instance("Nothing"), nullptr);
    Rsc::RemoveAll();
    EXPECT_EQ(Rsc::Instance("Coin"), nullptr);
}

// A pool node is a child named after its kind, and its own children are the spare objects. Here
// there is one coin and two hit labels.
TEST_F(PoolTest, PoolNodesHandOutAndTakeBackByName) {
    auto& poolObject = engine.CreateObject("Pool");
    auto& coins = poolObject.AddChild("Coin");
    coins.AddChild("Coin");
    auto& labels = engine.CreateObject("LabelPool");
    auto& hits = labels.AddChild("LabelHit");
    hits.AddChild("a");
    hits.AddChild("b");
    auto& pool = poolObject.AddComponent<ResourcePool>();
    pool.InitPool();
    pool.InitLabelPool(&labels);
    // A null label pool must leave the one set just before in place, as the labels are still
    // handed out below.
    pool.InitLabelPool(nullptr);
    auto& layer = engine.CreateObject("Layer");

    engine::GameObject* coin = pool.Load("Coin");
    ASSERT_NE(coin, nullptr);
    coin->SetParent(&layer);
    EXPECT_EQ(pool.Load("Coin"), nullptr) << "the node is empty";
    // Free gets no node: the object's name alone leads it back to the "Coin" node.
    pool.Free(*coin);
    EXPECT_EQ(pool.Load("Coin"), coin);
    EXPECT_EQ(pool.Load("Gem"), nullptr);

    std::vector<engine::GameObject*> handed;
    // Asks three times for two labels, so the third answer must be null.
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* label = pool.LoadLabel(LabelType::LabelHit);
        handed.push_back(label);
        if (label) {
            // The spares are named "a" and "b"; handed out they bear the node's name, which lets
            // FreeLabel find the node again.
            EXPECT_EQ(label->Name(), "LabelHit");
            label->SetParent(&layer);
        }
    }
    EXPECT_NE(handed[0], handed[1]);
    EXPECT_EQ(handed[2], nullptr);
    // No node of this kind was built.
    EXPECT_EQ(pool.LoadLabel(LabelType::LabelMiss), nullptr);
    pool.FreeLabel(*handed[0]);
    // The other label is still out, so only the freed one can come back.
    EXPECT_EQ(pool.LoadLabel(LabelType::LabelHit), handed[0]);
}

TEST_F(PoolTest, PreloadSwitchesOnceAndFreesAll) {
    auto& root = engine.CreateObject("Preload");
    auto& monsters = root.AddChild("Monsters");
    auto& orc = monsters.AddChild("MON_001");
    orc.SetActive(false);
    auto& cache = root.AddComponent<PreloadCashe>();
    cache.monster = &monsters;
    cache.LoadMonster("MON_001");
    EXPECT_TRUE(orc.ActiveSelf());
    // Switched off by hand, so that a second activation for the same id would be seen.
    orc.SetActive(false);
    cache.LoadMonster("MON_001");
    EXPECT_FALSE(orc.ActiveSelf()) << "once per id";
    // An id without a matching child must pass without harm.
    cache.LoadMonster("MON_404");
    // On again, so that FreeAll has something to switch off.
    orc.SetActive(true);
    cache.FreeAll();
    EXPECT_FALSE(orc.ActiveSelf());
    EXPECT_TRUE(cache.preloadList.empty());
}

class GlueTest : public AppFixture {};

TEST_F(GlueTest, SocialLoginResultReachesTheCallback) {
    std::vector<bool> results;
    auto& social = VHSocialLogin::Instance();
    social.SocialCallBack = [&](bool ok) { results.push_back(ok); };
    Phone().social.loginSucceeds = false;
    social.LoginSocial();
    EXPECT_TRUE(results.empty()) << "the result waits for the next frame";
    engine.Frame();
    Phone().social.loginSucceeds = true;
    social.LoginSocial();
    engine.Frame();
    // The failed login is reported first, then the successful one, each exactly once.
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(Phone().social.askedPermissions, (std::vector<std::string>{"public_profile", "email"}));
    // The service's own screen stops the game while it covers it.
    social.Init();
    // Gives the glue a frame after Init before the service reports its screen.
    engine.Frame();
    Phone().social.ShowOwnScreen(true);
    EXPECT_EQ(engine.GetTime().TimeScale(), 0.0f);
    Phone().social.ShowOwnScreen(false);
    EXPECT_EQ(engine.GetTime().TimeScale(), 1.0f);
}

// Each delivered token replaces the stored one and subscribes to both topics again, so two tokens
// make four entries.
TEST_F(GlueTest, PushTokenAndTopicsByPlatform) {
    VHPushMessage::Instance().Init();
    Phone().push.DeliverToken("t1");
    Phone().push.DeliverToken("t2");
    EXPECT_EQ(VHPushMessage::Instance().sToken, "t2");
    EXPECT_EQ(Phone().push.subscribed,
              (std::vector<std::string>{"/topics/android", "/topics/all", "/topics/android", "/topics/all"}));

    auto facts = engine.GetApplication().Facts();
    facts.platform = engine::RuntimePlatform::LinuxPlayer;
    engine.GetApplication().SetFacts(facts);
    // Emptied, so that only what the third token causes is checked.
    Phone().push.subscribed.clear();
    Phone().push.DeliverToken("t3");
    EXPECT_TRUE(Phone().push.subscribed.empty()) << "no topic off the phones";
}

TEST_F(GlueTest, AttributionOnlyInTheGlobalEdition) {
    // Casts each number from 0 to 5 to a platform type and expects attribution for the global one
    // alone.
    for (int type = 0; type <= 5; ++type) {
        GX::gd->platformType = static_cast<GameType::PlatformType>(type);
        EXPECT_EQ(VHAttribution::IsAvailable(),
                  type == static_cast<int>(GameType::PlatformType::GOOGLE_GLOBAL))
            << type;
    }
}

} // namespace
