// The low-energy output power item's configuration dialog: the three
// channels, payload length, bursts, limits, description and the two boxes
// every low-energy dialog has.
#pragma once

#include "items/lowenergy/LowOutputLevel/LowOutputLevelBlocks.h"
#include "items/lowenergy/LeCommon/LowEnergyDialog.h"

class LowOutputLevelDialog : public lowenergy::LowEnergyDialog {
public:
    explicit LowOutputLevelDialog(HINSTANCE module);

    void From(const LowOutputLevelParam& p);
    void To(LowOutputLevelParam& p) const;

    UINT m_adwChannel[kLeChannels] = {};
    UINT m_dwPayloadLength = 0;
    UINT m_dwBursts = 0;
    double m_dLimitLow = 0.0;
    double m_dLimitUpp = 0.0;
    double m_dLimitDiffUpp = 0.0;
    CString m_strDescription;
    int m_bTcName = 0;
    int m_bSkipTest = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
