/*
 * Keeps the commands only as rows of the list box: adding, clearing, reading back and copying all
 * work on those rows, with no second copy to hold in step. Both methods that change the rows
 * finish with ShowChanges. The free function at the end only computes a position and touches no
 * window.
 */
#include "app/dialogs/DemoScriptDialog.h"

#include "app/dialogs/DialogIds.h"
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
    {IDD_DEMO_SCRIPT, "", nullptr, 200, 183, TV_CONTROLS(kDemoScript)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

DemoScriptDialog::DemoScriptDialog() : platform::Dialog(platform::AppInstance(), IDD_DEMO_SCRIPT) {}

void DemoScriptDialog::AddCommand(const char* command) {
    platform::DialogControls& c = Controls();
    // AddString gives the row of the new line, which SetCurSel then selects; the list box has no
    // sort flag in the template, so rows stay in the order of the calls.
    c.SetCurSel(IDC_DEMO_COMMANDS, c.AddString(IDC_DEMO_COMMANDS, command));
    ShowChanges();
}

void DemoScriptDialog::Clear() {
    Controls().ResetContent(IDC_DEMO_COMMANDS);
    ShowChanges();
}

std::vector<CString> DemoScriptDialog::Commands() const {
    // The cast is needed because Controls() is not callable on a const object; the rows are only
    // read here.
    return const_cast<DemoScriptDialog*>(this)->Controls().Entries(IDC_DEMO_COMMANDS);
}

void DemoScriptDialog::OnCommand(int id) {
    if (id != IDC_DEMO_COPY) return;  // the list closes only with the main window
    const std::vector<CString>& commands = Controls().Entries(IDC_DEMO_COMMANDS);
    // With no rows the clipboard keeps what it held before.
    if (commands.empty()) return;
    platform::CopyLinesToClipboard(commands);
}

DemoScriptPlacement PlaceDemoScript(int mainRight, int mainTop, int mainWidth, int mainHeight, int mainClientWidth,
                                    int mainClientHeight, int ownClientWidth, int ownClientHeight) {
    // Half the width difference is one side border. With mainRight 1000, widths 800 and 784 and an
    // own width of 300, x is 1000 - 300 - 8 = 692; with mainTop 100 and heights 600 and 540, y is
    // 100 + 30 = 130.
    return DemoScriptPlacement{mainRight - ownClientWidth - (mainWidth - mainClientWidth) / 2,
                               mainTop + (mainHeight - mainClientHeight) / 2, ownClientWidth, ownClientHeight};
}
