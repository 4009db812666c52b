// The loopback bit error rate item's configuration dialog. It owns the four
// impaired-transmitter editors; what they took reaches the block only with
// this dialog's OK. The payload length is checked against the packet type's
// maximum; choosing a packet type sets that maximum.
#pragma once

#include "items/br/BitErrorCheck/BitErrorCheckBlocks.h"
#include "items/br/DirtyTransmitter/LoopbackDialog.h"

class BitErrorCheckDialog : public dirtytx::LoopbackDialog {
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
    int m_bWhitening = 0;
    int m_nPatternType = 0;
    int m_bShowDetailedValues = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
