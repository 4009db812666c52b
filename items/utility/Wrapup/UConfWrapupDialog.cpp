/*
 * Edits the end item's settings in public members, which the caller fills beforehand and takes
 * over only after IDOK; OK insists on 1 to 60 seconds even when automatic closing is off.
 */
#include "items/utility/Wrapup/UConfWrapupDialog.h"

#include "items/utility/Wrapup/WrapupResources.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

using namespace wrapup;

UConfWrapupDialog::UConfWrapupDialog(HINSTANCE module) : Dialog(module, IDD_CONFIGURATION) {}

void UConfWrapupDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Check(IDC_AUTOSAVE, m_bAutosave);
    dx.Check(IDC_NAN_AS_FAILED, m_bNanAsFailed);
    dx.Check(IDC_AUTO_CLOSE, m_bAutoClose);
    dx.Text(IDC_SECONDS, m_nSeconds);
}

// The closing time can be edited only while the dialog closes by itself.
void UConfWrapupDialog::OnPaint() {
    const bool autoClose = Controls().GetCheck(IDC_AUTO_CLOSE) != 0;
    Controls().Enable(IDC_AFTER_LABEL, autoClose);
    Controls().Enable(IDC_SECONDS, autoClose);
}

void UConfWrapupDialog::OnCommand(int id) {
    if (id == IDC_AUTO_CLOSE) Invalidate();
    Dialog::OnCommand(id);
}

void UConfWrapupDialog::OnOK() {
    if (!UpdateData(true)) return;
    if (m_nSeconds >= 1 && m_nSeconds <= 60) {
        EndDialog(IDOK);
        return;
    }
    platform::MessageBox(platform::LoadString(Module(), IDS_SECONDS_RANGE).str(), "Telvano", platform::MB_OK);
    // The seconds field is disabled while the box is clear and could not be corrected. The box is
    // therefore set, sent to the controls and the enabling redone, in that order, before the focus
    // moves.
    if (!m_bAutoClose) {
        m_bAutoClose = 1;
        UpdateData(false);
        OnPaint();
    }
    GotoDlgCtrl(IDC_SECONDS);
}
