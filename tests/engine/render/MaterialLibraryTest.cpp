// Materials are resources: a path yields the material its file describes, the same one every
// time, and nothing when no material file is there.
#include "engine/render/MaterialLibrary.h"

#include "engine/Resources.h"
#include "engine/anim/BoneAnimator.h"
#include "engine/template/BindingChecks.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/TemplateLibrary.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The library is fetched while the members are initialised, before the constructor body sets the
// resource root. That order works because nothing is loaded until a test calls Load, by which time
// the files and the root are in place.
class MaterialLibraryTest : public testing_support::EngineTest {
protected:
    MaterialLibraryTest() {
        dir.Write("Body/skin.mat", R"({"shader": "Custom/Skin", "renderQueue": 3100, "mainTexture": "Textures/skin",
                                       "colors": {"_Color": [1, 0.5, 0.25, 1]}, "floats": {"_Sat": 0.75}})");
        dir.Write("Body/plain.mat", R"({"shader": "Sprites/Default"})");
        dir.Write("Body/skin.json", R"({"name": "skin"})"); // a template of the same name is no material
        engine.GetResources().SetRoot(dir.Path());
    }
    MaterialLibrary& library = MaterialLibrary::Of(engine);
    testing_support::TempDir dir{"vh-materials"};
};

TEST_F(MaterialLibraryTest, APathYieldsTheOneMaterialItsFileDescribes) {
    const MaterialPtr skin = library.Load("Body/skin");
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->Name(), "Body/skin");
    ASSERT_NE(skin->GetShader(), nullptr);
    // No test here registers this shader by hand, so finding it shows that loading the material
    // did so.
    EXPECT_EQ(skin->GetShader(), Shader::Find("Custom/Skin")) << "the file makes its shader known";
    EXPECT_EQ(skin->RenderQueue(), 3100);
    EXPECT_EQ(skin->MainTexture(), "Textures/skin");
    EXPECT_EQ(skin->GetColor("_Color"), (Color{1, 0.5f, 0.25f, 1}));
    EXPECT_FLOAT_EQ(skin->GetFloat("_Sat"), 0.75f);
    // This compares pointers, not contents: both calls must give the same object, so a change made
    // through one is seen through the other.
    EXPECT_EQ(library.Load("Body/skin"), skin) << "one shared material a path";
    const MaterialPtr plain = library.Load("Body/plain");
    ASSERT_NE(plain, nullptr);
    // The file gives only a shader, so these are the defaults: queue 3000 and no main texture.
    EXPECT_EQ(plain->RenderQueue(), 3000);
    EXPECT_FALSE(plain->MainTexture());
}

TEST_F(MaterialLibraryTest, APathWithoutAMaterialFileYieldsNothing) {
    // The cases go from nothing on disk, through text that does not parse, to valid JSON with a
    // missing, empty or wrongly typed value. A single bad value rejects the whole material; no
    // partly filled one comes back.
    struct Case {
        const char* path;
        const char* file; ///< written at "<path>.mat", or none
    } const cases[] = {
        {"", nullptr},
        {"Body/gone", nullptr},
        {"Body", nullptr}, // a folder
        {"Bad/syntax", "{\"shader\": "},
        {"Bad/array", "[]"},
        {"Bad/noShader", R"({"renderQueue": 3000})"},
        {"Bad/emptyShader", R"({"shader": ""})"},
        {"Bad/queue", R"({"shader": "Sprites/Default", "renderQueue": "high"})"},
        {"Bad/color", R"({"shader": "Sprites/Default", "colors": {"_Color": [1, 1, 1]}})"},
        {"Bad/float", R"({"shader": "Sprites/Default", "floats": {"_Sat": "1"}})"},
    };
    for (const Case& c : cases)
        if (c.file) dir.Write(std::string(c.path) + ".mat", c.file);
    for (const Case& c : cases) {
        EXPECT_EQ(library.Load(c.path), nullptr) << c.path;
        // The second call guards the repeated lookup: a failed load must not leave something
        // behind that a later call would return.
        EXPECT_EQ(library.Load(c.path), nullptr) << c.path << ", asked again";
    }
    // A path that climbs out of the root is kept apart from the table because it throws instead of
    // yielding null.
    EXPECT_THROW((void)library.Load("../outside"), ResourcePathError) << "refused before anything is opened";
    // This covers every case above, so malformed files must leave the log empty just as absent
    // ones do.
    EXPECT_TRUE(log.Lines().empty()) << "a missing material is no error";
}

// A template names materials by path: a path with no material reads as an empty entry, and the
// binding check names it.
TEST_F(MaterialLibraryTest, ATemplatesMissingMaterialIsAnEmptyEntryTheBindingCheckNames) {
    // The component types have to be registered before a template that names BoneAnimator is
    // added.
    RegisterEngineTemplateTypes();
    const Template data = Template::Parse("Body", R"({"name": "Body", "components": [
        {"type": "BoneAnimator", "materials": ["Body/skin", "Body/gone", null]}]})");
    const GameObject& built = TemplateLibrary::Of(engine).Add(data);
    // The list keeps its length and positions, so entry 2 does not slide into the gap at 1. Once
    // built, the missing path and the explicit null look alike, which is why the check below takes
    // the template data as well as the object. It then names entry 1 and stays silent about the
    // null.
    EXPECT_EQ(built.GetComponent<BoneAnimator>()->materials,
              (std::vector<MaterialPtr>{library.Load("Body/skin"), nullptr, nullptr}));
    EXPECT_EQ(FindBindingFaults(data, built).missingResources,
              std::vector<std::string>{
                  "template \"Body\" at Body: BoneAnimator.materials[1] names \"Body/gone\", which holds nothing"});
    const Template refused = Template::Parse("Bad", R"({"name": "Bad", "components": [
        {"type": "BoneAnimator", "materials": ["../outside"]}]})");
    // Parsing accepts the outside path; the refusal comes when the template is added, and arrives
    // as a TemplateError rather than the ResourcePathError that Load throws.
    EXPECT_THROW((void)TemplateLibrary::Of(engine).Add(refused), TemplateError);
}

} // namespace
} // namespace engine
