/*
 * Copies a parameter block into the dialog's members and back, moves the members to and from the
 * controls, and keeps the bit count in step with the packets. The path is From, the controls, then
 * To: From has to run before the dialog is shown, or the members' zero defaults appear, and To
 * reads only the members. An edit of the packet count just asks for a repaint, and OnPaint works
 * out the bits from the text. A new packet type goes through a full exchange first, then sets the
 * packet count and repaints.
 */
#include "items/br/MixproductResilience/MixproductResilienceDialog.h"

#include "items/br/MixproductResilience/MixproductResilienceResources.h"
#include "kitbase/ItemFrame.h"
#include "platform/numbers.h"

using namespace mixproductresilience;

namespace {

// Payload bits of one packet: DH1, DH3, and DH5 for any other index.
UINT BitsPerPacket(int packetType) { return packetType == 0 ? 216u : packetType == 1 ? 1464u : 2712u; }
// The packets of about 1 600 000 bits.
UINT PacketsFor(int packetType) { return packetType == 0 ? 7408u : packetType == 1 ? 1093u : 590u; }

}  // namespace

IntermodPerformDialog::IntermodPerformDialog(HINSTANCE module) : Dialog(module, IDD_CONFIGURATION) {}

// Flags become 0 or 1 whatever nonzero value the block holds, and the text fields are read with
// their width as the limit. List indexes are taken unchecked, so one outside its list reaches the
// members as it is.
void IntermodPerformDialog::From(const MixproductResilienceParam& p) {
    m_nPacketType = p.nPacketType;
    m_nPatternType = p.nPatternType;
    m_bLoopbackDelay = p.bLoopbackDelay ? 1 : 0;
    m_bWhitening = p.bWhitening ? 1 : 0;
    m_dRefSensitivity = p.dRefSensitivity;
    for (int k = 0; k < kMixproductPairs; ++k) {
        m_adwTxFrequency[k] = p.adwTxFrequency[k];
        m_adwRxFrequency[k] = p.adwRxFrequency[k];
    }
    m_nDistance = p.nDistance;
    m_strDeviceName1 = kitbase::FieldText(p.szDeviceName1, sizeof p.szDeviceName1);
    m_dGeneratorLevel1 = p.dGeneratorLevel1;
    m_dPathloss1 = p.dPathloss1;
    m_bEnableDevice2 = p.bEnableDevice2 ? 1 : 0;
    m_strDeviceName2 = kitbase::FieldText(p.szDeviceName2, sizeof p.szDeviceName2);
    m_dGeneratorLevel2 = p.dGeneratorLevel2;
    m_dPathloss2 = p.dPathloss2;
    m_bExternalSync = p.bExternalSync ? 1 : 0;
    m_dBerLimit = p.dBerLimit;
    m_dwPackets = p.dwPackets;
    m_dwBits = p.dwBits;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// The names keep at most 9 characters and their terminator, never reaching
// into the field beside them.
void IntermodPerformDialog::To(MixproductResilienceParam& p) const {
    p.nPacketType = m_nPacketType;
    p.nPatternType = m_nPatternType;
    p.bLoopbackDelay = m_bLoopbackDelay ? 1 : 0;
    p.bWhitening = m_bWhitening ? 1 : 0;
    p.dRefSensitivity = m_dRefSensitivity;
    for (int k = 0; k < kMixproductPairs; ++k) {
        p.adwTxFrequency[k] = m_adwTxFrequency[k];
        p.adwRxFrequency[k] = m_adwRxFrequency[k];
    }
    p.nDistance = m_nDistance;
    kitbase::CopyToField(p.szDeviceName1, sizeof p.szDeviceName1, m_strDeviceName1);
    p.dGeneratorLevel1 = m_dGeneratorLevel1;
    p.dPathloss1 = m_dPathloss1;
    p.bEnableDevice2 = m_bEnableDevice2 ? 1 : 0;
    kitbase::CopyToField(p.szDeviceName2, sizeof p.szDeviceName2, m_strDeviceName2);
    p.dGeneratorLevel2 = m_dGeneratorLevel2;
    p.dPathloss2 = m_dPathloss2;
    p.bExternalSync = m_bExternalSync ? 1 : 0;
    p.dBerLimit = m_dBerLimit;
    p.dwPackets = m_dwPackets;
    p.dwBits = m_dwBits;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
}

void IntermodPerformDialog::DoDataExchange(platform::DataExchange& dx) {
    // A stored list index the list does not offer stays until the operator
    // chooses an entry.
    const platform::DialogControls& c = Controls();
    const auto list = [&](int id, int& index) {
        // Filling the controls goes through in any case. On saving, a selection below 0 means no
        // entry is chosen, and skipping the exchange keeps the member.
        if (!dx.m_bSaveAndValidate || c.GetCurSel(id) >= 0) dx.ListIndex(id, index);
    };
    list(IDC_PACKET_TYPE, m_nPacketType);
    list(IDC_PATTERN_TYPE, m_nPatternType);
    dx.Check(IDC_LOOPBACK_DELAY, m_bLoopbackDelay);
    dx.Check(IDC_WHITENING, m_bWhitening);
    dx.Text(IDC_REF_SENSITIVITY, m_dRefSensitivity);
    for (int k = 0; k < kMixproductPairs; ++k) {
        dx.Text(IDC_TX_FREQUENCY[k], m_adwTxFrequency[k]);
        dx.Text(IDC_RX_FREQUENCY[k], m_adwRxFrequency[k]);
    }
    list(IDC_DISTANCE, m_nDistance);
    dx.Text(IDC_DEVICE_NAME_1, m_strDeviceName1);
    dx.Text(IDC_GENERATOR_LEVEL_1, m_dGeneratorLevel1);
    dx.Text(IDC_PATHLOSS_1, m_dPathloss1);
    dx.Check(IDC_ENABLE_DEVICE_2, m_bEnableDevice2);
    dx.Text(IDC_DEVICE_NAME_2, m_strDeviceName2);
    dx.Text(IDC_GENERATOR_LEVEL_2, m_dGeneratorLevel2);
    dx.Text(IDC_PATHLOSS_2, m_dPathloss2);
    dx.Check(IDC_EXTERNAL_SYNC, m_bExternalSync);
    dx.Text(IDC_BER_LIMIT, m_dBerLimit);
    dx.Text(IDC_PACKETS, m_dwPackets);
    dx.Text(IDC_BITS, m_dwBits);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
}

// Number of Bit from the packet count as it stands, without the checks and
// messages of the exchange: a count half typed keeps the bits as they were.
void IntermodPerformDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    CString text = c.GetText(IDC_PACKETS);
    text.Trim();
    const char* end = nullptr;
    const double packets = platform::ParseDouble(text.c_str(), &end);
    // Refuses text with no number, text with something left after it such as "12x", and values
    // outside the range of UINT. The negated range test also turns away NaN, for which both
    // comparisons are false, so the cast below stays defined.
    if (end == text.c_str() || *end != '\0' || !(packets >= 0.0 && packets <= 4294967295.0)) return;
    const int selected = c.GetCurSel(IDC_PACKET_TYPE);
    // The cast drops a fraction: 2.9 counts as 2 packets.
    m_dwPackets = static_cast<UINT>(packets);
    // With no entry selected the stored index decides. 1093 packets of DH3 give 1093 * 1464 = 1
    // 600 152 bits.
    m_dwBits = m_dwPackets * BitsPerPacket(selected >= 0 ? selected : m_nPacketType);
    c.SetText(IDC_BITS, platform::FormatCString("%u", m_dwBits).c_str());
}

void IntermodPerformDialog::OnSelChange(int id) {
    // The exchange comes first so that edits in the other fields reach the members before
    // UpdateData(false) writes them all back. If it fails, the packet count stays.
    if (id != IDC_PACKET_TYPE || !UpdateData(true)) return;
    m_dwPackets = PacketsFor(m_nPacketType);
    UpdateData(false);
    // The exchange has just written the old bit count back to its field; the repaint replaces it.
    Invalidate();
}

void IntermodPerformDialog::OnEditChange(int id) {
    if (id == IDC_PACKETS) Invalidate();
}
