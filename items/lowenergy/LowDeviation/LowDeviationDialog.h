// The low-energy modulation characteristics item's configuration dialog:
// the three channels, payload length, bursts, the delta f1 avg limits, the
// deviation threshold, the bits-above-threshold and ratio limits,
// description and the two boxes every low-energy dialog has.
#pragma once

#include "items/lowenergy/LeCommon/LowEnergyDialog.h"
#include "items/lowenergy/LowDeviation/LowDeviationBlocks.h"

class LowDeviationDialog : public lowenergy::LowEnergyDialog {
public:
    explicit LowDeviationDialog(HINSTANCE module);

    void From(const LowDeviationParam& p);
    void To(LowDeviationParam& p) const;

    UINT m_adwTxFrequency[lowenergy::kChannels] = {};
    UINT m_dwPayloadLength = 0;
    UINT m_dwBursts = 0;
    double m_dLimitF1Low = 0.0;
    double m_dLimitF1Upp = 0.0;
    double m_dLimitF2 = 0.0;
    double m_dThreshold = 0.0;
    double m_dDeltaLimit = 0.0;
    CString m_strDescription;
    int m_bTcName = 0;
    int m_bSkipTest = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
