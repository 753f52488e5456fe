/*
 * Tests the way from JSON text to live objects: Template parses, TemplateLibrary builds an
 * inactive prototype for a path, and Instantiate makes running copies of it. Gunner carries many
 * kinds of fields and notes what it saw in OnCreate, which lets the tests check that fields are
 * filled before creation. Capture turns a tree back into data, so trees can be compared as JSON.
 * The later tests write small files to a temporary folder, make it the resource root and load by
 * path, including scenes put together from several files.
 */
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/template/TemplateFields.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"
#include "support/JsonText.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing_support::TempDir;

// The numbers leave a gap, so a stored 2 has to be read as the value Guard and not as a position
// in the list.
enum class Stance { Idle = 0, Guard = 2 };

// A plain struct and not a component. Its own field table is what lets each JSON object in "shots"
// be read as one element of the vector.
struct ShotSetting {
    std::string clip;
    float delay = 0;
    // Holds a path, and Get fetches the object. The resource test writes Arrow.json only after the
    // Knight is loaded and still gets the Arrow through this field.
    TemplateRef shot;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        f.Add("clip", &ShotSetting::clip).Add("delay", &ShotSetting::delay).Add("shot", &ShotSetting::shot);
    }
};

/// A game-like component with every kind of field a template holds.
class Gunner : public Component {
public:
    int power = 0;
    long long gold = 0;
    float range = 0;
    bool elite = false;
    std::string title;
    Color tint;
    Vec2 aim;
    Stance stance = Stance::Idle;
    Handle<GameObject> muzzle;
    Handle<BoxCollider2D> body;
    std::vector<ShotSetting> shots;

    // Stays at -1 until OnCreate runs, a value no template here gives to range, so a test can tell
    // "not created yet" from "created with an empty field".
    float rangeAtCreate = -1;
    bool bodyBoundAtCreate = false;

    template <class T>
    static void Fields(FieldTable<T>& f) {
        // Members listed here are read from JSON and captured. The two that OnCreate sets are left
        // out, as they record what happened and are not template data.
        f.Add("power", &Gunner::power)
            .Add("gold", &Gunner::gold)
            .Add("range", &Gunner::range)
            .Add("elite", &Gunner::elite)
            .Add("title", &Gunner::title)
            .Add("tint", &Gunner::tint)
            .Add("aim", &Gunner::aim)
            .Add("stance", &Gunner::stance)
            .Add("muzzle", &Gunner::muzzle)
            .Add("body", &Gunner::body)
            .Add("shots", &Gunner::shots);
    }

private:
    void OnCreate() override {
        // Records the fields as they are at this moment. If a copy were created first and filled
        // afterwards, range would be noted as 0 and body as unbound.
        rangeAtCreate = range;
        bodyBoundAtCreate = body.Get() != nullptr;
    }
};

// Chosen to strain the field types: gold does not fit in 32 bits, the title is not ASCII, the
// scale is negative and Muzzle is inactive. The refs are paths from the template's root, and the
// empty one names the root itself.
const char* kKnight = R"({
  "name": "Knight", "layer": "UnitLayer", "position": [1, 2, 0], "scale": [-1, 1, 1],
  "components": [
    {"type": "Gunner", "power": 7, "gold": 9000000000, "range": 2.5, "elite": true, "title": "기사",
     "tint": "FF000080", "aim": [1, 0], "stance": 2,
     "muzzle": {"ref": "Body/Muzzle"}, "body": {"ref": "Body"},
     "shots": [{"clip": "attack_a", "delay": 0.25, "shot": "Prefabs/Shot/Arrow"}]},
    {"type": "Button", "onClick": [{"target": {"ref": ""}, "component": "Gunner", "method": "Fire", "argument": 3}]}
  ],
  "children": [
    {"name": "Body", "components": [{"type": "BoxCollider2D", "size": [1, 2], "offset": [0, 1]}],
     "children": [{"name": "Muzzle", "active": false, "position": [0.5, 1, 0]}]}
  ]
})";

/// True when every value of `part` is in `whole` (objects by key, arrays element by element).
bool Covers(const Json& whole, const Json& part) {
    if (part.is_object()) {
        if (!whole.is_object()) return false;
        // Walks the keys of part, so extra keys in whole are ignored: {"a": 1, "b": 2} covers
        // {"a": 1}, but not the other way round. That suits a capture, which lists fields the file
        // left out.
        for (const auto& [key, value] : part.items())
            if (!whole.contains(key) || !Covers(whole[key], value)) return false;
        return true;
    }
    if (part.is_array()) {
        // Arrays have to be equally long, so [1, 2, 3] does not cover [1, 2] and an extra
        // component or child counts as a difference.
        if (!whole.is_array() || whole.size() != part.size()) return false;
        for (std::size_t i = 0; i < part.size(); ++i)
            if (!Covers(whole[i], part[i])) return false;
        return true;
    }
    // Compared as doubles, so a 1 in the file matches a captured 1.0. The large gold value is
    // still exact, being far below 2 to the 53rd.
    if (part.is_number() && whole.is_number()) return part.get<double>() == whole.get<double>();
    // Texts, booleans and nulls end here, and so do values of different kinds, which compare
    // unequal.
    return whole == part;
}

class TemplateTest : public testing_support::EngineTest {
protected:
    // Done before each test body, because a template that names an unregistered component type is
    // refused.
    TemplateTest() { TemplateTypes::Register<Gunner>(); }
    // The base class is constructed first, so engine already exists when this reference is bound.
    TemplateLibrary& library = TemplateLibrary::Of(engine);
};

TEST_F(TemplateTest, FieldsSurviveTheRoundTripThroughAnObjectTree) {
    const Template data = Template::Parse("Prefabs/Unit/Knight", kKnight);
    GameObject& prototype = library.Add(data);
    // The capture lists every field; those the file gave must come back unchanged, and the capture
    // must build the same tree again. (Colours come back as channel arrays, not hex texts.)
    const Json captured = TemplateLibrary::Capture(prototype).ToJson();
    Json given = data.ToJson();
    // Left out of the comparison because its form changes; the colour is checked on the component
    // further down.
    given["components"][0].erase("tint");
    EXPECT_TRUE(Covers(captured, given)) << testing_support::DumpJson(captured, 2);
    GameObject& again = library.Add(Template::FromJson("Prefabs/Unit/Knight2", captured));
    EXPECT_EQ(TemplateLibrary::Capture(again).ToJson(), captured);

    const auto* gunner = prototype.GetComponent<Gunner>();
    ASSERT_NE(gunner, nullptr);
    EXPECT_EQ(gunner->gold, 9000000000LL);
    EXPECT_EQ(gunner->title, "기사");
    EXPECT_EQ(gunner->tint, Color::FromRgba(0xFF000080));
    EXPECT_EQ(gunner->stance, Stance::Guard);
    ASSERT_EQ(gunner->shots.size(), 1u);
    EXPECT_EQ(gunner->shots[0].shot.Path(), "Prefabs/Shot/Arrow");
    EXPECT_EQ(gunner->muzzle.Get(), prototype.Find("Body/Muzzle"));
    EXPECT_EQ(prototype.Layer(), Layers::NameToLayer("UnitLayer"));
}

TEST_F(TemplateTest, CopiesPointIntoThemselvesAndSeeTheirFieldsWhenCreated) {
    library.Add(Template::Parse("Prefabs/Unit/Knight", kKnight));
    GameObject* prototype = library.Find("Prefabs/Unit/Knight");
    ASSERT_NE(prototype, nullptr);
    EXPECT_FALSE(prototype->ActiveInHierarchy()) << "a template never runs";
    // The -1 shows that building the prototype did not run OnCreate.
    EXPECT_EQ(prototype->GetComponent<Gunner>()->rangeAtCreate, -1);

    EXPECT_EQ(engine.FindComponent<Gunner>(true), nullptr) << "a template is not scene content";
    GameObject* copy = library.Instantiate("Prefabs/Unit/Knight");
    ASSERT_NE(copy, nullptr);
    // The same search that found nothing before must now give the copy's component, not the
    // prototype's.
    EXPECT_EQ(engine.FindComponent<Gunner>(true), copy->GetComponent<Gunner>());
    EXPECT_TRUE(copy->ActiveInHierarchy());
    const auto* gunner = copy->GetComponent<Gunner>();
    // 0 would mean OnCreate ran before the fields were filled, and -1 that it did not run at all.
    EXPECT_EQ(gunner->rangeAtCreate, 2.5f);
    EXPECT_TRUE(gunner->bodyBoundAtCreate);
    // A reference has to lead to the copy's own child. If it kept the prototype's target, all
    // copies would share one inactive muzzle.
    EXPECT_EQ(gunner->muzzle.Get(), copy->Find("Body/Muzzle"));
    EXPECT_EQ(gunner->body.Get(), copy->Find("Body")->GetComponent<BoxCollider2D>());
    // Making the copy active must not switch on children that the template holds inactive.
    EXPECT_FALSE(copy->Find("Body/Muzzle")->ActiveSelf());
    const auto* button = copy->GetComponent<Button>();
    ASSERT_EQ(button->onClick.size(), 1u);
    // The empty ref names the root, which in a copy is the copy itself.
    EXPECT_EQ(button->onClick[0].target.Get(), copy);
}

TEST_F(TemplateTest, FaultyTemplatesAreRefusedNamingThePlace) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // The expected texts are fragments, so the rest of a message may change. The second case also
    // fixes the place, "at A/B", for a fault below the root.
    const Case cases[] = {
        {R"({"name": "A", "components": [{"type": "Nope"}]})", "unknown component \"Nope\""},
        {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Gunner", "power": "x"}]}]})",
         "at A/B: Gunner: field \"power\": expected a number"},
        {R"({"name": "A", "layer": "NoSuchLayer"})", "unknown layer"},
        {R"({"name": "A", "components": [{"type": "Gunner", "tint": "red"}]})", "RRGGBB"},
        {R"({"name": "A", "components": [{"type": "Gunner", "muzzle": "Body"}]})", "{\"ref\": \"path\"}"},
        {R"({"components": []})", "needs a \"name\""},
        {R"({"name": "A", )", "not valid JSON"},
    };
    for (const auto& c : cases) {
        // Parsing and adding share one try, so a case passes whichever of the two refuses the
        // text. An exception of another type is not caught here and fails the test.
        try {
            library.Add(Template::Parse("Bad/One", c.json));
            ADD_FAILURE() << c.json;
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
            // The path handed to Parse has to appear in each message, even when the text has no
            // name or is not JSON at all.
            EXPECT_NE(std::string(e.what()).find("Bad/One"), std::string::npos) << e.what();
        }
    }
}

TEST_F(TemplateTest, LoadsFromTheResourceFolderByPath) {
    TempDir dir{"vh-templates"};
    dir.Write("Prefabs/Unit/Hero/Knight/Knight.json", kKnight);
    dir.Write("Prefabs/Unit/Monster/Slime.json", R"({"name": "Slime"})");
    // Lies in a folder that LoadAll goes through; the count of two below shows that files of other
    // kinds are passed over.
    dir.Write("Prefabs/Unit/Monster/notes.txt", "not a template");
    // Template paths are relative to this folder and leave off the .json ending.
    engine.GetResources().SetRoot(dir.Path());

    GameObject* knight = library.Load("Prefabs/Unit/Hero/Knight/Knight");
    ASSERT_NE(knight, nullptr);
    EXPECT_EQ(library.Load("Prefabs/Unit/Hero/Knight/Knight"), knight) << "loaded once";
    EXPECT_EQ(library.PathOf(*knight), "Prefabs/Unit/Hero/Knight/Knight");
    // A file that does not exist is an ordinary result and gives null, unlike the malformed paths
    // at the end of this test, which throw.
    EXPECT_EQ(library.Load("Prefabs/Unit/Hero/Nobody"), nullptr);
    EXPECT_EQ(library.Instantiate("Prefabs/Unit/Hero/Nobody"), nullptr);

    // Both files lie in folders below the one named, so the search has to go down into them. The
    // results are expected in the order of their paths, Hero before Monster.
    const auto all = library.LoadAll("Prefabs/Unit");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->Name(), "Knight");
    EXPECT_EQ(all[1]->Name(), "Slime");

    // References to other templates load on first use.
    dir.Write("Prefabs/Shot/Arrow.json", R"({"name": "Arrow"})");
    const auto& shot = knight->GetComponent<Gunner>()->shots[0].shot;
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot.Get()->Name(), "Arrow");

    // The refused forms are a path that climbs out of the root, an absolute one, a ".." in the
    // middle, a semicolon and a backslash. They have to throw, since null would look like a
    // missing file.
    for (const char* refused : {"../Prefabs/Unit/Monster/Slime", "/etc/passwd", "Prefabs/../../x",
                                "Prefabs/a;b", "Prefabs\\Unit"}) {
        EXPECT_THROW((void)library.Load(refused), ResourcePathError) << refused;
    }
    EXPECT_THROW((void)library.LoadAll("../.."), ResourcePathError);
}

TEST_F(TemplateTest, TemplatesBuiltInCodeWorkLikeLoadedOnes) {
    TemplateNode root;
    root.name = "Popup";
    TemplateNode title;
    title.name = "Title";
    title.components.push_back({"Label", true, Json{{"text", "[FFCC00]Hello[-]"}, {"fontSize", 30}}});
    // Stores a copy of the node, so title has to be complete by now; later changes to the variable
    // would not reach the tree.
    root.children.push_back(title);
    library.Add(Template("UI/Popup", root));
    GameObject* popup = library.Instantiate("UI/Popup");
    ASSERT_NE(popup, nullptr);
    const auto* label = FindIn<Label>(*popup, "Title");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->fontSize, 30);
    // The colour marks belong to the label's text but not to its plain text: "[FFCC00]Hello[-]"
    // gives "Hello".
    EXPECT_EQ(label->PlainText(), "Hello");
}


// A scene written as a root of instance nodes builds the tree its files would make written out
// whole: the nested files in place, the overrides on their roots, and references between the
// files bound by their paths in the composed tree.
TEST_F(TemplateTest, InstanceNodesComposeTheTreeTheirFilesWouldMakeWrittenOutWhole) {
    TempDir dir{"vh-instances"};
    // The second node renames Right to East and replaces its position [1, 1, 0] with [3, 0, 0]. It
    // gives no scale, so the file's [2, 2, 2] stays.
    dir.Write("Scene/Root.json", R"({"name": "Root", "children": [
        {"instance": "Scene/Parts/Left"},
        {"instance": "Scene/Parts/Right", "name": "East", "active": false, "position": [3, 0, 0]}]})");
    // East/Tip exists only in the finished scene, under the name the root file gives. References
    // therefore cannot be bound while Left is looked at alone; they have to wait until the whole
    // tree stands.
    dir.Write("Scene/Parts/Left.json", R"({"name": "Left", "layer": "UnitLayer", "components": [
        {"type": "Gunner", "power": 4, "muzzle": {"ref": "East/Tip/Muzzle"}, "body": {"ref": "East/Tip"}}]})");
    dir.Write("Scene/Parts/Right.json", R"({"name": "Right", "position": [1, 1, 0], "scale": [2, 2, 2],
        "components": [{"type": "Button", "onClick": [{"target": {"ref": "Left"}, "component": "Gunner", "method": "Fire"}]}],
        "children": [{"instance": "Scene/Parts/Tip"}]})");
    // Reached through Right, so instances have to be resolved inside files that are themselves
    // instances.
    dir.Write("Scene/Parts/Tip.json", R"({"name": "Tip", "components": [{"type": "BoxCollider2D", "size": [1, 1]}],
        "children": [{"name": "Muzzle"}]})");
    engine.GetResources().SetRoot(dir.Path());

    const char* whole = R"({"name": "Root", "children": [
        {"name": "Left", "layer": "UnitLayer", "components": [
            {"type": "Gunner", "power": 4, "muzzle": {"ref": "East/Tip/Muzzle"}, "body": {"ref": "East/Tip"}}]},
        {"name": "East", "active": false, "position": [3, 0, 0], "scale": [2, 2, 2],
         "components": [{"type": "Button", "onClick": [{"target": {"ref": "Left"}, "component": "Gunner", "method": "Fire"}]}],
         "children": [{"name": "Tip", "components": [{"type": "BoxCollider2D", "size": [1, 1]}], "children": [{"name": "Muzzle"}]}]}]})";
    GameObject* root = library.Load("Scene/Root");
    ASSERT_NE(root, nullptr);
    // The two trees are separate objects under different paths, so they are compared by their
    // captures.
    EXPECT_EQ(TemplateLibrary::Capture(*root).ToJson(),
              TemplateLibrary::Capture(library.Add(Template::Parse("Written/Whole", whole))).ToJson());

    const auto* gunner = FindIn<Gunner>(*root, "Left");
    ASSERT_NE(gunner, nullptr);
    EXPECT_EQ(gunner->muzzle.Get(), root->Find("East/Tip/Muzzle")) << "a reference into another file";
    EXPECT_EQ(gunner->body.Get(), FindIn<BoxCollider2D>(*root, "East/Tip"));
    EXPECT_EQ(FindIn<Button>(*root, "East")->onClick[0].target.Get(), root->Find("Left"));
    EXPECT_EQ(library.Find("Scene/Parts/Left"), nullptr) << "a part is read for its scene, not loaded on its own";

    // Read composes; parsed data keeps its instance nodes, overrides and all, through a round trip.
    EXPECT_EQ(library.Read("Scene/Parts/Right")->Root().children.at(0).name, "Tip");
    const Json node = testing_support::ParseJson(
        R"({"instance": "Scene/Parts/Right", "name": "East", "active": false, "layer": "UnitLayer", "scale": [1, 2, 1]})");
    // Full equality means ToJson adds no defaults: the node gives no position, so none may appear.
    EXPECT_EQ(Template::FromJson("Again", node).ToJson(), node);
}

TEST_F(TemplateTest, FaultyInstanceNodesAreRefusedNamingThePath) {
    TempDir dir{"vh-instances"};
    // The cycle closes only over two files, and in B it sits a level deeper, below C. Self covers
    // the shortest cycle, a file that names itself.
    dir.Write("Loop/A.json", R"({"name": "A", "children": [{"instance": "Loop/B"}]})");
    dir.Write("Loop/B.json", R"({"name": "B", "children": [{"name": "C", "children": [{"instance": "Loop/A"}]}]})");
    dir.Write("Loop/Self.json", R"({"name": "Self", "children": [{"instance": "Loop/Self"}]})");
    dir.Write("Loop/Broken.json", R"({"name": "Broken", "children": [{"instance": "Loop/Bad"}]})");
    dir.Write("Loop/Bad.json", R"({"name": "Bad", "layer": "NoSuchLayer"})");
    engine.GetResources().SetRoot(dir.Path());
    struct Case {
        const char* json;
        // All of these fragments have to be found in the same message.
        std::vector<const char*> expected;
    };
    // For a cycle the message shows the chain of files up to the repeated one and the node that
    // closes it, here C inside B. "../Loop/A" is a kind of path that Load refuses with
    // ResourcePathError; inside a scene it has to arrive as a TemplateError that names the
    // instance.
    const Case cases[] = {
        {R"({"name": "S", "children": [{"instance": "Loop/Nowhere"}]})", {"instance \"Loop/Nowhere\" holds nothing"}},
        {R"({"name": "S", "children": [{"instance": "Loop/A"}]})",
         {"instance \"Loop/A\" contains itself", "Loop/A > Loop/B > Loop/A", "at B/C"}},
        {R"({"name": "S", "children": [{"instance": "Loop/Self"}]})", {"Loop/Self > Loop/Self"}},
        {R"({"name": "S", "children": [{"instance": "Loop/Broken"}]})", {"instance \"Loop/Bad\"", "unknown layer"}},
        {R"({"name": "S", "children": [{"instance": "../Loop/A"}]})", {"instance \"../Loop/A\""}},
        {R"({"name": "S", "children": [{"instance": "Loop/B", "children": []}]})", {"takes no \"children\""}},
        {R"({"name": "S", "children": [{"instance": "Loop/B", "active": 1}]})", {"\"active\" must be"}},
        {R"({"name": "S", "children": [{"instance": 3}]})", {"\"instance\" must name a template"}},
    };
    for (const auto& c : cases) {
        try {
            library.Add(Template::Parse("Bad/Scene", c.json));
            ADD_FAILURE() << c.json;
        } catch (const TemplateError& e) {
            for (const char* expected : c.expected)
                EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
            // The outer scene has to be named even when the fault lies in a file two instances
            // down, as with Loop/Bad.
            EXPECT_NE(std::string(e.what()).find("Bad/Scene"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW((void)library.Load("Loop/A"), TemplateError) << "a cycle fails from any of its files";
}

} // namespace
} // namespace engine
