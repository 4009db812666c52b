// The BER sensitivity search's configuration dialog. It owns the four
// impaired-transmitter editors; what they took reaches the block only with
// this dialog's OK. OK checks the ranges field by field, the payload length
// against the packet type's maximum last; choosing a packet type sets that
// maximum.
#pragma once

#include "items/br/BitErrorHunt/BitErrorHuntBlocks.h"
#include "items/br/DirtyTransmitter/LoopbackDialog.h"

class BitErrorHuntDialog : public dirtytx::LoopbackDialog {
public:
    explicit BitErrorHuntDialog(HINSTANCE module);

    // The block's settings into the members and the editors, and back after
    // OK; Selected Tests, the kept-only fields and the stored number of bits
    // stay as they are. A stored mode outside 0..3 shows as "Off".
    void From(const BitErrorHuntParam& p);
    void To(BitErrorHuntParam& p) const;

    int m_bBer = 0;
    int m_bPer = 0;
    int m_bSearchResult = 0;
    int m_nHoppingScheme = 0;
    UINT m_dwPackets = 0;
    CString m_strDescription;
    UINT m_dwLength = 0;
    UINT m_dwRxFrequency = 0;
    UINT m_dwSearchCycles = 0;
    double m_dSearchValue = 0.0;
    UINT m_dwTxFrequency = 0;
    double m_dLowerLevel = 0.0;
    double m_dUpperLevel = 0.0;
    UINT m_dwStartChannel = 0;
    UINT m_dwStopChannel = 0;
    int m_bScanEnable = 0;
    int m_bLoopbackDelay = 0;
    int m_bWhitening = 0;
    int m_nPatternType = 0;
    int m_bShowDetailedValues = 0;
    int m_nDirtyTxMode = 0;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
};
