#include <clocale>

#include <gtest/gtest.h>

#include "platform/numbers.h"

TEST(Numbers, LeadingDecimalNumber) {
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

TEST(Numbers, ParsingIgnoresTheLocale) {
    const char* had = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    EXPECT_DOUBLE_EQ(platform::ParseDouble("2.75"), 2.75);
    if (had) std::setlocale(LC_NUMERIC, "C");
}

TEST(Numbers, Integers) {
    EXPECT_EQ(platform::ParseInt(" 42x"), 42);
    EXPECT_EQ(platform::ParseInt("-7"), -7);
    EXPECT_EQ(platform::ParseInt("abc"), 0);
    EXPECT_EQ(platform::ParseInt("4294967295"), -1);
    EXPECT_EQ(platform::ParseHex("ff"), 255u);
    EXPECT_EQ(platform::ParseHex("zz"), 0u);
}

TEST(Numbers, FormatC) {
    char buf[8];
    EXPECT_EQ(platform::FormatC(buf, sizeof buf, "%.1f", 1.25e3), 6);
    EXPECT_STREQ(buf, "1250.0");
    EXPECT_EQ(platform::FormatCString("%i;%s", 3, "a"), "3;a");
}
