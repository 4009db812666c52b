// The configuration dialog of the output power item. The limits of the
// power class chosen, and the receive channels in loopback, are the only
// ones that can be edited.
#pragma once

#include "items/br/OutputLevel/OutputLevelBlocks.h"
#include "platform/dialog.h"

class OutputLevelDialog : public platform::Dialog {
public:
    explicit OutputLevelDialog(HINSTANCE module);

    // List and radio indices, -1 none.
    int m_nScenario = -1;
    int m_nHoppingScheme = -1;
    int m_nPacketType = -1;
    int m_nPowerClass = -1;
    int m_nMeasurement = -1;
    UINT m_nBursts = 0;
    CString m_strDescription;
    double m_dLimitClass1Low = 0.0;
    double m_dLimitClass1Upp = 0.0;
    double m_dLimitClass2Low = 0.0;
    double m_dLimitClass2Upp = 0.0;
    double m_dLimitClass3Upp = 0.0;
    double m_dLimitControlAverage = 0.0;
    double m_dLimitPeakUpp = 0.0;
    double m_dLimitStepLow = 0.0;
    double m_dLimitStepUpp = 0.0;
    UINT m_anRxFrequency[kOutputLevelChannels] = {};
    UINT m_anTxFrequency[kOutputLevelChannels] = {};
    double m_dTxLevel = 0.0;
    int m_bGraphicsSelected = 0;
    int m_bLevelControl = 0;
    int m_nStepDelay = 0;

    void OnPaint() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
