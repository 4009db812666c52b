#include "items/combined/Basicsuite/BasicsuiteDialog.h"

#include <iterator>

#include "items/combined/Basicsuite/BasicsuiteLayout.h"
#include "items/combined/Basicsuite/BasicsuiteResources.h"
#include "items/combined/ScanCurves/DialogChannels.h"
#include "kitbase/ItemFrame.h"

using namespace basicsuite;

namespace {

constexpr int kTxTest = 1;
constexpr int kStaticPrbs = 4;
constexpr int kDynamicPrbs = 5;
constexpr int kSingleChannel = 1;
// The largest payload of each packet type, which becomes the length.
constexpr UINT kMaximumPayload[] = {27, 183, 339};

// The order in which the dialogs take their entries at OK, which is the
// order in which a wrong entry is reported.
constexpr Quantity kBoxOrder[] = {AvgFrequencyDeviation, FrequencyAccuracy, FrequencyDrift, LeakagePower, MaxDriftRate,
                                  MaxFrequencyDeviation, MinFrequencyDeviation, NominalPower, PacketTiming, PeakPower};
constexpr Quantity kLimitOrder[] = {AvgFrequencyDeviation, FrequencyAccuracy, FrequencyDrift, LeakagePower,
                                    MaxDriftRate, MaxFrequencyDeviation, MinFrequencyDeviation, NominalPower,
                                    PeakPower, PacketTiming};
static_assert(std::size(kBoxOrder) == kQuantities && std::size(kLimitOrder) == kQuantities);

int Flag(uint8_t value) { return value ? 1 : 0; }
uint8_t Byte(int value) { return value ? 1 : 0; }

}  // namespace

PatternDialog::PatternDialog(HINSTANCE module) : Dialog(module, IDD_PATTERN) {}

// ---- limits ----

BTTestLimit::BTTestLimit(HINSTANCE module) : Dialog(module, IDD_LIMITS) {}

void BTTestLimit::From(const BasicsuiteParams& p) {
    for (int q = 0; q < kQuantities; ++q) {
        m_dLow[q] = p.*kLimitFields[q].low;
        m_dHigh[q] = p.*kLimitFields[q].high;
    }
    m_dStartPointPower = p.dStartPointPower;
    m_dStartPointModulation = p.dStartPointModulation;
    m_nSpanPower = p.nSpanPower;
    m_nSpanModulation = p.nSpanModulation;
}

void BTTestLimit::To(BasicsuiteParams& p) const {
    for (int q = 0; q < kQuantities; ++q) {
        p.*kLimitFields[q].low = m_dLow[q];
        p.*kLimitFields[q].high = m_dHigh[q];
    }
    p.dStartPointPower = m_dStartPointPower;
    p.dStartPointModulation = m_dStartPointModulation;
    p.nSpanPower = m_nSpanPower;
    p.nSpanModulation = m_nSpanModulation;
}

void BTTestLimit::DoDataExchange(platform::DataExchange& dx) {
    for (Quantity q : kLimitOrder) {
        dx.Text(IDC_LIMIT_LOW[q], m_dLow[q]);
        dx.Text(IDC_LIMIT_HIGH[q], m_dHigh[q]);
    }
    dx.Text(IDC_MODULATION_START, m_dStartPointModulation);
    dx.Text(IDC_POWER_START, m_dStartPointPower);
    dx.ListIndex(IDC_MODULATION_SPAN, m_nSpanModulation);
    dx.ListIndex(IDC_POWER_SPAN, m_nSpanPower);
}

// ---- configuration ----

BasicsuiteDialog::BasicsuiteDialog(HINSTANCE module)
    : Dialog(module, IDD_CONFIGURATION), m_limits(module), m_pattern(module) {}

void BasicsuiteDialog::From(const BasicsuiteParams& p) {
    for (int q = 0; q < kQuantities; ++q) m_bTest[q] = Selected(p, static_cast<Quantity>(q)) ? 1 : 0;
    m_bIncludingGraphics = Flag(p.bIncludingGraphics);
    m_bChannelScan = Flag(p.bChannelScan);
    m_bAverageIncluded = Flag(p.bAverageIncluded);
    m_bMaximumIncluded = Flag(p.bMaximumIncluded);
    m_bMinimumIncluded = Flag(p.bMinimumIncluded);
    m_bShowDetailedValues = Flag(p.bShowDetailedValues);
    m_nHoppingScheme = p.nHoppingScheme;
    m_nPacketType = p.nPacketType;
    m_nMeasureMode = p.nMeasureMode;
    m_nDataPatternType = p.nDataPatternType;
    m_nTestModeType = p.nTestModeType;
    m_strDescription = kitbase::FieldText(p.szDescription, sizeof p.szDescription);
    m_dwDisplayChannel = p.dwDisplayChannel;
    m_dwRxFrequency = p.dwRxFrequency;
    m_dwTxFrequency = p.dwTxFrequency;
    m_dwStartChannel = p.dwStartChannel;
    m_dwStopChannel = p.dwStopChannel;
    m_dwAveraging = p.dwAveraging;
    m_dwSequenceTestLength = p.dwSequenceTestLength;
    m_dTxLevel = p.dTxLevel;
    m_limits.From(p);
}

// The run's channel starts at the new start channel; the measurement
// switches, the kept settings and the graphics flags stay as they are.
void BasicsuiteDialog::To(BasicsuiteParams& p) const {
    p.dwSelectedTests = 0;
    for (int q = 0; q < kQuantities; ++q)
        if (m_bTest[q]) p.dwSelectedTests |= 1u << q;
    p.bIncludingGraphics = Byte(m_bIncludingGraphics);
    p.bChannelScan = Byte(m_bChannelScan);
    p.bAverageIncluded = Byte(m_bAverageIncluded);
    p.bMaximumIncluded = Byte(m_bMaximumIncluded);
    p.bMinimumIncluded = Byte(m_bMinimumIncluded);
    p.bShowDetailedValues = Byte(m_bShowDetailedValues);
    p.nHoppingScheme = m_nHoppingScheme;
    p.nPacketType = m_nPacketType;
    p.nMeasureMode = m_nMeasureMode;
    p.nDataPatternType = m_nDataPatternType;
    p.nTestModeType = m_nTestModeType;
    // 39 characters and the terminator.
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
    p.dwDisplayChannel = m_dwDisplayChannel;
    p.dwRxFrequency = m_dwRxFrequency;
    p.dwTxFrequency = m_dwTxFrequency;
    p.dwStartChannel = m_dwStartChannel;
    p.dwStopChannel = m_dwStopChannel;
    p.dwChannelCount = m_dwStartChannel;
    p.dwAveraging = m_dwAveraging;
    p.dwSequenceTestLength = m_dwSequenceTestLength;
    p.dTxLevel = m_dTxLevel;
    m_limits.To(p);
}

void BasicsuiteDialog::DoDataExchange(platform::DataExchange& dx) {
    for (Quantity q : kBoxOrder) dx.Check(IDC_TESTS[q], m_bTest[q]);
    dx.ListIndex(IDC_HOPPING, m_nHoppingScheme);
    dx.ListIndex(IDC_PACKET_TYPE, m_nPacketType);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.Text(IDC_DISPLAY_CHANNEL, m_dwDisplayChannel);
    dx.Text(IDC_RX_FREQUENCY, m_dwRxFrequency);
    dx.Text(IDC_TX_FREQUENCY, m_dwTxFrequency);
    dx.Text(IDC_TX_LEVEL, m_dTxLevel);
    dx.ListIndex(IDC_MEASURE_MODE, m_nMeasureMode);
    dx.Check(IDC_GRAPHICS, m_bIncludingGraphics);
    dx.Check(IDC_CHANNEL_SCAN, m_bChannelScan);
    dx.Text(IDC_START_CHANNEL, m_dwStartChannel);
    dx.Text(IDC_STOP_CHANNEL, m_dwStopChannel);
    dx.Check(IDC_AVERAGE, m_bAverageIncluded);
    dx.Check(IDC_MAXIMUM, m_bMaximumIncluded);
    dx.Check(IDC_MINIMUM, m_bMinimumIncluded);
    dx.Text(IDC_BURSTS, m_dwAveraging);
    dx.ListIndex(IDC_PATTERN, m_nDataPatternType);
    dx.ListIndex(IDC_TEST_MODE, m_nTestModeType);
    dx.Check(IDC_DETAILED_VALUES, m_bShowDetailedValues);
    dx.Text(IDC_SEQUENCE_LENGTH, m_dwSequenceTestLength);
}

// The enabling rules follow the lists and boxes as they stand, without the
// checks of the number fields, which OK applies.
void BasicsuiteDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    const bool scan = c.GetCheck(IDC_CHANNEL_SCAN) != 0;
    const bool singleFrequency = c.GetCurSel(IDC_HOPPING) >= kSingleFrequencyHopping;
    const bool txTest = c.GetCurSel(IDC_TEST_MODE) == kTxTest;
    c.Enable(IDC_DISPLAY_CHANNEL, c.GetCurSel(IDC_MEASURE_MODE) >= kSingleChannel);
    for (int id : {IDC_START_LABEL, IDC_START_CHANNEL, IDC_STOP_LABEL, IDC_STOP_CHANNEL, IDC_DETAILED_VALUES})
        c.Enable(id, scan);
    c.Enable(IDC_TX_FREQUENCY, singleFrequency && !scan);
    c.Enable(IDC_RX_FREQUENCY, singleFrequency && !txTest);
    if (!scan) c.SetCheck(IDC_DETAILED_VALUES, 0);
    if (txTest && c.GetCurSel(IDC_PATTERN) == kDynamicPrbs) {
        // Chosen before the note shows, so a repaint under it finds nothing to say.
        c.SetCurSel(IDC_PATTERN, kStaticPrbs);
        m_pattern.DoModal();
    }
}

void BasicsuiteDialog::OnCommand(int id) {
    if (id == IDC_CHANNEL_SCAN) Invalidate();
    else if (id == IDC_LIMITS) m_limits.DoModal();   // its result is in its values
    Dialog::OnCommand(id);
}

void BasicsuiteDialog::OnSelChange(int id) {
    if (id == IDC_PACKET_TYPE) OnPacketType();
    if (id == IDC_PACKET_TYPE || id == IDC_MEASURE_MODE || id == IDC_HOPPING || id == IDC_TEST_MODE ||
        id == IDC_PATTERN)
        Invalidate();
}

// The length follows the packet type chosen; the operator may change it
// afterwards.
void BasicsuiteDialog::OnPacketType() {
    const int type = Controls().GetCurSel(IDC_PACKET_TYPE);
    if (type < 0 || type >= static_cast<int>(std::size(kMaximumPayload))) return;
    CString length;
    length.Format("%u", kMaximumPayload[type]);
    Controls().SetText(IDC_SEQUENCE_LENGTH, length);
}

bool BasicsuiteDialog::ChannelsFit() {
    const int refused = combined::RefusedChannelField(
        Module(), {IDS_CHANNEL_RANGE, IDS_STOP_BELOW_START},
        {
            {IDC_TX_FREQUENCY, IDS_FIELD_TX_FREQUENCY, m_dwTxFrequency},
            {IDC_RX_FREQUENCY, IDS_FIELD_RX_FREQUENCY, m_dwRxFrequency},
            {IDC_START_CHANNEL, IDS_FIELD_START_CHANNEL, m_dwStartChannel},
            {IDC_STOP_CHANNEL, IDS_FIELD_STOP_CHANNEL, m_dwStopChannel},
            {IDC_DISPLAY_CHANNEL, IDS_FIELD_DISPLAY_CHANNEL, m_dwDisplayChannel},
        },
        m_bChannelScan && m_dwStopChannel < m_dwStartChannel, IDC_STOP_CHANNEL);
    if (refused) GotoDlgCtrl(refused);
    return refused == 0;
}

void BasicsuiteDialog::OnOK() {
    if (UpdateData(true) && ChannelsFit()) EndDialog(IDOK);
}
