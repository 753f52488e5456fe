#pragma once
// The JSON side of a table: one row object of a source, cell parsing by field
// type, and filling a record from its row through the record's field list.
// Every failure throws `TableError` naming the table, the row and the column.

#include "data/TableFields.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace data {

/// A JSON source that cannot be converted, with where it went wrong.
class TableError : public std::runtime_error {
public:
    TableError(std::string table, std::int64_t row, std::string column, const std::string& what);

    const std::string table;
    const std::int64_t row;   ///< 0-based row index; -1 when the error is not in a row
    const std::string column; ///< empty when the error is not in a column
};

/// Parses a cell text as a field type (decimal integers, a decimal number, text as is).
/// False when the text does not parse or the value does not fit.
bool ParseCell(std::string_view text, std::int32_t& out);
bool ParseCell(std::string_view text, std::int64_t& out);
bool ParseCell(std::string_view text, float& out);
inline bool ParseCell(std::string_view text, std::string& out) {
    out.assign(text);
    return true;
}

/// Expands an array column pattern for one element number ("opt_{:02}", 3 -> "opt_03").
std::string ExpandColumn(std::string_view pattern, int number);

/// One row object of a table source.
class Row {
public:
    Row(std::string_view table, std::int64_t index, const nlohmann::json& object)
        : table_(table), index_(index), object_(object) {}

    [[nodiscard]] bool Has(std::string_view column) const;
    /// The cell as text (a string as it stands, a number or bool as written).
    [[nodiscard]] std::string Text(std::string_view column) const;
    template <class T>
    [[nodiscard]] T Get(std::string_view column) const {
        T value{};
        Parse(column, value);
        return value;
    }
    template <class T>
    void Parse(std::string_view column, T& value) const;
    [[noreturn]] void Fail(std::string_view column, const std::string& what) const;

    [[nodiscard]] std::int64_t Index() const { return index_; }
    [[nodiscard]] std::string_view Table() const { return table_; }
    [[nodiscard]] const nlohmann::json& Object() const { return object_; }

private:
    template <class T>
    static const char* TypeName() {
        if constexpr (std::is_same_v<T, std::int32_t>)
            return "32-bit integer";
        else if constexpr (std::is_same_v<T, std::int64_t>)
            return "64-bit integer";
        else if constexpr (std::is_same_v<T, float>)
            return "number";
        else
            return "text";
    }
    std::string_view table_;
    std::int64_t index_;
    const nlohmann::json& object_;
};

template <class T>
void Row::Parse(std::string_view column, T& value) const {
    const std::string text = Text(column);
    if (!ParseCell(text, value)) Fail(column, "cell \"" + text + "\" is not a " + TypeName<T>());
}

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsGrid : std::false_type {};
template <class T>
struct IsGrid<Grid<T>> : std::true_type {};

template <class M>
void LoadColumn(const Row& row, std::string_view fieldName, const ColumnRule& rule, M& value) {
    if constexpr (IsVector<M>::value || std::is_same_v<M, TextList>) {
        const std::string pattern =
            rule.column.empty() ? std::string(fieldName) + "_{}" : std::string(rule.column);
        const std::size_t n = rule.count > 0 ? static_cast<std::size_t>(rule.count) : value.size();
        value.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            row.Parse(ExpandColumn(pattern, rule.first + static_cast<int>(i)), value[i]);
    } else if constexpr (IsGrid<M>::value) {
        row.Fail(fieldName, "a grid field is set by its table's Finish hook, not from a column");
    } else {
        row.Parse(rule.column.empty() ? fieldName : rule.column, value);
    }
}
} // namespace detail

/// Sets every column-bound field of a record from its row.
template <class R>
void LoadRecord(const Row& row, R& record) {
    ForEachField<R>([&](const auto& field) {
        if (field.rule.json) detail::LoadColumn(row, field.name, field.rule, record.*field.member);
    });
}

/// A one-line dump of a record's fields ("name=value, ..."), for debug output (defined in
/// data/TableDump.inl).
template <class R>
std::string DumpRecord(const R& record);

// The cells and columns of the field types the tables hold are parsed once, in data/TableRows.cpp.
#define VH_TABLE_CELL_TYPES(X) X(std::int32_t) X(std::int64_t) X(float) X(std::string)
// clang-format off
#define VH_TABLE_COLUMN_TYPES(X)                                                                             \
    VH_TABLE_CELL_TYPES(X)                                                                                   \
    X(std::vector<std::int32_t>) X(std::vector<std::int64_t>) X(std::vector<float>)                          \
    X(std::vector<std::string>) X(TextList)                                                                  \
    X(Grid<std::int32_t>) X(Grid<std::int64_t>) X(Grid<float>) X(Grid<std::string>)
// clang-format on
#define VH_EXTERN_TABLE_CELL(T) extern template void Row::Parse<T>(std::string_view, T&) const;
VH_TABLE_CELL_TYPES(VH_EXTERN_TABLE_CELL)
#undef VH_EXTERN_TABLE_CELL
#define VH_EXTERN_TABLE_COLUMN(M)                                                                            \
    extern template void detail::LoadColumn<M>(const Row&, std::string_view, const ColumnRule&, M&);
VH_TABLE_COLUMN_TYPES(VH_EXTERN_TABLE_COLUMN)
#undef VH_EXTERN_TABLE_COLUMN

} // namespace data
