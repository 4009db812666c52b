// The loopback bit error rate item's blocks: the defaults byte for byte,
// the measurement block's size with the chart arrays of a scan, and those
// arrays in the parameter store under their one shared key.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/biterrorcheck/BitErrorCheckTesting.h"

namespace biterrorchecktest {
namespace {

using itemharness::Block;

// Copies the value's bytes, so the offset need not be aligned for T. T is named at each call
// because it fixes how many bytes are written; offset plus sizeof(T) must stay within the block.
template <class T>
void Put(Block& b, size_t offset, T value) {
    std::memcpy(b.data() + offset, &value, sizeof value);
}

// The expected block starts as 584 zero bytes, so every byte not set below, padding included, must
// be zero in the item's defaults as well.
TEST_F(BitErrorCheckTest, TheDefaultsByteForByte) {
    Block expected(584, 0);
    expected[0] = 1;                                   // BER Selected
    expected[1] = 1;                                   // PER Selected
    Put<int32_t>(expected, 12, 6);                     // Scenario
    std::strcpy(reinterpret_cast<char*>(expected.data() + 16), "Enter your description here");
    Put<uint32_t>(expected, 56, 27);                   // Length of Testsequence
    Put<uint32_t>(expected, 60, 78);                   // RX Frequency
    Put<double>(expected, 72, -40.0);                  // TX Level
    Put<uint32_t>(expected, 80, 100);                  // Packets
    Put<double>(expected, 88, 0.1);                    // BER Limit
    Put<double>(expected, 96, 100.0);                  // PER Limit
    Put<uint32_t>(expected, 104, 3);                   // Selected Tests
    Put<uint32_t>(expected, 112, 78);                  // Stop Channel
    Put<double>(expected, 176, 0.32);                  // DT Modulation Index Single
    const double foff[] = {75, 14, -2, 1, 39, 0, -42, 74, -19, -75};
    const double mind[] = {0.28, 0.30, 0.29, 0.32, 0.33, 0.34, 0.29, 0.31, 0.28, 0.35};
    const double ster[] = {-20, -20, 20, 20, 20, -20, -20, -20, -20, 20};
    // The rows count from 1: the first frequency offset lies at 208 and the tenth at 280, while
    // the eight bytes at 200, element 0 of the array, stay zero. The arrays at 288 and 376 are
    // laid out the same way.
    for (int k = 1; k <= 10; ++k) {
        Put<double>(expected, 200 + 8 * k, foff[k - 1]);
        Put<double>(expected, 288 + 8 * k, mind[k - 1]);
        Put<double>(expected, 376 + 8 * k, ster[k - 1]);
    }
    Put<int32_t>(expected, 496, 1);                    // EDR DT Drift Table
    const double edrFoff[] = {0, 65, -65};
    const double edrSter[] = {0, 20, -20};
    // Three rows, again from element 1: the offsets lie at 512 to 528 and the symbol errors at 544
    // to 560.
    for (int k = 1; k <= 3; ++k) {
        Put<double>(expected, 504 + 8 * k, edrFoff[k - 1]);
        Put<double>(expected, 536 + 8 * k, edrSter[k - 1]);
    }
    // The last field: its eight bytes from 576 end exactly at the block's 584.
    Put<double>(expected, 576, 1000.0);                // BER Limit 2
    EXPECT_EQ(Defaults(), expected);
}

TEST_F(BitErrorCheckTest, TheMeasurementBlockGrowsByTheChartArraysOfAScan) {
    const struct {
        const char* what;
        uint8_t scan, ber, per;
        uint32_t start, stop;
        LONG size;
    } cases[] = {
        {"no scan", 0, 1, 1, 0, 78, 1680},
        {"the whole band, both", 1, 1, 1, 0, 78, 1680 + 2 * 8 * 79},
        {"BER only, 10..20", 1, 1, 0, 10, 20, 1680 + 8 * 11},
        {"PER only, one channel", 1, 0, 1, 40, 40, 1680 + 8},
        {"neither", 1, 0, 0, 0, 78, 1680},
        {"stop below start", 1, 1, 1, 9, 5, 1680},
        {"more channels than the band", 1, 1, 1, 0, 4000000000u, 1680 + 2 * 8 * 79},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Block param = Defaults();
        P(param).bScanEnable = c.scan;
        P(param).bBerSelected = c.ber;
        P(param).bPerSelected = c.per;
        P(param).dwStartChannel = c.start;
        P(param).dwStopChannel = c.stop;
        EXPECT_EQ(item.Item().GetMeasDataSize(param.data()), c.size);
    }
}

// Pairs the link's parallel key and value arrays by index. A vector keeps the order of saving and
// both entries of a repeated key; a map would lose one of the two chart arrays.
std::vector<std::pair<std::string, std::string>> Stored(const SubModuleLink& link) {
    std::vector<std::pair<std::string, std::string>> stored;
    for (int i = 0; i < link.m_saParamKeys.GetSize(); ++i)
        stored.emplace_back(link.m_saParamKeys[i].str(), link.m_saParamValues[i].str());
    return stored;
}

// Both chart arrays travel under one key, the BER array first; a reader of
// the store finds the first for both. The references name where each lies.
TEST_F(BitErrorCheckTest, TheChartArraysShareTheirKeyInTheStore) {
    Block param = Defaults();
    P(param).bScanEnable = 1;
    P(param).dwStartChannel = 5;
    P(param).dwStopChannel = 7;
    // The size is asked for after the scan settings are in place, because it depends on them: two
    // charts of three channels, 5 to 7, add 2 * 3 * 8 = 48 bytes.
    Block meas(static_cast<size_t>(item.Item().GetMeasDataSize(param.data())), 0);
    ASSERT_EQ(meas.size(), 1680u + 48u);
    // The BER array fills 1680 to 1703 and the PER array follows at 1704. Their values differ at
    // every index, so the checks below can tell which array was read.
    for (int i = 0; i < 3; ++i) {
        Put<double>(meas, 1680 + 8 * i, 100.0 + i);
        Put<double>(meas, 1704 + 8 * i, 0.5 * i);
    }
    SubModuleLink link;
    item.Item().SaveMeasdata(&link, param.data(), meas.data());
    const auto stored = Stored(link);
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored) keys.push_back(key);
    const std::vector<std::string> expectedKeys{
        "BER", "BER_Passed", "BER_Executed", "PER", "PER_Passed", "PER_Executed", "Packets", "Packets_Passed",
        "Packets_Executed", "Graphical_BER", "Graph_BER_Executed", "Graphical_BER", "Graph_PER_Executed",
        "Result_BER_Max", "Result_BER_Max_Channel", "Result_BER_Min", "Result_BER_Min_Channel", "Result_PER_Max",
        "Result_PER_Max_Channel", "Result_PER_Min", "Result_PER_Min_Channel"};
    EXPECT_EQ(keys, expectedKeys);
    // Entries 9 and 11 are the two with the shared key, in the order they were saved.
    EXPECT_EQ(stored[9].second, "100.000000;101.000000;102.000000");
    EXPECT_EQ(stored[11].second, "0.000000;0.500000;1.000000");
    // The block was zeroed before, so saving itself wrote these references: byte offsets from the
    // block's start, the second being 1680 + 3 * 8.
    EXPECT_EQ(M(meas).dwBerScanReference, 1680u);
    EXPECT_EQ(M(meas).dwPerScanReference, 1704u);

    // Loading goes into a zeroed block with the same scan settings, so that the arrays have the
    // same places and what is found there must come from the store.
    Block loaded(meas.size(), 0);
    link.m_bUseDefaults = 1;
    item.Item().LoadMeasdata(&link, param.data(), loaded.data());
    for (int i = 0; i < 3; ++i) {
        double ber = 0.0, per = 0.0;
        std::memcpy(&ber, loaded.data() + 1680 + 8 * i, 8);
        std::memcpy(&per, loaded.data() + 1704 + 8 * i, 8);
        EXPECT_EQ(ber, 100.0 + i);
        // PER was saved as 0, 0.5 and 1 but comes back as 100, 101 and 102, since the lookup by
        // key stops at the BER array.
        EXPECT_EQ(per, 100.0 + i) << "the first array under the key";
    }
    EXPECT_EQ(M(loaded).dwPerScanReference, 1704u);
}

}  // namespace
}  // namespace biterrorchecktest
