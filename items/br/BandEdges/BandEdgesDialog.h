// The configuration dialog of the frequency range item: every control is
// always enabled.
#pragma once

#include "platform/dialog.h"

class BandEdgesDialog : public platform::Dialog {
public:
    explicit BandEdgesDialog(HINSTANCE module);
    int m_nScenario = 0;
    int m_nHoppingScheme = 0;
    int m_nPacketType = 0;
    UINT m_adwTxFrequency[2] = {};
    UINT m_adwRxFrequency[2] = {};
    double m_dTxLevel = 0.0;
    UINT m_dwBursts = 0;
    double m_dDetLevel = 0.0;
    int m_bGraphicsSelected = 0;
    double m_dLimitLow = 0.0;
    double m_dLimitHigh = 0.0;
    CString m_strDescription;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
