// The low-energy test set's blocks: the defaults, the sizes and the layout
// rule that places the traces and the scan curves, the parameter keys
// through the store and both sequence-file forms, and the measurement keys
// with their round trip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/itemharness/SequenceFile.h"
#include "tests/lowsuite/LowsuiteTesting.h"

namespace lowsuitetest {
namespace {

using itemharness::Block;

// The eight quantity flags at offsets 7..14, as a mask in offset order.
enum : unsigned {
    // Bit i stands for the flag byte at offset 7 + i. These are masks, unlike the enumerators of
    // the same names in LowsuiteDisplayTesting.h, which number result groups: kDrift and
    // kDeviation here each select three groups.
    kNominal = 1u << 0, kLeakage = 1u << 1, kPeak = 1u << 2, kDiff = 1u << 3,
    kAccuracy = 1u << 4, kOffset = 1u << 5, kDrift = 1u << 6, kDeviation = 1u << 7,
    kAll = 0xFFu,
};

// The settings that decide a measurement block's size and layout. Start and stop are both
// inclusive, so 10..12 is three channels, and they count only when scan is set.
struct Shape {
    bool graphics;
    bool scan;
    uint32_t start, stop;
    unsigned selected;
};

Block ParamFor(const itemharness::LoadedItem& item, const Shape& s) {
    Block b = item.Defaults();
    auto& p = *reinterpret_cast<LowsuiteParams*>(b.data());
    p.bGraphics = s.graphics;
    p.bChannelScan = s.scan;
    p.dwChannelStart = s.start;
    p.dwChannelStop = s.stop;
    // Writes the mask straight into the flag bytes, so it depends on the quantity flags lying at
    // 7..14 in mask order. For example kLeakage | kDiff (binary 1010) sets bytes 8 and 10 and
    // clears the other six. The derived measure flags are left at their default of 0.
    for (int i = 0; i < 8; ++i) b[7 + i] = (s.selected >> i) & 1u;
    return b;
}

// Expected keys go through the link's own conversion, so the tests compare with what the store
// really holds and don't depend on the tag's spelling.
std::string Tag(const std::string& key) {
    SubModuleLink link;
    CString tag;
    link.ConvertToTag(tag, key.c_str());
    return tag.str();
}

// Keeps the order in which the keys were stored, so comparing the result checks the order as well
// as the set of keys.
std::vector<std::string> StoredKeys(const SubModuleLink& link) {
    std::vector<std::string> keys;
    for (int i = 0; i < link.m_saParamKeys.GetSize(); ++i) keys.push_back(link.m_saParamKeys[i].str());
    return keys;
}

std::string StoredValue(const SubModuleLink& link, const std::string& key) {
    const std::string tag = Tag(key);
    for (int i = 0; i < link.m_saParamKeys.GetSize(); ++i)
        if (link.m_saParamKeys[i].str() == tag) return link.m_saParamValues[i].str();
    // Tells an absent key from one stored with an empty value, which a trace of no points
    // produces.
    return "(missing)";
}

// The run-state field without a key, and the gaps: not part of the key set.
void ClearUnkeyed(Block& b) {
    // These bytes have no key and can't survive the store. An expected block must have them zeroed
    // before it is compared with one that was loaded into zeros.
    for (size_t at : {15u, 25u, 26u, 27u, 95u}) b[at] = 0;
    for (size_t at = 337; at < 344; ++at) b[at] = 0;
    std::fill(b.begin() + 104, b.begin() + 108, 0);
    // The sync word key reads back 8 characters and its terminator.
    std::fill(b.begin() + 86, b.begin() + 93, 0);
}

TEST_F(LowsuiteTest, DefaultsFillTheConfigurationAndNothingElse) {
    // Starts from zeros so that the comparison below also shows bytes the defaults should leave
    // alone.
    Block b(344, 0);
    item.Item().LoadDefaults(b.data());

    LowsuiteParams expected{};
    expected.dwBursts = 10;
    // Offsets 4..6 are the three statistics and 7..14 the eight quantities; they are one byte each
    // and on by default.
    for (size_t flag = 4; flag <= 14; ++flag) reinterpret_cast<uint8_t*>(&expected)[flag] = 1;
    expected.dwPayloadLength = 37;
    expected.dwChannelStop = 39;
    std::strcpy(expected.szDescription, "Enter your description here");
    std::strcpy(expected.szSyncWord, "71764129");
    expected.nPacketType = 3;
    expected.nPayloadPattern = 2;
    expected.dAvgFreqLow = 185.0, expected.dAvgFreqUpp = 275.0;
    expected.dFreqAccLow = -150.0, expected.dFreqAccUpp = 150.0;
    expected.dFreqOffLow = -150.0, expected.dFreqOffUpp = 150.0;
    expected.dFreqDriftLow = -50.0, expected.dFreqDriftUpp = 50.0;
    expected.dInitFreqDriftLow = -20.0, expected.dInitFreqDriftUpp = 20.0;
    expected.dLeakPowLow = -100.0, expected.dLeakPowUpp = 100.0;
    expected.dMaxDriftLow = -20.0, expected.dMaxDriftUpp = 20.0;
    expected.dMaxFreqLow = -1000.0, expected.dMaxFreqUpp = 1000.0;
    expected.dMinFreqLow = 185.0, expected.dMinFreqUpp = 275.0;
    expected.dNomPowLow = -20.0, expected.dNomPowUpp = 10.0;
    expected.dPeakPowLow = -100.0, expected.dPeakPowUpp = 23.0;
    expected.dDiffUpp = 3.0;
    expected.dStartPointMod = -100.0, expected.dStartPointPow = -100.0;
    expected.nLengthPow = 4, expected.nLengthMod = 4;
    expected.nPowerElements = 2500, expected.nModElements = 2500;
    // Compares raw bytes, so a stray write into a gap between fields fails here too, not just a
    // wrong field.
    EXPECT_EQ(std::memcmp(b.data(), &expected, sizeof expected), 0);

    EXPECT_EQ(item.Item().GetInitParamSize(), 344);
    char name[80] = {};
    item.Item().GetName(name, sizeof name);
    EXPECT_STREQ(name, "Bluetooth Low Energy Testset");
    // The default text counts as no description and gives null. The loop below shows that the
    // match is exact: one character less or a different case is already the operator's own text.
    EXPECT_EQ(item.Item().GetDescription(b.data()), nullptr);
    for (const char* own : {"Enter your description her", "enter your description here", "Line 4 LE"}) {
        // Clears the previous, possibly longer text first, so that nothing of it remains behind
        // the new terminator.
        std::memset(P(b).szDescription, 0, 40);
        std::strcpy(P(b).szDescription, own);
        EXPECT_STREQ(item.Item().GetDescription(b.data()), own);
    }
}

// The fixed part is 15488 bytes. A single channel with graphics adds two traces of 2500 doubles, 2
// * 20000 = 40000 bytes. A scan with graphics adds one double per channel for each curve instead:
// 30 curves * 40 channels * 8 = 9600, giving 25088. Leakage power and peak minus average have no
// curves, and drift and deviation have nine each, so drift with peak power over three channels
// takes 12 * 24 = 288 bytes.
TEST_F(LowsuiteTest, TheBlockIsSizedByGraphicsScanAndSelection) {
    const struct {
        const char* what;
        Shape shape;
        LONG size;
    } cases[] = {
        {"no graphics", {false, true, 0, 39, kAll}, 15488},
        {"graphics, single channel", {true, false, 0, 39, kAll}, 55488},
        {"graphics, scan 0..39, all", {true, true, 0, 39, kAll}, 25088},
        {"graphics, scan, leakage and peak minus average only", {true, true, 0, 39, kLeakage | kDiff}, 15488},
        {"graphics, scan 10..12, drift and peak power", {true, true, 10, 12, kDrift | kPeak}, 15488 + 3 * 96},
        {"stop below start counts one slot", {true, true, 9, 5, kNominal}, 15488 + 24},
        {"a range beyond 40 slots counts 40", {true, true, 0, 4000000000u, kNominal}, 15488 + 960},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Block param = ParamFor(item, c.shape);
        EXPECT_EQ(item.Item().GetMeasDataSize(param.data()), c.size);
    }
}

// The 32 reference slots after a save, which runs the layout rule first.
std::vector<uint32_t> Slots(const itemharness::LoadedItem& item, Block& param, Block& meas) {
    SubModuleLink link;
    item.Item().SaveMeasdata(&link, param.data(), meas.data());
    std::vector<uint32_t> slots;
    // The slots are 32-bit byte offsets into the block itself: the power trace, the modulation
    // trace, then 30 curves. Zero means that the part isn't there.
    for (size_t at = kPowerSlot; at < kPowerSlot + 32 * 4; at += 4) slots.push_back(At<uint32_t>(meas, at));
    return slots;
}

// Offsets depend on the parameters alone. Whatever the slots held before is replaced, including
// those of parts that are not present, which must become 0.
TEST_F(LowsuiteTest, TheLayoutRuleRewritesEveryReferenceFromTheParameters) {
    auto laidOut = [&](const Shape& shape) {
        Block param = ParamFor(item, shape);
        Block meas(static_cast<size_t>(item.Item().GetMeasDataSize(param.data())), 0);
        // What a block from another process holds in its slots.
        for (size_t at = kPowerSlot; at < kPowerSlot + 32 * 4; at += 4) PutAt<uint32_t>(meas, at, 0xDEADBEEF);
        return Slots(item, param, meas);
    };

    std::vector<uint32_t> none(32, 0);
    EXPECT_EQ(laidOut({false, true, 0, 39, kAll}), none);
    EXPECT_EQ(laidOut({false, false, 0, 39, kAll}), none);

    std::vector<uint32_t> traces = none;
    // The modulation trace follows the 2500 doubles of the power trace: 15488 + 20000 = 35488.
    traces[0] = 15488, traces[1] = 35488;
    EXPECT_EQ(laidOut({true, false, 0, 39, kAll}), traces);

    // Every quantity over 40 channels: 30 curves of 320 bytes, one after the
    // other; the drift curves follow the twelve of the four single groups.
    std::vector<uint32_t> all = none;
    // A curve over 40 channels is 40 * 8 = 320 bytes. The index starts at 2 because the first two
    // slots belong to the traces, which a scan doesn't have.
    for (int j = 0; j < 30; ++j) all[2 + j] = 15488 + 320 * j;
    EXPECT_EQ(laidOut({true, true, 0, 39, kAll}), all);
    EXPECT_EQ(all[2 + 12], 15488u + 12u * 320u);

    // Peak power (curves 3..5) and the drifts (12..20) over three channels.
    std::vector<uint32_t> some = none;
    // Three channels make 24 bytes a curve. Unselected quantities keep their slot positions, at 0,
    // but take no space, so the drift curves start right after the three peak power curves, at
    // 15488 + 72.
    for (int j = 0; j < 3; ++j) some[2 + 3 + j] = 15488 + 24 * j;
    for (int j = 0; j < 9; ++j) some[2 + 12 + j] = 15488 + 72 + 24 * j;
    EXPECT_EQ(laidOut({true, true, 10, 12, kPeak | kDrift}), some);

    EXPECT_EQ(laidOut({true, true, 0, 39, kLeakage | kDiff}), none);
}

// The keys in the order SaveParameter stores them, which is compared as it stands; moving an entry
// fails the round-trip test.
const char* const kParamKeys[60] = {
    "Bursts", "Average", "Maximum", "Minimum", "NominalPower", "LeakagePower", "PeakPower", "PeakAvgDiff",
    "Measure Power", "FrequencyAccuracy", "FrequencyOffset", "FrequencyDrift", "FrequencyDeviation",
    "Measure Modulation", "PacketType", "PayloadPattern", "PayloadLength", "TxChannel", "ChannelScan",
    "ChannelStart", "ChannelStop", "ChannelCount", "ChannelIndex", "DetailedValues", "Graphics", "TC Name",
    "SyncWord", "Description", "Skip Test", "AvgFreqLow", "AvgFreqUpp", "FreqAccLow", "FreqAccUpp", "FreqOffLow",
    "FreqOffUpp", "FreqDriftLow", "FreqDriftUpp", "InitFreqDriftLow", "InitFreqDriftUpp", "LeakPowLow",
    "LeakPowUpp", "MaxDriftLow", "MaxDriftUpp", "MaxFreqLow", "MaxFreqUpp", "MinFreqLow", "MinFreqUpp", "NomPowLow",
    "NomPowUpp", "PeakPowLow", "PeakPowUpp", "DiffUpp", "StartPointMod", "StartPointPow", "LengthMod", "LengthPow",
    "PowerElements", "ModElements", "PowerGraphFlag", "ModGraphFlag",
};

// A block whose every keyed field differs from its default and from 0.
Block Changed(const itemharness::LoadedItem& item) {
    Block b = item.Defaults();
    auto& p = *reinterpret_cast<LowsuiteParams*>(b.data());
    p.dwBursts = 250;
    p.bMaximum = 0;
    p.bPeakPower = 0;
    // The derived flags are 0 by default, so 1 is their changed value.
    p.bMeasurePower = 1;
    p.bFrequencyOffset = 0;
    p.bMeasureModulation = 1;
    p.nPacketType = 2;
    p.nPayloadPattern = 1;
    p.dwPayloadLength = 255;
    p.dwTxChannel = 17;
    p.bChannelScan = 1;
    p.dwChannelStart = 5;
    p.dwChannelStop = 33;
    p.nChannelCount = 28;
    p.nChannelIndex = 29;
    p.bDetailedValues = 1;
    p.bGraphics = 1;
    p.bTcName = 1;
    std::strcpy(p.szSyncWord, "A1B2C3D4");
    std::memset(p.szDescription, 0, sizeof p.szDescription);
    // The angle brackets, ampersand and quotes have a special meaning in XML, so the XML file form
    // must escape and restore them.
    std::strcpy(p.szDescription, "Line 4 <LE> & \"more\"");
    p.bSkipTest = 1;
    double* limits = &p.dAvgFreqLow;
    // Walks 25 consecutive doubles from dAvgFreqLow, so the limits and both start points must stay
    // adjacent in the struct. The steps run from -7.25 to 28.75 without touching 0, and each field
    // gets a different value, so two swapped keys would show.
    for (int i = 0; i < 25; ++i) limits[i] = -7.25 + 1.5 * i;
    p.nLengthMod = 1;
    p.nLengthPow = 7;
    p.nPowerElements = 1234;
    p.nModElements = 313;
    p.bPowerGraphFlag = 1;
    p.bModGraphFlag = 1;
    // Has no key: the store and the XML form lose it, while the binary form must bring it back.
    p.nCurrentChannel = 34;
    return b;
}

TEST_F(LowsuiteTest, SixtyParameterKeysRoundTripInTheirOrder) {
    Block changed = Changed(item);
    SubModuleLink link;
    item.Item().SaveParameter(&link, changed.data());
    std::vector<std::string> expected;
    for (const char* key : kParamKeys) expected.push_back(Tag(key));
    EXPECT_EQ(StoredKeys(link), expected);
    // NomPowLow is the 19th limit, index 18: -7.25 + 1.5 * 18 = 19.75. Doubles are stored with six
    // decimals.
    EXPECT_EQ(StoredValue(link, "NomPowLow"), "19.750000");

    link.m_bUseDefaults = 1;
    Block loaded(344, 0);
    item.Item().LoadParameter(&link, loaded.data());
    Block want = changed;
    ClearUnkeyed(want);
    EXPECT_EQ(loaded, want);
}

// The loaded block already holds the default stop channel, 39. Without ChannelStop in the store,
// that value stays unless defaults are asked for; then it becomes 0, not the item's own default of
// 39.
TEST_F(LowsuiteTest, AMissingKeyTakesZeroOnlyWhenDefaultsAreAsked) {
    Block b = Defaults();
    SubModuleLink saved;
    item.Item().SaveParameter(&saved, b.data());
    for (const bool defaults : {true, false}) {
        SCOPED_TRACE(defaults ? "defaults asked" : "no defaults");
        SubModuleLink link;
        for (int i = 0; i < saved.m_saParamKeys.GetSize(); ++i) {
            if (saved.m_saParamKeys[i].str() == Tag("ChannelStop")) continue;
            // Keys and values are parallel arrays joined by index, so both must be added, or
            // skipped, together.
            link.m_saParamKeys.Add(saved.m_saParamKeys[i]);
            link.m_saParamValues.Add(saved.m_saParamValues[i]);
        }
        link.m_bUseDefaults = defaults;
        Block loaded = Defaults();
        item.Item().LoadParameter(&link, loaded.data());
        EXPECT_EQ(P(loaded).dwChannelStop, defaults ? 0u : 39u);
    }
}

TEST_F(LowsuiteTest, ALongSyncWordReadsBackAsItsFirstEightCharacters) {
    Block b = Defaults();
    std::strcpy(P(b).szSyncWord, "0123456789AB");
    SubModuleLink link;
    item.Item().SaveParameter(&link, b.data());
    link.m_bUseDefaults = 1;
    Block loaded(344, 0);
    item.Item().LoadParameter(&link, loaded.data());
    EXPECT_STREQ(P(loaded).szSyncWord, "01234567");
}

TEST_F(LowsuiteTest, BothSequenceFileFormsKeepTheKeyedFields) {
    const std::string folder = ::testing::TempDir() + "lowsuite_sequence";
    std::filesystem::create_directories(folder);
    const std::vector<const itemharness::LoadedItem*> registry{&item};
    for (const bool xml : {true, false}) {
        SCOPED_TRACE(xml ? "XML" : "binary");
        const std::string path = folder + (xml ? "/changed.xml" : "/changed.seq");
        Block changed = Changed(item);
        ASSERT_TRUE(itemharness::SaveSequenceFile(path, {{item.Name(), changed}}, xml, registry));
        const auto steps = itemharness::LoadSequenceFile(path, registry);
        // Stops the test here if the count is wrong, since the first step is read below.
        ASSERT_EQ(steps.size(), 1u);
        Block want = changed;
        Block got = steps[0].param;
        // The XML form carries the keyed fields only, so the other bytes are cleared on both
        // sides. The binary form is compared untouched, including the run state and the gaps.
        if (xml) {
            ClearUnkeyed(want);
            ClearUnkeyed(got);
        }
        EXPECT_EQ(got, want);
    }
    std::filesystem::remove_all(folder);
}

// The measurement keys the store receives for a block of this shape.
std::vector<std::string> MeasKeys(const itemharness::LoadedItem& item, const Shape& shape, bool average = true) {
    Block param = ParamFor(item, shape);
    auto& p = *reinterpret_cast<LowsuiteParams*>(param.data());
    p.bAverage = average;
    // Switches on both derived flags, which ParamFor leaves at 0, whatever quantities the shape
    // selects.
    p.bMeasurePower = 1;
    p.bMeasureModulation = 1;
    Block meas(static_cast<size_t>(item.Item().GetMeasDataSize(param.data())), 0);
    SubModuleLink link;
    item.Item().SaveMeasdata(&link, param.data(), meas.data());
    return StoredKeys(link);
}

TEST_F(LowsuiteTest, MeasurementKeysFollowTheSelectionInKeyOrder) {
    // Builds the expected keys with the quantity outermost, then the statistic, then the suffix:
    // "Avg Nominal Power", its " Passed" and " Executed", then "Min Nominal Power" and so on, nine
    // keys for a quantity with three statistics.
    auto keys = [](std::vector<const char*> quantities, std::vector<const char*> prefixes) {
        std::vector<std::string> out;
        for (const char* q : quantities)
            for (const char* s : prefixes)
                for (const char* suffix : {"", " Passed", " Executed"})
                    out.push_back(Tag(std::string(s) + " " + q + suffix));
        return out;
    };
    // The drift keys: Initial Frequency Drift before Maximum Drift Rate,
    // although the block holds them the other way round.
    EXPECT_EQ(MeasKeys(item, {false, false, 0, 39, kDrift}),
              keys({"Frequency Drift", "Initial Frequency Drift", "Maximum Drift Rate"}, {"Avg", "Min", "Max"}));
    // Without "Average" only the minimum and maximum keys.
    EXPECT_EQ(MeasKeys(item, {false, true, 3, 9, kNominal | kDiff}, false),
              keys({"Nominal Power", "PeakAvgDiff"}, {"Min", "Max"}));
    // A single channel with graphics adds the two traces.
    std::vector<std::string> withTraces = keys({"Leakage Power"}, {"Avg", "Min", "Max"});
    withTraces.push_back(Tag("Power Graphics"));
    withTraces.push_back(Tag("Modulation Graphics"));
    EXPECT_EQ(MeasKeys(item, {true, false, 0, 39, kLeakage}), withTraces);
    // The eight flags stand for twelve result groups, as drift and deviation cover three each; 12
    // groups * 3 statistics * 3 keys = 108.
    EXPECT_EQ(MeasKeys(item, {true, true, 0, 39, kAll}).size(), 12u * 9u) << "a scan stores no curves";
}

// Channels 20..23 use slots 0..3, counted from the start channel, so slot 2 is channel 22. One key
// holds one statistic (0 average, 1 minimum, 2 maximum) of those slots, joined by semicolons.
TEST_F(LowsuiteTest, EachKeyGathersOneStatisticOverTheScannedSlots) {
    Block param = ParamFor(item, {false, true, 20, 23, kAll});
    Block meas(15488, 0);
    // Group 7 is Maximum Drift Rate in the block.
    PutAt(meas, ValueAt(7, 2, 1), -4.5);
    meas[PassedAt(7, 3, 2)] = 1;
    // A flag byte is stored as its unsigned number: 0xFF appears as 255 and is not reduced to 1.
    meas[ExecutedAt(7, 0, 0)] = 0xFF;
    PutAt(meas, ValueAt(7, 4, 1), 99.0);   // beyond the four slots in use
    SubModuleLink link;
    item.Item().SaveMeasdata(&link, param.data(), meas.data());
    EXPECT_EQ(StoredValue(link, "Min Maximum Drift Rate"), "0.000000;0.000000;-4.500000;0.000000");
    EXPECT_EQ(StoredValue(link, "Max Maximum Drift Rate Passed"), "0;0;0;1");
    EXPECT_EQ(StoredValue(link, "Avg Maximum Drift Rate Executed"), "255;0;0;0");
    // The neighbouring group must stay zero, which shows that the different orders of keys and
    // block don't mix up the two drifts.
    EXPECT_EQ(StoredValue(link, "Min Initial Frequency Drift"), "0.000000;0.000000;0.000000;0.000000");
}

TEST_F(LowsuiteTest, ResultsAndTracesRoundTripThroughTheStore) {
    Block param = ParamFor(item, {true, false, 0, 39, kAll});
    P(param).bMeasurePower = 1;
    P(param).bMeasureModulation = 1;
    P(param).nPowerElements = 2500;
    P(param).nModElements = 313;
    Block meas(55488, 0);
    for (int g = 0; g < 12; ++g) {
        for (int k = 0; k < 3; ++k) {
            // Quarter steps are exact both in binary and in six decimals, so the text form loses
            // nothing and the blocks can be compared byte for byte. The trace values below are
            // chosen alike.
            PutAt(meas, ValueAt(g, 0, k), -12.25 + g + 0.5 * k);
            meas[PassedAt(g, 0, k)] = (g + k) % 2;
            meas[ExecutedAt(g, 0, k)] = k == 2 ? 0xFF : 1;
        }
    }
    for (int i = 0; i < 2500; ++i) PutAt(meas, kPowerTrace + 8 * i, i * 0.25 - 300.0);
    for (int i = 0; i < 313; ++i) PutAt(meas, kModulationTrace + 8 * i, i * 0.125);

    SubModuleLink link;
    item.Item().SaveMeasdata(&link, param.data(), meas.data());
    ASSERT_EQ(link.m_saParamKeys.GetSize(), 12 * 9 + 2);

    link.m_bUseDefaults = 1;
    Block loaded(55488, 0);
    item.Item().LoadMeasdata(&link, param.data(), loaded.data());
    // Reports the offset of the first differing byte instead of printing two blocks of 55488
    // bytes.
    const auto differ = std::mismatch(loaded.begin(), loaded.end(), meas.begin());
    EXPECT_EQ(differ.first - loaded.begin(), loaded.end() - loaded.begin()) << "the first difference";

    // A stored trace size beyond the trace is never read or written past it.
    P(param).nPowerElements = 100000;
    P(param).nModElements = -5;
    SubModuleLink bounded;
    item.Item().SaveMeasdata(&bounded, param.data(), meas.data());
    const std::string power = StoredValue(bounded, "Power Graphics");
    // The size is cut to the trace's 2500 points, and 2500 values have 2499 separators between
    // them.
    EXPECT_EQ(std::count(power.begin(), power.end(), ';'), 2499);
    // A negative size counts as no points; the key is still stored, with an empty value.
    EXPECT_EQ(StoredValue(bounded, "Modulation Graphics"), "");
}

}  // namespace
}  // namespace lowsuitetest
