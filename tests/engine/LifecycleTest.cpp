#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using ::testing::ElementsAre;
using testing_support::Journal;
using testing_support::Recorder;

class LifecycleTest : public testing_support::EngineTest {
protected:
    Journal journal;
};

TEST_F(LifecycleTest, HooksRunInOrderAcrossFrames) {
    GameObject& object = engine.CreateObject("A");
    object.AddComponent<Recorder>(&journal, "a");
    EXPECT_THAT(journal, ElementsAre("a.OnCreate", "a.OnShow")) << "creation and shown at once, start waits";
    journal.clear();

    engine.Frame();
    EXPECT_THAT(journal, ElementsAre("a.OnStart", "a.OnUpdate", "a.OnLateUpdate"));
    journal.clear();

    object.SetActive(false);
    engine.Frame();
    object.SetActive(true);
    engine.Frame();
    EXPECT_THAT(journal, ElementsAre("a.OnHide", "a.OnShow", "a.OnUpdate", "a.OnLateUpdate"));
    journal.clear();

    object.Destroy();
    EXPECT_TRUE(journal.empty()) << "destruction waits for the end of the frame";
    engine.Frame();
    EXPECT_THAT(journal, ElementsAre("a.OnUpdate", "a.OnLateUpdate", "a.OnHide", "a.OnDestroy"));
}

} // namespace
} // namespace engine
