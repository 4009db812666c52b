// A reply part becomes a value only when it is one number; everything else
// must reach the item's invalid path, never a judged 0.
#include <gtest/gtest.h>

#include <optional>

#include "kitbase/ReplyNumber.h"

namespace {

struct Case {
    const char* part;
    std::optional<double> value;
};

TEST(ReplyNumberTest, OnlyAWholeNumberInTheCLocaleIsAValue) {
    const Case cases[] = {
        {"4.5", 4.5},       {" 4.5", 4.5},     {"4.5 ", 4.5},    {"\t-12\r\n", -12.0},
        {"+3e2", 300.0},    {"0", 0.0},        {".5", 0.5},      {"7.", 7.0},
        {"NAN", {}},        {"nan", {}},       {"inf", {}},      {"abc", {}},
        {"", {}},           {"   ", {}},       {"1.2.3", {}},    {"4,5", {}},
        {"12abc", {}},      {"0x10", {}},      {"-", {}},        {"1 2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(kitbase::ReplyNumber(c.part), c.value);
    }
    EXPECT_EQ(kitbase::ReplyNumber(nullptr), std::nullopt);
}

}  // namespace
