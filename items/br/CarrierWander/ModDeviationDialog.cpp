#include "items/br/CarrierWander/ModDeviationDialog.h"

using namespace moddeviation;

ModDeviationDialog::ModDeviationDialog(HINSTANCE module, UINT templateId) : Dialog(module, templateId) {}

void ModDeviationDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.ListIndex(IDC_SCENARIO, m_nScenario);
    dx.ListIndex(IDC_HOPPING_SCHEME, m_nHoppingScheme);
    for (int c = 0; c < 3; ++c) {
        dx.Text(kTxFrequencyIds[c], m_adwTxFrequency[c]);
        dx.Text(kRxFrequencyIds[c], m_adwRxFrequency[c]);
    }
    dx.Text(IDC_TX_LEVEL, m_dTxLevel);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
}

// The rule reads the test mode from its list as it stands, so it holds at
// once after a change; values typed elsewhere are not checked on a repaint.
void ModDeviationDialog::OnPaint() {
    const bool loopback = Controls().GetCurSel(IDC_SCENARIO) != 0;
    for (int id : kRxFrequencyIds) Controls().Enable(id, loopback);
}

void ModDeviationDialog::OnSelChange(int id) {
    if (id == IDC_SCENARIO) Invalidate();
}
