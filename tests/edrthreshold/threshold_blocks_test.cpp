// The EDR receiver sensitivity item's parameter block: its defaults byte by
// byte (what LoadDefaults leaves alone stays as the host made it) and its
// description. Keys and round trips are in the plug-ins' contract table.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/edrthreshold/ThresholdTesting.h"

namespace thresholdtest {
namespace {

using itemharness::Block;

template <class T>
void Put(Block& b, size_t offset, T value) {
    std::memcpy(b.data() + offset, &value, sizeof value);
}

TEST_F(ThresholdTest, TheDefaultsAreByteExact) {
    Block expected(352, 0);
    expected[0] = 1;   // BER
    expected[3] = 1;   // whitening
    Put<int32_t>(expected, 4, 1);
    Put<int32_t>(expected, 8, 2);
    Put<int32_t>(expected, 12, 2);
    Put(expected, 24, 0.001);
    Put(expected, 32, 0.0007);
    Put(expected, 40, 0.1);
    Put(expected, 48, 0.01);
    Put(expected, 56, 0.007);
    std::strcpy(reinterpret_cast<char*>(expected.data() + 72), "Enter your description here");
    Put<uint32_t>(expected, 112, 37038);
    Put<uint32_t>(expected, 116, 3704);
    const uint32_t channels[] = {0, 39, 78, 78, 0, 0};   // RX 1..3, TX 1..3
    for (int i = 0; i < 6; ++i) Put(expected, 124 + 4 * i, channels[i]);
    Put(expected, 152, -70.0);
    Put(expected, 168, 1600000.0);
    Put(expected, 176, 16000000.0);
    Put<int32_t>(expected, 224, 1);   // user table drift on
    const double offsets[] = {0.0, 65.0, -65.0};
    const double errors[] = {0.0, 20.0, -20.0};
    for (int k = 1; k <= 3; ++k) {
        Put(expected, 232 + 8 * k, offsets[k - 1]);
        Put(expected, 264 + 8 * k, errors[k - 1]);
    }
    Put(expected, 304, 10.0);
    Put(expected, 312, 7.0);
    Put(expected, 320, 1000.0);
    Put(expected, 328, 100.0);
    Put(expected, 336, 70.0);
    EXPECT_EQ(Defaults(), expected);

    // Padding, unused bytes, the run state and the bit counts keep their bytes.
    Block filled(352, 0xA5);
    item.Item().LoadDefaults(filled.data());
    for (size_t offset : {20, 64, 120, 148, 164, 184, 187, 188, 192, 196, 204, 228, 232, 264, 296, 344})
        EXPECT_EQ(filled[offset], 0xA5) << offset;
}

TEST_F(ThresholdTest, TheDescriptionIsNullUntilTheOperatorWritesOne) {
    Block param = Defaults();
    EXPECT_EQ(item.Item().GetDescription(param.data()), nullptr);
    std::memset(P(param).szDescription, 0, sizeof P(param).szDescription);
    std::strcpy(P(param).szDescription, "Pair A");
    EXPECT_STREQ(item.Item().GetDescription(param.data()), "Pair A");
    char name[80] = {};
    item.Item().GetName(name, sizeof name);
    EXPECT_STREQ(name, "Bluetooth EDR Sensitivity");
}

}  // namespace
}  // namespace thresholdtest
