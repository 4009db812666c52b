// The basic-rate test set's blocks: the defaults and their keys, the size
// rule, the layout rule that places the trace and scan arrays, and the
// measurement keys with their round trip through the parameter store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/basicsuite/BasicsuiteTesting.h"

namespace basicsuitetest {
namespace {

using itemharness::Block;

// The eight measurement switches that give a quantity scan curves, by
// their parameter offset in the order of the scan slots: Nominal Power,
// Peak Power, Frequency Accuracy, Frequency Drift, Max. Drift Rate and the
// average, minimum and maximum frequency deviation.
constexpr size_t kScanSwitch[8] = {7, 9, 1, 2, 4, 0, 6, 5};
// Bit f stands for kScanSwitch[f]: clearing 1u switches off Nominal Power, 2u Peak Power and 4u
// Frequency Accuracy.
constexpr unsigned kAllScans = 0xFF;

// The channels are passed on unchecked, so a case can put stop below start or far beyond the band.
struct Shape {
    bool graphics;
    bool scan;
    uint32_t start, stop;
    unsigned switches;   // bit f: scanned quantity f's switch
};

// Starts from the item's defaults, so everything the shape does not name keeps its default.
Block ParamFor(const itemharness::LoadedItem& item, const Shape& s) {
    Block b = item.Defaults();
    auto& p = *reinterpret_cast<BasicsuiteParams*>(b.data());
    p.bIncludingGraphics = s.graphics;
    p.bChannelScan = s.scan;
    p.dwStartChannel = s.start;
    p.dwStopChannel = s.stop;
    // The switches are written as bytes of the block, by offset; kAllScans & ~2u leaves byte 9 at
    // 0 and the seven others at 1.
    for (int f = 0; f < 8; ++f) b[kScanSwitch[f]] = (s.switches >> f) & 1u;
    return b;
}

// Keys are stored in the form ConvertToTag gives them, so the tests pass their plain names through
// the same conversion before comparing.
std::string Tag(const std::string& key) {
    SubModuleLink link;
    CString tag;
    link.ConvertToTag(tag, key.c_str());
    return tag.str();
}

std::vector<std::string> StoredKeys(const SubModuleLink& link) {
    std::vector<std::string> keys;
    for (int i = 0; i < link.m_saParamKeys.GetSize(); ++i) keys.push_back(link.m_saParamKeys[i].str());
    return keys;
}

// The value text of a stored key.
std::string StoredValue(const SubModuleLink& link, const std::string& key) {
    const std::string tag = Tag(key);
    for (int i = 0; i < link.m_saParamKeys.GetSize(); ++i)
        if (link.m_saParamKeys[i].str() == tag) return link.m_saParamValues[i].str();
    // Tells an absent key from one stored with an empty text, which a quantity without scan curves
    // has.
    return "(missing)";
}

// Keys and values are parallel arrays matched by index, so both must grow together.
void Store(SubModuleLink& link, const std::string& key, const std::string& value) {
    link.m_saParamKeys.Add(CString(Tag(key).c_str()));
    link.m_saParamValues.Add(CString(value.c_str()));
}

// No separator at the end: "0" three times gives "0;0;0".
std::string Repeated(const std::string& text, int n) {
    std::string list;
    for (int i = 0; i < n; ++i) list += (i ? ";" : "") + text;
    return list;
}

TEST_F(BasicsuiteTest, DefaultsFillEveryFieldAndLeaveThePadding) {
    // The fill byte shows what LoadDefaults leaves alone: a padding byte must still read 0xAB
    // afterwards.
    Block b(352, 0xAB);
    item.Item().LoadDefaults(b.data());
    for (size_t pad : {10u, 11u, 97u, 103u, 220u, 223u, 275u, 285u, 287u, 324u, 327u, 347u, 351u})
        EXPECT_EQ(b[pad], 0xAB) << pad;
    const BasicsuiteParams& p = P(b);
    for (size_t flag = 0; flag < 10; ++flag) EXPECT_EQ(b[flag], 1) << flag;
    EXPECT_EQ(p.nTestmodeTypeIndex, 15);
    EXPECT_STREQ(p.szDescription, "Enter your description here");
    // The default text has 27 characters, so this byte would still hold 0xAB if only the string
    // and its end had been copied.
    EXPECT_EQ(b[24 + 39], 0) << "the rest of the text field is cleared";
    // 1023 is 0x3FF, ten bits set.
    EXPECT_EQ(p.dwSelectedTests, 1023u);
    EXPECT_EQ(p.dwArrayLength, 625u);
    EXPECT_EQ(p.nFrequencyDeviationAlgorithm, 1);
    EXPECT_EQ(p.nDataPatternType, 2);
    EXPECT_EQ(p.dMinFrequencyDeviationLow, 115.0);
    EXPECT_EQ(p.dPeakPowerHigh, 23.0);
    EXPECT_EQ(p.dwChannelCount, p.dwStartChannel);
    EXPECT_EQ(item.Item().GetInitParamSize(), 352);

    // Null while the description is still the default text; once changed, the text itself is
    // returned.
    EXPECT_EQ(item.Item().GetDescription(b.data()), nullptr);
    std::strcpy(P(b).szDescription, "Line 2 BR");
    EXPECT_STREQ(item.Item().GetDescription(b.data()), "Line 2 BR");
    char name[40] = {};
    item.Item().GetName(name, sizeof name);
    EXPECT_STREQ(name, "Bluetooth Test Set");
}

TEST_F(BasicsuiteTest, SavedDefaultsGiveSixtyThreeKeys) {
    Block b = Defaults();
    SubModuleLink link;
    item.Item().SaveParameter(&link, b.data());
    EXPECT_EQ(link.m_saParamKeys.GetSize(), 63);
    EXPECT_EQ(StoredValue(link, "Selected Tests"), "1023");
    EXPECT_EQ(StoredValue(link, "TX Level"), "-40.000000");
    EXPECT_EQ(StoredValue(link, "Stop Channel"), "78");
    EXPECT_EQ(StoredValue(link, "Averaging"), "10");
    EXPECT_EQ(StoredValue(link, "Maximum Dift Rate Upper Limit"), "20.000000");

    // A list without "Selected Tests", read as the report reader does,
    // selects nothing; the drift rate limits answer to their stored
    // spelling only.
    SubModuleLink other;
    other.m_bUseDefaults = 1;
    Store(other, "Maximum Drift Rate Lower Limit", "-3.5");
    Store(other, "Maximum Dift Rate Upper Limit", "3.5");
    // Starts from the defaults to show that a missing key does not keep them: Selected Tests goes
    // from 1023 to 0. The lower limit reads 0.0 because its value was stored under the spelling
    // "Drift", which is not looked up.
    Block read = Defaults();
    item.Item().LoadParameter(&other, read.data());
    EXPECT_EQ(P(read).dwSelectedTests, 0u);
    EXPECT_EQ(P(read).dMaxDriftRateLow, 0.0);
    EXPECT_EQ(P(read).dMaxDriftRateHigh, 3.5);
}

// The sizes add up from three parts. The fixed part is 24760 bytes and graphics add 80000. A scan
// adds 8 bytes for each switched-on quantity, statistic and channel: 8 * 3 * 79 * 8 = 15168 for
// the whole band, hence 39928, and 192 for one channel, hence 24952. Without Nominal Power seven
// quantities remain, 13272 bytes, hence 38032.
TEST_F(BasicsuiteTest, TheBlockIsSizedByGraphicsScanAndSwitches) {
    const struct {
        const char* what;
        Shape shape;
        LONG size;
    } cases[] = {
        {"fixed part", {false, false, 0, 78, kAllScans}, 24760},
        {"graphics reserve", {true, false, 0, 78, kAllScans}, 104760},
        {"scan of the band", {false, true, 0, 78, kAllScans}, 39928},
        {"scan of the band with graphics", {true, true, 0, 78, kAllScans}, 119928},
        {"scan of one channel", {false, true, 10, 10, kAllScans}, 24952},
        {"scan without Nominal Power", {false, true, 0, 78, kAllScans & ~1u}, 38032},
        {"Stop below Start: one channel", {false, true, 9, 5, kAllScans}, 24952},
        {"Stop far beyond 78: the band", {false, true, 0, 4000000000u, kAllScans}, 39928},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Block param = ParamFor(item, c.shape);
        EXPECT_EQ(item.Item().GetMeasDataSize(param.data()), c.size);
    }
}

// The reference words after the layout rule, which every operation on the
// measurement block runs first (here through DisplayGraphic).
std::vector<uint32_t> Slots(const itemharness::LoadedItem& item, Block& param, Block& meas) {
    SubModuleLink link;
    // Called for its effect on meas, which must already have the size that belongs to param.
    item.Item().DisplayGraphic(&link, param.data(), meas.data(), 0);
    std::vector<uint32_t> slots;
    // Slots 0 and 1 refer to the two traces, slots 2 to 25 to the scan arrays, three statistics
    // for each of eight quantities. The words lie 8 bytes apart, as an executed flag follows each
    // reference 4 bytes on.
    for (size_t slot = 0; slot < 26; ++slot) slots.push_back(At<uint32_t>(meas, 23784 + 8 * slot));
    return slots;
}

// A trace takes 2500 doubles, 20000 bytes, so the second starts at 44760 and the scans at 64760.
// Each scan array of the full band takes 79 * 8 = 632 bytes, which puts the last one at 64760 + 23
// * 632 = 79296.
TEST_F(BasicsuiteTest, TheLayoutRulePlacesTheArraysBehindTheFixedPart) {
    Block param = ParamFor(item, {true, true, 0, 78, kAllScans});
    Block meas(119928, 0);
    std::vector<uint32_t> slots = Slots(item, param, meas);
    EXPECT_EQ(slots[0], 24760u);
    EXPECT_EQ(slots[1], 44760u);
    EXPECT_EQ(slots[2], 64760u);
    EXPECT_EQ(slots[3], 65392u);
    EXPECT_EQ(slots[4], 66024u);
    EXPECT_EQ(slots[25], 79296u);
    // The last array ends where the unused half of the traces' reserve
    // begins.
    EXPECT_EQ(slots[25] + 632u + 40000u, meas.size());

    param = ParamFor(item, {false, true, 0, 78, kAllScans & ~1u});
    meas.assign(38032, 0);
    // This is slot 2, the first scan reference. The stale number shows that the rule writes 0 for
    // a switched-off quantity instead of skipping it; Peak Power then takes the first place behind
    // the fixed part.
    PutAt<uint32_t>(meas, 23800, 777);
    slots = Slots(item, param, meas);
    EXPECT_EQ(slots[0], 0u);
    EXPECT_EQ(slots[1], 0u);
    for (int s = 2; s <= 4; ++s) EXPECT_EQ(slots[s], 0u) << s;
    EXPECT_EQ(slots[5], 24760u);

    // Without the scan the scan references stay as they were.
    param = ParamFor(item, {true, false, 0, 78, kAllScans});
    meas.assign(104760, 0);
    for (size_t slot = 2; slot < 26; ++slot) PutAt<uint32_t>(meas, 23784 + 8 * slot, 4242);
    slots = Slots(item, param, meas);
    EXPECT_EQ(slots[0], 24760u);
    for (size_t slot = 2; slot < 26; ++slot) EXPECT_EQ(slots[slot], 4242u) << slot;
}

// The keys the store receives for a block of this shape.
std::vector<std::string> MeasKeys(const itemharness::LoadedItem& item, const Shape& shape, SubModuleLink& link) {
    Block param = ParamFor(item, shape);
    Block meas(static_cast<size_t>(item.Item().GetMeasDataSize(param.data())), 0);
    item.Item().SaveMeasdata(&link, param.data(), meas.data());
    return StoredKeys(link);
}

// The key lists are compared as whole vectors, so the order in which they are built here is part
// of the expectation.
TEST_F(BasicsuiteTest, MeasurementKeysComeInTheirFourGroups) {
    // Ten quantities have values per channel, but only eight have scans: Leakage Power and Packet
    // Timing Error have none. The names differ too, "Frequency Accuracy Error" here and "Frequency
    // Accuracy" for the scan.
    const char* const quantities[] = {"Nominal Power",   "Leakage Power",       "Peak Power",
                                      "Packet Timing Error", "Frequency Accuracy Error", "Frequency Drift",
                                      "Max. Drift Rate", "Avg. Frequency Deviation", "Min. Frequency Deviation",
                                      "Max. Frequency Deviation"};
    const char* const scans[] = {"Nominal Power",   "Peak Power",   "Frequency Accuracy",       "Frequency Drift",
                                 "Max. Drift Rate", "Avg. Frequency Deviation", "Min. Frequency Deviation",
                                 "Max. Frequency Deviation"};
    const char* const statistics[] = {"Average", "Minimum", "Maximum"};

    std::vector<std::string> always;
    for (const char* q : quantities)
        for (const char* s : statistics)
            for (const char* suffix : {" versus Channel", " versus Channel Passed", " versus Channel Executed"})
                always.push_back(Tag(std::string(s) + " " + q + suffix));
    for (const char* b : {"Power", "Timing", "Modulation"})
        always.push_back(Tag(std::string("Bursts out of Tolerance (") + b + ")"));
    const std::vector<std::string> graphics{Tag("Power Graphics"), Tag("Power Graphics Executed"),
                                            Tag("Modulation Graphics"), Tag("Modulation Graphics Executed")};
    std::vector<std::string> scanKeys;
    for (const char* q : scans)
        for (const char* s : statistics)
            for (const char* suffix : {" Scan", " Scan Executed"})
                scanKeys.push_back(Tag(std::string(s) + " " + q + suffix));
    // A copy, because the curve keys say "Drift Rate" where the scan keys say "Max. Drift Rate".
    for (std::string q : scans) {
        if (q == "Max. Drift Rate") q = "Drift Rate";
        for (const char* s : statistics)
            for (const char* suffix :
                 {" Curve Maximum Value", " Curve Maximum Channel", " Curve Minimum Value", " Curve Minimum Channel"})
                scanKeys.push_back(Tag(std::string(s) + " " + q + suffix));
    }
    // Takes the first list by value, so the lists passed in stay unchanged for the next
    // comparison.
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };

    SubModuleLink plain, withGraphics, scanned, both;
    EXPECT_EQ(MeasKeys(item, {false, false, 0, 78, kAllScans}, plain), always);
    EXPECT_EQ(MeasKeys(item, {true, false, 0, 78, kAllScans}, withGraphics), join(always, graphics));
    EXPECT_EQ(MeasKeys(item, {false, true, 0, 78, kAllScans}, scanned), join(always, scanKeys));
    EXPECT_EQ(MeasKeys(item, {true, true, 3, 9, kAllScans}, both), join(join(always, graphics), scanKeys));
    // 10 * 3 * 3 value keys and 3 burst keys make 93, and graphics add 4. Scans add 8 * 3 * 2
    // array keys and 8 * 3 * 4 curve keys, 144 in all.
    EXPECT_EQ(plain.m_saParamKeys.GetSize(), 93);
    EXPECT_EQ(withGraphics.m_saParamKeys.GetSize(), 97);
    EXPECT_EQ(scanned.m_saParamKeys.GetSize(), 237);
    EXPECT_EQ(both.m_saParamKeys.GetSize(), 241);

    // A fresh block: every channel 0, its flags 0.
    EXPECT_EQ(StoredValue(plain, "Average Nominal Power versus Channel"), Repeated("0.000000", 79));
    EXPECT_EQ(StoredValue(plain, "Average Nominal Power versus Channel Passed"), Repeated("0", 79));
    // Channels 3 to 9 are seven values: scan arrays hold only the scanned channels, while the
    // arrays per channel above hold all 79.
    EXPECT_EQ(StoredValue(both, "Maximum Peak Power Scan"), Repeated("0.000000", 7));
    EXPECT_EQ(StoredValue(both, "Average Drift Rate Curve Minimum Channel"), "0");
}

// A quantity without scan curves keeps its keys' places: its three arrays
// go out as empty texts, and reading passes them by.
TEST_F(BasicsuiteTest, AQuantityWithoutScanCurvesStoresEmptyArrays) {
    SubModuleLink link;
    // Only Peak Power is switched off, yet the number of keys is the same as with all scans.
    const std::vector<std::string> keys = MeasKeys(item, {false, true, 20, 21, kAllScans & ~2u}, link);
    EXPECT_EQ(keys.size(), 237u);
    for (const char* s : {"Average", "Minimum", "Maximum"}) {
        EXPECT_EQ(StoredValue(link, std::string(s) + " Peak Power Scan"), "") << s;
        EXPECT_EQ(StoredValue(link, std::string(s) + " Peak Power Scan Executed"), "0") << s;
    }
    // A quantity that is scanned has one value for each of the channels 20 and 21.
    EXPECT_EQ(StoredValue(link, "Minimum Frequency Accuracy Scan"), "0.000000;0.000000");

    // Read back with arrays stored under the missing quantity's keys:
    // nothing lands anywhere.
    Block param = ParamFor(item, {false, true, 20, 21, kAllScans & ~2u});
    Block meas(static_cast<size_t>(item.Item().GetMeasDataSize(param.data())), 0);
    // Every other stored value is zero, so a 7.5 written anywhere in the block would show in the
    // comparison below.
    for (const char* s : {"Average", "Minimum", "Maximum"}) {
        const std::string tag = Tag(std::string(s) + " Peak Power Scan");
        for (int i = 0; i < link.m_saParamKeys.GetSize(); ++i)
            if (link.m_saParamKeys[i].str() == tag) link.m_saParamValues[i] = CString(Repeated("7.5", 79).c_str());
    }
    link.m_bUseDefaults = 1;
    Block loaded = meas;
    item.Item().LoadMeasdata(&link, param.data(), loaded.data());
    SubModuleLink layout;
    // Loading places the array references as well, so the expected block gets the same layout, and
    // nothing else, before the two are compared.
    item.Item().DisplayGraphic(&layout, param.data(), meas.data(), 0);
    EXPECT_EQ(loaded, meas);
}

TEST_F(BasicsuiteTest, AGapInATraceIsStoredWithSixDecimals) {
    Block param = ParamFor(item, {true, false, 0, 78, kAllScans});
    Block meas(104760, 0);
    // The fourth value of the power trace, which starts right behind the fixed part.
    PutAt(meas, kPowerTrace + 8 * 3, -99999.99999);
    SubModuleLink link;
    item.Item().SaveMeasdata(&link, param.data(), meas.data());
    const std::string power = StoredValue(link, "Power Graphics");
    // Three times "0.000000;" is 27 characters and the gap with its separator 14, so 45 characters
    // reach four into the next value.
    EXPECT_EQ(power.substr(0, 45), "0.000000;0.000000;0.000000;-99999.999990;0.00");
}

TEST_F(BasicsuiteTest, AValueKeyFillsTheChannelsItHasPartsFor) {
    // Ten parts fill channels 0 to 9; of a hundred, the 21 beyond channel 78 are dropped.
    const struct {
        int parts;
        int filled;
    } cases[] = {{10, 10}, {100, 79}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parts);
        Block param = Defaults();
        Block meas(24760, 0);
        // Seeded with 9.0 to show that channels without a part are set to 0 rather than left as
        // they were.
        for (int ch = 0; ch < 79; ++ch) PutAt(meas, ValueAt(0, ch, 0), 9.0);
        SubModuleLink link;
        link.m_bUseDefaults = 1;
        Store(link, "Average Nominal Power versus Channel", Repeated("-1.5", c.parts));
        item.Item().LoadMeasdata(&link, param.data(), meas.data());
        for (int ch = 0; ch < 79; ++ch)
            EXPECT_EQ(At<double>(meas, ValueAt(0, ch, 0)), ch < c.filled ? -1.5 : 0.0) << ch;
    }
}

TEST_F(BasicsuiteTest, ResultsRoundTripThroughTheStoreWithTheirArrays) {
    // Frequency Accuracy is switched off, so the round trip also covers a quantity without arrays.
    Block param = ParamFor(item, {true, true, 30, 32, kAllScans & ~4u});
    const size_t size = static_cast<size_t>(item.Item().GetMeasDataSize(param.data()));
    // Seven quantities over three channels, 24 bytes each for the three statistics: 504 bytes on
    // top of the block with graphics.
    ASSERT_EQ(size, 104760u + 7u * 3u * 24u);

    Block meas(size, 0);
    SubModuleLink layout;
    item.Item().DisplayGraphic(&layout, param.data(), meas.data(), 0);   // places the arrays
    for (int g = 0; g < 10; ++g) {
        for (int c : {0, 31, 78}) {
            for (int s = 0; s < 3; ++s) {
                // Values are stored with six decimals. The numbers in this test are multiples of
                // 0.125 or 0.25, which that text holds exactly, so the blocks can be compared byte
                // by byte.
                PutAt(meas, ValueAt(g, c, s), -12.25 + g + c * 0.5 + s);
                meas[PassedAt(g, c, s)] = (g + c + s) % 2;
                // 0xFF checks that a flag byte other than 0 and 1 also comes back as it was.
                meas[ExecutedAt(g, c, s)] = s == 2 ? 0xFF : 1;
            }
        }
    }
    PutAt(meas, kBursts, 3.0);
    PutAt(meas, kBursts + 16, 1.5);
    for (int i = 0; i < 2500; ++i) PutAt(meas, kPowerTrace + 8 * i, i * 0.25 - 300.0);
    for (int i = 0; i < 2500; ++i) PutAt(meas, kModulationTrace + 8 * i, i * 0.125);
    // The executed flags of the power and modulation traces, each 4 bytes behind its reference.
    meas[23788] = 1;
    meas[23796] = 1;
    // The scan area follows the modulation trace; the rest of the traces'
    // reserve lies at the block's end, unwritten.
    for (size_t at = 64760; at < 64760 + 7 * 3 * 24; at += 8) PutAt(meas, at, static_cast<double>(at % 977) / 4);
    // 24 records of 32 bytes, one per quantity and statistic: the curve's maximum value and
    // channel, then its minimum value and channel. A channel takes 4 bytes of its 8; the other 4
    // stay 0, as the comparison covers them too.
    for (size_t record = 23992; record < 24760; record += 32) {
        PutAt(meas, record, 1.5);
        PutAt<uint32_t>(meas, record + 8, 31);
        PutAt(meas, record + 16, -1.5);
        PutAt<uint32_t>(meas, record + 24, 32);
    }
    meas[23804] = 1;   // Average Nominal Power Scan Executed
    meas[23988] = 1;   // Maximum Max. Frequency Deviation Scan Executed

    SubModuleLink link;
    item.Item().SaveMeasdata(&link, param.data(), meas.data());
    ASSERT_EQ(link.m_saParamKeys.GetSize(), 241);

    link.m_bUseDefaults = 1;
    // Starts at zero, so every other byte found in it was put there by loading.
    Block loaded(size, 0);
    item.Item().LoadMeasdata(&link, param.data(), loaded.data());
    // Reports the offset of the first differing byte, which leads to the field through the layout;
    // a plain comparison would print two blocks of over 100000 bytes.
    const auto differ = std::mismatch(loaded.begin(), loaded.end(), meas.begin());
    EXPECT_EQ(differ.first - loaded.begin(), loaded.end() - loaded.begin()) << "the first difference";
}

}  // namespace
}  // namespace basicsuitetest
