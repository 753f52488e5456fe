// Debug dump of a record through its field list (included by TableRows.h).
#pragma once

#include <sstream>

namespace data::detail {

inline void DumpValue(std::ostringstream& out, const std::string& v) {
    out << '"' << v << '"';
}
template <class T>
void DumpValue(std::ostringstream& out, const T& v) {
    if constexpr (IsVector<T>::value || std::is_same_v<T, TextList>) {
        out << '[';
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i) out << ", ";
            DumpValue(out, v[i]);
        }
        out << ']';
    } else if constexpr (IsGrid<T>::value) {
        out << v.rows << 'x' << v.cols << '[';
        for (std::size_t i = 0; i < v.cells.size(); ++i) {
            if (i) out << ", ";
            DumpValue(out, v.cells[i]);
        }
        out << ']';
    } else {
        out << v;
    }
}

} // namespace data::detail

template <class R>
std::string data::DumpRecord(const R& record) {
    std::ostringstream out;
    if constexpr (std::is_same_v<R, std::string>) {
        detail::DumpValue(out, record);
    } else {
        bool first = true;
        out << R::kTypeName << " {";
        ForEachField<R>([&](const auto& field) {
            out << (first ? " " : ", ") << field.name << '=';
            detail::DumpValue(out, record.*field.member);
            first = false;
        });
        out << " }";
    }
    return out.str();
}
