/*
 * Moves the EDR test set's settings between a HighrateParams block and the controls of two
 * dialogs. From copies the block into members, DoDataExchange ties the members to controls, and To
 * copies them back, so a new setting needs a line in all three. The configuration dialog holds the
 * limit dialog as a member and passes From and To on to it, so one pair of calls carries the
 * limits as well. From has to come before To, because To writes its whole set of fields, edited or
 * not.
 */
#include "items/combined/Highrate/HighrateDialog.h"

#include "items/combined/Highrate/HighrateResources.h"

using namespace highrate;

namespace {

// The largest payload of each packet type, which becomes the length.
constexpr UINT kMaximumPayload[] = {54, 367, 679, 83, 552, 1021};

using combined::dialogfields::Byte;
using combined::dialogfields::Flag;

}  // namespace

PatternDialog::PatternDialog(HINSTANCE module) : Dialog(module, IDD_PATTERN) {}

// ---- limits ----

EDRTestLimitDialog::EDRTestLimitDialog(HINSTANCE module) : Dialog(module, IDD_LIMITS) {
    // The two callbacks let the base class save and restore this dialog's members through a
    // HighrateParams. Only fields that both To and From copy can survive that round trip, so a
    // member left out of either one is not kept.
    KeepUnlessOkThrough<HighrateParams>([this](HighrateParams& p) { To(p); },
                                        [this](const HighrateParams& p) { From(p); });
}

// The DEVM fields have an upper bound only, which is how the evaluation tests them; the other
// limits come in low and high pairs.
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

// Mirrors From field by field and leaves the rest of p untouched, so the caller can hand in a
// block that already holds other settings.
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
    // The span is kept as a list position, not as a number of bits. PowerSpanBits and PowerPoints
    // use it as a table index from 0 to 6, so the list entries must keep the tables' order:
    // position 2 stands for 156 bits.
    dx.ListIndex(IDC_POWER_SPAN, m_nSpanPower);
    dx.Text(IDC_MODULATION_START, m_dStartPointModulation);
    // Same positions as the power span, but looked up in a table of its own: position 3 gives 313
    // bits here and 312 for the power graphic.
    dx.ListIndex(IDC_MODULATION_SPAN, m_nSpanModulation);
}

// ---- configuration ----

EDRTestDialog::EDRTestDialog(HINSTANCE module)
    : TestSetDialog(module, IDD_CONFIGURATION, {IDC_START_LABEL, IDC_STOP_LABEL, kMaximumPayload}, m_limits, m_pattern),
      m_limits(module),
      m_pattern(module) {}

void EDRTestDialog::From(const HighrateParams& p) {
    // The fields that the base dialog holds are copied there; the lines below add only the
    // switches of this test set's quantities.
    FromShared(p);
    m_bRelativePowerEnabled = Flag(p.bRelativePowerEnabled);
    m_bGfskPowerEnabled = Flag(p.bGfskPowerEnabled);
    m_bDpskPowerEnabled = Flag(p.bDpskPowerEnabled);
    m_bGuardTimeEnabled = Flag(p.bGuardTimeEnabled);
    m_bCfsOmegaIEnabled = Flag(p.bCfsOmegaIEnabled);
    m_bCfsOmegaIOEnabled = Flag(p.bCfsOmegaIOEnabled);
    m_bCfsOmegaOEnabled = Flag(p.bCfsOmegaOEnabled);
    m_bRmsDevmEnabled = Flag(p.bRmsDevmEnabled);
    m_bPeakDevmEnabled = Flag(p.bPeakDevmEnabled);
    // Needed even if the limit dialog is never opened: To copies its members back regardless, and
    // without this line they would overwrite the block's limits with their initial zeros.
    m_limits.From(p);
}

// The run state (channel counter, graphics flags) stays as it is.
void EDRTestDialog::To(HighrateParams& p) const {
    ToShared(p);
    p.bRelativePowerEnabled = Byte(m_bRelativePowerEnabled);
    p.bGfskPowerEnabled = Byte(m_bGfskPowerEnabled);
    p.bDpskPowerEnabled = Byte(m_bDpskPowerEnabled);
    p.bGuardTimeEnabled = Byte(m_bGuardTimeEnabled);
    p.bCfsOmegaIEnabled = Byte(m_bCfsOmegaIEnabled);
    p.bCfsOmegaIOEnabled = Byte(m_bCfsOmegaIOEnabled);
    p.bCfsOmegaOEnabled = Byte(m_bCfsOmegaOEnabled);
    p.bRmsDevmEnabled = Byte(m_bRmsDevmEnabled);
    p.bPeakDevmEnabled = Byte(m_bPeakDevmEnabled);
    // Runs whether or not the limit dialog was opened, and then writes back the values that From
    // put there.
    m_limits.To(p);
}

// The limits and graphic spans are missing here because m_limits exchanges them with its own
// controls. Members not declared in this class, such as the packet type, belong to the base
// dialog.
void EDRTestDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.ListIndex(IDC_TEST_MODE, m_nTestModeType);
    dx.ListIndex(IDC_HOPPING, m_nHoppingScheme);
    // The position in this list selects the payload limit, the DEVM limits and the packet length,
    // so its order is fixed. Position 4, for example, has a largest payload of 552, is judged by
    // the d8 limits since it is not below 3, and counts as a three-slot packet since 4 % 3 is 1.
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
