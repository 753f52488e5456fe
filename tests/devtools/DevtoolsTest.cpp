/*
 * Checks the logger and the test settings manager, two singletons that live on engine objects and
 * are created by the first call of Instance. The fixture routes logger output into a list of
 * lines, so tests can compare exactly what was written.
 */
#include "data/PLogger.h"
#include "state/PTestManager.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace {

struct DevtoolsTest : testing_support::EngineTest {
    DevtoolsTest() {
        // An empty scene, there just to give the tests something to switch to.
        engine.GetScenes().Register("Other", [](engine::Scene&) {});
        PLogger::SetSink([this](PLogger::Channel, std::string_view text) { lines.emplace_back(text); });
    }
    // The sink holds a pointer to this fixture, so it must be removed before the fixture is gone.
    ~DevtoolsTest() override { PLogger::SetSink({}); }
    std::vector<std::string> lines;
};

} // namespace

TEST_F(DevtoolsTest, InstancesArePersistentObjectsThatSurviveSceneLoads) {
    PLogger& logger = PLogger::Instance();
    EXPECT_EQ(logger.Owner().Name(), "PLogger");
    PTestManager& tm = PTestManager::Instance();
    EXPECT_EQ(tm.Owner().Name(), "PTestManager");

    ASSERT_TRUE(engine.GetScenes().Load("Other"));
    engine.Frame();
    EXPECT_EQ(&PLogger::Instance(), &logger);
    EXPECT_EQ(&PTestManager::Instance(), &tm);
    EXPECT_EQ(engine.FindObject("PLogger"), &logger.Owner());

    // Defaults the play code relies on.
    EXPECT_TRUE(logger.bNetwork);
    EXPECT_FALSE(logger.bLogStat);
    EXPECT_FALSE(logger.bBufLog);
    EXPECT_FLOAT_EQ(tm.betaDamageConstValue, 1.0f);
    EXPECT_TRUE(PTestManager::bAvatarMufflerMoved);
    EXPECT_FALSE(tm.bBetaTesting);
}

TEST_F(DevtoolsTest, InitRunsOnce) {
    PTestManager& tm = PTestManager::Instance();
    tm.Init();
    tm.Init();
    PLogger::Instance().Init();
    PLogger::Instance().Init();
    EXPECT_TRUE(tm.bInit);
    EXPECT_TRUE(PLogger::Instance().bInit);
    // Four Init calls leave one line: the second call on each object does nothing, and the
    // logger's own Init writes nothing.
    EXPECT_EQ(lines, std::vector<std::string>{"PTestManager Init"});
}

TEST_F(DevtoolsTest, LoggerIsSilentWithoutSink) {
    PLogger::SetSink({});
    PLogger::Log("x");
    PLogger::LogDeBufBurn("burn", 1, 2.0f, 3, 4, 5, "a", "b");
    EXPECT_FALSE(PLogger::HasSink());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(DevtoolsTest, FrameTimeSmoothingFollowsTheSwitch) {
    PTestManager& tm = PTestManager::Instance();
    engine.GetTime().SetFrameStep(0.016f);
    engine.Frames(100);
    EXPECT_EQ(tm.fDeltaTime, 0.0f);

    tm.bFPS = true;
    engine.Frame();
    // Each frame moves the value a tenth of the way to the frame time, so the first gives 0.016 x
    // 0.1 = 0.0016. After 200 more the remaining gap is far below the tolerance.
    EXPECT_NEAR(tm.fDeltaTime, 0.0016f, 1e-6);
    engine.Frames(200);
    EXPECT_NEAR(tm.fDeltaTime, 0.016f, 1e-5);
}
