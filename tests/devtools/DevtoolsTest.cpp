#include "devtools/PLogger.h"
#include "devtools/PTestManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct DevtoolsTest : ::testing::Test {
    void SetUp() override {
        PLogger::ResetInstance();
        PTestManager::ResetInstance();
    }
    void TearDown() override { PLogger::SetSink({}); }
};

} // namespace

TEST_F(DevtoolsTest, InstancesPersistAndInitRunsOnce) {
    std::vector<std::string> lines;
    PLogger::SetSink([&](PLogger::Channel, std::string_view text) { lines.emplace_back(text); });

    PLogger& logger = PLogger::Instance();
    EXPECT_EQ(&logger, &PLogger::Instance());
    EXPECT_TRUE(logger.bNetwork);
    EXPECT_FALSE(logger.bLogStat);
    EXPECT_FALSE(logger.bBufLog);

    PTestManager& tm = PTestManager::Instance();
    EXPECT_EQ(&tm, &PTestManager::Instance());
    tm.Init();
    tm.Init();
    EXPECT_TRUE(tm.bInit);
    EXPECT_EQ(lines, std::vector<std::string>{"PTestManager Init"});
    EXPECT_FLOAT_EQ(tm.betaDamageConstValue, 1.0f);
    EXPECT_TRUE(PTestManager::bAvatarMufflerMoved);
    EXPECT_FALSE(tm.bBetaTesting);
}

TEST_F(DevtoolsTest, LoggerIsSilentWithoutSink) {
    // Nothing installed: the output operations accept their arguments and do nothing.
    PLogger::Log("x");
    PLogger::LogDeBufBurn("burn", 1, 2.0f, 3, 4, 5, "a", "b");
    EXPECT_FALSE(PLogger::HasSink());
}

TEST_F(DevtoolsTest, FrameTimeSmoothingFollowsTheSwitch) {
    PTestManager& tm = PTestManager::Instance();
    for (int i = 0; i < 100; ++i)
        tm.Update(0.016f);
    EXPECT_EQ(tm.fDeltaTime, 0.0f);

    tm.bFPS = true;
    tm.Update(0.016f);
    EXPECT_NEAR(tm.fDeltaTime, 0.0016f, 1e-7);
    for (int i = 0; i < 200; ++i)
        tm.Update(0.016f);
    EXPECT_NEAR(tm.fDeltaTime, 0.016f, 1e-5);
}
