/*
 * Runs the configuration dialog: From loads a parameter block into members, DoDataExchange moves
 * them to and from the controls, and To writes them back. The generator level and the voltage
 * limits each exist as a volt set and a full-scale set that share the same edits, and
 * m_nShownConnector records which sets the edits belong to at the moment. Handlers for the lists
 * and coupling buttons mostly just invalidate the window, and painting then runs the enabling
 * rules, which grey out entries and replace choices that no longer fit. OK closes the dialog only
 * after the ranges hold and at least one usable test is selected.
 */
#include "items/audio/SoundCheck/SoundCheckDialog.h"

#include <algorithm>

#include "kitbase/ItemFrame.h"
#include "platform/messagebox.h"
#include "platform/numbers.h"

using namespace soundcheck;
using platform::DataExchange;
using platform::DialogControls;

namespace {

constexpr double kLevelVMax = 5.0;
// Shared by the generator level and the voltage limits whenever the connector puts them in full
// scale.
constexpr double kFullScaleMax = 1.0;
// This range serves both the generator's and the distortion meter's frequency.
constexpr double kAudioFrequencyMin = 20.0;
constexpr double kAudioFrequencyMax = 20000.0;
constexpr int kDelayMin = 50;
constexpr int kDelayMax = 10000;
constexpr double kCountMin = 10.0;
constexpr double kCountMax = 204800.0;
// Upper end for the distortion limit in % and for the SINAD limit in dB alike.
constexpr double kPercentMax = 100.0;
constexpr double kCenterMin = 10.0;
constexpr double kCenterMax = 1000.0;
constexpr double kBandwidthMin = 20.0;
constexpr double kBandwidthMax = 20000.0;
// One less than the 40 bytes of szDescription, which leaves room for the terminating zero.
constexpr int kDescriptionChars = 39;
// The frequency counter's window around the distortion meter's frequency, Hz.
constexpr double kCountWindow = 50.0;

// The volt ranges of the limit sets, lower and upper of AC peak, AC RMS and DC.
constexpr double kLimitVMin[6] = {0.0, 0.0, 0.0, 0.0, -30.0, -30.0};
// Also caps the DC limits, so in volts DC runs from -30 to 30 while AC peak and RMS run from 0 to
// 30.
constexpr double kLimitVMax = 30.0;

// The band-passes that start at 0 Hz; the next entry is the same band from 6 Hz.
constexpr int kFromZeroBands[] = {0, 3, 7, 11, 15};

constexpr const char kNoTestSelected[] = "Please select at least one Test to perform the measurement.";

// Indexed by SoundCheckResult, so the order must match that enum.
constexpr int kCheckBoxes[kSoundCheckResults] = {IDC_SEL_AC_PEAK, IDC_SEL_AC_RMS, IDC_SEL_DC,
                                                 IDC_SEL_THD_N,   IDC_SEL_SINAD,  IDC_SEL_FREQUENCY_COUNT};

int Flag(uint8_t value) { return value ? 1 : 0; }

// Only the volt set admits negative numbers, and only for DC: index 4 gives -30 in volts but 0 in
// full scale.
double LimitMin(bool fullScale, int i) { return fullScale ? 0.0 : kLimitVMin[i]; }
double LimitMax(bool fullScale) { return fullScale ? kFullScaleMax : kLimitVMax; }
double LevelMax(bool fullScale) { return fullScale ? kFullScaleMax : kLevelVMax; }

// A list's chosen entry into index; a list with none chosen (the block
// held a value the list lacks) leaves index as it is.
void ListIndexKept(DataExchange& dx, int id, int& index) {
    int chosen = index;
    dx.ListIndex(id, chosen);
    // When saving, a negative index means that no entry is chosen, and the old value must survive
    // it.
    if (!dx.m_bSaveAndValidate || chosen >= 0) index = chosen;
}

// An edit's number when it is one of the range, without a message.
void ReadQuietly(const DialogControls& controls, int id, double& value, double min, double max) {
    CString text = controls.GetText(id);
    text.Trim();
    const char* end = nullptr;
    const double read = platform::ParseDouble(text.c_str(), &end);
    // Empty text, text with anything left after the number, such as "2x", and numbers outside the
    // range all leave value untouched.
    if (end == text.c_str() || *end != '\0' || read < min || read > max) return;
    value = read;
}

// A number of the level or limit set the edits show. The set takes it only
// once it is in range: a value refused at OK must not stay in a set that a
// change of the connector then hides, and so reach the block unseen.
void SetNumber(DataExchange& dx, int id, double& member, double min, double max) {
    // The exchange works on a copy, so member still holds its last accepted number if the check
    // fails.
    double value = member;
    dx.Text(id, value);
    dx.MinMax(id, value, min, max);
    if (!dx.Failed()) member = value;
}

}  // namespace

SoundCheckDialog::SoundCheckDialog(HINSTANCE module) : Dialog(module, IDD_CONFIGURATION) {}

// Tells the base which lists have entries that can be greyed out; any other control gets nullptr.
platform::DisabledItemComboBox* SoundCheckDialog::DisabledItemCombo(int id) {
    if (id == IDC_CONNECTOR) return &m_connectorBox;
    if (id == IDC_FIXED_FILTER) return &m_filterBox;
    return nullptr;
}

void SoundCheckDialog::From(const SoundCheckParam& p) {
    m_nAudioChannel = p.nAudioChannel;
    m_nConnector = p.nConnectorConfig;
    m_bGeneratorActive = Flag(p.bGeneratorActive);
    m_bLeaveGenerator = Flag(p.bLeaveGenerator);
    m_dGeneratorLevelV = p.dGeneratorLevelV;
    m_dGeneratorLevelFs = p.dGeneratorLevelFs;
    m_dGeneratorFrequency = p.dGeneratorFrequency;
    m_dAnalyzerFrequency = p.dAnalyzerFrequency;
    m_nDelayCompensation = p.nDelayCompensation;
    for (int r = 0; r < kSoundCheckResults; ++r) m_abSelected[r] = Flag(p.abSelected[r]);
    // Any non-zero coupling counts as DC, so a block holding 2 shows as DC and To writes it back
    // as 1.
    m_nCoupling = p.dwPathCoupling == 0 ? 0 : 1;
    m_nFixedFilter = p.nFixedFilter;
    m_nWeighting = p.nWeighting;
    m_bVariableFilter = Flag(p.bVariableFilter);
    m_dFilterCenter = p.dFilterCenter;
    m_dFilterBandwidth = p.dFilterBandwidth;
    // Both limit sets are loaded, not just the visible one, because the operator can switch
    // between them while the dialog is open.
    std::copy_n(p.adLimitsV, 6, m_adLimitsV);
    std::copy_n(p.adLimitsFs, 6, m_adLimitsFs);
    m_dFrequencyCountLow = p.dFrequencyCountLow;
    m_dFrequencyCountHigh = p.dFrequencyCountHigh;
    m_dDistortionHigh = p.dDistortionHigh;
    m_dSinadLow = p.dSinadLow;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// Writes the volt and the full-scale sets whatever the connector is, so the hidden values are kept
// in the block too.
void SoundCheckDialog::To(SoundCheckParam& p) const {
    p.nAudioChannel = m_nAudioChannel;
    p.nConnectorConfig = m_nConnector;
    p.bGeneratorActive = static_cast<uint8_t>(m_bGeneratorActive ? 1 : 0);
    p.bLeaveGenerator = static_cast<uint8_t>(m_bLeaveGenerator ? 1 : 0);
    p.dGeneratorLevelV = m_dGeneratorLevelV;
    p.dGeneratorLevelFs = m_dGeneratorLevelFs;
    p.dGeneratorFrequency = m_dGeneratorFrequency;
    p.dAnalyzerFrequency = m_dAnalyzerFrequency;
    p.nDelayCompensation = m_nDelayCompensation;
    for (int r = 0; r < kSoundCheckResults; ++r) p.abSelected[r] = static_cast<uint8_t>(m_abSelected[r] ? 1 : 0);
    p.dwPathCoupling = m_nCoupling == 1 ? 1u : 0u;
    p.nFixedFilter = m_nFixedFilter;
    p.nWeighting = m_nWeighting;
    p.bVariableFilter = static_cast<uint8_t>(m_bVariableFilter ? 1 : 0);
    p.dFilterCenter = m_dFilterCenter;
    p.dFilterBandwidth = m_dFilterBandwidth;
    std::copy_n(m_adLimitsV, 6, p.adLimitsV);
    std::copy_n(m_adLimitsFs, 6, p.adLimitsFs);
    p.dFrequencyCountLow = m_dFrequencyCountLow;
    p.dFrequencyCountHigh = m_dFrequencyCountHigh;
    p.dDistortionHigh = m_dDistortionHigh;
    p.dSinadLow = m_dSinadLow;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
}

bool SoundCheckDialog::OnInitDialog() {
    Dialog::OnInitDialog();
    // Every entry can be chosen until the enabling rules say otherwise.
    DialogControls& c = Controls();
    for (int i = 0; i < c.GetCount(IDC_CONNECTOR); ++i) m_connectorBox.EnableItem(i, true);
    for (int i = 0; i < c.GetCount(IDC_FIXED_FILTER); ++i) m_filterBox.EnableItem(i, true);
    // The choices are set from the members once all entries are enabled, and only then remembered
    // as the ones to return to.
    c.SetCurSel(IDC_CONNECTOR, m_nConnector);
    c.SetCurSel(IDC_FIXED_FILTER, m_nFixedFilter);
    m_connectorBox.Remember(c);
    m_filterBox.Remember(c);
    return true;
}

void SoundCheckDialog::DoDataExchange(DataExchange& dx) {
    ListIndexKept(dx, IDC_AUDIO_CHANNEL, m_nAudioChannel);
    ListIndexKept(dx, IDC_CONNECTOR, m_nConnector);
    // The edits show the sets of the connector as last written; what they
    // hold goes back to those sets.
    if (!dx.m_bSaveAndValidate) m_nShownConnector = m_nConnector;
    dx.Check(IDC_GENERATOR_ACTIVE, m_bGeneratorActive);
    dx.Check(IDC_LEAVE_GENERATOR, m_bLeaveGenerator);
    // The scale comes from m_nShownConnector rather than m_nConnector, because the text in the
    // edits belongs to the sets on show. Level and limits are decided separately: with the
    // microphone test (2) the level is in volts, 0 to 5, while the limits are in full scale, 0 to
    // 1.
    const bool levelFs = GeneratorInFullScale(m_nShownConnector);
    SetNumber(dx, IDC_GENERATOR_LEVEL, levelFs ? m_dGeneratorLevelFs : m_dGeneratorLevelV, 0.0, LevelMax(levelFs));
    // Numbers with a single set go straight into their members. A refused one stays visible in its
    // edit and is read again at the next OK.
    dx.Text(IDC_GENERATOR_FREQUENCY, m_dGeneratorFrequency);
    dx.MinMax(IDC_GENERATOR_FREQUENCY, m_dGeneratorFrequency, kAudioFrequencyMin, kAudioFrequencyMax);
    dx.Text(IDC_ANALYZER_FREQUENCY, m_dAnalyzerFrequency);
    dx.MinMax(IDC_ANALYZER_FREQUENCY, m_dAnalyzerFrequency, kAudioFrequencyMin, kAudioFrequencyMax);
    dx.Text(IDC_DELAY, m_nDelayCompensation);
    dx.MinMax(IDC_DELAY, m_nDelayCompensation, kDelayMin, kDelayMax);
    // The flags are exchanged for all results, even when the connector rules out the frequency
    // count; AnyTestSelected sorts that out.
    for (int r = 0; r < kSoundCheckResults; ++r) dx.Check(kCheckBoxes[r], m_abSelected[r]);
    const bool limitsFs = VoltagesInFullScale(m_nShownConnector);
    double* limits = limitsFs ? m_adLimitsFs : m_adLimitsV;
    for (int i = 0; i < 6; ++i)
        SetNumber(dx, kVoltageLimitEdits[i], limits[i], LimitMin(limitsFs, i), LimitMax(limitsFs));
    dx.Text(IDC_FREQUENCY_COUNT_LOW, m_dFrequencyCountLow);
    dx.MinMax(IDC_FREQUENCY_COUNT_LOW, m_dFrequencyCountLow, kCountMin, kCountMax);
    dx.Text(IDC_FREQUENCY_COUNT_HIGH, m_dFrequencyCountHigh);
    dx.MinMax(IDC_FREQUENCY_COUNT_HIGH, m_dFrequencyCountHigh, kCountMin, kCountMax);
    dx.Text(IDC_DISTORTION_HIGH, m_dDistortionHigh);
    dx.MinMax(IDC_DISTORTION_HIGH, m_dDistortionHigh, 0.0, kPercentMax);
    dx.Text(IDC_SINAD_LOW, m_dSinadLow);
    dx.MinMax(IDC_SINAD_LOW, m_dSinadLow, 0.0, kPercentMax);
    dx.Radio(IDC_AC, m_nCoupling);
    ListIndexKept(dx, IDC_FIXED_FILTER, m_nFixedFilter);
    ListIndexKept(dx, IDC_WEIGHTING, m_nWeighting);
    dx.Check(IDC_VARIABLE_FILTER, m_bVariableFilter);
    dx.Text(IDC_FILTER_CENTER, m_dFilterCenter);
    dx.MinMax(IDC_FILTER_CENTER, m_dFilterCenter, kCenterMin, kCenterMax);
    dx.Text(IDC_FILTER_BANDWIDTH, m_dFilterBandwidth);
    dx.MinMax(IDC_FILTER_BANDWIDTH, m_dFilterBandwidth, kBandwidthMin, kBandwidthMax);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.MaxChars(IDC_DESCRIPTION, m_strDescription, kDescriptionChars);
    m_connectorBox.Remember(Controls());
    m_filterBox.Remember(Controls());
}

void SoundCheckDialog::ShowSetsFor(int connector) {
    DialogControls& c = Controls();
    DataExchange show(c, false);
    const bool levelWasFs = GeneratorInFullScale(m_nShownConnector);
    const bool levelFs = GeneratorInFullScale(connector);
    // The level edit is touched only if its unit changes. Going from earphone (1) to audio link
    // (3) keeps the typed level, since both use full scale, but swaps the limits from volts to
    // full scale.
    if (levelFs != levelWasFs) {
        double& shown = levelWasFs ? m_dGeneratorLevelFs : m_dGeneratorLevelV;
        // The old set must take the typed number before the next line overwrites the edit. Text
        // that is no number of the old range is dropped, and that set keeps its former value.
        ReadQuietly(c, IDC_GENERATOR_LEVEL, shown, 0.0, LevelMax(levelWasFs));
        show.Text(IDC_GENERATOR_LEVEL, levelFs ? m_dGeneratorLevelFs : m_dGeneratorLevelV);
    }
    const bool limitsWereFs = VoltagesInFullScale(m_nShownConnector);
    const bool limitsFs = VoltagesInFullScale(connector);
    if (limitsFs != limitsWereFs) {
        double* shown = limitsWereFs ? m_adLimitsFs : m_adLimitsV;
        const double* next = limitsFs ? m_adLimitsFs : m_adLimitsV;
        for (int i = 0; i < 6; ++i) {
            // Checked against the range of the set being left, not of the one about to be shown.
            ReadQuietly(c, kVoltageLimitEdits[i], shown[i], LimitMin(limitsWereFs, i), LimitMax(limitsWereFs));
            double value = next[i];
            show.Text(kVoltageLimitEdits[i], value);
        }
    }
    // Set last, because the tests above need the previous connector. A second call with the same
    // connector then changes nothing, so painting can repeat it without disturbing what is being
    // typed.
    m_nShownConnector = connector;
}

// The rules follow the lists and buttons as they stand; the numbers being
// typed are left alone until OK.
void SoundCheckDialog::ApplyEnablingRules() {
    DialogControls& c = Controls();

    // The second audio channel has no microphone or audio link test.
    const bool second = c.GetCurSel(IDC_AUDIO_CHANNEL) == 1;
    for (int i : {int{kConnectorMicrophone}, int{kConnectorAudioLink}}) m_connectorBox.EnableItem(i, !second);
    const int chosen = c.GetCurSel(IDC_CONNECTOR);
    // A choice that has just become disabled falls back to entry 0: switching to the second
    // channel with the microphone test (2) chosen selects kConnectorOther.
    if (chosen >= 0 && !m_connectorBox.IsItemEnabled(c, chosen)) c.SetCurSel(IDC_CONNECTOR, kConnectorOther);
    if (c.GetCurSel(IDC_CONNECTOR) >= 0) m_nConnector = c.GetCurSel(IDC_CONNECTOR);
    // The fallback above may have changed the connector without any selection event, so the edits
    // have to be switched here as well.
    ShowSetsFor(m_nConnector);

    // DC coupling has no band-pass from 0 Hz: the same band from 6 Hz instead.
    const bool dc = c.GetCheck(IDC_DC) != 0;
    for (int band : kFromZeroBands) m_filterBox.EnableItem(band, !dc);
    const int band = c.GetCurSel(IDC_FIXED_FILTER);
    // Relies on each band from 0 Hz being directly followed by its 6 Hz twin: with DC coupling,
    // entry 7 becomes 8. Going back to AC enables entry 7 again but does not reselect it.
    if (band >= 0 && !m_filterBox.IsItemEnabled(c, band)) c.SetCurSel(IDC_FIXED_FILTER, band + 1);
    if (c.GetCurSel(IDC_FIXED_FILTER) >= 0) m_nFixedFilter = c.GetCurSel(IDC_FIXED_FILTER);

    const bool fullScale = VoltagesInFullScale(m_nConnector);
    c.SetText(IDC_LOWER_LABEL, fullScale ? "lower (FS)" : "lower (V)");
    c.SetText(IDC_UPPER_LABEL, fullScale ? "upper (FS)" : "upper (V)");
    // Among the four connector configurations, those without full-scale voltages are exactly those
    // for which CountsFrequency holds.
    for (int id : {IDC_SEL_FREQUENCY_COUNT, IDC_FREQUENCY_COUNT_LOW, IDC_FREQUENCY_COUNT_HIGH})
        c.Enable(id, !fullScale);
    c.SetText(IDC_LEVEL_LABEL, GeneratorInFullScale(m_nConnector) ? "RMS Level (FS):" : "RMS Level (V):");

    // Remembered only after the corrections above, so that undoing a disabled choice leads back to
    // an entry that is allowed now.
    m_connectorBox.Remember(c);
    m_filterBox.Remember(c);
}

// The rules run on every repaint and so must give the same result when repeated; handlers ask for
// them by invalidating the window.
void SoundCheckDialog::OnPaint() { ApplyEnablingRules(); }

void SoundCheckDialog::OnCommand(int id) {
    // Coupling decides which band-passes are allowed, so these buttons need the rules applied
    // again.
    if (id == IDC_AC || id == IDC_DC)
        Invalidate();
    else
        Dialog::OnCommand(id);
}

void SoundCheckDialog::OnSelChange(int id) {
    DialogControls& c = Controls();
    if (id == IDC_AUDIO_CHANNEL) {
        Invalidate();
    } else if (id == IDC_CONNECTOR) {
        // The undo comes before the list is read, so a greyed entry never reaches m_nConnector or
        // switches the edits.
        m_connectorBox.UndoDisabledChoice(c);
        if (c.GetCurSel(IDC_CONNECTOR) >= 0) m_nConnector = c.GetCurSel(IDC_CONNECTOR);
        // Done at once instead of waiting for the repaint, so that an OK right after the choice
        // stores the edits in the matching sets.
        ShowSetsFor(m_nConnector);
        Invalidate();
    } else if (id == IDC_FIXED_FILTER) {
        m_filterBox.UndoDisabledChoice(c);
        if (c.GetCurSel(IDC_FIXED_FILTER) >= 0) m_nFixedFilter = c.GetCurSel(IDC_FIXED_FILTER);
        Invalidate();
    }
}

void SoundCheckDialog::OnKillFocus(int id) {
    if (id == IDC_ANALYZER_FREQUENCY) CountAroundDistortionFrequency();
}

// The frequency counter's limits follow the distortion meter's frequency.
void SoundCheckDialog::CountAroundDistortionFrequency() {
    DataExchange read(Controls(), true);
    // Read into a local, so a refused frequency changes neither the member nor the counter limits.
    double f = m_dAnalyzerFrequency;
    read.Text(IDC_ANALYZER_FREQUENCY, f);
    read.MinMax(IDC_ANALYZER_FREQUENCY, f, kAudioFrequencyMin, kAudioFrequencyMax);
    if (read.Failed()) return;
    m_dAnalyzerFrequency = f;
    // A frequency of 1000 Hz gives limits of 950 and 1050 Hz, which replace whatever the two edits
    // held.
    m_dFrequencyCountLow = f - kCountWindow;
    m_dFrequencyCountHigh = f + kCountWindow;
    DataExchange show(Controls(), false);
    show.Text(IDC_FREQUENCY_COUNT_LOW, m_dFrequencyCountLow);
    show.Text(IDC_FREQUENCY_COUNT_HIGH, m_dFrequencyCountHigh);
    Invalidate();
}

bool SoundCheckDialog::AnyTestSelected() const {
    // These five can be judged with any connector.
    for (int r : {kAcPeak, kAcRms, kDc, kThdN, kSinad})
        if (m_abSelected[r]) return true;
    // The frequency count alone is not enough for a microphone or audio link test, even if its
    // greyed check box is still ticked.
    return CountsFrequency(m_nConnector) && m_abSelected[kFrequencyCount];
}

void SoundCheckDialog::OnOK() {
    if (!UpdateData(true)) return;   // the range message was shown; the dialog stays open
    // Reads the members, so it has to follow the UpdateData call that fills them from the
    // controls.
    if (!AnyTestSelected()) {
        platform::MessageBox(kNoTestSelected, "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION);
        return;
    }
    EndDialog(IDOK);
}
