/*
 * Checks that LC2Cript gives back the text it encrypted and throws on input that is not valid
 * Base64, not whole blocks or not correctly padded.
 */
#include "data/LC2Cript.h"

#include "platform/Crypto.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(LC2Cript, RoundTripsTextAndRefusesWhatIsNotItsCipherText) {
    // "eight ch" fills one block exactly, so padding adds a second and gives 16 bytes. The empty
    // text still gives 8.
    for (const char* text : {"", "a", "eight ch", "용사의 여정 — a longer text over several blocks"}) {
        const std::string cipher = LC2Cript::Encrypt(text);
        const auto bytes = platform::Base64Decode(cipher);
        ASSERT_TRUE(bytes.has_value()) << text;
        EXPECT_EQ(bytes->size() % 8, 0u) << "whole DES blocks";
        EXPECT_GT(bytes->size(), std::string_view(text).size()) << "PKCS#7 always pads";
        EXPECT_EQ(LC2Cript::Decrypt(cipher), text);
    }

    EXPECT_THROW((void)LC2Cript::Decrypt("not base64!"), std::invalid_argument);
    EXPECT_THROW((void)LC2Cript::Decrypt("QUJD"), std::invalid_argument) << "3 bytes: not a whole block";
    EXPECT_THROW((void)LC2Cript::Decrypt("AAAAAAAAAAA="), std::invalid_argument) << "one block, bad padding";
}
