/*
 * Carries the low-energy test settings from a LowsuiteParams block through two dialogs and back.
 * From copies the block into members, DoDataExchange moves values between members and controls,
 * and To writes the members back into a block. The limits dialog is a member of the configuration
 * dialog, so its values last between openings and travel with the outer From and To. While the
 * configuration dialog is open, OnPaint and OnCommand work on the controls alone; the members
 * catch up in OnOK, where UpdateData has to come before FailedCheck. A new setting needs a line in
 * From, To and DoDataExchange alike.
 */
#include "items/combined/Lowsuite/LowsuiteDialogs.h"

#include "items/combined/Lowsuite/Lowsuite.h"
#include "items/combined/Lowsuite/LowsuiteDialogIds.h"
#include "kitbase/ItemFrame.h"
#include "platform/messagebox.h"
#include "platform/strtable.h"

using namespace lowsuite;

namespace {

// These are the boxes the power on/off box stands for. The same four quantities are combined in
// From for m_bPowerOnOff, so a box added here has to be added there too.
constexpr int kPowerBoxes[] = {IDC_NOMINAL_POWER, IDC_LEAKAGE_POWER, IDC_PEAK_POWER, IDC_PEAK_AVG_DIFF};
// One box can stand for several results: the drift box switches three quantities in Enabled, and
// so does the deviation box.
constexpr int kModulationBoxes[] = {IDC_FREQUENCY_ACCURACY, IDC_FREQUENCY_OFFSET, IDC_FREQUENCY_DRIFT,
                                    IDC_FREQUENCY_DEVIATION};
constexpr int kSingleChannelControls[] = {IDC_TX_CHANNEL_LABEL, IDC_TX_CHANNEL};
constexpr int kScanControls[] = {IDC_CHANNEL_START_LABEL, IDC_CHANNEL_START, IDC_CHANNEL_STOP_LABEL, IDC_CHANNEL_STOP,
                                 IDC_DETAILED_VALUES};
// The position of the single channel button in its radio group, and so the value m_nChannelMode
// has for it; From sets 1 for a scan.
constexpr int kSingleChannelMode = 0;
// Inclusive, as are the payload and burst bounds below: channel 39 is accepted, 40 is refused.
constexpr UINT kHighestChannel = 39;
constexpr int kLongestPayload = 255;
constexpr UINT kMostBursts = 999;
// The text fields: the sync word as the tester takes it, the description
// as the block keeps it (39 characters and the terminator).
constexpr size_t kSyncWordField = sizeof(LowsuiteParams::szSyncWord);
constexpr int kDescriptionChars = sizeof(LowsuiteParams::szDescription) - 1;

// Any nonzero byte becomes 1, so the check box members filled from the block hold just 0 or 1.
int Flag(uint8_t value) { return value ? 1 : 0; }
// Tests the value instead of casting it: a plain cast to a byte would turn 256 into 0, while this
// gives 1.
uint8_t Byte(int value) { return value ? 1 : 0; }

// Taking the array by reference lets the compiler deduce its length, so the lists above can grow
// without a count to maintain. It asks the controls and not the members, which are out of date
// while the operator is clicking.
template <size_t N>
bool AnyChecked(const platform::DialogControls& c, const int (&boxes)[N]) {
    for (int id : boxes)
        if (c.GetCheck(id)) return true;
    return false;
}

// The check state comes by value, read once by the caller, so each box gets the same state
// whatever the earlier SetCheck calls bring about.
template <size_t N>
void CheckAll(platform::DialogControls& c, const int (&boxes)[N], int check) {
    for (int id : boxes) c.SetCheck(id, check);
}

}  // namespace

// ---- limits and graphic settings ----

BTLETestLimitDialog::BTLETestLimitDialog(HINSTANCE module) : Dialog(module, IDD_LIMITS) {
    KeepUnlessOkThrough<LowsuiteParams>([this](LowsuiteParams& p) { To(p); },
                                        [this](const LowsuiteParams& p) { From(p); });
}

// Plain copies without conversion or checks. It has to cover the same fields as To, because the
// constructor hands the two to the base as a pair for keeping the values: a field missing from one
// would not survive the round trip.
void BTLETestLimitDialog::From(const LowsuiteParams& p) {
    m_dAvgFreqLow = p.dAvgFreqLow;
    m_dAvgFreqUpp = p.dAvgFreqUpp;
    m_dFreqAccLow = p.dFreqAccLow;
    m_dFreqAccUpp = p.dFreqAccUpp;
    m_dFreqOffLow = p.dFreqOffLow;
    m_dFreqOffUpp = p.dFreqOffUpp;
    m_dFreqDriftLow = p.dFreqDriftLow;
    m_dFreqDriftUpp = p.dFreqDriftUpp;
    m_dInitFreqDriftLow = p.dInitFreqDriftLow;
    m_dInitFreqDriftUpp = p.dInitFreqDriftUpp;
    m_dLeakPowLow = p.dLeakPowLow;
    m_dLeakPowUpp = p.dLeakPowUpp;
    m_dMaxDriftLow = p.dMaxDriftLow;
    m_dMaxDriftUpp = p.dMaxDriftUpp;
    m_dMaxFreqLow = p.dMaxFreqLow;
    m_dMaxFreqUpp = p.dMaxFreqUpp;
    m_dMinFreqLow = p.dMinFreqLow;
    m_dMinFreqUpp = p.dMinFreqUpp;
    m_dNomPowLow = p.dNomPowLow;
    m_dNomPowUpp = p.dNomPowUpp;
    m_dPeakPowLow = p.dPeakPowLow;
    m_dPeakPowUpp = p.dPeakPowUpp;
    // The difference has an upper limit only, which matches LimitsOf, where this quantity reports
    // no lower one.
    m_dDiffUpp = p.dDiffUpp;
    m_dStartPointMod = p.dStartPointMod;
    m_dStartPointPow = p.dStartPointPow;
    m_nLengthMod = p.nLengthMod;
    m_nLengthPow = p.nLengthPow;
}

// Writes the limit and graphic fields and leaves the rest of the block alone. That is why
// BTLETestDialog::To can call it on a block that already holds its own fields.
void BTLETestLimitDialog::To(LowsuiteParams& p) const {
    p.dAvgFreqLow = m_dAvgFreqLow;
    p.dAvgFreqUpp = m_dAvgFreqUpp;
    p.dFreqAccLow = m_dFreqAccLow;
    p.dFreqAccUpp = m_dFreqAccUpp;
    p.dFreqOffLow = m_dFreqOffLow;
    p.dFreqOffUpp = m_dFreqOffUpp;
    p.dFreqDriftLow = m_dFreqDriftLow;
    p.dFreqDriftUpp = m_dFreqDriftUpp;
    p.dInitFreqDriftLow = m_dInitFreqDriftLow;
    p.dInitFreqDriftUpp = m_dInitFreqDriftUpp;
    p.dLeakPowLow = m_dLeakPowLow;
    p.dLeakPowUpp = m_dLeakPowUpp;
    p.dMaxDriftLow = m_dMaxDriftLow;
    p.dMaxDriftUpp = m_dMaxDriftUpp;
    p.dMaxFreqLow = m_dMaxFreqLow;
    p.dMaxFreqUpp = m_dMaxFreqUpp;
    p.dMinFreqLow = m_dMinFreqLow;
    p.dMinFreqUpp = m_dMinFreqUpp;
    p.dNomPowLow = m_dNomPowLow;
    p.dNomPowUpp = m_dNomPowUpp;
    p.dPeakPowLow = m_dPeakPowLow;
    p.dPeakPowUpp = m_dPeakPowUpp;
    p.dDiffUpp = m_dDiffUpp;
    p.dStartPointMod = m_dStartPointMod;
    p.dStartPointPow = m_dStartPointPow;
    p.nLengthMod = m_nLengthMod;
    p.nLengthPow = m_nLengthPow;
}

// The limits are exchanged without a range; only the two start points have one, and they share the
// same bounds.
void BTLETestLimitDialog::DoDataExchange(platform::DataExchange& dx) {
    constexpr double kEarliestBit = -160.0;
    constexpr double kLatestBit = 2182.0;
    dx.Text(IDC_AVG_FREQ_LOW, m_dAvgFreqLow);
    dx.Text(IDC_AVG_FREQ_UPP, m_dAvgFreqUpp);
    dx.Text(IDC_FREQ_ACC_LOW, m_dFreqAccLow);
    dx.Text(IDC_FREQ_ACC_UPP, m_dFreqAccUpp);
    dx.Text(IDC_FREQ_OFF_LOW, m_dFreqOffLow);
    dx.Text(IDC_FREQ_OFF_UPP, m_dFreqOffUpp);
    dx.Text(IDC_FREQ_DRIFT_LOW, m_dFreqDriftLow);
    dx.Text(IDC_FREQ_DRIFT_UPP, m_dFreqDriftUpp);
    dx.Text(IDC_INIT_FREQ_DRIFT_LOW, m_dInitFreqDriftLow);
    dx.Text(IDC_INIT_FREQ_DRIFT_UPP, m_dInitFreqDriftUpp);
    dx.Text(IDC_LEAK_POW_LOW, m_dLeakPowLow);
    dx.Text(IDC_LEAK_POW_UPP, m_dLeakPowUpp);
    dx.Text(IDC_MAX_DRIFT_LOW, m_dMaxDriftLow);
    dx.Text(IDC_MAX_DRIFT_UPP, m_dMaxDriftUpp);
    dx.Text(IDC_MAX_FREQ_LOW, m_dMaxFreqLow);
    dx.Text(IDC_MAX_FREQ_UPP, m_dMaxFreqUpp);
    dx.Text(IDC_MIN_FREQ_LOW, m_dMinFreqLow);
    dx.Text(IDC_MIN_FREQ_UPP, m_dMinFreqUpp);
    dx.Text(IDC_NOM_POW_LOW, m_dNomPowLow);
    dx.Text(IDC_NOM_POW_UPP, m_dNomPowUpp);
    dx.Text(IDC_PEAK_POW_LOW, m_dPeakPowLow);
    dx.Text(IDC_PEAK_POW_UPP, m_dPeakPowUpp);
    dx.Text(IDC_DIFF_UPP, m_dDiffUpp);
    dx.Text(IDC_MOD_START_POINT, m_dStartPointMod);
    // Follows the Text call for the same control, so that the value tested is the one just read
    // from the field, not the one left from before.
    dx.MinMax(IDC_MOD_START_POINT, m_dStartPointMod, kEarliestBit, kLatestBit);
    dx.Text(IDC_POWER_START_POINT, m_dStartPointPow);
    dx.MinMax(IDC_POWER_START_POINT, m_dStartPointPow, kEarliestBit, kLatestBit);
    // The two spans are kept as positions in their lists, not as lengths. Reordering the list
    // entries would change what an already stored block means.
    dx.ListIndex(IDC_MOD_SPAN, m_nLengthMod);
    dx.ListIndex(IDC_POWER_SPAN, m_nLengthPow);
}

// ---- configuration ----

BTLETestDialog::BTLETestDialog(HINSTANCE module)
    : LowEnergyDialog(module, IDD_CONFIGURATION, IDC_SKIP_TEST), m_limits(module) {}

// Expects a filled block. The order matters near the end, where the two on/off members are worked
// out from the quantity flags set above them.
void BTLETestDialog::From(const LowsuiteParams& p) {
    m_nPacketType = p.nPacketType;
    m_nPayloadPattern = p.nPayloadPattern;
    m_nPayloadLength = static_cast<int>(p.dwPayloadLength);
    // The field's size goes along with the text, so reading is bounded by the field and does not
    // depend on a terminator.
    m_strSyncWord = kitbase::FieldText(p.szSyncWord, sizeof p.szSyncWord);
    // Turns the flag into a radio position: 0 selects single channel, any other value the scan at
    // position 1.
    m_nChannelMode = p.bChannelScan ? 1 : 0;
    m_bDetailedValues = Flag(p.bDetailedValues);
    m_dwTxChannel = p.dwTxChannel;
    m_dwChannelStart = p.dwChannelStart;
    m_dwChannelStop = p.dwChannelStop;
    m_dwBursts = p.dwBursts;
    m_bAverage = Flag(p.bAverage);
    m_bMinimum = Flag(p.bMinimum);
    m_bMaximum = Flag(p.bMaximum);
    m_bNominalPower = Flag(p.bNominalPower);
    m_bLeakagePower = Flag(p.bLeakagePower);
    m_bPeakPower = Flag(p.bPeakPower);
    m_bPeakAvgDiff = Flag(p.bPeakAvgDiff);
    m_bFrequencyAccuracy = Flag(p.bFrequencyAccuracy);
    m_bFrequencyOffset = Flag(p.bFrequencyOffset);
    m_bFrequencyDeviation = Flag(p.bFrequencyDeviation);
    m_bFrequencyDrift = Flag(p.bFrequencyDrift);
    m_bGraphics = Flag(p.bGraphics);
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    m_bTcName = Flag(p.bTcName);
    m_bSkipTest = Flag(p.bSkipTest);
    // The on/off states have no field in the block. They are derived here, so a block with only
    // bPeakPower set opens with the power box checked, and To does not write them.
    m_bPowerOnOff = m_bNominalPower || m_bLeakagePower || m_bPeakPower || m_bPeakAvgDiff;
    m_bModulationOnOff = m_bFrequencyAccuracy || m_bFrequencyOffset || m_bFrequencyDeviation || m_bFrequencyDrift;
    m_limits.From(p);
}

// Meant for the time after OK, when FailedCheck has passed the members. Both the single channel
// and the scan range are written whatever the mode, so the values of the mode not chosen are kept
// as well.
void BTLETestDialog::To(LowsuiteParams& p) const {
    p.nPacketType = m_nPacketType;
    p.nPayloadPattern = m_nPayloadPattern;
    // The cast relies on the OK check: the length is then 1 to 255, whereas a negative value would
    // wrap to a huge unsigned one.
    p.dwPayloadLength = static_cast<uint32_t>(m_nPayloadLength);
    kitbase::CopyToField(p.szSyncWord, kSyncWordField, m_strSyncWord);
    // Mode 0 clears the scan flag and any other value sets it, the same split FailedCheck uses to
    // choose which channels to test.
    p.bChannelScan = Byte(m_nChannelMode);
    p.bDetailedValues = Byte(m_bDetailedValues);
    p.dwTxChannel = m_dwTxChannel;
    p.dwChannelStart = m_dwChannelStart;
    p.dwChannelStop = m_dwChannelStop;
    p.dwBursts = m_dwBursts;
    p.bAverage = Byte(m_bAverage);
    p.bMinimum = Byte(m_bMinimum);
    p.bMaximum = Byte(m_bMaximum);
    p.bNominalPower = Byte(m_bNominalPower);
    p.bLeakagePower = Byte(m_bLeakagePower);
    p.bPeakPower = Byte(m_bPeakPower);
    p.bPeakAvgDiff = Byte(m_bPeakAvgDiff);
    p.bFrequencyAccuracy = Byte(m_bFrequencyAccuracy);
    p.bFrequencyOffset = Byte(m_bFrequencyOffset);
    p.bFrequencyDeviation = Byte(m_bFrequencyDeviation);
    p.bFrequencyDrift = Byte(m_bFrequencyDrift);
    p.bGraphics = Byte(m_bGraphics);
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
    p.bTcName = Byte(m_bTcName);
    p.bSkipTest = Byte(m_bSkipTest);
    m_limits.To(p);
}

// Serves both directions, so each control is named once.
void BTLETestDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.ListIndex(IDC_PACKET_TYPE, m_nPacketType);
    dx.ListIndex(IDC_PAYLOAD_PATTERN, m_nPayloadPattern);
    dx.Text(IDC_PAYLOAD_LENGTH, m_nPayloadLength);
    dx.Text(IDC_SYNC_WORD, m_strSyncWord);
    // Names the first button of the group; the member receives the position of the chosen one, 0
    // for single channel.
    dx.Radio(IDC_SINGLE_CHANNEL, m_nChannelMode);
    dx.Check(IDC_DETAILED_VALUES, m_bDetailedValues);
    dx.Text(IDC_TX_CHANNEL, m_dwTxChannel);
    dx.Text(IDC_CHANNEL_START, m_dwChannelStart);
    dx.Text(IDC_CHANNEL_STOP, m_dwChannelStop);
    dx.Text(IDC_BURSTS, m_dwBursts);
    dx.Check(IDC_AVERAGE, m_bAverage);
    dx.Check(IDC_MINIMUM, m_bMinimum);
    dx.Check(IDC_MAXIMUM, m_bMaximum);
    dx.Check(IDC_NOMINAL_POWER, m_bNominalPower);
    dx.Check(IDC_LEAKAGE_POWER, m_bLeakagePower);
    dx.Check(IDC_PEAK_POWER, m_bPeakPower);
    dx.Check(IDC_PEAK_AVG_DIFF, m_bPeakAvgDiff);
    dx.Check(IDC_FREQUENCY_ACCURACY, m_bFrequencyAccuracy);
    dx.Check(IDC_FREQUENCY_OFFSET, m_bFrequencyOffset);
    dx.Check(IDC_FREQUENCY_DEVIATION, m_bFrequencyDeviation);
    dx.Check(IDC_FREQUENCY_DRIFT, m_bFrequencyDrift);
    dx.Check(IDC_GRAPHICS, m_bGraphics);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    // Characters, and the bytes the field keeps of them.
    dx.MaxStoredChars(IDC_DESCRIPTION, m_strDescription, kDescriptionChars,
                      static_cast<size_t>(m_strDescription.GetLength()));
    dx.Check(IDC_TC_NAME, m_bTcName);
    // FailedCheck tests these two members and not the single quantities, so the boxes have to
    // agree with their quantities when OK reads them. OnPaint brings them into line.
    dx.Check(IDC_POWER_ON_OFF, m_bPowerOnOff);
    dx.Check(IDC_MODULATION_ON_OFF, m_bModulationOnOff);
    dx.Check(IDC_SKIP_TEST, m_bSkipTest);
}

// The channel fields follow the channel mode, and the on/off boxes their
// quantities, as the controls stand: the number fields are checked at OK,
// never while the operator is still typing.
void BTLETestDialog::OnPaint() {
    LowEnergyDialog::OnPaint();
    platform::DialogControls& c = Controls();
    const bool single = c.GetCheck(IDC_SINGLE_CHANNEL) != 0;
    // Only the enabled state changes here. Nothing is cleared, so switching the mode back and
    // forth loses no channel entry.
    for (int id : kSingleChannelControls) c.Enable(id, single);
    for (int id : kScanControls) c.Enable(id, !single);
    // One checked quantity is enough to check the on/off box, and clearing the last one clears it.
    // After CheckAll the four boxes are alike, so this comes to the state the operator just
    // clicked.
    c.SetCheck(IDC_POWER_ON_OFF, AnyChecked(c, kPowerBoxes) ? 1 : 0);
    c.SetCheck(IDC_MODULATION_ON_OFF, AnyChecked(c, kModulationBoxes) ? 1 : 0);
}

// An on/off box passes its new state to all its quantities. The mode buttons only ask for a
// repaint, since the enabling is done in OnPaint. The limits dialog's result is not looked at,
// because that dialog looks after its own values on cancel.
void BTLETestDialog::OnCommand(int id) {
    platform::DialogControls& c = Controls();
    if (id == IDC_POWER_ON_OFF) CheckAll(c, kPowerBoxes, c.GetCheck(IDC_POWER_ON_OFF));
    else if (id == IDC_MODULATION_ON_OFF) CheckAll(c, kModulationBoxes, c.GetCheck(IDC_MODULATION_ON_OFF));
    else if (id == IDC_SINGLE_CHANNEL || id == IDC_CHANNEL_SCAN) Invalidate();
    else if (id == IDC_LIMITS) m_limits.DoModal();
    // The base gets each command, including those handled above; for the limits button that is
    // after the limits dialog has closed.
    LowEnergyDialog::OnCommand(id);
}

// Reads members only, so UpdateData(true) has to come first. The order of the checks decides which
// message appears when several entries are wrong.
UINT BTLETestDialog::FailedCheck() const {
    // The length is signed, so an entry such as -5 is caught by the lower bound.
    if (m_nPayloadLength < 1 || m_nPayloadLength > kLongestPayload) return IDS_PAYLOAD_RANGE;
    // Only the channels of the mode chosen; they are unsigned, so only the
    // top of the band is a bound.
    const bool channelsFit = m_nChannelMode != kSingleChannelMode
                                 ? m_dwChannelStart <= kHighestChannel && m_dwChannelStop <= kHighestChannel &&
                                       m_dwChannelStart <= m_dwChannelStop
                                 : m_dwTxChannel <= kHighestChannel;
    // A scan from 39 to 39 is accepted as a single step, while one from 10 to 5 is refused
    // although both channels exist.
    if (!channelsFit) return IDS_CHANNEL_RANGE;
    if (m_dwBursts < 1 || m_dwBursts > kMostBursts) return IDS_BURSTS_RANGE;
    // JudgeReply judges only the included statistics, so with none chosen a run would measure
    // without judging anything.
    if (!m_bAverage && !m_bMinimum && !m_bMaximum) return IDS_NO_STATISTIC;
    if (!m_bPowerOnOff && !m_bModulationOnOff) return IDS_NO_MEASUREMENT;
    // Zero stands for no failure, so a message id used above must not be 0.
    return 0;
}

void BTLETestDialog::OnOK() {
    // A number the data exchange refuses has had its message.
    if (!UpdateData(true)) return;
    if (const UINT message = FailedCheck()) {
        platform::MessageBox(platform::LoadString(Module(), message).str(), "Telvano", platform::MB_OK);
        // Returns without ending the dialog, which leaves it open with the operator's entries for
        // correction.
        return;
    }
    EndDialog(IDOK);
}

// A payload length of 0 becomes 37 before the dialog opens, so also when
// the operator cancels.
void myTestItem::ConfigureTest(void* pParam) { Configure<BTLETestDialog>(ParamOf(pParam)); }
