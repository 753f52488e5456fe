/*
 * Wraps OpenSSL's EVP interface for CBC ciphers, digests, key derivation and random bytes, and
 * does Base64 and hex by hand. Both ciphers, in both directions, end in one routine that checks
 * lengths and runs init, update and final. Bad cipher or Base64 input comes back as an empty
 * optional, while a failing digest, derivation or random source throws.
 */
#include "platform/Crypto.h"

#include <memory>
#include <mutex>
#include <openssl/evp.h>
#include <openssl/provider.h>
#include <openssl/rand.h>
#include <stdexcept>

namespace platform {
namespace {

// Null for any other length is the AES key check itself: RunCbc turns it into an empty result.
const EVP_CIPHER* CbcCipherFor(std::size_t keyLength) {
    switch (keyLength) {
    case 16:
        return EVP_aes_128_cbc();
    case 24:
        return EVP_aes_192_cbc();
    case 32:
        return EVP_aes_256_cbc();
    default:
        return nullptr;
    }
}

struct CipherCtxDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

// Shared by AES (block 16) and DES (block 8). The caller must pass a key as long as the cipher
// needs, since the key's length is not checked here.
std::optional<Bytes> RunCbc(const EVP_CIPHER* cipher, std::size_t block, bool encrypt,
                            std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                            std::span<const std::uint8_t> input) {
    // OpenSSL takes the IV as a bare pointer and reads a whole block from it, so a shorter span
    // would be read past its end. A null cipher means an unsupported AES key length or that DES
    // could not be loaded.
    if (cipher == nullptr || iv.size() != block) return std::nullopt;
    // Empty input passes this test when decrypting but is refused by the final step, because
    // padded cipher text has at least one block.
    if (!encrypt && input.size() % block != 0) return std::nullopt;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds between 1 and a full block of bytes, so one spare block is enough: with AES, 5
    // bytes become 16 and 16 bytes become 32.
    Bytes out(input.size() + block);
    int written = 0;
    int tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // Writes behind what the update produced. When decrypting, this is where the padding is
    // checked, so a wrong key usually fails here, but it can by chance pass and give garbage.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) return std::nullopt;
    out.resize(static_cast<std::size_t>(written + tail));
    return out;
}

std::optional<Bytes> RunAesCbc(bool encrypt, std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                               std::span<const std::uint8_t> input) {
    return RunCbc(CbcCipherFor(key.size()), 16, encrypt, key, iv, input);
}

/// DES-CBC lives in OpenSSL's legacy provider. It is loaded into a library context of
/// its own, so the old cipher never becomes available to the rest of the process.
const EVP_CIPHER* DesCbc() {
    // The load is tried once per process. If it fails the pointer stays null and every later DES
    // call returns empty. On success the context and cipher are kept until the process ends, as
    // the returned pointer depends on them.
    static std::once_flag once;
    static EVP_CIPHER* cipher = nullptr;
    std::call_once(once, [] {
        OSSL_LIB_CTX* legacy = OSSL_LIB_CTX_new();
        if (!legacy || !OSSL_PROVIDER_load(legacy, "legacy") || !OSSL_PROVIDER_load(legacy, "default")) return;
        cipher = EVP_CIPHER_fetch(legacy, "DES-CBC", nullptr);
    });
    return cipher;
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Inverse of kAlphabet: 'A' is 0, 'a' is 26, '0' is 52. The padding sign also gives -1, so the
// decoder has to handle it before calling this.
int DecodeChar(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

Bytes Digest(const EVP_MD* md, std::span<const std::uint8_t> bytes) {
    Bytes out(static_cast<std::size_t>(EVP_MD_get_size(md)));
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), out.data(), &length, md, nullptr) != 1)
        throw std::runtime_error("digest failed");
    out.resize(length);
    return out;
}

} // namespace

std::optional<Bytes> AesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> plain) {
    return RunAesCbc(true, key, iv, plain);
}

std::optional<Bytes> AesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> cipher) {
    return RunAesCbc(false, key, iv, cipher);
}

std::optional<Bytes> DesCbcEncrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> plain) {
    // DES has one fixed cipher, so unlike AES no lookup by key length rejects a wrong key; without
    // this check OpenSSL would read 8 bytes from a shorter one.
    if (key.size() != 8) return std::nullopt;
    return RunCbc(DesCbc(), 8, true, key, iv, plain);
}

std::optional<Bytes> DesCbcDecrypt(std::span<const std::uint8_t> key, std::span<const std::uint8_t> iv,
                                   std::span<const std::uint8_t> cipher) {
    if (key.size() != 8) return std::nullopt;
    return RunCbc(DesCbc(), 8, false, key, iv, cipher);
}

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Rounds up to whole groups of three: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as an addition because size() - 2 would wrap around for inputs under two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        // Three bytes form 24 bits that are cut into four 6-bit indexes: "Man" is 0x4D616E, giving
        // 19, 22, 5, 46, hence "TWFu".
        const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // The missing low bits are zero: "M" gives indexes 19 and 16, hence "TQ==".
    if (rest == 1) {
        const std::uint32_t v = bytes[i] << 16;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const std::uint32_t v = (bytes[i] << 16) | (bytes[i + 1] << 8);
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    // Counts only the last two characters; a padding sign anywhere else is caught in the loop.
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') ++padding;
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        std::uint32_t v = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            int d = 0;
            if (c == '=') {
                // Padding is accepted only as the tail of the last group: with a count of 1 only j
                // = 3 passes, with 2 also j = 2. "AB=C" counts 1 and is refused at j = 2.
                if (!last || j < 4 - padding) return std::nullopt;
            } else {
                d = DecodeChar(c);
                if (d < 0) return std::nullopt;
            }
            v = (v << 6) | static_cast<std::uint32_t>(d);
        }
        out.push_back(static_cast<std::uint8_t>(v >> 16));
        // Each padding sign drops one output byte, so "TQ==" yields one byte and "TWE=" two.
        if (!last || padding < 2) out.push_back(static_cast<std::uint8_t>(v >> 8));
        if (!last || padding < 1) out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

Bytes Pbkdf2Sha1(std::string_view password, std::span<const std::uint8_t> salt, int iterations,
                 std::size_t keyLength) {
    Bytes out(keyLength);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(), static_cast<int>(keyLength),
                          out.data()) != 1)
        throw std::runtime_error("PBKDF2 failed");
    return out;
}

Bytes RandomBytes(std::size_t count) {
    Bytes out(count);
    // A count of zero returns an empty result without asking the random source.
    if (count != 0 && RAND_bytes(out.data(), static_cast<int>(count)) != 1)
        throw std::runtime_error("no random source");
    return out;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // High half first and always two digits, so 0x0A becomes "0a".
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

Bytes Md5(std::span<const std::uint8_t> bytes) {
    return Digest(EVP_md5(), bytes);
}
Bytes Sha256(std::span<const std::uint8_t> bytes) {
    return Digest(EVP_sha256(), bytes);
}

} // namespace platform
