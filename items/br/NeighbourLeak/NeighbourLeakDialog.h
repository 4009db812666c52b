// The adjacent channel power item's configuration dialog: every setting of
// the parameter block but the run state. While "Measure all channels" is
// set the channels are those the channel walk needs and cannot be edited.
#pragma once

#include "items/br/NeighbourLeak/NeighbourLeakBlocks.h"
#include "platform/dialog.h"

class NeighbourLeakDialog : public platform::Dialog {
public:
    explicit NeighbourLeakDialog(HINSTANCE module);

    // The block into the members, and back after OK.
    void From(const NeighbourLeakParam& p);
    void To(NeighbourLeakParam& p) const;

    int m_nScenario = 0;
    int m_nHoppingScheme = 0;
    int m_nPacketType = 0;
    UINT m_adwTxFrequency[kTransmitChannels] = {};
    UINT m_adwRxFrequency[kTransmitChannels] = {};
    double m_dTxLevel = 0.0;
    UINT m_dwBursts = 0;
    UINT m_dwSweepTime = 0;
    int m_bAllChannels = 0;
    int m_bGraphicsSelected = 0;
    double m_dLimitChannels2 = 0.0;
    double m_dLimitChannels3 = 0.0;
    int m_nLimitExceptions = 0;
    CString m_strDescription;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;

private:
    // The sweep-time chooser shows the entry of the sweep time, or its last
    // entry when none has that text.
    void ShowSweepTimeChoice();
    void OnAllChannels();
    void OnSweepTimeChosen();
};
