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
                                                                    {"motionEff_groundPosOnVehicle", true}}})}});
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

    EXPECT_FLOAT_EQ(shot->bgColor.r, 0.0f);
    EXPECT_FLOAT_EQ(shot->bgColor.a, 1.0f);
    EXPECT_FLOAT_EQ(shot->bgWaitTime, 1.0f);
    EXPECT_FLOAT_EQ(shot->bgFadeEndTime, 1.0f);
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
