// The configuration dialog of the 20 dB bandwidth item. The frequency edits
// follow the test mode and the single-channel box: receive channels only in
// loopback, channels 2 and 3 only when all three are measured.
#pragma once

#include "platform/dialog.h"

class OccupiedWidthDialog : public platform::Dialog {
public:
    explicit OccupiedWidthDialog(HINSTANCE module);
    int m_nScenario = 0;
    int m_nHoppingScheme = 0;
    int m_nPacketType = 0;
    UINT m_adwTxFrequency[3] = {};
    UINT m_adwRxFrequency[3] = {};
    int m_bOnlyFirstChannel = 0;
    double m_dTxLevel = 0.0;
    UINT m_dwBursts = 0;
    double m_dDetectionLevel = 0.0;
    int m_bGraphicsSelected = 0;
    double m_dLimitWidth = 0.0;
    double m_dLimitWidth2 = 0.0;
    CString m_strDescription;

    void OnPaint() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
