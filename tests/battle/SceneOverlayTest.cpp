// The battle overlays: the intro's bars and pan restart on every showing and end by
// sliding the HUD in; the warning hides itself; the skill cut-in's hit-stop lasts its
// real seconds at any game speed and ends at once when the overlay is hidden.

#include "BattleTestSupport.h"
#include "battle/SceneOverlays.h"
#include "battle/UIManager.h"
#include "data/GameData.h"
#include "data/GlobalTables.h"
#include "state/GX.h"
#include "state/PersistData.h"
#include "battle/GameManager.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/render/Renderers.h"

namespace battle_test {
namespace {

// A free function rather than a fixture method, so the captureless lambdas of the overlay table
// can call it. The engine object owns the returned renderer.
engine::SpriteRenderer* Background(engine::GameObject& overlay) {
    return &overlay.AddChild("Bg").AddComponent<engine::SpriteRenderer>();
}

class SceneOverlayTest : public BattleTest {
protected:
    SceneOverlayTest() {
        gm->um = hud;
        hud->gm = gm;
        camera = &engine.CreateObject("Camera");
        gm->t_cam = camera;
    }
    void RealFor(double seconds) {
        // Counts unscaled time because the hit-stop sets the time scale to 0: a loop on the scaled
        // clock would then not end.
        const double until = engine.GetTime().UnscaledNow() + seconds;
        while (engine.GetTime().UnscaledNow() < until)
            engine.Frame();
    }
    engine::GameObject* camera = nullptr;
};

TEST_F(SceneOverlayTest, TheIntroRestartsItsBarsAndPanAndEndsBySlidingTheHudIn) {
    auto& object = engine.CreateObject("Start");
    object.SetActive(false);
    auto& intro = object.AddComponent<Scene_Start>();
    intro.gm = gm;
    intro.spr_top = &object.AddChild("Top").AddComponent<engine::Sprite>();
    intro.spr_bottom = &object.AddChild("Bottom").AddComponent<engine::Sprite>();
    camera->GetTransform().SetPosition({3, 0, 0});
    // The second showing reuses the same object, so values left from the first would show up in
    // the opening checks.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        object.SetActive(true);
        EXPECT_FLOAT_EQ(intro.spr_top->GetTransform().LocalPosition().y, 300.0f);
        EXPECT_FLOAT_EQ(intro.spr_bottom->GetTransform().LocalPosition().y, -300.0f);
        EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 5.0f) << "the pan starts 2 to the right";
        // With the camera at 3 the pan runs from 5 to 2.5, that is from 2 right of the camera's
        // place to 0.5 left of it.
        RealFor(1.6);
        EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 2.5f);
        RealFor(1.5);
        EXPECT_FALSE(object.ActiveSelf()) << "hidden once the bars are out";
        EXPECT_TRUE(hud->bInterfaceOn()) << "the HUD slid in";
        // The pan left the camera at 2.5; without this the second run would start from 4.5 instead
        // of 5.
        camera->GetTransform().SetPosition({3, 0, 0});
    }
}

TEST_F(SceneOverlayTest, TheWarningStaysItsTime) {
    auto& object = engine.CreateObject("Warning");
    object.AddComponent<Scene_Warning>();
    // The two waits bracket the warning's time: still up after 1.4 s, gone after 1.6 s.
    RealFor(1.4);
    EXPECT_TRUE(object.ActiveSelf());
    RealFor(0.2);
    EXPECT_FALSE(object.ActiveSelf());
}

TEST_F(SceneOverlayTest, TheSkillHitStopLastsItsRealSecondsAtDoubleSpeedAndEndsWhenHidden) {
    GX::gd->curScene = GameType::E_SceneType::GAME_PLAY;
    GX::gd->specGlobalData.TryAdd(100, SPEC_GLOBALDATA{100, "1"});
    GX::pd->nAdsGamespeed_on = 1;
    gm->ResetTimeScale();
    // Speed 2 has to hold before the cut-in is shown, or a return to 2 later would prove nothing.
    ASSERT_FLOAT_EQ(engine.GetTime().TimeScale(), 2.0f);

    auto& object = engine.CreateObject("SkillCut");
    object.SetActive(false);
    auto& cut = object.AddComponent<Scene_SkillEffect>();
    cut.gm = gm;
    object.SetActive(true);
    RealFor(0.05); // 0.05 s of game time at speed 2 is 0.025 s real
    EXPECT_TRUE(cut.bStop);
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.0f) << "frozen";
    // This makes 0.30 s since the showing. The freeze began at about 0.025 s and lasts 0.3 s, so
    // it ends near 0.325 s: still frozen here, over at the next check, 0.40 s in.
    RealFor(0.25);
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.0f);
    RealFor(0.1);
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 2.0f) << "after 0.3 s of real time, back at speed 2";

    // Shown again and hidden during the freeze: the speed comes back at once.
    object.SetActive(false);
    object.SetActive(true);
    RealFor(0.05);
    ASSERT_FLOAT_EQ(engine.GetTime().TimeScale(), 0.0f);
    // Hiding comes about 0.025 s into the freeze and no frame runs before the check, so the speed
    // can come back through the hiding alone.
    object.SetActive(false);
    EXPECT_FLOAT_EQ(engine.GetTime().TimeScale(), 2.0f);
}

// The four camera-locked overlays keep their background's object and the camera from creation;
// all but the banner put the background at the camera then; every frame the background (the
// banner's animation) keeps the camera's x, its own y.
TEST_F(SceneOverlayTest, TheCameraLockedBackgroundsAreTakenAtCreationAndKeepTheCamerasX) {
    // Background and follower are the same object for three overlays. For the speed-up banner they
    // differ, so the object taken at creation and the one that tracks the camera are checked
    // separately.
    struct Made {
        CameraLockedOverlay* overlay;
        engine::GameObject* background;
        engine::GameObject* follower; // what keeps the camera's x
        const engine::Handle<engine::GameObject>* taken; // the overlay's background object
    };
    using Make = Made (*)(engine::GameObject&, GameManager*);
    struct Case {
        const char* name;
        Make make;
        bool placed; // the background put at the camera at creation
    };
    // The lambdas capture nothing, which lets them convert to the plain function pointer Make; the
    // manager is passed in for that reason.
    const Case cases[] = {
        {"clear",
         [](engine::GameObject& o, GameManager* stage) {
             auto& c = o.AddComponent<Scene_StageClear>();
             c.gm = stage;
             c.spr_bg2 = Background(o);
             return Made{&c, &c.spr_bg2->Owner(), &c.spr_bg2->Owner(), &c.t_spr_bg2};
         },
         true},
        {"counter",
         [](engine::GameObject& o, GameManager* stage) {
             auto& c = o.AddComponent<Scene_CounterEffect>();
             c.gm = stage;
             c.spr_bg = Background(o);
             return Made{&c, &c.spr_bg->Owner(), &c.spr_bg->Owner(), &c.t_spr_bg};
         },
         true},
        {"skill",
         [](engine::GameObject& o, GameManager* stage) {
             auto& c = o.AddComponent<Scene_SkillEffect>();
             c.gm = stage;
             c.spr_bg = Background(o);
             // Two backgrounds exist here, and the second is the one the overlay locks to the
             // camera.
             c.spr_bg2 = Background(o);
             return Made{&c, &c.spr_bg2->Owner(), &c.spr_bg2->Owner(), &c.t_spr_bg2};
         },
         true},
        {"speed-up",
         [](engine::GameObject& o, GameManager* stage) {
             auto& c = o.AddComponent<Scene_SpeedUp>();
             c.gm = stage;
             c.spr_bg = Background(o);
             c.bone_animation = &o.AddChild("Banner").AddComponent<engine::BoneAnimator>();
             return Made{&c, &c.spr_bg->Owner(), &c.bone_animation->Owner(), &c.t_spr_bg};
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back for each case, because the case before moved the camera to (8, -2).
        camera->GetTransform().SetPosition({3, 1, 0});
        auto& object = engine.CreateObject(c.name);
        object.SetActive(false);
        const Made made = c.make(object, gm);
        // A height of 5 differs from the camera's 1, so the position after creation tells the
        // cases apart: (3, 1) if placed at the camera, (0, 5) if left alone.
        made.background->GetTransform().SetLocalPosition({0, 5, 0});
        made.follower->GetTransform().SetLocalPosition({0, 5, 0});
        object.SetActive(true);
        EXPECT_EQ(made.overlay->t_cam.Get(), camera);
        EXPECT_EQ(made.taken->Get(), made.background);
        const engine::Vec3 created = made.background->GetTransform().Position();
        EXPECT_FLOAT_EQ(created.x, c.placed ? 3.0f : 0.0f);
        EXPECT_FLOAT_EQ(created.y, c.placed ? 1.0f : 5.0f);

        // Both axes move, so a follower that copied the camera's y would stand at -2 rather than
        // at 1 or 5.
        camera->GetTransform().SetPosition({8, -2, 0});
        engine.Frame();
        const engine::Vec3 followed = made.follower->GetTransform().Position();
        EXPECT_FLOAT_EQ(followed.x, 8.0f);
        EXPECT_FLOAT_EQ(followed.y, c.placed ? 1.0f : 5.0f) << "its own height kept";
        // Removes this overlay before the next case, so that a single overlay at a time follows
        // the camera.
        object.Destroy();
        engine.Frame();
    }
}

} // namespace
} // namespace battle_test

#include "battle/BaseUnit.h"
#include "battle/BattleCamera.h"
#include "battle/DialogBox.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/render/Renderers.h"

namespace battle_test {
namespace {

TEST_F(SceneOverlayTest, AnActorWalksToItsMarkThenIdles) {
    auto& object = engine.CreateObject("Actor");
    object.SetActive(false);
    object.AddComponent<engine::SpriteRenderer>();
    auto& frames = object.AddComponent<engine::FrameAnimator>();
    frames.clips.push_back({"idle", 0, true, {}, {"idle_0"}, 10});
    frames.clips.push_back({"move", 0, true, {}, {"move_0", "move_1"}, 10});
    auto& actor = object.AddComponent<SceneUnit>();
    actor.animator = &frames;
    actor.curClipName = "move";
    // The actor starts at x 0 and covers about 1 unit a second, so it is halfway after 1 s, and
    // the 2.5 s in total take it past the moment it arrives.
    actor.stop_x = 2.0f;
    actor.SetDirection(1);
    object.SetActive(true);
    engine.AdvanceSeconds(1.0);
    EXPECT_TRUE(actor.IsPlay("move"));
    EXPECT_NEAR(object.GetTransform().Position().x, 1.0f, 0.05f);
    engine.AdvanceSeconds(1.5);
    EXPECT_TRUE(actor.IsPlay("idle")) << "at the mark";
    EXPECT_NEAR(object.GetTransform().Position().x, 2.0f, 0.05f);

    actor.stop_x = 0.0f; // no mark: the clip played decides
    actor.Play("move");
    actor.SetDirection(-1);
    EXPECT_FLOAT_EQ(object.GetTransform().LocalScale().x, -1.0f) << "mirrored";
    engine.AdvanceSeconds(1.0);
    EXPECT_NEAR(object.GetTransform().Position().x, 1.0f, 0.05f);
}

TEST_F(SceneOverlayTest, ASpeechBubbleFollowsItsUnitAndGoesAfterItsTime) {
    auto& camera = engine.CreateObject("Cam").AddComponent<BattleCamera>();
    camera.zoomFactor = 2.0f;
    gm->tkCamera = &camera;
    BaseUnit& unit = MakeUnit();
    unit.GetTransform().SetPosition({1.5f, 0, 0});
    auto& object = engine.CreateObject("Bubble");
    auto& bubble = object.AddComponent<DialogBox>();
    bubble.gm = gm;
    bubble.txt_dialog = &object.AddChild("Text").AddComponent<engine::Label>();
    // Needed for the last check, as the object is destroyed by then and its reference is no longer
    // valid.
    const engine::Handle<engine::GameObject> handle(&object);
    bubble.cam = &camera;
    bubble.StartDialogTime(&unit, "hello", 1.0f);
    engine.Frame();
    EXPECT_EQ(bubble.txt_dialog->text, "hello");
    // World x 1.5 at zoom 2 gives 300, which corresponds to 100 local units per world unit at zoom
    // 1.
    EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 300.0f);
    // The bubble's own time is 1 s, so after 1.2 s it is closing; 1.7 s in total go past the 1.5 s
    // at which it ends.
    engine.AdvanceSeconds(1.2);
    EXPECT_TRUE(handle) << "closing takes half a second";
    engine.AdvanceSeconds(0.5);
    EXPECT_FALSE(handle);
}

} // namespace
} // namespace battle_test
