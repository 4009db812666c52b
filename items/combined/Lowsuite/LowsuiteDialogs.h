// The low-energy test set's configuration dialog and the limit and graphic
// settings dialog it opens. Both work on copies of the block's fields; the
// limits reach the block only with the configuration dialog's OK.
#pragma once

#include "items/combined/Lowsuite/LowsuiteBlocks.h"
#include "items/lowenergy/LeCommon/LowEnergyDialog.h"
#include "platform/dialog.h"

class BTLETestLimitDialog : public platform::Dialog {
public:
    explicit BTLETestLimitDialog(HINSTANCE module);

    void From(const LowsuiteParams& p);
    void To(LowsuiteParams& p) const;

    double m_dAvgFreqLow = 0.0, m_dAvgFreqUpp = 0.0;
    double m_dFreqAccLow = 0.0, m_dFreqAccUpp = 0.0;
    double m_dFreqOffLow = 0.0, m_dFreqOffUpp = 0.0;
    double m_dFreqDriftLow = 0.0, m_dFreqDriftUpp = 0.0;
    double m_dInitFreqDriftLow = 0.0, m_dInitFreqDriftUpp = 0.0;
    double m_dLeakPowLow = 0.0, m_dLeakPowUpp = 0.0;
    double m_dMaxDriftLow = 0.0, m_dMaxDriftUpp = 0.0;
    double m_dMaxFreqLow = 0.0, m_dMaxFreqUpp = 0.0;
    double m_dMinFreqLow = 0.0, m_dMinFreqUpp = 0.0;
    double m_dNomPowLow = 0.0, m_dNomPowUpp = 0.0;
    double m_dPeakPowLow = 0.0, m_dPeakPowUpp = 0.0;
    double m_dDiffUpp = 0.0;
    double m_dStartPointMod = 0.0;
    double m_dStartPointPow = 0.0;
    int m_nLengthMod = -1;
    int m_nLengthPow = -1;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};

class BTLETestDialog : public lowenergy::LowEnergyDialog {
public:
    explicit BTLETestDialog(HINSTANCE module);

    // The configuration fields into the members, and back after OK; the run
    // state and the derived fields are never the dialog's.
    void From(const LowsuiteParams& p);
    void To(LowsuiteParams& p) const;

    int m_nPacketType = -1;
    int m_nPayloadPattern = -1;
    int m_nPayloadLength = 0;
    CString m_strSyncWord;
    int m_nChannelMode = -1;   // 0 single channel, 1 scan
    int m_bDetailedValues = 0;
    UINT m_dwTxChannel = 0;
    UINT m_dwChannelStart = 0;
    UINT m_dwChannelStop = 0;
    UINT m_dwBursts = 0;
    int m_bAverage = 0, m_bMinimum = 0, m_bMaximum = 0;
    int m_bNominalPower = 0, m_bLeakagePower = 0, m_bPeakPower = 0, m_bPeakAvgDiff = 0;
    int m_bFrequencyAccuracy = 0, m_bFrequencyOffset = 0, m_bFrequencyDeviation = 0, m_bFrequencyDrift = 0;
    int m_bGraphics = 0;
    CString m_strDescription;
    int m_bTcName = 0;
    int m_bPowerOnOff = 0;
    int m_bModulationOnOff = 0;
    int m_bSkipTest = 0;

    BTLETestLimitDialog m_limits;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnCommand(int id) override;
    void OnOK() override;

private:
    // The first OK check that fails: its message, or 0.
    UINT FailedCheck() const;
};
