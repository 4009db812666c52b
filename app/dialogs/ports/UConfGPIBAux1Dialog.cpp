/*
 * Edits the settings of one GPIB port whose number is fixed at construction and shown in the
 * caption. The opener fills the public members before DoModal and reads them after OK; the port
 * number only labels the dialog and selects no data here.
 */
#include "app/dialogs/ports/UConfGPIBAux1Dialog.h"

#include "app/dialogs/ports/PortDialogIds.h"
#include "app/dialogs/ports/PortDialogStrings.h"
#include "platform/strtable.h"

namespace {

using namespace portids;
using platform::ControlKind;
using platform::kNoControlId;

// Two columns, at x 7 and x 85, with each label 10 units above its edit field.
const platform::DialogControl kGpibAux[] = {
    {IDC_GPIB_AUX_ENABLE, ControlKind::CheckBox, 7, 7, 100, 10, "Enable Port", "Schnittstelle aktivieren", 0},
    {kNoControlId, ControlKind::Label, 7, 24, 80, 8, "Device Name", "Gerätename", 0},
    {IDC_GPIB_AUX_NAME, ControlKind::Edit, 7, 34, 150, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 7, 52, 70, 8, "Primary Address", "Primäradresse", 0},
    {IDC_GPIB_AUX_PRIMARY, ControlKind::Edit, 7, 62, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 85, 52, 72, 8, "Secondary Address", "Sekundäradresse", 0},
    {IDC_GPIB_AUX_SECONDARY, ControlKind::Edit, 85, 62, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 7, 80, 70, 8, "EOS Character", "EOS Zeichen", 0},
    {IDC_GPIB_AUX_EOS, ControlKind::Edit, 7, 90, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 85, 80, 70, 8, "EOT Mode", "EOT Modus", 0},
    {IDC_GPIB_AUX_EOT, ControlKind::Edit, 85, 90, 40, 12, "", nullptr, 0},
    {kNoControlId, ControlKind::Label, 7, 108, 70, 8, "Timeout", "Zeitlimit", 0},
    {IDC_GPIB_AUX_TIMEOUT, ControlKind::Edit, 7, 118, 40, 12, "", nullptr, 0},
    {IDOK, ControlKind::DefaultPushButton, 166, 7, 50, 14, "OK", "OK", 0},
    {IDCANCEL, ControlKind::PushButton, 166, 24, 50, 14, "Cancel", "Abbrechen", 0},
};

// This caption is replaced when the dialog opens, by one that carries the port number.
const platform::DialogTemplate kDialogs[] = {
    {IDD_CONF_GPIB_AUX, "Auxiliary GPIB Port", "GPIB Hilfsschnittstelle", 223, 138, TV_CONTROLS(kGpibAux)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

UConfGPIBAux1Dialog::UConfGPIBAux1Dialog(int port)
    : platform::Dialog(platform::AppInstance(), IDD_CONF_GPIB_AUX), m_nPort(port) {}

bool UConfGPIBAux1Dialog::OnInitDialog() {
    CString caption;
    // The loaded string serves as the format, so its text in every language must hold exactly one
    // integer conversion for the port number.
    caption.Format(platform::LoadString(platform::AppInstance(), portstr::IDS_AUX_GPIB_CAPTION).c_str(), m_nPort);
    Controls().SetCaption(caption.c_str());
    return Dialog::OnInitDialog();
}

void UConfGPIBAux1Dialog::DoDataExchange(platform::DataExchange& dx) {
    // Each member is tied to its control by ID, so the order here need not follow the layout. The
    // secondary address is typed in its bus form, 96 plus the address: 5 is entered as 101.
    dx.Check(IDC_GPIB_AUX_ENABLE, m_bEnable);
    dx.Text(IDC_GPIB_AUX_NAME, m_strName);
    dx.Text(IDC_GPIB_AUX_EOS, m_nEosChar);
    dx.Text(IDC_GPIB_AUX_EOT, m_nEotMode);
    dx.Text(IDC_GPIB_AUX_PRIMARY, m_nPrimaryAddress);
    dx.Text(IDC_GPIB_AUX_SECONDARY, m_nSecondaryAddress);
    dx.Text(IDC_GPIB_AUX_TIMEOUT, m_nTimeout);
}
