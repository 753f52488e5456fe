#pragma once
// Locale-independent composite formatting in the style the game's texts use:
// "{0}", "{1:D3}", "{0:0000}", "{0:n0}", "{0:F1}", "{0,5}", "{{" and "}}". Floats
// print in the general form with at most 7 significant digits (doubles 15), and
// fixed-point forms round half away from zero on those digits. Dates take custom
// patterns such as "yyyyMMddHHmmss".
//
// Patterns often come from the tables, so formatting never throws: a stray brace,
// a bad index or an unknown specifier is kept as text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace text {

/// A calendar time (UTC unless made local), for the date patterns.
struct DateTime {
    std::int32_t year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    /// The calendar time of whole seconds since 1970-01-01 00:00:00 UTC.
    static DateTime FromUnixSeconds(std::int64_t seconds);
    /// The device's local calendar time (its time zone, `TZ` included) of seconds since the epoch.
    static DateTime LocalFromUnixSeconds(std::int64_t seconds);
    /// Seconds since 1970-01-01 00:00:00 UTC.
    [[nodiscard]] std::int64_t ToUnixSeconds() const;
    bool operator==(const DateTime&) const = default;
};

/// One formatting argument.
struct Arg {
    struct Float {
        double value;
        bool single; ///< a float32: 7 significant digits instead of 15
    };
    std::variant<std::int64_t, std::uint64_t, Float, std::string, DateTime> value;

    Arg(const char* s) : value(std::string(s ? s : "")) {}
    Arg(std::string_view s) : value(std::string(s)) {}
    Arg(const std::string& s) : value(s) {}
    Arg(const std::optional<std::string>& s) : value(s.value_or(std::string())) {}
    Arg(bool b) : value(std::string(b ? "True" : "False")) {}
    Arg(float f) : value(Float{f, true}) {}
    Arg(double d) : value(Float{d, false}) {}
    Arg(const DateTime& t) : value(t) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) Arg(T v) {
        if constexpr (std::is_signed_v<T>)
            value = static_cast<std::int64_t>(v);
        else
            value = static_cast<std::uint64_t>(v);
    }
    template <class E>
    requires std::is_enum_v<E> Arg(E e) : Arg(static_cast<std::underlying_type_t<E>>(e)) {}
};

/// Formats one value by a format specifier ("D3", "0000", "n0", "F1", "G", a date pattern, or empty).
std::string FormatValue(const Arg& arg, std::string_view spec = {});

/// Composite formatting over a list of arguments.
std::string FormatList(std::string_view pattern, const std::vector<Arg>& args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, std::vector<Arg>{Arg(args)...});
}

/// The general text of a number ("1.5", "0.3333333", "1E+07"), as "{0}" would give it.
inline std::string ToString(float v) {
    return FormatValue(Arg(v));
}
inline std::string ToString(double v) {
    return FormatValue(Arg(v));
}

} // namespace text
