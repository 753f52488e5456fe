#pragma once
// Ciphers and encodings the client shares with its server and its data files.
// Thin, allocation-only wrappers over OpenSSL; no state, safe to call from anywhere.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<std::uint8_t>;

[[nodiscard]] inline std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
[[nodiscard]] inline std::string AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

/// AES in CBC mode with PKCS#7 padding. The key length picks the variant:
/// 16 bytes AES-128, 24 bytes AES-192, 32 bytes AES-256. The IV is 16 bytes.
/// Encryption fails only on a bad key or IV length (an empty optional).
[[nodiscard]] std::optional<Bytes> AesCbcEncrypt(std::span<const std::uint8_t> key,
                                                 std::span<const std::uint8_t> iv,
                                                 std::span<const std::uint8_t> plain);

/// Reverse of AesCbcEncrypt. Empty on a bad key/IV length, a cipher text that is
/// not a whole number of blocks, or bad padding.
[[nodiscard]] std::optional<Bytes> AesCbcDecrypt(std::span<const std::uint8_t> key,
                                                 std::span<const std::uint8_t> iv,
                                                 std::span<const std::uint8_t> cipher);

/// Single DES in CBC mode with PKCS#7 padding: an 8-byte key and an 8-byte IV. Kept
/// only for the old text format that uses it (DES is weak; nothing new should).
/// Empty on a bad key or IV length, a cipher text that is not a whole number of
/// blocks, bad padding, or an OpenSSL without its legacy provider.
[[nodiscard]] std::optional<Bytes> DesCbcEncrypt(std::span<const std::uint8_t> key,
                                                 std::span<const std::uint8_t> iv,
                                                 std::span<const std::uint8_t> plain);
[[nodiscard]] std::optional<Bytes> DesCbcDecrypt(std::span<const std::uint8_t> key,
                                                 std::span<const std::uint8_t> iv,
                                                 std::span<const std::uint8_t> cipher);

/// Standard Base64 (RFC 4648, with padding).
[[nodiscard]] std::string Base64Encode(std::span<const std::uint8_t> bytes);

/// Strict Base64 decoding: empty on any character outside the alphabet, a bad
/// length or misplaced padding. Line breaks and spaces are not accepted.
[[nodiscard]] std::optional<Bytes> Base64Decode(std::string_view text);

/// PBKDF2 with HMAC-SHA1 (the derivation password-keyed file formats use).
[[nodiscard]] Bytes Pbkdf2Sha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                               std::size_t keyLength);

/// Cryptographically strong random bytes (IVs and salts).
[[nodiscard]] Bytes RandomBytes(std::size_t count);

/// Lower-case hex of a byte string.
[[nodiscard]] std::string ToHex(std::span<const std::uint8_t> bytes);

/// MD5 and SHA-256 digests.
[[nodiscard]] Bytes Md5(std::span<const std::uint8_t> bytes);
[[nodiscard]] Bytes Sha256(std::span<const std::uint8_t> bytes);

} // namespace platform
