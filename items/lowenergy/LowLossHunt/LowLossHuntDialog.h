// The low-energy PER search's configuration dialog: payload pattern and
// length, dirty transmitter with its single values, a single channel or a
// channel scan (with or without detailed values), packets, start level
// (with the attenuation hint), PER limit and window, what the report shows,
// description and the two boxes every low-energy dialog has.
#pragma once

#include "items/lowenergy/LeCommon/ReceiverDialog.h"
#include "items/lowenergy/LowLossHunt/LowLossHuntBlocks.h"

class LowLossHuntDialog : public lowenergy::ReceiverDialog {
public:
    explicit LowLossHuntDialog(HINSTANCE module);

    void From(const LowLossHuntParam& p);
    void To(LowLossHuntParam& p) const;

    void OnPaint() override;
    void OnCommand(int id) override;
    void OnOK() override;

    int m_nPayloadPattern = 0;
    UINT m_dwPayloadLength = 0;
    int m_nDirtyTrans = 0;
    int m_nChannelScan = 0;   // radio index: 0 single channel, 1 channel scan
    UINT m_dwRxChannel = 0;
    UINT m_dwChannelStart = 0;
    UINT m_dwChannelStop = 0;
    int m_bDetailedValues = 0;
    UINT m_dwBursts = 0;
    double m_dLimitPer = 0.0;
    double m_dThreshold = 0.0;
    int m_bShowTestcount = 0;
    int m_bShowGraphic = 0;
    CString m_strDescription;
    int m_bTcName = 0;
    int m_bSkipTest = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;

private:
    // A scan must not end below its first channel.
    bool ChannelsInOrder();
};
