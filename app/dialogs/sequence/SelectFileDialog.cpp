/*
 * Lists the matching files of a folder and returns the picked name in m_strChosen. The folder, the
 * extension and the keep flag must be set before the dialog is shown, because OnInitDialog reads
 * them once to fill the list.
 */
#include "app/dialogs/sequence/SelectFileDialog.h"

#include "app/dialogs/common/DialogIds.h"
#include "app/engine/files/SequenceFiles.h"
#include "platform/dlgtemplate.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;

const platform::DialogControl kSelectFile[] = {
    {IDC_SELECT_FILE_LIST, ControlKind::ListBox, 7, 7, 120, 110, "", nullptr, platform::DCS_SORT},
    {IDC_SELECT_FILE_OK, ControlKind::DefaultPushButton, 134, 7, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 134, 25, 50, 14, "Cancel", "Abbrechen", 0},
};

// The chooser names what it is for: the short list's sequences.
const platform::DialogTemplate kDialogs[] = {
    {IDD_SELECT_FILE, "Select Sequence", "Sequenz auswählen", 191, 124, TV_CONTROLS(kSelectFile)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

SelectFileDialog::SelectFileDialog() : platform::Dialog(platform::AppInstance(), IDD_SELECT_FILE) {}

bool SelectFileDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    platform::DialogControls& c = Controls();
    // Only names that open their file again are offered.
    CStringArray names;
    // The flag is kept as an int, so any value but 0 keeps the extension in the names.
    seqfiles::ListNames(m_strFolder, m_strExtension, m_bKeepExtension != 0, names);
    for (const CString& name : names) c.AddString(IDC_SELECT_FILE_LIST, name.c_str());
    return true;
}

void SelectFileDialog::OnCommand(int id) {
    if (id != IDC_SELECT_FILE_OK) {
        Dialog::OnCommand(id);
        return;
    }
    const platform::DialogControls& c = Controls();
    const int row = c.GetCurSel(IDC_SELECT_FILE_LIST);
    // No row is chosen: the caller gets IDCANCEL and m_strChosen keeps what it held, so it must be
    // read only after IDOK.
    if (row < 0) {
        EndDialog(IDCANCEL);
        return;
    }
    m_strChosen = c.GetRowText(IDC_SELECT_FILE_LIST, row);
    EndDialog(IDOK);
}
