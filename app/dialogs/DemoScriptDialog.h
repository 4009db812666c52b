// The demo command list: a modeless window beside the main window that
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

// Where the list goes beside the main window: at its right edge, inside its
// frame border and below its top edge by half the difference between window
// and client sizes. The window takes the size the template's client area
// has.
struct DemoScriptPlacement {
    int x, y, width, height;
};
DemoScriptPlacement PlaceDemoScript(int mainRight, int mainTop, int mainWidth, int mainHeight, int mainClientWidth,
                                    int mainClientHeight, int ownClientWidth, int ownClientHeight);
