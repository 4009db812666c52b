// The loopback bit error rate item's report as the exporter receives it and
// as it is drawn: the header and the impaired-transmitter lines, the single
// measurement against its limits, the scan's maxima and minima (true ones,
// also in an export without a chart drawn) or its detail lists in two
// halves, the charts' axes, the sections' bounds and the demo values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/recording_dc.h"
#include "tests/biterrorcheck/BitErrorCheckTesting.h"

namespace biterrorchecktest {
namespace {

using itemharness::Block;

// Takes the block by value, so the caller's block stays as it was and the edited copy is what
// comes back. Scheme 2, the RX/TX single frequency, goes with the scan switch: with scheme 0 or 1
// a stored scan switch still gives one measurement, and the scan sections would stay empty.
Block Scan(Block param, uint32_t start, uint32_t stop, bool details) {
    BitErrorCheckParam& p = *reinterpret_cast<BitErrorCheckParam*>(param.data());
    p.nHoppingScheme = 2;
    p.bScanEnable = 1;
    p.dwStartChannel = start;
    p.dwStopChannel = stop;
    // One past the stop channel is where a finished scan leaves the count: the demo run over 5 to
    // 7 ends at 8. The block therefore looks like that of an item that has already run.
    p.dwChannelCount = stop + 1;
    p.bShowDetailedValues = details ? 1 : 0;
    return param;
}

// Every channel of the scan measured: BER (fraction) and PER by channel.
void Measured(BitErrorCheckMeas& m, uint32_t start, uint32_t stop, double (*ber)(uint32_t), double (*per)(uint32_t)) {
    // The stop channel is included. It has to be, because the report treats a scan as complete by
    // the executed flag of its last channel.
    for (uint32_t c = start; c <= stop; ++c) {
        m.adBer[c] = ber(c);
        m.adPer[c] = per(c);
        // The executed flag has three states in these tests: 0 for not measured, 1 for measured,
        // 0xFF for a "NAN" answer. Tests that need one of the other two overwrite single channels
        // after this call.
        m.abBerExecuted[c] = m.abPerExecuted[c] = 1;
        m.abBerPassed[c] = m.abPerPassed[c] = 1;
    }
}

TEST_F(BitErrorCheckTest, TheSingleMeasurementShowsTheBerIn1E6AgainstTheLimit) {
    const int entry = AddSized(Defaults());
    // The block holds the BER as a fraction and the report shows it in 1E-6: 0.0002 * 1000000 =
    // 200, against the limit of 1000. The results go under channel 0, the default start channel.
    Meas(entry).adBer[0] = 0.0002;
    Meas(entry).abBerPassed[0] = 1;
    Meas(entry).abBerExecuted[0] = 1;
    Meas(entry).adPer[0] = 12.5;
    // 12.5 % lies well under the limit of 100 %, yet the flag says failed. The expected line ends
    // in 0,1, so the report passes on the stored verdict and does not judge the value a second
    // time.
    Meas(entry).abPerPassed[0] = 0;
    Meas(entry).abPerExecuted[0] = 1;
    const ExportedSection s = Section(entry, 2);
    EXPECT_FALSE(s.last);
    EXPECT_EQ(WithoutLines(s.calls), (std::vector<std::string>{
                                         "ShowTestName(BER:,*1E-6,(null))",
                                         "ShowResult(false,1000d,200d,,1,1)",
                                         "ShowTestName(PER:, ,(null))",
                                         "ShowResult(false,100d,12.5d,%,0,1)",
                                     }));

    // On the screen too: the value against its limit, passed.
    platform::RecordingDC dc;
    // The drawn texts are compared whole, with two decimals and the trailing blank, so a change of
    // the number format shows up here as well as a wrong value.
    harness.ScreenReport(entry, dc);
    std::vector<std::string> texts;
    for (const auto& call : dc.CallsOf("TextOut")) texts.push_back(call.text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "200.00 "), texts.end()) << testing::PrintToString(texts);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "1000.00 "), texts.end()) << testing::PrintToString(texts);

    // Only the selected values are reported; a scan has no single lines.
    // A stored Scan Enable while hopping measures once, and that is reported.
    P(harness.Param(entry)).dwSelectedTests = 2;
    // Two calls are one name and one result, so just the PER is left: bit 1 of the selection
    // stands for the BER and bit 2 for the PER.
    EXPECT_EQ(Section(entry, 2).calls.size(), 2u);
    P(harness.Param(entry)).bScanEnable = 1;
    EXPECT_EQ(Section(entry, 2).calls.size(), 2u);
    // Scheme 2 together with the scan switch set above makes this a real scan, whose results
    // belong to the later sections, so section 2 falls silent.
    P(harness.Param(entry)).nHoppingScheme = 2;
    EXPECT_TRUE(Section(entry, 2).calls.empty());
}

// With a stored Scan Enable and hopping scheme 0 or 1 the item measures
// once and counts both values: a counted result always has its line, a
// failed one shows as failed.
TEST_F(BitErrorCheckTest, AStoredScanEnableWhileHoppingReportsItsOneMeasurement) {
    for (int32_t hopping : {0, 1}) {
        SCOPED_TRACE(hopping);
        // A new harness for each scheme keeps the run's counters and the item's index free of the
        // round before.
        itemharness::Harness h;
        // The tester answers in %: 5.0 % is stored as the fraction 0.05 and reported as 50000 in
        // units of 1E-6, far over the limit of 1000. That gives the one failure, while the PER of
        // 0 % gives the one pass.
        h.UseTester(Tester("", "value BER 5.0\n"));
        Block param = Defaults();
        P(param).nHoppingScheme = hopping;
        P(param).bScanEnable = 1;
        P(param).dwStartChannel = 3;
        P(param).dwStopChannel = 6;
        const int entry = h.Add(item, param);
        const itemharness::RunResult run = h.Run(InCall());
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.passed, 1);
        EXPECT_EQ(WithoutLines(itemharness::ExportSection(h, item, entry, 2).calls),
                  (std::vector<std::string>{
                      "ShowTestName(BER:,*1E-6,(null))",
                      "ShowResult(false,1000d,50000d,,0,1)",
                      "ShowTestName(PER:, ,(null))",
                      "ShowResult(false,100d,0d,%,1,1)",
                  }));
        // Section 3 carries the scan's extremes. It must stay empty here, or the one measurement
        // would be reported twice, the second time as a scan that did not take place.
        EXPECT_TRUE(itemharness::ExportSection(h, item, entry, 3).calls.empty());
    }
}

// The tester answers "NAN" for the BER of the scan's stop channel: the
// maximum and minimum lines show the values found, with the state of the
// channel each was found on.
TEST_F(BitErrorCheckTest, TheExtremesKeepTheirStateWhenTheStopChannelIsNan) {
    harness.UseTester(Tester());
    // The hook changes the simulated BER when the item tunes to a new channel. That command comes
    // before the channel's fetch, so the fetch already reads the value meant for its channel.
    // Other commands return early and leave the value standing.
    harness.OnTesterCommand([this](const std::string& command) {
        if (command.find("CONF:RXQ:BER:TSET1:FREQ ") == std::string::npos) return;
        // The text searched for starts at the end of the TX part, "CH,", and runs to the "CH"
        // after the RX number. The TX channel therefore cannot match, and channel 1 is not
        // mistaken for 10.
        const auto rx = [&](int channel) { return command.find("CH," + std::to_string(channel) + "CH") != std::string::npos; };
        harness.Tester()->SetValue("BER", rx(0) ? "0.01" : rx(1) ? "0.02" : "NAN");
    });
    // Channel 0 answers 0.01 %, which is 100 in 1E-6, channel 1 answers 0.02 %, which is 200, and
    // channel 2 answers "NAN". The extremes must come from the first two, both with the state 1,1,
    // although the channel measured last is invalid.
    const int entry = harness.Add(item, Scan(Defaults(), 0, 2, false));
    const itemharness::RunResult run = harness.Run(InCall());
    // One invalid verdict, not two: the PER of channel 2 is a number and is judged as usual. All
    // three PER values are 0, so channel 0 holds both the maximum and the minimum.
    EXPECT_EQ(run.invalid, 1);
    EXPECT_EQ(Meas(entry).abBerExecuted[2], 0xFF);
    EXPECT_EQ(WithoutLines(Section(entry, 3).calls), (std::vector<std::string>{
                                                         "ShowTestName(BER Maximum:,@ Channel: 1 , 1E-6,(null))",
                                                         "ShowResult(false,false,200d,,1,1)",
                                                         "ShowTestName(BER Minimum:,@ Channel: 0 , 1E-6,(null))",
                                                         "ShowResult(false,false,100d,,1,1)",
                                                         "ShowTestName(PER Maximum:,@ Channel: 0,(null))",
                                                         "ShowResult(false,false,0d,%,1,1)",
                                                         "ShowTestName(PER Minimum:,@ Channel: 0,(null))",
                                                         "ShowResult(false,false,0d,%,1,1)",
                                                     }));
    // On the chart the "NAN" channel is a gap, not a BER of 0.
    platform::RecordingDC dc;
    // Drawing is what fills the curve in the measurement block, so the report has to run before
    // the block is read below.
    harness.GraphicReport(entry, dc);
    double curve[3];
    // The BER curve starts at offset 1680 of the block, one double per scanned channel and already
    // in 1E-6. The bytes are copied out, which avoids reading doubles through a pointer of another
    // type.
    std::memcpy(curve, harness.Meas(entry).data() + 1680, sizeof curve);
    EXPECT_DOUBLE_EQ(curve[1], 200.0);
    EXPECT_EQ(curve[2], kCurveGap);
}

TEST_F(BitErrorCheckTest, TheHeaderFollowsHoppingAndScan) {
    // The scan switch changes the header only under scheme 2, where the RX frequency is left out
    // because it moves with the scan. Under scheme 1 the stored switch makes no difference. The
    // two spellings, "Hop Scheme" and "Hopping Scheme", are part of the expected text.
    const struct {
        int32_t hopping;
        uint8_t scan;
        const char* first;
    } cases[] = {
        {0, 0, "Hop Scheme: Europe/USA, Packet Type: 3-DH3, Length of Testsequence: 552"},
        {1, 1, "Hop Scheme: France, Packet Type: 3-DH3, Length of Testsequence: 552"},
        {2, 0,
         "Hopping Scheme: RX/TX single frequency, Packet Type: 3-DH3, Length of Testsequence: 552, TX Frequency: 5, "
         "RX Frequency: 70"},
        {2, 1, "Hop Scheme: RX/TX single frequency, Packet Type: 3-DH3, Length of Testsequence: 552, TX Frequency: 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        Block param = Defaults();
        P(param).nHoppingScheme = c.hopping;
        P(param).bScanEnable = c.scan;
        P(param).nPacketType = 7;
        P(param).dwLength = 552;
        P(param).dwTxFrequency = 5;
        P(param).dwRxFrequency = 70;
        P(param).nPatternType = 1;
        P(param).bWhitening = 1;
        const ExportedSection s = Section(AddSized(param), 0);
        ASSERT_EQ(s.calls.size(), 2u);
        EXPECT_EQ(WithoutLine(s.calls[0]), std::string("ShowTestSetHeader(") + c.first + ")");
        // This second line is the same in all four cases. The level and the packet count come from
        // the default parameters, the pattern and the whitening from the two fields set above.
        EXPECT_EQ(WithoutLine(s.calls[1]), "ShowTestSetHeader(Tx Level: -40.0 dBm, 100 Packets, Pattern: DPRS, Whitening: On)");
    }
}

TEST_F(BitErrorCheckTest, TheDirtyTransmitterLinesFollowModeAndPacketClass) {
    // Packet 0 is a basic-rate type, 5 and 8 are EDR types. EDR has no modulation index, so that
    // column is missing for it, and its user table has three sets instead of ten. Mode 9 is
    // unknown: the text after the colon stays empty and no values follow.
    const struct {
        int32_t mode;
        int32_t packet;
        std::vector<std::string> lines;
    } cases[] = {
        {0, 0, {"Loopback Delay: On, Dirty Transmitter: Off"}},
        {1, 5, {"Loopback Delay: On, Dirty Transmitter: Standard Table"}},
        {2, 5,
         {"Loopback Delay: On, Dirty Transmitter: User defined table", "Drift: On",
          "Set       Frequency Offset      Symb Time Error", "01  0.0  0.00", "02  65.0  20.00", "03  -65.0  -20.00"}},
        {3, 0,
         {"Loopback Delay: On, Dirty Transmitter: Single Values", "Drift: Off",
          "Frequency Offset      Modulation Index      Symb Time Error", "+0.0,  0.32, 0.00"}},
        {3, 8,
         {"Loopback Delay: On, Dirty Transmitter: Single Values", "Drift: Off", "Frequency Offset       Symb Time Error",
          "+0.0,   0.00"}},
        {9, 0, {"Loopback Delay: On, Dirty Transmitter: "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.mode) + ", packet " + std::to_string(c.packet));
        Block param = Defaults();
        P(param).nDirtyTxMode = c.mode;
        P(param).nPacketType = c.packet;
        P(param).bLoopbackDelay = 1;
        std::vector<std::string> expected;
        for (const std::string& line : c.lines) expected.push_back("ShowTestSetHeader(" + line + ")");
        EXPECT_EQ(WithoutLines(Section(AddSized(param), 1).calls), expected);
    }
    // The basic-rate table: ten sets, the drift switch other than 1 is off.
    Block param = Defaults();
    // The packet type stays at its default, a basic-rate one, so the values come from the
    // basicRate part of the parameters.
    P(param).nDirtyTxMode = 2;
    P(param).basicRate.nTableDrift = 7;
    const std::vector<std::string> lines = WithoutLines(Section(AddSized(param), 1).calls);
    // The delay line, the drift line and the column heading make three, the ten sets bring it to
    // 13. The check has to stop the test on a mismatch, since index 12 is read below. Set 1 is at
    // index 3, set 10 at index 12.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[1], "ShowTestSetHeader(Drift: Off)");
    EXPECT_EQ(lines[3], "ShowTestSetHeader(01  75.0  0.28 -20.00)");
    EXPECT_EQ(lines[12], "ShowTestSetHeader(10  -75.0  0.35 20.00)");
}

// The channels listed in a section: the numbers of its test names.
std::vector<int> ListedChannels(const ExportedSection& s) {
    std::vector<int> channels;
    for (const std::string& call : s.calls) {
        const size_t at = call.find("Channel: ");
        // Nine is the length of "Channel: ", so the number starts right after it. The conversion
        // stops at the first character that is no digit, which lets the " , 1E-6" of the BER names
        // follow without harm.
        if (call.rfind("ShowTestName", 0) == 0 && at != std::string::npos)
            channels.push_back(std::stoi(call.substr(at + 9)));
    }
    return channels;
}

// Both ends are included, and a last below first gives an empty list.
std::vector<int> Range(int first, int last) {
    std::vector<int> r;
    for (int c = first; c <= last; ++c) r.push_back(c);
    return r;
}

TEST_F(BitErrorCheckTest, DetailedValuesSplitIntoTwoSectionsBeyondFortyChannels) {
    // Up to 40 channels stay in one section. Beyond that the first half ends at (start + stop) /
    // 2, rounded down: 10..60 gives 35, so 26 channels come first and 25 second. An odd channel
    // goes to the first half.
    const struct {
        uint32_t start, stop;
        std::vector<int> first, second;
    } cases[] = {
        {0, 60, Range(0, 30), Range(31, 60)},
        {10, 60, Range(10, 35), Range(36, 60)},
        {0, 39, Range(0, 39), {}},
        {78, 78, {78}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.stop));
        const int entry = AddSized(Scan(Defaults(), c.start, c.stop, true));
        Measured(Meas(entry), c.start, c.stop, [](uint32_t ch) { return ch * 1e-6; }, [](uint32_t ch) { return ch * 0.5; });
        // Sections 4 and 5 list the two halves of the BER, 6 and 7 those of the PER, split at the
        // same channel. Section 3 with the extremes gives way to the lists.
        EXPECT_EQ(ListedChannels(Section(entry, 4)), c.first);
        EXPECT_EQ(ListedChannels(Section(entry, 5)), c.second);
        EXPECT_EQ(ListedChannels(Section(entry, 6)), c.first);
        EXPECT_EQ(ListedChannels(Section(entry, 7)), c.second);
        EXPECT_TRUE(Section(entry, 3).calls.empty());
    }
    const int entry = AddSized(Scan(Defaults(), 20, 22, true));
    Measured(Meas(entry), 20, 22, [](uint32_t) { return 0.0000125; }, [](uint32_t) { return 3.0; });
    // The value 3.0 stays in the block and is still printed; what marks the channel as invalid is
    // the 255 in the last place of its result.
    Meas(entry).abPerExecuted[21] = 0xFF;
    EXPECT_EQ(WithoutLines(Section(entry, 4).calls)[0], "ShowTestName(BER:,Channel: 20 , 1E-6,(null))");
    // The place of the verdict holds 255 in the lists, although the stored flag of channel 20 is
    // 1. The lists show values and their executed state, not a pass or fail.
    EXPECT_EQ(WithoutLines(Section(entry, 4).calls)[1], "ShowResult(false,false,12.5d,,255,1)");
    // Calls come in pairs of name and result, so channel 21, the second of the scan, is at indexes
    // 2 and 3.
    EXPECT_EQ(WithoutLines(Section(entry, 6).calls)[2], "ShowTestName(PER:,Channel: 21,(null))");
    EXPECT_EQ(WithoutLines(Section(entry, 6).calls)[3], "ShowResult(false,false,3d,%,255,255)");
    // Not while the scan's last channel is unmeasured, nor for a value not selected.
    Meas(entry).abBerExecuted[22] = 0;
    // The cleared BER flag of channel 22 silences sections 4 and 5. The PER flag of that channel
    // is still 1, so 6 and 7 are empty because of the selection alone.
    P(harness.Param(entry)).bPerSelected = 0;
    for (int section = 4; section <= 7; ++section) EXPECT_TRUE(Section(entry, section).calls.empty()) << section;
}

TEST_F(BitErrorCheckTest, TheExtremesAreTheTrueOnesWithoutAChartDrawn) {
    const int entry = AddSized(Scan(Defaults(), 10, 14, false));
    // Every BER above 50 (1E-6); a stale maximum and minimum in the block.
    Measured(Meas(entry), 10, 14, [](uint32_t ch) { return ch == 12 ? 0.0009 : ch == 13 ? 0.00006 : 0.0002; },
             [](uint32_t ch) { return ch == 11 ? 40.0 : 4.0; });
    Meas(entry).adBer[14] = 0.00006;   // a tie: the lower channel keeps the minimum
    Meas(entry).adBer[10] = 0.5;       // "NAN": not a value
    Meas(entry).abBerExecuted[10] = 0xFF;
    // The stale minimum lies below each BER of the scan, the lowest being 60. A search that began
    // from the stored value would keep 50 at channel 77, so the expected 60 at channel 13 proves a
    // fresh start.
    Meas(entry).dResultBerMin = 50.0;
    Meas(entry).dwResultBerMinChannel = 77;

    const ExportedSection s = Section(entry, 3);
    // Channel 10 is out of the BER search, or its 0.5 would be the maximum. Its PER was measured,
    // however, and at 4 % it ties with 12, 13 and 14, so as the lowest channel it holds the PER
    // minimum.
    EXPECT_EQ(WithoutLines(s.calls), (std::vector<std::string>{
                                         "ShowTestName(BER Maximum:,@ Channel: 12 , 1E-6,(null))",
                                         "ShowResult(false,false,900d,,1,1)",
                                         "ShowTestName(BER Minimum:,@ Channel: 13 , 1E-6,(null))",
                                         "ShowResult(false,false,60d,,1,1)",
                                         "ShowTestName(PER Maximum:,@ Channel: 11,(null))",
                                         "ShowResult(false,false,40d,%,1,1)",
                                         "ShowTestName(PER Minimum:,@ Channel: 10,(null))",
                                         "ShowResult(false,false,4d,%,1,1)",
                                     }));
    // The section writes what it found back into the block, replacing the stale channel 77.
    EXPECT_EQ(Meas(entry).dwResultBerMinChannel, 13u);

    // The text export of a report loaded from a file, never drawn.
    const std::vector<std::string> report = WithoutLines(harness.ExportReport(entry));
    EXPECT_NE(std::find(report.begin(), report.end(), "ShowResult(false,false,60d,,1,1)"), report.end())
        << testing::PrintToString(report);
}

TEST_F(BitErrorCheckTest, SectionsEndAtSevenAndChartsAtOne) {
    const int entry = AddSized(Scan(Defaults(), 0, 2, false));
    SubModuleLink& link = harness.Link();
    // The return value tells the caller that the last section is reached. It must be true at 7 and
    // at no lower number, even where a section has nothing to show, or the report would be cut
    // short.
    for (int section = 0; section <= 7; ++section)
        EXPECT_EQ(item.Item().DisplayResult(&link, harness.Param(entry).data(), harness.Meas(entry).data(), section),
                  section == 7)
            << section;
    platform::RecordingDC dc;
    link.m_Draw.m_pDC = &dc;
    EXPECT_FALSE(item.Item().DisplayGraphic(&link, harness.Param(entry).data(), harness.Meas(entry).data(), 0));
    EXPECT_TRUE(item.Item().DisplayGraphic(&link, harness.Param(entry).data(), harness.Meas(entry).data(), 1));
    // The link belongs to the harness and outlives the local device context, so the pointer is
    // taken back before the context is destroyed.
    link.m_Draw.m_pDC = nullptr;
}

std::vector<std::string> TextsEnding(const platform::RecordingDC& dc, const std::string& end) {
    std::vector<std::string> texts;
    // The length is compared first, since a text shorter than the ending would make the unsigned
    // subtraction wrap. The texts keep the order in which they were drawn, which the axis checks
    // rely on.
    for (const auto& call : dc.CallsOf("TextOut"))
        if (call.text.size() >= end.size() && call.text.compare(call.text.size() - end.size(), end.size(), end) == 0)
            texts.push_back(call.text);
    return texts;
}

TEST_F(BitErrorCheckTest, TheChartsValueAxisFollowsTheHighestValue) {
    const int entry = AddSized(Scan(Defaults(), 0, 4, false));
    Measured(Meas(entry), 0, 4, [](uint32_t ch) { return ch == 3 ? 0.35e-6 : 0.1e-6; }, [](uint32_t) { return 25.0; });
    platform::RecordingDC dc;
    // One chart counts 21 here, so 2 * 21 means that both the BER and the PER chart were drawn.
    EXPECT_EQ(harness.GraphicReport(entry, dc), 2 * 21);
    const std::vector<std::string> ber = TextsEnding(dc, "*1E-6");
    // The highest BER is 0.35 in 1E-6. The axis goes up to 0.5 in steps of 0.05, which makes
    // eleven labels with the one at 0.
    ASSERT_EQ(ber.size(), 11u) << testing::PrintToString(ber);
    EXPECT_EQ(ber.front(), " 0.000 *1E-6");
    EXPECT_EQ(ber[1], " 0.050 *1E-6");
    EXPECT_EQ(ber.back(), " 0.500 *1E-6");
    // PER 25 %: up to 25.1, in steps of 5.
    const std::vector<std::string> per = TextsEnding(dc, " %");
    ASSERT_GE(per.size(), 2u);
    EXPECT_EQ(per[1], "5.0 %");
    // The chart arrays are filled from the channels' values, whatever they held.
    double curve[5];
    std::memcpy(curve, harness.Meas(entry).data() + 1680, sizeof curve);
    EXPECT_DOUBLE_EQ(curve[0], 0.1);
    EXPECT_DOUBLE_EQ(curve[3], 0.35);
    double perCurve[5];
    // The PER curve follows the BER curve directly: five channels of 8 bytes each are the 40
    // added. The offset thus depends on how many channels were scanned.
    std::memcpy(perCurve, harness.Meas(entry).data() + 1680 + 40, sizeof perCurve);
    EXPECT_EQ(perCurve[4], 25.0);
}

TEST_F(BitErrorCheckTest, NoChartWithoutTheScanOrBeforeItsLastChannel) {
    platform::RecordingDC dc;
    EXPECT_EQ(harness.GraphicReport(AddSized(Defaults()), dc), 0);
    const int entry = AddSized(Scan(Defaults(), 0, 4, false));
    // Channels 0 to 3 are filled, the stop channel 4 is not, so neither value has a complete scan
    // to draw.
    Measured(Meas(entry), 0, 3, [](uint32_t) { return 1e-6; }, [](uint32_t) { return 1.0; });
    EXPECT_EQ(harness.GraphicReport(entry, dc), 0);
    // Each chart looks at the executed flag of its own value: with the PER flag of channel 4 set,
    // one chart is drawn and the BER chart is still missing.
    Meas(entry).abPerExecuted[4] = 1;
    EXPECT_EQ(harness.GraphicReport(entry, dc), 21);
}

TEST_F(BitErrorCheckTest, TheDemoScansThreeChannelsAllPassed) {
    Block param = Scan(Defaults(), 5, 7, false);
    // The demo's PER values must respect the limit that is set, here 20 % instead of the default
    // 100 %; the BER is held against the default limit of 0.001.
    P(param).dPerLimit = 20.0;
    const int entry = harness.Add(item, param);
    itemharness::RunOptions o = InCall();
    o.demo = true;
    const itemharness::RunResult run = harness.Run(o);
    // Three channels with two values each give six verdicts.
    EXPECT_EQ(run.passed, 6);
    EXPECT_EQ(run.failed + run.invalid, 0);
    EXPECT_EQ(Param(entry).dwChannelCount, 8u);
    for (uint32_t c = 5; c <= 7; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(Meas(entry).abBerExecuted[c], 1);
        EXPECT_EQ(Meas(entry).abPerPassed[c], 1);
        EXPECT_GE(Meas(entry).adBer[c], 0.0);
        EXPECT_LE(Meas(entry).adBer[c], 0.001);
        EXPECT_LE(Meas(entry).adPer[c], 20.0);
    }
    // The channel after the stop stays unmeasured, although the count ends at 8.
    EXPECT_EQ(Meas(entry).abBerExecuted[8], 0);
}

}  // namespace
}  // namespace biterrorchecktest
