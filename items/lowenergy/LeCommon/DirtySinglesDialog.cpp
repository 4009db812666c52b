/*
 * Carries the dirty transmitter's single values through a dialog: From loads them, the data
 * exchange shows and checks them, and To hands them out to four separate variables.
 */
#include "items/lowenergy/LeCommon/DirtySinglesDialog.h"

namespace lowenergy {

DirtySinglesDialog::DirtySinglesDialog(HINSTANCE module, UINT templateId) : Dialog(module, templateId) {
    // Names the members to be kept when the dialog closes without OK; a new value needs adding
    // here too.
    KeepUnlessOk(m_nDrift, m_dSymbolError, m_dModulationIndex, m_dFrequencyOffset);
}

void DirtySinglesDialog::From(const DirtySingles& singles) {
    // Any nonzero drift becomes 1, since the list has just the entries off and on.
    m_nDrift = singles.nDrift ? 1 : 0;
    m_dSymbolError = singles.dSymbolError;
    m_dModulationIndex = singles.dModulationIndex;
    m_dFrequencyOffset = singles.dFrequencyOffset;
}

void DirtySinglesDialog::To(int32_t& drift, double& symbolError, double& modulationIndex,
                            double& frequencyOffset) const {
    drift = m_nDrift;
    symbolError = m_dSymbolError;
    modulationIndex = m_dModulationIndex;
    frequencyOffset = m_dFrequencyOffset;
}

// Each Text call comes before its MinMax, so the range check sees the value just exchanged.
void DirtySinglesDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.ListIndex(IDC_SINGLES_DRIFT, m_nDrift);
    dx.Text(IDC_SINGLES_SYMBOL_ERROR, m_dSymbolError);
    dx.MinMax(IDC_SINGLES_SYMBOL_ERROR, m_dSymbolError, -50.0, 50.0);
    dx.Text(IDC_SINGLES_MODULATION_INDEX, m_dModulationIndex);
    dx.MinMax(IDC_SINGLES_MODULATION_INDEX, m_dModulationIndex, 0.4, 0.6);
    dx.Text(IDC_SINGLES_FREQUENCY_OFFSET, m_dFrequencyOffset);
    dx.MinMax(IDC_SINGLES_FREQUENCY_OFFSET, m_dFrequencyOffset, -250.0, 250.0);
}

}  // namespace lowenergy
