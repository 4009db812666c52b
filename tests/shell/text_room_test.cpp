// The room a template dialog gives its texts, without a window: the
// widening of the dialog at the right edges of controls that cannot hold
// their texts, and the width a label's text needs in the lines it has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/TextRoom.h"

namespace {

using textroom::Span;
using textroom::Widening;

// Every character 6 pixels, as a dialog measures without a window.
int SixEach(const std::string& text) { return 6 * static_cast<int>(text.size()); }

// Where a span stands after the widening: its left pixel and its width,
// with 2 pixels to a dialog unit before it.
struct Shown {
    int left;
    int width;
};
Shown Place(const Widening& w, const Span& s) {
    return {2 * s.left + w.Extra(s.left), s.width + w.Extra(s.right) - w.Extra(s.left)};
}
Span At(int left, int right, int needed = 0) { return {left, right, 2 * (right - left), needed}; }

TEST(TextRoom, ControlsThatHoldTheirTextsStayWhereTheTemplatePutsThem) {
    const Widening w = Widening::For({At(7, 57, 80), At(60, 100, 0), At(7, 100, 186)});
    EXPECT_TRUE(w.IsNone());
    EXPECT_EQ(w.Extra(1000), 0);
}

TEST(TextRoom, ALabelTooNarrowGrowsAndPushesWhatStandsRightOfItAndTheFrameAroundIt) {
    // A frame from 7 to 120 holding a label (14..60) that needs 130 pixels
    // and an edit right of it (62..112); OK right of the frame; a button below
    // the label that starts left of its edge and ends right of it.
    const Span frame = At(7, 120), label = At(14, 60, 130), edit = At(62, 112), ok = At(126, 176),
               below = At(14, 112), under = At(20, 50);
    const Widening w = Widening::For({frame, label, edit, ok, below, under});
    EXPECT_EQ(Place(w, label).width, 130);  // 92 pixels before, 38 added
    EXPECT_EQ(Place(w, label).left, 28);
    // What stood right of the label's edge keeps its width and its distance to it.
    EXPECT_EQ(Place(w, edit).left, 2 * 62 + 38);
    EXPECT_EQ(Place(w, edit).width, 100);
    EXPECT_EQ(Place(w, ok).left, 2 * 126 + 38);
    EXPECT_GE(Place(w, edit).left, Place(w, label).left + Place(w, label).width);
    // The frame and the control reaching across the edge grow with it; one
    // that lies inside the label's reach is left as it was.
    EXPECT_EQ(Place(w, frame).width, 2 * 113 + 38);
    EXPECT_EQ(Place(w, below).width, 2 * 98 + 38);
    EXPECT_EQ(Place(w, under).width, 60);
    EXPECT_EQ(w.Extra(176), 38);  // the dialog's own width
}

TEST(TextRoom, ControlsSharingAnEdgeGrowOnceByTheMostOneNeeds) {
    // Radio buttons one below another, all ending at 100; then a label
    // right of them that needs room of its own.
    const Widening w =
        Widening::For({At(10, 100, 190), At(10, 100, 230), At(10, 100, 150), At(104, 120, 60), At(100, 140)});
    EXPECT_EQ(Place(w, At(10, 100)).width, 230);
    EXPECT_EQ(Place(w, At(104, 120)).width, 60);
    EXPECT_EQ(w.Extra(120), 50 + 28);
    // A control that starts where the others end is pushed by their growth
    // and stretched by the one after.
    EXPECT_EQ(Place(w, At(100, 140)).left, 200 + 50);
    EXPECT_EQ(Place(w, At(100, 140)).width, 80 + 28);
}

TEST(TextRoom, ALabelsTextBreaksAtBlanksIntoTheLinesItsHeightHolds) {
    struct Case {
        const char* text;
        int lines;
        int width;
    };
    const Case cases[] = {
        {"Operator:", 1, 54},
        {"Auto Save Path", 1, 84},
        {"Auto Save Path", 2, 54},      // "Auto Save" / "Path"
        {"Auto Save Path", 3, 24},      // one word a line: the widest word
        {"one two\nthree", 1, 42},      // a line feed breaks: each part keeps a line, the widest counts
        {"one two\nthree", 2, 42},      // "one two" / "three"
        {"one two\nthree", 3, 30},      // "one" / "two" / "three"
        {"Extraordinarily", 2, 90},     // a word is never broken
        {"", 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textroom::WrappedWidth(c.text, c.lines, SixEach), c.width) << c.text << " in " << c.lines;
}

}  // namespace
