// The BER sensitivity search's blocks: the defaults byte for byte, the two
// fields stored under two keys each, and the measurement block's size with
// the chart array of a scan and that array in the parameter store.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/biterrorhunt/BitErrorHuntTesting.h"

namespace biterrorhunttest {
namespace {

using itemharness::Block;

// Copies the bytes of the value, so the offset needs no alignment. T fixes the width: int32_t
// fills 4 bytes, double 8. Nothing checks the end of the block, so offset plus width must stay
// within its size.
template <class T>
void Put(Block& b, size_t offset, T value) {
    std::memcpy(b.data() + offset, &value, sizeof value);
}

TEST_F(BitErrorHuntTest, TheDefaultsByteForByte) {
    // Starts from all zeros, so the comparison at the end also demands zero in every byte not
    // written below, padding and unnamed fields included.
    Block expected(576, 0);
    expected[0] = 1;                                   // BER Selected
    expected[2] = 1;                                   // Search Result Selected
    Put<int32_t>(expected, 4, 2);                      // Hopping Scheme
    Put<int32_t>(expected, 8, 1);                      // Packet Type
    Put<int32_t>(expected, 12, 7);                     // Scenario
    Put<uint32_t>(expected, 16, 20);                   // Packets
    // 27 characters and the terminator fill bytes 20 to 47, short of the length at 60.
    std::strcpy(reinterpret_cast<char*>(expected.data() + 20), "Enter your description here");
    Put<uint32_t>(expected, 60, 183);                  // Length of Testsequence
    Put<uint32_t>(expected, 64, 78);                   // RX Frequency
    Put<uint32_t>(expected, 68, 41);                   // Search Cycles
    Put<double>(expected, 72, 0.1);                    // Search Value
    Put<double>(expected, 88, -90.0);                  // Lower TX Search Level
    Put<double>(expected, 96, -70.0);                  // Upper TX Search Level
    Put<uint32_t>(expected, 104, 7);                   // Selected Tests
    Put<uint32_t>(expected, 112, 78);                  // Stop Channel
    Put<double>(expected, 152, 1000.0);                // Search Value 2
    Put<double>(expected, 192, 0.32);                  // DT Modulation Index Single
    const double foff[] = {75, 14, -2, 1, 39, 0, -42, 74, -19, -75};
    const double mind[] = {0.28, 0.30, 0.29, 0.32, 0.33, 0.34, 0.29, 0.31, 0.28, 0.35};
    const double ster[] = {-20, -20, 20, 20, 20, -20, -20, -20, -20, 20};
    // The tables count from 1: entry k lies at base + 8 * k, and entry 0 stays zero. The first
    // offset, 75, lands at 224 and the tenth, -75, at 296, right below the next table's base of
    // 304.
    for (int k = 1; k <= 10; ++k) {
        Put<double>(expected, 216 + 8 * k, foff[k - 1]);
        Put<double>(expected, 304 + 8 * k, mind[k - 1]);
        Put<double>(expected, 392 + 8 * k, ster[k - 1]);
    }
    Put<int32_t>(expected, 504, 1);                    // EDR DT Drift Table
    const double edrFoff[] = {0, 65, -65};
    const double edrSter[] = {0, 20, -20};
    // Again from 1, with three entries. The last one lies at 544 + 24 = 568 and ends at 576, the
    // end of the block.
    for (int k = 1; k <= 3; ++k) {
        Put<double>(expected, 512 + 8 * k, edrFoff[k - 1]);
        Put<double>(expected, 544 + 8 * k, edrSter[k - 1]);
    }
    EXPECT_EQ(Defaults(), expected);
}

// Pairs keys and values by index, in the order they were stored and with duplicates kept; both
// arrays must be equally long.
std::vector<std::pair<std::string, std::string>> Stored(const SubModuleLink& link) {
    std::vector<std::pair<std::string, std::string>> stored;
    for (int i = 0; i < link.m_saParamKeys.GetSize(); ++i)
        stored.emplace_back(link.m_saParamKeys[i].str(), link.m_saParamValues[i].str());
    return stored;
}

// The first entry with the key wins. A missing key gives "(none)", which keeps it apart from a key
// stored with an empty value.
std::string ValueOf(const SubModuleLink& link, const std::string& key) {
    for (const auto& [k, v] : Stored(link))
        if (k == key) return v;
    return "(none)";
}

// Overwrites entries that exist; a key the store lacks is not added.
void SetValue(SubModuleLink& link, const std::string& key, const char* value) {
    for (int i = 0; i < link.m_saParamKeys.GetSize(); ++i)
        if (link.m_saParamKeys[i].str() == key) link.m_saParamValues[i] = value;
}

// Runs from the end because RemoveAt moves the later entries down: counting up would skip the
// entry after a removed one. The key and its value go together, or the two arrays would no longer
// match by index.
void Remove(SubModuleLink& link, const std::string& key) {
    for (int i = link.m_saParamKeys.GetSize() - 1; i >= 0; --i) {
        if (link.m_saParamKeys[i].str() != key) continue;
        link.m_saParamKeys.RemoveAt(i);
        link.m_saParamValues.RemoveAt(i);
    }
}

// Both keys of a field stored twice carry its value; on loading the later
// key decides, but only where the store has it: a report read with
// defaults for missing keys keeps what the earlier key gave.
TEST_F(BitErrorHuntTest, TheFieldsStoredTwiceAreWrittenUnderBothKeysAndTheLaterOneDecides) {
    Block param = Defaults();
    // Neither value is the default (1000.0 and 0), so after a load it is clear whether a field
    // came from the store or was left alone.
    P(param).dSearchValue2 = 250.0;
    P(param).bShowDetailedValues = 1;
    SubModuleLink link;
    item.Item().SaveParameter(&link, param.data());
    EXPECT_EQ(ValueOf(link, "Search_Value_2"), ValueOf(link, "BER_Limit_2"));
    EXPECT_EQ(ValueOf(link, "Scan_Table_Enabled"), ValueOf(link, "Show_Detailed_Values"));
    EXPECT_EQ(ValueOf(link, "Show_Detailed_Values"), "1");

    const struct {
        const char* what;
        const char* later;         // the later key's value, null: the key is missing
        uint8_t useDefaults;
        double searchValue2;
        uint8_t details;
    } cases[] = {
        {"both keys, the later differs", "0", 1, 0.0, 0},
        {"the later key missing, defaults asked for", nullptr, 1, 250.0, 1},
        {"the later key missing", nullptr, 0, 250.0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SubModuleLink store;
        item.Item().SaveParameter(&store, param.data());
        // With a value given, the earlier keys still hold 250.0 and 1 while the later ones say 0,
        // and the load must yield 0. Without one, only the earlier keys remain and their values
        // must survive, whether or not defaults are asked for.
        if (c.later) {
            SetValue(store, "BER_Limit_2", c.later);
            SetValue(store, "Show_Detailed_Values", c.later);
        } else {
            Remove(store, "BER_Limit_2");
            Remove(store, "Show_Detailed_Values");
        }
        store.m_bUseDefaults = c.useDefaults;
        Block loaded = Defaults();
        item.Item().LoadParameter(&store, loaded.data());
        EXPECT_EQ(P(loaded).dSearchValue2, c.searchValue2);
        EXPECT_EQ(P(loaded).bShowDetailedValues, c.details);
        // The load has to leave the caller's flag as it was set.
        EXPECT_EQ(store.m_bUseDefaults, c.useDefaults);
    }
}

TEST_F(BitErrorHuntTest, TheMeasurementBlockGrowsByTheChartArrayOfAScan) {
    // The block is 2416 bytes plus one double for each scanned channel, both ends included: 10..12
    // gives 2416 + 24 = 2440. A stop of 4000000000 is cut at channel 78, so 79 channels give 3048.
    // A stop below the start adds nothing, yet the reference is still 2416; without the search
    // result it is 0.
    const struct {
        const char* what;
        uint8_t scan, result;
        uint32_t start, stop;
        LONG size;
        uint32_t reference;
    } cases[] = {
        {"no scan", 0, 1, 0, 78, 2416, 0},
        {"the whole band", 1, 1, 0, 78, 2416 + 8 * 79, 2416},
        {"10..12", 1, 1, 10, 12, 2416 + 8 * 3, 2416},
        {"one channel", 1, 1, 40, 40, 2416 + 8, 2416},
        {"search result not selected", 1, 0, 0, 78, 2416, 0},
        {"stop below start", 1, 1, 9, 5, 2416, 2416},
        {"more channels than the band", 1, 1, 0, 4000000000u, 2416 + 8 * 79, 2416},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Block param = Defaults();
        P(param).bScanEnable = c.scan;
        P(param).bSearchResultSelected = c.result;
        P(param).dwStartChannel = c.start;
        P(param).dwStopChannel = c.stop;
        EXPECT_EQ(item.Item().GetMeasDataSize(param.data()), c.size);
        Block meas(static_cast<size_t>(c.size), 0);
        // Offset 2376 is where dwScanReference lies. The marker is neither 0 nor 2416, so a field
        // left alone differs from one rewritten with either.
        Put<uint32_t>(meas, 2376, 0xDEADBEEF);
        SubModuleLink link;
        item.Item().SaveMeasdata(&link, param.data(), meas.data());
        // Rewritten while the scan is on, never touched without it.
        EXPECT_EQ(M(meas).dwScanReference, c.scan ? c.reference : 0xDEADBEEF);
    }
}

TEST_F(BitErrorHuntTest, TheChartArrayTravelsUnderItsKeyInTheStore) {
    Block param = ScanBlock(Defaults(), 5, 7);
    Block meas(static_cast<size_t>(item.Item().GetMeasDataSize(param.data())), 0);
    ASSERT_EQ(meas.size(), 2416u + 24u);
    // Three levels, -80.5, -79.5 and -78.5, right behind the fixed part, where the array of
    // channels 5..7 begins.
    for (int i = 0; i < 3; ++i) Put<double>(meas, 2416 + 8 * i, -80.5 + i);
    SubModuleLink link;
    item.Item().SaveMeasdata(&link, param.data(), meas.data());
    std::vector<std::string> keys;
    for (const auto& [key, value] : Stored(link)) keys.push_back(key);
    // The comparison covers the order as well as the names. The scan reference has no key of its
    // own here.
    const std::vector<std::string> expectedKeys{
        "BER", "BER_Passed", "BER_Executed", "PER", "PER_Passed", "PER_Executed", "Search_Result",
        "Search_Result_Passed", "Search_Result_Executed", "Graphical_Result", "Graph_Result_Executed", "Result_Max",
        "Result_Max_Channel", "Result_Min", "Result_Min_Channel"};
    EXPECT_EQ(keys, expectedKeys);
    EXPECT_EQ(ValueOf(link, "Graphical_Result"), "-80.500000;-79.500000;-78.500000");

    // The target starts as zeros, so whatever matches afterwards was set by the load. That
    // includes the scan reference, which saving wrote into meas and which the store does not carry
    // under a key.
    Block loaded(meas.size(), 0);
    link.m_bUseDefaults = 1;
    item.Item().LoadMeasdata(&link, param.data(), loaded.data());
    EXPECT_EQ(loaded, meas);
}

}  // namespace
}  // namespace biterrorhunttest
