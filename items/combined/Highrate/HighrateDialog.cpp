#include "items/combined/Highrate/HighrateDialog.h"

#include <iterator>

#include "items/combined/Highrate/HighrateResources.h"
#include "items/combined/ScanCurves/DialogChannels.h"
#include "kitbase/ItemFrame.h"

using namespace highrate;

namespace {

constexpr int kStaticPrbs = 4;
constexpr int kSingleChannel = 1;
// The largest payload of each packet type, which becomes the length.
constexpr UINT kMaximumPayload[] = {54, 367, 679, 83, 552, 1021};

int Flag(uint8_t value) { return value ? 1 : 0; }
uint8_t Byte(int value) { return value ? 1 : 0; }

}  // namespace

PatternDialog::PatternDialog(HINSTANCE module) : Dialog(module, IDD_PATTERN) {}

// ---- limits ----

EDRTestLimitDialog::EDRTestLimitDialog(HINSTANCE module) : Dialog(module, IDD_LIMITS) {}

void EDRTestLimitDialog::From(const HighrateParams& p) {
    m_dRelativePowerLow = p.dRelativePowerLow;
    m_dRelativePowerHigh = p.dRelativePowerHigh;
    m_dGuardTimeLow = p.dGuardTimeLow;
    m_dGuardTimeHigh = p.dGuardTimeHigh;
    m_dCfsOmegaILow = p.dCfsOmegaILow;
    m_dCfsOmegaIHigh = p.dCfsOmegaIHigh;
    m_dCfsOmegaIOLow = p.dCfsOmegaIOLow;
    m_dCfsOmegaIOHigh = p.dCfsOmegaIOHigh;
    m_dCfsOmegaOLow = p.dCfsOmegaOLow;
    m_dCfsOmegaOHigh = p.dCfsOmegaOHigh;
    m_dPi4RmsDevmHigh = p.dPi4RmsDevmHigh;
    m_dPi4PeakDevmHigh = p.dPi4PeakDevmHigh;
    m_d8RmsDevmHigh = p.d8RmsDevmHigh;
    m_d8PeakDevmHigh = p.d8PeakDevmHigh;
    m_dStartPointPower = p.dStartPointPower;
    m_nSpanPower = p.nSpanPower;
    m_dStartPointModulation = p.dStartPointModulation;
    m_nSpanModulation = p.nSpanModulation;
}

void EDRTestLimitDialog::To(HighrateParams& p) const {
    p.dRelativePowerLow = m_dRelativePowerLow;
    p.dRelativePowerHigh = m_dRelativePowerHigh;
    p.dGuardTimeLow = m_dGuardTimeLow;
    p.dGuardTimeHigh = m_dGuardTimeHigh;
    p.dCfsOmegaILow = m_dCfsOmegaILow;
    p.dCfsOmegaIHigh = m_dCfsOmegaIHigh;
    p.dCfsOmegaIOLow = m_dCfsOmegaIOLow;
    p.dCfsOmegaIOHigh = m_dCfsOmegaIOHigh;
    p.dCfsOmegaOLow = m_dCfsOmegaOLow;
    p.dCfsOmegaOHigh = m_dCfsOmegaOHigh;
    p.dPi4RmsDevmHigh = m_dPi4RmsDevmHigh;
    p.dPi4PeakDevmHigh = m_dPi4PeakDevmHigh;
    p.d8RmsDevmHigh = m_d8RmsDevmHigh;
    p.d8PeakDevmHigh = m_d8PeakDevmHigh;
    p.dStartPointPower = m_dStartPointPower;
    p.nSpanPower = m_nSpanPower;
    p.dStartPointModulation = m_dStartPointModulation;
    p.nSpanModulation = m_nSpanModulation;
}

void EDRTestLimitDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_RELATIVE_POWER_LOW, m_dRelativePowerLow);
    dx.Text(IDC_RELATIVE_POWER_HIGH, m_dRelativePowerHigh);
    dx.Text(IDC_GUARD_TIME_LOW, m_dGuardTimeLow);
    dx.Text(IDC_GUARD_TIME_HIGH, m_dGuardTimeHigh);
    dx.Text(IDC_CFS_OMEGA_I_LOW, m_dCfsOmegaILow);
    dx.Text(IDC_CFS_OMEGA_I_HIGH, m_dCfsOmegaIHigh);
    dx.Text(IDC_CFS_OMEGA_IO_LOW, m_dCfsOmegaIOLow);
    dx.Text(IDC_CFS_OMEGA_IO_HIGH, m_dCfsOmegaIOHigh);
    dx.Text(IDC_CFS_OMEGA_O_LOW, m_dCfsOmegaOLow);
    dx.Text(IDC_CFS_OMEGA_O_HIGH, m_dCfsOmegaOHigh);
    dx.Text(IDC_PI4_RMS_DEVM, m_dPi4RmsDevmHigh);
    dx.Text(IDC_PI4_PEAK_DEVM, m_dPi4PeakDevmHigh);
    dx.Text(IDC_8DPSK_RMS_DEVM, m_d8RmsDevmHigh);
    dx.Text(IDC_8DPSK_PEAK_DEVM, m_d8PeakDevmHigh);
    dx.Text(IDC_POWER_START, m_dStartPointPower);
    dx.ListIndex(IDC_POWER_SPAN, m_nSpanPower);
    dx.Text(IDC_MODULATION_START, m_dStartPointModulation);
    dx.ListIndex(IDC_MODULATION_SPAN, m_nSpanModulation);
}

// ---- configuration ----

EDRTestDialog::EDRTestDialog(HINSTANCE module)
    : Dialog(module, IDD_CONFIGURATION), m_limits(module), m_pattern(module) {}

void EDRTestDialog::From(const HighrateParams& p) {
    m_nTestModeType = p.nTestModeType;
    m_nHoppingScheme = p.nHoppingScheme;
    m_nPacketType = p.nPacketType;
    m_nDataPatternType = p.nDataPatternType;
    m_dwSequenceTestLength = p.dwSequenceTestLength;
    m_dwTxFrequency = p.dwTxFrequency;
    m_dwRxFrequency = p.dwRxFrequency;
    m_dTxLevel = p.dTxLevel;
    m_bChannelScan = Flag(p.bChannelScan);
    m_dwStartChannel = p.dwStartChannel;
    m_dwStopChannel = p.dwStopChannel;
    m_bShowDetailedValues = Flag(p.bShowDetailedValues);
    m_dwAveraging = p.dwAveraging;
    m_bAverageIncluded = Flag(p.bAverageIncluded);
    m_bMinimumIncluded = Flag(p.bMinimumIncluded);
    m_bMaximumIncluded = Flag(p.bMaximumIncluded);
    m_bRelativePowerEnabled = Flag(p.bRelativePowerEnabled);
    m_bGfskPowerEnabled = Flag(p.bGfskPowerEnabled);
    m_bDpskPowerEnabled = Flag(p.bDpskPowerEnabled);
    m_bGuardTimeEnabled = Flag(p.bGuardTimeEnabled);
    m_bCfsOmegaIEnabled = Flag(p.bCfsOmegaIEnabled);
    m_bCfsOmegaIOEnabled = Flag(p.bCfsOmegaIOEnabled);
    m_bCfsOmegaOEnabled = Flag(p.bCfsOmegaOEnabled);
    m_bRmsDevmEnabled = Flag(p.bRmsDevmEnabled);
    m_bPeakDevmEnabled = Flag(p.bPeakDevmEnabled);
    m_nMeasureMode = p.nMeasureMode;
    m_dwDisplayChannel = p.dwDisplayChannel;
    m_bIncludingGraphics = Flag(p.bIncludingGraphics);
    m_strDescription = kitbase::FieldText(p.szDescription, sizeof p.szDescription);
    m_limits.From(p);
}

// The run state (channel counter, graphics flags) stays as it is.
void EDRTestDialog::To(HighrateParams& p) const {
    p.nTestModeType = m_nTestModeType;
    p.nHoppingScheme = m_nHoppingScheme;
    p.nPacketType = m_nPacketType;
    p.nDataPatternType = m_nDataPatternType;
    p.dwSequenceTestLength = m_dwSequenceTestLength;
    p.dwTxFrequency = m_dwTxFrequency;
    p.dwRxFrequency = m_dwRxFrequency;
    p.dTxLevel = m_dTxLevel;
    p.bChannelScan = Byte(m_bChannelScan);
    p.dwStartChannel = m_dwStartChannel;
    p.dwStopChannel = m_dwStopChannel;
    p.bShowDetailedValues = Byte(m_bShowDetailedValues);
    p.dwAveraging = m_dwAveraging;
    p.bAverageIncluded = Byte(m_bAverageIncluded);
    p.bMinimumIncluded = Byte(m_bMinimumIncluded);
    p.bMaximumIncluded = Byte(m_bMaximumIncluded);
    p.bRelativePowerEnabled = Byte(m_bRelativePowerEnabled);
    p.bGfskPowerEnabled = Byte(m_bGfskPowerEnabled);
    p.bDpskPowerEnabled = Byte(m_bDpskPowerEnabled);
    p.bGuardTimeEnabled = Byte(m_bGuardTimeEnabled);
    p.bCfsOmegaIEnabled = Byte(m_bCfsOmegaIEnabled);
    p.bCfsOmegaIOEnabled = Byte(m_bCfsOmegaIOEnabled);
    p.bCfsOmegaOEnabled = Byte(m_bCfsOmegaOEnabled);
    p.bRmsDevmEnabled = Byte(m_bRmsDevmEnabled);
    p.bPeakDevmEnabled = Byte(m_bPeakDevmEnabled);
    p.nMeasureMode = m_nMeasureMode;
    p.dwDisplayChannel = m_dwDisplayChannel;
    p.bIncludingGraphics = Byte(m_bIncludingGraphics);
    // 39 characters and the terminator.
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
    m_limits.To(p);
}

void EDRTestDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.ListIndex(IDC_TEST_MODE, m_nTestModeType);
    dx.ListIndex(IDC_HOPPING, m_nHoppingScheme);
    dx.ListIndex(IDC_PACKET_TYPE, m_nPacketType);
    dx.ListIndex(IDC_PATTERN, m_nDataPatternType);
    dx.Text(IDC_SEQUENCE_LENGTH, m_dwSequenceTestLength);
    dx.Text(IDC_TX_FREQUENCY, m_dwTxFrequency);
    dx.Text(IDC_RX_FREQUENCY, m_dwRxFrequency);
    dx.Text(IDC_TX_LEVEL, m_dTxLevel);
    dx.Check(IDC_CHANNEL_SCAN, m_bChannelScan);
    dx.Text(IDC_START_CHANNEL, m_dwStartChannel);
    dx.Text(IDC_STOP_CHANNEL, m_dwStopChannel);
    dx.Check(IDC_DETAILED_VALUES, m_bShowDetailedValues);
    dx.Text(IDC_BURSTS, m_dwAveraging);
    dx.Check(IDC_AVERAGE, m_bAverageIncluded);
    dx.Check(IDC_MINIMUM, m_bMinimumIncluded);
    dx.Check(IDC_MAXIMUM, m_bMaximumIncluded);
    dx.Check(IDC_RELATIVE_POWER, m_bRelativePowerEnabled);
    dx.Check(IDC_GFSK_POWER, m_bGfskPowerEnabled);
    dx.Check(IDC_DPSK_POWER, m_bDpskPowerEnabled);
    dx.Check(IDC_GUARD_TIME, m_bGuardTimeEnabled);
    dx.Check(IDC_CFS_OMEGA_I, m_bCfsOmegaIEnabled);
    dx.Check(IDC_CFS_OMEGA_IO, m_bCfsOmegaIOEnabled);
    dx.Check(IDC_CFS_OMEGA_O, m_bCfsOmegaOEnabled);
    dx.Check(IDC_RMS_DEVM, m_bRmsDevmEnabled);
    dx.Check(IDC_PEAK_DEVM, m_bPeakDevmEnabled);
    dx.ListIndex(IDC_MEASURE_MODE, m_nMeasureMode);
    dx.Text(IDC_DISPLAY_CHANNEL, m_dwDisplayChannel);
    dx.Check(IDC_GRAPHICS, m_bIncludingGraphics);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
}

// The enabling rules follow the lists and boxes as they stand, without the
// checks of the number fields, which OK applies.
void EDRTestDialog::OnPaint() {
    platform::DialogControls& c = Controls();
    const bool scan = c.GetCheck(IDC_CHANNEL_SCAN) != 0;
    const bool singleFrequency = c.GetCurSel(IDC_HOPPING) >= kSingleFrequencyHopping;
    const bool txTest = c.GetCurSel(IDC_TEST_MODE) == kTxTest;
    c.Enable(IDC_DISPLAY_CHANNEL, c.GetCurSel(IDC_MEASURE_MODE) == kSingleChannel);
    for (int id : {IDC_START_LABEL, IDC_START_CHANNEL, IDC_STOP_LABEL, IDC_STOP_CHANNEL, IDC_DETAILED_VALUES})
        c.Enable(id, scan);
    if (!scan) c.SetCheck(IDC_DETAILED_VALUES, 0);
    c.Enable(IDC_TX_FREQUENCY, !scan && singleFrequency);
    c.Enable(IDC_RX_FREQUENCY, !txTest && singleFrequency);
    if (txTest && c.GetCurSel(IDC_PATTERN) == kDynamicPrbs) {
        // Chosen before the note shows, so a repaint under it finds nothing to say.
        c.SetCurSel(IDC_PATTERN, kStaticPrbs);
        m_pattern.DoModal();
    }
}

void EDRTestDialog::OnCommand(int id) {
    if (id == IDC_CHANNEL_SCAN) Invalidate();
    else if (id == IDC_LIMITS) m_limits.DoModal();
    Dialog::OnCommand(id);
}

void EDRTestDialog::OnSelChange(int id) {
    if (id == IDC_PACKET_TYPE) OnPacketType();
    else if (id == IDC_MEASURE_MODE || id == IDC_HOPPING || id == IDC_TEST_MODE || id == IDC_PATTERN) Invalidate();
}

// The length follows the packet type chosen; the operator may change it
// afterwards.
void EDRTestDialog::OnPacketType() {
    const int type = Controls().GetCurSel(IDC_PACKET_TYPE);
    if (type < 0 || type >= static_cast<int>(std::size(kMaximumPayload))) return;
    CString length;
    length.Format("%u", kMaximumPayload[type]);
    Controls().SetText(IDC_SEQUENCE_LENGTH, length);
}

bool EDRTestDialog::ChannelsFit() {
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

void EDRTestDialog::OnOK() {
    if (UpdateData(true) && ChannelsFit()) EndDialog(IDOK);
}
