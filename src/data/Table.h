#pragma once
// One table: its rules struct (record, container kind, key, duplicate rule and
// optional hooks), the container it fills, the file body codec and the JSON
// loader, all derived from the record's field list.
//
// A table's rules struct, in namespace `table`, named after the table's file:
//
//     namespace table {
//     struct GlobalData {
//         using Record = SPEC_GLOBALDATA;
//         static constexpr data::TableKind kKind = data::TableKind::MapInt;
//         static constexpr std::string_view kKeyColumn = "global_index";   // optional
//         static std::int32_t Key(const Record& r) { return r.nGlobalIndex; }
//         // optional hooks:
//         // static bool Accept(const data::Row&);                    // false skips the row
//         // static void Finish(Record&, const data::Row&);           // derived fields
//         // static data::Duplicate OnDuplicate(const Key&, const Record& kept, const Record& repeated);
//         // static void Add(Container&, Record&&, const data::Row&); // replaces the default add
//     };
//     }
//
// Maps add each record under its key; a repeated key stops the conversion unless
// `OnDuplicate` says to keep the first. Lists append every record. The JSON loader
// (`FillTable`) is in data/TableLoad.h, so the table headers carry no JSON.

#include "data/OrderedMap.h"
#include "data/TableFile.h"
#include "data/TableFields.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace data {

class Row;

enum class TableKind { MapInt, MapText, List };

/// What a map loader does with a row whose key is already present.
enum class Duplicate {
    Stop,      ///< the conversion stops with the repeated key
    KeepFirst, ///< the later row is skipped
};

template <TableKind Kind, class R>
struct ContainerFor;
template <class R>
struct ContainerFor<TableKind::MapInt, R> {
    using type = OrderedMap<std::int32_t, R>;
    using key = std::int32_t;
};
template <class R>
struct ContainerFor<TableKind::MapText, R> {
    using type = OrderedMap<std::string, R>;
    using key = std::string;
};
template <class R>
struct ContainerFor<TableKind::List, R> {
    using type = std::vector<R>;
    using key = void;
};

template <class T>
using ContainerOf = typename ContainerFor<T::kKind, typename T::Record>::type;
template <class T>
using KeyOf = typename ContainerFor<T::kKind, typename T::Record>::key;

template <class T>
constexpr TableHeader HeaderOf() {
    TableHeader h;
    h.kind = T::kKind == TableKind::List ? CollectionKind::List : CollectionKind::Map;
    h.valueType = TypeIdOf<typename T::Record>();
    h.keyType = T::kKind == TableKind::MapInt    ? kTypeIdInt32
                : T::kKind == TableKind::MapText ? kTypeIdText
                                                 : 0;
    return h;
}

/// The plain body of a container: map = 0, 0, count, (key, record)...; list = 0, count, records...
template <class T>
Bytes EncodeBody(const ContainerOf<T>& container) {
    using R = typename T::Record;
    Bytes out;
    ByteWriter w(out);
    if constexpr (T::kKind == TableKind::List) {
        w.U8(0);
        w.I32(static_cast<std::int32_t>(container.size()));
        for (const auto& record : container)
            RecordSerializer<R>::Write(w, record);
    } else {
        w.U8(0);
        w.U8(0);
        w.I32(static_cast<std::int32_t>(container.size()));
        for (const auto& [key, record] : container) {
            if constexpr (T::kKind == TableKind::MapInt)
                w.I32(key);
            else
                w.Text(key);
            RecordSerializer<R>::Write(w, record);
        }
    }
    return out;
}

namespace detail {
/// The markers and the row count that open a plain body.
template <class T>
std::size_t ReadBodyHead(ByteReader& r) {
    if constexpr (T::kKind == TableKind::List) {
        r.Expect(0, "list marker");
        return r.Count(1);
    } else {
        r.Expect(0, "map marker");
        r.Expect(0, "map marker");
        return r.Count(T::kKind == TableKind::MapInt ? 4 : 1);
    }
}
/// A map row's key.
template <class T>
void ReadKey(ByteReader& r, KeyOf<T>& key) {
    if constexpr (T::kKind == TableKind::MapInt)
        key = r.I32();
    else
        r.TextInto(key);
}
/// The failures found after the last row, in the order a body is checked.
inline void CheckBodyEnd(bool keysUnique, std::size_t bytesLeft) {
    if (!keysUnique) throw TableFormatError("repeated key in the file");
    if (bytesLeft != 0) throw TableFormatError("data after the last entry");
}
} // namespace detail

/// Reads a plain body into a fresh container; throws TableFormatError on damage.
/// (data/TableSplit.h reads a large body in row ranges on several threads to the same end.)
template <class T>
ContainerOf<T> DecodeBody(std::span<const std::uint8_t> body) {
    using R = typename T::Record;
    ContainerOf<T> out;
    ByteReader r(body);
    const std::size_t n = detail::ReadBodyHead<T>(r);
    bool keysUnique = true;
    // Each row is read in place, into a fresh entry at the end.
    if constexpr (T::kKind == TableKind::List) {
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            RecordSerializer<R>::ReadInto(r, out.emplace_back());
    } else {
        out.ReserveEntries(n);
        for (std::size_t i = 0; i < n; ++i) {
            auto& entry = out.AppendDefaultUnindexed();
            detail::ReadKey<T>(r, entry.first);
            RecordSerializer<R>::ReadInto(r, entry.second);
        }
        keysUnique = out.BuildIndex();
    }
    detail::CheckBodyEnd(keysUnique, r.Remaining());
    return out;
}

/// The whole table file of a container.
template <class T>
Bytes EncodeTable(const ContainerOf<T>& container, const TableCipher& cipher) {
    return WrapEntry(HeaderOf<T>(), EncodeBody<T>(container), cipher);
}

/// A container read from a whole table file; throws TableFormatError on damage. Header
/// notes go to `notes` when given (see UnwrapEntry).
template <class T>
ContainerOf<T> DecodeTable(std::span<const std::uint8_t> file, const TableCipher& cipher,
                           std::vector<std::string>* notes = nullptr) {
    const Bytes body = UnwrapEntry(file, HeaderOf<T>(), cipher, notes);
    return DecodeBody<T>(body);
}

namespace detail {
template <class K>
std::string KeyText(const K& key) {
    if constexpr (std::is_same_v<K, std::string>)
        return key;
    else
        return std::to_string(key);
}
} // namespace detail

} // namespace data
