/*
 * Offers the sequence names of one folder in a combo box and hands the chosen one back in
 * m_strSequence. The caller sets the scanned code and the section number before showing the
 * dialog; they pass through DoDataExchange into two disabled fields. Accept has its own command id
 * and goes through OnAccept, while other commands, Cancel among them, go to the base class. The
 * result is to be read only after the dialog ended with IDOK.
 */
#include "app/dialogs/sequence/NonIniSequenceDialog.h"

#include "app/dialogs/common/DialogIds.h"
#include "app/engine/files/SequenceFiles.h"
#include "platform/dlgtemplate.h"
#include "platform/strtable.h"

namespace {

using namespace dlgids;
using platform::ControlKind;
using platform::kNoControlId;

const platform::DialogControl kNonIniSequence[] = {
    {kNoControlId, ControlKind::Picture, 7, 7, 40, 100, "137", nullptr, 0},
    {kNoControlId, ControlKind::Label, 54, 7, 180, 8, "Scanned Code", "Gescannter Code", 0},
    {IDC_NON_INI_CODE, ControlKind::Edit, 54, 17, 180, 12, "", nullptr, platform::DCS_DISABLED},
    {kNoControlId, ControlKind::Label, 54, 34, 180, 8, "Section (PHONELISTx]:", "Sektion (PHONELISTx]:", 0},
    {IDC_NON_INI_SECTION, ControlKind::Edit, 54, 44, 40, 12, "", nullptr, platform::DCS_DISABLED},
    {kNoControlId, ControlKind::Label, 54, 61, 180, 8, "Existing Sequences:", "Vorhandene Sequenzen:", 0},
    {IDC_NON_INI_SEQUENCES, ControlKind::ComboBox, 54, 71, 180, 80, "", nullptr, platform::DCS_SORT},
    {IDC_NON_INI_ACCEPT, ControlKind::DefaultPushButton, 130, 95, 50, 14, "Accept", "Übernehmen", 0},
    {IDCANCEL, ControlKind::PushButton, 184, 95, 50, 14, "Cancel", "Abbrechen", 0},
};

const platform::DialogTemplate kDialogs[] = {
    {IDD_NON_INI_SEQUENCE, "No Sequence found", "Keine Sequenz gefunden", 241, 116, TV_CONTROLS(kNonIniSequence)},
};
TV_DIALOG_TEMPLATES(kDialogs);

}  // namespace

// A null folder becomes an empty string, so the member can be built from it.
NonIniSequenceDialog::NonIniSequenceDialog(const char* folder)
    : platform::Dialog(platform::AppInstance(), IDD_NON_INI_SEQUENCE),
      m_strFolder(folder ? folder : "") {}

bool NonIniSequenceDialog::OnInitDialog() {
    platform::Dialog::OnInitDialog();
    platform::DialogControls& controls = Controls();
    controls.ResetContent(IDC_NON_INI_SEQUENCES);
    CStringArray names;
    seqfiles::ListNames(m_strFolder, names);
    for (int i = 0; i < names.GetSize(); ++i) controls.AddString(IDC_NON_INI_SEQUENCES, names[i].c_str());
    // The row -1 clears the choice, so that OnAccept can tell an operator who chose nothing from
    // one who took the first name.
    controls.SetCurSel(IDC_NON_INI_SEQUENCES, -1);
    return true;
}

void NonIniSequenceDialog::OnCommand(int id) {
    if (id == IDC_NON_INI_ACCEPT)
        OnAccept();
    else
        platform::Dialog::OnCommand(id);
}

void NonIniSequenceDialog::OnAccept() {
    // When the exchange of the fields fails, the dialog stays open and m_strSequence keeps its
    // value.
    if (!UpdateData(true)) return;
    const int chosen = Controls().GetCurSel(IDC_NON_INI_SEQUENCES);
    // Nothing chosen (or a text typed that names no entry): there is no
    // sequence to take, so the dialog stays open.
    if (chosen < 0) {
        GotoDlgCtrl(IDC_NON_INI_SEQUENCES);
        return;
    }
    // The text is taken from the box, since its sorted rows need not stand in the order in which
    // the names were read.
    m_strSequence = Controls().GetRowText(IDC_NON_INI_SEQUENCES, chosen);
    EndDialog(IDOK);
}

void NonIniSequenceDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_NON_INI_CODE, m_strScannedCode);
    dx.Text(IDC_NON_INI_SECTION, m_nSection);
}
