// The low-energy report integrity item's configuration dialog: channel,
// payload pattern and length, level, fixed or random packets (the number of
// packets only while fixed), the PER window, description and the two boxes
// every low-energy dialog has.
#pragma once

#include "items/lowenergy/LeCommon/LowEnergyDialog.h"
#include "items/lowenergy/LowSoundness/LowSoundnessBlocks.h"

class LowSoundnessDialog : public lowenergy::LowEnergyDialog {
public:
    explicit LowSoundnessDialog(HINSTANCE module);

    void From(const LowSoundnessParam& p);
    void To(LowSoundnessParam& p) const;

    void OnPaint() override;
    void OnSelChange(int id) override;

    UINT m_dwChannel = 0;
    int m_nPayloadPattern = 0;
    UINT m_dwPayloadLength = 0;
    double m_dTxLevel = 0.0;
    int m_nBurstType = 0;
    UINT m_dwBursts = 0;
    double m_dLimitPerLow = 0.0;
    double m_dLimitPerUpp = 0.0;
    CString m_strDescription;
    int m_bTcName = 0;
    int m_bSkipTest = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
