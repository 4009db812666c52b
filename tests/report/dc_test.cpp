// The device-context layer: selection keeps the previous object, the
// recording device writes down what is drawn with the state it is drawn in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/recording_dc.h"

using platform::RecordingDC;
using ::testing::ElementsAre;

TEST(DeviceContext, SelectingGivesBackThePreviousObjectForRestoring) {
    RecordingDC dc;
    CFont bold;
    bold.CreateFont(-11, FW_BOLD, false);
    CPen grey(PS_DOT, 2, RGB(192, 192, 192));
    CBrush navy(RGB(0, 0, 128));

    // Fetched before anything is selected, to compare with the pointers that SelectObject hands
    // back.
    CFont* stockFont = dc.GetCurrentFont();
    CPen* stockPen = dc.GetCurrentPen();
    CBrush* stockBrush = dc.GetCurrentBrush();
    EXPECT_EQ(dc.SelectObject(&bold), stockFont);
    EXPECT_EQ(dc.SelectObject(&grey), stockPen);
    EXPECT_EQ(dc.SelectObject(&navy), stockBrush);
    // Selecting null returns null, leaves bold in place and, as the log below shows, writes no
    // entry. The cast picks the font overload.
    EXPECT_EQ(dc.SelectObject(static_cast<CFont*>(nullptr)), nullptr);
    EXPECT_EQ(dc.GetCurrentFont(), &bold);

    // Restoring is logged too, with the stock objects' own figures: font height 0 and weight 400,
    // a solid black pen of width 1, a white brush. It also takes the local objects out of dc,
    // which outlives them because it was declared first.
    EXPECT_EQ(dc.SelectObject(stockFont), &bold);
    EXPECT_EQ(dc.SelectObject(stockPen), &grey);
    EXPECT_EQ(dc.SelectObject(stockBrush), &navy);
    EXPECT_EQ(dc.GetCurrentPen()->Style(), PS_SOLID);
    EXPECT_EQ(dc.GetCurrentBrush()->Colour(), RGB(255, 255, 255));

    EXPECT_EQ(dc.SetTextColor(RGB(0, 128, 0)), RGB(0, 0, 0));
    EXPECT_EQ(dc.SetTextColor(RGB(1, 2, 3)), RGB(0, 128, 0));
    EXPECT_EQ(dc.SetBkMode(TRANSPARENT), OPAQUE);

    EXPECT_THAT(dc.Log(), ElementsAre("SelectFont(-11,700,0)", "SelectPen(2,2,rgb(192,192,192))",
                                      "SelectBrush(rgb(0,0,128))", "SelectFont(0,400,0)",
                                      "SelectPen(0,1,rgb(0,0,0))", "SelectBrush(rgb(255,255,255))",
                                      "SetTextColor(rgb(0,128,0))", "SetTextColor(rgb(1,2,3))", "SetBkMode(1)"));
}

TEST(DeviceContext, RecordsDrawingWithTheStateItWasDoneIn) {
    RecordingDC dc;
    CFont italic;
    italic.CreateFont(-12, FW_NORMAL, true);
    dc.SelectObject(&italic);
    dc.SetTextColor(RGB(128, 0, 0));
    dc.TextOut(10, 20, CString("-3.50 dBm"));
    dc.MoveTo(1, 2);
    dc.LineTo(3, 4);
    // LineTo moves the current position to its end, so another LineTo would go on from there.
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(3, 4));
    CPoint points[] = {{0, 0}, {5, 5}, {9, 1}};
    dc.Polyline(points, 3);
    dc.Rectangle(CRect(5, 6, 7, 8));
    // One call gives two log entries: the background colour it sets and the fill itself.
    dc.FillSolidRect(1, 2, 30, 40, RGB(0, 0, 128));
    CBitmap picture(20, 10, RGB(0, 0, 255));
    dc.StretchBlt(100, 50, 4, 2, picture, 0, 0, 20, 10);

    EXPECT_THAT(dc.Log(),
                ElementsAre("SelectFont(-12,400,1)", "SetTextColor(rgb(128,0,0))", "TextOut(10,20,\"-3.50 dBm\")",
                            "MoveTo(1,2)", "LineTo(3,4)", "Polyline(0,0,5,5,9,1)", "Rectangle(5,6,7,8)",
                            "SetBkColor(rgb(0,0,128))", "FillSolidRect(1,2,30,40,rgb(0,0,128))",
                            "StretchBlt(100,50,4,2,bitmap 20x10,0,0,20,10)"));
    // The log text of a call names only its arguments; the colour and font in force are read from
    // the DrawCall record.
    platform::DrawCall text = dc.CallsOf("TextOut").at(0);
    EXPECT_EQ(text.textColour, RGB(128, 0, 0));
    EXPECT_EQ(text.fontHeight, -12);
    EXPECT_TRUE(text.fontItalic);
    // The fill leaves its colour as the background colour, as the chart code expects.
    EXPECT_EQ(dc.GetBkColor(), RGB(0, 0, 128));
}

TEST(DeviceContext, RecordingTextExtentFollowsTheFontHeight) {
    RecordingDC dc(300, CSize(2250, 3300));
    // A character is half the font height wide in whole pixels: 16 gives 8 and 11 gives 5. A
    // height of 1 still gives 1, not 0, as the last case shows.
    EXPECT_EQ(dc.GetTextExtent(CString("abcd")), CSize(32, 16));  // default font: 8 per character
    CFont font;
    font.CreateFont(-11, FW_BOLD, false);
    dc.SelectObject(&font);
    EXPECT_EQ(dc.GetTextExtent(CString("abcd")), CSize(20, 11));
    EXPECT_EQ(dc.GetTextExtent(CString("")), CSize(0, 11));
    // The font is remade while it is selected, and the next measurement follows the new height
    // without another SelectObject.
    font.CreateFont(-1, FW_BOLD, false);
    EXPECT_EQ(dc.GetTextExtent(CString("ab")), CSize(2, 1));
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 300);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), 300);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 2250);
    EXPECT_EQ(dc.GetDeviceCaps(VERTRES), 3300);
    // An index the device has no value for gives 0.
    EXPECT_EQ(dc.GetDeviceCaps(12345), 0);
}

TEST(DeviceContext, BitmapPixelsAreCheckedAgainstItsSize) {
    CBitmap b(3, 2);
    // The last valid pixel of a bitmap 3 wide and 2 high; pixels never set are white.
    b.SetPixel(2, 1, RGB(1, 2, 3));
    EXPECT_EQ(b.GetPixel(2, 1), RGB(1, 2, 3));
    EXPECT_EQ(b.GetPixel(0, 0), RGB(255, 255, 255));
    EXPECT_THROW(b.GetPixel(3, 0), std::out_of_range);
    EXPECT_THROW(b.SetPixel(0, -1, 0), std::out_of_range);
    // A negative width must end as an empty bitmap: the product -20, taken as an unsigned size,
    // would be enormous.
    EXPECT_EQ(CBitmap(-4, 5).Pixels().size(), 0u);
}
