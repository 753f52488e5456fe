/*
 * Converts between a plain table body and the framed, enciphered entry stored on disk. The cipher
 * is looked up by password and salt in a process-wide cache, so repeated loads share one derived
 * key and IV. Wrapping enciphers first, then writes the framing around the result and fills in the
 * outer length last. Unwrapping walks the same fields in the same order, and broken framing throws
 * before anything is deciphered. A mismatch in kind or type identifiers is only reported, and the
 * body is still returned.
 */
#include "data/TableFile.h"

#include "data/PLogger.h"

#include "platform/Crypto.h"
#include "platform/DeploymentSettings.h"

#include <map>
#include <mutex>
#include <stdexcept>

namespace data {
namespace {

constexpr std::uint8_t kEntryMarker = 126;
constexpr std::uint8_t kEncryptedMarker = 127;
constexpr std::uint8_t kObfuscatedMarker = 121;
constexpr std::uint8_t kTypeById = 255;
constexpr std::uint8_t kTerminator = 123;
// Part of the file format: key and IV both depend on this count, so another value makes existing
// files undecipherable.
constexpr int kIterations = 50;

// Serves messages only; a byte that is neither known kind keeps its number, so 90 gives "kind 90".
std::string KindName(std::uint8_t kind) {
    switch (kind) {
    case 82:
        return "map";
    case 83:
        return "list";
    default:
        return "kind " + std::to_string(kind);
    }
}

} // namespace

// One 32-byte derivation supplies both halves: bytes 0 to 15 become the key, bytes 16 to 31 the
// IV.
TableCipher::TableCipher(std::string_view password, std::span<const std::uint8_t> salt) {
    const Bytes derived = platform::Pbkdf2Sha1(password, salt, kIterations, 32);
    std::copy(derived.begin(), derived.begin() + 16, key_);
    std::copy(derived.begin() + 16, derived.end(), iv_);
}

std::shared_ptr<const TableCipher> TableCipher::For(std::string_view password, std::string_view salt) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, std::shared_ptr<const TableCipher>> cache;
    // Held during the derivation too, so threads asking for the same new pair wait and share one
    // result instead of each deriving it.
    std::lock_guard lock(mutex);
    auto& slot = cache[{std::string(password), std::string(salt)}];
    // If construction throws, the slot stays null and the next call tries again.
    if (!slot) slot = std::make_shared<TableCipher>(password, platform::AsBytes(salt));
    return slot;
}

std::shared_ptr<const TableCipher> TableCipher::Default() {
    const auto& settings = platform::DeploymentSettings::Instance();
    return For(settings.Require("table_password"), settings.Require("table_salt"));
}

Bytes TableCipher::Encrypt(std::span<const std::uint8_t> plain) const {
    auto out = platform::AesCbcEncrypt(key_, iv_, plain);
    // A plain runtime_error, unlike in `Decrypt`: handlers of `TableFormatError` see only bad
    // input, not a failure to write.
    if (!out) throw std::runtime_error("table cipher failed");
    return std::move(*out);
}

Bytes TableCipher::Decrypt(std::span<const std::uint8_t> cipher) const {
    auto out = platform::AesCbcDecrypt(key_, iv_, cipher);
    if (!out) throw TableFormatError("body does not decipher (wrong password or damaged data)");
    return std::move(*out);
}

Bytes WrapEntry(const TableHeader& header, std::span<const std::uint8_t> plainBody,
                const TableCipher& cipher) {
    const Bytes body = cipher.Encrypt(plainBody);
    Bytes out;
    out.reserve(body.size() + 32);
    ByteWriter w(out);
    w.U8(kEntryMarker);
    w.Text("");
    // Remembers where the length goes; it is written as 0 here and patched once the entry is
    // complete.
    const std::size_t lengthAt = w.Size();
    w.I32(0);
    w.U8(kEncryptedMarker);
    w.U8(static_cast<std::uint8_t>(header.kind));
    w.U8(kTypeById);
    w.U32(header.valueType);
    if (header.kind == CollectionKind::Map) w.U32(header.keyType);
    w.I32(static_cast<std::int32_t>(body.size()));
    w.Append(body);
    w.U8(kTerminator);
    // Counts what follows the four length bytes, terminator included. A list with a 16-byte
    // enciphered body gives 1 + 1 + 1 + 4 + 4 + 16 + 1 = 28; a map gives 32, for its key type.
    w.PatchI32(lengthAt, static_cast<std::int32_t>(w.Size() - lengthAt - 4));
    return out;
}

Bytes UnwrapEntry(std::span<const std::uint8_t> file, const TableHeader& expected,
                  const TableCipher& cipher, std::vector<std::string>* notes) {
    auto note = [notes](std::string text) {
        if (notes)
            notes->push_back(std::move(text));
        else
            PLogger::Log(text);
    };
    ByteReader r(file);
    r.Expect(kEntryMarker, "entry marker");
    if (!r.Text().empty()) throw TableFormatError("entry has a tag");
    const std::int32_t length = r.I32();
    // The sign is tested before the cast, which would turn a negative length into a huge one.
    // Equality also rejects trailing bytes after the entry.
    if (length < 0 || static_cast<std::size_t>(length) != r.Remaining())
        throw TableFormatError("entry length does not match the file");
    // The encryption marker is absent from a plain entry: the collection kind follows the length.
    std::uint8_t kind = r.U8();
    if (kind == kObfuscatedMarker) throw TableFormatError("entry is obfuscated, not enciphered");
    const bool enciphered = kind == kEncryptedMarker;
    // With the marker present, the byte just read was not the kind, so the next one is.
    if (enciphered) kind = r.U8();
    if (kind != static_cast<std::uint8_t>(CollectionKind::Map) &&
        kind != static_cast<std::uint8_t>(CollectionKind::List))
        throw TableFormatError("entry holds an unknown " + KindName(kind));
    // A header that differs from the one asked for is logged; the body decides whether it reads.
    if (kind != static_cast<std::uint8_t>(expected.kind))
        note("table entry holds a " + KindName(kind) + ", expected a " +
                     KindName(static_cast<std::uint8_t>(expected.kind)));
    r.Expect(kTypeById, "type marker");
    if (const auto valueType = r.U32(); valueType != expected.valueType)
        note("table entry value type " + std::to_string(valueType) + " is not the expected " +
                     std::to_string(expected.valueType));
    // Goes by the kind found in the file, not the expected one, since that decides whether the
    // four key type bytes exist.
    if (kind == static_cast<std::uint8_t>(CollectionKind::Map)) {
        // The read sits in the initialiser so the bytes are consumed even when a list was expected
        // and no comparison is made.
        if (const auto keyType = r.U32(); expected.kind == CollectionKind::Map && keyType != expected.keyType)
            note("table entry key type " + std::to_string(keyType) + " is not the expected " +
                         std::to_string(expected.keyType));
    }
    if (!enciphered) {
        // Keeps the subtraction below from wrapping around at zero.
        if (r.Remaining() == 0) throw TableFormatError("entry has no terminator");
        const auto body = r.Take(r.Remaining() - 1);
        r.Expect(kTerminator, "terminator");
        // `Take` returns a view into `file`, so the body is copied for the caller to own.
        return Bytes(body.begin(), body.end());
    }
    const std::int32_t bodyLength = r.I32();
    // The extra 1 is the terminator: a body length of 16 needs exactly 17 bytes left.
    if (bodyLength < 0 || static_cast<std::size_t>(bodyLength) + 1 != r.Remaining())
        throw TableFormatError("body length does not match the entry");
    const auto body = r.Take(static_cast<std::size_t>(bodyLength));
    r.Expect(kTerminator, "terminator");
    return cipher.Decrypt(body);
}

} // namespace data
