/*
 * Builds the password question from a static bilingual control table and wraps it in a prompt, so
 * that the asking code needs no knowledge of the dialog. The prompt presets the check box, runs
 * the dialog modally and hands the members back only after OK.
 */
#include "app/dialogs/station/UEnterPasswordDialog.h"

#include "app/dialogs/common/DialogIds.h"
#include "platform/dlgtemplate.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;
using platform::kNoControlId;

const platform::DialogControl kEnterPassword[] = {
    {kNoControlId, ControlKind::Picture, 7, 7, 20, 20, "135", nullptr, 0},
    {IDC_ENTER_PASSWORD, ControlKind::Edit, 36, 9, 110, 12, "", nullptr, platform::DCS_PASSWORD},
    {IDC_KEEP_PROTECTED, ControlKind::CheckBox, 36, 28, 110, 10, "Keep Password Protected",
     "Passwortschutz beibehalten", 0},
    {IDOK, ControlKind::DefaultPushButton, 156, 7, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 156, 25, 50, 14, "Cancel", "Abbrechen", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_ENTER_PASSWORD, "Enter Password", "Passwort eingeben", 213, 46, TV_CONTROLS(kEnterPassword)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

UEnterPasswordDialog::UEnterPasswordDialog() : platform::Dialog(platform::AppInstance(), IDD_ENTER_PASSWORD) {}

void UEnterPasswordDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_ENTER_PASSWORD, m_strPassword);
    dx.Check(IDC_KEEP_PROTECTED, m_bKeepProtected);
}

// On Cancel the result is false and both arguments keep the values the caller passed in. The old
// content of entry is not shown, so the edit starts empty.
bool DialogPasswordPrompt::Run(CString& entry, int& keepProtected) {
    UEnterPasswordDialog dialog;
    // Any nonzero value becomes 1, so 4 coming in ticks the box just as 1 does.
    dialog.m_bKeepProtected = keepProtected ? 1 : 0;
    if (dialog.DoModal() != IDOK) return false;
    entry = dialog.m_strPassword;
    keepProtected = dialog.m_bKeepProtected;
    return true;
}
