/*
 * Turns JSON row objects into typed field values and reports where a conversion went wrong.
 * `FillRows` checks the source, clears the container and hands each array element to a callback as
 * a `Row`. The row gives a cell as text, a `ParseCell` overload converts it, and a failure leaves
 * as a `TableError` thrown by `Fail`. The templates which the header declares `extern` are
 * instantiated here, once for each listed type.
 */
#include "data/TableRows.h"

#include "data/TableDump.inl"
#include "data/TableLoad.h"
#include "platform/JsonText.h"
#include "platform/Text.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

namespace data {
namespace {

// `std::from_chars` accepts neither leading blanks nor a plus sign, so both are removed first. The
// whole remaining text must be consumed: "+5" gives 5, "12a" fails. On overflow `out` is
// unchanged, but after trailing characters it already holds the parsed part, so use it only on
// success.
template <class T>
bool ParseInteger(std::string_view text, T& out) {
    std::string_view s = platform::TrimSpace(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

std::string Describe(const std::string& table, std::int64_t row, const std::string& column,
                     const std::string& what) {
    std::string out = "table " + table;
    // Rows count from 0 in the code and from 1 in the message: index 4 reads "row 5". A negative
    // index or an empty column leaves its part out.
    if (row >= 0) out += ", row " + std::to_string(row + 1);
    if (!column.empty()) out += ", column \"" + column + "\"";
    return out + ": " + what;
}

} // namespace

// The base class is initialised first, so `Describe` has read the strings before they are moved
// into the members.
TableError::TableError(std::string table_, std::int64_t row_, std::string column_, const std::string& what)
    : std::runtime_error(Describe(table_, row_, column_, what)), table(std::move(table_)), row(row_),
      column(std::move(column_)) {}

bool ParseCell(std::string_view text, std::int32_t& out) {
    return ParseInteger(text, out);
}
bool ParseCell(std::string_view text, std::int64_t& out) {
    return ParseInteger(text, out);
}

bool ParseCell(std::string_view text, float& out) {
    std::string_view s = platform::TrimSpace(text);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // `from_chars` also reads "inf" and "nan"; the finite check refuses them. Parsing into `v`
    // keeps `out` untouched on every failure.
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

std::string ExpandColumn(std::string_view pattern, int number) {
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            const auto close = pattern.find('}', i);
            if (close != std::string_view::npos) {
                const std::string_view spec = pattern.substr(i + 1, close - i - 1);
                std::string digits = std::to_string(number);
                // Only a ":0" spec with a width pads: "{:03}" with 7 gives "007", and longer
                // numbers are not cut. Any other spec, such as "{}", inserts the plain number. A
                // brace that is never closed is copied as it stands.
                if (spec.size() >= 3 && spec.substr(0, 2) == ":0") {
                    std::size_t width = 0;
                    std::from_chars(spec.data() + 2, spec.data() + spec.size(), width);
                    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
                }
                out += digits;
                i = close + 1;
                continue;
            }
        }
        out += pattern[i++];
    }
    return out;
}

bool Row::Has(std::string_view column) const {
    return object_.find(std::string(column)) != object_.end();
}

std::string Row::Text(std::string_view column) const {
    const auto it = object_.find(std::string(column));
    if (it == object_.end()) Fail(column, "column is missing");
    const nlohmann::json& cell = *it;
    if (cell.is_string()) return cell.get<std::string>();
    // Numbers become text so that a cell holding 12 and one holding "12" take the same parsing
    // path. Null, arrays and objects are refused below.
    if (cell.is_number() || cell.is_boolean()) return platform::DumpJson(cell);
    Fail(column, std::string("cell is ") + cell.type_name() + ", not a value");
}

void Row::Fail(std::string_view column, const std::string& what) const {
    throw TableError(std::string(table_), index_, std::string(column), what);
}

#define VH_TABLE_CELL(T) template void Row::Parse<T>(std::string_view, T&) const;
VH_TABLE_CELL_TYPES(VH_TABLE_CELL)
#undef VH_TABLE_CELL
#define VH_TABLE_COLUMN(M)                                                                                   \
    template void detail::LoadColumn<M>(const Row&, std::string_view, const ColumnRule&, M&);
VH_TABLE_COLUMN_TYPES(VH_TABLE_COLUMN)
#undef VH_TABLE_COLUMN

void detail::FillRows(std::string_view tableName, const nlohmann::json& rows, void* container,
                      void (*clear)(void*), void (*add)(void*, const Row&)) {
    // Checked before the clear, so a source of the wrong shape leaves the container as it was. A
    // bad row found later leaves the rows added before it.
    if (!rows.is_array()) throw TableError(std::string(tableName), -1, "", "source is not a JSON array");
    clear(container);
    std::int64_t index = 0;
    for (const auto& object : rows) {
        // The row is built before its object is checked so that `Fail` can name its index.
        const Row row(tableName, index++, object);
        if (!object.is_object()) row.Fail("", "row is not a JSON object");
        add(container, row);
    }
}

void detail::DumpValue(std::string& out, std::int32_t v) {
    out += std::to_string(v);
}
void detail::DumpValue(std::string& out, std::int64_t v) {
    out += std::to_string(v);
}
void detail::DumpValue(std::string& out, float v) {
    std::ostringstream text; // as a stream writes it: six significant digits
    text << v;
    out += text.str();
}
void detail::DumpValue(std::string& out, const std::string& v) {
    out += '"';
    out += v;
    out += '"';
}

} // namespace data
