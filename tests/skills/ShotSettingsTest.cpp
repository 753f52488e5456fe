/*
 * Checks the settings a shot reads from its template and what they do to the effects shown around
 * it. Some tests just instantiate a template and compare fields with the given or default values.
 * The others set the fields on a ShotBase made by hand, call StartShotEffect or PlayHitEffect
 * directly, and look at the copies left under the unit or the shot layer. Random results are fixed
 * by scripting the engine's generator, and effect lifetimes are measured by advancing the virtual
 * clock.
 */
#include "ShotKindSupport.h"
#include "engine/template/TemplateLibrary.h"
#include "skills/LineAttackData.h"

#include <vector>

namespace battle_test {
namespace {

class ShotSettingsTest : public ShotKindTest {};

// The muzzle-effect settings the units read are template fields, and the background
// dim defaults to black, held 1 s and faded out over 1 s.
TEST_F(ShotSettingsTest, TheShotEffectSettingsAreTemplateFieldsAndTheDimDefaultsToBlack) {
    Library().Add("Test/Scaled",
                  engine::Json{{"name", "Scaled"},
                               {"components", engine::Json::array({{{"type", "AttackShot"},
                                                                    {"isShotEffectScale", true},
                                                                    {"isShotRegularScale", true},
                                                                    {"minShotScale", {2.0, 2.0}},
                                                                    {"maxShotScale", {3.0, 3.0}},
                                                                    {"isShotEffectRotate", true},
                                                                    {"isShotEffectRandomY", true},
                                                                    {"randomY", {-0.5, 0.5}},
                                                                    {"motionEff_groundPosOnVehicle", true},
                                                                    {"pos_shot", {{"ref", "Point"}}}}})},
                               {"children", engine::Json::array({{{"name", "Point"}}})}});
    engine::GameObject* made = Library().Instantiate("Test/Scaled");
    ASSERT_NE(made, nullptr);
    const auto* shot = made->GetComponent<ShotBase>();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(shot->isShotEffectScale);
    EXPECT_TRUE(shot->isShotRegularScale);
    EXPECT_FLOAT_EQ(shot->minShotScale.x, 2.0f);
    EXPECT_FLOAT_EQ(shot->maxShotScale.y, 3.0f);
    EXPECT_TRUE(shot->isShotEffectRotate);
    EXPECT_TRUE(shot->isShotEffectRandomY);
    EXPECT_FLOAT_EQ(shot->randomY.x, -0.5f);
    EXPECT_TRUE(shot->motionEff_groundPosOnVehicle);
    // The ref is resolved to the child of this instance, so the marker moves with the shot that
    // was made.
    EXPECT_EQ(shot->pos_shot.Get(), made->FindChild("Point")) << "the template's marker";

    // The template sets none of the bg fields, so these are the component's defaults.
    EXPECT_FLOAT_EQ(shot->bgColor.r, 0.0f);
    EXPECT_FLOAT_EQ(shot->bgColor.a, 1.0f);
    EXPECT_FLOAT_EQ(shot->bgWaitTime, 1.0f);
    EXPECT_FLOAT_EQ(shot->bgFadeEndTime, 1.0f);
}

// The settings change each copy of the shot effect: a random height added to its place, a
// random scale (drawn x then y, never mirrored, square when regular) and a random turn about
// the view axis, drawn in that order; without them nothing is drawn and the copy keeps the
// template child's own. The unit faces -x, so a mirrored scale would show.
TEST_F(ShotSettingsTest, TheShotEffectSettingsDrawEachCopysHeightScaleAndTurn) {
    // The part that gets copied is the child Spark; its height of 0.125 is the base to which a
    // random height is added.
    Library().Add("Test/ShotEff",
                  engine::Json{{"name", "ShotEff"},
                               {"children", engine::Json::array({{{"name", "Spark"}, {"position", {0.25, 0.125, 0.1}}}})}});
    BaseUnit& unit = Hero(0.0f, -1);
    // Made without a template or a launch, as StartShotEffect takes its settings from the shot's
    // fields.
    auto& shot = engine.CreateObject("Shot").AddComponent<ShotBase>();
    shot.prefab_shotEffect = engine::TemplateRef("Test/ShotEff");
    // The scripted draws below lie inside these ranges: 0.3 for the height, 2 and 3 for the two
    // scale axes.
    shot.randomY = {-0.5f, 0.5f};
    shot.minShotScale = {1.5f, 2.0f};
    shot.maxShotScale = {3.0f, 4.0f};
    struct Case {
        const char* name;
        bool randomY, scale, regular, rotate, fixed;
        // One value per draw: height first, then scale x, scale y and the turn. With all three
        // settings, 0.3 lifts the copy from 0.125 to 0.425, 2 and 3 become its size and 90 its
        // turn. A regular scale takes both values and uses the 2 for x and y.
        std::vector<double> draws; ///< the scripted draws, in the order they are taken
        // Not compared for fixed copies, whose rows carry 0 here.
        float y;      ///< the copy's local height under the unit
        engine::Vec3 size;
        float turn;
    } const cases[] = {
        {"no setting: nothing drawn", false, false, false, false, false, {}, 0.125f, {1, 1, 1}, 0},
        {"a random height", true, false, false, false, false, {0.3}, 0.425f, {1, 1, 1}, 0},
        {"a random scale", false, true, false, false, false, {2, 3}, 0.125f, {2, 3, 1}, 0},
        {"a regular scale still draws y", false, true, true, false, false, {2, 3}, 0.125f, {2, 2, 1}, 0},
        {"a random turn", false, false, false, true, false, {90}, 0.125f, {1, 1, 1}, 90},
        {"all three, in order", true, true, false, true, false, {0.3, 2, 3, 90}, 0.425f, {2, 3, 1}, 90},
        {"a fixed copy is mirrored", false, false, false, false, true, {}, 0, {-1, 1, 1}, 0},
        {"the random scale replaces that", false, true, false, false, true, {2, 3}, 0, {2, 3, 1}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All five switches are set on each pass, because the cases share one shot.
        shot.isShotEffectRandomY = c.randomY;
        shot.isShotEffectScale = c.scale;
        shot.isShotRegularScale = c.regular;
        shot.isShotEffectRotate = c.rotate;
        shot.isFixedShotEff = c.fixed;
        // Drops the spare value that the case before left in the script.
        engine.GetRandom().ClearScript();
        for (const double draw : c.draws) engine.GetRandom().Script({draw});
        engine.GetRandom().Script({0.0}); // a draw too many would take this
        unit.StartShotEffect(&shot);
        // One value left is the spare: none would mean a draw too many, two or more a draw too
        // few.
        EXPECT_EQ(engine.GetRandom().ScriptLeft(), 1u) << "each setting draws its own, no more";
        // A fixed copy goes to the shot layer instead of under the unit, so it has to carry the
        // unit's facing itself, as a scale of -1 on x.
        engine::GameObject& parent = c.fixed ? *gm->shotLayer : unit.Owner();
        // Copies from earlier cases may still be there; the newest is the last child.
        const engine::Transform& copy = parent.Child(parent.ChildCount() - 1)->GetTransform();
        ASSERT_EQ(copy.Owner().Name(), "Spark");
        if (!c.fixed) {
            EXPECT_FLOAT_EQ(copy.LocalPosition().y, c.y);
        }
        EXPECT_FLOAT_EQ(copy.LocalScale().x, c.size.x);
        EXPECT_FLOAT_EQ(copy.LocalScale().y, c.size.y);
        EXPECT_FLOAT_EQ(copy.LocalScale().z, c.size.z);
        EXPECT_FLOAT_EQ(copy.LocalEulerAngles().z, c.turn);
    }
}

// A hit effect whose clip plays once ends with the clip, through the shot's completion
// handler; one that loops lasts its destroy time.
TEST_F(ShotSettingsTest, AHitEffectEndsWithItsClipOrAfterItsDestroyTime) {
    for (const bool once : {true, false}) {
        SCOPED_TRACE(once);
        Library().Add("Test/Spark",
                      engine::Json{{"name", "Spark"},
                                   {"components", engine::Json::array({{{"type", "SpriteRenderer"}},
                                                                       {{"type", "FrameAnimator"},
                                                                        {"defaultClip", "spark"},
                                                                        {"clips", engine::Json::array({{{"name", "spark"},
                                                                                                        {"length", 0.25},
                                                                                                        {"loop", !once}}})}}})}});
        auto& shot = engine.CreateObject("Shot").AddComponent<ShotBase>();
        // PlayHitEffect is called without Fire, so the owner and the layer the effect goes to are
        // set by hand.
        shot.owner = hero;
        shot.shotLayer = gm->shotLayer;
        shot.prefab_hitEffect = engine::TemplateRef("Test/Spark");
        shot.hitEff_destroyTime = 1.0f;
        const std::size_t before = Effects();
        shot.PlayHitEffect({1, 0, 0}, 1.0f);
        ASSERT_EQ(Effects(), before + 1);
        // At 0.5 s the clip of 0.25 s is over but the destroy time of 1 s is not, so this moment
        // tells the two endings apart.
        Advance(0.5);
        EXPECT_EQ(Effects(), once ? before : before + 1) << "a clip of 0.25 s that plays once is over";
        Advance(0.6);
        EXPECT_EQ(Effects(), before) << "the destroy time of 1 s is over";
    }
}

// LineAttackData sits beside the shot as a component of its own; lineCount and damageTime are
// given in the template, while shotTime and pierceRate come from the defaults, 3 and 100.
TEST_F(ShotSettingsTest, AShotTemplateCarriesLineAttackSettings) {
    Library().Add("Test/Line", engine::Json{{"name", "Line"},
                                            {"components", engine::Json::array({{{"type", "AttackShot"}},
                                                                                {{"type", "LineAttackData"},
                                                                                 {"lineCount", 5},
                                                                                 {"damageTime", 0.25}}})}});
    engine::GameObject* made = Library().Instantiate("Test/Line");
    ASSERT_NE(made, nullptr);
    const auto* line = made->GetComponent<LineAttackData>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->lineCount, 5);
    EXPECT_FLOAT_EQ(line->damageTime, 0.25f);
    EXPECT_FLOAT_EQ(line->shotTime, 3.0f) << "what the template leaves out keeps its default";
    EXPECT_FLOAT_EQ(line->pierceRate, 100.0f);
}

} // namespace
} // namespace battle_test
