// The carrier frequency stability and modulation accuracy item's
// configuration dialog: every field of the parameter block, without range
// checks. The channel edits follow the hopping scheme and the test mode, each
// length edit its packet type's check box.
#pragma once

#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracyBlocks.h"
#include "platform/dialog.h"

class HighrateCarrierAccuracyDialog : public platform::Dialog {
public:
    explicit HighrateCarrierAccuracyDialog(HINSTANCE module);

    // The block into the members, and back after OK.
    void From(const HighrateCarrierAccuracyParam& p);
    void To(HighrateCarrierAccuracyParam& p) const;

    int m_nScenario = 0;
    int m_nHoppingScheme = 0;
    int m_abSelected[edr::kPacketTypes] = {};
    UINT m_adwLength[edr::kPacketTypes] = {};   // by packet index
    UINT m_adwTxFrequency[kMeasuredChannels] = {};
    UINT m_adwRxFrequency[kMeasuredChannels] = {};
    double m_dTxLevel = 0.0;
    UINT m_dwBursts = 0;
    double m_dOmegaILow = 0.0, m_dOmegaIHigh = 0.0;
    double m_dOmegaIOLow = 0.0, m_dOmegaIOHigh = 0.0;
    double m_dOmegaOLow = 0.0, m_dOmegaOHigh = 0.0;
    DevmLimits m_dqpsk = {};
    DevmLimits m_eightDpsk = {};
    CString m_strDescription;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
};
