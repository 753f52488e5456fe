/*
 * Pins how values become text, comparing exact strings. FormatValue is driven with a number, bool,
 * optional or date and at most one specifier; Format fills indexed placeholders in a pattern and
 * accepts the same specifiers after a colon. The tables run through EXPECT_EQ, so one wrong row
 * does not hide the rows after it.
 */
#include "data/TextFormat.h"

#include <gtest/gtest.h>

using text::Arg;
using text::Format;
using text::FormatValue;

// A D or zero-pattern width is a minimum for the digits alone: -7 under D3 is "-007", with the
// sign outside the three digits, and 1234 under D2 keeps all four.
TEST(TextFormat, NumberSpecifiers) {
    const std::tuple<Arg, std::string_view, std::string_view> cases[] = {
        {7, "D3", "007"},
        {-7, "D3", "-007"},
        {1234, "D2", "1234"},
        {5, "0000", "0005"},
        {123456, "0000", "123456"},
        {3, "00", "03"},
        {1234567, "n0", "1,234,567"},
        {-1234567LL, "N0", "-1,234,567"},
        {999, "n0", "999"},
        {1234.5, "n0", "1,235"},
        {1234.5678, "N2", "1,234.57"},
        {2.5f, "F1", "2.5"},
        {2.25f, "F1", "2.3"}, // half away from zero, on the decimal digits
        {0.125, "f2", "0.13"},
        {-0.04f, "F1", "0.0"}, // no negative zero
        {12, "F1", "12.0"},
        {0.1f, "F10", "0.1000000000"}, // a float32 carries 7 significant digits
        {9.99f, "F0", "10"},
        {1.5f, "0.00", "1.50"},
        {1234567.0, "#,##0", "1,234,567"},
        {42, "#", "42"},
        {7, "Z9", "7"}, // unknown specifier: the general form
        {0.123, "p1", "12.3%"},       // percent: the value times 100
        {0.5f, "P", "50.00%"},
        {-0.00049, "P1", "0.0%"},     // rounds to zero without a sign
        {12.3456, "P0", "1,235%"},
        {1, "p0", "100%"},
        {0.256, "0.0%", "25.6%"},     // a custom pattern with a percent sign
        {0.5, "#%", "50%"},
    };
    for (const auto& [arg, spec, expected] : cases)
        EXPECT_EQ(FormatValue(arg, spec), expected) << spec;
}

// Doubles get fifteen digits here. 1234567 fits seven digits and stays plain, while 1e7 needs
// eight and turns to exponent form; on the small side 0.0001 is still plain and 0.00001 is not.
TEST(TextFormat, GeneralFormHasSevenSignificantDigitsForFloats) {
    const std::pair<Arg, std::string_view> cases[] = {
        {1.5f, "1.5"},
        {1.0f / 3.0f, "0.3333333"},
        {100.0f, "100"},
        {1e7f, "1E+07"},
        {1234567.0f, "1234567"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {-2.0f, "-2"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {0.0f, "0"},
        {std::int64_t{1} << 62, "4611686018427387904"},
        {true, "True"},
        {std::optional<std::string>{}, ""},
    };
    for (const auto& [arg, expected] : cases)
        EXPECT_EQ(FormatValue(arg), expected);
}

TEST(TextFormat, CompositePatternsNeverThrow) {
    EXPECT_EQ(Format("{0}/{1}", 3, 5), "3/5");
    EXPECT_EQ(Format("{1:0000}-{0:D3}", 7, 12), "0012-007");
    // A positive width pads on the left, a negative one on the right, both to four characters.
    EXPECT_EQ(Format("[{0,4}|{0,-4}]", 7), "[   7|7   ]");
    EXPECT_EQ(Format("{{literal}} {0}", "x"), "{literal} x");
    EXPECT_EQ(Format("남은 입장 횟수 [{0}/{1}]", 2, "3"), "남은 입장 횟수 [2/3]");
    // Stray braces, bad indexes and broken placeholders are kept as text.
    const std::pair<std::string_view, std::string_view> kept[] = {
        {"open {", "open {"}, {"close }", "close }"}, {"{2}", "{2}"},     {"{x}", "{x}"},
        {"{0:D3", "{0:D3"},   {"{}", "{}"},           {"{0;1}", "{0;1}"}, {"a {0,} b", "a {0,} b"},
    };
    // One argument is passed, so "{2}" is well formed but has nothing to show.
    for (const auto& [pattern, expected] : kept)
        EXPECT_EQ(Format(pattern, 1), expected) << pattern;
}

TEST(TextFormat, DatePatterns) {
    const auto t = text::DateTime::FromUnixSeconds(1700000000); // 2023-11-14 22:13:20 UTC
    EXPECT_EQ(FormatValue(t, "yyyyMMddHHmmss"), "20231114221320");
    EXPECT_EQ(Format("{0:yyyy-MM-dd HH:mm}", t), "2023-11-14 22:13");
    // Quoted text is copied as it stands, and h is the 12-hour clock: 22 becomes 10 PM.
    EXPECT_EQ(FormatValue(t, "yy/M/d h tt 'at' s"), "23/11/14 10 PM at 20");
    EXPECT_EQ(t.ToUnixSeconds(), 1700000000);
    const auto leap = text::DateTime::FromUnixSeconds(951782400); // 2000-02-29
    EXPECT_EQ(FormatValue(leap, "yyyyMMdd"), "20000229");
    // One second before the epoch is 1969-12-31 23:59:59, so splitting into days must round down,
    // not towards zero.
    EXPECT_EQ(text::DateTime::FromUnixSeconds(-1).year, 1969);
}
