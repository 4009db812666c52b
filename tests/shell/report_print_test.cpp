// The report as the view lays it out and draws it, on the screen and on a
// printed page, without a window: the device is a recording one with the
// geometry the view computes for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/shell/report/AppReplay.h"
#include "app/shell/report/ReportLayout.h"
#include "kitbase/SubModuleLink.h"
#include "platform/recording_dc.h"
#include "tests/document/ReportFixture.h"

namespace {

// A failure note longer than the room beside its caption, up to the value
// column, on either device: its reason is drawn whole, in rows that end
// before the value column, and its section takes on the device the lines
// the layout gave it, so no section below is drawn over it.
TEST(ReportPrint, AFailureNoteIsReadWholeOnTheScreenAndOnPaper) {
    const std::string kReason =
        "the serial line of the Mestor (COM3, /dev/serial/by-id/usb-Bench_Serial_Adapter_A50285BI-if00-port0) was "
        "closed; the device did not answer at \"0;READ:POW:TIME?\"";
    struct Case {
        const char* name;
        reportlayout::Device device;
        int minimumRows;
    };
    const Case cases[] = {
        {"screen", {96, 96, 900, 700, false}, 2},
        {"printer", {300, 300, 2400, 3200, true}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportFixture f;
        f.AddStep(f.basicInit);
        f.AddStep(f.alpha);
        f.AddStep(f.beta);
        f.AddStep(f.testEnd);
        f.app.m_Document.SetFailureNote(2, kReason.c_str());

        platform::RecordingDC dc(c.device.logPixelsX, CSize(c.device.viewWidth, c.device.viewHeight));
        ReportDrawContext& d = f.app.m_pLink->m_Draw;
        reportlayout::ComputeGeometry(d, c.device, 100, 0);
        // The view's fonts: 0 and 1 plain, 2 and 3 italic, 4 to 6 bold.
        CFont fonts[8];
        const int h = d.m_nFontHeight;
        const struct {
            int height, weight;
            bool italic;
        } shapes[8] = {{h, FW_NORMAL, false}, {2 * h, FW_NORMAL, false}, {h, FW_NORMAL, true},
                       {2 * h, FW_NORMAL, true}, {h, FW_BOLD, false},     {2 * h, FW_BOLD, false},
                       {h, FW_BOLD, true},      {4 * h, FW_BOLD, true}};
        for (int i = 0; i < 8; ++i) {
            fonts[i].CreateFont(shapes[i].height, shapes[i].weight, shapes[i].italic);
            d.m_apFont[i] = &fonts[i];
        }
        d.m_pDC = &dc;
        reportlayout::AppReplay replay(f.app);
        reportlayout::LayoutPass(d, replay);

        // Beta's one section: after the initialisation's one and Alpha's two.
        const int section = 3;
        int entry = -1, inEntry = -1;
        f.app.MapReportLine(section, entry, inEntry);
        ASSERT_EQ(entry, 2);
        if (c.device.printing) {
            const reportlayout::PageRange page = reportlayout::PageSections(d, 1);
            EXPECT_LE(page.first, section);
            EXPECT_GE(page.last, section);
        }
        dc.Clear();
        d.m_bExportPass = 0;
        d.m_nLine = static_cast<int>(d.m_adwSectionStart[section]);
        int lines = 0;
        EXPECT_TRUE(f.app.DisplayItemResult(entry, inEntry, lines));
        EXPECT_EQ(lines, d.m_awSectionLines[section]);

        std::string shown;
        int rows = 0;
        for (const platform::DrawCall& call : dc.CallsOf("TextOut")) {
            if (!call.fontItalic) continue;
            ++rows;
            shown += (shown.empty() ? "" : " ") + call.text;
            // The recording device's rule: half the font's height a character.
            const int width = std::max(1, std::abs(call.fontHeight) / 2) * static_cast<int>(call.text.size());
            EXPECT_LT(call.args[0] + width, d.m_anColumnX[2]) << call.text;
        }
        EXPECT_EQ(shown, kReason);
        EXPECT_GE(rows, c.minimumRows);
        // Beta's own line and the note's rows.
        EXPECT_EQ(lines, 1 + rows);
        d.m_pDC = nullptr;
        for (CFont*& font : d.m_apFont) font = nullptr;
    }
}

}  // namespace
