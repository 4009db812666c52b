// A result line drawn by the report routines through the wxWidgets device
// context into a bitmap: the pixels show what the recorded calls say.
#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "platform/wx/wxdc.h"
#include "tests/report/report_fixture.h"
#include "tests/report/wx_display.h"

using namespace testsupport;
using platform::DrawCall;

namespace {

int CountNear(const wxImage& img, const CRect& box, COLORREF c, int tolerance) {
    int n = 0;
    for (int y = std::max(box.top, 0); y < std::min(box.bottom, img.GetHeight()); ++y)
        for (int x = std::max(box.left, 0); x < std::min(box.right, img.GetWidth()); ++x)
            if (std::abs(img.GetRed(x, y) - GetRValue(c)) <= tolerance &&
                std::abs(img.GetGreen(x, y) - GetGValue(c)) <= tolerance &&
                std::abs(img.GetBlue(x, y) - GetBValue(c)) <= tolerance)
                ++n;
    return n;
}

class WxResultLineTest : public ReportTest {
protected:
    void SetUp() override {
        if (!testsupport::StartWx()) GTEST_SKIP() << "no display to draw with";
    }
};

TEST_F(WxResultLineTest, TheBitmapShowsTheRecordedLine) {
    const int kWidth = 720, kHeight = 84;
    wxBitmap target(kWidth, kHeight, 24);
    std::vector<DrawCall> calls;
    {
        wxMemoryDC mem(target);
        platform::WxDC device(mem);
        device.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
        platform::RecordingDC recorder(device);
        PrepareDrawing(&recorder);
        m_link.m_Draw.m_dPictureScale = 1.0;  // the 20 x 10 pass picture at full size
        m_link.m_Draw.m_nLogPixelsX = device.GetDeviceCaps(LOGPIXELSX);
        m_link.m_Draw.m_nLine = 1;

        m_link.ShowTestName("Output Power", nullptr, nullptr);
        m_link.ShowResult(-10.0, 10.0, -3.5, "dBm", BYTE{1}, BYTE{1});
        calls = recorder.Calls();
        mem.SelectObject(wxNullBitmap);
    }
    wxImage img = target.ConvertToImage();

    // The value cell's text: green, inside its cell and nowhere else.
    const DrawCall* value = nullptr;
    const DrawCall* picture = nullptr;
    for (const DrawCall& c : calls) {
        if (c.op == "TextOut" && c.text == "-3.50 dBm") value = &c;
        if (c.op == "StretchBlt") picture = &c;
    }
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->textColour, RGB(0, 128, 0));
    EXPECT_EQ(value->args[1], kLineHeight);
    CRect valueBox(value->args[0], kLineHeight, kColumnX[3], 2 * kLineHeight);
    EXPECT_GT(CountNear(img, valueBox, RGB(0, 128, 0), 40), 5) << "green value text";
    EXPECT_EQ(CountNear(img, CRect(0, 0, kColumnX[2], kHeight), RGB(0, 128, 0), 40), 0) << "no green elsewhere";

    // The caption and the limits in black.
    EXPECT_GT(CountNear(img, CRect(kCaptionX, kLineHeight, kColumnX[0], 2 * kLineHeight), RGB(0, 0, 0), 90), 5);
    EXPECT_GT(CountNear(img, CRect(kColumnX[0] + 2, kLineHeight, kColumnX[1] - 1, 2 * kLineHeight), RGB(0, 0, 0),
                        90),
              5);

    // The pass picture where it was copied to.
    ASSERT_NE(picture, nullptr);
    CRect pictureBox(picture->args[0], picture->args[1], picture->args[0] + picture->args[2],
                     picture->args[1] + picture->args[3]);
    EXPECT_EQ(pictureBox, CRect(656, 21, 676, 31));
    EXPECT_EQ(CountNear(img, pictureBox, RGB(0, 0, 255), 0), 20 * 10);

    // A column rule, one line high from a rule offset above the text.
    for (int y : {kLineHeight - kRuleOffset + 1, 2 * kLineHeight - kRuleOffset - 1})
        EXPECT_EQ(CountNear(img, CRect(kColumnX[4], y, kColumnX[4] + 1, y + 1), RGB(0, 0, 0), 60), 1) << y;
    EXPECT_EQ(CountNear(img, CRect(kColumnX[4], 2 * kLineHeight - kRuleOffset + 1, kColumnX[4] + 1, kHeight),
                        RGB(0, 0, 0), 60),
              0);
}

}  // namespace
