/*
 * Checks the Base64, AES-CBC, PBKDF2 and digest functions against known results, and the first two
 * also against input they must refuse. Refusal comes back as an empty optional, so most tests
 * assert on it before they use the value. FromHex turns written vectors into bytes and ToHex turns
 * results back into text for comparison.
 */
#include "platform/Crypto.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Reads two digits per byte, so "603d" gives 0x60 and 0x3d. An odd last digit is dropped without
// notice, and a pair such as "zz" makes std::stoi throw, so vectors must be typed in full.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    // Writing the bound as i + 1 < size keeps it right for empty text, where size - 1 would wrap
    // around.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

} // namespace

TEST(Base64, KnownVectors) {
    // The lengths cover each case of padding: three bytes fill four characters, two leave one "="
    // and one leaves two. The bytes ff fe reach the end of the alphabet, where the slash is.
    const std::pair<std::string_view, std::string_view> cases[] = {{"", ""},
                                                                   {"f", "Zg=="},
                                                                   {"fo", "Zm8="},
                                                                   {"foo", "Zm9v"},
                                                                   {"foob", "Zm9vYg=="},
                                                                   {"fooba", "Zm9vYmE="},
                                                                   {"foobar", "Zm9vYmFy"},
                                                                   {"\xff\xfe", "//4="}};
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
        auto decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(AsText(*decoded), plain);
    }
}

TEST(Base64, RejectsMalformedText) {
    // The list covers wrong lengths, a lone digit carrying just 6 bits, a foreign character,
    // padding at the start or in the middle, and a space.
    for (std::string_view bad : {"Zg=", "Zg===", "Z===", "Zm9v!A==", "=Zm9", "Zg==Zg==", "Zm 9v"})
        EXPECT_FALSE(Base64Decode(bad)) << bad;
}

TEST(AesCbc, MatchesPublishedVector) {
    // NIST SP 800-38A F.2.5, first block, AES-256-CBC; PKCS#7 adds one block of padding.
    const Bytes key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const Bytes iv = FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    auto cipher = AesCbcEncrypt(key, iv, plain);
    ASSERT_TRUE(cipher);
    // 16 bytes of text already fill a block, so padding adds a second one: 32 in all.
    ASSERT_EQ(cipher->size(), 32u);
    // The second block holds just the encrypted padding, so it is left out of the comparison.
    EXPECT_EQ(ToHex(std::span(*cipher).first(16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
    auto back = AesCbcDecrypt(key, iv, *cipher);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, plain);
}

TEST(AesCbc, RoundTripsEveryKeySizeAndLength) {
    const Bytes iv(16, 7);
    for (std::size_t keyLength : {16u, 24u, 32u}) {
        const Bytes key(keyLength, 3);
        for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 100u}) {
            const Bytes plain(length, 0x5a);
            auto cipher = AesCbcEncrypt(key, iv, plain);
            ASSERT_TRUE(cipher);
            // Padding is always added, so 15 bytes give 16, 16 give 32, and empty text still gives
            // one block.
            EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16);
            EXPECT_EQ(AesCbcDecrypt(key, iv, *cipher), plain);
        }
    }
}

TEST(AesCbc, RejectsBadInputs) {
    const Bytes key(32, 1), iv(16, 2);
    // In turn: a key length AES does not have, an IV shorter than a block, and a cipher text that
    // is not made of whole blocks.
    EXPECT_FALSE(AesCbcEncrypt(Bytes(10, 1), iv, AsBytes("x")));
    EXPECT_FALSE(AesCbcEncrypt(key, Bytes(8, 1), AsBytes("x")));
    EXPECT_FALSE(AesCbcDecrypt(key, iv, Bytes(15, 0)));
    auto cipher = *AesCbcEncrypt(key, iv, AsBytes("hello"));
    const Bytes otherKey(32, 9);
    auto wrong = AesCbcDecrypt(otherKey, iv, cipher);
    // A wrong key almost always breaks the padding; when it does not, the text differs.
    if (wrong) {
        EXPECT_NE(AsText(*wrong), "hello");
    }
}

TEST(Pbkdf2, MatchesRfc6070) {
    const std::string salt = "salt";
    // 20 bytes is exactly one SHA-1 result, so a single output block is derived; the second vector
    // differs only in running two iterations.
    EXPECT_EQ(ToHex(Pbkdf2Sha1("password", AsBytes(salt), 1, 20)),
              "0c60c80f961f0e71f3a9b524af6012062fe037a6");
    EXPECT_EQ(ToHex(Pbkdf2Sha1("password", AsBytes(salt), 2, 20)),
              "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
}

TEST(Digest, KnownValues) {
    EXPECT_EQ(ToHex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha256(AsBytes("abc"))),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}
