/*
 * Shows the operator two lists of test items and returns the answer to the sequence loader. Ask
 * fills the dialog's strings, DoDataExchange ties them to the template's controls, and OnCommand
 * ends the dialog with the id of the button pressed. The strings have to be set before DoModal,
 * which runs the whole exchange.
 */
#include "app/engine/files/FailedLoadingDialog.h"

#include "platform/dlgtemplate.h"
#include "platform/strtable.h"

namespace {

using platform::ControlKind;
using platform::kNoControlId;

// The texts stand in pairs, English and then German. Both lists are read-only and multi-line, as
// they show one name a line and take no input.
const platform::DialogControl kControls[] = {
    {kNoControlId, ControlKind::GroupBox, 7, 4, 216, 138, "", nullptr, 0},
    {32515, ControlKind::Picture, 14, 14, 21, 20, "IDI_WARNING", nullptr, 0},
    {IDC_FAILED_LOADING_MESSAGE, ControlKind::Label, 42, 18, 174, 16, "Message", nullptr, 0},
    {kNoControlId, ControlKind::Label, 14, 40, 150, 8, "Modified test items:", "Geänderte Testpunkte:", 0},
    {IDC_MODIFIED_ITEMS, ControlKind::Edit, 14, 50, 202, 34, "", nullptr,
     platform::DCS_READONLY | platform::DCS_MULTILINE},
    {kNoControlId, ControlKind::Label, 14, 90, 150, 8, "Deleted test items:", "Gelöschte Testpunkte:", 0},
    {IDC_DELETED_ITEMS, ControlKind::Edit, 14, 100, 202, 34, "", nullptr,
     platform::DCS_READONLY | platform::DCS_MULTILINE},
    {kNoControlId, ControlKind::Label, 7, 151, 100, 8, "Safe modified sequence?", "Geänderte Sequenz speichern?", 0},
    // Yes writes the file without the deleted items: Return answers No.
    {IDYES, ControlKind::PushButton, 117, 148, 50, 14, "&Yes", "&Ja", 0},
    {IDNO, ControlKind::DefaultPushButton, 173, 148, 50, 14, "&No", "&Nein", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_FAILED_LOADING, "Telvano", nullptr, 230, 169, TV_CONTROLS(kControls)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

FailedLoadingDialog::FailedLoadingDialog() : platform::Dialog(platform::AppInstance(), IDD_FAILED_LOADING) {}

// The keyboard starts on No, so Return on a button keeps the file too.
bool FailedLoadingDialog::OnInitDialog() {
    Controls().m_nFocus = IDNO;
    return Dialog::OnInitDialog();
}

// The ids here must be those of the controls in kControls, or a text has no field to appear in.
void FailedLoadingDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_FAILED_LOADING_MESSAGE, m_strMessage);
    dx.Text(IDC_MODIFIED_ITEMS, m_strModified);
    dx.Text(IDC_DELETED_ITEMS, m_strDeleted);
}

// Yes and No end the dialog with their own ids; any other command, such as Escape's, is left to
// the base class.
void FailedLoadingDialog::OnCommand(int id) {
    if (id == IDYES || id == IDNO)
        EndDialog(id);
    else
        Dialog::OnCommand(id);
}

// Escape gives IDCANCEL, which is neither answer, so a caller should save only on IDYES.
int FailedLoadingDialogPrompt::Ask(const CString& heading, const CString& modifiedItems, const CString& deletedItems) {
    FailedLoadingDialog dialog;
    dialog.m_strMessage = heading;
    dialog.m_strModified = modifiedItems;
    dialog.m_strDeleted = deletedItems;
    return dialog.DoModal();
}
