/*
 * Checks the two halves of the client log policy: hiding secret values in a line, and limiting
 * which lines are posted. Masking works on text and keeps member names and harmless values
 * readable, while admission depends on the line and a time in seconds that the caller passes in.
 */
#include "net/ClientLogPolicy.h"

#include <gtest/gtest.h>

namespace {

TEST(ClientLogPolicy, MasksEverySecretMemberWhereverItStands) {
    const std::string line =
        R"(WWW Error ON - SendParam : {"version":"1","session_id":"S-123","login_id":"me@x","device_id":"dev\"9",)"
        R"("fcm_token":null,"REFRESH_SESSION" : "N","hero_name":"용사"} WebText : )";
    const std::string masked = ClientLogPolicy::MaskSecrets(line);
    // The N is searched with its quotes because a bare N also occurs in "ON".
    for (const char* secret : {"S-123", "me@x", "dev\\\"9", "\"N\""})
        EXPECT_EQ(masked.find(secret), std::string::npos);
    EXPECT_NE(masked.find(R"("session_id":"***")"), std::string::npos);
    EXPECT_NE(masked.find(R"("fcm_token":"***")"), std::string::npos);
    EXPECT_NE(masked.find(R"("hero_name":"용사")"), std::string::npos);
    EXPECT_NE(masked.find("WebText : "), std::string::npos);

    const auto id = ClientLogPolicy::MaskDeviceId("ABCDEF-1234");
    EXPECT_EQ(id, ClientLogPolicy::MaskDeviceId("ABCDEF-1234"));
    EXPECT_NE(id, ClientLogPolicy::MaskDeviceId("ABCDEF-1235"));
    EXPECT_EQ(id.find("ABCDEF"), std::string::npos);
}

TEST(ClientLogPolicy, DropsRepeatsAndPostsAtMostTenAMinute) {
    ClientLogPolicy policy;
    EXPECT_TRUE(policy.Admit("http error - x", 0));
    EXPECT_FALSE(policy.Admit("http error - x", 30)); // the same line within the minute
    for (int i = 1; i < 10; ++i)
        EXPECT_TRUE(policy.Admit("line " + std::to_string(i), 1));
    EXPECT_FALSE(policy.Admit("line 10", 59.9));
    EXPECT_TRUE(policy.Admit("line 11", 60.0)); // the first post left the window
    // The refusal at 30 did not restart the wait: 61 is counted from the post at 0.
    EXPECT_TRUE(policy.Admit("http error - x", 61));
}

} // namespace
