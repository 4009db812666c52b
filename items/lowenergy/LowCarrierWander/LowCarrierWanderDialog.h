// The low-energy frequency offset and drift item's configuration dialog:
// the three channels, payload length, bursts, the lower and upper limit of
// each of the five results, description and the two boxes every
// low-energy dialog has.
#pragma once

#include "items/lowenergy/LeCommon/LowEnergyDialog.h"
#include "items/lowenergy/LowCarrierWander/LowCarrierWanderBlocks.h"

class LowCarrierWanderDialog : public lowenergy::LowEnergyDialog {
public:
    explicit LowCarrierWanderDialog(HINSTANCE module);

    void From(const LowCarrierWanderParam& p);
    void To(LowCarrierWanderParam& p) const;

    UINT m_adwTxFrequency[lowenergy::kChannels] = {};
    UINT m_dwPayloadLength = 0;
    UINT m_dwBursts = 0;
    double m_adLimitLow[RESULT_COUNT] = {};
    double m_adLimitUpp[RESULT_COUNT] = {};
    CString m_strDescription;
    int m_bTcName = 0;
    int m_bSkipTest = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
