#include "app/dialogs/sequence/SelectFileDialog.h"

#include "app/dialogs/common/DialogIds.h"
#include "platform/dlgtemplate.h"
#include "platform/findfile.h"
#include "platform/paths.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;

const platform::DialogControl kSelectFile[] = {
    {IDC_SELECT_FILE_LIST, ControlKind::ListBox, 7, 7, 120, 110, "", nullptr, platform::DCS_SORT},
    {IDC_SELECT_FILE_OK, ControlKind::DefaultPushButton, 134, 7, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 134, 25, 50, 14, "Cancel", "Abbrechen", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_SELECT_FILE, "", nullptr, 191, 124, TV_CONTROLS(kSelectFile)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

SelectFileDialog::SelectFileDialog() : platform::Dialog(platform::AppInstance(), IDD_SELECT_FILE) {}

bool SelectFileDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    platform::DialogControls& c = Controls();
    CString extension = "." + m_strExtension;
    extension.MakeUpper();
    const std::string folder = platform::ResolvePath(m_strFolder.str());
    for (const WIN32_FIND_DATA& file : platform::FindFiles(folder, ("*." + m_strExtension).str())) {
        CString name = file.cFileName;
        name.MakeUpper();
        if (!m_bKeepExtension && name.Right(extension.GetLength()) == extension)
            name = name.Left(name.GetLength() - extension.GetLength());
        c.AddString(IDC_SELECT_FILE_LIST, name.c_str());
    }
    return true;
}

void SelectFileDialog::OnCommand(int id) {
    if (id != IDC_SELECT_FILE_OK) {
        Dialog::OnCommand(id);
        return;
    }
    const platform::DialogControls& c = Controls();
    const int row = c.GetCurSel(IDC_SELECT_FILE_LIST);
    if (row < 0) {
        EndDialog(IDCANCEL);
        return;
    }
    m_strChosen = c.GetRowText(IDC_SELECT_FILE_LIST, row);
    EndDialog(IDOK);
}
