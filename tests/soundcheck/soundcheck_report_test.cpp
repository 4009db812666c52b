// The audio test item's report: the generator and analyser headers, the
// selected results over six sections with their units, and the audio
// channel drawn at the right end of the generator's line on screen only.
#include <gtest/gtest.h>

#include <functional>

#include "platform/gdiobjects.h"
#include "platform/recording_dc.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/soundcheck/SoundCheckTesting.h"

namespace soundchecktest {
namespace {

using itemharness::Block;

// Builds entries whose results are filled in by hand, so that a report can be checked without a
// run.
struct SoundCheckReport : SoundCheckTest {
    // An entry that has not run, with every result judged and passed.
    int Entry(const std::function<void(SoundCheckParam&)>& set) {
        Block param = Defaults();
        set(P(param));
        const int entry = harness.Add(item, param);
        // Sized here because no run has prepared the block; only then can Meas(entry) view it as a
        // SoundCheckMeas.
        harness.Meas(entry).assign(sizeof(SoundCheckMeas), 0);
        const double values[kSoundCheckResults] = {1.41421, 1.0, -0.00123, 0.52, 45.7, 1000.2};
        for (int r = 0; r < kSoundCheckResults; ++r) Meas(entry).aResult[r] = {values[r], 1, 1, {}};
        // The report prints the active limits, which a run would have copied from the set of the
        // connection. No run happens here, so the volt limits are copied by hand.
        for (int i = 0; i < 6; ++i) Param(entry).adActiveLimits[i] = Param(entry).adLimitsV[i];
        return entry;
    }
};

// Pins the export call for call. THD + N has only an upper limit and SINAD only a lower one, so
// the missing side is exported as false. The leading number is the line: 1 and 3 for the headers,
// then 5 to 10 for the six results.
TEST_F(SoundCheckReport, TheExportShowsTheSettingsAndTheSelectedResults) {
    const int entry = Entry([](SoundCheckParam& p) {
        for (uint8_t& s : p.abSelected) s = 1;
    });
    const std::vector<std::string> expected = {
        "ShowTestSetHeader(1,Generator Settings: RMS Level 1.0 V, Frequency 1000.0 Hz)",
        "ShowTestSetHeader(3,Analyzer Setting: AC Coupled, Fixed Bandpass 0 Hz to 21000 Hz, Weighting: off, Variable: "
        "off)",
        "ShowTestName(5,AC Voltage (Peak):,(null),(null))",
        "ShowResult(5,1.1d,1.7d,1.41421d,V,1,1)",
        "ShowTestName(6,AC Voltage (RMS):,(null),(null))",
        "ShowResult(6,0.8d,1.2d,1d,V,1,1)",
        "ShowTestName(7,DC Voltage:,(null),(null))",
        "ShowResult(7,-0.1d,0.1d,-0.00123d,V,1,1)",
        "ShowTestName(8,THD + N:,@ 1000 Hz,(null))",
        "ShowResult(8,false,5d,0.52d,%,1,1)",
        "ShowTestName(9,SINAD:,@ 1000 Hz,(null))",
        "ShowResult(9,26d,false,45.7d,dB,1,1)",
        "ShowTestName(10,Frequency Count:,(null),(null))",
        "ShowResult(10,950d,1050d,1000.2d,Hz,1,1)",
    };
    EXPECT_EQ(harness.ExportReport(entry), expected);
    // Six sections; only the last says so.
    for (int section = 0; section <= 5; ++section)
        EXPECT_EQ(itemharness::ExportSection(harness, item, entry, section).last, section == 5) << section;
}

// Voltage results change from V to FS with the connector, while THD + N and SINAD keep % and dB. A
// generator that is off leaves only "off" in its header, without level and frequency.
TEST_F(SoundCheckReport, TheSettingsAndUnitsFollowTheConnection) {
    struct Case {
        const char* name;
        std::function<void(SoundCheckParam&)> set;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // The microphone test: the generator off, voltages in full scale,
        // no frequency count even when selected.
        {"microphone, generator off, variable band-pass",
         [](SoundCheckParam& p) {
             p.nConnectorConfig = 2;
             p.bGeneratorActive = 0;
             p.bVariableFilter = 1;
             p.dFilterCenter = 1500.0;
             p.dFilterBandwidth = 250.0;
             p.dwPathCoupling = 1;
             p.nFixedFilter = 18;
             p.nWeighting = 2;
             p.abSelected[kAcPeak] = 1;
             p.abSelected[kFrequencyCount] = 1;
         },
         {"ShowTestSetHeader(Generator Settings: off)",
          "ShowTestSetHeader(Analyzer Setting: DC Coupled, Fixed Bandpass 500 Hz to 5000 Hz, Weighting: C-Message, "
          "Variable: Center 1500.0 Hz, Bandwidth 250.0 Hz)",
          "ShowTestName(AC Voltage (Peak):,(null),(null))", "ShowResult(1.1d,1.7d,1.41421d,FS,1,1)",
          "ShowTestName(AC Voltage (RMS):,(null),(null))", "ShowResult(0.8d,1.2d,1d,FS,1,1)",
          "ShowTestName(THD + N:,@ 1000 Hz,(null))", "ShowResult(false,5d,0.52d,%,1,1)",
          "ShowTestName(SINAD:,@ 1000 Hz,(null))", "ShowResult(26d,false,45.7d,dB,1,1)"}},
        // The audio link test: the generator level in full scale, left on.
        {"audio link, generator left on",
         [](SoundCheckParam& p) {
             // The level now comes from the full-scale setting and is printed with five decimals,
             // 0.99990 FS, whereas the volt level is printed with one, 1.0 V.
             p.nConnectorConfig = 3;
             p.bLeaveGenerator = 1;
             p.dGeneratorFrequency = 440.0;
             p.dAnalyzerFrequency = 440.0;
             p.nWeighting = 3;
             for (uint8_t& s : p.abSelected) s = 0;
             p.abSelected[kThdN] = 1;
         },
         {"ShowTestSetHeader(Generator Settings: RMS Level 0.99990 FS, Frequency 440.0 Hz, leave Generator Signal)",
          "ShowTestSetHeader(Analyzer Setting: AC Coupled, Fixed Bandpass 0 Hz to 21000 Hz, Weighting: A, Variable: "
          "off)",
          "ShowTestName(THD + N:,@ 440 Hz,(null))", "ShowResult(false,5d,0.52d,%,1,1)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh harness per case, so that an entry of an earlier case can neither appear in the
        // report nor shift its lines.
        itemharness::Harness h;
        Block param = Defaults();
        c.set(P(param));
        const int entry = h.Add(item, param);
        h.Meas(entry).assign(sizeof(SoundCheckMeas), 0);
        const double values[kSoundCheckResults] = {1.41421, 1.0, -0.00123, 0.52, 45.7, 1000.2};
        for (int r = 0; r < kSoundCheckResults; ++r) h.MeasAs<SoundCheckMeas>(entry).aResult[r] = {values[r], 1, 1, {}};
        auto& p = h.ParamAs<SoundCheckParam>(entry);
        // The volt limits go in whatever the connection, which is why the microphone case expects
        // 1.1 and 1.7 with the unit FS: the numbers come from adActiveLimits, the unit from the
        // connector.
        for (int i = 0; i < 6; ++i) p.adActiveLimits[i] = p.adLimitsV[i];
        // Line numbers are left out here; the full export above pins them.
        EXPECT_EQ(itemharness::WithoutLines(h.ExportReport(entry)), c.lines);
    }
}

// On screen the channel stands in the headings' font at the right edge of
// the result columns, on the generator's line; the voltages show four
// decimals. An export pass draws nothing of it, even with a device at hand.
TEST_F(SoundCheckReport, TheChannelIsDrawnRightAlignedOnTheGeneratorLine) {
    const int entry = Entry([](SoundCheckParam& p) { p.abSelected[kAcPeak] = 1; });
    CFont headings;
    headings.CreateFont(-12, 400, false);
    // Slot 2 is the font that the drawn channel text is expected to use, recognised below by its
    // height of -12.
    harness.Link().m_Draw.m_apFont[2] = &headings;
    for (const int32_t channel : {0, 1}) {
        // Right alignment makes x depend on the length: the 22 characters for channel 1 take 132
        // units and start at 700 - 132 = 568, the 20 for channel 2 start at 580.
        const std::string text = channel ? "Audio Channel: 2 (R)" : "Audio Channel: 1 (L/M)";
        SCOPED_TRACE(text);
        Param(entry).nAudioChannel = channel;
        platform::RecordingDC dc;
        harness.ScreenReport(entry, dc);
        const std::vector<platform::DrawCall> texts = dc.CallsOf("TextOut");
        // Copies the first call with exactly that text. Without one, an empty DrawCall comes back,
        // and the assertions on op stop the test before its args are indexed.
        auto find = [&texts](const std::string& t) {
            for (const platform::DrawCall& c : texts)
                if (c.text == t) return c;
            return platform::DrawCall{};
        };
        const platform::DrawCall drawn = find(text);
        const platform::DrawCall generator = find("Generator Settings: RMS Level 1.0 V, Frequency 1000.0 Hz");
        ASSERT_EQ(drawn.op, "TextOut");
        ASSERT_EQ(generator.op, "TextOut");
        // Six units a character in a font 12 high.
        EXPECT_EQ(drawn.args[0], 700 - 6 * static_cast<int>(text.size()));
        EXPECT_EQ(drawn.args[1], generator.args[1]);
        EXPECT_EQ(drawn.args[1], 20);
        EXPECT_EQ(drawn.fontHeight, -12);
        EXPECT_EQ(find("1.4142 V").op, "TextOut");
        EXPECT_EQ(find("1.1000 V").op, "TextOut");
    }

    // A new recorder, so that the calls of the screen passes do not count. The link is set up by
    // hand to have the export flag and a device at once, and the item is called directly.
    platform::RecordingDC dc;
    SubModuleLink& link = harness.Link();
    link.m_Draw.m_bExportPass = 1;
    link.m_Draw.m_pDC = &dc;
    link.m_Draw.m_nLine = 0;
    EXPECT_FALSE(item.Item().DisplayResult(&link, harness.Param(entry).data(), harness.Meas(entry).data(), 0));
    EXPECT_TRUE(dc.CallsOf("TextOut").empty());
    // The recorder and the font are locals that are destroyed before the fixture's harness, so the
    // link must not keep pointing at them.
    link.m_Draw.m_pDC = nullptr;
    link.m_Draw.m_bExportPass = 0;
    link.m_Draw.m_apFont[2] = nullptr;
}

}  // namespace
}  // namespace soundchecktest
