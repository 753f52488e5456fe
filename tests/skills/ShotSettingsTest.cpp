#include "ShotKindSupport.h"
#include "engine/template/TemplateLibrary.h"
#include "skills/LineAttackData.h"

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
    EXPECT_EQ(shot->pos_shot.Get(), made->FindChild("Point")) << "the template's marker";

    EXPECT_FLOAT_EQ(shot->bgColor.r, 0.0f);
    EXPECT_FLOAT_EQ(shot->bgColor.a, 1.0f);
    EXPECT_FLOAT_EQ(shot->bgWaitTime, 1.0f);
    EXPECT_FLOAT_EQ(shot->bgFadeEndTime, 1.0f);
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
        shot.owner = hero;
        shot.shotLayer = gm->shotLayer;
        shot.prefab_hitEffect = engine::TemplateRef("Test/Spark");
        shot.hitEff_destroyTime = 1.0f;
        const std::size_t before = Effects();
        shot.PlayHitEffect({1, 0, 0}, 1.0f);
        ASSERT_EQ(Effects(), before + 1);
        Advance(0.5);
        EXPECT_EQ(Effects(), once ? before : before + 1) << "a clip of 0.25 s that plays once is over";
        Advance(0.6);
        EXPECT_EQ(Effects(), before) << "the destroy time of 1 s is over";
    }
}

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
