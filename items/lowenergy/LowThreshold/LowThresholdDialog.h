// The low-energy receiver sensitivity item's configuration dialog: the
// three channels, payload pattern and length, level (with the attenuation
// hint), packets, PER limit, dirty transmitter with its single values,
// description and the two boxes every low-energy dialog has.
#pragma once

#include "items/lowenergy/LeCommon/ReceiverDialog.h"
#include "items/lowenergy/LowThreshold/LowThresholdBlocks.h"

class LowThresholdDialog : public lowenergy::ReceiverDialog {
public:
    explicit LowThresholdDialog(HINSTANCE module);

    void From(const LowThresholdParam& p);
    void To(LowThresholdParam& p) const;

    UINT m_adwChannel[kLeRxChannels] = {};
    int m_nPayloadPattern = 0;
    UINT m_dwPayloadLength = 0;
    UINT m_dwBursts = 0;
    double m_dLimitPer = 0.0;
    int m_nDirtyTrans = 0;
    CString m_strDescription;
    int m_bTcName = 0;
    int m_bSkipTest = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
