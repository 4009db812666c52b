/*
 * Checks the number parsers and formatters against fixed tables and, for ParseDouble, against
 * strtod as the reference. Each parser reads the longest number at the start of a text and gives 0
 * if there is none. The comparison with strtod relies on the C locale, so the test that switches
 * the locale has to switch it back.
 */
#include <bit>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/numbers.h"

TEST(Numbers, LeadingDecimalNumber) {
    // The consumed count includes leading blanks. An exponent without digits is left unread, so
    // "1e+" consumes 1, and so is a hexadecimal form: "0x10" stops after the 0.
    struct Case {
        const char* text;
        double value;
        int consumed;
    } cases[] = {
        {"12.5dBm", 12.5, 4}, {" -3e2", -300.0, 5}, {"+.5", 0.5, 3},   {"7.", 7.0, 2},
        {"1e", 1.0, 1},       {"1e+", 1.0, 1},     {"abc", 0.0, 0},   {"", 0.0, 0},
        {"inf", 0.0, 0},      {"-infinity", 0.0, 0}, {"nan", 0.0, 0}, {"NAN", 0.0, 0},
        {"0x10", 0.0, 1},     {"-", 0.0, 0},       {".", 0.0, 0},     {"3,25", 3.0, 1},
    };
    for (const Case& c : cases) {
        const char* end = nullptr;
        EXPECT_DOUBLE_EQ(platform::ParseDouble(c.text, &end), c.value) << c.text;
        EXPECT_EQ(end - c.text, c.consumed) << c.text;
    }
    EXPECT_DOUBLE_EQ(platform::ParseDouble(nullptr), 0.0);
}

// Every value is the one strtod gives in the C locale, to the bit (the sign
// of a zero included): at the ends of the range, where it rounds to zero or
// infinity, at halfway cases and for more digits than a double holds, and
// for numbers of random digits and exponents.
TEST(Numbers, ValuesAreThoseOfStrtodToTheBit) {
    auto expectLikeStrtod = [](const std::string& text) {
        const char* end = nullptr;
        const double value = platform::ParseDouble(text.c_str(), &end);
        const double expected = std::strtod(text.c_str(), nullptr);
        // Comparing the bits tells -0 from 0, which == would treat as equal.
        EXPECT_EQ(std::bit_cast<uint64_t>(value), std::bit_cast<uint64_t>(expected))
            << text << ": " << value << " against " << expected;
        EXPECT_EQ(end, text.c_str() + text.size()) << text;
    };
    const char* const edges[] = {
        "0", "-0", "+0.0", "-0.0e5", "0.1", "+7.", "-.5e1", "1e-400", "-1e-400", "1e309", "-1e309",
        "4.9406564584124654e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
        "2.2250738585072011e-308", "2.2250738585072012e-308", "1.7976931348623157e308",
        "1.7976931348623158e308", "1.7976931348623159e308", "9007199254740993", "9007199254740995",
        "123456789012345678901234567890e-10", "0.000000000000000000000000000000000000001e-290",
        "1000000000000000000000000000000000000000e270", "2.5E-3", "1E+2",
    };
    for (const char* text : edges) expectLikeStrtod(text);
    expectLikeStrtod("1." + std::string(800, '9'));
    // The digit stands at 10^-401, below the range of a double, but the exponent lifts it to
    // 1e-301. Rounding to zero before applying the exponent would fail here.
    expectLikeStrtod("0." + std::string(400, '0') + "1e100");

    // The fixed seed gives the same texts in every run, so a failure can be repeated.
    std::mt19937 random(20261214);
    for (int i = 0; i < 20000; ++i) {
        std::string text = random() % 3 == 0 ? "-" : random() % 2 ? "+" : "";
        const int whole = static_cast<int>(random() % 20);
        const int fraction = static_cast<int>(random() % 20);
        for (int d = 0; d < whole; ++d) text += static_cast<char>('0' + random() % 10);
        if (fraction > 0 || whole == 0) text += '.';
        // Without whole digits at least one follows the point, since a lone "." is no number.
        for (int d = 0; d < fraction || (whole == 0 && d == 0); ++d) text += static_cast<char>('0' + random() % 10);
        if (random() % 2) {
            text += 'e';
            // Exponents run from -350 to 349, past both ends of the range.
            text += std::to_string(static_cast<int>(random() % 700) - 350);
        }
        expectLikeStrtod(text);
    }
}

TEST(Numbers, ParsingIgnoresTheLocale) {
    // Null means the locale is not installed; the parse is then checked in the current one.
    const char* had = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_DOUBLE_EQ(platform::ParseDouble("2.75"), 2.75);
    if (had) std::setlocale(LC_NUMERIC, "C");
}

TEST(Numbers, Integers) {
    EXPECT_EQ(platform::ParseInt(" 42x"), 42);
    EXPECT_EQ(platform::ParseInt("-7"), -7);
    EXPECT_EQ(platform::ParseInt("abc"), 0);
    // 2^32 - 1 does not fit a signed 32-bit integer and wraps to -1.
    EXPECT_EQ(platform::ParseInt("4294967295"), -1);
    EXPECT_EQ(platform::ParseHex("ff"), 255u);
    EXPECT_EQ(platform::ParseHex("zz"), 0u);
}

TEST(Numbers, FormatC) {
    char buf[8];
    // The result counts the characters without the closing null, so 7 of the 8 bytes are used.
    EXPECT_EQ(platform::FormatC(buf, sizeof buf, "%.1f", 1.25e3), 6);
    EXPECT_STREQ(buf, "1250.0");
    EXPECT_EQ(platform::FormatCString("%i;%s", 3, "a"), "3;a");
}
