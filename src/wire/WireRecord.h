#pragma once
// The light side of the wire records, for headers: the JSON value's name (from
// <nlohmann/json_fwd.hpp>, without the JSON library itself), the reading error,
// the decimal-text integer, and the macros that describe a record.
//
// A server record is declared in its records header and its codec defined once,
// in that header's .cpp (which includes wire/Wire.h):
//
//     struct T_WEB_USER_JEWEL { int user_index = 0; std::string jewel_string; };
//     VH_WIRE_DECLARE(T_WEB_USER_JEWEL)                           // header
//     VH_WIRE_RECORD(T_WEB_USER_JEWEL, user_index, jewel_string)  // .cpp
//
// A small record used by few units (a request body) may instead carry its field
// list in the header with VH_WIRE_FIELDS, and is then read and written wherever
// wire/Wire.h is included. Both forms follow the rules described in wire/Wire.h.

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <type_traits>

/// JSON value with members kept in insertion order (request bodies, records).
using WireJson = nlohmann::ordered_json;

namespace wire {

/// A JSON value that does not convert to the member it is read into.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An integer that travels as a JSON string of decimal digits ("12"), as some
/// request fields do; reads from such a string or from a JSON number.
template <class I>
struct DecimalText {
    I value{};
    constexpr DecimalText() = default;
    /// From an integer that I holds without narrowing, so request bodies list plain
    /// numbers (an aggregate would need braces around each).
    template <class T>
    requires std::is_integral_v<T> && requires(T t) { I{t}; }
    constexpr DecimalText(T v) : value(v) {}
};

template <class T>
struct IsDecimalText : std::false_type {};
template <class I>
struct IsDecimalText<DecimalText<I>> : std::true_type {};

namespace detail {
struct AnyVisitor {
    template <class T>
    void operator()(const char*, T&) const {}
};
} // namespace detail

/// A record whose codec is declared with VH_WIRE_DECLARE and defined elsewhere.
template <class T>
concept CodecRecord = requires(const WireJson& j, T& t) { ReadWire(j, t); };
/// A record whose field list is visible here (VH_WIRE_FIELDS, VH_WIRE_EMPTY_RECORD).
template <class T>
concept FieldRecord = requires(T& t) { VisitWireFields(t, detail::AnyVisitor{}); };
/// A type described as a wire record, either way.
template <class T>
concept Record = CodecRecord<T> || FieldRecord<T>;

} // namespace wire

/// Declares the codec of a wire record (at namespace scope, after the struct); its
/// definition is one VH_WIRE_RECORD in a .cpp.
#define VH_WIRE_DECLARE(Type)                                                                                \
    void ReadWire(const WireJson& json, Type& record);                                                       \
    [[nodiscard]] WireJson WriteWire(const Type& record);

#define VH_WIRE_EXPAND(x) x
#define VH_WIRE_GET_MACRO(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, _31, _32, _33, _34, _35, _36, _37, _38, _39, _40, _41, _42, _43, _44, _45, _46, _47, _48, _49, _50, _51, _52, _53, _54, _55, _56, _57, _58, _59, _60, _61, _62, _63, _64, NAME, ...) NAME
#define VH_WIRE_FOR_EACH(what, ...)                                                                          \
    VH_WIRE_EXPAND(VH_WIRE_GET_MACRO(__VA_ARGS__, VH_WIRE_FE64, VH_WIRE_FE63, VH_WIRE_FE62, VH_WIRE_FE61, VH_WIRE_FE60, VH_WIRE_FE59, VH_WIRE_FE58, VH_WIRE_FE57, VH_WIRE_FE56, VH_WIRE_FE55, VH_WIRE_FE54, VH_WIRE_FE53, VH_WIRE_FE52, VH_WIRE_FE51, VH_WIRE_FE50, VH_WIRE_FE49, VH_WIRE_FE48, VH_WIRE_FE47, VH_WIRE_FE46, VH_WIRE_FE45, VH_WIRE_FE44, VH_WIRE_FE43, VH_WIRE_FE42, VH_WIRE_FE41, VH_WIRE_FE40, VH_WIRE_FE39, VH_WIRE_FE38, VH_WIRE_FE37, VH_WIRE_FE36, VH_WIRE_FE35, VH_WIRE_FE34, VH_WIRE_FE33, VH_WIRE_FE32, VH_WIRE_FE31, VH_WIRE_FE30, VH_WIRE_FE29, VH_WIRE_FE28, VH_WIRE_FE27, VH_WIRE_FE26, VH_WIRE_FE25, VH_WIRE_FE24, VH_WIRE_FE23, VH_WIRE_FE22, VH_WIRE_FE21, VH_WIRE_FE20, VH_WIRE_FE19, VH_WIRE_FE18, VH_WIRE_FE17, VH_WIRE_FE16, VH_WIRE_FE15, VH_WIRE_FE14, VH_WIRE_FE13, VH_WIRE_FE12, VH_WIRE_FE11, VH_WIRE_FE10, VH_WIRE_FE9, VH_WIRE_FE8, VH_WIRE_FE7, VH_WIRE_FE6, VH_WIRE_FE5, VH_WIRE_FE4, VH_WIRE_FE3, VH_WIRE_FE2, VH_WIRE_FE1)(what, __VA_ARGS__))
#define VH_WIRE_FE1(what, x) what(x)
#define VH_WIRE_FE2(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE1(what, __VA_ARGS__))
#define VH_WIRE_FE3(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE2(what, __VA_ARGS__))
#define VH_WIRE_FE4(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE3(what, __VA_ARGS__))
#define VH_WIRE_FE5(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE4(what, __VA_ARGS__))
#define VH_WIRE_FE6(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE5(what, __VA_ARGS__))
#define VH_WIRE_FE7(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE6(what, __VA_ARGS__))
#define VH_WIRE_FE8(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE7(what, __VA_ARGS__))
#define VH_WIRE_FE9(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE8(what, __VA_ARGS__))
#define VH_WIRE_FE10(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE9(what, __VA_ARGS__))
#define VH_WIRE_FE11(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE10(what, __VA_ARGS__))
#define VH_WIRE_FE12(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE11(what, __VA_ARGS__))
#define VH_WIRE_FE13(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE12(what, __VA_ARGS__))
#define VH_WIRE_FE14(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE13(what, __VA_ARGS__))
#define VH_WIRE_FE15(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE14(what, __VA_ARGS__))
#define VH_WIRE_FE16(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE15(what, __VA_ARGS__))
#define VH_WIRE_FE17(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE16(what, __VA_ARGS__))
#define VH_WIRE_FE18(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE17(what, __VA_ARGS__))
#define VH_WIRE_FE19(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE18(what, __VA_ARGS__))
#define VH_WIRE_FE20(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE19(what, __VA_ARGS__))
#define VH_WIRE_FE21(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE20(what, __VA_ARGS__))
#define VH_WIRE_FE22(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE21(what, __VA_ARGS__))
#define VH_WIRE_FE23(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE22(what, __VA_ARGS__))
#define VH_WIRE_FE24(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE23(what, __VA_ARGS__))
#define VH_WIRE_FE25(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE24(what, __VA_ARGS__))
#define VH_WIRE_FE26(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE25(what, __VA_ARGS__))
#define VH_WIRE_FE27(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE26(what, __VA_ARGS__))
#define VH_WIRE_FE28(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE27(what, __VA_ARGS__))
#define VH_WIRE_FE29(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE28(what, __VA_ARGS__))
#define VH_WIRE_FE30(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE29(what, __VA_ARGS__))
#define VH_WIRE_FE31(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE30(what, __VA_ARGS__))
#define VH_WIRE_FE32(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE31(what, __VA_ARGS__))
#define VH_WIRE_FE33(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE32(what, __VA_ARGS__))
#define VH_WIRE_FE34(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE33(what, __VA_ARGS__))
#define VH_WIRE_FE35(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE34(what, __VA_ARGS__))
#define VH_WIRE_FE36(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE35(what, __VA_ARGS__))
#define VH_WIRE_FE37(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE36(what, __VA_ARGS__))
#define VH_WIRE_FE38(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE37(what, __VA_ARGS__))
#define VH_WIRE_FE39(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE38(what, __VA_ARGS__))
#define VH_WIRE_FE40(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE39(what, __VA_ARGS__))
#define VH_WIRE_FE41(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE40(what, __VA_ARGS__))
#define VH_WIRE_FE42(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE41(what, __VA_ARGS__))
#define VH_WIRE_FE43(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE42(what, __VA_ARGS__))
#define VH_WIRE_FE44(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE43(what, __VA_ARGS__))
#define VH_WIRE_FE45(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE44(what, __VA_ARGS__))
#define VH_WIRE_FE46(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE45(what, __VA_ARGS__))
#define VH_WIRE_FE47(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE46(what, __VA_ARGS__))
#define VH_WIRE_FE48(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE47(what, __VA_ARGS__))
#define VH_WIRE_FE49(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE48(what, __VA_ARGS__))
#define VH_WIRE_FE50(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE49(what, __VA_ARGS__))
#define VH_WIRE_FE51(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE50(what, __VA_ARGS__))
#define VH_WIRE_FE52(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE51(what, __VA_ARGS__))
#define VH_WIRE_FE53(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE52(what, __VA_ARGS__))
#define VH_WIRE_FE54(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE53(what, __VA_ARGS__))
#define VH_WIRE_FE55(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE54(what, __VA_ARGS__))
#define VH_WIRE_FE56(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE55(what, __VA_ARGS__))
#define VH_WIRE_FE57(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE56(what, __VA_ARGS__))
#define VH_WIRE_FE58(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE57(what, __VA_ARGS__))
#define VH_WIRE_FE59(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE58(what, __VA_ARGS__))
#define VH_WIRE_FE60(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE59(what, __VA_ARGS__))
#define VH_WIRE_FE61(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE60(what, __VA_ARGS__))
#define VH_WIRE_FE62(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE61(what, __VA_ARGS__))
#define VH_WIRE_FE63(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE62(what, __VA_ARGS__))
#define VH_WIRE_FE64(what, x, ...) what(x) VH_WIRE_EXPAND(VH_WIRE_FE63(what, __VA_ARGS__))

#define VH_WIRE_VISIT_FIELD(field) visit(#field, record.field);

/// The field list of a record kept in its header (at namespace scope, after the struct).
#define VH_WIRE_FIELDS(Type, ...)                                                                            \
    template <class Visitor>                                                                                 \
    inline void VisitWireFields(Type& record, Visitor&& visit) {                                             \
        VH_WIRE_FOR_EACH(VH_WIRE_VISIT_FIELD, __VA_ARGS__)                                                   \
    }                                                                                                        \
    template <class Visitor>                                                                                 \
    inline void VisitWireFields(const Type& record, Visitor&& visit) {                                       \
        VH_WIRE_FOR_EACH(VH_WIRE_VISIT_FIELD, __VA_ARGS__)                                                   \
    }

/// A record without fields (a reply whose content is never read).
#define VH_WIRE_EMPTY_RECORD(Type)                                                                           \
    template <class Visitor>                                                                                 \
    inline void VisitWireFields(const Type&, Visitor&&) {}
