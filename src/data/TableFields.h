#pragma once
// The field list of a table record: one declaration per record class lists its
// fields in file order with their JSON columns. The file codec, the JSON column
// loader and the debug dump all walk this one list.
//
//     struct SPEC_GLOBALDATA {
//         std::int32_t nGlobalIndex = 0;
//         std::string GlobalValue;
//         VH_FIELDS(SPEC_GLOBALDATA,
//                   VH_FIELD(nGlobalIndex, Column("global_index")),
//                   VH_FIELD(GlobalValue, Column("global_value")))
//     };
//
// A field without a rule reads the column of its own name. Arrays read numbered
// columns (see `Columns`), as many as the array holds after construction.

#include "data/TableCodec.h"

#include <string_view>
#include <type_traits>

namespace data {

/// Where a field comes from in the JSON source and whether the file carries it.
struct ColumnRule {
    /// Scalar: the column name (empty: the field name). Array: the column pattern,
    /// where "{}" stands for the element number and "{:0N}" for the number padded
    /// with zeros to N digits (empty: the field name followed by "_{}").
    std::string_view column;
    /// Number of the first element of an array.
    int first = 1;
    /// Number of array elements to read; 0 means as many as the array holds.
    int count = 0;
    /// Set by the JSON loader from its column(s); when false, the table's own
    /// `Finish` hook (or nothing) sets it.
    bool json = true;
    /// Written to and read from the table file; when false, the field keeps its
    /// constructor value after a load.
    bool file = true;
};

/// The column of a scalar field.
constexpr ColumnRule Column(std::string_view name) {
    return {.column = name};
}
/// The numbered columns of an array field, e.g. Columns("reward_{:02}") or Columns("param{}", 1, 5).
constexpr ColumnRule Columns(std::string_view pattern, int first = 1, int count = 0) {
    return {.column = pattern, .first = first, .count = count};
}
/// A field the loader does not read from a column (the table's `Finish` hook sets it).
constexpr ColumnRule NoColumn() {
    return {.column = {}, .json = false};
}
/// A field the table file does not carry; it keeps its constructor value after a load.
constexpr ColumnRule NotInFile() {
    return {.column = {}, .json = false, .file = false};
}

template <class C, class M>
struct Field {
    using Class = C;
    using Member = M;
    std::string_view name;
    M C::*member;
    ColumnRule rule;
};

template <class C, class M>
constexpr Field<C, M> MakeField(std::string_view name, M C::*member, ColumnRule rule = {}) {
    return {name, member, rule};
}

namespace detail {
/// Calls `f(field)` for each field, in order (the walk `VH_FIELDS` declares).
template <class F, class... Fields>
constexpr void CallForEachField(F& f, const Fields&... fields) {
    (f(fields), ...);
}
} // namespace detail

/// Calls `f(field)` for every field of record `R`, in file order.
template <class R, class F>
constexpr void ForEachField(F&& f) {
    R::VisitFields(f);
}

/// The 32-bit identifier of a value type in the entry header.
template <class R>
constexpr std::uint32_t TypeIdOf() {
    if constexpr (std::is_same_v<R, std::string>)
        return kTypeIdText;
    else
        return SuperFastHash(R::kTypeName);
}

/// The serialiser of one record class: write, read (a new record from its
/// constructor), read-into (an existing record) and skip.
template <class R>
struct RecordSerializer {
    static void Write(ByteWriter& w, const R& record) {
        if constexpr (std::is_same_v<R, std::string>) {
            w.Text(record);
        } else {
            ForEachField<R>([&](const auto& field) {
                using M = typename std::decay_t<decltype(field)>::Member;
                if (field.rule.file) FieldCodec<M>::Write(w, record.*field.member);
            });
        }
    }
    static void ReadInto(ByteReader& r, R& record) {
        if constexpr (std::is_same_v<R, std::string>) {
            r.TextInto(record);
        } else {
            ForEachField<R>([&](const auto& field) {
                using M = typename std::decay_t<decltype(field)>::Member;
                if (field.rule.file) FieldCodec<M>::Read(r, record.*field.member);
            });
        }
    }
    static R Read(ByteReader& r) {
        R record{};
        ReadInto(r, record);
        return record;
    }
    /// Passes over a record with the checks `ReadInto` makes.
    static void Skip(ByteReader& r) {
        if constexpr (std::is_same_v<R, std::string>) {
            r.SkipText();
        } else {
            ForEachField<R>([&](const auto& field) {
                using M = typename std::decay_t<decltype(field)>::Member;
                if (field.rule.file) FieldCodec<M>::Skip(r);
            });
        }
    }
};

} // namespace data

/// Declares the field list of a record class (inside the class): `VisitFields(f)` calls `f`
/// with each field in order. The fields are passed as arguments, not built into a tuple, so
/// a walk instantiates one call and no tuple of the record's field types.
#define VH_FIELDS(T, ...)                                                                                    \
    static constexpr std::string_view kTypeName = #T;                                                        \
    /* A template, so the fields are named only where a codec walks them. */                                \
    template <class Self = T, class F>                                                                       \
    static constexpr void VisitFields(F& f) {                                                                \
        ::data::detail::CallForEachField(f, __VA_ARGS__);                                                    \
    }

/// One field of a `VH_FIELDS` list: the member, then optionally its `ColumnRule`.
#define VH_FIELD(member, ...) ::data::MakeField(#member, &Self::member __VA_OPT__(, ) __VA_ARGS__)
