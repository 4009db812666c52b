#include "items/br/BitErrorCheck/BitErrorCheckDialog.h"

#include <algorithm>
#include <climits>

#include "items/br/BitErrorCheck/BitErrorCheckResources.h"
#include "items/br/BitErrorCheck/BitErrorCheckScan.h"
#include "kitbase/ItemFrame.h"
#include "platform/numbers.h"

using namespace biterrorcheck;

namespace {

const dirtytx::EditorIds kEditorIds = {
    {IDD_BASIC_SINGLE, IDC_DT_DRIFT, IDC_DT_SYMBOL_ERROR, IDC_DT_MODULATION_INDEX, IDC_DT_FREQUENCY_OFFSET},
    {IDD_BASIC_TABLE, IDC_DT_DRIFT, dirtytx::kBasicRateSets, IDC_DT_SET_FREQUENCY_OFFSET, IDC_DT_SET_MODULATION_INDEX,
     IDC_DT_SET_SYMBOL_ERROR},
    {IDD_EDR_SINGLE, IDC_DT_DRIFT, IDC_DT_SYMBOL_ERROR, 0, IDC_DT_FREQUENCY_OFFSET},
    {IDD_EDR_TABLE, IDC_DT_DRIFT, dirtytx::kEdrSets, IDC_DT_SET_FREQUENCY_OFFSET, nullptr, IDC_DT_SET_SYMBOL_ERROR},
};

int Flag(uint8_t value) { return value ? 1 : 0; }
uint8_t Byte(int value) { return value ? 1 : 0; }

// A whole number typed into an edit, read without the exchange's message:
// false for a text that is none.
bool ReadUnsigned(const platform::DialogControls& c, int id, UINT& value) {
    CString text = c.GetText(id);
    text.Trim();
    const char* end = nullptr;
    const double number = platform::ParseDouble(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || number < 0.0 || number > 4294967295.0) return false;
    value = static_cast<UINT>(number);
    return true;
}

}  // namespace

BitErrorCheckDialog::BitErrorCheckDialog(HINSTANCE module)
    : Dialog(module, IDD_CONFIGURATION), m_editors(module, kEditorIds) {}

void BitErrorCheckDialog::From(const BitErrorCheckParam& p) {
    m_bBer = (p.dwSelectedTests & kBerTest) ? 1 : 0;
    m_bPer = (p.dwSelectedTests & kPerTest) ? 1 : 0;
    m_nHoppingScheme = p.nHoppingScheme;
    m_nPacketType = p.nPacketType;
    m_strDescription = kitbase::FieldText(p.szDescription, sizeof p.szDescription);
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
    m_dNumberOfBit = static_cast<double>(static_cast<UINT>(m_dwLength * m_dwPackets * 8u));
    m_editors.From(p.basicRate, p.edr);
}

void BitErrorCheckDialog::To(BitErrorCheckParam& p) const {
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
    p.dwChannelCount = m_dwStartChannel;
    p.bScanEnable = Byte(m_bScanEnable);
    p.bLoopbackDelay = Byte(m_bLoopbackDelay);
    p.bWhitening = Byte(m_bWhitening);
    p.bShowDetailedValues = Byte(m_bShowDetailedValues);
    p.nPatternType = m_nPatternType;
    p.nDirtyTxMode = m_nDirtyTxMode;
    p.dBerLimit2 = m_dBerLimit / 100.0 * 1000000.0;
    m_editors.To(p.basicRate, p.edr);
}

int BitErrorCheckDialog::ChosenPacketType() {
    const int chosen = Controls().GetCurSel(IDC_PACKET_TYPE);
    return chosen >= 0 ? chosen : m_nPacketType;
}

void BitErrorCheckDialog::DoDataExchange(platform::DataExchange& dx) {
    platform::DialogControls& c = Controls();
    // A stored list value the list does not offer stays until the operator
    // chooses an entry.
    const auto list = [&](int id, int& value) {
        if (!dx.m_bSaveAndValidate || c.GetCurSel(id) >= 0) dx.ListIndex(id, value);
    };
    dx.Check(IDC_BER, m_bBer);
    dx.Check(IDC_PER, m_bPer);
    list(IDC_HOPPING, m_nHoppingScheme);
    list(IDC_PACKET_TYPE, m_nPacketType);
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
    list(IDC_DIRTY_TX, m_nDirtyTxMode);
    dx.Text(IDC_NUMBER_OF_BIT, m_dNumberOfBit);
    dx.Check(IDC_WHITENING, m_bWhitening);
    list(IDC_PATTERN, m_nPatternType);
    dx.Check(IDC_DETAILED_VALUES, m_bShowDetailedValues);
    if (!dx.m_bSaveAndValidate) return;
    if (const PacketType* packet = PacketOf(m_nPacketType)) {
        const int length = static_cast<int>(std::min<UINT>(m_dwLength, INT_MAX));
        dx.MinMax(IDC_LENGTH, length, 0, static_cast<int>(packet->maxLength));
    }
}

// The enabling rules follow the lists and boxes as they stand; the number
// of bits follows the length and the packets as typed, read without the
// exchange's messages (a number half typed leaves it as it was).
void BitErrorCheckDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    const bool singleFrequency = c.GetCurSel(IDC_HOPPING) >= kSingleFrequency;
    for (int id : {IDC_TX_FREQUENCY, IDC_SCAN, IDC_DETAILED_VALUES, IDC_START_LABEL, IDC_STOP_LABEL})
        c.Enable(id, singleFrequency);
    if (!singleFrequency) c.SetCheck(IDC_SCAN, 0);
    const bool scan = c.GetCheck(IDC_SCAN) != 0;
    c.Enable(IDC_RX_FREQUENCY, singleFrequency && !scan);
    for (int id : {IDC_START_CHANNEL, IDC_START_LABEL, IDC_STOP_CHANNEL, IDC_STOP_LABEL, IDC_DETAILED_VALUES})
        c.Enable(id, scan);
    if (!scan) c.SetCheck(IDC_DETAILED_VALUES, 0);
    const int mode = c.GetCurSel(IDC_DIRTY_TX);
    c.Enable(IDC_EDIT_TABLE, mode == dirtytx::kUserTable);
    c.Enable(IDC_EDIT_SINGLE, mode == dirtytx::kSingleValues);
    UINT length = 0;
    UINT packets = 0;
    if (ReadUnsigned(c, IDC_LENGTH, length) && ReadUnsigned(c, IDC_PACKETS, packets)) {
        // In 32 bits, as the tester counts.
        m_dNumberOfBit = static_cast<double>(static_cast<UINT>(length * packets * 8u));
        c.SetText(IDC_NUMBER_OF_BIT, platform::FormatCString("%.15g", m_dNumberOfBit).c_str());
    }
}

void BitErrorCheckDialog::OnCommand(int id) {
    switch (id) {
    case IDC_SCAN: Invalidate(); break;
    case IDC_EDIT_TABLE: m_editors.EditTable(IsEdrPacket(ChosenPacketType())); break;
    case IDC_EDIT_SINGLE: m_editors.EditSingleValues(IsEdrPacket(ChosenPacketType())); break;
    default: break;
    }
    Dialog::OnCommand(id);
}

void BitErrorCheckDialog::OnSelChange(int id) {
    if (id == IDC_PACKET_TYPE) OnPacketTypeChosen();
    else if (id == IDC_HOPPING || id == IDC_DIRTY_TX) Invalidate();
}

void BitErrorCheckDialog::OnEditChange(int id) {
    if (id == IDC_LENGTH || id == IDC_PACKETS) Invalidate();
}

// The length becomes the new packet type's maximum, whatever it was; the
// length is checked only by OK, so no message comes here.
void BitErrorCheckDialog::OnPacketTypeChosen() {
    const PacketType* packet = PacketOf(Controls().GetCurSel(IDC_PACKET_TYPE));
    if (!packet) return;
    Controls().SetText(IDC_LENGTH, platform::FormatCString("%u", packet->maxLength).c_str());
    Invalidate();
}
