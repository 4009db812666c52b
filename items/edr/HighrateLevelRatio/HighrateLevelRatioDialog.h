// The relative transmit power item's configuration dialog: every keyed field
// of the parameter block and the max-level control flag; only the delay
// after a power step has a range. The channel edits follow the hopping
// scheme and the test mode.
#pragma once

#include "items/edr/HighrateLevelRatio/HighrateLevelRatioBlocks.h"
#include "platform/dialog.h"

class HighrateLevelRatioDialog : public platform::Dialog {
public:
    explicit HighrateLevelRatioDialog(HINSTANCE module);

    // The block into the members, and back after OK.
    void From(const HighrateLevelRatioParam& p);
    void To(HighrateLevelRatioParam& p) const;

    int m_nScenario = 0;
    int m_nHoppingScheme = 0;
    int m_abSelected[edr::kPacketTypes] = {};
    UINT m_adwTxFrequency[levelratio::kMeasuredChannels] = {};
    UINT m_adwRxFrequency[levelratio::kMeasuredChannels] = {};
    double m_dTxLevel = 0.0;
    UINT m_dwBursts = 0;
    double m_dLowLimit = 0.0;
    double m_dHighLimit = 0.0;
    int m_bMinimumPower = 0;
    int m_nStepDelay = 0;
    int m_bMaxLevelControl = 0;
    CString m_strDescription;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnSelChange(int id) override;
};
