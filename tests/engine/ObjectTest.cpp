/*
 * Exercises the object tree and its components: handles, child lookup, transforms, copying, calls
 * by method name and creation by class name. Small trees are built by hand, and found objects are
 * mostly compared by address, so that a copy cannot pass for its original. Destruction is
 * deferred, so a test that needs an object gone runs a frame after Destroy, while lookups skip a
 * component as soon as it is marked. The last test does without the fixture and checks the release
 * of an object at process exit in a child process.
 */
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

// A class of this test's own: its name is none of the engine's, so registering it by
// name (below) leaves the engine's classes as templates make them.
struct Caption : Component {
    std::string text;
};

/// A template-like cell: references into its own tree and one outside it.
struct Cell : Component {
    Handle<GameObject> icon;
    Handle<Caption> label;
    Handle<GameObject> outside;
    std::vector<Handle<Caption>> labels;
    int created = 0;
    // A copy takes over the original's count with the other fields and then adds its own: 1 in the
    // original gives 2 in the copy.
    void OnCreate() override { ++created; }
};

struct Unique : Component {
    // Declaring any constructor, even a deleted one, removes the implicit default one, which
    // adding this component without arguments needs.
    Unique() = default;
    Unique(const Unique&) = delete;
};

using ObjectTest = testing_support::EngineTest;

TEST_F(ObjectTest, HandlesReadNullOnceDestroyed) {
    GameObject& object = engine.CreateObject("A");
    auto& label = object.AddComponent<Caption>();
    GameObject& child = object.AddChild("child");
    const Handle<GameObject> objectHandle(&object);
    const Handle<Caption> labelHandle(&label);
    // A handle converts to one of a base class and still refers to the same component, so it must
    // read null together with the typed one.
    const Handle<Component> asBase = labelHandle;
    const Handle<GameObject> childHandle(&child);
    EXPECT_EQ(labelHandle.Get(), &label);
    EXPECT_EQ(asBase.Get(), &label);

    object.Destroy();
    engine.Frame();
    EXPECT_FALSE(objectHandle);
    EXPECT_FALSE(labelHandle);
    EXPECT_FALSE(asBase);
    EXPECT_FALSE(childHandle);
    // A new object may reuse the slot; the old handles still read null.
    GameObject& next = engine.CreateObject("B");
    EXPECT_FALSE(objectHandle);
    EXPECT_NE(Handle<GameObject>(&next).Get(), nullptr);
    EXPECT_FALSE(Handle<GameObject>());
}

TEST_F(ObjectTest, HierarchyByIndexNameAndPath) {
    GameObject& root = engine.CreateObject("Root");
    GameObject& a = root.AddChild("A");
    GameObject& b = root.AddChild("B");
    GameObject& c = a.AddChild("C");
    EXPECT_EQ(root.Child(1), &b);
    EXPECT_EQ(root.Child(2), nullptr);
    EXPECT_EQ(root.FindChild("A"), &a);
    EXPECT_EQ(root.Find("A/C"), &c);
    EXPECT_EQ(root.Find("A/X"), nullptr);
    EXPECT_EQ(root.Find("C"), nullptr) << "paths go through direct children";
    EXPECT_EQ(root.Find(""), nullptr);

    b.SetAsFirstSibling();
    EXPECT_EQ(root.Child(0), &b);
    EXPECT_EQ(a.SiblingIndex(), 1u);

    // C leaves A and becomes the third direct child, so the next SetParent would put root under
    // its own child. That is refused with an error and root stays without a parent.
    c.SetParent(&root);
    EXPECT_EQ(root.ChildCount(), 3u);
    EXPECT_EQ(c.Parent(), &root);
    root.SetParent(&c); // a cycle
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "own descendant"));
}

TEST_F(ObjectTest, ComponentsByTypeHereAndBelow) {
    GameObject& root = engine.CreateObject("Root");
    GameObject& hidden = root.AddChild("hidden");
    hidden.AddComponent<Caption>().text = "hidden";
    GameObject& shown = root.AddChild("shown");
    shown.AddComponent<Caption>().text = "shown";
    hidden.SetActive(false);
    // GetComponent looks at this object alone. The searches below skip inactive objects unless
    // passed true, and then the hidden one wins because it is the first child.
    EXPECT_EQ(root.GetComponent<Caption>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Caption>()->text, "shown");
    EXPECT_EQ(root.GetComponentInChildren<Caption>(true)->text, "hidden");
    EXPECT_EQ(root.GetComponentsInChildren<Caption>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Caption>(true).size(), 2u);
    EXPECT_EQ(shown.GetComponentInParent<Caption>()->text, "shown");
    EXPECT_NE(shown.GetComponent<Component>(), nullptr);
}

// A lookup by class finds the class and its subclasses, the first in component order, made
// in any way (added, copied, made by name), and passes over one being destroyed.
TEST_F(ObjectTest, LookupsByClassTakeTheFirstMatchInOrder) {
    struct Title : Caption {};
    struct Badge final : Caption {};
    ComponentRegistry::Register<Caption>();
    GameObject& object = engine.CreateObject("A");
    object.AddComponent<Cell>();
    auto& title = object.AddComponent<Title>();
    auto& badge = object.AddComponent<Badge>();
    // Creation by name returns the base type, hence the cast; it relies on the Register call
    // above.
    auto* byName = static_cast<Caption*>(object.AddComponent("Caption"));
    EXPECT_EQ(object.GetComponent<Caption>(), &title) << "a subclass ahead of the class itself";
    EXPECT_EQ(object.GetComponent<Badge>(), &badge);
    EXPECT_EQ(object.GetComponent<Unique>(), nullptr);
    EXPECT_THAT(object.GetComponentsInChildren<Caption>(),
                ::testing::ElementsAre(&title, &badge, byName));
    title.Destroy();
    EXPECT_EQ(object.GetComponent<Caption>(), &badge);
    EXPECT_EQ(object.GetComponent<Title>(), nullptr) << "one being destroyed is passed over";

    // The copy is made while title is still waiting for the end of a frame, and title is left out:
    // two captions arrive, not three.
    GameObject& copy = engine.Instantiate(object);
    EXPECT_NE(copy.GetComponent<Badge>(), nullptr);
    EXPECT_EQ(copy.GetComponent<Caption>(), copy.GetComponent<Badge>());
    EXPECT_EQ(copy.GetComponentsInChildren<Caption>().size(), 2u);
}

TEST_F(ObjectTest, TransformsComposeScaleMirrorAndRotation) {
    GameObject& parent = engine.CreateObject("parent");
    Transform& pt = parent.GetTransform();
    pt.SetLocalPosition({10, 0, 0});
    pt.SetLocalScale({-2, 2, 1}); // mirrored
    GameObject& child = parent.AddChild("child");
    Transform& ct = child.GetTransform();
    ct.SetLocalPosition({1, 1, 0});
    // The parent's scale applies before its offset: x is 10 + (-2 * 1) = 8 and y is 0 + 2 * 1 = 2.
    EXPECT_TRUE(Near(ct.Position(), {8, 2, 0}));
    EXPECT_TRUE(Near(ct.LossyScale(), {-2, 2, 1}));

    pt.SetLocalScale(Vec3::One());
    // A quarter turn about z takes (1, 1) to (-1, 1), so x is 10 - 1 = 9 and y is 1.
    pt.SetLocalEulerAngles({0, 0, 90});
    EXPECT_TRUE(Near(ct.Position(), {9, 1, 0}));
    pt.SetLocalEulerAngles({0, 180, 0}); // a half turn about y mirrors x
    EXPECT_TRUE(Near(ct.Position(), {9, 1, 0}));
    EXPECT_TRUE(Near(ct.InverseTransformPoint(ct.TransformPoint({3, 4, 5})), {3, 4, 5}));

    ct.SetPosition({0, 0, 0});
    EXPECT_TRUE(Near(ct.Position(), {0, 0, 0}));
    child.SetParent(nullptr); // keeps the world position
    EXPECT_TRUE(Near(ct.LocalPosition(), {0, 0, 0}));
    // With false the local zero is kept instead, so the child jumps from the world origin to the
    // parent's position.
    child.SetParent(&parent, false); // keeps the local one
    EXPECT_TRUE(Near(ct.LocalPosition(), {0, 0, 0}));
    EXPECT_TRUE(Near(ct.Position(), {10, 0, 0}));
}

TEST_F(ObjectTest, WorldMapOfADeepChainIsTheProductOfTheLocalMaps) {
    // Unrotated chains take a shortcut: it must give the matrix product to the last bit.
    GameObject& root = engine.CreateObject("root");
    GameObject& mid = root.AddChild("mid");
    GameObject& leaf = mid.AddChild("leaf");
    root.GetTransform().SetLocalPosition({0.3f, -7.1f, 2.2f});
    root.GetTransform().SetLocalScale({1.7f, 0.9f, 1.1f});
    mid.GetTransform().SetLocalPosition({-5.3f, 0.77f, 0.1f});
    mid.GetTransform().SetLocalScale({-0.3f, 1.3f, 1});
    // The large offset beside small fractions forces rounding in the low bits, where a different
    // order of operations can show.
    leaf.GetTransform().SetLocalPosition({16951.82f, -1.2f, -1.2f});
    leaf.GetTransform().SetLocalScale({3.1f, 0.6f, 1});
    // A lambda, so that the product can be taken again after the root is turned. It multiplies
    // from the root down to the leaf.
    const auto product = [&] {
        return root.GetTransform().Local() * mid.GetTransform().Local() * leaf.GetTransform().Local();
    };
    const Affine world = leaf.GetTransform().World();
    const Affine expected = product();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(world.m[i][j], expected.m[i][j]) << i << "," << j;
    EXPECT_EQ(world.t, expected.t);

    // The leaf's own values do not change, yet its world position must. The second check rules out
    // the position from before the turn.
    root.GetTransform().SetLocalEulerAngles({0, 0, 90}); // a turn two levels up
    EXPECT_TRUE(Near(leaf.GetTransform().Position(), product().t));
    EXPECT_FALSE(Near(leaf.GetTransform().Position(), expected.t));
}

TEST_F(ObjectTest, InstantiateCopiesTheTreeAndRedirectsInnerHandles) {
    GameObject& outside = engine.CreateObject("outside");
    GameObject& original = engine.CreateObject("Slot");
    original.SetLayer(5);
    original.GetTransform().SetLocalScale({-1, 1, 1});
    GameObject& icon = original.AddChild("Icon");
    auto& label = icon.AddComponent<Caption>();
    label.text = "x";
    auto& cell = original.AddComponent<Cell>();
    cell.icon = &icon;
    cell.label = &label;
    cell.outside = &outside;
    // Handles inside a vector have to be redirected as well as plain fields.
    cell.labels = {&label};
    icon.AddChild("Off").SetActive(false);

    GameObject& parent = engine.CreateObject("List");
    GameObject& copy = engine.Instantiate(original, &parent);
    EXPECT_EQ(copy.Name(), "Slot") << "names carry meaning: the copy keeps it";
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.Layer(), 5);
    EXPECT_EQ(copy.GetTransform().LocalScale(), (Vec3{-1, 1, 1}));
    EXPECT_FALSE(copy.Find("Icon/Off")->ActiveSelf());

    auto* copiedCell = copy.GetComponent<Cell>();
    ASSERT_NE(copiedCell, nullptr);
    EXPECT_EQ(copiedCell->created, cell.created + 1)
        << "fields are copied, then the copy's own creation hook runs";
    EXPECT_EQ(copiedCell->icon.Get(), copy.FindChild("Icon"));
    EXPECT_EQ(copiedCell->label.Get(), copy.FindChild("Icon")->GetComponent<Caption>());
    EXPECT_EQ(copiedCell->labels.at(0).Get(), copiedCell->label.Get());
    EXPECT_EQ(copiedCell->label->text, "x");
    EXPECT_EQ(copiedCell->outside.Get(), &outside) << "references out of the tree stay";
    EXPECT_EQ(cell.icon.Get(), &icon) << "the original is untouched";

    GameObject& placed = engine.Instantiate(original, nullptr, {3, 4, 0});
    EXPECT_EQ(placed.GetTransform().Position(), (Vec3{3, 4, 0}));
    EXPECT_EQ(placed.Parent(), nullptr);
}

TEST_F(ObjectTest, InstantiateSkipsComponentsThatCannotBeCopied) {
    GameObject& original = engine.CreateObject("A");
    // A component that cannot be copied costs the copy only that component: the error is logged
    // and Caption still arrives.
    original.AddComponent<Unique>();
    original.AddComponent<Caption>();
    GameObject& copy = engine.Instantiate(original);
    EXPECT_EQ(copy.GetComponent<Unique>(), nullptr);
    EXPECT_NE(copy.GetComponent<Caption>(), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "Unique cannot be copied"));
}

struct Receiver : Component {
    std::vector<std::string> got;
    void OnClick() { got.push_back("click"); }
    void OnTab(int index) { got.push_back("tab " + std::to_string(index)); }
    void OnName(const std::string& name) { got.push_back("name " + name); }
    static void DeclareMethods(MethodTable& m) {
        m.Add("OnClick", &Receiver::OnClick);
        m.Add("OnTab", &Receiver::OnTab);
        m.Add("OnName", &Receiver::OnName);
    }
};

// Declares nothing of its own: calls by name reach the methods listed by its base class.
struct DerivedReceiver : Receiver {};

TEST_F(ObjectTest, MethodsByNameReachEveryComponentThatHasThem) {
    GameObject& object = engine.CreateObject("A");
    auto& first = object.AddComponent<Receiver>();
    object.AddComponent<Caption>();
    auto& second = object.AddComponent<DerivedReceiver>();
    // The result counts the components that ran the method; Caption has no such method and adds
    // nothing.
    EXPECT_EQ(object.CallMethod("OnClick"), 2);
    EXPECT_EQ(object.CallMethod("OnTab", 3), 2);
    EXPECT_EQ(object.CallMethod("OnTab", 2.0f), 2) << "numbers convert";
    EXPECT_EQ(object.CallMethod("OnName", "hero"), 2) << "a C string reaches a text parameter";
    EXPECT_EQ(object.CallMethod("Missing"), 0);
    // This has to stand before the misfit below, which writes a warning.
    EXPECT_TRUE(log.Lines().empty()) << "no error when none has the method";
    // This string does not convert to int: neither method runs, the count is 0, and the lists
    // below hold no entry for it.
    EXPECT_EQ(object.CallMethod("OnTab", std::string("x")), 0);
    EXPECT_TRUE(log.Contains(platform::LogType::Warning, "does not fit Receiver.OnTab"));
    EXPECT_THAT(first.got, ::testing::ElementsAre("click", "tab 3", "tab 2", "name hero"));
    EXPECT_EQ(second.got, first.got);
}

TEST_F(ObjectTest, RegisteredClassesAreMadeByName) {
    ComponentRegistry::Register<Caption>();
    GameObject& object = engine.CreateObject("A");
    EXPECT_NE(dynamic_cast<Caption*>(object.AddComponent("Caption")), nullptr);
    EXPECT_EQ(object.AddComponent("Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(platform::LogType::Error, "no component class \"Nothing\""));
}

// An object a static holds until exit (as a detached manager) may have been made
// before the first handle was: its slot is released after the table's own end.
TEST(HandleTableLifetimeTest, AnObjectHeldUntilExitReleasesItsSlot) {
    // The threadsafe style runs the test binary anew for the child instead of only forking this
    // process, where earlier tests may have made objects.
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process, no object made yet
    // The static pointer's declaration is passed before make_unique runs, so its destructor is
    // registered first and std::exit runs it last, after that of any static set up by making the
    // first object. Exit code 0 shows that the late release did not crash.
    EXPECT_EXIT(
        {
            static std::unique_ptr<Object> heldUntilExit;
            heldUntilExit = std::make_unique<Object>();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace engine
