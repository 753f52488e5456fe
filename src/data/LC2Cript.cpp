/*
 * Turns text into Base64 of its DES-CBC form and back, with one key taken from the deployment
 * settings. Both directions get the key from Skey, so text made under one setting cannot be read
 * under another.
 */
#include "data/LC2Cript.h"

#include "platform/Crypto.h"
#include "platform/DeploymentSettings.h"

#include <stdexcept>

const std::array<std::uint8_t, 8>& LC2Cript::Skey() {
    // Built once, on the first call. If the setting is missing or has the wrong length, the throw
    // leaves it unbuilt and the next call tries again.
    static const std::array<std::uint8_t, 8> key = [] {
        const std::string text = platform::DeploymentSettings::Instance().Require("lc2_key");
        if (text.size() != 8) throw std::runtime_error("the setting lc2_key must have 8 characters");
        std::array<std::uint8_t, 8> bytes{};
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<std::uint8_t>(text[i]);
        return bytes;
    }();
    return key;
}

std::string LC2Cript::Encrypt(std::string_view text) {
    const auto& key = Skey();
    const auto out = platform::DesCbcEncrypt(key, key, platform::AsBytes(text));
    if (!out) throw std::runtime_error("the DES cipher is not available");
    return platform::Base64Encode(*out);
}

std::string LC2Cript::Decrypt(std::string_view base64) {
    const auto cipher = platform::Base64Decode(base64);
    if (!cipher) throw std::invalid_argument("the text is not Base64");
    // DES works on blocks of 8 bytes, so 16 bytes pass and 12 are refused before deciphering.
    if (cipher->size() % 8 != 0) throw std::invalid_argument("the text is not a whole number of DES blocks");
    const auto& key = Skey();
    const auto plain = platform::DesCbcDecrypt(key, key, *cipher);
    if (!plain) throw std::invalid_argument("the text does not decipher (bad padding)");
    return platform::AsText(*plain);
}
