// The 20 dB bandwidth item's report: the header with the payload length it
// writes into the block, a section per channel with the limit shown, and
// the chart of the traces with its marker lines.
#include <algorithm>

#include "platform/recording_dc.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/spectrum/OccupiedWidthFixture.h"

namespace spectrum {
namespace {

// Exports the item's report as a list of recorded calls and compares it line by line, and paints
// the chart into a recording device context whose calls are then searched. The measurement data
// comes either from a run against a simulated instrument or from a zero-filled block, 184 bytes
// without traces and 19240 with them, in which a test sets just the field it is about. The tests
// that call DisplayGraphic directly use the fixture's link, so they point it at a local context
// and take the pointer back before that context goes.
TEST_F(OccupiedWidthTest, ReportShowsTheHeaderAndEveryChannel) {
    UseProfileTester();
    const int entry = harness.Add(item);
    harness.Run(InCall());
    // Cleared after the run, so that the 339 expected below can come from the export alone.
    Param(entry).dwPayloadLength = 0;
    const std::vector<std::string> report = harness.ExportReport(entry);
    EXPECT_EQ(Param(entry).dwPayloadLength, 339u);
    ASSERT_EQ(report.size(), 2u + 3u * 7u);
    // Two header lines, then seven per channel: its heading, and a name and a result line for each
    // of three values. The second channel therefore starts at index 2 + 7 = 9 and the third at 16,
    // while the row numbers of the headings go from 4 to 9 to 14.
    EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + 9),
              (std::vector<std::string>{
                  "ShowTestSetHeader(0,Hopping Scheme: RX/TX single frequency, Packet Type: DH5, Length of "
                  "Testsequence: 339, Testmode: Loopback)",
                  "ShowTestSetHeader(2,Sweeps: 10, Detection Level: -20.0 dB, Pattern: Static PRBS, Tx Level: -40.0 "
                  "dBm)",
                  "ShowTestSetHeader(4,Channel:  0)",
                  "ShowTestName(6,f (L) :,,(null))",
                  "ShowResult(6,false,false,-462.5d,kHz,1,1)",
                  "ShowTestName(7,f (H) :,,(null))",
                  "ShowResult(7,false,false,471.25d,kHz,1,1)",
                  "ShowTestName(8,f (H)  - f (L) :,(Emission Peak: 2.1 dBm),(null))",
                  "ShowResult(8,false,1000d,933.75d,kHz,1,1)",
              }));
    EXPECT_EQ(report[9], "ShowTestSetHeader(9,Channel:  39)");
    EXPECT_EQ(report[16], "ShowTestSetHeader(14,Channel:  78)");
}

// The header's texts: a value outside a list has no text and leaves the
// payload length as it was.
TEST_F(OccupiedWidthTest, HeaderTextsFollowTheSettings) {
    struct Case {
        int32_t hopping, packet, scenario;
        const char* header;
        uint32_t payload;
    };
    // The payload follows the packet type: 0 gives 27 and 1 gives 183. In the last case 2, 3 and
    // -1 all lie outside their lists, so three texts are empty and the length printed is the 77
    // put in beforehand.
    const Case cases[] = {
        {0, 0, 0, "Hopping Scheme: Europe/USA, Packet Type: DH1, Length of Testsequence: 27, Testmode: TX Test", 27},
        {1, 1, 1, "Hopping Scheme: RX/TX single frequency, Packet Type: DH3, Length of Testsequence: 183, Testmode: "
                  "Loopback", 183},
        {2, 3, -1, "Hopping Scheme: , Packet Type: , Length of Testsequence: 77, Testmode: ", 77},
    };
    for (const Case& c : cases) {
        Block param = Defaults();
        P(param).nHoppingScheme = c.hopping;
        P(param).nPacketType = c.packet;
        P(param).nScenario = c.scenario;
        P(param).dwPayloadLength = 77;
        Harness h;
        const int entry = h.Add(item, param);
        // The export needs no run before it, only a measurement block; 184 bytes is its size
        // without traces.
        h.Meas(entry).assign(184, 0);
        EXPECT_EQ(h.ExportReport(entry)[0], "ShowTestSetHeader(0," + std::string(c.header) + ")");
        EXPECT_EQ(h.ParamAs<OccupiedWidthParam>(entry).dwPayloadLength, c.payload);
    }
}

// The limit shown: the second one only when it is set and the peak is
// negative, although the evaluation takes it for every negative peak.
TEST_F(OccupiedWidthTest, TheLimitShownFollowsThePeakAndASetSecondLimit) {
    struct Case {
        double peak;
        double limit2;
        const char* shown;
    };
    // A peak of 0.0 is not negative and shows 1000 although 1500 is set. At -0.1 a second limit of
    // 1500 is shown, but one of 0 leaves 1000 on display.
    const Case cases[] = {{0.0, 1500.0, "1000d"}, {-0.1, 1500.0, "1500d"}, {-0.1, 0.0, "1000d"}, {4.0, 0.0, "1000d"}};
    for (const Case& c : cases) {
        Block param = Defaults();
        P(param).dLimitWidth2 = c.limit2;
        Harness h;
        const int entry = h.Add(item, param);
        h.Meas(entry).assign(184, 0);
        h.MeasAs<OccupiedWidthMeas>(entry).aChannel[0].dPeak = c.peak;
        // Index 8 is the first channel's bandwidth result, behind two header lines, the channel
        // heading, two name and result pairs and its own name line. The zeroed block gives the
        // value 0d and the closing 0,0 where a measured channel has 1,1.
        EXPECT_EQ(h.ExportReport(entry)[8], "ShowResult(8,false," + std::string(c.shown) + ",0d,kHz,0,0)");
    }
}

TEST_F(OccupiedWidthTest, SingleChannelReportsChannelOneAndEndsAtSectionThree) {
    Block param = Defaults();
    P(param).bOnlyFirstChannel = 1;
    const int entry = harness.Add(item, param);
    harness.Meas(entry).assign(184, 0);
    EXPECT_EQ(harness.ExportReport(entry).size(), 2u + 7u);
    SubModuleLink& link = harness.Link();
    Block& p = harness.Param(entry);
    Block& m = harness.Meas(entry);
    // Indexed by section: with one channel, 3 alone answers true, and 4, which lies past the end,
    // answers false again.
    const bool expected[] = {false, false, false, true, false};
    for (int section = 0; section < 5; ++section)
        EXPECT_EQ(item.Item().DisplayResult(&link, p.data(), m.data(), section), expected[section]) << section;
}

struct ChartCase {
    const char* what;
    // Picks the instrument identity, and so the trace length by way of the run's firmware check;
    // it is not written into the parameters.
    uint8_t longTrace;
    bool onlyFirst;
    // The outermost grid labels: the axis spans 1.5 MHz with a grid of 0.3,
    // or 1.1 MHz with a grid of 0.2.
    const char* firstLabel;
    // The last grid step that still fits: 1.5 is five steps of 0.3, while 1.1 has room for five
    // steps of 0.2 and so ends at 1.00.
    const char* lastLabel;
    const char* subtitle;
    // In drawing order, since the pens found are compared as a sequence.
    std::vector<COLORREF> curves;
};

TEST_F(OccupiedWidthTest, ChartDrawsTheTracesAndTheMarkerLines) {
    const ChartCase cases[] = {
        {"three channels", 1, false, "-1.50", "1.50",
         "Blue: Ch.: 0, Emission Peak: 2.1 dBm;  Green: Ch.: 39, Emission Peak: 2.1 dBm;  Red: Ch.: 78, Emission "
         "Peak: 2.1 dBm",
         {RGB(0, 0, 128), RGB(0, 128, 0), RGB(128, 0, 0)}},
        {"one channel, short trace", 0, true, "-1.00", "1.00", "Ch.: 0, Emission Peak: 2.1 dBm", {RGB(0, 0, 128)}},
    };
    for (const ChartCase& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        // Firmware 5.40 makes the run clear the long trace flag, so the chart is drawn with the
        // length the run settled on.
        h.Link().m_strInstrumentId = c.longTrace ? kNewFirmware : "Telvano,Mestor,1,5.40";
        h.UseTester(std::string(ITEM_PROFILE_DIR) + "/in_call.profile");
        Block param = WithGraphics(c.onlyFirst);
        const int entry = h.Add(item, param);
        h.Run(InCall());

        platform::RecordingDC dc;
        EXPECT_EQ(h.GraphicReport(entry, dc), 21);
        std::vector<std::string> texts;
        for (const platform::DrawCall& call : dc.CallsOf("TextOut")) texts.push_back(call.text);
        auto has = [&](const std::string& t) { return std::find(texts.begin(), texts.end(), t) != texts.end(); };
        EXPECT_TRUE(has("Spectrum 20 dB Graphic"));
        EXPECT_TRUE(has(c.subtitle));
        EXPECT_TRUE(has(c.firstLabel));
        EXPECT_TRUE(has(c.lastLabel));
        EXPECT_TRUE(has("-60.0 dB"));

        // The curves in their colours, then the grey marker pen, as wide as
        // the device's resolution says, put back after its two lines.
        std::vector<COLORREF> pens;
        const std::vector<platform::DrawCall>& calls = dc.Calls();
        // Stays past the end until a pen is found, so that without one the check of marker + 5
        // ends the test before calls is indexed out of range. The loop does not stop at a match:
        // the last such grey pen counts. 96 / 90 is an integer division and gives a width of 1.
        size_t marker = calls.size();
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].op == "SelectPen" && calls[i].colour == RGB(128, 128, 128) && calls[i].args[1] == 96 / 90)
                marker = i;
        ASSERT_LT(marker + 5, calls.size());
        // Selections of one colour in a row fold into one entry and other pens are passed over:
        // blue, blue, green, red makes three curves. A curve colour that came back after another
        // would add a fourth entry and fail.
        for (size_t i = 0; i < marker; ++i)
            if (calls[i].op == "SelectPen" &&
                std::find(c.curves.begin(), c.curves.end(), calls[i].colour) != c.curves.end() &&
                (pens.empty() || pens.back() != calls[i].colour))
                pens.push_back(calls[i].colour);
        EXPECT_EQ(pens, c.curves);
        // Detection level across the chart, then the channel centre from top to bottom.
        EXPECT_EQ(calls[marker + 1].op, "MoveTo");
        EXPECT_EQ(calls[marker + 2].op, "LineTo");
        // The same y at both ends with x growing makes a horizontal line; the second line has x
        // fixed and y growing.
        EXPECT_EQ(calls[marker + 1].args[1], calls[marker + 2].args[1]);
        EXPECT_LT(calls[marker + 1].args[0], calls[marker + 2].args[0]);
        EXPECT_EQ(calls[marker + 3].op, "MoveTo");
        EXPECT_EQ(calls[marker + 4].op, "LineTo");
        EXPECT_EQ(calls[marker + 3].args[0], calls[marker + 4].args[0]);
        EXPECT_LT(calls[marker + 3].args[1], calls[marker + 4].args[1]);
        EXPECT_EQ(calls[marker + 5].op, "SelectPen");
        // Which pen comes back is left open, as long as it is not the marker's grey.
        EXPECT_NE(calls[marker + 5].colour, RGB(128, 128, 128));
    }
}

// A channel whose reading was never taken (the item refused at the first
// channel's trace) names no emission peak: neither in its section, which
// every export replays, nor in the chart's subtitle.
TEST_F(OccupiedWidthTest, AChannelNotMeasuredNamesNoPeak) {
    // The bandwidth reply is good but the trace query gets "ERR", so channel 0 is stored as
    // measured before the refusal, and channels 39 and 78 are not reached.
    harness.UseTester(ScriptedTester(Bandwidth("2.1", "-462500", "471250", "933750"), "ERR"));
    const int entry = harness.Add(item, WithGraphics());
    harness.Run(InCall());
    ASSERT_EQ(harness.Host().Boxes().size(), 1u);
    EXPECT_EQ(Meas(entry).aChannel[0].bWidthExecuted, 1);
    EXPECT_EQ(Meas(entry).aChannel[1].bWidthExecuted, 0);

    // Without row numbers the same line reads alike for each channel and can be counted: one with
    // the peak, two without.
    const std::vector<std::string> report = itemharness::WithoutLines(harness.ExportReport(entry));
    const std::string measured = "ShowTestName(f (H)  - f (L) :,(Emission Peak: 2.1 dBm),(null))";
    EXPECT_EQ(std::count(report.begin(), report.end(), measured), 1);
    EXPECT_EQ(std::count(report.begin(), report.end(), "ShowTestName(f (H)  - f (L) :,,(null))"), 2)
        << ::testing::PrintToString(report);

    platform::RecordingDC dc;
    harness.GraphicReport(entry, dc);
    std::vector<std::string> texts;
    for (const platform::DrawCall& call : dc.CallsOf("TextOut")) texts.push_back(call.text);
    // The subtitle keeps its label with nothing behind it, whereas the section drops the whole
    // bracket.
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        "Blue: Ch.: 0, Emission Peak: 2.1 dBm;  Green: Ch.: 39, Emission Peak: ;  Red: Ch.: 78, "
                        "Emission Peak: "),
              texts.end())
        << ::testing::PrintToString(texts);
}

// Section 1 is asked first, while the context is still empty, so that a drawing made there cannot
// hide behind the chart of section 0. Without graphics section 0 still answers true but draws
// nothing.
TEST_F(OccupiedWidthTest, ChartOnlyInSectionZeroAndOnlyWithGraphics) {
    SubModuleLink& link = harness.Link();
    for (bool graphics : {true, false}) {
        Block param = graphics ? WithGraphics() : Defaults();
        Block meas(graphics ? 19240 : 184, 0);
        // A stale reference that must be back at 0 after the calls, with graphics or without.
        reinterpret_cast<OccupiedWidthMeas*>(meas.data())->adwTraceReference[0] = 77;
        platform::RecordingDC dc;
        link.m_Draw.m_pDC = &dc;
        link.m_Draw.m_nLine = 0;
        EXPECT_FALSE(item.Item().DisplayGraphic(&link, param.data(), meas.data(), 1));
        EXPECT_TRUE(dc.Calls().empty());
        EXPECT_TRUE(item.Item().DisplayGraphic(&link, param.data(), meas.data(), 0));
        EXPECT_EQ(dc.Calls().empty(), !graphics);
        EXPECT_EQ(reinterpret_cast<OccupiedWidthMeas*>(meas.data())->adwTraceReference[0], 0u);
        link.m_Draw.m_pDC = nullptr;
    }
}

// The layout and export passes give the chart its height and draw nothing:
// no frame, so no curves and no marker lines at the origin.
TEST_F(OccupiedWidthTest, LayoutAndExportPassesDrawNoCurves) {
    SubModuleLink& link = harness.Link();
    for (bool onlyFirst : {false, true}) {
        SCOPED_TRACE(onlyFirst);
        Block param = WithGraphics(onlyFirst);
        Block meas(19240, 0);
        platform::RecordingDC dc;
        link.m_Draw.m_pDC = &dc;
        link.m_Draw.m_nLine = 0;
        // The context is attached and graphics are on, so this flag alone has to keep the drawing
        // away, while the line position must still move on from 0.
        link.m_Draw.m_bExportPass = 1;
        EXPECT_TRUE(item.Item().DisplayGraphic(&link, param.data(), meas.data(), 0));
        EXPECT_GT(link.m_Draw.m_nLine, 0);
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(dc.Calls().empty()) << dc.Calls().front().op;
        // The link outlives this pass of the loop, so the flag is taken back together with the
        // context.
        link.m_Draw.m_bExportPass = 0;
        link.m_Draw.m_pDC = nullptr;
    }
}

}  // namespace
}  // namespace spectrum
