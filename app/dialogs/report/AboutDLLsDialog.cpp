/*
 * Fills a sorted list box with rows of name, tab and version, and copies these rows to the
 * clipboard on request. The rows are built at opening from two parallel arrays, which the opener
 * owns and must keep alive until then. After that the list box is the source: painting measures
 * its names to place the version column, and the copy button reads its rows.
 */
#include "app/dialogs/report/AboutDLLsDialog.h"

#include <algorithm>

#include "app/dialogs/common/DialogIds.h"
#include "platform/clipboard.h"
#include "platform/dlgtemplate.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;
using platform::kNoControlId;

const platform::DialogControl kInstalledItems[] = {
    {kNoControlId, ControlKind::Picture, 7, 7, 20, 20, "186", nullptr, 0},
    {kNoControlId, ControlKind::Label, 36, 9, 100, 8, "Available", "Verfügbar", 0},
    {IDC_INSTALLED_LIST, ControlKind::ListBox, 36, 20, 200, 140, "", nullptr,
     platform::DCS_SORT | platform::DCS_TABSTOPS},
    {IDC_COPY_INSTALLED, ControlKind::PushButton, 36, 166, 140, 14, "Copy test item DLL list to clipboard",
     "Liste in die Zwischenablage kopieren", 0},
    {IDOK, ControlKind::DefaultPushButton, 186, 166, 50, 14, "OK", "OK", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_INSTALLED_ITEMS, "Installed TestItems", "Installierte Testpunkte", 243, 187, TV_CONTROLS(kInstalledItems)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

AboutDLLsDialog::AboutDLLsDialog() : platform::Dialog(platform::AppInstance(), IDD_INSTALLED_ITEMS) {}

bool AboutDLLsDialog::OnInitDialog() {
    platform::DialogControls& c = Controls();
    if (m_pNames && m_pVersions) {
        // Stops at the shorter array, so a name without a version at its index is left out instead
        // of read past the end.
        const int count = std::min(m_pNames->GetSize(), m_pVersions->GetSize());
        for (int i = 0; i < count; ++i)
            c.AddString(IDC_INSTALLED_LIST, (m_pNames->GetAt(i) + "\t" + m_pVersions->GetAt(i)).c_str());
    }
    return true;
}

// The versions start right of the longest name.
void AboutDLLsDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    int widest = 0;
    for (const CString& row : c.Entries(IDC_INSTALLED_LIST)) {
        const int tab = row.Find('\t');
        widest = std::max(widest, c.TextWidth(tab < 0 ? row : row.Left(tab)));
    }
    // Pixels to dialog units, four to the base unit, plus a gap of 16: 120 pixels at a base unit
    // of 8 give 60 + 16 = 76. The max keeps a base unit of 0 from dividing.
    c.SetTabStop(IDC_INSTALLED_LIST, widest * 4 / std::max(c.m_nBaseUnitX, 1) + 16);
}

void AboutDLLsDialog::OnCommand(int id) {
    if (id != IDC_COPY_INSTALLED) {
        Dialog::OnCommand(id);
        return;
    }
    const std::vector<CString>& rows = Controls().Entries(IDC_INSTALLED_LIST);
    if (!rows.empty()) platform::CopyLinesToClipboard(rows);
}
