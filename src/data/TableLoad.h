#pragma once
// The JSON loader of a table: fills its container from the rows of its source by
// the table's rules (see data/Table.h). The catalogue's tables are converted in
// data/TableConvert*.cpp and read in data/TableRead*.cpp; the declarations at the end
// keep other units from compiling their loaders, dumps and codecs again.

#include "data/Catalogue.h"
#include "data/Table.h"
#include "data/TableRows.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace data {

namespace detail {
/// The walk of a JSON source for `FillTable`, the same for every table: fails unless the
/// source is an array, empties the container (`clear`), then hands each row to `add` in
/// order, failing at a row that is not an object.
void FillRows(std::string_view tableName, const nlohmann::json& rows, void* container, void (*clear)(void*),
              void (*add)(void*, const Row&));

/// One row of a table's source into its container, by the table's rules.
template <class T>
void AddRow(ContainerOf<T>& container, const Row& row) {
    using R = typename T::Record;
    if constexpr (requires { T::Accept(row); }) {
        if (!T::Accept(row)) return;
    }
    R record{};
    if constexpr (requires { T::Make(row); })
        record = T::Make(row);
    else
        LoadRecord(row, record);
    if constexpr (requires { T::Finish(record, row); }) T::Finish(record, row);

    if constexpr (requires { T::Add(container, std::move(record), row); }) {
        T::Add(container, std::move(record), row);
    } else if constexpr (T::kKind == TableKind::List) {
        container.push_back(std::move(record));
    } else {
        KeyOf<T> key = [&] {
            if constexpr (requires { T::Key(record, row); })
                return KeyOf<T>(T::Key(record, row));
            else
                return KeyOf<T>(T::Key(record));
        }();
        if (const R* kept = container.Find(key)) {
            Duplicate action = Duplicate::Stop;
            if constexpr (requires { T::OnDuplicate(key, *kept, record); })
                action = T::OnDuplicate(key, *kept, record);
            if (action == Duplicate::KeepFirst) return;
            std::string column;
            if constexpr (requires { T::kKeyColumn; }) column = std::string(T::kKeyColumn);
            row.Fail(column, "repeated key \"" + detail::KeyText(key) + "\"");
        }
        container.TryAdd(std::move(key), std::move(record));
    }
}
} // namespace detail

/// Fills a table's container from the rows of its JSON source (the common loader
/// rules: empty first, one record per row in order, columns by the field list,
/// key and duplicate rule of the table). Throws TableError.
template <class T>
void FillTable(std::string_view tableName, const nlohmann::json& rows, ContainerOf<T>& container) {
    detail::FillRows(
        tableName, rows, &container,
        [](void* target) {
            auto& c = *static_cast<ContainerOf<T>*>(target);
            if constexpr (T::kKind == TableKind::List)
                c.clear();
            else
                c.Clear();
        },
        [](void* target, const Row& row) { detail::AddRow<T>(*static_cast<ContainerOf<T>*>(target), row); });
}

/// The dump of a table's rows in order, one line a row: a list's `DumpRecord`, a map's key,
/// a space and `DumpRecord` (defined in data/TableDump.inl; for tests and debug output).
template <class T>
std::vector<std::string> DumpTable(const ContainerOf<T>& container);

/// Rules of a table whose record class is not built yet: its source must stay
/// empty until it is.
template <class R, TableKind Kind>
struct PendingTable {
    using Record = R;
    static constexpr TableKind kKind = Kind;
    static void Add(typename ContainerFor<Kind, R>::type&, R&&, const Row& row) {
        row.Fail("", "this table has no loader yet; its source must be an empty array");
    }
};

} // namespace data

// The catalogue's loaders, dumps and codecs are compiled in data/TableRead*.cpp and data/TableConvert*.cpp.
#define VH_TABLE_EXTERN_LOADER(name, field, loader, kind, record)                                            \
    extern template void data::FillTable<table::name>(std::string_view, const nlohmann::json&,               \
                                                      data::ContainerOf<table::name>&);                      \
    extern template std::vector<std::string> data::DumpTable<table::name>(                                   \
        const data::ContainerOf<table::name>&);                                                              \
    extern template data::Bytes data::EncodeBody<table::name>(const data::ContainerOf<table::name>&);        \
    extern template data::Bytes data::EncodeTable<table::name>(const data::ContainerOf<table::name>&,        \
                                                               const data::TableCipher&);                    \
    extern template data::ContainerOf<table::name> data::DecodeBody<table::name>(                            \
        std::span<const std::uint8_t>);
VH_TABLES(VH_TABLE_EXTERN_LOADER)
#undef VH_TABLE_EXTERN_LOADER
