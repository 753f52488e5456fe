#pragma once
// The second, smaller text cipher: DES in CBC mode with PKCS#7 padding under an
// 8-character key that is also the IV, over UTF-8 text, as Base64. Nothing in the
// game calls it; it is kept for texts made with it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class LC2Cript {
public:
    /// The key and IV: the ASCII bytes of the deployment setting "lc2_key" (8 characters),
    /// read on first use. Throws std::runtime_error when the setting is missing or not 8 long.
    static const std::array<std::uint8_t, 8>& Skey();

    /// The text's UTF-8 bytes enciphered, as Base64.
    [[nodiscard]] static std::string Encrypt(std::string_view text);
    /// The reverse. Throws std::invalid_argument on a text that is not Base64, not a
    /// whole number of DES blocks, or whose padding is wrong.
    [[nodiscard]] static std::string Decrypt(std::string_view base64);
};
