// The demo command list: a modeless window over the main window's corner that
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

// Where the list opens: in the lower right corner of the main window's
// client area (the report's lower right, below its title and clear of the
// toolbar), moved in as far as needed to lie whole on the screen's work
// area. Rectangles are in screen pixels; the window keeps its own size.
struct DemoScriptRect {
    int x, y, width, height;
};
using DemoScriptPlacement = DemoScriptRect;
DemoScriptPlacement PlaceDemoScript(const DemoScriptRect& mainClient, int ownWidth, int ownHeight,
                                    const DemoScriptRect& screen);
