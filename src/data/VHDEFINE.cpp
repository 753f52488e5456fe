#include "data/VHDEFINE.h"

#include "data/GameData.h"
#include "platform/Crypto.h"
#include "platform/DeploymentSettings.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

struct ProtocolCipher {
    std::string key;
    std::string iv;
};

ProtocolCipher LoadProtocolCipher() {
    const auto& settings = platform::DeploymentSettings::Instance();
    ProtocolCipher c{settings.Require("protocol_key"), settings.Require("protocol_iv")};
    if (c.key.size() != 32) throw std::runtime_error("setting protocol_key must be 32 bytes");
    if (c.iv.size() != 16) throw std::runtime_error("setting protocol_iv must be 16 bytes");
    return c;
}

/// UTF-16 code units of a UTF-8 text (invalid bytes count as one unit each).
std::vector<std::uint16_t> Utf16Units(std::string_view text) {
    std::vector<std::uint16_t> units;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        std::uint32_t cp = b;
        std::size_t len = 1;
        if (b >= 0xF0) {
            len = 4;
            cp = b & 0x07;
        } else if (b >= 0xE0) {
            len = 3;
            cp = b & 0x0F;
        } else if (b >= 0xC0) {
            len = 2;
            cp = b & 0x1F;
        }
        if (len > 1 && i + len <= text.size()) {
            for (std::size_t k = 1; k < len; ++k)
                cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        } else {
            len = 1;
            cp = b;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(cp));
        }
        i += len;
    }
    return units;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string VHDEFINE::DEFAULT_ENCRYPT_KEY() {
    return platform::DeploymentSettings::Instance().Require("protocol_key");
}

std::string VHDEFINE::AESEncrypt256(std::string_view text) {
    const ProtocolCipher c = LoadProtocolCipher();
    auto cipher =
        platform::AesCbcEncrypt(platform::AsBytes(c.key), platform::AsBytes(c.iv), platform::AsBytes(text));
    if (!cipher) throw std::runtime_error("protocol cipher failed");
    return platform::Base64Encode(*cipher);
}

std::optional<std::string> VHDEFINE::TryDecrypt256(std::string_view base64) {
    ProtocolCipher c;
    try {
        c = LoadProtocolCipher();
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
    const auto bytes = platform::Base64Decode(base64);
    if (!bytes) return std::nullopt;
    const auto plain = platform::AesCbcDecrypt(platform::AsBytes(c.key), platform::AsBytes(c.iv), *bytes);
    if (!plain) return std::nullopt;
    return platform::AsText(*plain);
}

std::string VHDEFINE::Decrypt256(std::string_view base64) {
    return TryDecrypt256(base64).value_or(std::string());
}

std::string VHDEFINE::GetMarketURL() {
    const char* key = nullptr;
    switch (GameData::GetInstance().platformType) {
    case GameType::PlatformType::GOOGLE:
        key = "market_url_google";
        break;
    case GameType::PlatformType::GOOGLE_BETA:
        key = "market_url_google_beta";
        break;
    case GameType::PlatformType::GOOGLE_GLOBAL:
        key = "market_url_google_global";
        break;
    case GameType::PlatformType::IOS:
        key = "market_url_ios";
        break;
    case GameType::PlatformType::ONESTORE:
        key = "market_url_onestore";
        break;
    case GameType::PlatformType::IOS_BETA:
        return {};
    }
    if (key == nullptr) return {};
    return platform::DeploymentSettings::Instance().Find(key).value_or(std::string());
}

VHDEFINE::Color VHDEFINE::StringToColor(std::string_view text) {
    std::string_view rest = text;
    if (rest.starts_with('#')) rest.remove_prefix(1);
    if (rest.starts_with("0x")) rest.remove_prefix(2);
    auto fail = [&] { return std::invalid_argument(std::string(rest) + " is not a valid color string."); };
    if (rest.size() != 6) throw fail();
    int parts[3];
    for (int i = 0; i < 3; ++i) {
        const int hi = HexDigit(rest[2 * i]);
        const int lo = HexDigit(rest[2 * i + 1]);
        if (hi < 0 || lo < 0) throw fail();
        parts[i] = hi * 16 + lo;
    }
    return {parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, 1.0f};
}

std::int64_t VHDEFINE::GetLocalDeviceKey(std::string_view deviceUniqueIdentifier) {
    const auto units = Utf16Units(deviceUniqueIdentifier);
    const std::size_t groups = (units.size() + 3) / 4;
    std::int64_t number = 0;
    for (std::size_t g = 0; g < groups; ++g) {
        std::uint32_t sum = 0;
        for (std::size_t i = g * 4; i < std::min(units.size(), g * 4 + 4); ++i)
            sum += units[i];
        const auto power = static_cast<float>(std::pow(10.0, static_cast<double>(groups - 1 - g)));
        number += static_cast<std::int64_t>(sum % 10) * static_cast<std::int64_t>(power);
    }
    return number;
}
