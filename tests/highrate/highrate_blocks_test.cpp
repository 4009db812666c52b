// The EDR test set's blocks: sizes, the layout rule that places the graphic
// and scan arrays, the defaults, and the measurement keys with their round
// trip through the parameter store.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/highrate/HighrateTesting.h"

namespace highratetest {
namespace {

using itemharness::Block;

// The nine enable flags by their parameter offset, and a mask over them in
// result-group order.
enum : unsigned {
    // Bit q stands for result group q, which is not the order of the scan area or of the scan
    // keys: DPSK Power is bit 2 here but comes second in both of those.
    kRel = 1u << 0, kGfsk = 1u << 1, kDpsk = 1u << 2, kCfsI = 1u << 3, kCfsIO = 1u << 4,
    kCfsO = 1u << 5, kRms = 1u << 6, kPeak = 1u << 7, kGuard = 1u << 8,
};
// Indexed by bit number: kRel, bit 0, goes to byte 10, and kGuard, bit 8, to byte 252, far from
// the other flags.
constexpr size_t kEnableOffset[9] = {10, 4, 3, 7, 8, 9, 2, 1, 252};

void Enable(Block& param, unsigned mask) {
    // All nine flags are written, zeros included, so a quantity that the defaults switch on does
    // not stay on in a shape that leaves it out.
    for (int q = 0; q < 9; ++q) param[kEnableOffset[q]] = (mask >> q) & 1u;
}

struct Shape {
    bool graphics;
    bool scan;
    // Both ends belong to the scan: 10 to 20 means eleven channels, and 40 to 40 means one.
    uint32_t start, stop;
    unsigned enabled;
};

Block ParamFor(const itemharness::LoadedItem& item, const Shape& s) {
    // Starting from the item's defaults gives the fields that a Shape does not name their usual
    // values. The struct view and the raw flag offsets then write into the same bytes.
    Block b = item.Defaults();
    auto& p = *reinterpret_cast<HighrateParams*>(b.data());
    p.bIncludingGraphics = s.graphics;
    p.bChannelScan = s.scan;
    p.dwStartChannel = s.start;
    p.dwStopChannel = s.stop;
    Enable(b, s.enabled);
    return b;
}

std::vector<std::string> StoredKeys(const SubModuleLink& link) {
    std::vector<std::string> keys;
    for (int i = 0; i < link.m_saParamKeys.GetSize(); ++i) keys.push_back(link.m_saParamKeys[i].str());
    return keys;
}

std::string Tag(const std::string& key) {
    SubModuleLink link;
    CString tag;
    // The item's own link class makes the tag, so the expected keys follow its conversion and the
    // tests can name keys in their readable form.
    link.ConvertToTag(tag, key.c_str());
    return tag.str();
}

TEST_F(HighrateTest, TheBlockIsSizedByGraphicsScanAndEnabledQuantities) {
    const unsigned all = 0x1FF;
    const struct {
        const char* what;
        Shape shape;
        // The fixed part is 22480 bytes and graphics add a flat 90000. A scan adds 8 bytes for
        // each channel, statistic and enabled quantity: channels 10 to 20 with two quantities need
        // 11 * 3 * 8 * 2 = 528, which gives 23008.
        LONG size;
    } cases[] = {
        {"fixed part", {false, false, 0, 78, all}, 22480},
        {"graphics reserve", {true, false, 0, 78, all}, 112480},
        {"scan 10..20, two quantities", {false, true, 10, 20, kRel | kRms}, 23008},
        {"scan of one channel", {false, true, 40, 40, kGuard}, 22480 + 24},
        {"graphics and the whole band", {true, true, 0, 78, all}, 112480 + 9 * 24 * 79},
        {"scan with nothing enabled", {false, true, 0, 78, 0}, 22480},
        {"Stop below Start: no scan area", {false, true, 9, 5, all}, 22480},
        {"a channel beyond 78: no scan area", {true, true, 70, 79, all}, 112480},
        {"Start beyond 78: no scan area", {false, true, 4000000000u, 4000000001u, all}, 22480},
    };
    EXPECT_EQ(item.Item().GetInitParamSize(), 272);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Block param = ParamFor(item, c.shape);
        EXPECT_EQ(item.Item().GetMeasDataSize(param.data()), c.size);
    }
}

// The reference slots after the layout rule, which every operation on the
// measurement block runs first (here through DisplayGraphic).
std::vector<uint32_t> LaidOut(const itemharness::LoadedItem& item, Block& param, Block& meas) {
    SubModuleLink link;
    // The operation is called for its side effect on the measurement block. The caller's block is
    // changed in place, so the scan references can be read from it afterwards as well.
    item.Item().DisplayGraphic(&link, param.data(), meas.data(), 0);
    std::vector<uint32_t> slots;
    for (size_t at : {19004u, 19012u}) slots.push_back(At<uint32_t>(meas, at));
    return slots;
}

TEST_F(HighrateTest, TheLayoutRulePlacesTheArraysBehindTheFixedPart) {
    // Scan-curve reference slots by quantity word, in the fixed part's own
    // order, and each quantity's rank in the scan area.
    const struct {
        const char* quantity;
        unsigned flag;
        size_t slot;
        // The slots lie 24 bytes apart, three statistics of 8 bytes, except those of Guard Time,
        // which sit at 22452 and still rank fourth in the scan area. Slot order and array order
        // must therefore be kept apart.
        int rank;
    } curves[] = {
        {"Relative Power", kRel, 19020, 0}, {"DPSK Power", kDpsk, 19044, 1}, {"GFSK Power", kGfsk, 19068, 2},
        {"CFS omega i", kCfsI, 19092, 4},  {"CFS omega i + omega o", kCfsIO, 19116, 5},
        {"CFS omega o", kCfsO, 19140, 6},  {"DEVM RMS", kRms, 19164, 7},  {"DEVM Peak", kPeak, 19188, 8},
        {"Guard Time", kGuard, 22452, 3},
    };

    // Two quantities of a scan from 10 to 20, without graphics.
    Block param = ParamFor(item, {false, true, 10, 20, kRel | kRms});
    Block meas(23008, 0);
    // Stale references are planted in a graphics slot and in the slot of a quantity that is off;
    // the layout rule has to reset both to 0, not just fill the slots in use.
    PutAt<uint32_t>(meas, 19004, 777);
    PutAt<uint32_t>(meas, 19044, 777);
    EXPECT_EQ(LaidOut(item, param, meas), (std::vector<uint32_t>{0, 0}));
    // Eleven doubles make 88 bytes for each curve. Relative Power takes 22480 to 22743 and DEVM
    // RMS follows at 22744 at once: the quantities between them are off and take up no room.
    const uint32_t expected[][3] = {{22480, 22568, 22656}, {22744, 22832, 22920}};
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(At<uint32_t>(meas, 19020 + 8 * s), expected[0][s]);
        EXPECT_EQ(At<uint32_t>(meas, 19164 + 8 * s), expected[1][s]);
        EXPECT_EQ(At<uint32_t>(meas, 19044 + 8 * s), 0u) << "a quantity that is off has no curve";
    }

    // With graphics and every quantity: the scan area follows the two
    // graphic arrays, not the whole graphics reserve.
    param = ParamFor(item, {true, true, 0, 78, 0x1FF});
    meas.assign(static_cast<size_t>(item.Item().GetMeasDataSize(param.data())), 0);
    // The first graphic array holds 2500 doubles, so the second starts at 22480 + 20000 = 42480;
    // its 3125 doubles end at 67480, where the scan area begins.
    EXPECT_EQ(LaidOut(item, param, meas), (std::vector<uint32_t>{22480, 42480}));
    for (const auto& c : curves) {
        // With every quantity on, the rank is also the position. The average curve of Guard Time,
        // rank 3, starts at 67480 + 8 * 79 * 9 = 73168.
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(At<uint32_t>(meas, c.slot + 8 * s), 67480u + 8u * 79u * (3u * c.rank + s)) << c.quantity;
    }

    // Without the scan the scan references stay as they were; a scan whose
    // channels cannot size anything is no scan.
    for (const Shape& shape : {Shape{false, false, 0, 78, 0x1FF}, Shape{false, true, 9, 5, 0x1FF}}) {
        param = ParamFor(item, shape);
        meas.assign(22480, 0);
        // The mark shows the difference between two cases: within a scan a disabled quantity's
        // reference becomes 0, but without a scan no reference is touched, so old values there
        // mean nothing.
        for (const auto& c : curves) PutAt<uint32_t>(meas, c.slot, 4242);
        LaidOut(item, param, meas);
        for (const auto& c : curves) EXPECT_EQ(At<uint32_t>(meas, c.slot), 4242u) << c.quantity;
    }
}

TEST_F(HighrateTest, DefaultsFillEveryFieldAndLeaveThePadding) {
    // The fill byte differs from what the checked fields receive, so a padding byte that still
    // holds it was not written by LoadDefaults.
    Block b(272, 0xAB);
    item.Item().LoadDefaults(b.data());
    for (size_t pad : {92u, 93u, 94u, 95u, 105u, 106u, 107u, 113u, 114u, 115u, 146u, 151u, 253u, 255u})
        EXPECT_EQ(b[pad], 0xAB) << pad;
    const HighrateParams& p = P(b);
    for (size_t flag = 0; flag <= 10; ++flag) EXPECT_EQ(b[flag], 1) << flag;
    EXPECT_EQ(p.bChannelScan, 0);
    EXPECT_EQ(p.nDataPatternType, 4);
    EXPECT_EQ(p.dwAveraging, 10u);
    EXPECT_EQ(p.dwStopChannel, 78u);
    EXPECT_STREQ(p.szDescription, "Enter your description here");
    // The default text has 27 characters, so the last byte of the 40-byte field can be 0 only if
    // the field was cleared beyond the text.
    EXPECT_EQ(b[40 + 39], 0) << "the rest of the text field is cleared";
    EXPECT_EQ(p.dwRxFrequency, 78u);
    EXPECT_EQ(p.dTxLevel, -40.0);
    // By default this field repeats the start channel; it is not the number of channels from start
    // to stop.
    EXPECT_EQ(p.dwChannelCount, p.dwStartChannel);
    EXPECT_EQ(p.nSpanModulation, 4);
    EXPECT_EQ(p.dStartPointPower, -100.0);
    EXPECT_EQ(p.dCfsOmegaOLow, -10.0);
    EXPECT_EQ(p.dRelativePowerHigh, 1.0);
    EXPECT_EQ(p.d8RmsDevmHigh, 13.0);
    EXPECT_EQ(p.dwSequenceTestLength, 27u);
    EXPECT_EQ(p.bGuardTimeEnabled, 0);
    EXPECT_EQ(p.dGuardTimeHigh, 5.25);
    EXPECT_EQ(p.dGuardTimeLow, 4.75);

    // The untouched default text counts as no description and gives a null pointer, which callers
    // have to expect; a text of the user's own is returned as it stands.
    EXPECT_EQ(item.Item().GetDescription(b.data()), nullptr);
    std::strcpy(P(b).szDescription, "Line 3 EDR");
    EXPECT_STREQ(item.Item().GetDescription(b.data()), "Line 3 EDR");
}

// The keys the store receives for a block of this shape.
std::vector<std::string> MeasKeys(const itemharness::LoadedItem& item, const Shape& shape) {
    Block param = ParamFor(item, shape);
    // The measurement block must be sized from the same parameters that SaveMeasdata gets, because
    // those decide which arrays it reads behind the fixed part.
    Block meas(static_cast<size_t>(item.Item().GetMeasDataSize(param.data())), 0);
    SubModuleLink link;
    item.Item().SaveMeasdata(&link, param.data(), meas.data());
    return StoredKeys(link);
}

TEST_F(HighrateTest, MeasurementKeysComeInTheirFourGroups) {
    // The per-channel keys, always.
    const char* const channelOrder[] = {"Relative Power", "GFSK Power", "DPSK Power", "CFS omega i", "CFS omega o",
                                        "CFS omega i + omega o", "DEVM RMS", "DEVM Peak", "Guard Time"};
    // The scan and curve-extremes keys.
    const char* const scanOrder[] = {"Relative Power", "DPSK Power", "GFSK Power", "CFS omega i", "CFS omega o",
                                     "CFS omega i + omega o", "DEVM RMS", "DEVM Peak", "Guard Time"};
    const char* const statistics[] = {"Average", "Minimum", "Maximum"};

    std::vector<std::string> always;
    for (const char* q : channelOrder)
        for (const char* s : statistics)
            for (const char* suffix : {" versus Channel", " versus Channel Passed", " versus Channel Executed"})
                always.push_back(Tag(std::string(s) + " " + q + suffix));
    const std::vector<std::string> graphics{Tag("Power Graphics"), Tag("Power Graphics Executed"),
                                            Tag("Modulation Graphics"), Tag("Modulation Graphics Executed")};
    // The argument counts bits by position in scanOrder, not by the enable mask: kDpsk is bit 2 of
    // the mask but bit 1 here. A mask passed in directly would pick the wrong keys.
    auto scanKeys = [&](unsigned enabledInScanOrder) {
        std::vector<std::string> keys;
        for (int i = 0; i < 9; ++i) {
            if (!((enabledInScanOrder >> i) & 1u)) continue;
            for (const char* s : statistics)
                for (const char* suffix : {" Scan", " Scan Executed"})
                    keys.push_back(Tag(std::string(s) + " " + scanOrder[i] + suffix));
        }
        // This loop does not look at the enable bits: the extremes come for all nine quantities, 9
        // * 3 * 4 = 108 keys, as soon as there is a scan.
        for (const char* q : scanOrder)
            for (const char* s : statistics)
                for (const char* suffix :
                     {" Curve Maximum Value", " Curve Maximum Channel", " Curve Minimum Value", " Curve Minimum Channel"})
                    keys.push_back(Tag(std::string(s) + " " + q + suffix));
        return keys;
    };
    // The first list is taken by value, so joining leaves `always` unchanged for the later
    // comparisons.
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };

    // Nine quantities with three statistics and three suffixes make 81; checking it first keeps a
    // slip in the expected list from passing unnoticed.
    ASSERT_EQ(always.size(), 81u);
    EXPECT_EQ(MeasKeys(item, {false, false, 0, 78, 0x1FF}), always);
    EXPECT_EQ(MeasKeys(item, {true, false, 0, 78, 0x1FF}), join(always, graphics));
    // DEVM RMS and DPSK Power: bits 6 and 1 of the scan order.
    const std::vector<std::string> two = MeasKeys(item, {true, true, 10, 20, kRms | kDpsk});
    EXPECT_EQ(two, join(join(always, graphics), scanKeys((1u << 1) | (1u << 6))));
    EXPECT_EQ(two.size(), 81u + 4u + 12u + 108u);
    // Every quantity off: the curve extremes are written all the same.
    EXPECT_EQ(MeasKeys(item, {false, true, 0, 78, 0}), join(always, scanKeys(0)));
    // A scan whose channels cannot size anything writes no scan keys.
    EXPECT_EQ(MeasKeys(item, {false, true, 9, 5, 0x1FF}), always);
}

// The value text of a stored key.
std::string StoredValue(const SubModuleLink& link, const std::string& key) {
    const std::string tag = Tag(key);
    for (int i = 0; i < link.m_saParamKeys.GetSize(); ++i)
        if (link.m_saParamKeys[i].str() == tag) return link.m_saParamValues[i].str();
    // A text that no stored value equals makes an absent key fail the comparison and say why.
    return "(missing)";
}

// Skips `index` separators and cuts at the next one: index 1 of "1;2;3" starts at 2 and yields
// "2". For the last element the search finds nothing and substr stops at the end of the text. The
// index must lie within the list.
std::string Element(const std::string& list, int index) {
    size_t at = 0;
    for (int i = 0; i < index; ++i) at = list.find(';', at) + 1;
    return list.substr(at, list.find(';', at) - at);
}

TEST_F(HighrateTest, EachPerChannelKeyHoldsOneColumnOfItsResultGroup) {
    // The result groups in block order, by their key word.
    const char* const groups[] = {"Relative Power", "GFSK Power", "DPSK Power", "CFS omega i", "CFS omega i + omega o",
                                  "CFS omega o", "DEVM RMS", "DEVM Peak", "Guard Time"};
    Block param = Defaults();
    Block meas(22480, 0);
    for (int g = 0; g < 9; ++g) {
        // Every group gets its own channel and value, so swapped groups or columns show up: group
        // 3 has 13.5 at channel 8, and its channel 7 must still read zero.
        PutAt(meas, ValueAt(g, 5 + g, 1), 10.5 + g);
        meas[PassedAt(g, 78, 2)] = 1;
        // 0xFF has to come back as "255": the flag is stored as an unsigned number, neither as -1
        // nor reduced to 1.
        meas[ExecutedAt(g, 0, 0)] = 0xFF;
    }
    SubModuleLink link;
    item.Item().SaveMeasdata(&link, param.data(), meas.data());
    for (int g = 0; g < 9; ++g) {
        SCOPED_TRACE(groups[g]);
        const std::string q = groups[g];
        EXPECT_EQ(Element(StoredValue(link, "Minimum " + q + " versus Channel"), 5 + g), std::to_string(10.5 + g));
        EXPECT_EQ(Element(StoredValue(link, "Minimum " + q + " versus Channel"), 4 + g), "0.000000");
        EXPECT_EQ(Element(StoredValue(link, "Maximum " + q + " versus Channel Passed"), 78), "1");
        EXPECT_EQ(Element(StoredValue(link, "Average " + q + " versus Channel Executed"), 0), "255");
    }
}

TEST_F(HighrateTest, ResultsRoundTripThroughTheStoreWithTheirArrays) {
    Block param = Defaults();
    P(param).bIncludingGraphics = 1;
    P(param).bChannelScan = 1;
    P(param).dwStartChannel = 30;
    P(param).dwStopChannel = 32;
    P(param).bGuardTimeEnabled = 1;
    P(param).bCfsOmegaIEnabled = 0;
    const size_t size = static_cast<size_t>(item.Item().GetMeasDataSize(param.data()));
    // Switching Guard Time on and CFS omega i off leaves eight quantities; three channels at 24
    // bytes each then add 576 bytes.
    ASSERT_EQ(size, 112480u + 8u * 3u * 24u);

    Block meas(size, 0);
    SubModuleLink layout;
    item.Item().DisplayGraphic(&layout, param.data(), meas.data(), 0);   // places the arrays
    for (int g = 0; g < 9; ++g) {
        for (int c : {0, 31, 78}) {
            for (int s = 0; s < 3; ++s) {
                // The test values are multiples of 0.25 or 0.125, which six decimals hold exactly,
                // so the trip through text can be compared byte by byte.
                PutAt(meas, ValueAt(g, c, s), -12.25 + g + c * 0.5 + s);
                meas[PassedAt(g, c, s)] = (g + c + s) % 2;
                meas[ExecutedAt(g, c, s)] = s == 2 ? 0xFF : 1;
            }
        }
    }
    for (int i = 0; i < 2500; ++i) PutAt(meas, 22480 + 8 * i, i * 0.25 - 300.0);
    for (int i = 0; i < 3125; ++i) PutAt(meas, 42480 + 8 * i, i * 0.125);
    // The byte four behind an array's reference is its Executed flag: 19008 belongs to the
    // reference at 19004 and 19016 to the one at 19012.
    meas[19008] = 1;
    meas[19016] = 1;
    // The scan area follows the modulation array; the rest of the graphics
    // reserve lies at the block's end, unwritten.
    for (size_t at = 67480; at < 67480 + 8 * 3 * 24; at += 8) PutAt(meas, at, static_cast<double>(at % 977) / 4);
    // These are 24 records of 32 bytes, eight quantities with three statistics, each holding a
    // value and its channel twice. Guard Time's extremes lie apart, behind its own result group;
    // 22448 below is one of their channels.
    for (size_t record = 19216; record < 19984; record += 32) {
        PutAt(meas, record, 1.5);
        PutAt<uint32_t>(meas, record + 8, 31);
        PutAt(meas, record + 16, -1.5);
        PutAt<uint32_t>(meas, record + 24, 32);
    }
    PutAt<uint32_t>(meas, 22448, 30);
    meas[19024] = 1;   // Average Relative Power Scan Executed
    meas[22472] = 1;   // Maximum Guard Time Scan Executed

    SubModuleLink link;
    item.Item().SaveMeasdata(&link, param.data(), meas.data());
    ASSERT_EQ(link.m_saParamKeys.GetSize(), 81 + 4 + 8 * 6 + 108);

    link.m_bUseDefaults = 1;
    // The target starts as zeros, so whatever the store does not carry stays 0 and can be told
    // from a value that was restored.
    Block loaded(size, 0);
    item.Item().LoadMeasdata(&link, param.data(), loaded.data());
    // The stored form keeps the first 2500 of the 3125 modulation values.
    Block expected = meas;
    for (int i = 2500; i < 3125; ++i) PutAt(expected, 42480 + 8 * i, 0.0);
    // Comparing the position of the first difference with the block's length reports one byte
    // offset, which leads straight to the field concerned, instead of printing two whole blocks.
    const auto differ = std::mismatch(loaded.begin(), loaded.end(), expected.begin());
    EXPECT_EQ(differ.first - loaded.begin(), loaded.end() - loaded.begin()) << "the first difference";
}

}  // namespace
}  // namespace highratetest
