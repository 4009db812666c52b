// The demo command list: a modeless window beside the report's results that
// lists the remote commands a demo run would have sent, in the order sent,
// with a button that copies them to the clipboard.
#pragma once

#include "platform/dialog.h"

class DemoScriptDialog : public platform::Dialog {
public:
    DemoScriptDialog();

    // A command as the last line, chosen so it is in view.
    void AddCommand(const char* command);
    void Clear();
    std::vector<CString> Commands() const;

protected:
    void OnCommand(int id) override;
};

// Where the list opens: at the bottom of the main window's client area
// (below the report's title, clear of the toolbar), in its right corner
// unless it would cover the report's columns, from the test names to the
// P/F column: then right of the report, or where the screen leaves no room
// there, left of it. A screen too small for the list beside the report
// still keeps the Measured Value and P/F columns free, with the list left
// of them. Moved in as far as needed to lie whole on the screen's work
// area. Rectangles and edges are in screen pixels; the window keeps its own
// size.
struct DemoScriptRect {
    int x, y, width, height;
};
using DemoScriptPlacement = DemoScriptRect;
// The report's columns: the left edge of its test names, the left edge of
// its Measured Value column and the right edge of its P/F column.
struct DemoScriptReport {
    int namesLeft, resultsLeft, right;
};
DemoScriptPlacement PlaceDemoScript(const DemoScriptRect& mainClient, int ownWidth, int ownHeight,
                                    const DemoScriptRect& screen, const DemoScriptReport& report);
