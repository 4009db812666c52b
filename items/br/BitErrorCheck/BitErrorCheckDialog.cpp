/*
 * Moves the settings of one parameter block into dialog members, exchanges the members with the
 * controls and writes them back. From fills the members before the dialog is shown, DoDataExchange
 * carries values between members and controls, and To turns the members into the block's own
 * forms, among them a test mask, byte flags and a second BER limit in millionths. A new setting
 * needs its line in all three, or it is lost on one leg of the way.
 */
#include "items/br/BitErrorCheck/BitErrorCheckDialog.h"

#include <algorithm>
#include <climits>

#include "items/br/BitErrorCheck/BitErrorCheckResources.h"
#include "items/br/BitErrorCheck/BitErrorCheckScan.h"
#include "kitbase/ItemFrame.h"

using namespace biterrorcheck;

namespace {

// The ids are matched to the fields of LoopbackDialogIds by position alone, so a new or moved
// entry has to keep that structure's order; TX stands before RX here.
const dirtytx::LoopbackDialogIds kDialogIds = {
    IDC_HOPPING,      IDC_PACKET_TYPE, IDC_LENGTH,          IDC_PACKETS,     IDC_NUMBER_OF_BIT, IDC_TX_FREQUENCY,
    IDC_RX_FREQUENCY, IDC_SCAN,        IDC_DETAILED_VALUES, IDC_START_LABEL, IDC_START_CHANNEL, IDC_STOP_LABEL,
    IDC_STOP_CHANNEL, IDC_DIRTY_TX,    IDC_EDIT_TABLE,      IDC_EDIT_SINGLE,
};

int Flag(uint8_t value) { return value ? 1 : 0; }
uint8_t Byte(int value) { return value ? 1 : 0; }

}  // namespace

BitErrorCheckDialog::BitErrorCheckDialog(HINSTANCE module)
    : LoopbackDialog(module, IDD_CONFIGURATION, kDialogIds, kEditorIds) {}

void BitErrorCheckDialog::From(const BitErrorCheckParam& p) {
    m_bBer = (p.dwSelectedTests & kBerTest) ? 1 : 0;
    m_bPer = (p.dwSelectedTests & kPerTest) ? 1 : 0;
    m_nHoppingScheme = p.nHoppingScheme;
    m_nPacketType = p.nPacketType;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    m_dwLength = p.dwLength;
    m_dwRxFrequency = p.dwRxFrequency;
    m_dwTxFrequency = p.dwTxFrequency;
    m_dTxLevel = p.dTxLevel;
    m_dwPackets = p.dwPackets;
    m_dBerLimit = p.dBerLimit;
    m_dPerLimit = p.dPerLimit;
    m_dwStartChannel = p.dwStartChannel;
    m_dwStopChannel = p.dwStopChannel;
    m_bScanEnable = Flag(p.bScanEnable);
    m_bLoopbackDelay = Flag(p.bLoopbackDelay);
    m_nDirtyTxMode = p.nDirtyTxMode;
    m_bWhitening = Flag(p.bWhitening);
    m_nPatternType = p.nPatternType;
    m_bShowDetailedValues = Flag(p.bShowDetailedValues);
    // Worked out from the two members set above, not read from the block, so this has to stay
    // below both assignments.
    m_dNumberOfBit = dirtytx::NumberOfBits(m_dwLength, m_dwPackets);
    m_editors.From(p.basicRate, p.edr);
}

void BitErrorCheckDialog::To(BitErrorCheckParam& p) const {
    // The mask is built from nothing: bits other than these two are dropped, and with both boxes
    // clear it becomes 0.
    p.dwSelectedTests = (m_bBer ? kBerTest : 0u) | (m_bPer ? kPerTest : 0u);
    // 39 characters and the terminator.
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
    p.nHoppingScheme = m_nHoppingScheme;
    p.dwLength = m_dwLength;
    p.nPacketType = m_nPacketType;
    p.dwRxFrequency = m_dwRxFrequency;
    p.dwTxFrequency = m_dwTxFrequency;
    p.dTxLevel = m_dTxLevel;
    p.dwPackets = m_dwPackets;
    p.dBerLimit = m_dBerLimit;
    p.dPerLimit = m_dPerLimit;
    p.dwStartChannel = m_dwStartChannel;
    p.dwStopChannel = m_dwStopChannel;
    // Takes the start channel, not a number of channels; the report's single measurement uses this
    // field as its index into the result arrays.
    p.dwChannelCount = m_dwStartChannel;
    p.bScanEnable = Byte(m_bScanEnable);
    p.bLoopbackDelay = Byte(m_bLoopbackDelay);
    p.bWhitening = Byte(m_bWhitening);
    p.bShowDetailedValues = Byte(m_bShowDetailedValues);
    p.nPatternType = m_nPatternType;
    p.nDirtyTxMode = m_nDirtyTxMode;
    // Percent to millionths: a limit of 0.1 % gives 0.1 / 100 * 1000000 = 1000, the scale on which
    // the report shows the measured BER beside it.
    p.dBerLimit2 = m_dBerLimit / 100.0 * 1000000.0;
    m_editors.To(p.basicRate, p.edr);
}

void BitErrorCheckDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Check(IDC_BER, m_bBer);
    dx.Check(IDC_PER, m_bPer);
    ExchangeList(dx, IDC_HOPPING, m_nHoppingScheme);
    ExchangeList(dx, IDC_PACKET_TYPE, m_nPacketType);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.Text(IDC_LENGTH, m_dwLength);
    dx.Text(IDC_RX_FREQUENCY, m_dwRxFrequency);
    dx.Text(IDC_TX_FREQUENCY, m_dwTxFrequency);
    dx.Text(IDC_TX_LEVEL, m_dTxLevel);
    dx.Text(IDC_PACKETS, m_dwPackets);
    dx.Text(IDC_BER_LIMIT, m_dBerLimit);
    dx.Text(IDC_PER_LIMIT, m_dPerLimit);
    dx.Text(IDC_START_CHANNEL, m_dwStartChannel);
    dx.Text(IDC_STOP_CHANNEL, m_dwStopChannel);
    dx.Check(IDC_SCAN, m_bScanEnable);
    dx.Check(IDC_LOOPBACK_DELAY, m_bLoopbackDelay);
    ExchangeList(dx, IDC_DIRTY_TX, m_nDirtyTxMode);
    dx.Text(IDC_NUMBER_OF_BIT, m_dNumberOfBit);
    dx.Check(IDC_WHITENING, m_bWhitening);
    ExchangeList(dx, IDC_PATTERN, m_nPatternType);
    dx.Check(IDC_DETAILED_VALUES, m_bShowDetailedValues);
    // Stands last because it tests the length that the exchange above has just handled.
    CheckLength(dx, m_dwLength);
}
