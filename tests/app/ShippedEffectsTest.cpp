// The moving scenery the shipped templates carry, on the virtual clock: the title's slide show
// and pulsing touch label, the tower map's lightning and drifting haze, and the arrow shower
// beside the bomb pack.
#include "AppFixture.h"

#include "app/TitleScene.h"
#include "battle/FieldTemplateTypes.h"
#include "engine/GameObject.h"
#include "engine/template/TemplateLibrary.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Steps the fixture's engine through fixed amounts of virtual time and reads component state back
// after each step, so the moving scenery is checked without waiting in real time. The title comes
// from the running title scene, while the map and the arrow shower are built straight from their
// templates. The constructor registers the field kinds before a test body can instantiate anything
// that uses them. Both lookup helpers throw with the path they failed on, so a test ends there
// instead of dereferencing null.
class ShippedEffectsTest : public AppFixture {
protected:
    ShippedEffectsTest() { RegisterFieldTemplateTypes(); } // the kinds the stage registers when it starts
    engine::GameObject& Make(const char* path) {
        engine::GameObject* object = engine::TemplateLibrary::Of(engine).Instantiate(path);
        if (!object) throw std::runtime_error(std::string("not shipped: ") + path);
        return *object;
    }
    static engine::GameObject& At(engine::GameObject& root, const char* path) {
        engine::GameObject* found = root.Find(path);
        if (!found) throw std::runtime_error(std::string("no ") + path);
        return *found;
    }
};

TEST_F(ShippedEffectsTest, TheTitleCrossFadesItsTwoPicturesAndPulsesItsTouchLabel) {
    LoadTitle();
    engine::GameObject& title = Title().Owner();
    // References, not copies, so each later check reads the value the slide show has written by
    // then.
    const auto& front = *At(title, "Backdrop/Front").GetComponent<engine::Texture>();
    const auto& back = *At(title, "Backdrop/Back").GetComponent<engine::Texture>();
    engine.Frame();
    const std::string first = front.texture;
    EXPECT_EQ(first, "Textures/Package/banner_pkg_growth");
    EXPECT_EQ(back.texture, "Textures/Package/banner_pkg_starter");
    EXPECT_FLOAT_EQ(front.color.a, 1);
    EXPECT_NEAR(back.color.a, 0, 0.01);
    engine.AdvanceSeconds(3);
    EXPECT_GT(back.color.a, 0) << "the second picture comes up over the first";
    engine.AdvanceSeconds(3.2); // one pass: the two swapped and the next pass began
    EXPECT_FLOAT_EQ(back.color.a, 1) << "the second picture is in front";
    EXPECT_EQ(back.texture, "Textures/Package/banner_pkg_starter");

    engine::GameObject& touch = At(title, "TouchTheScreen");
    touch.SetActive(true); // shown when the title waits for a touch
    const auto& label = *touch.GetComponent<engine::Label>();
    std::vector<float> alphas;
    // Eight samples 0.2 s apart cover 1.6 s of the pulse; the lowest and highest must fall on
    // either side of 0.6, so a label that stands still fails.
    for (int i = 0; i < 8; ++i) {
        engine.AdvanceSeconds(0.2);
        alphas.push_back(label.color.a);
    }
    const auto [low, high] = std::minmax_element(alphas.begin(), alphas.end());
    EXPECT_LT(*low, 0.6f);
    EXPECT_GT(*high, 0.6f);
    EXPECT_GE(*low, 0.2f);
}

TEST_F(ShippedEffectsTest, TheTowerMapFlashesOneBoltAtATimeOneToFiveSecondsApartAndItsHazeDrifts) {
    engine::GameObject& map = Make("Prefabs/Map/MapTower");
    engine::GameObject& haze = At(map, "Haze/Haze_1");
    std::vector<double> flashes;
    bool wasLit = false;
    // Both start at 0, so a haze that drifts to one side only leaves the other bound at 0 and
    // fails below.
    float hazeMin = 0, hazeMax = 0;
    // 2700 frames are 45 s at 60 frames a second. With the first flash at 1 s and gaps of at most
    // 5 s, at least nine fit (1, 6, ... 41), comfortably over the six required.
    for (int frame = 0; frame < 60 * 45; ++frame) {
        engine.Frame();
        int lit = 0;
        for (const char* bolt : {"Lighting/Bolt0", "Lighting/Bolt1", "Lighting/Bolt2"})
            lit += At(map, bolt).ActiveSelf() ? 1 : 0;
        ASSERT_LE(lit, 1) << "at " << engine.GetTime().Now();
        // Counts only the change from dark to lit, so a bolt that stays lit over several frames is
        // one flash.
        if (lit && !wasLit) flashes.push_back(engine.GetTime().Now());
        wasLit = lit > 0;
        hazeMin = std::min(hazeMin, haze.GetTransform().LocalPosition().x);
        hazeMax = std::max(hazeMax, haze.GetTransform().LocalPosition().x);
    }
    // Must stop the test on failure, because front() on an empty list is undefined.
    ASSERT_GE(flashes.size(), 6u);
    EXPECT_NEAR(flashes.front(), 1.0, 0.05) << "the first after the template's second";
    for (std::size_t i = 1; i < flashes.size(); ++i) {
        EXPECT_GE(flashes[i] - flashes[i - 1], 1.0 - 0.05);
        EXPECT_LE(flashes[i] - flashes[i - 1], 5.0 + 0.05);
    }
    EXPECT_LT(hazeMin, -7.9f) << "the haze went its width left";
    EXPECT_GT(hazeMax, 7.9f) << "and came back in from the right";
    EXPECT_LE(hazeMax, 8.01f) << "never beyond it";
}

TEST_F(ShippedEffectsTest, TheArrowShowerLandsArrowsWithHitsAndGoesAfterItsTime) {
    engine::GameObject& rain = Make("prefabs/Effect/RainPack");
    // The reference must not be used once the shower is destroyed; the handle can still be asked,
    // and reads as null then.
    const engine::Handle<engine::GameObject> alive(&rain);
    engine.Frame();
    EXPECT_EQ(rain.ChildCount(), 1u) << "the first arrow at once";
    engine.AdvanceSeconds(0.6); // the first arrow landed; two more are in flight
    std::size_t hits = 0, arrows = 0;
    // Sorts children by name prefix: whatever is not a hit counts as an arrow.
    for (std::size_t i = 0; i < rain.ChildCount(); ++i)
        (rain.Child(i)->Name().starts_with("hit_normal") ? hits : arrows) += 1;
    EXPECT_GE(hits, 1u);
    EXPECT_GE(arrows, 2u);
    // Brings the total to 2.1 s after the first frame, just past the shower's two seconds.
    engine.AdvanceSeconds(1.5);
    EXPECT_FALSE(alive.Get()) << "gone with its arrows after two seconds";
}

} // namespace
