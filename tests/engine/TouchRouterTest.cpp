// Screen touches reach what is drawn under them: a UI control first, else the nearest world
// object that takes a tap, through the camera's position and zoom.
#include "engine/TouchRouter.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "support/EngineTest.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace engine {
namespace {

/// A world object's tap handler, writing who was tapped.
class Tappable : public Component {
public:
    explicit Tappable(std::vector<std::string>* taps) : taps_(taps) {}
    void OnClick() { taps_->push_back(Owner().Name()); }
    static void DeclareMethods(MethodTable& t) { t.Add("OnClick", &Tappable::OnClick); }

private:
    std::vector<std::string>* taps_;
};

class TouchRouterTest : public testing_support::EngineTest {
protected:
    TouchRouterTest() {
        Screen::SetResolution(1280, 720);
        GameObject& cam = engine.CreateObject("Camera");
        camera = &cam.AddComponent<Camera>();
        camera->orthographicSize = 3.6f; // 12.8 by 7.2 world units: 100 pixels a unit
    }
    ~TouchRouterTest() override { Screen::Reset(); }

    /// A 1 by 1 collider at (x, y, z), tapped into `taps` unless `takesTaps` is false.
    GameObject& Box(const std::string& name, Vec3 at, bool takesTaps = true) {
        GameObject& o = engine.CreateObject(name);
        o.GetTransform().SetPosition(at);
        o.AddComponent<BoxCollider2D>();
        if (takesTaps) o.AddComponent<Tappable>(&taps);
        return o;
    }

    /// A UI tree 720 units high (a unit is one pixel on the 720-pixel screen).
    GameObject& UiTree() {
        GameObject& root = engine.CreateObject("UI Root");
        root.AddComponent<UiRoot>().manualHeight = 720;
        return root;
    }

    /// A 200 by 100 button sprite at (x, y) of the UI tree, counting its clicks.
    Button& UiButton(GameObject& root, const std::string& name, Vec2 at) {
        GameObject& o = engine.CreateObject(name);
        o.SetParent(&root, false);
        o.GetTransform().SetLocalPosition({at.x, at.y, 0});
        auto& sprite = o.AddComponent<Sprite>();
        sprite.width = 200;
        sprite.height = 100;
        auto& button = o.AddComponent<Button>();
        button.onClick.push_back(EventDelegate{[this, name] { taps.push_back(name); }});
        return button;
    }

    /// A touch through the engine's input at the screen pixel, over the frames it lasts.
    void Touch(Vec2 screen) {
        engine.GetInput().Tap(screen);
        engine.Frames(3);
    }

    TouchRouter& router = TouchRouter::Of(engine);
    Camera* camera = nullptr;
    std::vector<std::string> taps;
};

TEST_F(TouchRouterTest, TheNearestObjectThatTakesATapGetsTheTouchOnce) {
    Box("far", {0, 0, 1});
    Box("near", {0.2f, 0, -1});
    Box("beside", {3, 0, -5});
    Box("glass", {0, 0, -3}, false); // nearer, but takes no tap: not in the way
    Touch({640, 360});               // the screen's centre: world (0, 0)
    EXPECT_EQ(taps, std::vector<std::string>{"near"});

    // At the same depth the one shown last is drawn over the other.
    taps.clear();
    Box("first", {-4, 0, 0});
    Box("second", {-4, 0.3f, 0});
    Touch({240, 380}); // world (-4, 0.2)
    EXPECT_EQ(taps, std::vector<std::string>{"second"});

    // Beside every collider the touch reaches nothing.
    taps.clear();
    EXPECT_FALSE(router.Deliver({640, 700}));
    EXPECT_TRUE(taps.empty());
}

TEST_F(TouchRouterTest, HiddenObjectsAndSwitchedOffCollidersAndHandlersArePassedOver) {
    Box("under", {0, 0, 1});
    Box("inactive", {0, 0, -1}).SetActive(false);
    Box("no collider", {0, 0, -2}).GetComponent<BoxCollider2D>()->SetEnabled(false);
    Box("no handler", {0, 0, -3}).GetComponent<Tappable>()->SetEnabled(false);
    GameObject& parent = engine.CreateObject("hidden parent");
    parent.SetActive(false);
    Box("under a hidden parent", {0, 0, -4}).SetParent(&parent, true);
    Touch({640, 360});
    EXPECT_EQ(taps, std::vector<std::string>{"under"});
}

TEST_F(TouchRouterTest, AUiControlOverTheFieldTakesTheTouchAndTheWorldGetsNothing) {
    Box("goblin", {0, 0, 0});
    GameObject& root = UiTree();
    Button& attack = UiButton(root, "attack", {0, 0}); // drawn over the screen's centre
    UiButton(root, "skill", {400, -300});

    Touch({640, 360});
    EXPECT_EQ(taps, std::vector<std::string>{"attack"});

    // A button that cannot be pressed, or a sprite without a control, lets the touch through.
    taps.clear();
    attack.isEnabled = false;
    GameObject& picture = engine.CreateObject("picture");
    picture.SetParent(&root, false);
    picture.AddComponent<Sprite>();
    Touch({640, 360});
    EXPECT_EQ(taps, std::vector<std::string>{"goblin"});

    // The UI tree's units scale with the screen: at twice the height a unit is two pixels.
    taps.clear();
    Screen::SetResolution(2560, 1440);
    Touch({1280 + 800, 720 - 600});
    EXPECT_EQ(taps, std::vector<std::string>{"skill"});
}

TEST_F(TouchRouterTest, TheCamerasPositionAndZoomPlaceTheTouchInTheWorld) {
    GameObject& target = Box("coin", {10.5f, 2.5f, 0});
    camera->GetTransform().SetPosition({10, 2, -10});
    camera->orthographicSize = 1.8f; // zoomed in twice: 200 pixels a unit
    Touch({640 + 100, 360 + 100});   // world (10.5, 2.5)
    EXPECT_EQ(taps, std::vector<std::string>{"coin"});
    EXPECT_EQ(router.TargetAt({640 - 100, 360}), nullptr); // world (9.5, 2): beside it

    // The screen point of an object is where the touch finds it again.
    const auto at = router.ScreenPointOf(target);
    ASSERT_TRUE(at.has_value());
    EXPECT_FLOAT_EQ(at->x, 740);
    EXPECT_FLOAT_EQ(at->y, 460);

    // A game's own camera takes over the world view while it shows one; off the screen an
    // object has no screen point.
    router.SetWorldView([] { return std::optional<WorldView>(WorldView{{0, 0}, 7.2f}); });
    EXPECT_EQ(router.TargetAt({640 + 525, 360 + 125}), &target); // 50 pixels a unit
    target.GetTransform().SetPosition({30, 0, 0});
    EXPECT_FALSE(router.ScreenPointOf(target).has_value());
    router.SetWorldView([] { return std::optional<WorldView>(); });
    target.GetTransform().SetPosition({10.5f, 2.5f, 0});
    EXPECT_EQ(router.TargetAt({740, 460}), &target); // the engine's camera again
}

} // namespace
} // namespace engine
