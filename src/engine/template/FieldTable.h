#pragma once
// Field tables: each serialisable type lists its fields once, and every template codec walks that
// list. A type opts in with a static template member
//
//     template <class T> static void Fields(FieldTable<T>& f) { f.Add("size", &BoxCollider2D::size); }
//
// (a template so that a derived type can first call its base's Fields on its own table).

#include "engine/Math.h"
#include "engine/render/Color.h"
#include "engine/template/FieldDecl.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;
class Template;
template <class T>
class Handle;

using Json = nlohmann::json;

/// @brief What reading a field may need beyond its JSON: references inside the template are bound
/// once the whole tree exists.
class FieldReader {
public:
    /// Binds later: `bind` gets the object at `path` below the template's root ("" is the root),
    /// or null when there is none.
    virtual void DeferObject(std::string path, std::function<void(GameObject*)> bind) = 0;

protected:
    ~FieldReader() = default;
};

/// @brief What writing a field may need: the path of a referenced object.
class FieldWriter {
public:
    /// The path of `object` below the root being written, or empty (null) when outside of it.
    [[nodiscard]] virtual std::optional<std::string> PathOf(const GameObject* object) const = 0;

protected:
    ~FieldWriter() = default;
};

template <class V>
struct FieldCodec; // specialised per value kind below and in TemplateFields.h

template <class T>
class FieldTable;

template <class V>
concept HasFields = requires(FieldTable<V>& table) {
    V::template Fields<V>(table);
};

namespace detail {
class FieldList;
template <class V>
const FieldList* RecordList();

/// What the reference check needs to know of a value kind: whether it is a handle (or a list of
/// handles), and the fields of a record it holds (or holds a list of).
template <class V>
struct FieldShape {
    static constexpr bool kReference = false;
    static constexpr bool kTemplatePath = false;
    static constexpr const FieldList* (*kRecord)() = nullptr;
};
template <class T>
struct FieldShape<Handle<T>> {
    static constexpr bool kReference = true;
    static constexpr bool kTemplatePath = false;
    static constexpr const FieldList* (*kRecord)() = nullptr;
};
template <>
struct FieldShape<TemplateRef> {
    static constexpr bool kReference = false;
    static constexpr bool kTemplatePath = true;
    static constexpr const FieldList* (*kRecord)() = nullptr;
};
template <HasFields V>
struct FieldShape<V> {
    static constexpr bool kReference = false;
    static constexpr bool kTemplatePath = false;
    static constexpr const FieldList* (*kRecord)() = &RecordList<V>;
};
template <class V>
struct FieldShape<std::vector<V>> : FieldShape<V> {};
template <class V, std::size_t N>
struct FieldShape<std::array<V, N>> : FieldShape<V> {};
template <class V>
struct FieldShape<std::shared_ptr<V>> : FieldShape<V> {};

/// The codec of one value kind, type-erased to the value's address: one copy per kind of value,
/// shared by every field of that kind in every table.
template <class V>
void ReadValue(void* value, const Json& json, FieldReader& reader) {
    FieldCodec<V>::Read(json, *static_cast<V*>(value), reader);
}
template <class V>
Json WriteValue(const void* value, const FieldWriter& writer) {
    return FieldCodec<V>::Write(*static_cast<const V*>(value), writer);
}

/// @brief One field of a table, type-erased: a data member reaches its value's address through a
/// tiny accessor and reads and writes it through the codec of its kind; a property goes through
/// its getter and setter.
struct FieldEntry {
    std::string name;
    void* (*at)(const FieldEntry&, void* object) = nullptr; ///< null for a property
    void (*readValue)(void*, const Json&, FieldReader&) = nullptr;
    Json (*writeValue)(const void*, const FieldWriter&) = nullptr;
    unsigned char member[sizeof(int FieldReader::*)] = {}; ///< the member pointer, as its bytes
    std::function<void(void*, const Json&, FieldReader&)> readProperty;
    std::function<Json(const void*, const FieldWriter&)> writeProperty;
    bool reference = false; ///< a handle, or a list of handles
    bool templatePath = false; ///< a path to another template (TemplateRef), or a list of them
    /// Why a template may leave this reference unset; empty when every template must give it.
    std::string optional;
    const FieldList* (*record)() = nullptr; ///< the fields of the record it holds, if any
};

/// @brief The ordered fields of one type, type-erased: the reading and writing loops are compiled
/// once, in engine/template/Template.cpp.
class FieldList {
public:
    FieldList() = default;
    FieldList(const FieldList&) = default;
    FieldList& operator=(const FieldList&) = default;
    FieldList(FieldList&&) noexcept = default;
    FieldList& operator=(FieldList&&) noexcept = default;
    /// Out of line, so that no table's destruction inlines the entries' clean-up.
    ~FieldList();
    void Add(FieldEntry field);
    /// A data member: `member` points at its member pointer (of FieldEntry::member's size).
    void AddMember(std::string_view name, void* (*at)(const FieldEntry&, void*),
                   void (*readValue)(void*, const Json&, FieldReader&),
                   Json (*writeValue)(const void*, const FieldWriter&), const void* member,
                   bool reference, const FieldList* (*record)(), std::string_view optional,
                   bool templatePath = false);
    /// Reads every field present in `json`; absent fields keep their values.
    void Read(void* object, const Json& json, FieldReader& reader) const;
    /// Writes every field, in table order.
    void Write(const void* object, Json& json, const FieldWriter& writer) const;
    [[nodiscard]] const std::vector<FieldEntry>& Entries() const { return fields_; }
    [[nodiscard]] bool Has(std::string_view name) const;

private:
    std::vector<FieldEntry> fields_;
};
} // namespace detail

/// @brief The ordered fields of one type, each with a reader and a writer.
///
/// The table is a typed face over a type-erased list (detail::FieldList): a data member keeps its
/// member pointer and a tiny accessor, and its value goes through the codec of its kind, so the
/// codecs are compiled once per value kind rather than once per field.
template <class T>
class FieldTable {
public:
    using Field = detail::FieldEntry;

    /// A data member of T or of one of its bases. The name is a view whose text the list copies,
    /// which keeps each call in a Fields function small.
    template <class V, class B>
    requires std::is_base_of_v<B, T> FieldTable& Add(std::string_view name, V B::*member) {
        return AddMember(name, member, {});
    }

    /// A reference member that a template may leave unset, with the reason (engine::Optional).
    template <class V, class B>
    requires std::is_base_of_v<B, T> FieldTable& Add(std::string_view name, V B::*member, Optional optional) {
        static_assert(detail::FieldShape<V>::kReference, "only a reference field is declared optional");
        return AddMember(name, member, optional.reason);
    }

    /// A value reached through a getter and a setter (properties with side effects).
    template <class V>
    FieldTable& Add(std::string name, std::function<V(const T&)> get, std::function<void(T&, V)> set) {
        Field field;
        field.name = std::move(name);
        field.readProperty = [set](void* object, const Json& json, FieldReader& reader) {
            V value{};
            FieldCodec<V>::Read(json, value, reader);
            set(*static_cast<T*>(object), std::move(value));
        };
        field.writeProperty = [get](const void* object, const FieldWriter& writer) {
            return FieldCodec<V>::Write(get(*static_cast<const T*>(object)), writer);
        };
        field.reference = detail::FieldShape<V>::kReference;
        field.templatePath = detail::FieldShape<V>::kTemplatePath;
        field.record = detail::FieldShape<V>::kRecord;
        list_.Add(std::move(field));
        return *this;
    }

    /// Reads every field present in `json`; absent fields keep their values.
    void Read(T& object, const Json& json, FieldReader& reader) const { list_.Read(&object, json, reader); }
    /// Writes every field, in table order.
    void Write(const T& object, Json& json, const FieldWriter& writer) const {
        list_.Write(&object, json, writer);
    }

    [[nodiscard]] const std::vector<Field>& Fields() const { return list_.Entries(); }
    [[nodiscard]] bool Has(std::string_view name) const { return list_.Has(name); }
    [[nodiscard]] const detail::FieldList& List() const { return list_; }

private:
    template <class V, class B>
    FieldTable& AddMember(std::string_view name, V B::*member, std::string_view optional) {
        V T::*own = member;
        static_assert(sizeof(own) == sizeof(Field::member), "a data member pointer of another size");
        list_.AddMember(name, &MemberAt<V>, &detail::ReadValue<V>, &detail::WriteValue<V>, &own,
                        detail::FieldShape<V>::kReference, detail::FieldShape<V>::kRecord, optional,
                        detail::FieldShape<V>::kTemplatePath);
        return *this;
    }

    template <class V>
    static void* MemberAt(const Field& field, void* object) {
        V T::*own;
        std::memcpy(&own, field.member, sizeof(own));
        return &(static_cast<T*>(object)->*own);
    }

    detail::FieldList list_;
};

/// The one table of a type with fields, built on first use.
template <HasFields T>
const FieldTable<T>& FieldsOf() {
    static const FieldTable<T> table = [] {
        FieldTable<T> t;
        T::template Fields<T>(t);
        return t;
    }();
    return table;
}

namespace detail {
template <class V>
const FieldList* RecordList() {
    return &FieldsOf<V>().List();
}
} // namespace detail

// --- Codecs of plain values ----------------------------------------------------------------------

template <class V>
requires(std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) struct FieldCodec<V> {
    static void Read(const Json& json, V& value, FieldReader&) {
        if (!json.is_number()) throw TemplateError("expected a number");
        value = json.get<V>();
    }
    static Json Write(const V& value, const FieldWriter&) { return value; }
};

template <>
struct FieldCodec<bool> {
    static void Read(const Json& json, bool& value, FieldReader&) {
        if (!json.is_boolean()) throw TemplateError("expected true or false");
        value = json.get<bool>();
    }
    static Json Write(bool value, const FieldWriter&) { return value; }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& json, std::string& value, FieldReader&) {
        if (!json.is_string()) throw TemplateError("expected a text");
        value = json.get<std::string>();
    }
    static Json Write(const std::string& value, const FieldWriter&) { return value; }
};

/// Raw JSON values (arguments of bound methods) pass through unchanged.
template <>
struct FieldCodec<Json> {
    static void Read(const Json& json, Json& value, FieldReader&) { value = json; }
    static Json Write(const Json& value, const FieldWriter&) { return value; }
};

/// Enumerations are written as their numbers.
template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static void Read(const Json& json, E& value, FieldReader&) {
        if (!json.is_number_integer()) throw TemplateError("expected an enumeration number");
        value = static_cast<E>(json.get<std::underlying_type_t<E>>());
    }
    static Json Write(E value, const FieldWriter&) { return static_cast<std::underlying_type_t<E>>(value); }
};

namespace detail {
/// Reads an array of exactly `count` numbers into `out`.
void ReadFloats(const Json& json, float* out, std::size_t count);
} // namespace detail

template <>
struct FieldCodec<Vec2> {
    static void Read(const Json& json, Vec2& v, FieldReader&) {
        float f[2];
        detail::ReadFloats(json, f, 2);
        v = {f[0], f[1]};
    }
    static Json Write(Vec2 v, const FieldWriter&) { return Json::array({v.x, v.y}); }
};

template <>
struct FieldCodec<Vec3> {
    static void Read(const Json& json, Vec3& v, FieldReader&) {
        float f[3];
        detail::ReadFloats(json, f, 3);
        v = {f[0], f[1], f[2]};
    }
    static Json Write(Vec3 v, const FieldWriter&) { return Json::array({v.x, v.y, v.z}); }
};

/// Colours as [r, g, b, a] floats, or a packed "RRGGBBAA" / "RRGGBB" hex text.
template <>
struct FieldCodec<Color> {
    static void Read(const Json& json, Color& c, FieldReader&) {
        if (json.is_string()) {
            const std::string text = json.get<std::string>();
            if ((text.size() != 6 && text.size() != 8) ||
                text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
                throw TemplateError("expected a colour as RRGGBB or RRGGBBAA");
            std::uint32_t packed = static_cast<std::uint32_t>(std::stoul(text, nullptr, 16));
            if (text.size() == 6) packed = (packed << 8) | 0xffu;
            c = Color::FromRgba(packed);
            return;
        }
        float f[4];
        detail::ReadFloats(json, f, 4);
        c = {f[0], f[1], f[2], f[3]};
    }
    static Json Write(Color c, const FieldWriter&) { return Json::array({c.r, c.g, c.b, c.a}); }
};

template <class V>
struct FieldCodec<std::vector<V>> {
    static void Read(const Json& json, std::vector<V>& list, FieldReader& reader) {
        if (!json.is_array()) throw TemplateError("expected an array");
        list.clear();
        list.resize(json.size());
        // Element addresses must stay put: deferred references bind into them later.
        for (std::size_t i = 0; i < json.size(); ++i)
            FieldCodec<V>::Read(json[i], list[i], reader);
    }
    static Json Write(const std::vector<V>& list, const FieldWriter& writer) {
        Json out = Json::array();
        for (const V& v : list)
            out.push_back(FieldCodec<V>::Write(v, writer));
        return out;
    }
};

template <class V, std::size_t N>
struct FieldCodec<std::array<V, N>> {
    static void Read(const Json& json, std::array<V, N>& list, FieldReader& reader) {
        if (!json.is_array() || json.size() != N)
            throw TemplateError("expected an array of " + std::to_string(N));
        for (std::size_t i = 0; i < N; ++i)
            FieldCodec<V>::Read(json[i], list[i], reader);
    }
    static Json Write(const std::array<V, N>& list, const FieldWriter& writer) {
        Json out = Json::array();
        for (const V& v : list)
            out.push_back(FieldCodec<V>::Write(v, writer));
        return out;
    }
};

/// Records with their own field table are JSON objects.
template <HasFields V>
struct FieldCodec<V> {
    static void Read(const Json& json, V& value, FieldReader& reader) {
        FieldsOf<V>().Read(value, json, reader);
    }
    static Json Write(const V& value, const FieldWriter& writer) {
        Json out = Json::object();
        FieldsOf<V>().Write(value, out, writer);
        return out;
    }
};

/// A shared record with its own field table: null, or a JSON object read into a record of
/// its own (a record shared with another holder is never written through).
template <HasFields V>
struct FieldCodec<std::shared_ptr<V>> {
    static void Read(const Json& json, std::shared_ptr<V>& value, FieldReader& reader) {
        if (json.is_null()) {
            value.reset();
            return;
        }
        auto own = value ? std::make_shared<V>(*value) : std::make_shared<V>();
        FieldsOf<V>().Read(*own, json, reader);
        value = std::move(own);
    }
    static Json Write(const std::shared_ptr<V>& value, const FieldWriter& writer) {
        return value ? FieldCodec<V>::Write(*value, writer) : Json(nullptr);
    }
};

/// The codecs of the common value kinds, compiled once in engine/template/FieldValueCodecs.cpp
/// rather than in every source that registers a class with such fields.
#define VH_PLAIN_FIELD_VALUES(X)                                                                   \
    X(bool) X(int) X(float) X(std::string) X(Vec2) X(Vec3) X(Color) X(std::vector<std::string>)

/// Declares (`extern`) or compiles (empty `EXTERN`) the reader and writer of value kind V.
#define VH_FIELD_VALUE_CODECS(EXTERN, V)                                                           \
    EXTERN template void detail::ReadValue<V>(void*, const Json&, FieldReader&);                    \
    EXTERN template Json detail::WriteValue<V>(const void*, const FieldWriter&);
#define VH_EXTERN_FIELD_VALUE(V) VH_FIELD_VALUE_CODECS(extern, V)
VH_PLAIN_FIELD_VALUES(VH_EXTERN_FIELD_VALUE)

} // namespace engine
