/*
 * Moves the item's settings between the dialog's controls and its members, and greys out the
 * fields that the chosen power class and test mode do not use. DoDataExchange does the moving. The
 * enabling is worked out in OnPaint alone; the two notification handlers only ask for a repaint
 * when a choice it depends on changes.
 */
#include "items/br/OutputLevel/OutputLevelDialog.h"

#include "items/br/OutputLevel/OutputLevelResources.h"

using namespace outputlevel;

namespace {

// The delay follows every step command, so at this limit a walk of three steps down and three up
// waits a full minute per channel.
constexpr int kMaxStepDelayMs = 10000;
// Position in the test mode list, equal to the value 0 of nScenario, so the list must keep the TX
// test first.
constexpr int kTxTestEntry = 0;

}  // namespace

OutputLevelDialog::OutputLevelDialog(HINSTANCE module) : Dialog(module, IDD_CONFIGURATION) {}

void OutputLevelDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.ListIndex(IDC_HOPPING_SCHEME, m_nHoppingScheme);
    dx.ListIndex(IDC_PACKET_TYPE, m_nPacketType);
    dx.ListIndex(IDC_TEST_MODE, m_nScenario);
    dx.Text(IDC_BURSTS, m_nBursts);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.Text(IDC_CLASS_1_UPP, m_dLimitClass1Upp);
    dx.Text(IDC_CLASS_1_LOW, m_dLimitClass1Low);
    dx.Text(IDC_CLASS_2_LOW, m_dLimitClass2Low);
    dx.Text(IDC_CLASS_2_UPP, m_dLimitClass2Upp);
    dx.Text(IDC_CLASS_3_UPP, m_dLimitClass3Upp);
    dx.Text(IDC_CONTROL_AVERAGE, m_dLimitControlAverage);
    dx.Text(IDC_PEAK_UPP, m_dLimitPeakUpp);
    dx.Text(IDC_STEP_LOW, m_dLimitStepLow);
    dx.Text(IDC_STEP_UPP, m_dLimitStepUpp);
    dx.Text(IDC_RX_FREQUENCY_1, m_anRxFrequency[0]);
    dx.Text(IDC_RX_FREQUENCY_2, m_anRxFrequency[1]);
    dx.Text(IDC_RX_FREQUENCY_3, m_anRxFrequency[2]);
    dx.Text(IDC_TX_FREQUENCY_1, m_anTxFrequency[0]);
    dx.Text(IDC_TX_FREQUENCY_2, m_anTxFrequency[1]);
    dx.Text(IDC_TX_FREQUENCY_3, m_anTxFrequency[2]);
    dx.Text(IDC_TX_LEVEL, m_dTxLevel);
    dx.Radio(IDC_CLASS_1, m_nPowerClass);
    dx.Radio(IDC_OUTPUT_POWER, m_nMeasurement);
    dx.Check(IDC_GRAPHICS, m_bGraphicsSelected);
    dx.Text(IDC_STEP_DELAY, m_nStepDelay);
    // Comes after the Text call for the same control, so that the range is checked on the value
    // just read.
    dx.MinMax(IDC_STEP_DELAY, m_nStepDelay, 0, kMaxStepDelayMs);
    dx.Check(IDC_LEVEL_CONTROL, m_bLevelControl);
}

// The enabling follows the controls as they stand, without the exchange:
// a number being corrected must not bring up its message on every repaint.
void OutputLevelDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    // Class 3 is the fallback: with no button checked, its limit is the one enabled.
    const int powerClass = c.GetCheck(IDC_CLASS_1) ? 0 : c.GetCheck(IDC_CLASS_2) ? 1 : 2;
    c.Enable(IDC_CLASS_1_LOW, powerClass == 0);
    c.Enable(IDC_CLASS_1_UPP, powerClass == 0);
    c.Enable(IDC_CONTROL_AVERAGE, powerClass == 0);
    c.Enable(IDC_CLASS_2_LOW, powerClass == 1);
    c.Enable(IDC_CLASS_2_UPP, powerClass == 1);
    c.Enable(IDC_CLASS_3_UPP, powerClass == 2);
    const bool receives = c.GetCurSel(IDC_TEST_MODE) != kTxTestEntry;
    for (int id : {IDC_RX_FREQUENCY_1, IDC_RX_FREQUENCY_2, IDC_RX_FREQUENCY_3}) c.Enable(id, receives);
}

// Changing the class only requests a repaint; the base class still gets every command, these three
// included.
void OutputLevelDialog::OnCommand(int id) {
    if (id == IDC_CLASS_1 || id == IDC_CLASS_2 || id == IDC_CLASS_3) Invalidate();
    Dialog::OnCommand(id);
}

void OutputLevelDialog::OnSelChange(int id) {
    if (id == IDC_TEST_MODE) Invalidate();
}
