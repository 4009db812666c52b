/*
 * Moves the C/I item's settings between its parameter block and the configuration dialog. From
 * copies the block into the dialog's members, DoDataExchange ties these members to the controls,
 * and To writes them back into a block. Only settings pass through here: the counters, spurious
 * lists and interferer tables that a run keeps in the same block are left untouched. A new setting
 * therefore needs a line in all three methods.
 */
#include "items/lowenergy/LowInterferer/LowInterfererDialog.h"

#include "items/lowenergy/LowInterferer/LowInterfererResources.h"
#include "kitbase/ItemFrame.h"

using namespace lowinterferer;

namespace {
// Indexed by channel like the members they are exchanged with, so the order must stay first,
// second, third.
constexpr int kChannelEdits[kChannels] = {IDC_CHANNEL_1, IDC_CHANNEL_2, IDC_CHANNEL_3};
constexpr int kImageEdits[kChannels] = {IDC_IMAGE_1, IDC_IMAGE_2, IDC_IMAGE_3};
constexpr int kPrbs9Entry = 4;
}  // namespace

LowInterfererDialog::LowInterfererDialog(HINSTANCE module)
    : LowEnergyDialog(module, IDD_CONFIGURATION, IDC_SKIP_TEST) {}

void LowInterfererDialog::From(const LowInterfererParam& p) {
    for (int c = 0; c < kChannels; ++c) {
        // A negative stored channel turns into a large unsigned number, and the cast in To turns
        // it back: -1 becomes 4294967295 and then -1 again.
        m_adwChannel[c] = static_cast<UINT>(p.anRxFrequency[c]);
        m_anImage[c] = p.anImageFrequency[c];
    }
    m_dSensitivityLevel = p.dSensitivityLevel;
    // Any pattern but the first four is PRBS 9, the list's last entry.
    m_nPayload = p.nPayload >= 0 && p.nPayload < kPrbs9Entry ? p.nPayload : kPrbs9Entry;
    m_dwPayloadLength = p.dwPayloadLength;
    m_strDeviceName = kitbase::FieldText(p.szDeviceName, sizeof p.szDeviceName);
    m_dPathLoss = p.dPathLoss;
    // Flags are reduced to 0 or 1 in both directions, so a stored byte of 255 comes back as 1.
    m_bExternalSync = p.bExternalSync ? 1 : 0;
    m_dwPackets = p.dwPackets;
    m_bShowDetails = p.bShowDetails ? 1 : 0;
    m_dLimitPer = p.dLimitPer;
    m_bEarlyExit = p.bEarlyExit ? 1 : 0;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    m_bTcName = p.bTcName ? 1 : 0;
    m_bSkipTest = p.bSkipTest ? 1 : 0;
}

// The device name keeps at most nine characters and its terminator.
void LowInterfererDialog::To(LowInterfererParam& p) const {
    for (int c = 0; c < kChannels; ++c) {
        p.anRxFrequency[c] = static_cast<int32_t>(m_adwChannel[c]);
        p.anImageFrequency[c] = m_anImage[c];
    }
    p.dSensitivityLevel = m_dSensitivityLevel;
    // A pattern outside 0 to 4 does not survive the dialog: a stored 9 was turned into 4 by From
    // and is written back as 4.
    p.nPayload = m_nPayload;
    p.dwPayloadLength = m_dwPayloadLength;
    kitbase::CopyToField(p.szDeviceName, sizeof p.szDeviceName, m_strDeviceName);
    p.dPathLoss = m_dPathLoss;
    p.bExternalSync = m_bExternalSync ? 1 : 0;
    p.dwPackets = m_dwPackets;
    p.bShowDetails = m_bShowDetails ? 1 : 0;
    p.dLimitPer = m_dLimitPer;
    p.bEarlyExit = m_bEarlyExit ? 1 : 0;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
    p.bTcName = m_bTcName ? 1 : 0;
    p.bSkipTest = m_bSkipTest ? 1 : 0;
}

void LowInterfererDialog::DoDataExchange(platform::DataExchange& dx) {
    ExchangeChannels(dx, kChannelEdits, m_adwChannel, kChannels);
    for (int c = 0; c < kChannels; ++c) dx.Text(kImageEdits[c], m_anImage[c]);
    dx.Text(IDC_SENSITIVITY, m_dSensitivityLevel);
    // The pattern number is the list position itself, so the list's entries must keep the order of
    // the nPayload values.
    dx.ListIndex(IDC_PAYLOAD, m_nPayload);
    ExchangePayloadLength(dx, IDC_PAYLOAD_LENGTH, m_dwPayloadLength);
    dx.Text(IDC_DEVICE_NAME, m_strDeviceName);
    dx.Text(IDC_PATH_LOSS, m_dPathLoss);
    dx.Check(IDC_EXTERNAL_SYNC, m_bExternalSync);
    dx.Text(IDC_PACKETS, m_dwPackets);
    dx.Check(IDC_SHOW_DETAILS, m_bShowDetails);
    dx.Text(IDC_LIMIT_PER, m_dLimitPer);
    dx.Check(IDC_EARLY_EXIT, m_bEarlyExit);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.Check(IDC_TC_NAME, m_bTcName);
    dx.Check(IDC_SKIP_TEST, m_bSkipTest);
}
