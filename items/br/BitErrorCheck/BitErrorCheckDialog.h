// The loopback bit error rate item's configuration dialog. It owns the four
// impaired-transmitter editors; what they took reaches the block only with
// this dialog's OK. The payload length is checked against the packet type's
// maximum; choosing a packet type sets that maximum.
#pragma once

#include "items/br/BitErrorCheck/BitErrorCheckBlocks.h"
#include "items/br/DirtyTransmitter/DirtyTransmitterDialogs.h"
#include "platform/dialog.h"

class BitErrorCheckDialog : public platform::Dialog {
public:
    explicit BitErrorCheckDialog(HINSTANCE module);

    // The block's settings into the members and the editors, and back after
    // OK; the selection flags, the kept-only fields and the stored number of
    // bits stay as they are.
    void From(const BitErrorCheckParam& p);
    void To(BitErrorCheckParam& p) const;

    int m_bBer = 0;
    int m_bPer = 0;
    int m_nHoppingScheme = 0;
    int m_nPacketType = 0;
    CString m_strDescription;
    UINT m_dwLength = 0;
    UINT m_dwRxFrequency = 0;
    UINT m_dwTxFrequency = 0;
    double m_dTxLevel = 0.0;
    UINT m_dwPackets = 0;
    double m_dBerLimit = 0.0;
    double m_dPerLimit = 0.0;
    UINT m_dwStartChannel = 0;
    UINT m_dwStopChannel = 0;
    int m_bScanEnable = 0;
    int m_bLoopbackDelay = 0;
    int m_nDirtyTxMode = 0;
    double m_dNumberOfBit = 0.0;
    int m_bWhitening = 0;
    int m_nPatternType = 0;
    int m_bShowDetailedValues = 0;

    dirtytx::Editors m_editors;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnCommand(int id) override;
    void OnSelChange(int id) override;
    void OnEditChange(int id) override;

private:
    void OnPacketTypeChosen();
    // The packet type the list shows, or the stored one while it shows none.
    int ChosenPacketType();
};
