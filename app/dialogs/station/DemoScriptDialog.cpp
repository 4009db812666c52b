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

// Narrow enough to stand beside the report's columns on a screen 1024
// pixels wide; a long command scrolls sideways.
const platform::DialogControl kDemoScript[] = {
    {IDC_DEMO_COMMANDS, ControlKind::ListBox, 7, 7, 146, 150, "", nullptr, 0},
    {IDC_DEMO_COPY, ControlKind::PushButton, 20, 162, 120, 14, "Copy command list to clipboard",
     "In die Zwischenablage kopieren", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_DEMO_SCRIPT, "Demo Script", "Demo-Skript", 160, 183, TV_CONTROLS(kDemoScript)},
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
                                    const DemoScriptRect& screen, const DemoScriptReport& report) {
    int x = mainClient.x + mainClient.width - ownWidth;
    int y = mainClient.y + mainClient.height - ownHeight;
    auto covers = [&](int left, int right) { return x < right && x + ownWidth > left; };
    // The operator reads the run's test names, limits and verdicts while
    // the list follows it.
    if (covers(report.namesLeft, report.right)) {
        if (report.right + ownWidth <= screen.x + screen.width)
            x = report.right;
        else if (report.namesLeft - ownWidth >= screen.x)
            x = report.namesLeft - ownWidth;
        else if (covers(report.resultsLeft, report.right) && report.resultsLeft - ownWidth >= screen.x)
            x = report.resultsLeft - ownWidth;
    }
    // The screen's right and bottom edges first, so that on a screen too
    // small for the window its top left corner (with the title) stays on it.
    x = std::max(screen.x, std::min(x, screen.x + screen.width - ownWidth));
    y = std::max(screen.y, std::min(y, screen.y + screen.height - ownHeight));
    return DemoScriptPlacement{x, y, ownWidth, ownHeight};
}
