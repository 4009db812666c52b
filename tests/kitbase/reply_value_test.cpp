// The one rule of reply values: a part is a number, the tester's "NAN", or
// something the item cannot use; and the firmware number of the tester's
// identification text.
#include <gtest/gtest.h>

#include <optional>

#include "kitbase/ItemFrame.h"
#include "kitbase/ReplyValue.h"

namespace {

using kitbase::ReplyKind;

struct Case {
    const char* part;
    ReplyKind kind;
    double number;
};

TEST(ReplyValueTest, APartIsANumberTheTestersNanOrUnusable) {
    const Case cases[] = {
        {"1.5", ReplyKind::Number, 1.5},       {" -3 ", ReplyKind::Number, -3.0},
        {"\t-12\r\n", ReplyKind::Number, -12.0}, {"+3e2", ReplyKind::Number, 300.0},
        {"0", ReplyKind::Number, 0.0},         {".5", ReplyKind::Number, 0.5},
        {"7.", ReplyKind::Number, 7.0},
        // The tester's answer for a value it could not measure.
        {"NAN", ReplyKind::Nan, 0.0},          {" NAN ", ReplyKind::Nan, 0.0},
        {"\tNAN\r\n", ReplyKind::Nan, 0.0},
        // Anything else: not the tester's "NAN", and no number.
        {"nan", ReplyKind::Unusable, 0.0},     {"NaN", ReplyKind::Unusable, 0.0},
        {"NAN1", ReplyKind::Unusable, 0.0},    {"NAN NAN", ReplyKind::Unusable, 0.0},
        {"ERR", ReplyKind::Unusable, 0.0},     {"inf", ReplyKind::Unusable, 0.0},
        {"", ReplyKind::Unusable, 0.0},        {"   ", ReplyKind::Unusable, 0.0},
        {"1.2.3", ReplyKind::Unusable, 0.0},   {"4,5", ReplyKind::Unusable, 0.0},
        {"12abc", ReplyKind::Unusable, 0.0},   {"-7dBm", ReplyKind::Unusable, 0.0},
        {"0x10", ReplyKind::Unusable, 0.0},    {"-", ReplyKind::Unusable, 0.0},
        {"1 2", ReplyKind::Unusable, 0.0},     {nullptr, ReplyKind::Unusable, 0.0},   // a missing part
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part ? c.part : "(missing)");
        const kitbase::ReplyValue value = kitbase::ClassifyReplyPart(c.part);
        EXPECT_EQ(value.kind, c.kind);
        EXPECT_DOUBLE_EQ(value.number, c.number);
    }
}

TEST(FirmwareNumberTest, TheFirstThreeDigitsOfTheVersionWithoutItsPadding) {
    const struct {
        const char* identity;
        std::optional<int> number;
    } cases[] = {
        {"Telvano Simulation,Mestor,000001,V6.00", 600},
        {"Telvano Simulation,Mestor,000001,5.43", 543},
        {"Telvano Simulation,Mestor,000001,V12.34", 123},
        {"Telvano Simulation,Mestor,000001,V06.00", 600},   // a padded version
        {"Telvano Simulation,Mestor,000001,V05.40", 540},
        {"Telvano Simulation,Mestor,000001,005.99", 599},
        {"Telvano Simulation,Mestor,000001,V5.60,extra", 560},
        {"Telvano Simulation,Mestor,000001,V5.0", 50},      // two digits stay two
        {"Telvano Simulation,Mestor,000001,V00.00", 0},
        {"Telvano Simulation,Mestor,000001,V.x", std::nullopt},
        {"Telvano Simulation,Mestor,000001", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.identity);
        EXPECT_EQ(kitbase::FirmwareNumber(c.identity), c.number);
    }
}

}  // namespace
