#pragma once
// Wire records: plain structs whose member names are the JSON keys of the game
// server's messages (declared as wire/WireRecord.h describes). One field list
// drives both directions of JSON:
// - reading takes the members the record declares and skips the others; a member
//   absent from the JSON keeps the record's default; a value that cannot be
//   converted to the member's type is a reading failure (wire::ReadError);
// - writing emits every member in declared order.
//
// Member types: int (32-bit number), std::int64_t, float, std::string (JSON null
// reads as the empty text), wire::DecimalText (an integer as a text of digits), another record, std::optional
// of a record or of a std::vector (JSON null or absence reads as std::nullopt), std::vector of any of these.

#include "platform/JsonText.h"
#include "wire/WireRecord.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace wire {

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
} // namespace detail

template <class T>
void ReadValue(const WireJson& j, T& out);
template <class T>
[[nodiscard]] WireJson WriteValue(const T& value);

namespace detail {

[[noreturn]] inline void Fail(const WireJson& j, std::string_view wanted) {
    throw ReadError("cannot read " + std::string(j.type_name()) + " as " + std::string(wanted));
}

template <class I>
I ReadInteger(const WireJson& j) {
    using L = std::numeric_limits<I>;
    if (j.is_number_integer() || j.is_number_unsigned()) {
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(L::max())) return static_cast<I>(u);
        } else {
            auto s = j.get<std::int64_t>();
            if (s >= static_cast<std::int64_t>(L::min()) && s <= static_cast<std::int64_t>(L::max()))
                return static_cast<I>(s);
        }
        Fail(j, "an integer in range");
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (std::trunc(d) == d && d >= static_cast<double>(L::min()) && d <= static_cast<double>(L::max()))
            return static_cast<I>(d);
        Fail(j, "an integer");
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        I v{};
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec == std::errc{} && end == s.data() + s.size() && !s.empty()) return v;
    }
    Fail(j, "an integer");
}

inline float ReadFloat(const WireJson& j) {
    if (j.is_number()) return static_cast<float>(j.get<double>());
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        float v{};
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (ec == std::errc{} && end == s.data() + s.size() && !s.empty()) return v;
    }
    Fail(j, "a number");
}

/// A 32-bit float written with its shortest decimal form (0.1f as 0.1).
inline WireJson WriteFloat(float f) {
    if (!std::isfinite(f)) return nullptr;
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, f);
    double d = 0;
    std::from_chars(buf, end, d);
    return d;
}

/// Reads the members of a record object: `fields(visit)` visits each member.
template <class Fields>
void ReadObject(const WireJson& j, Fields&& fields);
/// Writes a record object with its members in visiting order.
template <class Fields>
WireJson WriteObject(Fields&& fields);

} // namespace detail

template <class T>
void ReadValue(const WireJson& j, T& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null())
            out.clear();
        else if (j.is_string())
            out = j.get<std::string>();
        else if (j.is_number() || j.is_boolean())
            out = platform::DumpJson(j);
        else
            detail::Fail(j, "a text");
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) detail::Fail(j, "a boolean");
        out = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        out = detail::ReadInteger<T>(j);
    } else if constexpr (IsDecimalText<T>::value) {
        out.value = detail::ReadInteger<decltype(out.value)>(j);
    } else if constexpr (std::is_same_v<T, float>) {
        out = detail::ReadFloat(j);
    } else if constexpr (detail::IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
        } else {
            typename T::value_type v{};
            ReadValue(j, v);
            out = std::move(v);
        }
    } else if constexpr (detail::IsVector<T>::value) {
        if (!j.is_array()) detail::Fail(j, "an array");
        out.clear();
        out.reserve(j.size());
        for (const auto& e : j)
            ReadValue(e, out.emplace_back());
    } else if constexpr (CodecRecord<T>) {
        ReadWire(j, out);
    } else if constexpr (FieldRecord<T>) {
        detail::ReadObject(j, [&out](auto&& visit) { VisitWireFields(out, visit); });
    } else {
        static_assert(sizeof(T) == 0, "not a wire type");
    }
}

template <class T>
WireJson WriteValue(const T& value) {
    if constexpr (std::is_same_v<T, float>) {
        return detail::WriteFloat(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (IsDecimalText<T>::value) {
        return std::to_string(value.value);
    } else if constexpr (detail::IsOptional<T>::value) {
        return value ? WriteValue(*value) : WireJson(nullptr);
    } else if constexpr (detail::IsVector<T>::value) {
        WireJson a = WireJson::array();
        for (const auto& e : value)
            a.push_back(WriteValue(e));
        return a;
    } else if constexpr (CodecRecord<T>) {
        return WriteWire(value);
    } else if constexpr (FieldRecord<T>) {
        return detail::WriteObject([&value](auto&& visit) { VisitWireFields(value, visit); });
    } else {
        static_assert(sizeof(T) == 0, "not a wire type");
    }
}

namespace detail {

template <class Fields>
void ReadObject(const WireJson& j, Fields&& fields) {
    if (!j.is_object()) Fail(j, "an object");
    fields([&j](const char* name, auto& member) {
        auto it = j.find(name);
        if (it == j.end()) return;
        try {
            ReadValue(*it, member);
        } catch (const ReadError& e) {
            throw ReadError(std::string(name) + ": " + e.what());
        }
    });
}

template <class Fields>
WireJson WriteObject(Fields&& fields) {
    WireJson o = WireJson::object();
    fields([&o](const char* name, const auto& member) { o[name] = WriteValue(member); });
    return o;
}

} // namespace detail

/// Reads a record from parsed JSON; throws ReadError when a value does not convert.
template <Record T>
[[nodiscard]] T Read(const WireJson& j) {
    T out{};
    ReadValue(j, out);
    return out;
}

/// Parses JSON text and reads it as T. Empty on bad syntax, a value that is not
/// an object, or a member that does not convert; `error` (optional) says why.
template <Record T>
[[nodiscard]] std::optional<T> Parse(std::string_view text, std::string* error = nullptr) {
    try {
        return Read<T>(platform::ParseOrderedJson(text));
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

template <Record T>
[[nodiscard]] WireJson Write(const T& record) {
    return WriteValue(record);
}

} // namespace wire

/// Defines the codec a VH_WIRE_DECLARE declared for a record without fields: it
/// reads any object and writes an empty one.
#define VH_WIRE_EMPTY_CODEC(Type)                                                                            \
    void ReadWire(const WireJson& json, Type&) {                                                             \
        ::wire::detail::ReadObject(json, [](auto&&) {});                                                     \
    }                                                                                                        \
    WireJson WriteWire(const Type&) {                                                                        \
        return ::wire::detail::WriteObject([](auto&&) {});                                                   \
    }

/// Defines the codec a VH_WIRE_DECLARE declared: the record's field list, once, in a .cpp.
#define VH_WIRE_RECORD(Type, ...)                                                                            \
    void ReadWire(const WireJson& json, Type& record) {                                                      \
        ::wire::detail::ReadObject(json, [&record](auto&& visit) {                                           \
            VH_WIRE_FOR_EACH(VH_WIRE_VISIT_FIELD, __VA_ARGS__)                                               \
        });                                                                                                  \
    }                                                                                                        \
    WireJson WriteWire(const Type& record) {                                                                 \
        return ::wire::detail::WriteObject([&record](auto&& visit) {                                         \
            VH_WIRE_FOR_EACH(VH_WIRE_VISIT_FIELD, __VA_ARGS__)                                               \
        });                                                                                                  \
    }
