/*
 * Carries the item's parameter block through its configuration dialog and derives the packet and
 * bit counts the measurement works with. From fills the members and the two value editors,
 * DoDataExchange ties the members to the controls, and To writes the members back into a block.
 * While the dialog is open, choosing a mode writes its presets into members and controls, and the
 * other handlers request a repaint where something depends on the change. OnPaint is where the
 * counts are recomputed and dependent controls are enabled, so a handler that changes an input of
 * that rule has to invalidate the window.
 */
#include "items/edr/HighrateThreshold/HighrateThresholdDialog.h"

#include <cmath>

#include "items/br/DirtyTransmitter/LoopbackDialog.h"
#include "items/edr/HighrateThreshold/HighrateThresholdResources.h"
#include "kitbase/ItemFrame.h"
#include "platform/numbers.h"

using namespace highratethreshold;

namespace {

// What choosing a measurement mode sets.
struct ModePreset {
    double txLevel;
    // Bits aimed at by the early-exit pass. They count towards totalTarget, because the full
    // passes measure only the packets that are still missing.
    double earlyExitTarget;   // bits
    double totalTarget;       // bits
    int dirtyTransmitter;
};
// Indexed by MeasurementMode, so the rows must keep the order of that enum. The last row has equal
// targets: both packet counts come out the same, and no packets are missing after the early-exit
// pass.
constexpr ModePreset kModePresets[kModes] = {
    {-70.0, 1600000.0, 16000000.0, dirtytx::kTesterTable},
    {-60.0, 8000000.0, 160000000.0, dirtytx::kOff},
    {-20.0, 1600000.0, 1600000.0, dirtytx::kOff},
};

// The packets that reach a bit target: one more than the quotient, also
// when the target is an exact multiple.
UINT PacketsFor(double target, uint32_t bitsPerPacket) {
    // With 1000 bits per packet, a target of 1600000 gives 1601 packets, and so does 1600500. The
    // caller must rule out 0 bits per packet.
    const double packets = std::floor(target / bitsPerPacket + 1.0);
    // Written as a negated comparison so that a NaN ends here as well as a negative count; neither
    // may reach the cast below.
    if (!(packets >= 0.0)) return 0;
    // Converting a double beyond the 32-bit range to an unsigned integer is undefined, so larger
    // counts stop at the highest value.
    return packets > 4294967295.0 ? 0xFFFFFFFFu : static_cast<UINT>(packets);
}

// Fifteen significant digits keep the bit targets free of an exponent: 160000000 appears as typed,
// not as 1.6e+08.
CString Shown(double value) { return CString(platform::FormatCString("%.15g", value).c_str()); }
CString Shown(UINT value) { return CString(platform::FormatCString("%u", value).c_str()); }

}  // namespace

HighrateThresholdDialog::HighrateThresholdDialog(HINSTANCE module)
    : Dialog(module, IDD_CONFIGURATION), m_singleValues(module, kSingleValuesIds), m_userTable(module, kUserTableIds) {
    // Until the block's values arrive.
    m_singleValues.m_nDrift = -1;
}

// Any nonzero flag byte becomes 1, so a block read raw from a file yields plain check box states.
void HighrateThresholdDialog::From(const HighrateThresholdParam& p) {
    m_bBerSelected = p.bBerSelected ? 1 : 0;
    m_bPerSelected = p.bPerSelected ? 1 : 0;
    m_bLoopbackDelay = p.bLoopbackDelay ? 1 : 0;
    m_bWhitening = p.bWhitening ? 1 : 0;
    m_nDirtyTransmitter = p.nDirtyTransmitter;
    m_nHoppingScheme = p.nHoppingScheme;
    m_nPacketType = p.nPacketType;
    m_nPatternType = p.nPatternType;
    m_nMeasurementMode = p.nMeasurementMode;
    m_dTxLevel = p.dTxLevel;
    m_dSensitivityEarlyLimit = p.dSensitivityEarlyLimit;
    m_dSensitivityLimit = p.dSensitivityLimit;
    m_dFloorEarlyLimit = p.dFloorEarlyLimit;
    m_dFloorLimit = p.dFloorLimit;
    m_dMaxInputLimit = p.dMaxInputLimit;
    m_dEarlyExitTarget = p.dEarlyExitTarget;
    m_dTotalTarget = p.dTotalTarget;
    for (int pair = 0; pair < kPairs; ++pair) {
        m_adwTxFrequency[pair] = p.adwTxFrequency[pair];
        m_adwRxFrequency[pair] = p.adwRxFrequency[pair];
    }
    // These counts hold only until the first repaint: with a packet type from the list, OnPaint
    // replaces them by counts computed from the targets.
    m_dwPackets = p.dwPackets;
    m_dwEarlyExitPackets = p.dwEarlyExitPackets;
    m_dwNumberOfBits = p.dwNumberOfBits;
    m_dwEarlyExitBits = p.dwEarlyExitBits;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    m_singleValues.m_nDrift = p.edr.nSingleDrift;
    m_singleValues.m_dFrequencyOffset = p.edr.dSingleFrequencyOffset;
    m_singleValues.m_dSymbolError = p.edr.dSingleSymbolError;
    m_userTable.m_nDrift = p.edr.nTableDrift;
    // Sets are numbered from 1 with an inclusive bound, so the arrays on both sides need kEdrSets
    // + 1 elements.
    for (int k = 1; k <= dirtytx::kEdrSets; ++k) {
        m_userTable.m_adFrequencyOffset[k] = p.edr.adTableFrequencyOffset[k];
        m_userTable.m_adSymbolError[k] = p.edr.adTableSymbolError[k];
    }
}

// Fields that the dialog does not carry keep what p already holds, so p should be the block that
// was given to From, not a blank one.
void HighrateThresholdDialog::To(HighrateThresholdParam& p) const {
    p.bBerSelected = m_bBerSelected ? 1 : 0;
    p.bPerSelected = m_bPerSelected ? 1 : 0;
    p.bLoopbackDelay = m_bLoopbackDelay ? 1 : 0;
    p.bWhitening = m_bWhitening ? 1 : 0;
    p.nDirtyTransmitter = m_nDirtyTransmitter;
    p.nHoppingScheme = m_nHoppingScheme;
    p.nPacketType = m_nPacketType;
    p.nPatternType = m_nPatternType;
    p.nMeasurementMode = m_nMeasurementMode;
    p.dTxLevel = m_dTxLevel;
    p.dSensitivityEarlyLimit = m_dSensitivityEarlyLimit;
    p.dSensitivityLimit = m_dSensitivityLimit;
    p.dFloorEarlyLimit = m_dFloorEarlyLimit;
    p.dFloorLimit = m_dFloorLimit;
    p.dMaxInputLimit = m_dMaxInputLimit;
    p.dEarlyExitTarget = m_dEarlyExitTarget;
    p.dTotalTarget = m_dTotalTarget;
    for (int pair = 0; pair < kPairs; ++pair) {
        p.adwTxFrequency[pair] = m_adwTxFrequency[pair];
        p.adwRxFrequency[pair] = m_adwRxFrequency[pair];
    }
    p.dwPackets = m_dwPackets;
    p.dwEarlyExitPackets = m_dwEarlyExitPackets;
    p.dwNumberOfBits = m_dwNumberOfBits;
    p.dwEarlyExitBits = m_dwEarlyExitBits;
    // At most 39 characters: the field keeps its terminator.
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
    p.edr.nSingleDrift = m_singleValues.m_nDrift;
    p.edr.dSingleFrequencyOffset = m_singleValues.m_dFrequencyOffset;
    p.edr.dSingleSymbolError = m_singleValues.m_dSymbolError;
    p.edr.nTableDrift = m_userTable.m_nDrift;
    // Same numbering as in From; element 0 of both tables stays as the block has it.
    for (int k = 1; k <= dirtytx::kEdrSets; ++k) {
        p.edr.adTableFrequencyOffset[k] = m_userTable.m_adFrequencyOffset[k];
        p.edr.adTableSymbolError[k] = m_userTable.m_adSymbolError[k];
    }
}

void HighrateThresholdDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Check(IDC_BER, m_bBerSelected);
    dx.Check(IDC_PER, m_bPerSelected);
    dx.Check(IDC_LOOPBACK_DELAY, m_bLoopbackDelay);
    dx.Check(IDC_WHITENING, m_bWhitening);
    dx.ListIndex(IDC_DIRTY_TX, m_nDirtyTransmitter);
    dx.ListIndex(IDC_HOPPING, m_nHoppingScheme);
    dx.ListIndex(IDC_PACKET_TYPE, m_nPacketType);
    dx.ListIndex(IDC_PATTERN, m_nPatternType);
    // Names just the first button of the group; the member is the index of the chosen one, which
    // has to match MeasurementMode.
    dx.Radio(IDC_MODE[0], m_nMeasurementMode);
    dx.Text(IDC_TX_LEVEL, m_dTxLevel);
    dx.Text(IDC_SENSITIVITY_EARLY_LIMIT, m_dSensitivityEarlyLimit);
    dx.Text(IDC_FLOOR_EARLY_LIMIT, m_dFloorEarlyLimit);
    dx.Text(IDC_SENSITIVITY_LIMIT, m_dSensitivityLimit);
    dx.Text(IDC_FLOOR_LIMIT, m_dFloorLimit);
    dx.Text(IDC_MAX_INPUT_LIMIT, m_dMaxInputLimit);
    dx.Text(IDC_EARLY_EXIT_TARGET, m_dEarlyExitTarget);
    dx.Text(IDC_TOTAL_TARGET, m_dTotalTarget);
    for (int pair = 0; pair < kPairs; ++pair) {
        dx.Text(IDC_TX_FREQUENCY[pair], m_adwTxFrequency[pair]);
        dx.Text(IDC_RX_FREQUENCY[pair], m_adwRxFrequency[pair]);
    }
    dx.Text(IDC_EARLY_EXIT_PACKETS, m_dwEarlyExitPackets);
    dx.Text(IDC_EARLY_EXIT_BITS, m_dwEarlyExitBits);
    dx.Text(IDC_PACKETS, m_dwPackets);
    dx.Text(IDC_BITS, m_dwNumberOfBits);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
}

void HighrateThresholdDialog::Show(int id, const CString& text) {
    // OnPaint calls this at every repaint, and a change of the packet count requests another
    // repaint. Skipping equal texts lets that cycle end once the shown counts are right.
    if (Controls().GetText(id) != text) Controls().SetText(id, text.c_str());
}

// The rule runs at every repaint, so it reads the controls without the
// exchange's messages: a text that is not a number keeps the last valid
// value until OK names it. A list index outside its entries leaves what
// depends on it as it is.
void HighrateThresholdDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    const int mode = c.GetCurSel(IDC_DIRTY_TX);
    if (mode >= dirtytx::kOff && mode <= dirtytx::kSingleValues) {
        // Each editor opens only in the mode that uses its values; the values themselves are kept
        // when the mode changes.
        c.Enable(IDC_EDIT_TABLE, mode == dirtytx::kUserTable);
        c.Enable(IDC_EDIT_SINGLE, mode == dirtytx::kSingleValues);
    }
    const int hopping = c.GetCurSel(IDC_HOPPING);
    if (hopping >= 0 && hopping <= kSingleFrequency) {
        for (int pair = 0; pair < kPairs; ++pair) {
            // With the other schemes even the first pair's frequencies are closed, and the
            // evaluation skips the second and third pair.
            c.Enable(IDC_TX_FREQUENCY[pair], hopping == kSingleFrequency);
            c.Enable(IDC_RX_FREQUENCY[pair], hopping == kSingleFrequency);
        }
    }
    // The targets are read back from the controls, so a preset must be in the controls before the
    // repaint or the old text would win.
    dirtytx::ReadQuietly(c, IDC_EARLY_EXIT_TARGET, m_dEarlyExitTarget);
    dirtytx::ReadQuietly(c, IDC_TOTAL_TARGET, m_dTotalTarget);
    const uint32_t bitsPerPacket = BitsPerPacket(c.GetCurSel(IDC_PACKET_TYPE));
    // An index outside the list gives 0 bits, which would be a division by zero in PacketsFor; the
    // counts stay as they are.
    if (bitsPerPacket == 0) return;
    m_dwEarlyExitPackets = PacketsFor(m_dEarlyExitTarget, bitsPerPacket);
    m_dwPackets = PacketsFor(m_dTotalTarget, bitsPerPacket);
    // The bits follow from the whole packets, not from the target: 1601 packets of 1000 bits are
    // 1601000 bits. The evaluation divides the accumulated bit errors by this number, so it must
    // remain the product of packet count and packet size.
    m_dwNumberOfBits = m_dwPackets * bitsPerPacket;
    m_dwEarlyExitBits = m_dwEarlyExitPackets * bitsPerPacket;
    Show(IDC_EARLY_EXIT_PACKETS, Shown(m_dwEarlyExitPackets));
    Show(IDC_PACKETS, Shown(m_dwPackets));
    Show(IDC_BITS, Shown(m_dwNumberOfBits));
    Show(IDC_EARLY_EXIT_BITS, Shown(m_dwEarlyExitBits));
}

// Needs a mode from 0 to kModes - 1, as the table is read unchecked; the loop in OnCommand
// provides that. Values typed earlier for the level and the targets are overwritten, while the
// limits stay.
void HighrateThresholdDialog::OnModeChosen(int mode) {
    const ModePreset& preset = kModePresets[mode];
    m_dTxLevel = preset.txLevel;
    m_dEarlyExitTarget = preset.earlyExitTarget;
    m_dTotalTarget = preset.totalTarget;
    m_nDirtyTransmitter = preset.dirtyTransmitter;
    Show(IDC_TX_LEVEL, Shown(m_dTxLevel));
    Show(IDC_EARLY_EXIT_TARGET, Shown(m_dEarlyExitTarget));
    Show(IDC_TOTAL_TARGET, Shown(m_dTotalTarget));
    if (Controls().GetCurSel(IDC_DIRTY_TX) != m_nDirtyTransmitter) Controls().SetCurSel(IDC_DIRTY_TX, m_nDirtyTransmitter);
    // The repaint derives the counts from the new targets and sets the editor buttons for the new
    // transmitter mode, so it comes after the controls are written.
    Invalidate();
}

void HighrateThresholdDialog::OnCommand(int id) {
    for (int mode = 0; mode < kModes; ++mode)
        if (id == IDC_MODE[mode]) OnModeChosen(mode);
    // The editors keep their values in their own members; the block gets them only when To runs.
    if (id == IDC_EDIT_TABLE) m_userTable.DoModal();
    else if (id == IDC_EDIT_SINGLE) m_singleValues.DoModal();
    // Every id goes on to the base class, including those handled above.
    Dialog::OnCommand(id);
}

void HighrateThresholdDialog::OnSelChange(int id) {
    // These are the three lists OnPaint reads; the pattern list affects no other control.
    if (id == IDC_DIRTY_TX || id == IDC_PACKET_TYPE || id == IDC_HOPPING) Invalidate();
}

void HighrateThresholdDialog::OnEditChange(int id) {
    // A text put into the packet count is replaced at the repaint by the count computed from the
    // target.
    if (id == IDC_PACKETS) Invalidate();
}
