/*
 * Carries the item's settings between the parameter block and the dialog's controls, and keeps the
 * number of bits in step with the packet count. From fills the members, DoDataExchange ties them
 * to the controls and To writes them into a block. Choosing a packet type or editing the packet
 * count asks for a repaint, and OnPaint then works out the bits from what the controls show. A new
 * setting needs a line in From, To and DoDataExchange alike.
 */
#include "items/edr/HighrateInterferer/HighrateInterfererDialog.h"

#include <cmath>

#include "items/br/DirtyTransmitter/LoopbackDialog.h"
#include "items/edr/HighrateInterferer/HighrateInterfererResources.h"
#include "kitbase/ItemFrame.h"
#include "platform/numbers.h"

using namespace highrateinterferer;

namespace highrateinterferer {

namespace {
// Indexed like edr::kPacket: a count gives its roughly 1.6 million bits only with the maxPayload
// at the same index, so a reordered or changed packet table needs new counts here.
constexpr UINT kInterfererDefaultPackets[edr::kPacketTypes] = {3704, 545, 295, 2410, 363, 196};
constexpr bool KnownPacketType(int packetType) { return packetType >= 0 && packetType < edr::kPacketTypes; }
}  // namespace

std::optional<UINT> DefaultPackets(int packetType) {
    if (!KnownPacketType(packetType)) return std::nullopt;
    return kInterfererDefaultPackets[packetType];
}

// Counted in floating point and cut toward zero, as the tester is told.
std::optional<UINT> NumberOfBits(int packetType, UINT packets) {
    if (!KnownPacketType(packetType)) return std::nullopt;
    // In UINT the product could wrap: 600,000,000 packets times 8 is already 4,800,000,000, past
    // 32 bits before the payload comes in.
    const double bits = static_cast<double>(packets) * 8.0 * edr::kPacket[packetType].maxPayload;
    // Held at the largest UINT, because converting a double outside the type's range is undefined.
    return bits >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<UINT>(bits);
}

}  // namespace highrateinterferer

EDRCIDialog::EDRCIDialog(HINSTANCE module) : Dialog(module, IDD_CONFIGURATION) {}

void EDRCIDialog::From(const HighrateInterfererParam& p) {
    m_nPacketType = p.nPacketType;
    m_nPatternType = p.nPatternType;
    m_bLoopbackDelay = p.bLoopbackDelay ? 1 : 0;
    m_bWhitening = p.bWhitening ? 1 : 0;
    m_dRefSensitivity = p.dRefSensitivity;
    for (int n = 0; n < kMeasured; ++n) {
        m_adwTxFrequency[n] = p.adwTxFrequency[n];
        m_adwRxFrequency[n] = p.adwRxFrequency[n];
    }
    m_strDeviceName = kitbase::FieldText(p.szDeviceName, sizeof p.szDeviceName);
    m_dPathloss = p.dPathloss;
    m_bExternalSync = p.bExternalSync ? 1 : 0;
    m_bShowDetails = p.bShowDetails ? 1 : 0;
    m_dBerLimit = p.dBerLimit;
    m_dwPackets = p.dwPackets;
    m_dwNumberOfBits = p.dwNumberOfBits;
    m_nImageFrequency = p.nImageFrequency;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// The packet type goes back without a range check, so users of the block such as SweepPlan test it
// before indexing with it.
void EDRCIDialog::To(HighrateInterfererParam& p) const {
    p.nPacketType = m_nPacketType;
    p.nPatternType = m_nPatternType;
    p.bLoopbackDelay = m_bLoopbackDelay ? 1 : 0;
    p.bWhitening = m_bWhitening ? 1 : 0;
    p.dRefSensitivity = m_dRefSensitivity;
    for (int n = 0; n < kMeasured; ++n) {
        p.adwTxFrequency[n] = m_adwTxFrequency[n];
        p.adwRxFrequency[n] = m_adwRxFrequency[n];
    }
    // At most 39 characters: the fields keep their terminators.
    kitbase::CopyToField(p.szDeviceName, sizeof p.szDeviceName, m_strDeviceName);
    p.dPathloss = m_dPathloss;
    p.bExternalSync = m_bExternalSync ? 1 : 0;
    p.bShowDetails = m_bShowDetails ? 1 : 0;
    p.dBerLimit = m_dBerLimit;
    p.dwPackets = m_dwPackets;
    p.dwNumberOfBits = m_dwNumberOfBits;
    p.nImageFrequency = m_nImageFrequency;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
}

void EDRCIDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.ListIndex(IDC_PACKET_TYPE, m_nPacketType);
    dx.ListIndex(IDC_PATTERN_TYPE, m_nPatternType);
    dx.Check(IDC_LOOPBACK_DELAY, m_bLoopbackDelay);
    dx.Check(IDC_WHITENING, m_bWhitening);
    dx.Text(IDC_REF_SENSITIVITY, m_dRefSensitivity);
    for (int n = 0; n < kMeasured; ++n) {
        dx.Text(IDC_TX_FREQUENCY[n], m_adwTxFrequency[n]);
        dx.Text(IDC_RX_FREQUENCY[n], m_adwRxFrequency[n]);
    }
    dx.Text(IDC_DEVICE_NAME, m_strDeviceName);
    dx.Text(IDC_PATHLOSS, m_dPathloss);
    dx.Check(IDC_EXTERNAL_SYNC, m_bExternalSync);
    dx.Check(IDC_SHOW_DETAILS, m_bShowDetails);
    dx.Text(IDC_BER_LIMIT, m_dBerLimit);
    dx.Text(IDC_PACKETS, m_dwPackets);
    dx.Text(IDC_NUMBER_OF_BITS, m_dwNumberOfBits);
    dx.Text(IDC_IMAGE_FREQUENCY, m_nImageFrequency);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
}

// The rule runs at every repaint, so it reads the controls without the
// exchange's messages: a packet count that is not a number keeps the last
// valid one until OK names it. A list showing no packet type leaves the
// number of bits as it is.
void EDRCIDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    dirtytx::ReadQuietly(c, IDC_PACKETS, m_dwPackets);
    const std::optional<UINT> bits = NumberOfBits(c.GetCurSel(IDC_PACKET_TYPE), m_dwPackets);
    if (!bits) return;
    m_dwNumberOfBits = *bits;
    const std::string shown = platform::FormatCString("%u", m_dwNumberOfBits);
    // This runs at every repaint, so the box is written only when its text differs; writing it
    // regardless could flicker or set off further repaints.
    if (c.GetText(IDC_NUMBER_OF_BITS) != shown.c_str()) c.SetText(IDC_NUMBER_OF_BITS, shown.c_str());
}

void EDRCIDialog::OnSelChange(int id) {
    if (id != IDC_PACKET_TYPE) return;
    const std::optional<UINT> packets = DefaultPackets(Controls().GetCurSel(IDC_PACKET_TYPE));
    if (packets) {
        m_dwPackets = *packets;
        // The control must change along with the member: OnPaint reads the count back from the
        // control and would otherwise restore the old one.
        Controls().SetText(IDC_PACKETS, platform::FormatCString("%u", m_dwPackets).c_str());
    }
    Invalidate();
}

// Only the packet count feeds the calculation. Reacting to the number of bits as well would let
// OnPaint's own SetText ask for another repaint.
void EDRCIDialog::OnEditChange(int id) {
    if (id == IDC_PACKETS) Invalidate();
}
