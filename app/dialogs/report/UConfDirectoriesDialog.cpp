/*
 * Lets the operator type or pick the folder of the standard sequences. Both ways end in
 * m_strSequenceDirectory, but they are checked at different points: a picked folder at once in
 * OnCommand, a typed one in OnOK. m_strAppDirectory has to be set before a folder is picked, as
 * the picked path is made relative to it.
 */
#include "app/dialogs/report/UConfDirectoriesDialog.h"

#include "app/dialogs/common/DialogIds.h"
#include "app/dialogs/common/FolderExchange.h"
#include "platform/dlgtemplate.h"
#include "platform/filedialog.h"
#include "platform/paths.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;
using platform::kNoControlId;

const platform::DialogControl kConfDirectories[] = {
    {kNoControlId, ControlKind::Picture, 7, 7, 40, 60, "137", nullptr, 0},
    {kNoControlId, ControlKind::GroupBox, 54, 7, 200, 34, "Path for  Standard Sequences", "Pfad der Standard Sequenzen",
     0},
    {IDC_SEQUENCE_DIRECTORY, ControlKind::Edit, 62, 20, 164, 12, "", nullptr, 0},
    {IDC_CHOOSE_SEQUENCE_DIRECTORY, ControlKind::PushButton, 230, 20, 16, 12, "...", "...", 0},
    {IDOK, ControlKind::DefaultPushButton, 148, 53, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 204, 53, 50, 14, "Cancel", "Abbrechen", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_CONF_DIRECTORIES, "Directories...", "Verzeichnisse...", 261, 74, TV_CONTROLS(kConfDirectories)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

UConfDirectoriesDialog::UConfDirectoriesDialog() : platform::Dialog(platform::AppInstance(), IDD_CONF_DIRECTORIES) {}

void UConfDirectoriesDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_SEQUENCE_DIRECTORY, m_strSequenceDirectory);
}

void UConfDirectoriesDialog::OnCommand(int id) {
    if (id != IDC_CHOOSE_SEQUENCE_DIRECTORY) {
        Dialog::OnCommand(id);
        return;
    }
    UpdateData(true);
    platform::FolderDialogRequest request;
    request.title = kFolderTitle;
    std::string chosen;
    // A cancelled choice leaves the edit box as it was typed.
    if (!platform::AskFolder(request, chosen)) return;
    const std::string kept = platform::PathRelativeTo(m_strAppDirectory.str(), chosen);
    // The length is judged on the form that is stored: below a start-up folder C:\App, C:\App\Seq
    // counts as Seq, three characters.
    if (!pathfield::Keeps(kept)) {
        pathfield::RefuseFolder(chosen);
        return;
    }
    m_strSequenceDirectory = kept.c_str();
    UpdateData(false);
}

// The folder is kept whole: one typed longer than the settings keep is
// refused, and the dialog stays open with it.
void UConfDirectoriesDialog::OnOK() {
    if (!UpdateData(true)) return;
    // A second exchange in the save direction, because DoDataExchange does not check the folder;
    // the refusal is recorded in dx and keeps the dialog open.
    platform::DataExchange dx(Controls(), true);
    dlgfolders::CheckFolder(dx, IDC_SEQUENCE_DIRECTORY, m_strSequenceDirectory);
    if (!dx.Failed()) EndDialog(IDOK);
}
