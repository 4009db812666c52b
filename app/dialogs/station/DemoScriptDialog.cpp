#include "app/dialogs/station/DemoScriptDialog.h"

#include <algorithm>

#include "app/dialogs/common/DialogIds.h"
#include "platform/clipboard.h"
#include "platform/dlgtemplate.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;
using platform::kNoControlId;

const platform::DialogControl kDemoScript[] = {
    {IDC_DEMO_COMMANDS, ControlKind::ListBox, 7, 7, 186, 150, "", nullptr, 0},
    {IDC_DEMO_COPY, ControlKind::PushButton, 40, 162, 120, 14, "Copy command list to clipboard",
     "Befehlsliste in die Zwischenablage kopieren", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_DEMO_SCRIPT, "Demo Script", "Demo-Skript", 200, 183, TV_CONTROLS(kDemoScript)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

DemoScriptDialog::DemoScriptDialog() : platform::Dialog(platform::AppInstance(), IDD_DEMO_SCRIPT) {}

void DemoScriptDialog::AddCommand(const char* command) {
    platform::DialogControls& c = Controls();
    c.SetCurSel(IDC_DEMO_COMMANDS, c.AddString(IDC_DEMO_COMMANDS, command));
    ShowChanges();
}

void DemoScriptDialog::Clear() {
    Controls().ResetContent(IDC_DEMO_COMMANDS);
    ShowChanges();
}

std::vector<CString> DemoScriptDialog::Commands() const {
    return const_cast<DemoScriptDialog*>(this)->Controls().Entries(IDC_DEMO_COMMANDS);
}

void DemoScriptDialog::OnCommand(int id) {
    if (id != IDC_DEMO_COPY) return;  // the list closes only with the main window
    const std::vector<CString>& commands = Controls().Entries(IDC_DEMO_COMMANDS);
    if (commands.empty()) return;
    platform::CopyLinesToClipboard(commands);
}

DemoScriptPlacement PlaceDemoScript(const DemoScriptRect& mainClient, int ownWidth, int ownHeight,
                                    const DemoScriptRect& screen, int resultLeft, int resultRight) {
    int x = mainClient.x + mainClient.width - ownWidth;
    int y = mainClient.y + mainClient.height - ownHeight;
    // The operator reads the verdicts of the run the list follows.
    const bool coversResults = x < resultRight && x + ownWidth > resultLeft;
    if (coversResults) {
        if (resultRight + ownWidth <= screen.x + screen.width)
            x = resultRight;
        else if (resultLeft - ownWidth >= screen.x)
            x = resultLeft - ownWidth;
    }
    // The screen's right and bottom edges first, so that on a screen too
    // small for the window its top left corner (with the title) stays on it.
    x = std::max(screen.x, std::min(x, screen.x + screen.width - ownWidth));
    y = std::max(screen.y, std::min(y, screen.y + screen.height - ownHeight));
    return DemoScriptPlacement{x, y, ownWidth, ownHeight};
}
