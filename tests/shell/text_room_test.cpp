// The room a template dialog gives its texts, without a window: the
// widening of the dialog at the right edges of controls that cannot hold
// their texts, and the width a label's text needs in the lines it has.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/shell/toolkit/TextRoom.h"

namespace {

using textroom::Span;
using textroom::Widening;

// Every character 6 pixels, as a dialog measures without a window.
int SixEach(const std::string& text) { return 6 * static_cast<int>(text.size()); }

// Where span i stands after the widening: its left pixel and its width,
// with 2 pixels to a dialog unit before it.
struct Shown {
    int left;
    int width;
};
Shown Place(const Widening& w, const std::vector<Span>& spans, size_t i) {
    return {2 * spans[i].left + w.Left(i), spans[i].width + w.Right(i) - w.Left(i)};
}
// A span in the first row unless told otherwise.
Span At(int left, int right, int needed = 0, int row = 0) {
    return {left, right, 2 * (right - left), needed, 10 * row, 10 * row + 8, 2 * left};
}

TEST(TextRoom, ControlsThatHoldTheirTextsStayWhereTheTemplatePutsThem) {
    const Widening w = Widening::For({At(7, 57, 80), At(60, 100, 0), At(7, 100, 186)});
    EXPECT_TRUE(w.IsNone());
    EXPECT_EQ(w.Width(), 0);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(w.Left(i) + w.Right(i), 0) << i;
}

TEST(TextRoom, ALabelTooNarrowGrowsAndPushesWhatStandsRightOfItAndTheFrameAroundIt) {
    // A frame from 7 to 120 holding a label (14..60) that needs 130 pixels
    // and an edit right of it (62..112); OK right of the frame; a button below
    // the label that starts left of its edge and ends right of it.
    const Span frame = At(7, 120), label = At(14, 60, 130), edit = At(62, 112), ok = At(126, 176),
               below = At(14, 112), under = At(20, 50);
    const std::vector<Span> spans = {frame, label, edit, ok, below, under};
    const Widening w = Widening::For(spans);
    EXPECT_EQ(Place(w, spans, 1).width, 130);  // 92 pixels before, 38 added
    EXPECT_EQ(Place(w, spans, 1).left, 28);
    // What stood right of the label's edge keeps its width and its distance to it.
    EXPECT_EQ(Place(w, spans, 2).left, 2 * 62 + 38);
    EXPECT_EQ(Place(w, spans, 2).width, 100);
    EXPECT_EQ(Place(w, spans, 3).left, 2 * 126 + 38);
    EXPECT_GE(Place(w, spans, 2).left, Place(w, spans, 1).left + Place(w, spans, 1).width);
    // The frame and the control reaching across the edge grow with it; one
    // that lies inside the label's reach is left as it was.
    EXPECT_EQ(Place(w, spans, 0).width, 2 * 113 + 38);
    EXPECT_EQ(Place(w, spans, 4).width, 2 * 98 + 38);
    EXPECT_EQ(Place(w, spans, 5).width, 60);
    EXPECT_EQ(w.Width(), 38);  // the dialog's own width
}

TEST(TextRoom, ControlsSharingAnEdgeGrowOnceByTheMostOneNeeds) {
    // Radio buttons one below another, all ending at 100; then a label
    // right of them that needs room of its own.
    const std::vector<Span> spans = {At(10, 100, 190), At(10, 100, 230), At(10, 100, 150), At(104, 120, 60),
                                     At(100, 140)};
    const Widening w = Widening::For(spans);
    for (size_t radio = 0; radio < 3; ++radio) EXPECT_EQ(Place(w, spans, radio).width, 230) << radio;
    EXPECT_EQ(Place(w, spans, 3).width, 60);
    EXPECT_EQ(w.Right(3), 50 + 28);
    // A control that starts where the others end is pushed by their growth
    // and stretched by the one after.
    EXPECT_EQ(Place(w, spans, 4).left, 200 + 50);
    EXPECT_EQ(Place(w, spans, 4).width, 80 + 28);
}

TEST(TextRoom, AControlThatGrowsMovesWhatStandsBesideItInItsRowsAndItsColumnOnly) {
    // Two rows of buttons that each need room, an edit starting in the
    // column of the first row's second button, and below them a list that
    // needs much more with OK under it, ending where it ends.
    const std::vector<Span> spans = {
        At(7, 60, 130, 0),    // 0: needs 24 more
        At(62, 112, 0, 0),    // 1
        At(7, 50, 106, 1),    // 2: needs 20 more
        At(54, 100, 0, 1),    // 3
        At(62, 112, 0, 2),    // 4: in the column of 1
        {7, 120, 226, 326, 30, 48, 14},  // 5: a list in rows 3 and 4 that needs 100 more
        At(7, 120, 0, 4),                // 6: beside it, ending where it ends
        At(70, 120, 0, 5),    // 7: OK under the list
    };
    const Widening w = Widening::For(spans);
    EXPECT_EQ(Place(w, spans, 1).left, 2 * 62 + 24);
    // The second row moves by its own need, not by the first row's as well.
    EXPECT_EQ(Place(w, spans, 3).left, 2 * 54 + 20);
    EXPECT_EQ(Place(w, spans, 3).width, 92);
    // A control keeps the column it starts in, though nothing beside it grew.
    EXPECT_EQ(Place(w, spans, 4).left, Place(w, spans, 1).left);
    // The list grows; what it lies beside in its rows with it; OK below it
    // stays as it was.
    EXPECT_EQ(Place(w, spans, 5).width, 326);
    EXPECT_EQ(Place(w, spans, 6).width, 326);
    EXPECT_EQ(Place(w, spans, 7).left, 140);
    EXPECT_EQ(Place(w, spans, 7).width, 100);
    // The dialog grows by its fullest row; a row that grows within the
    // room right of it leaves the dialog as it is.
    EXPECT_EQ(w.Width(), 100);
    const std::vector<Span> within = {At(7, 60, 130, 0), At(62, 112, 0, 0), At(7, 200, 0, 1)};
    EXPECT_EQ(Widening::For(within).Width(), 0);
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

// A message box's text broken to the box's width: at blanks where a line
// would run over, a word too wide for any line between its characters;
// line feeds stay, and a line that fits stays as it was.
TEST(TextRoom, AMessageBreaksAtBlanksAndAWordTooWideBetweenItsCharacters) {
    struct Case {
        const char* text;
        int width;
        const char* wrapped;
    };
    const Case cases[] = {
        {"Auto Save Path", 84, "Auto Save Path"},
        {"Auto Save Path", 83, "Auto Save\nPath"},
        {"Auto Save Path", 54, "Auto Save\nPath"},
        {"Auto Save Path", 30, "Auto\nSave\nPath"},
        {"one two\n\nthree four", 42, "one two\n\nthree\nfour"},   // paragraphs stay apart
        {"one  two   three", 48, "one  two\nthree"},               // blanks inside a line stay, at a break they go
        {"  indented line", 90, "  indented line"},
        {"/a/very/long/path is gone", 60, "/a/very/lo\nng/path is\ngone"},
        {"Prüfling", 18, "Pr\nüf\nlin\ng"},                        // an umlaut stays whole (6 pixels a byte here)
        {"x", 1, "x"},                                              // a line holds one character at least
        {"", 10, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textroom::Wrapped(c.text, c.width, SixEach), c.wrapped) << c.text << " in " << c.width;
    // Every line fits, and nothing of the text is lost but the blanks at the breaks.
    const std::string pause =
        "The run is paused at item 2 of 3 (\"Output Power\"), step 0. The line stays closed for the rest of the run: "
        "Pause and Step find it closed again; Stop ends the run without recording the DUT.";
    const std::string wrapped = textroom::Wrapped(pause, 200, SixEach);
    std::string joined;
    size_t from = 0;
    for (size_t end; from <= wrapped.size(); from = end + 1) {
        end = std::min(wrapped.find('\n', from), wrapped.size());
        const std::string line = wrapped.substr(from, end - from);
        EXPECT_LE(SixEach(line), 200) << line;
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, pause);
}
