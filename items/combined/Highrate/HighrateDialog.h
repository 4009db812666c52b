// The EDR test set's configuration dialog, with the limit and graphic
// settings it opens and the note it shows when a pattern does not fit the
// test mode. The limits reach the block only with the configuration
// dialog's OK.
#pragma once

#include "items/combined/Highrate/HighrateBlocks.h"
#include "items/combined/ScanCurves/TestSetDialog.h"
#include "platform/dialog.h"

class PatternDialog : public platform::Dialog {
public:
    explicit PatternDialog(HINSTANCE module);
};

class EDRTestLimitDialog : public platform::Dialog {
public:
    explicit EDRTestLimitDialog(HINSTANCE module);

    void From(const HighrateParams& p);
    void To(HighrateParams& p) const;

    double m_dRelativePowerLow = 0.0, m_dRelativePowerHigh = 0.0;
    double m_dGuardTimeLow = 0.0, m_dGuardTimeHigh = 0.0;
    double m_dCfsOmegaILow = 0.0, m_dCfsOmegaIHigh = 0.0;
    double m_dCfsOmegaIOLow = 0.0, m_dCfsOmegaIOHigh = 0.0;
    double m_dCfsOmegaOLow = 0.0, m_dCfsOmegaOHigh = 0.0;
    double m_dPi4RmsDevmHigh = 0.0, m_dPi4PeakDevmHigh = 0.0;
    double m_d8RmsDevmHigh = 0.0, m_d8PeakDevmHigh = 0.0;
    double m_dStartPointPower = 0.0;
    int m_nSpanPower = 0;
    double m_dStartPointModulation = 0.0;
    int m_nSpanModulation = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};

class EDRTestDialog : public combined::TestSetDialog {
public:
    explicit EDRTestDialog(HINSTANCE module);

    // Every field but the run state into the members, and back after OK.
    void From(const HighrateParams& p);
    void To(HighrateParams& p) const;

    int m_bRelativePowerEnabled = 0, m_bGfskPowerEnabled = 0, m_bDpskPowerEnabled = 0, m_bGuardTimeEnabled = 0;
    int m_bCfsOmegaIEnabled = 0, m_bCfsOmegaIOEnabled = 0, m_bCfsOmegaOEnabled = 0;
    int m_bRmsDevmEnabled = 0, m_bPeakDevmEnabled = 0;

    EDRTestLimitDialog m_limits;
    PatternDialog m_pattern;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
