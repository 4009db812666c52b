/*
 * Describes a modal form as a static control table with English and German texts, registers it
 * under its dialog id, and ties two masked edits and a check box to the class's public members.
 * Both entries are handed over as typed, and no comparison of them is made here.
 */
#include "app/dialogs/station/UConfPasswordDialog.h"

#include "app/dialogs/common/DialogIds.h"
#include "platform/dlgtemplate.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;
using platform::kNoControlId;

const platform::DialogControl kConfPassword[] = {
    {kNoControlId, ControlKind::Picture, 7, 7, 20, 20, "135", nullptr, 0},
    {kNoControlId, ControlKind::Label, 36, 7, 110, 8, "Input:", "Eingabe:", 0},
    {IDC_PASSWORD_INPUT, ControlKind::Edit, 36, 17, 110, 12, "", nullptr, platform::DCS_PASSWORD},
    {kNoControlId, ControlKind::Label, 36, 34, 110, 8, "Repetition", "Wiederholung", 0},
    {IDC_PASSWORD_REPETITION, ControlKind::Edit, 36, 44, 110, 12, "", nullptr, platform::DCS_PASSWORD},
    {IDC_PASSWORD_ACTIVATE, ControlKind::CheckBox, 36, 62, 110, 10, "&Activate", "&Aktivieren", 0},
    {IDOK, ControlKind::DefaultPushButton, 156, 7, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 156, 25, 50, 14, "Cancel", "Abbrechen", 0},
};

// The width of 213 is the right edge of the buttons, 156 + 50 = 206, plus the same margin of 7
// that the picture keeps on the left.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONF_PASSWORD, "Configure Password", "Passwort konfigurieren", 213, 80, TV_CONTROLS(kConfPassword)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

UConfPasswordDialog::UConfPasswordDialog() : platform::Dialog(platform::AppInstance(), IDD_CONF_PASSWORD) {}

// Each id here must also stand in kConfPassword, as that is the link between a control and its
// member.
void UConfPasswordDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_PASSWORD_INPUT, m_strPassword);
    dx.Text(IDC_PASSWORD_REPETITION, m_strRepetition);
    dx.Check(IDC_PASSWORD_ACTIVATE, m_bActivate);
}
