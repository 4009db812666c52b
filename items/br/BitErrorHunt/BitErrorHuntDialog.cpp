/*
 * Carries the search item's settings between the parameter block, the dialog's members and its
 * controls. From fills the members before the dialog is shown, DoDataExchange passes them to and
 * from the controls with range checks, and To writes them back after OK. To leaves the block
 * fields it does not handle, such as dwSelectedTests and nScenario, as they were, so it needs the
 * block the dialog was filled from.
 */
#include "items/br/BitErrorHunt/BitErrorHuntDialog.h"

#include <algorithm>
#include <climits>

#include "items/br/BitErrorHunt/BitErrorHuntResources.h"
#include "items/br/BitErrorHunt/BitErrorHuntScan.h"
#include "kitbase/ItemFrame.h"

using namespace biterrorhunt;

namespace {

// Matched by position, so the order must follow the members of LoopbackDialogIds.
const dirtytx::LoopbackDialogIds kDialogIds = {
    IDC_HOPPING,      IDC_PACKET_TYPE, IDC_LENGTH,          IDC_PACKETS,     IDC_NUMBER_OF_BIT, IDC_TX_FREQUENCY,
    IDC_RX_FREQUENCY, IDC_SCAN,        IDC_DETAILED_VALUES, IDC_START_LABEL, IDC_START_CHANNEL, IDC_STOP_LABEL,
    IDC_STOP_CHANNEL, IDC_DIRTY_TX,    IDC_EDIT_TABLE,      IDC_EDIT_SINGLE,
};

// Wider than the result arrays, which end at channel 78, so a channel accepted by the dialog is
// not thereby a valid array index.
constexpr int kLastDialogChannel = 93;

// The block keeps flags as bytes and the check boxes use ints; both directions reduce any nonzero
// value to 1.
int Flag(uint8_t value) { return value ? 1 : 0; }
uint8_t Byte(int value) { return value ? 1 : 0; }

// An unsigned field in the exchange's integer range check.
int AsChecked(UINT value) { return static_cast<int>(std::min<UINT>(value, INT_MAX)); }

}  // namespace

BitErrorHuntDialog::BitErrorHuntDialog(HINSTANCE module)
    : LoopbackDialog(module, IDD_CONFIGURATION, kDialogIds, kEditorIds) {}

void BitErrorHuntDialog::From(const BitErrorHuntParam& p) {
    m_bBer = Flag(p.bBerSelected);
    m_bPer = Flag(p.bPerSelected);
    m_bSearchResult = Flag(p.bSearchResultSelected);
    m_nHoppingScheme = p.nHoppingScheme;
    m_nPacketType = p.nPacketType;
    m_dwPackets = p.dwPackets;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    m_dwLength = p.dwLength;
    m_dwRxFrequency = p.dwRxFrequency;
    m_dwSearchCycles = p.dwSearchCycles;
    m_dSearchValue = p.dSearchValue;
    m_dwTxFrequency = p.dwTxFrequency;
    m_dLowerLevel = p.dLowerLevel;
    m_dUpperLevel = p.dUpperLevel;
    m_dwStartChannel = p.dwStartChannel;
    m_dwStopChannel = p.dwStopChannel;
    m_bScanEnable = Flag(p.bScanEnable);
    m_bLoopbackDelay = Flag(p.bLoopbackDelay);
    m_bWhitening = Flag(p.bWhitening);
    m_nPatternType = p.nPatternType;
    m_bShowDetailedValues = Flag(p.bShowDetailedValues);
    // A stored mode outside kOff to kSingleValues is shown as off, and OK then stores kOff unless
    // another mode is picked.
    const bool knownMode = p.nDirtyTxMode >= dirtytx::kOff && p.nDirtyTxMode <= dirtytx::kSingleValues;
    m_nDirtyTxMode = knownMode ? p.nDirtyTxMode : dirtytx::kOff;
    // Recomputed from the length and packet count copied above, not taken from the block's
    // dNumberOfBit, which To does not write either.
    m_dNumberOfBit = dirtytx::NumberOfBits(m_dwLength, m_dwPackets);
    m_editors.From(p.basicRate, p.edr);
}

void BitErrorHuntDialog::To(BitErrorHuntParam& p) const {
    p.bBerSelected = Byte(m_bBer);
    p.bPerSelected = Byte(m_bPer);
    p.bSearchResultSelected = Byte(m_bSearchResult);
    // 39 characters and the terminator.
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
    p.nHoppingScheme = m_nHoppingScheme;
    p.dwPackets = m_dwPackets;
    p.dwLength = m_dwLength;
    p.nPacketType = m_nPacketType;
    p.dwRxFrequency = m_dwRxFrequency;
    p.dwSearchCycles = m_dwSearchCycles;
    p.dSearchValue = m_dSearchValue;
    p.dwTxFrequency = m_dwTxFrequency;
    p.dLowerLevel = m_dLowerLevel;
    p.dUpperLevel = m_dUpperLevel;
    p.dwStartChannel = m_dwStartChannel;
    p.dwStopChannel = m_dwStopChannel;
    // The run's channel goes back to Start, as the old one may lie outside the new range.
    p.dwChannelCount = m_dwStartChannel;
    p.bScanEnable = Byte(m_bScanEnable);
    p.bLoopbackDelay = Byte(m_bLoopbackDelay);
    p.bWhitening = Byte(m_bWhitening);
    p.bShowDetailedValues = Byte(m_bShowDetailedValues);
    p.nPatternType = m_nPatternType;
    p.nDirtyTxMode = m_nDirtyTxMode;
    // Kept in step with the percent value, as the demo takes its BER from this field: 2.5 % gives
    // 25000.
    p.dSearchValue2 = m_dSearchValue / 100.0 * 1000000.0;
    m_editors.To(p.basicRate, p.edr);
}

void BitErrorHuntDialog::DoDataExchange(platform::DataExchange& dx) {
    // The four channel fields share one range. AsChecked caps large entries, so 3000000000 is
    // checked as 2147483647 and exceeds the limit instead of turning negative.
    const auto channel = [&](int id, UINT& value) {
        dx.Text(id, value);
        dx.MinMax(id, AsChecked(value), 0, kLastDialogChannel);
    };
    dx.Check(IDC_BER, m_bBer);
    dx.Check(IDC_PER, m_bPer);
    dx.Check(IDC_SEARCH_RESULT, m_bSearchResult);
    ExchangeList(dx, IDC_HOPPING, m_nHoppingScheme);
    ExchangeList(dx, IDC_PACKET_TYPE, m_nPacketType);
    dx.Text(IDC_PACKETS, m_dwPackets);
    dx.MinMax(IDC_PACKETS, AsChecked(m_dwPackets), 1, 40000);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.Text(IDC_LENGTH, m_dwLength);
    channel(IDC_RX_FREQUENCY, m_dwRxFrequency);
    dx.Text(IDC_SEARCH_CYCLES, m_dwSearchCycles);
    dx.MinMax(IDC_SEARCH_CYCLES, AsChecked(m_dwSearchCycles), 1, 100);
    dx.Text(IDC_SEARCH_VALUE, m_dSearchValue);
    // In percent, so the upper bound of 100 corresponds to 1000000 in dSearchValue2.
    dx.MinMax(IDC_SEARCH_VALUE, m_dSearchValue, 0.0, 100.0);
    channel(IDC_TX_FREQUENCY, m_dwTxFrequency);
    dx.Text(IDC_LOWER_LEVEL, m_dLowerLevel);
    dx.Text(IDC_UPPER_LEVEL, m_dUpperLevel);
    channel(IDC_START_CHANNEL, m_dwStartChannel);
    channel(IDC_STOP_CHANNEL, m_dwStopChannel);
    dx.Check(IDC_SCAN, m_bScanEnable);
    dx.Check(IDC_LOOPBACK_DELAY, m_bLoopbackDelay);
    dx.Check(IDC_WHITENING, m_bWhitening);
    ExchangeList(dx, IDC_PATTERN, m_nPatternType);
    dx.Text(IDC_NUMBER_OF_BIT, m_dNumberOfBit);
    dx.Check(IDC_DETAILED_VALUES, m_bShowDetailedValues);
    ExchangeList(dx, IDC_DIRTY_TX, m_nDirtyTxMode);
    // Comes after both the packet type and the length have been exchanged, so the two members hold
    // the values of this pass.
    CheckLength(dx, m_dwLength);
}
