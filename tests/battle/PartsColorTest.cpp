// A part sprite with its own colour component: the parts tint and restore through
// that component's material and colour.

#include "battle/FieldTemplateTypes.h"
#include "battle/PartsUnit.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/render/Material.h"
#include "engine/render/Renderers.h"
#include "engine/template/TemplateLibrary.h"
#include "support/EngineTest.h"
#include "ui/CustomColor.h"

#include <nlohmann/json.hpp>

namespace battle_test {
namespace {

class PartsColorTest : public testing_support::EngineTest {};

// Follows one tint through its whole course: attaching records each part's material and original
// add colour, damage overwrites the colour, and restoring puts the recorded one back.
TEST_F(PartsColorTest, APartWithItsOwnColourKeepsItsMaterialAndColour) {
    RegisterFieldTemplateTypes();
    // The red of 0.2 marks this part's own colour; the plain part has no such component and is
    // recorded with 0.
    const engine::Json glow = {{"name", "Glow"},
                               {"components", {{{"type", "SpriteRenderer"}},
                                               {{"type", "CustomColor"}, {"add", {0.2, 0.0, 0.0, 0.0}}}}}};
    const engine::Json plain = {{"name", "Plain"}, {"components", {{{"type", "SpriteRenderer"}}}}};
    // The attach point names its parts in the order Glow, Plain, and the lists in PartsUnit keep
    // that order, so index 0 below is Glow and index 1 is Plain.
    const engine::Json body = {
        {"name", "Body"},
        {"components",
         {{{"type", "FrameAnimator"}},
          {{"type", "SpriteAttachPoint"}, {"parts", {{{"ref", "Glow"}}, {{"ref", "Plain"}}}}}}},
        {"children", {glow, plain}}};
    engine::TemplateLibrary::Of(engine).Add("Test/Parts", body);
    engine::GameObject* made = engine::TemplateLibrary::Of(engine).Instantiate("Test/Parts");
    auto& parts = made->AddComponent<PartsUnit>();
    parts.AttachParts(made->GetComponent<engine::FrameAnimator>());

    ASSERT_EQ(parts.parts_materialList.size(), 2u);
    const auto* custom = made->FindChild("Glow")->GetComponent<CustomColor>();
    // It has to be the very same material, not an equal one, or a damage tint would be written
    // where the colour component does not see it.
    EXPECT_EQ(parts.parts_materialList[0], custom->cachedMat);
    EXPECT_FLOAT_EQ(parts.parts_originColorList[0].r, 0.2f);
    EXPECT_FLOAT_EQ(parts.parts_originColorList[1].r, 0.0f);
    // Green goes from 0 to 1 here, which shows that the tint arrived; after the restore it must be
    // 0 again and red back at 0.2, not at 0.
    parts.SetDamageColor(1.0f, 1.0f, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(custom->cachedMat->GetColor(PartsUnit::kAddColor).g, 1.0f);
    parts.SetOriginColor();
    EXPECT_FLOAT_EQ(custom->cachedMat->GetColor(PartsUnit::kAddColor).r, 0.2f);
    EXPECT_FLOAT_EQ(custom->cachedMat->GetColor(PartsUnit::kAddColor).g, 0.0f);
}

// Changing the sprite normally brings the sheet's material along. The tinted pass checks that a
// material of the sprite's own is kept, and the plain pass that the sheet's is still used.
TEST_F(PartsColorTest, ATintedSpriteKeepsItsTintMaterialWhenItsSpriteChanges) {
    auto& sprites = engine.CreateObject("Sheet").AddComponent<engine::SpriteCollection>();
    sprites.spriteNames = {"a", "b"};
    sprites.material = std::make_shared<engine::Material>(nullptr, "sheet");
    for (const bool tinted : {true, false}) {
        SCOPED_TRACE(tinted);
        engine::GameObject& object = engine.CreateObject("Glow");
        auto& sprite = object.AddComponent<engine::SpriteRenderer>();
        sprite.collection = &sprites;
        ASSERT_TRUE(sprite.SetSprite("a"));
        EXPECT_EQ(sprite.SharedMaterial(), sprites.material);
        engine::MaterialPtr tint;
        // The tint is made between the two sprite changes, so the sprite first holds the sheet's
        // material and the second change is the one that could replace the tint.
        if (tinted) tint = object.AddComponent<CustomColor>().GetMaterial();
        ASSERT_TRUE(sprite.SetSprite("b"));
        EXPECT_EQ(sprite.spriteName, "b");
        if (tinted) {
            EXPECT_TRUE(sprite.HasOwnMaterial()) << "the tint material stays";
            EXPECT_EQ(sprite.Materials().front(), tint);
        } else {
            EXPECT_EQ(sprite.SharedMaterial(), sprites.material) << "a plain sprite takes the sheet's";
        }
        // A name the sheet does not have is refused, and the sprite shown before stays.
        EXPECT_FALSE(sprite.SetSprite("missing"));
        EXPECT_EQ(sprite.spriteName, "b");
    }
}

} // namespace
} // namespace battle_test
