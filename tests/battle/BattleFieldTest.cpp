/*
 * Drives a stage manager through its maps, camera, zoom, sounds and death effects, and checks the
 * state it leaves on the shared fixture objects. Tests that need a zone add its map and zone rows
 * first, then make the stage and run a frame; the zone added last is the one the next ResetGame or
 * PlayBGM uses. Tests made with the TEST scene type call the stage's methods directly instead.
 * Timing checks step the engine to just before and just after a moment, so they depend on the
 * frame length. The last test builds the shipped scene rather than a hand-made one.
 */
#include "StageFixture.h"
#include "battle/ResourcePool.h"
#include "battle/Rsc.h"
#include "battle/BaseUnit.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/audio/Audio.h"
#include "engine/physics/BoxCollider2D.h"
#include "platform/SettingsStore.h"
#include "support/TempDir.h"
#include "battle/HitedLabel2.h"
#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "engine/ui/Controls.h"
#include "state/GX.h"

#include <gtest/gtest.h>

using namespace stage_test;

// The camera starts at x 0 and one frame is run. With the unit at 4 it moves (4 + 1.5) * 0.22 =
// 1.21; with the unit behind 0, following off or a shake running it stays put. The height is
// untouched in each case.
TEST_F(StageTest, TrailingCameraMovesAFixedShareTowardTheUnitAhead) {
    struct Case {
        const char* name;
        float unitX;
        bool follow;
        bool shaking;
        float expected;
    };
    const Case cases[] = {
        {"follows", 4.0f, true, false, (4.0f + 1.5f) * 0.22f},
        {"unit behind 0", -2.0f, true, false, 0.0f},
        {"follow off", 4.0f, false, false, 0.0f},
        {"shaking", 4.0f, true, true, 0.0f},
    };
    // Each case gets its own stage and unit, and the camera is put back to x 0 first, because the
    // expected value is one step from there. The frame after the two Destroy calls lets them take
    // effect before the next stage is made.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        cameraObject->GetTransform().SetPosition({0, 0.41f, -10});
        GameManager& stage = MakeStage(GameType::E_SceneType::TEST);
        auto& unit = engine.CreateObject("Hero");
        unit.GetTransform().SetPosition({c.unitX, 0, 0});
        stage.SetCamUnit(&unit);
        stage.isFollowCamera = c.follow;
        stage.bShake = c.shaking;
        engine.Frame();
        EXPECT_FLOAT_EQ(CamX(), c.expected);
        EXPECT_FLOAT_EQ(cameraObject->GetTransform().Position().y, 0.41f);
        stage.Owner().Destroy();
        unit.Destroy();
        engine.Frame();
    }
}

// A stage blocked to x from -10 to 10 with a view 8 wide, so the camera may move between -6 and 6.
// Both camps aim at 9, which puts the camera's goal outside that range and makes the clamp
// visible.
class BlockedMapTest : public StageTest {
protected:
    BlockedMapTest() {
        MakeStage(GameType::E_SceneType::TEST);
        camera->nativeWidth = 8.0f; // E = 4 at zoom 1
        gm->fMapBlockMin = -10.0f;
        gm->fMapBlockMax = 10.0f;
        gm->MapBlocked(true);
        gm->isFollowCamera = true;
        unitCamp->camTargetX = 9.0f;
        monCamp->camTargetX = 9.0f; // goal ((10 - 10) / 2 + 9 + 9) / 2 = 9
    }
};

TEST_F(BlockedMapTest, CameraStepsTowardTheMiddleOfTheFightAndStaysInsideTheBounds) {
    // Ten frames move the camera 0.5, or 0.05 a frame. At that rate the 210 frames in all would
    // cover 10.5, more than the way to the goal at 9, so it is the bound at 10 - 4 = 6 that stops
    // it and not a lack of time.
    engine.Frames(10);
    EXPECT_NEAR(CamX(), 0.5f, 1e-4f);
    engine.Frames(200);
    EXPECT_FLOAT_EQ(CamX(), 6.0f) << "the bound minus half the view";
    EXPECT_EQ(camera->zoomFactor, 1.0f) << "the zoom holds until the opening zoom ends";

    gm->isFollowZoomCamera = true;
    engine.Frame();
    // Target 0.2 * 6 / (10 - 4) + 1 = 1.2, approached by the frame's share.
    EXPECT_NEAR(camera->zoomFactor, 1.0f + 0.2f / 60.0f, 1e-5f);
    // The zoom already stands at about 1.0033 after the single frame above, so this cap pulls it
    // back down as well as stopping its rise towards 1.2.
    gm->camMaxZoom = 1.001f;
    engine.Frames(30);
    EXPECT_EQ(camera->zoomFactor, 1.001f);
}

TEST_F(BlockedMapTest, UnitsListedWhenTheMapIsSetAreKeptInsideTheBounds) {
    // Moves the left bound next to the unit placed at 0.1, so that both ends of the clamp are
    // tested.
    gm->fMapBlockMin = 0.0f;
    auto addUnit = [&](float x) -> engine::GameObject& {
        auto& object = layers[1]->AddChild("Unit");
        object.AddComponent<BaseUnit>();
        // The collider's half width, 0.2, is what keeps a unit's edge inside: 9.9 becomes 10 - 0.2
        // = 9.8 and 0.1 becomes 0 + 0.2 = 0.2.
        object.AddComponent<engine::BoxCollider2D>().size = {0.4f, 1.0f};
        object.GetTransform().SetLocalPosition({x, 0.5f, 0});
        return object;
    };
    auto& right = addUnit(9.9f);
    auto& left = addUnit(0.1f);
    layers[1]->AddChild("NotAUnit");
    // The list of units to clamp is taken at this call. The units must be in the layer by now; the
    // child without a BaseUnit is left out, which gives 2.
    gm->MapBlocked(true);
    EXPECT_EQ(unitCamp->listUnitToBlock.size(), 2u);
    auto& late = addUnit(12.0f);
    engine.Frame();
    EXPECT_FLOAT_EQ(right.GetTransform().LocalPosition().x, 9.8f);
    EXPECT_FLOAT_EQ(left.GetTransform().LocalPosition().x, 0.2f);
    EXPECT_FLOAT_EQ(right.GetTransform().LocalPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(late.GetTransform().LocalPosition().x, 12.0f) << "units that come later are not clamped";
    // Counts the layer's children, not the clamp list: two clamped units, the plain object and the
    // late unit make 4.
    EXPECT_EQ(unitCamp->GetUnitCount(), 4);
}

// Walks one stage through three zones: the same map again, a new blocked map, then a map with no
// template. A template has to be found before the current copy is given up, so the last step must
// change nothing.
TEST_F(StageTest, MapIsReusedByNameAndReplacedOnlyByATemplateThatExists) {
    AddMap("MapA", false);
    AddMap("MapB", true, -10, 10, -6);
    AddZone("ZN_900", "MapA");
    MakeStage();
    engine.Frame();
    // A handle turns false once its object is gone, which lets the later steps tell a reused copy
    // from a replaced one.
    engine::Handle<engine::GameObject> first = gm->curMap;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Parent(), layers[0]);
    EXPECT_EQ(gm->prevMapName, "MapA");
    EXPECT_FALSE(gm->MapBlocked());

    // The same map again: the copy stays, back at its start.
    first->GetTransform().SetLocalPosition({5, 1, 0});
    // Layer, map and camera are all moved away from their start, so that a reset which skipped one
    // of them would show.
    first->FindChild("Sky")->GetTransform().SetLocalPosition({-7, 3, 0});
    cameraObject->GetTransform().SetPosition({8, 0.41f, -10});
    gm->ResetGame();
    EXPECT_EQ(gm->curMap.Get(), first.Get());
    EXPECT_EQ(first->GetTransform().LocalPosition(), engine::Vec3::Zero());
    EXPECT_EQ(first->FindChild("Sky")->GetTransform().LocalPosition(), (engine::Vec3{0, 0, 0})) << "each layer at local (0, 0, its z)";
    EXPECT_FLOAT_EQ(CamX(), 0.0f);

    // A blocked map sets the bounds, the hero's start and the clamp lists, and hides the slider.
    layers[1]->AddChild("Hero").AddComponent<BaseUnit>();
    AddZone("ZN_901", "MapB");
    gm->ResetGame();
    engine.Frame();
    EXPECT_FALSE(first);
    EXPECT_EQ(gm->prevMapName, "MapB");
    EXPECT_TRUE(gm->MapBlocked());
    EXPECT_EQ(gm->fMapBlockMin, -10.0f);
    EXPECT_EQ(gm->fMapBlockMax, 10.0f);
    EXPECT_EQ(gm->fHeroStartPos, -6.0f);
    EXPECT_EQ(unitCamp->listUnitToBlock.size(), 1u);
    EXPECT_FALSE(slider->Owner().ActiveSelf());

    // A missing template keeps the map in use and its bounds.
    engine::Handle<engine::GameObject> second = gm->curMap;
    // prevMapName must go on naming the map in use. If it took the missing name, the next
    // comparison by name would be made against a map that is not there.
    AddZone("ZN_902", "MapMissing");
    gm->ResetGame();
    engine.Frame();
    EXPECT_EQ(gm->curMap.Get(), second.Get());
    EXPECT_EQ(gm->prevMapName, "MapB");
    EXPECT_TRUE(gm->MapBlocked());
}

TEST_F(StageTest, ShippedMapTemplatesLoad) {
    MakeStage(GameType::E_SceneType::TEST);
    gm->ChangeMap("Map1");
    EXPECT_EQ(gm->prevMapName, "Map1");
    EXPECT_FALSE(gm->MapBlocked());
    gm->ChangeMap("Map3");
    EXPECT_EQ(gm->prevMapName, "Map3");
    EXPECT_TRUE(gm->MapBlocked());
    EXPECT_LT(gm->fMapBlockMin, gm->fMapBlockMax);
    gm->ChangeMap("../Map1"); // a name that is not a safe path keeps the map
    EXPECT_EQ(gm->prevMapName, "Map3");
}

// The saved slider value 0.3 gives a zoom of 1 + 0.3 = 1.3, above the smallest zoom of 1.2. The
// first stage starts at 3, still stands there at 1.5 s, is on its way at 2.0 s and has arrived by
// 2.6 s.
TEST_F(StageTest, FirstOpeningZoomRunsFromThreeAfterADelayAndLaterStagesSetTheZoomAtOnce) {
    platform::SettingsStore::Current().SetFloat("camZoom", 0.3f);
    hud->minZoomVal = 1.2f;
    MakeStage();
    engine.Frame();
    EXPECT_FLOAT_EQ(gm->zoomValue, 1.3f);
    EXPECT_FALSE(gm->isFirstZoom);
    EXPECT_EQ(camera->zoomFactor, 3.0f);
    EXPECT_FLOAT_EQ(slider->value, 0.3f);
    EXPECT_FALSE(slider->Owner().ActiveSelf());
    AdvanceTo(1.5);
    EXPECT_NEAR(camera->zoomFactor, 3.0f, 1e-3f);
    AdvanceTo(2.0);
    EXPECT_GT(camera->zoomFactor, 1.3f);
    EXPECT_LT(camera->zoomFactor, 3.0f);
    AdvanceTo(2.6);
    EXPECT_FLOAT_EQ(camera->zoomFactor, 1.3f);
    EXPECT_TRUE(slider->Owner().ActiveSelf()) << "the slider shows when the zoom ends";

    gm->ResetGame(); // a stage after a clear
    EXPECT_FLOAT_EQ(camera->zoomFactor, 1.3f);
    // 1 + 0.1 = 1.1 lies under minZoomVal, so 1.2 is used instead.
    slider->value = 0.1f;
    gm->ResetGame();
    EXPECT_FLOAT_EQ(camera->zoomFactor, 1.2f) << "never below the smallest zoom";

    // Arms the opening zoom again, so the next reset starts from 3 and does not set the slider's
    // zoom at once.
    gm->SetFirstScene();
    gm->ResetGame();
    EXPECT_EQ(camera->zoomFactor, 3.0f);
}

// At the fitted zoom of 0.4 half the view is 4 / 0.4 = 10, which leaves the camera a single
// allowed position, x 10, on a map from 0 to 20. The hero's start at 4 and the monsters' target at
// 12 enter the goal with the map's middle.
TEST_F(StageTest, OpeningZoomOfABlockedMapFitsTheBoundsThenZoomsTowardTheStart) {
    AddMap("Arena", true, 0, 20, 4);
    AddZone("ZN_900", "Arena");
    camera->nativeWidth = 8.0f;
    auto& start = engine.CreateObject("HeroStart");
    start.GetTransform().SetPosition({4, 0, 0});
    // Supplies the 4 in the goal below, in place of a camp target, since no hero is on the field
    // yet.
    unitCamp->pos_hero = &start;
    monCamp->camTargetX = 12.0f;
    MakeStage();
    engine.Frame();
    // The view is fitted to the map: 1 * 8 / 20.
    EXPECT_FLOAT_EQ(camera->zoomFactor, 0.4f);
    EXPECT_FALSE(gm->isFollowZoomCamera);
    // Goal (10 + 4 + 12) / 2 = 13; one step from 0, clamped to 0 + 10; 0.2 * 10 / (20 - 10) + 1.
    EXPECT_FLOAT_EQ(gm->GetStartCamProperties_BlockedMap(), 1.2f);
    AdvanceTo(2.6);
    EXPECT_FLOAT_EQ(camera->zoomFactor, 1.2f);
    EXPECT_TRUE(gm->isFollowZoomCamera);
}

// With the map fitted to the view, half the view is 10. The camera's x and the bound minus half
// the view are then both 0, so the zoom formula would divide 0 by 0. The result must still be 1; a
// NaN would fail the comparison.
TEST_F(StageTest, ABlockedMapFittedToTheViewAroundZeroKeepsAZoomOfOne) {
    AddMap("Arena", true, -10, 10, 0);
    AddZone("ZN_900", "Arena");
    MakeStage();
    engine.Frame();
    AdvanceTo(2.6);
    gm->isFollowCamera = true;
    engine.Frames(5);
    EXPECT_FLOAT_EQ(camera->zoomFactor, 1.0f);
}

TEST_F(StageTest, ShakeMovesTheCameraOnACircleAndReturnsIt) {
    MakeStage(GameType::E_SceneType::TEST);
    cameraObject->GetTransform().SetPosition({2, 0.41f, -10});
    // One scripted angle for each of the two shake steps: 90 degrees lifts the camera by 0.1 in y,
    // then 0 degrees moves it by 0.1 in x.
    engine.GetRandom().Script({90, 0});
    gm->ShakeCamera(2);
    EXPECT_TRUE(gm->bShake);
    EXPECT_NEAR(CamX(), 2.0f, 1e-5f);
    EXPECT_NEAR(cameraObject->GetTransform().Position().y, 0.51f, 1e-5f);
    gm->ShakeCamera(5); // ignored while one runs
    engine.GetTime().SetTimeScale(0);
    engine.Frames(30);
    EXPECT_NEAR(cameraObject->GetTransform().Position().y, 0.51f, 1e-5f) << "scaled time holds the offset";
    engine.GetTime().SetTimeScale(1);
    // A step lasts three frames of scaled time, so the second angle is in force here and three
    // more frames end the shake.
    engine.Frames(3);
    EXPECT_NEAR(CamX(), 2.1f, 1e-5f);
    engine.Frames(3);
    EXPECT_FALSE(gm->bShake);
    EXPECT_EQ(cameraObject->GetTransform().Position(), (engine::Vec3{2, 0.41f, -10}));
    // Both numbers are used and no more were asked for, so the refused second shake drew none.
    EXPECT_EQ(engine.GetRandom().ScriptLeft(), 0u);
}

// Heroes and other units have separate limits: 6 tries by the hero give 5 sounds, then 4 by the
// monster add 3. A place is held for one second, so a try at 0.98 s fails and one at 1.02 s
// succeeds.
TEST_F(StageTest, AtMostFiveHeroAndThreeOtherHitSoundsOverlap) {
    MakeStage(GameType::E_SceneType::TEST);
    auto& hero = engine.CreateObject("Hero").AddComponent<BaseUnit>();
    auto& monster = engine.CreateObject("Monster").AddComponent<BaseUnit>();
    monster.unitType = E_UnitType::MONSTER;
    auto& audio = engine::Audio::Of(engine);
    // Counts one-shot sounds started since the beginning, so the total only grows and a refused
    // sound leaves it as it was.
    auto played = [&] { return audio.Clips(engine::AudioEvent::OneShot).size(); };
    for (int i = 0; i < 6; ++i)
        gm->PlayHitSfx(&hero, "Sounds/hit");
    EXPECT_EQ(played(), 5u);
    for (int i = 0; i < 4; ++i)
        gm->PlayHitSfx(&monster, "Sounds/hit");
    EXPECT_EQ(played(), 8u);
    AdvanceTo(0.98);
    gm->PlayHitSfx(&hero, "Sounds/hit");
    EXPECT_EQ(played(), 8u);
    AdvanceTo(1.02);
    gm->PlayHitSfx(&hero, "Sounds/hit");
    gm->PlayHitSfx(&monster, "Sounds/hit");
    EXPECT_EQ(played(), 10u) << "a second after the first, a place is free again";
    GX::pd->aloneMode = 1;
    gm->PlayHitSfx(&hero, "Sounds/hit");
    EXPECT_EQ(played(), 11u) << "hit sounds play in idle mode too";
}

TEST_F(StageTest, StageMusicGoesOnAcrossStagesAndAMissingClipKeepsThePreviousMusic) {
    testing_support::TempDir dir("vh-bgm");
    // The stage looks for real files, so only these two clips exist and any other name counts as
    // missing.
    dir.Write("Sounds/BGM/bgm_a.ogg", "a");
    dir.Write("Sounds/BGM/bgm_b.ogg", "b");
    engine.GetResources().SetRoot(dir.Path());
    AddZone("ZN_900", "None", "bgm_a", "bgm_b");
    MakeStage();
    engine.Frame();
    engine::AudioSource* source = gm->au.Get();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->clip, "Sounds/BGM/bgm_a");
    EXPECT_TRUE(source->loop);
    EXPECT_EQ(gm->snd_bgm, "Sounds/BGM/bgm_a");
    auto& audio = engine::Audio::Of(engine);
    // The number of Play events is compared across the reset, because a restart would leave the
    // clip and the playing state looking the same.
    const auto plays = audio.Clips(engine::AudioEvent::Play).size();
    gm->ResetGame();
    EXPECT_EQ(audio.Clips(engine::AudioEvent::Play).size(), plays) << "the same music is not restarted";

    gm->PlayBossBGM();
    EXPECT_EQ(source->clip, "Sounds/BGM/bgm_b");
    EXPECT_EQ(gm->snd_boss_bgm, "Sounds/BGM/bgm_b");

    AddZone("ZN_901", "None", "bgm_missing");
    gm->PlayBGM();
    // The zone's name is recorded even though the source keeps the old clip, so bgmName and the
    // clip can differ.
    EXPECT_EQ(gm->bgmName, "bgm_missing");
    EXPECT_EQ(source->clip, "Sounds/BGM/bgm_b");
    EXPECT_TRUE(source->IsPlaying());

    // A zone marked "~" stops the music, unlike a missing clip, which leaves it running.
    AddZone("ZN_902", "None", "~");
    gm->PlayBGM();
    EXPECT_EQ(gm->bgmName, "");
    EXPECT_FALSE(source->IsPlaying());

    // The clip exists and the source is silent at this point, so idle mode alone keeps it from
    // starting.
    AddZone("ZN_903", "None", "bgm_a");
    GX::pd->aloneMode = 1;
    gm->PlayBGM();
    EXPECT_FALSE(source->IsPlaying()) << "idle mode plays no music";
}

TEST_F(StageTest, DeathEffectIsACopyUnderTheShotLayerThatPlaysAndGoes) {
    MakeStage(GameType::E_SceneType::TEST);
    auto& templ = engine.CreateObject("Smoke");
    auto& animator = templ.AddChild("Puff").AddComponent<engine::FrameAnimator>();
    animator.clips.push_back({"puff", 0, true, {}, {"puff_0", "puff_1"}, 10});
    animator.defaultClip = "puff";
    // Shifts the layer so that world and local positions differ: the copy must stand at world x 3,
    // which is local x 2.
    layers[5]->GetTransform().SetPosition({1, 0, 0});

    gm->DieEffect(&templ, {3, 1, 0}, {-1, 1, 1}, 0.5f);
    ASSERT_EQ(layers[5]->ChildCount(), 1u);
    engine::Handle<engine::GameObject> copy = layers[5]->Child(0);
    EXPECT_EQ(copy->GetTransform().Position(), (engine::Vec3{3, 1, 0}));
    EXPECT_EQ(copy->GetTransform().LocalScale(), (engine::Vec3{-1, 1, 1}));
    EXPECT_TRUE(copy->Child(0)->GetComponent<engine::FrameAnimator>()->IsPlaying("puff"));
    // The copy lives 0.5 s from the call, so it is checked on both sides of that moment.
    AdvanceTo(0.45);
    EXPECT_TRUE(copy);
    AdvanceTo(0.55);
    EXPECT_FALSE(copy);

    // Neither a null template nor idle mode may add a copy to the layer.
    gm->DieEffect(nullptr, {}, {1, 1, 1}, 1.0f);
    GX::pd->aloneMode = 1;
    gm->DieEffect(&templ, {}, {1, 1, 1}, 1.0f);
    EXPECT_EQ(layers[5]->ChildCount(), 0u);
}

TEST_F(StageTest, AStageSceneIsAssembledFromItsTemplateAndTheTables) {
    engine::GameObject* scene = ShippedStageScene();
    ASSERT_NE(scene, nullptr);
    auto* stage = scene->Find("GameManager")->GetComponent<GameManager>();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->t_cam.Get(), scene->Find("Camera"));
    EXPECT_EQ(stage->unitCamp->gm.Get(), stage);
    EXPECT_EQ(stage->au.Get(), scene->Find("GameManager")->GetComponent<engine::AudioSource>());
    // The map and the opening zoom are set up in the first frame, so they are checked only after
    // it.
    engine.Frame();
    ASSERT_TRUE(stage->curMap);
    EXPECT_EQ(stage->curMap->Parent(), scene->Find("Field/BG"));
    EXPECT_EQ(stage->prevMapName, "Map1");
    EXPECT_FLOAT_EQ(scene->Find("Camera")->GetTransform().Position().y, 0.41f);
    EXPECT_EQ(stage->tkCamera->zoomFactor, 3.0f) << "the opening zoom has begun";

    // The HUD's overlays and the stage manager reach each other from the data.
    ASSERT_TRUE(stage->um);
    EXPECT_EQ(stage->um->gm.Get(), stage);
    EXPECT_TRUE(stage->um->scene_clear && stage->um->scene_defeat && stage->um->checkGoMain);
    EXPECT_FALSE(stage->um->checkGoMain->ActiveSelf());

    // The cache of named pieces and the scene's pools are ready from creation.
    EXPECT_TRUE(Rsc::Has("HpBar"));
    EXPECT_TRUE(Rsc::Has("KNOCKDOWN"));
    ASSERT_TRUE(stage->pool);
    EXPECT_NE(stage->pool->Load("MeatPiece"), nullptr);
    engine::GameObject* label = stage->pool->LoadLabel(LabelType::LabelCritical);
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->GetComponent<HitedLabel2>(), nullptr);
    // Rsc is reached through static calls and could outlive the scene, so its contents have to go
    // when the scene does.
    scene->Destroy();
    engine.Frame();
    EXPECT_FALSE(Rsc::Has("HpBar")) << "the scene's end empties the cache";
}
