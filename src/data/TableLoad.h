#pragma once
// The JSON loader of a table: fills its container from the rows of its source by
// the table's rules (see data/Table.h). The catalogue's tables are converted in
// data/TableConvert*.cpp; the declarations below keep other units from compiling
// the loaders again.

#include "data/Catalogue.h"
#include "data/Table.h"
#include "data/TableRows.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace data {

/// Fills a table's container from the rows of its JSON source (the common loader
/// rules: empty first, one record per row in order, columns by the field list,
/// key and duplicate rule of the table). Throws TableError.
template <class T>
void FillTable(std::string_view tableName, const nlohmann::json& rows, ContainerOf<T>& container) {
    using R = typename T::Record;
    if (!rows.is_array()) throw TableError(std::string(tableName), -1, "", "source is not a JSON array");
    if constexpr (T::kKind == TableKind::List)
        container.clear();
    else
        container.Clear();
    std::int64_t index = 0;
    for (const auto& object : rows) {
        const Row row(tableName, index++, object);
        if (!object.is_object()) row.Fail("", "row is not a JSON object");
        if constexpr (requires { T::Accept(row); }) {
            if (!T::Accept(row)) continue;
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
                if (action == Duplicate::KeepFirst) continue;
                std::string column;
                if constexpr (requires { T::kKeyColumn; }) column = std::string(T::kKeyColumn);
                row.Fail(column, "repeated key \"" + detail::KeyText(key) + "\"");
            }
            container.TryAdd(std::move(key), std::move(record));
        }
    }
}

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

#define VH_TABLE_EXTERN_LOADER(name, field, loader)                                                          \
    extern template void data::FillTable<table::name>(std::string_view, const nlohmann::json&,             \
                                                      data::ContainerOf<table::name>&);
VH_TABLES(VH_TABLE_EXTERN_LOADER)
#undef VH_TABLE_EXTERN_LOADER
