/*
 * Checks who sees a log line: nobody by default, a LogCapture while it lives, and stderr once
 * enabled. These settings belong to the whole process, so the tests use Reset and scopes to limit
 * their effect.
 */
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LogTest, WritesNothingByDefault) {
    Log::Reset();
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    Log::Error("nobody listens");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

TEST(LogTest, CaptureSeesLinesOfItsLifetimeWithTheirType) {
    Log::Message("before");
    std::vector<LogLine> outer;
    {
        LogCapture capture;
        Log::Warning("careful");
        Log::Write(LogType::Exception, "boom", "at Frame()");
        ASSERT_EQ(capture.Lines().size(), 2u);
        EXPECT_EQ(capture.Lines()[1].stack, "at Frame()");
        EXPECT_TRUE(capture.Contains(LogType::Warning, "care"));
        // The text matches but the type does not; both have to.
        EXPECT_FALSE(capture.Contains(LogType::Error, "care"));
        EXPECT_FALSE(capture.Contains("before"));
    }
    LogCapture later;
    Log::Message("after");
    EXPECT_EQ(later.Lines().size(), 1u) << "a finished capture no longer listens";
}

TEST(LogTest, StderrWhenEnabledUntilReset) {
    Log::EnableStderr(true);
    ::testing::internal::CaptureStderr();
    Log::Error("visible");
    // Reset comes while stderr is still being captured, so a "hidden" line that got through would
    // be caught below.
    Log::Reset();
    Log::Error("hidden");
    const auto err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[error] visible"), std::string::npos);
    EXPECT_EQ(err.find("hidden"), std::string::npos);
}

} // namespace
} // namespace platform
