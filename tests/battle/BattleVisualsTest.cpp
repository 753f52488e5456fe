// The battle's visual pieces: gore from the pool, the effect spawner, the map's layers
// under the camera, unit entrances, the material swap, the divine guard's effect and the
// stage-start fade.

#include "UnitTestSupport.h"
#include "battle/BaseApear.h"
#include "battle/BackgroundEffectMgr.h"
#include "battle/BoneSwapMaterial.h"
#include "engine/Resources.h"
#include "engine/render/MaterialLibrary.h"
#include "support/TempDir.h"
#include "battle/GorePieces.h"
#include "battle/HeroServices.h"
#include "battle/ParallaxMap.h"
#include "battle/StartFade.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/tween/Tweens.h"
#include "battle/Rsc.h"
#include "skills/EffectData.h"
#include "ui/HeroEffects.h"
#include <nlohmann/json.hpp>
#include "battle/GameManager.h"
#include "battle/UIManager.h"
#include "engine/template/TemplateLibrary.h"
#include "state/GX.h"

#include <string>

namespace battle_test {
namespace {

// Drives the battle's visual components through simulated time and checks what they leave in the
// scene: child counts, positions, colours and flags. The other fixtures here derive from this one,
// so every test starts with its two body templates and adds its own objects or templates. A test
// usually spawns a unit or starts an effect, lets Advance run tweens and delayed calls, and then
// compares. Objects whose components read their fields on activation are built inactive and
// switched on last. Many timings are checked in pairs, just before and just after the expected
// moment.
class BattleVisualsTest : public UnitTest {
protected:
    // Both paths must be registered before a test passes them to Spawn; the two registrations
    // differ only in path and layer.
    BattleVisualsTest() {
        AddBodyTemplate("Test/Mon", "MonsterLayer");
        AddBodyTemplate("Test/Unit", "UnitLayer");
    }

    /// A pool node of `count` gore pieces of the kind, each with its component.
    engine::GameObject& GoreNode(const char* kind, int count, int sprites) {
        // The node and its pieces all carry the kind's name, the same layout the match pool gets
        // by hand in the PvP test below.
        engine::GameObject& node = pool->Owner().AddChild(kind);
        for (int i = 0; i < count; ++i) {
            engine::GameObject& piece = node.AddChild(kind);
            // Blood gets one sprite and ignores `sprites`. Any other kind becomes a meat piece
            // with that many sprites, so 0 gives a piece with an empty sprite list.
            if (std::string(kind) == "Blood") {
                auto& blood = piece.AddComponent<Blood>();
                blood.spr_blood = &piece.AddChild("Sprite").AddComponent<engine::SpriteRenderer>();
            } else {
                auto& meat = piece.AddComponent<MeatPiece>();
                for (int s = 0; s < sprites; ++s) {
                    engine::GameObject& sprite = piece.AddChild("S" + std::to_string(s));
                    // Hidden from the start, so a sprite found active later was switched on by the
                    // code under test.
                    sprite.SetActive(false);
                    meat.sprites.emplace_back(&sprite.AddComponent<engine::SpriteRenderer>());
                }
            }
            piece.SetActive(false);
        }
        // Runs once the node is filled, and again on each further GoreNode call in the same test,
        // so the pool sees every piece built so far.
        pool->InitPool();
        return node;
    }
};

TEST_F(BattleVisualsTest, AGoreDeathTakesThreePiecesAndASplashThatGoBackToTheirPool) {
    engine::GameObject& meat = GoreNode("MeatPiece", 4, 4);
    engine::GameObject& blood = GoreNode("Blood", 2, 0);
    BaseUnit& mon = Spawn("Test/Mon", 2, -1);
    mon.createBlood = true;
    mon.DieBomb();
    // The child counts tell where the pieces are, because taking one moves it from its pool node
    // to the acting layer. Of 4 meat pieces 3 are taken and of 2 splashes 1, which leaves 1 and 1
    // here and puts 3 + 1 = 4 on the layer.
    EXPECT_EQ(meat.ChildCount(), 1u);
    EXPECT_EQ(blood.ChildCount(), 1u);
    ASSERT_EQ(gm->actingLayer->ChildCount(), 4u);
    // Relies on the order of the death: the meat pieces enter the layer first, as children 0 to 2,
    // and the splash last, as child 3.
    engine::GameObject* splash = gm->actingLayer->Child(3);
    const engine::GameObject* piece = gm->actingLayer->Child(0);
    const engine::Vec3 start = piece->GetTransform().Position();
    // The unit stands at x 2, so the first piece starts 0.4 to its right.
    EXPECT_FLOAT_EQ(start.x, 2.4f);
    Advance(0.15);
    EXPECT_NE(piece->GetTransform().Position().y, start.y) << "the piece flies in an arc";
    EXPECT_LT(splash->GetComponentInChildren<engine::SpriteRenderer>()->color.a, 1.0f);
    // Brings the total to 0.65 s, just past the 0.6 s the flight may take.
    Advance(0.5);
    EXPECT_EQ(meat.ChildCount(), 4u) << "every piece flew back within 0.6 s";
    EXPECT_EQ(blood.ChildCount(), 2u);
    EXPECT_EQ(gm->actingLayer->ChildCount(), 0u);
    for (std::size_t i = 0; i < meat.ChildCount(); ++i) {
        // Returned pieces must be as GoreNode made them, inactive and with all sprites hidden, or
        // the next taker would show the sprite of an earlier death.
        EXPECT_FALSE(meat.Child(i)->ActiveSelf());
        for (std::size_t s = 0; s < meat.Child(i)->ChildCount(); ++s)
            EXPECT_FALSE(meat.Child(i)->Child(s)->ActiveSelf()) << "its sprites are hidden again";
    }
}

TEST_F(BattleVisualsTest, ASplashFadingOutDuringAPauseStaysOutOfThePool) {
    engine::GameObject& blood = GoreNode("Blood", 1, 0);
    BaseUnit& mon = Spawn("Test/Mon", 0, -1);
    mon.CreateBlood();
    // The pause comes after the splash was taken, so it can only affect the end of the fade and
    // not the start.
    gm->SetPause(true);
    Advance(0.6);
    EXPECT_EQ(blood.ChildCount(), 0u);
    ASSERT_EQ(gm->actingLayer->ChildCount(), 1u);
    // Alpha 0 shows that the fade itself runs on during the pause; only the return to the pool is
    // withheld, so the invisible splash stays on the acting layer.
    EXPECT_FLOAT_EQ(gm->actingLayer->Child(0)->GetComponentInChildren<engine::SpriteRenderer>()->color.a, 0);
    gm->SetPause(false);
    // Another full fade time without the pause changes nothing: the return is decided once, when
    // the fade ends, and isn't tried again.
    Advance(0.6);
    EXPECT_EQ(blood.ChildCount(), 0u) << "nothing returns it later";
}

TEST_F(BattleVisualsTest, AMeatPieceNeverShowsItsLastSpriteAndFliesBackWithoutAny) {
    engine::GameObject& four = GoreNode("MeatPiece", 1, 4);
    BaseUnit& mon = Spawn("Test/Mon", 0, -1);
    engine.GetRandom().Script({3}); // the highest pick there is
    mon.CreateMeat(1);
    const engine::GameObject* piece = gm->actingLayer->Child(0);
    // The sprites are S0 to S3, so the highest pick lights S2 at index 2 and S3 at index 3 stays
    // hidden.
    EXPECT_TRUE(piece->Child(2)->ActiveSelf());
    EXPECT_FALSE(piece->Child(3)->ActiveSelf());
    Advance(0.7);
    ASSERT_EQ(four.ChildCount(), 1u);

    // Removes the first node, and the frame lets that take effect, before a node of the same name
    // is added. Otherwise the pool would hold two "MeatPiece" nodes and the piece without sprites
    // might not be the one taken.
    pool->Owner().Child(0)->Destroy();
    engine.Frame();
    engine::GameObject& none = GoreNode("MeatPiece", 1, 0);
    mon.CreateMeat(1);
    Advance(0.7);
    EXPECT_EQ(none.ChildCount(), 1u) << "a piece without sprites shows none and still flies back";
}

// ---- the effect spawner ----------------------------------------------------------------------------------

class EffectDataTest : public BattleVisualsTest {
protected:
    // The template has one child for each way a copy can end: Once is removed when its 0.5 s clip
    // finishes, Loop repeats and can only go by destroyTime, and Still has no animator and stays.
    EffectDataTest() {
        engine::Json clip = {{"name", "play"}, {"length", 0.5}, {"frames", {"a"}}, {"loop", false}};
        // Copied from `clip`, so the two differ in nothing but the name and the loop flag.
        engine::Json loop = clip;
        loop["name"] = "loop";
        loop["loop"] = true;
        // Gives each animated child an offset and a sorting order that differ from the defaults,
        // so the tests can tell whether a copy keeps them.
        auto piece = [](const char* name, const engine::Json& c, engine::Json scale) {
            return engine::Json{{"name", name},
                                {"position", {0.5, 0.25, 0}},
                                {"scale", std::move(scale)},
                                {"components",
                                 {{{"type", "SpriteRenderer"}, {"sortingOrder", 7}},
                                  {{"type", "FrameAnimator"}, {"defaultClip", c["name"]}, {"clips", {c}}}}}};
        };
        // The order of the children matters: tests find the Loop copy by index, as child 1 of a
        // fresh layer or as the last but one after a second Play. Its scale of (2, 1) makes the
        // two axes distinguishable.
        Library().Add("Test/Effect", {{"name", "Effect"},
                                      {"children",
                                       {piece("Once", clip, {1, 1, 1}), piece("Loop", loop, {2, 1, 1}),
                                        {{"name", "Still"}}}}});
        effect = &engine.CreateObject("Spawner").AddComponent<EffectData>();
        effect->effectTemplate = engine::TemplateRef("Test/Effect");
    }
    EffectData* effect = nullptr;
};

TEST_F(EffectDataTest, EachTemplateChildBecomesACopyOnTheUnitThatEndsByItsClip) {
    BaseUnit& mon = Spawn("Test/Mon", 1, -1);
    // A spawned body may already have children, so the copies are counted from here and the first
    // of them sits at this index.
    const std::size_t before = mon.Owner().ChildCount();
    // Given a unit, Play hangs the copies on the unit itself and not on the layer passed with it.
    effect->Play(&mon, gm->shotLayer.Get());
    ASSERT_EQ(mon.Owner().ChildCount(), before + 3) << "three children, three copies";
    engine::GameObject* once = mon.Owner().Child(before);
    EXPECT_FLOAT_EQ(once->GetTransform().LocalPosition().x, 0.5f);
    // The template says 7, but the copy on a unit is drawn with order 0.
    EXPECT_EQ(once->GetComponent<engine::SpriteRenderer>()->sortingOrder, 0);
    // Just past the 0.5 s length of the clip that plays once.
    Advance(0.6);
    EXPECT_EQ(mon.Owner().ChildCount(), before + 2) << "the clip that plays once removed its copy";
    Advance(5);
    EXPECT_EQ(mon.Owner().ChildCount(), before + 2) << "a destroyTime of 0 leaves a looping copy";

    mon.isDead = true;
    effect->backGroundEffect = true;
    effect->bgStartDelayTime = 0;
    // The 2 copies left are Loop and Still from the first Play, so an unchanged count means that
    // this call added none, even with the background effect switched on.
    effect->Play(&mon, gm->shotLayer.Get());
    EXPECT_EQ(mon.Owner().ChildCount(), before + 2) << "a dead unit shows no pieces";
}

TEST_F(EffectDataTest, ALoopingCopyTimesOutOnlyForALifetimeAboveOneSecond) {
    // The limit itself doesn't count: 1.0 leaves the looping copy in place, while 1.5 removes it.
    for (const float destroyTime : {1.0f, 1.5f}) {
        // A fresh layer for each round, because the copies that never end would otherwise be
        // counted again.
        engine::GameObject& layer = engine.CreateObject("Layer");
        effect->destroyTime = destroyTime;
        effect->Play(engine::Vec3{3, 0, 0}, &layer);
        ASSERT_EQ(layer.ChildCount(), 3u);
        // The 3 passed to Play plus the template's own 0.5 gives 3.5.
        EXPECT_FLOAT_EQ(layer.Child(1)->GetTransform().Position().x, 3.5f) << "the position is the offset";
        Advance(2);
        // After 2 s Once is gone in both rounds. With 1.0 Loop and Still remain, which makes 2;
        // with 1.5 Loop has timed out too, which leaves Still alone.
        EXPECT_EQ(layer.ChildCount(), destroyTime > 1 ? 1u : 2u) << destroyTime;
    }
}

TEST_F(EffectDataTest, RegularScalingTakesTheTemplatesYScaleForBothAxes) {
    engine::GameObject& layer = engine.CreateObject("Layer");
    effect->scaleType = EffectData::E_ScaleType::REGULAR;
    // Equal minimum and maximum pin the random factor, to 1.5 for x and 9 for y, so the results
    // are exact. The 9 is far enough off to show at once if REGULAR used the y range.
    effect->minScale = {1.5f, 9};
    effect->maxScale = {1.5f, 9};
    effect->Play(engine::Vec3{}, &layer);
    const engine::Vec3 scale = layer.Child(1)->GetTransform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 1.5f) << "the template's (2, 1) is read by its y";
    EXPECT_FLOAT_EQ(scale.y, 1.5f);

    effect->scaleType = EffectData::E_ScaleType::RANDOM;
    effect->Play(engine::Vec3{}, &layer);
    // The second Play added three copies behind the first three and no time has passed, so there
    // are 6 children and its Loop copy is at 6 - 2 = 4.
    const engine::Vec3 random = layer.Child(layer.ChildCount() - 2)->GetTransform().LocalScale();
    // RANDOM scales each axis by its own range: 2 x 1.5 = 3 for x and 1 x 9 = 9 for y.
    EXPECT_FLOAT_EQ(random.x, 3.0f);
    EXPECT_FLOAT_EQ(random.y, 9.0f);
}

TEST_F(EffectDataTest, TheBackgroundDimWaitsItsDelayAndAskesTheStagesManager) {
    auto& dim = engine.CreateObject("Dim").AddComponent<BackgroundEffectMgr>();
    dim.spr_dim = &dim.Owner().AddChild("Sprite").AddComponent<engine::SpriteRenderer>();
    // Must be in place before the delay runs out, since the dim is asked for only then.
    gm->bgEffMgr = &dim;
    effect->backGroundEffect = true;
    effect->Play(engine::Vec3{}, gm->shotLayer.Get());
    // The delay isn't set in this test, so the checks at 0.9 s and 1.1 s also pin its default.
    Advance(0.9);
    EXPECT_FALSE(dim.isAnim);
    Advance(0.2);
    EXPECT_TRUE(dim.isAnim) << "after bgStartDelayTime (1 s)";
}

// ---- the map's layers ------------------------------------------------------------------------------

class ParallaxTest : public BattleVisualsTest {
protected:
    // Builds a map whose ground and middle layers are pairs placed 8 apart, so each pair covers 16
    // units and is extended by moving the rear piece in front of the other.
    ParallaxTest() {
        camera = &engine.CreateObject("Camera");
        gm->t_cam = camera;
        engine::GameObject& root = engine.CreateObject("Map");
        // Kept inactive until the layers and block limits are assigned, because the map takes them
        // over when it starts.
        root.SetActive(false);
        map = &root.AddComponent<ParallaxMap>();
        auto layer = [&](const char* name, float x) {
            engine::GameObject& o = root.AddChild(name);
            o.GetTransform().SetLocalPosition({x, 0, 1});
            return &o;
        };
        map->sky = layer("Sky", 0);
        map->ground_1 = layer("Ground_1", 0);
        map->ground_2 = layer("Ground_2", 8);
        map->middle_1 = layer("Middle_1", 0);
        map->middle_2 = layer("Middle_2", 8);
        map->bMapBlock = true;
        map->fMapBlockMin = -4;
        root.SetActive(true);
        // Lets the map start and place its layers before a test moves the camera.
        engine.Frame();
    }
    // Runs exactly one frame per move, which lets a test count how many swaps the map makes in a
    // frame.
    void MoveCamera(float x) {
        camera->GetTransform().SetPosition({x, 0, 0});
        engine.Frame();
    }
    [[nodiscard]] float X(const engine::Handle<engine::GameObject>& o) const {
        return o->GetTransform().Position().x;
    }
    engine::GameObject* camera = nullptr;
    ParallaxMap* map = nullptr;
};

TEST_F(ParallaxTest, AFastCameraSwapsTheGroundOncePerFrameUntilItIsCovered) {
    EXPECT_TRUE(gm->MapBlocked());
    EXPECT_FLOAT_EQ(gm->fMapBlockMin, -4);
    // The pair starts at 0 and 8, and the piece at 0 moves to 16. That covers 8 to 24, still short
    // of 30, so further frames are needed.
    MoveCamera(30);
    EXPECT_FLOAT_EQ(X(map->cur_ground), 8);
    EXPECT_FLOAT_EQ(X(map->next_ground), 16) << "one swap in the frame";
    EXPECT_FLOAT_EQ(X(map->sky), 30) << "the sky stays on screen";
    for (int frame = 0; frame < 5; ++frame)
        engine.Frame();
    // Two more swaps, over 16/24 to 24/32, bring the camera's 30 between the pieces. The frames
    // left over must change nothing.
    EXPECT_FLOAT_EQ(X(map->cur_ground), 24);
    EXPECT_FLOAT_EQ(X(map->next_ground), 32);
    MoveCamera(10);
    // Going back is also one step of 8 per frame, so getting from 24 to below 10 takes two: 24,
    // 16, 8.
    engine.Frame();
    EXPECT_LE(X(map->cur_ground), 10);
    EXPECT_GE(X(map->next_ground) + 8, 10) << "back to the left without a gap";
}

TEST_F(ParallaxTest, TheMiddleLayerFollowsAtSeventyPercentWithoutAGap) {
    // Steps of 0.5 stay well under the spacing of 8, unlike the jump to 30 above, so the layer
    // must cover the camera after every single frame.
    for (float cx = 0; cx <= 60; cx += 0.5f) {
        MoveCamera(cx);
        const float left = X(map->cur_middle);
        const float right = X(map->next_middle);
        ASSERT_NEAR(right - left, 8, 1e-4) << cx;
        // The left piece must begin at or before the camera and the right one must end, 8 units
        // on, at or after it. The small tolerance absorbs float rounding.
        ASSERT_LE(left, cx + 0.01f) << cx;
        ASSERT_GE(right + 8, cx) << cx;
    }
    // ax_middle holds what the swaps added to the position, so taking it off leaves only the part
    // that follows the camera.
    EXPECT_NEAR(X(map->cur_middle) - map->ax_middle, 42, 0.01) << "0.7 x 60";
    // Checked without another frame, so ResetMap itself has to move the camera home, drop the swap
    // offset and restore the original order of the pieces.
    map->ResetMap();
    EXPECT_FLOAT_EQ(camera->GetTransform().Position().x, 0);
    EXPECT_FLOAT_EQ(map->ax_middle, 0);
    EXPECT_FLOAT_EQ(map->middle_2->GetTransform().LocalPosition().x, 8);
    EXPECT_EQ(map->cur_ground.Get(), map->ground_1.Get());
}

// ---- unit entrances --------------------------------------------------------------------------------

class ApearTest : public BattleVisualsTest {
protected:
    // Builds a body with one entrance component of the given kind and spawns it at x 5 facing
    // left. The caller's fields become that component's description, so a test names only the
    // values it cares about.
    template <class Kind>
    std::pair<BaseUnit*, Kind*> Entrant(engine::Json fields = engine::Json::object()) {
        fields["type"] = engine::TypeOf<Kind>().name;
        engine::Json root = {{"name", "Entrant"},
                             {"layer", "MonsterLayer"},
                             {"components",
                              {{{"type", "BoxCollider2D"}, {"size", {1, 1}}},
                               {{"type", "BaseUnit"}},
                               fields}},
                             {"children", {{{"name", "Shadow"}}}}};
        Library().Add("Test/Entrant", root);
        BaseUnit& unit = Spawn("Test/Entrant", 5, -1);
        // Assigned after the spawn, since the template's BaseUnit entry doesn't name a shadow.
        unit.shadow = unit.Owner().FindChild("Shadow");
        // A speed of 1 makes the rush's bonus easy to read: 1 + 3 x 1 = 4.
        unit.statData.MoveSpeed(1.0f);
        return {&unit, unit.GetComponent<Kind>()};
    }
};

TEST_F(ApearTest, WithoutATargetInReachTheEntranceStartsAfterFiveSeconds) {
    auto [unit, jump] = Entrant<JumpApear>({{"distance", 2.0}});
    engine.Frame();
    EXPECT_FALSE(unit->shadow->ActiveSelf()) << "hidden until the entrance";
    // No other unit is spawned, so nothing can trigger the entrance by coming near. The checks at
    // 4.9 s and 5.1 s then close in on the fallback.
    Advance(4.9);
    EXPECT_FALSE(jump->bStarted);
    Advance(0.2);
    EXPECT_TRUE(jump->bStarted);
    // Both flags are raised for the length of the entrance and must be down again once it has
    // stopped.
    EXPECT_TRUE(unit->isApear && unit->isAir);
    EXPECT_TRUE(unit->shadow->ActiveSelf());
    Advance(0.6);
    EXPECT_TRUE(jump->bStoped);
    EXPECT_FALSE(unit->isApear || unit->isAir);
    // Starts at 5 with a distance of 2, so it lands at 5 - 2 = 3.
    EXPECT_NEAR(unit->GetTransform().Position().x, 3, 1e-4) << "two units forward, facing left";
}

TEST_F(ApearTest, ARushAddsThreeTimesTheSpeedForHalfASecondByItsUid) {
    // playOnStart skips the wait for a target, so the first frame already starts the rush.
    auto [unit, rush] = Entrant<MoveApear>({{"playOnStart", true}});
    engine.Frame();
    EXPECT_TRUE(rush->bStarted);
    EXPECT_FLOAT_EQ(unit->statData.MoveSpeed(), 4.0f);
    // At 0.45 s the bonus still holds and at 0.55 s it is gone, which brackets the half second.
    Advance(0.45);
    EXPECT_FLOAT_EQ(unit->statData.MoveSpeed(), 4.0f);
    Advance(0.1);
    EXPECT_TRUE(rush->bStoped);
    EXPECT_FLOAT_EQ(unit->statData.MoveSpeed(), 1.0f);
    // Carries the clock past the 5 s fallback, which would add the speed a second time if it
    // ignored bStarted.
    Advance(5);
    EXPECT_TRUE(rush->bStarted) << "the fallback finds it started and does nothing";
}

TEST_F(ApearTest, ABurrowOnlyMarksItselfStartedByTheFallback) {
    auto [unit, burrow] = Entrant<BurrowApear>();
    // No target and no playOnStart, so only the fallback acts here. It sets bStarted but runs no
    // entrance, hence no stop and no isApear.
    Advance(5.1);
    EXPECT_TRUE(burrow->bStarted);
    EXPECT_FALSE(burrow->bStoped);
    EXPECT_FALSE(unit->isApear);
}

// ---- the material swap, the divine guard and the start fade -------------------------------------------

TEST_F(BattleVisualsTest, TheSwapReplacesFirstOccurrencesAndKeepsHeroPartsWithoutAReplacement) {
    engine::MaterialLibrary& library = engine::MaterialLibrary::Of(engine);
    // Library materials by path: the hero's shipped ones, and others put in the library in code;
    // and one made in code under the name of "x" but not in the library.
    auto m = [&](const std::string& path) {
        // A second call with the same path must return the same object, since the lists are
        // compared by pointer. Load finds what an earlier call added.
        if (engine::MaterialPtr shipped = library.Load(path)) return shipped;
        return library.Add(path, std::make_shared<engine::Material>(nullptr, path));
    };
    // Shares the name of the library's "x" but is another object, so it tells a match by identity
    // from a match by name.
    const auto lookalike = std::make_shared<engine::Material>(nullptr, "x");
    const std::string helm = "Prefabs/Unit/Hero/MatOrg/helm";
    const std::string armor = "Prefabs/Unit/Hero/MatOrg/armor";
    using List = std::vector<engine::MaterialPtr>;
    // An empty `org` stands for the hero's own parts. In the first case weapon becomes w2 and the
    // first armor a2, the second armor stays because each source replaces one entry, and s2 goes
    // unused because no entry shows that part.
    struct Case {
        List sources, org, dst, expected;
    } const cases[] = {
        // The hero's parts (weapon, sub, helm, armor): an empty helm replacement keeps the helm.
        {{m(helm), m(armor), m(armor), m("Prefabs/Unit/Hero/MatOrg/weapon")},
         {},
         {m("w2"), m("s2"), nullptr, m("a2")},
         {m(helm), m("a2"), m(armor), m("w2")}},
        // Only the first occurrence; an empty destination empties the entry.
        {{m("x"), m("x"), m("y")}, {m("x")}, {nullptr}, {nullptr, m("x"), m("y")}},
        {{m("x"), m("x"), m("y")}, {m("y"), m("z")}, {m("y2"), m("z2")}, {m("x"), m("x"), m("y2")}},
        // A material of the same name is another material: nothing is replaced.
        {{m("x"), m("y")}, {lookalike}, {m("x2")}, {m("x"), m("y")}},
        {{lookalike, m("x")}, {m("x")}, {m("x2")}, {lookalike, m("x2")}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        engine::GameObject& object = engine.CreateObject("Body");
        // The swap runs on activation, so the bone's materials and both lists have to be set while
        // the body is inactive.
        object.SetActive(false);
        auto& bone = object.AddChild("Bone").AddComponent<engine::BoneAnimator>();
        bone.materials = cases[i].sources;
        auto& swap = object.AddComponent<BoneSwapMaterial>();
        swap.org_materials = cases[i].org;
        swap.dst_materials = cases[i].dst;
        object.SetActive(true);
        EXPECT_EQ(bone.materials, cases[i].expected) << i;
    }
}

TEST_F(BattleVisualsTest, AMissingHeroPartMaterialLeavesItsEntryEmptyAndItsPartUnchanged) {
    // Resources that hold every hero part material but the helm's.
    testing_support::TempDir dir{"vh-hero-parts"};
    // Writes a minimal material for each part name, so the helm's load is the only one to come
    // back empty.
    for (const char* part : BoneSwapMaterial::kHeroParts)
        if (std::string_view(part) != "helm")
            dir.Write(std::string(BoneSwapMaterial::kHeroMaterialFolder) + part + ".mat", R"({"shader": "Sprites/Default"})");
    engine.GetResources().SetRoot(dir.Path());
    engine::MaterialLibrary& library = engine::MaterialLibrary::Of(engine);
    // Loads through the same library as the swap, so both hold the same pointers and can match.
    const auto part = [&](const char* name) { return library.Load(std::string(BoneSwapMaterial::kHeroMaterialFolder) + name); };
    const auto made = [](const char* name) { return std::make_shared<engine::Material>(nullptr, name); };

    engine::GameObject& object = engine.CreateObject("Body");
    object.SetActive(false);
    auto& bone = object.AddChild("Bone").AddComponent<engine::BoneAnimator>();
    // The body draws its helm with an empty entry, as a body naming the missing path reads.
    bone.materials = {part("weapon"), nullptr, part("armor")};
    auto& swap = object.AddComponent<BoneSwapMaterial>();
    const engine::MaterialPtr weapon2 = made("w2"), helm2 = made("h2"), armor2 = made("a2");
    // In the order of the parts: weapon, sub, helm, armor. The helm has a replacement here, so the
    // entry can stay empty only because its source is missing.
    swap.dst_materials = {weapon2, made("s2"), helm2, armor2};
    object.SetActive(true);

    // The list keeps a place for every part, loaded or not. Dropping the missing helm would move
    // armor to index 2 and pair it with the helm's replacement.
    ASSERT_EQ(swap.hero_org_materials.size(), 11u);
    for (std::size_t i = 0; i < swap.hero_org_materials.size(); ++i)
        EXPECT_EQ(swap.hero_org_materials[i] == nullptr, i == 2) << BoneSwapMaterial::kHeroParts[i];
    EXPECT_EQ(bone.materials, (std::vector<engine::MaterialPtr>{weapon2, nullptr, armor2}))
        << "the missing helm matches no entry, not even an empty one";
    engine.GetResources().SetRoot(engine::Resources::DefaultRoot());
}

TEST_F(BattleVisualsTest, ASwapTemplateNamesItsMaterialsByPath) {
    engine::MaterialLibrary& library = engine::MaterialLibrary::Of(engine);
    // Mat/c is no source of the swap and has to come through unchanged.
    for (const char* path : {"Mat/a", "Mat/b", "Mat/c"}) library.Add(path, std::make_shared<engine::Material>(nullptr, path));
    Library().Add("Test/Swapped",
                  engine::Json{{"name", "Swapped"},
                               {"components", engine::Json::array({{{"type", "BoneSwapMaterial"},
                                                                    {"org_materials", {"Mat/a"}},
                                                                    {"dst_materials", {"Mat/b"}}}})},
                               {"children", engine::Json::array({{{"name", "Bone"},
                                                                  {"components", engine::Json::array({{{"type", "BoneAnimator"},
                                                                                                       {"materials", {"Mat/c", "Mat/a"}}}})}}})}});
    // No frame is run afterwards, so the paths must be resolved and the swap done by the time
    // Instantiate returns.
    engine::GameObject* made = Library().Instantiate("Test/Swapped");
    ASSERT_NE(made, nullptr);
    const auto* bone = made->FindChild("Bone")->GetComponent<engine::BoneAnimator>();
    EXPECT_EQ(bone->materials, (std::vector<engine::MaterialPtr>{library.Load("Mat/c"), library.Load("Mat/b")}));
}

TEST_F(BattleVisualsTest, TheDivineGuardPlaysItsEffectUnlessAskedForNone) {
    Rsc::Load("Prefabs/Etc/DivineGuard");
    for (const bool noEffect : {false, true}) {
        BaseUnit& unit = Spawn("Test/Unit", 0, 1);
        unit.SetDivine(1, 100, noEffect, 1);
        // The guard object and its BoneGuard exist in both rounds; asking for no effect only
        // leaves the animator without a clip.
        ASSERT_TRUE(unit.cDivineGuard);
        ASSERT_TRUE(unit.cDivineGuard->GetComponent<BoneGuard>());
        EXPECT_EQ(unit.cDivineGuard->GetComponent<engine::BoneAnimator>()->CurrentClip(),
                  noEffect ? "" : "guard_start")
            << noEffect;
        Advance(1.1);
        EXPECT_FALSE(unit.cDivineGuard) << "the guard ends with its time";
    }
}

TEST_F(BattleVisualsTest, TheStartFadeHandsOverToTheHudAfterOnePointTwoSeconds) {
    engine::GameObject& overlay = engine.CreateObject("StartFade");
    // Inactive until its field is set, because the fade begins when the overlay is switched on.
    overlay.SetActive(false);
    overlay.AddComponent<StartFade>().gm = gm;
    overlay.SetActive(true);
    // The checks at 1.1 s and 1.3 s bracket the 1.2 s after which the overlay switches itself off.
    Advance(1.1);
    EXPECT_TRUE(overlay.ActiveSelf());
    EXPECT_FALSE(hud->bPlayingInterface);
    Advance(0.2);
    EXPECT_FALSE(overlay.ActiveSelf());
    EXPECT_TRUE(hud->IsCallPending("CoMoveCamera")) << "the camera follows 0.5 s later";
}

} // namespace
} // namespace battle_test

namespace battle_test {
namespace {

class JumpTest : public BattleVisualsTest {
protected:
    // Fixes reach, distance and height, and leaves start mode and duration to the test. From x 5
    // facing left, the full jump of 4 ends at x 1, and the shadow hangs 0.5 below the body.
    std::pair<BaseUnit*, JumpApear*> Jumper(bool playOnStart, float time) {
        engine::Json root = {{"name", "Jumper"},
                             {"layer", "MonsterLayer"},
                             {"components",
                              {{{"type", "BoxCollider2D"}, {"size", {1, 1}}},
                               {{"type", "BaseUnit"}},
                               {{"type", "JumpApear"},
                                {"playOnStart", playOnStart},
                                {"actionDistance", 3.0},
                                {"distance", 4.0},
                                {"height", 1.0},
                                {"time", time}}}},
                             {"children", {{{"name", "Shadow"}, {"position", {0, -0.5, 0}}}}}};
        Library().Add("Test/Jumper", root);
        BaseUnit& unit = Spawn("Test/Jumper", 5, -1);
        unit.shadow = unit.Owner().FindChild("Shadow");
        return {&unit, unit.GetComponent<JumpApear>()};
    }
};

TEST_F(JumpTest, ContactEndsTheJumpOnTheGroundWhileTheShadowStaysDown) {
    auto [unit, jump] = Jumper(false, 0.0f);
    unit->groundPosY = 0;
    // Stands 5 - 2 = 3 away, exactly the actionDistance, so the jump starts without waiting for
    // the fallback.
    Spawn("Test/Unit", 2.0f, 1);
    engine.Frame();
    EXPECT_TRUE(jump->bStarted) << "the hero stands within reach";
    Advance(0.05);
    // The shadow is a child of the body and would rise with it, so it has to be held at ground
    // height minus its 0.5 offset on the way up.
    EXPECT_FLOAT_EQ(unit->shadow->GetTransform().Position().y, -0.5f) << "pinned to the ground";
    EXPECT_GT(unit->GetTransform().Position().y, 0.0f) << "in the air";
    // A jump that is cut off has no fixed end, so the test waits for the flag, for at most 1 s.
    ASSERT_TRUE(RunUntil([&] { return jump->bStoped; }, 1.0));
    // The contact happens in mid-air, so the stop must also bring the body down to groundPosY.
    EXPECT_FLOAT_EQ(unit->GetTransform().Position().y, 0.0f);
    EXPECT_GT(unit->GetTransform().Position().x, 1.0f) << "stopped at the contact, short of the full jump";
    EXPECT_FALSE(unit->isApear || unit->isAir);
}

TEST_F(JumpTest, APlayOnStartJumpIgnoresContactAndAZeroTimeLastsOneSecond) {
    auto [unit, jump] = Jumper(true, 0.0f);
    Spawn("Test/Unit", 3, 1); // in reach, but the jump was asked for at once
    engine.Frame();
    EXPECT_TRUE(jump->bStarted);
    Advance(0.9);
    EXPECT_FALSE(jump->bStoped) << "a time of 0 or less is a 1 s jump";
    Advance(0.2);
    EXPECT_TRUE(jump->bStoped);
    // The full path runs from 5 through the hero at 3 to 1, so landing at 1 proves that the
    // contact didn't cut it short.
    EXPECT_NEAR(unit->GetTransform().Position().x, 1, 1e-4) << "landed where the tween ends";
}

} // namespace
} // namespace battle_test

#include "battle/PvpMatchHooks.h"
#include "ui/RainPack.h"

namespace battle_test {
namespace {

TEST_F(BattleVisualsTest, InThePvpSceneGoreUsesTheMatchsPoolActingLayerAndPause) {
    // A second pool with one splash, separate from the stage's own, so a splash taken from the
    // wrong place shows in the counts.
    auto& pvpPool = engine.CreateObject("PvpPool").AddComponent<ResourcePool>();
    engine::GameObject& acting = engine.CreateObject("PvpActing");
    engine::GameObject& node = pvpPool.Owner().AddChild("Blood");
    engine::GameObject& piece = node.AddChild("Blood");
    piece.AddComponent<Blood>().spr_blood = &piece.AddChild("Sprite").AddComponent<engine::SpriteRenderer>();
    piece.SetActive(false);
    pvpPool.InitPool();
    bool paused = false;
    PvpMatchHooks& hooks = PvpMatchHooks::Current();
    hooks.Manager = [&]() -> engine::Component* { return &pvpPool; };
    hooks.Pool = [&] { return &pvpPool; };
    hooks.ActingLayer = [&] { return &acting; };
    // Reads the local by reference, so changing `paused` between the rounds takes effect without
    // setting the hook again.
    hooks.IsPause = [&] { return paused; };
    GX::gd->curScene = GameType::E_SceneType::GAME_PVP;
    BaseUnit& mon = Spawn("Test/Mon", 0, -1);
    for (const bool pause : {true, false}) {
        paused = pause;
        mon.CreateBlood();
        EXPECT_EQ(acting.ChildCount(), 1u) << pause;
        Advance(0.6);
        EXPECT_EQ(node.ChildCount(), pause ? 0u : 1u) << "the match's pause keeps the splash out";
        // The paused round leaves the only splash on the acting layer; without this the second
        // round would find the pool empty.
        if (pause) acting.Child(0)->SetParent(&node, false); // put it back by hand
    }
    EXPECT_EQ(gm->actingLayer->ChildCount(), 0u) << "the stage's layer is not used";
    // The hooks capture this test's locals by reference and must be cleared before those go out of
    // scope.
    PvpMatchHooks::Reset();
}

TEST_F(BattleVisualsTest, ARainFiresAtOnceThenEveryFifthOfASecondAndGoesWithWhatFlies) {
    Library().Add("Test/Arrow", {{"name", "Arrow"}});
    Library().Add("Test/Hit", {{"name", "Hit"}});
    engine::GameObject& root = engine.CreateObject("Rain");
    root.SetActive(false);
    auto& rain = root.AddComponent<RainPack>();
    rain.time = 1.0f;
    rain.prefab_shot = engine::TemplateRef("Test/Arrow");
    rain.prefab_hitEff = engine::TemplateRef("Test/Hit");
    // The pack destroys itself at the end, and the handle can tell that where the plain reference
    // `root` can't.
    const engine::Handle<engine::GameObject> alive(&root);
    engine.GetRandom().Script({0.0}); // the first lands at x 0
    root.SetActive(true);
    engine.Frame();
    ASSERT_EQ(rain.shotList.size(), 1u) << "the first at once";
    const engine::Vec3 start = rain.shotList.front()->GetTransform().Position();
    EXPECT_GT(start.y, 3.9f) << "it starts about 6 units up";
    // On a 135-degree line y equals -x when the landing point is at the origin, which the scripted
    // 0 provides.
    EXPECT_NEAR(start.y, -start.x, 1e-3) << "on the 135-degree line to its landing point";
    Advance(0.45);
    // Shots come at 0, 0.2 and 0.4 s, and none has landed by 0.45 s.
    EXPECT_EQ(rain.shotList.size(), 3u);
    Advance(0.1);
    EXPECT_EQ(root.FindChild("Hit") != nullptr, true) << "the first landed with its hit effect";
    EXPECT_FLOAT_EQ(root.FindChild("Hit")->GetTransform().Position().z, -3.0f);
    // Reaches 1.05 s, past the pack's time of 1 s, while the later shots are still on their way.
    Advance(0.5);
    EXPECT_FALSE(alive) << "the pack goes after its time with what flies";
}

} // namespace
} // namespace battle_test
