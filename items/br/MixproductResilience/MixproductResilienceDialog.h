// The intermodulation test item's configuration dialog: every setting of
// the parameter block. Number of Bit follows the packet type and the packet
// count on every repaint; choosing a packet type sets the packet count that
// makes about 1 600 000 bits. The check box of the second device enables
// nothing: its name stays editable.
#pragma once

#include "items/br/MixproductResilience/MixproductResilienceBlocks.h"
#include "platform/dialog.h"

class IntermodPerformDialog : public platform::Dialog {
public:
    explicit IntermodPerformDialog(HINSTANCE module);

    // The block's settings into the members, and back after OK.
    void From(const MixproductResilienceParam& p);
    void To(MixproductResilienceParam& p) const;

    int m_nPacketType = 0;
    int m_nPatternType = 0;
    int m_bLoopbackDelay = 0;
    int m_bWhitening = 0;
    double m_dRefSensitivity = 0.0;
    UINT m_adwTxFrequency[kMixproductPairs] = {};
    UINT m_adwRxFrequency[kMixproductPairs] = {};
    int m_nDistance = 0;
    CString m_strDeviceName1;
    double m_dGeneratorLevel1 = 0.0;
    double m_dPathloss1 = 0.0;
    int m_bEnableDevice2 = 0;
    CString m_strDeviceName2;
    double m_dGeneratorLevel2 = 0.0;
    double m_dPathloss2 = 0.0;
    int m_bExternalSync = 0;
    double m_dBerLimit = 0.0;
    UINT m_dwPackets = 0;
    UINT m_dwBits = 0;
    CString m_strDescription;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnSelChange(int id) override;
    void OnEditChange(int id) override;
};
