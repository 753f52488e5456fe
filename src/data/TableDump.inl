// Debug dump of a record through its field list (`DumpRecord`, declared in data/TableRows.h)
// and of a table's rows (`DumpTable`, declared in data/TableLoad.h; instantiated for the
// catalogue in data/TableConvert*.cpp). The values of the field types are written once, in
// data/TableRows.cpp.
#pragma once

#include "data/TableLoad.h"

#include <cstdint>
#include <string>
#include <vector>

namespace data::detail {

/// Appends a value as the dump shows it: numbers as a stream writes them, texts in quotes.
void DumpValue(std::string& out, std::int32_t v);
void DumpValue(std::string& out, std::int64_t v);
void DumpValue(std::string& out, float v);
void DumpValue(std::string& out, const std::string& v);
/// Arrays and text lists: "[a, b]".
template <class T>
void DumpValue(std::string& out, const std::vector<T>& v) {
    out += '[';
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (i) out += ", ";
        DumpValue(out, v[i]);
    }
    out += ']';
}
/// Grids: "<rows>x<columns>[cells row by row]".
template <class T>
void DumpValue(std::string& out, const Grid<T>& v) {
    DumpValue(out, v.rows);
    out += 'x';
    DumpValue(out, v.cols);
    DumpValue(out, v.cells);
}

} // namespace data::detail

template <class R>
std::string data::DumpRecord(const R& record) {
    std::string out;
    if constexpr (std::is_same_v<R, std::string>) {
        detail::DumpValue(out, record);
    } else {
        bool first = true;
        out += R::kTypeName;
        out += " {";
        ForEachField<R>([&](const auto& field) {
            out += first ? " " : ", ";
            out += field.name;
            out += '=';
            detail::DumpValue(out, record.*field.member);
            first = false;
        });
        out += " }";
    }
    return out;
}

template <class T>
std::vector<std::string> data::DumpTable(const ContainerOf<T>& container) {
    std::vector<std::string> out;
    out.reserve(container.size());
    if constexpr (T::kKind == TableKind::List) {
        for (const auto& record : container)
            out.push_back(DumpRecord(record));
    } else {
        for (const auto& [key, record] : container)
            out.push_back(detail::KeyText(key) + " " + DumpRecord(record));
    }
    return out;
}
