/*
 * Expands patterns with numbered placeholders, such as "{0,8:N2}", into text. `FormatList` finds
 * the placeholders and passes each argument to `FormatValue`, which chooses by type: text as is,
 * dates through `FormatDate`, numbers through `FormatNumber`. Numbers are first turned into a
 * `Decimal`, so rounding, grouping and padding work on decimal digits and not on binary values. A
 * malformed placeholder stays in the output as text. The `DateTime` conversions to and from Unix
 * seconds are here too.
 */
#include "data/TextFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace text {
namespace {

/// A finite number as decimal digits: value = 0.digits × 10^exponent (digits without
/// trailing zeros; empty for zero).
struct Decimal {
    // Cleared for zero, also when rounding makes the zero: -0.001 with two places prints "0.00",
    // without a sign.
    bool negative = false;
    std::string digits;
    // Number of places before the point: 12.5 is "125" with 2, 1200 is "12" with 4, 0.05 is "5"
    // with -1.
    int exponent = 0;
};

// Needs a finite `v`: the scan below runs until it meets the 'e' of scientific notation, which
// "nan" and "inf" do not have. `FormatValue` handles those two before calling.
Decimal ToDecimal(double v, int precision) {
    Decimal d;
    d.negative = std::signbit(v) && v != 0.0;
    if (v == 0.0) return d;
    char buf[64];
    // One digit stands before the point, so `precision - 1` after it gives `precision` significant
    // digits. With 7 digits, a single-precision 0.1 yields just "1" and its binary noise is
    // dropped.
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, std::fabs(v));
    // "d.ddddde±XX"
    const char* p = buf;
    for (; *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    // The printed form has one digit before the point and `Decimal` has none, hence the added 1:
    // 1.25e+01 becomes "125" with exponent 2.
    d.exponent = std::atoi(p + 1) + 1;
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.negative = false;
    return d;
}

/// Rounds half away from zero to `fraction` digits after the point.
void RoundTo(Decimal& d, int fraction) {
    // How many leading digits survive. For 2.675 and two places this is 1 + 2 = 3; the next digit
    // is '5', so "267" goes up to "268". The choice rests on the decimal digits, even where the
    // binary value lies slightly below the half.
    const int keep = d.exponent + fraction;
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The value is less than a tenth of the last kept place, so it can only round to zero: 0.004
    // with one place has `keep` -1.
    if (keep < 0) {
        d.digits.clear();
        d.negative = false;
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        for (; i >= 0; --i) {
            if (d.digits[static_cast<std::size_t>(i)] == '9') {
                d.digits[static_cast<std::size_t>(i)] = '0';
            } else {
                ++d.digits[static_cast<std::size_t>(i)];
                break;
            }
        }
        // The carry ran through every kept digit, or none was kept. 9.99 with one place turns "99"
        // into "00", then "100" with exponent 2, which is 10. In the same way 0.6 with no places
        // becomes 1.
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exponent;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits.empty()) d.negative = false;
}

/// The integer part's digits and `fraction` fraction digits of a rounded decimal.
void SplitFormat(const Decimal& d, int fraction, std::string& whole, std::string& frac) {
    // Callers round to `fraction` places first, as digits beyond them are simply dropped here.
    // Places without a stored digit are filled with zeros, so "12" with exponent 4 gives "1200".
    whole.clear();
    frac.clear();
    for (int i = 0; i < d.exponent; ++i)
        whole += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
    if (whole.empty()) whole = "0";
    for (int i = 0; i < fraction; ++i) {
        // Negative for the zeros that follow the point directly: 0.05 has exponent -1, so two
        // places read positions -1 and 0 and give "05".
        const int at = d.exponent + i;
        frac +=
            at >= 0 && at < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(at)] : '0';
    }
}

std::string Group(const std::string& whole) {
    std::string out;
    const std::size_t n = whole.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A comma goes wherever the digits still to come are a multiple of three: "1234567"
        // becomes "1,234,567". `whole` must hold digits only, without a sign.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += whole[i];
    }
    return out;
}

Decimal IntegerDecimal(std::uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative && magnitude != 0;
    d.digits = std::to_string(magnitude);
    // Taken before the trailing zeros are trimmed, otherwise 1200 would lose its size: it ends as
    // "12" with exponent 4.
    d.exponent = static_cast<int>(d.digits.size());
    while (!d.digits.empty() && d.digits.back() == '0')
        d.digits.pop_back();
    if (magnitude == 0) {
        d.digits.clear();
        d.exponent = 0;
    }
    return d;
}

// `precision` only chooses between plain and scientific notation here; no digit is cut, so the
// caller must have rounded already.
std::string General(const Decimal& d, int precision) {
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    const int exp10 = d.exponent - 1; // scientific exponent
    // With precision 7, 12345678 was rounded to seven digits and prints as "1.234568E+07". 0.0001
    // stays plain, while 0.00001 becomes "1E-05".
    if (exp10 >= precision || exp10 < -4) {
        out += d.digits[0];
        if (d.digits.size() > 1) out += "." + d.digits.substr(1);
        out += exp10 < 0 ? "E-" : "E+";
        std::string e = std::to_string(std::abs(exp10));
        if (e.size() < 2) e.insert(0, "0");
        return out + e;
    }
    if (d.exponent <= 0)
        return out + "0." + std::string(static_cast<std::size_t>(-d.exponent), '0') + d.digits;
    std::string whole, frac;
    for (int i = 0; i < d.exponent; ++i)
        whole += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
    if (static_cast<int>(d.digits.size()) > d.exponent)
        frac = d.digits.substr(static_cast<std::size_t>(d.exponent));
    return out + whole + (frac.empty() ? "" : "." + frac);
}

bool ParsePrecision(std::string_view s, int& out) {
    // Without digits `out` keeps the caller's -1, which means that no precision was given. A false
    // result sends the spec on to the custom patterns.
    if (s.empty()) return true;
    if (s.size() > 2) return false;
    out = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

/// The value times 100 (a percent pattern shows hundredths).
Decimal Hundredfold(Decimal d) {
    // Zero has no digits and must keep exponent 0; with 2 its whole part would come out as "00".
    if (!d.digits.empty()) d.exponent += 2;
    return d;
}

/// Custom numeric patterns: '0' (digit or zero), '#' (digit if any), ',' between
/// digit places (grouping), '.' (decimal point), '%' (the value times 100, the sign
/// kept in its place); other characters are literals.
std::string Custom(Decimal d, std::string_view spec) {
    // Scaled before rounding, so the pattern's places count in percent: 0.1234 with "0.0%" gives
    // "12.3%".
    if (spec.find('%') != std::string_view::npos) d = Hundredfold(d);
    int zerosBefore = 0, fractionZeros = 0, fractionPlaces = 0;
    bool grouping = false, point = false, anyDigit = false;
    for (char c : spec) {
        if (c == '.')
            point = true;
        else if (c == '0' || c == '#') {
            anyDigit = true;
            if (point) {
                ++fractionPlaces;
                // The position of the last '0' after the point decides how many places are always
                // shown: "0.0#" shows at least one, "0.#0" two.
                if (c == '0') fractionZeros = fractionPlaces;
            } else if (c == '0' || zerosBefore > 0) {
                if (c == '0') ++zerosBefore;
            }
        } else if (c == ',' && anyDigit && !point)
            grouping = true;
    }
    // Rounds to all places of the pattern; the loop further down then drops trailing zeros that
    // only a '#' asked for. With "0.0#", 2.5 prints "2.5" and 2 prints "2.0".
    RoundTo(d, fractionPlaces);
    std::string whole, frac;
    SplitFormat(d, fractionPlaces, whole, frac);
    // Without a '0' before the point a zero whole part vanishes: 0.5 with "#.##" gives ".5".
    if (whole == "0" && zerosBefore == 0) whole.clear();
    // Padding comes before grouping so that the added zeros get commas too: 12 with "0,000"
    // becomes "0012", then "0,012".
    if (static_cast<int>(whole.size()) < zerosBefore)
        whole.insert(0, static_cast<std::size_t>(zerosBefore) - whole.size(), '0');
    while (static_cast<int>(frac.size()) > fractionZeros && !frac.empty() && frac.back() == '0')
        frac.pop_back();
    if (grouping) whole = Group(whole);
    std::string number = whole + (frac.empty() ? "" : "." + frac);
    // Literals keep their place around the number.
    std::string prefix, suffix;
    bool seenDigit = false;
    for (char c : spec) {
        // Text before the first place character goes in front of the number, text met later goes
        // behind it. '%' is not a place character, so it is copied like other text.
        if (c == '0' || c == '#' || c == '.' || (c == ',' && anyDigit)) {
            seenDigit = true;
            continue;
        }
        (seenDigit ? suffix : prefix) += c;
    }
    // The sign precedes the leading text: -5 with "$0" gives "-$5".
    return (d.negative ? "-" : "") + prefix + number + suffix;
}

// `width` is a minimum: a longer number is returned whole.
std::string Pad2(int v, std::size_t width) {
    std::string s = std::to_string(v);
    if (s.size() < width) s.insert(0, width - s.size(), '0');
    return s;
}

std::string FormatDate(const DateTime& t, std::string_view spec) {
    if (spec.empty()) spec = "yyyy-MM-dd HH:mm:ss";
    std::string out;
    for (std::size_t i = 0; i < spec.size();) {
        const char c = spec[i];
        // Counts equal characters in a row; for most fields this run is the least number of
        // digits, so "M" prints 3 and "MM" prints 03.
        std::size_t run = 1;
        while (i + run < spec.size() && spec[i + run] == c)
            ++run;
        switch (c) {
        case 'y':
            // One or two letters show the year within its century: 2005 is "5" with "y" and "05"
            // with "yy". Longer runs show the full year.
            out += run <= 2 ? Pad2(t.year % 100, run) : Pad2(t.year, run);
            break;
        case 'M':
            out += Pad2(t.month, run);
            break;
        case 'd':
            out += Pad2(t.day, run);
            break;
        case 'H':
            out += Pad2(t.hour, run);
            break;
        case 'h':
            // On the twelve-hour clock both midnight and noon read 12.
            out += Pad2(t.hour % 12 == 0 ? 12 : t.hour % 12, run);
            break;
        case 'm':
            out += Pad2(t.minute, run);
            break;
        case 's':
            out += Pad2(t.second, run);
            break;
        case 'f':
            // Padded to three digits, then cut from the right, because the digits are a fraction
            // of a second: 45 ms is "045", so "ff" shows "04". Longer runs still show three
            // digits.
            out += Pad2(t.millisecond, 3).substr(0, std::min<std::size_t>(run, 3));
            break;
        case 't':
            out += t.hour < 12 ? (run == 1 ? "A" : "AM") : (run == 1 ? "P" : "PM");
            break;
        case '\'':
        case '"': {
            // Text between two equal quotes is copied without them, and an unclosed quote takes
            // the rest of the spec. `i` is already set past it, so `continue` must skip the step
            // by `run`.
            const auto close = spec.find(c, i + 1);
            const auto end = close == std::string_view::npos ? spec.size() : close;
            out += spec.substr(i + 1, end - i - 1);
            i = close == std::string_view::npos ? spec.size() : close + 1;
            continue;
        }
        case '\\':
            // The character after a backslash is copied even if it is a field letter. A backslash
            // at the end prints nothing; `i` then passes the end and the loop stops.
            if (i + 1 < spec.size()) out += spec[i + 1];
            i += 2;
            continue;
        default:
            out.append(run, c);
            break;
        }
        i += run;
    }
    return out;
}

// Tries the spec as a letter with up to two digits, then as a custom pattern if it holds '0' or
// '#', and otherwise formats as with an empty spec. The recursive calls pass an empty spec, which
// returns at once, so they go one level deep.
std::string FormatNumber(const Decimal& source, bool isInteger, int generalPrecision, std::string_view spec) {
    Decimal d = source;
    if (spec.empty())
        return isInteger ? (d.negative ? "-" : "") +
                               [&] {
                                   std::string w, f;
                                   SplitFormat(d, 0, w, f);
                                   return w;
                               }()
                         : General(d, generalPrecision);
    const char kind = spec[0];
    // -1 keeps "no precision" apart from 0: "F" prints two places, "F0" none.
    int precision = -1;
    const bool standard =
        std::isalpha(static_cast<unsigned char>(kind)) && ParsePrecision(spec.substr(1), precision);
    if (standard) {
        switch (kind) {
        case 'D':
        case 'd': {
            // A number that is not an integer leaves the switch and goes on to the tests after it.
            if (!isInteger) break;
            std::string w, f;
            SplitFormat(d, 0, w, f);
            // The precision is a least digit count that excludes the sign: -42 with "D5" gives
            // "-00042".
            if (precision > 0 && static_cast<int>(w.size()) < precision)
                w.insert(0, static_cast<std::size_t>(precision) - w.size(), '0');
            return (d.negative ? "-" : "") + w;
        }
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            const int places = precision < 0 ? 2 : precision;
            // Rounding must come before `SplitFormat`, which cuts without rounding. 1234.5 with
            // "N" gives "1,234.50", with "F0" "1235".
            RoundTo(d, places);
            std::string w, f;
            SplitFormat(d, places, w, f);
            if (kind == 'N' || kind == 'n') w = Group(w);
            return (d.negative ? "-" : "") + w + (places > 0 ? "." + f : "");
        }
        case 'P':
        case 'p': {
            // Percent: the value times 100 with the given decimals (2 by default), grouped, then "%".
            const int places = precision < 0 ? 2 : precision;
            // The exponent moves first, so the places are those of the percentage: 0.1234 with
            // "P1" gives "12.3%".
            d = Hundredfold(d);
            RoundTo(d, places);
            std::string w, f;
            SplitFormat(d, places, w, f);
            return (d.negative ? "-" : "") + Group(w) + (places > 0 ? "." + f : "") + "%";
        }
        case 'G':
        case 'g': {
            const int p = precision > 0 ? precision : generalPrecision;
            // `RoundTo` counts places after the point; subtracting the exponent makes it keep `p`
            // significant digits. 1234.5 with "G3" uses -1 places, keeps "123" and prints
            // "1.23E+03".
            RoundTo(d, p - d.exponent);
            // An integer without a positive precision is written out in full and never in
            // scientific notation.
            return isInteger && precision <= 0 ? FormatNumber(d, true, generalPrecision, {}) : General(d, p);
        }
        default:
            break;
        }
    }
    if (spec.find_first_of("0#") != std::string_view::npos) return Custom(d, spec);
    return FormatNumber(source, isInteger, generalPrecision, {});
}

} // namespace

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Division truncates towards zero, so times before 1970 need a day borrowed: -1 gives day -1
    // and 86399 seconds, which is 23:59:59 on 1969-12-31.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    // Civil date from days since the epoch (proleptic Gregorian calendar).
    days += 719468;
    // Days now count from 1 March of year 0, in eras of 400 years or 146097 days each. With years
    // starting in March, the leap day is the last day of its year. The subtraction makes the
    // division round down for negative days.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t doe = days - era * 146097;
    // Year within the era, 0 to 399; the corrections take out the leap days so that dividing by
    // 365 is exact.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, and each five months from there have 153 days. For second 0
    // the day of year is 306, so `mp` is 10 and the date is 1 January.
    const std::int64_t mp = (5 * doy + 2) / 153;
    DateTime t;
    t.day = static_cast<std::int32_t>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<std::int32_t>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the year that began the March before, so the calendar year is
    // one higher.
    t.year = static_cast<std::int32_t>(yoe + era * 400 + (t.month <= 2 ? 1 : 0));
    t.hour = static_cast<std::int32_t>(rest / 3600);
    t.minute = static_cast<std::int32_t>(rest % 3600 / 60);
    t.second = static_cast<std::int32_t>(rest % 60);
    return t;
}

DateTime DateTime::LocalFromUnixSeconds(std::int64_t seconds) {
    // tzset first: localtime_r need not read a changed TZ by itself.
    tzset();
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm local{};
    // When the system cannot convert the time, the UTC fields are returned instead.
    if (!localtime_r(&when, &local)) return FromUnixSeconds(seconds);
    DateTime t;
    // `tm_year` counts from 1900 and `tm_mon` from 0.
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    return t;
}

// The reverse of `FromUnixSeconds`, with the same March-based years. The fields are read as UTC,
// so a value from `LocalFromUnixSeconds` comes back shifted by the local offset. Milliseconds are
// left out.
std::int64_t DateTime::ToUnixSeconds() const {
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = month > 2 ? month - 3 : month + 9;
    const std::int64_t doy = (153 * mp + 2) / 5 + day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const std::int64_t days = era * 146097 + doe - 719468;
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

std::string FormatValue(const Arg& arg, std::string_view spec) {
    return std::visit(
        [&](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>) {
                // Text ignores the format spec; alignment is applied later, in `FormatList`.
                return v;
            } else if constexpr (std::is_same_v<T, DateTime>) {
                return FormatDate(v, spec);
            } else if constexpr (std::is_same_v<T, Arg::Float>) {
                // These return before `ToDecimal`, which needs a finite value.
                if (std::isnan(v.value)) return "NaN";
                if (std::isinf(v.value)) return v.value > 0 ? "Infinity" : "-Infinity";
                const int precision = v.single ? 7 : 15;
                return FormatNumber(ToDecimal(v.value, precision), false, precision, spec);
            } else if constexpr (std::is_same_v<T, std::int64_t>) {
                const bool negative = v < 0;
                // Negating the smallest 64-bit value directly would overflow. Adding 1 first keeps
                // the negation in range, and the 1 is put back in unsigned arithmetic.
                const std::uint64_t magnitude =
                    negative ? static_cast<std::uint64_t>(-(v + 1)) + 1 : static_cast<std::uint64_t>(v);
                // 19 digits hold every signed 64-bit magnitude, and 20 below every unsigned one,
                // so "G" without a precision cuts no digit.
                return FormatNumber(IntegerDecimal(magnitude, negative), true, 19, spec);
            } else {
                return FormatNumber(IntegerDecimal(v, false), true, 20, spec);
            }
        },
        arg.value);
}

std::string FormatList(std::string_view pattern, const std::vector<Arg>& args) {
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '}') {
            out += '}';
            // "}}" prints one brace, and so does a single one outside a placeholder.
            i += (i + 1 < pattern.size() && pattern[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // A placeholder: {index[,alignment][:format]}; anything else stays as text.
        const std::size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            out += pattern.substr(i);
            break;
        }
        const std::string_view body = pattern.substr(i + 1, close - i - 1);
        std::size_t p = 0;
        std::size_t index = 0;
        bool ok = p < body.size() && std::isdigit(static_cast<unsigned char>(body[p]));
        while (ok && p < body.size() && std::isdigit(static_cast<unsigned char>(body[p]))) {
            index = index * 10 + static_cast<std::size_t>(body[p] - '0');
            // Stops the digit loop long before the index could overflow; the placeholder is then
            // kept as text.
            if (index > 1000000) ok = false;
            ++p;
        }
        int alignment = 0;
        if (ok && p < body.size() && body[p] == ',') {
            ++p;
            bool negative = false;
            if (p < body.size() && body[p] == '-') {
                negative = true;
                ++p;
            }
            const std::size_t start = p;
            // Reads at most four digits. A fifth is left over, is not a ':', and so makes the
            // whole placeholder plain text.
            while (p < body.size() && std::isdigit(static_cast<unsigned char>(body[p])) && p - start < 4)
                alignment = alignment * 10 + (body[p++] - '0');
            ok = p > start;
            if (negative) alignment = -alignment;
        }
        std::string_view spec;
        if (ok && p < body.size()) {
            if (body[p] == ':')
                spec = body.substr(p + 1);
            else
                ok = false;
        }
        // A malformed placeholder, or an index without an argument, is copied with its braces.
        if (!ok || index >= args.size()) {
            out += pattern.substr(i, close - i + 1);
            i = close + 1;
            continue;
        }
        std::string value = FormatValue(args[index], spec);
        // The width is a minimum, so longer values are not cut. Positive aligns right and negative
        // left: 42 with "{0,5}" gets three spaces in front, with "{0,-5}" three behind.
        const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        if (value.size() < width) {
            if (alignment > 0)
                value.insert(0, width - value.size(), ' ');
            else
                value.append(width - value.size(), ' ');
        }
        out += value;
        i = close + 1;
    }
    return out;
}

} // namespace text
