/*
 * Exercises the helpers of VHDEFINE: the protocol cipher, colour parsing, the device key and the
 * market address. The cipher takes its key and IV from the deployment settings and the market
 * address depends on the GameData singleton, so those tests set up shared state before they call.
 * The other two helpers are checked from their arguments alone.
 */
#include "data/VHDEFINE.h"

#include "data/GameData.h"
#include "platform/DeploymentSettings.h"

#include <gtest/gtest.h>

// An empty text still encrypts to one 16-byte padding block, which is 24 Base64 characters.
// Decrypt256 answers "" both for that and for a failure; only TryDecrypt256 tells them apart.
TEST(VHDEFINE, ProtocolCipherRoundTripAndFailures) {
    const std::string empty = VHDEFINE::AESEncrypt256("");
    EXPECT_EQ(empty.size(), 24u);
    EXPECT_EQ(VHDEFINE::Decrypt256(empty), "");
    ASSERT_TRUE(VHDEFINE::TryDecrypt256(empty).has_value()) << "an empty plain text is not a failure";

    const std::string body = R"({"version":"1.0","hero":"용사"})";
    EXPECT_EQ(VHDEFINE::Decrypt256(VHDEFINE::AESEncrypt256(body)), body);

    // 24 Base64 characters give 16 bytes, a whole block, so this input passes any length check and
    // fails at the padding. "QUJD" gives only 3 bytes.
    const char* wholeBlocksBadPadding = "AAAAAAAAAAAAAAAAAAAAAA==";
    for (const char* bad : {"not base64!", "QUJD", "", wholeBlocksBadPadding}) {
        EXPECT_EQ(VHDEFINE::Decrypt256(bad), "") << bad;
        EXPECT_FALSE(VHDEFINE::TryDecrypt256(bad).has_value()) << bad;
    }
}

TEST(VHDEFINE, MissingProtocolKeyIsReportedNotGuessed) {
    platform::DeploymentSettings settings;
    settings.Set("protocol_iv", "0123456789abcdef");
    platform::DeploymentSettings::Override(settings);
    EXPECT_THROW((void)VHDEFINE::AESEncrypt256("x"), std::runtime_error);
    EXPECT_FALSE(VHDEFINE::TryDecrypt256("AAAAAAAAAAAAAAAAAAAAAA==").has_value());
    // The EXPECT checks above carry on after a failure, so this is reached and later tests do not
    // run without a key.
    platform::DeploymentSettings::Reset();
}

TEST(VHDEFINE, StringToColor) {
    const VHDEFINE::Color expected{1.0f, 128 / 255.0f, 0.0f, 1.0f};
    for (const char* text : {"#FF8000", "0xff8000", "FF8000", "#0xFF8000"})
        EXPECT_EQ(VHDEFINE::StringToColor(text), expected) << text;
    for (const char* bad : {"#FFF", "FF80001", "GG8000", ""})
        EXPECT_THROW((void)VHDEFINE::StringToColor(bad), std::invalid_argument) << bad;
    try {
        (void)VHDEFINE::StringToColor("#ABC");
    } catch (const std::invalid_argument& e) {
        // The message quotes the text with its "#" already removed.
        EXPECT_STREQ(e.what(), "ABC is not a valid color string.");
    }
}

// Each group of four characters gives one decimal digit, the last digit of the sum of its codes;
// the digits are joined left to right. A shorter last group counts too.
TEST(VHDEFINE, LocalDeviceKey) {
    // "abcd": 97+98+99+100 = 394 -> 4; "1234": 49+50+51+52 = 202 -> 2.
    EXPECT_EQ(VHDEFINE::GetLocalDeviceKey("abcd1234"), 42);
    EXPECT_EQ(VHDEFINE::GetLocalDeviceKey("abcd12"), 49); // "12": 49+50 = 99 -> 9
    EXPECT_EQ(VHDEFINE::GetLocalDeviceKey(""), 0);
}

TEST(VHDEFINE, MarketUrlFollowsTheEdition) {
    GameData::ResetInstance();
    auto& gd = GameData::GetInstance();
    gd.platformType = GameType::PlatformType::IOS_BETA;
    EXPECT_EQ(VHDEFINE::GetMarketURL(), "");
    gd.platformType = GameType::PlatformType::IOS;
    const std::string ios = VHDEFINE::GetMarketURL();
    gd.platformType = GameType::PlatformType::GOOGLE;
    const std::string google = VHDEFINE::GetMarketURL();
    EXPECT_FALSE(ios.empty());
    EXPECT_FALSE(google.empty());
    EXPECT_NE(ios, google);
}
