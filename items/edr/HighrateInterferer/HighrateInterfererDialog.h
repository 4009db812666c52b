// The EDR C/I item's configuration dialog: every setting of the parameter
// block, no range checks. The number of bits follows the packets and the
// packet type on every repaint; choosing a packet type sets the packets
// that make up about 1.6 million bits.
#pragma once

#include <optional>

#include "items/edr/HighrateInterferer/HighrateInterfererBlocks.h"
#include "platform/dialog.h"

class EDRCIDialog : public platform::Dialog {
public:
    explicit EDRCIDialog(HINSTANCE module);

    // The block's settings into the members, and back after OK.
    void From(const HighrateInterfererParam& p);
    void To(HighrateInterfererParam& p) const;

    int m_nPacketType = 0;
    int m_nPatternType = 0;
    int m_bLoopbackDelay = 0;
    int m_bWhitening = 0;
    double m_dRefSensitivity = 0.0;
    UINT m_adwTxFrequency[highrateinterferer::kMeasured] = {};
    UINT m_adwRxFrequency[highrateinterferer::kMeasured] = {};
    CString m_strDeviceName;
    double m_dPathloss = 0.0;
    int m_bExternalSync = 0;
    int m_bShowDetails = 0;
    double m_dBerLimit = 0.0;
    UINT m_dwPackets = 0;
    UINT m_dwNumberOfBits = 0;
    int m_nImageFrequency = 0;
    CString m_strDescription;

protected:
    void DoDataExchange(platform::DataExchange& dx) override;
    void OnPaint() override;
    void OnSelChange(int id) override;
    void OnEditChange(int id) override;
};

namespace highrateinterferer {

// The packets of a packet type that make up about 1.6 million bits, and the
// bits of that many packets; none outside the six types.
std::optional<UINT> DefaultPackets(int packetType);
std::optional<UINT> NumberOfBits(int packetType, UINT packets);

}  // namespace highrateinterferer
