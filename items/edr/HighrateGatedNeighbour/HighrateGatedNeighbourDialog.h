// The gated adjacent channel power item's configuration dialog: every keyed
// setting but the run state and the hopping scheme, which it shows without
// letting it change. While "Measure all channels" is set the channels are
// those the sweep needs and cannot be edited.
#pragma once

#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourBlocks.h"
#include "platform/dialog.h"

class HighrateGatedNeighbourDialog : public platform::Dialog {
public:
    explicit HighrateGatedNeighbourDialog(HINSTANCE module);

    // The block into the members, and back after OK.
    void From(const HighrateGatedNeighbourParam& p);
    void To(HighrateGatedNeighbourParam& p) const;

    int m_nScenario = -1;
    int m_nHoppingScheme = -1;
    int m_nPacketType = -1;
    UINT m_adwTxFrequency[gatedneighbour::kMeasuredChannels] = {};
    UINT m_adwRxFrequency[gatedneighbour::kMeasuredChannels] = {};
    double m_dTxLevel = 0.0;
    UINT m_dwBursts = 0;
    int m_bAllChannels = 0;
    int m_bGraphics = 0;
    double m_dLimit1 = 0.0;
    double m_dLimit2 = 0.0;
    double m_dLimit3 = 0.0;
    int m_nLimitExceptions = 0;
    CString m_strDescription;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;

private:
    void OnAllChannels();
};
