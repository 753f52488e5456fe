#pragma once
// The table file: one entry holding one map or list, enciphered with AES-128-CBC
// (PKCS#7) under a key and IV derived by PBKDF2-HMAC-SHA1 (50 iterations) from
// the table-file password and a 15-byte salt.
//
// Entry: 126, tag (empty text), int32 length of the rest, 127 (enciphered; absent
// from a plain entry, whose body then runs to the terminator),
// collection kind (82 map, 83 list), 255, int32 value type, [int32 key type],
// int32 body length, enciphered body, 123.

#include "data/TableCodec.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace data {

enum class CollectionKind : std::uint8_t { Map = 82, List = 83 };

struct TableHeader {
    CollectionKind kind = CollectionKind::List;
    std::uint32_t valueType = 0;
    std::uint32_t keyType = 0; ///< maps only
};

/// Key and IV of the table files for one password and salt. Derivation runs once
/// per password: `For` caches the result.
class TableCipher {
public:
    TableCipher(std::string_view password, std::span<const std::uint8_t> salt);

    /// The cipher of a password and salt, derived on first use and kept.
    static std::shared_ptr<const TableCipher> For(std::string_view password, std::string_view salt);
    /// The cipher of the deployment settings "table_password" and "table_salt".
    /// Throws std::runtime_error naming the setting when one is missing.
    static std::shared_ptr<const TableCipher> Default();

    [[nodiscard]] Bytes Encrypt(std::span<const std::uint8_t> plain) const;
    /// Throws TableFormatError on a body that does not decipher (wrong password, damage).
    [[nodiscard]] Bytes Decrypt(std::span<const std::uint8_t> cipher) const;

private:
    std::uint8_t key_[16];
    std::uint8_t iv_[16];
};

/// Builds the whole file from a plain body (see TableCodec for the body layout).
[[nodiscard]] Bytes WrapEntry(const TableHeader& header, std::span<const std::uint8_t> plainBody,
                              const TableCipher& cipher);

/// Checks the entry's framing and returns its plain body: deciphered when the entry
/// is marked enciphered, as it stands when the marker is absent. A collection kind or
/// type identifier other than the expected one is written to the debug log, or added to
/// `notes` when given (a load on several threads logs them afterwards, in table order); the
/// body then reads or fails on its own. Throws TableFormatError on broken framing or damage.
[[nodiscard]] Bytes UnwrapEntry(std::span<const std::uint8_t> file, const TableHeader& expected,
                                const TableCipher& cipher, std::vector<std::string>* notes = nullptr);

} // namespace data
