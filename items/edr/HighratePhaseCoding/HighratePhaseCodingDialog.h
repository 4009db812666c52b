// The differential phase encoding item's configuration dialog: every field
// of the parameter block, without range checks. The TX Frequency edit is
// greyed out while the hopping scheme is Europe/USA.
#pragma once

#include "items/edr/HighratePhaseCoding/HighratePhaseCodingBlocks.h"
#include "platform/dialog.h"

class EDRPhaseEncDialog : public platform::Dialog {
public:
    explicit EDRPhaseEncDialog(HINSTANCE module);

    // The block into the members, and back after OK.
    void From(const HighratePhaseCodingParam& p);
    void To(HighratePhaseCodingParam& p) const;

    int m_nHoppingScheme = 0;
    int m_abSelected[edr::kPacketTypes] = {};
    int m_bBerShown = 0;
    int m_bShareShown = 0;
    UINT m_dwTxFrequency = 0;
    double m_dTxLevel = 0.0;
    UINT m_dwBursts = 0;
    double m_dShareLimit = 0.0;
    CString m_strDescription;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnSelChange(int id) override;
};
