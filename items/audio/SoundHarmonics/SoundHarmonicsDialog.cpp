/*
 * Lets the operator edit the settings of one THD test and keeps the values that depend on each
 * other in step. The members are filled by From, moved to and from the controls by DoDataExchange,
 * and written back by To after OK. The harmonic selection exists twice, in m_abHarmonic and in the
 * check boxes, and the two may differ while a frequency is being typed. OnOk settles this by
 * reading the boxes and then clearing what lies too high.
 */
#include "items/audio/SoundHarmonics/SoundHarmonicsDialog.h"

#include <cstring>

#include "items/audio/SoundHarmonics/SoundHarmonicsResources.h"
#include "items/audio/SoundHarmonics/SoundHarmonicsRules.h"
#include "kitbase/ItemFrame.h"
#include "platform/numbers.h"

using namespace soundharmonics;

namespace {

constexpr double kVoltageMin = 0.0;
constexpr double kVoltageMax = 5.0;
constexpr double kFrequencyMin = 20.0;
constexpr double kFrequencyMax = 10000.0;
// Above 0, so an accepted limit has a dB form: 0.001 % is -100 dB, 100 % is 0 dB.
constexpr double kLimitMin = 0.001;
constexpr double kLimitMax = 100.0;
// One less than the size of szDescription, which leaves room for the terminating zero.
constexpr int kDescriptionChars = 39;

int Flag(bool value) { return value ? 1 : 0; }

// A number being typed that is not one yet: empty, a lone "-", or ending
// in the decimal point.
bool Partial(const CString& text) {
    const char* s = text.c_str();
    const size_t n = std::strlen(s);
    // The length is tested first, so s[n - 1] is not reached with an empty text. "12." is partial,
    // "12.5" is not.
    return n == 0 || std::strcmp(s, "-") == 0 || s[n - 1] == '.';
}

// Harmonic k lies above the highest frequency that can be measured.
bool AboveTop(int k, double f) { return k * f > kAnalyserTop; }

}  // namespace

AudioTestDialog::AudioTestDialog(HINSTANCE module) : Dialog(module, IDD_CONFIGURATION) {}

void AudioTestDialog::From(const SoundHarmonicsParam& p) {
    m_dVoltage = p.dVoltage;
    m_dFrequency = p.dFrequency;
    // Any value but 0 becomes 1, so a stored 5 comes back from To as 1.
    m_nCoupling = p.dwCoupling == 0 ? 0 : 1;
    m_bThdPercent = Flag(p.dwSelectedTests & kShowThdPercent);
    m_bThdDb = Flag(p.dwSelectedTests & kShowThdDb);
    m_bGraphics = Flag(p.dwSelectedTests & kShowBarGraphic);
    for (int k = 2; k <= kThdOrders; ++k) m_abHarmonic[k - 2] = Flag(HarmonicSelected(p.dwSelectedHarmonics, k));
    m_dLimitPercent = p.dThdLimit;
    m_strDescription =
        kitbase::ShownDescription(Module(), p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// Both bit fields are made of the check boxes alone.
void AudioTestDialog::To(SoundHarmonicsParam& p) const {
    p.dVoltage = m_dVoltage;
    p.dFrequency = m_dFrequency;
    p.dwCoupling = static_cast<uint32_t>(m_nCoupling == 1 ? 1 : 0);
    p.dwSelectedTests = (m_bThdDb ? kShowThdDb : 0) | (m_bThdPercent ? kShowThdPercent : 0) |
                        (m_bGraphics ? kShowBarGraphic : 0);
    // Cleared first because the loop only adds bits: d2 and d4 give 0x1 | 0x4 = 0x5.
    p.dwSelectedHarmonics = 0;
    for (int k = 2; k <= kThdOrders; ++k)
        if (m_abHarmonic[k - 2]) p.dwSelectedHarmonics |= 1u << (k - 2);
    p.dThdLimit = m_dLimitPercent;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, m_strDescription);
}

bool AudioTestDialog::OnInitDialog() {
    // From does not set the dB limit; it is derived here from the percent limit.
    m_dLimitDb = DbOfPercent(m_dLimitPercent);
    DeselectHarmonicsAbove(m_dFrequency);
    return Dialog::OnInitDialog();
}

void AudioTestDialog::DoDataExchange(platform::DataExchange& dx) {
    dx.Text(IDC_VOLTAGE, m_dVoltage);
    dx.MinMax(IDC_VOLTAGE, m_dVoltage, kVoltageMin, kVoltageMax);
    dx.Text(IDC_FREQUENCY, m_dFrequency);
    dx.MinMax(IDC_FREQUENCY, m_dFrequency, kFrequencyMin, kFrequencyMax);
    dx.Check(IDC_THD_PERCENT, m_bThdPercent);
    dx.Check(IDC_THD_DB, m_bThdDb);
    for (int k = 2; k <= kThdOrders; ++k) dx.Check(HarmonicBox(k), m_abHarmonic[k - 2]);
    dx.Check(IDC_GRAPHICS, m_bGraphics);
    dx.Radio(IDC_AC, m_nCoupling);
    dx.Text(IDC_LIMIT_PERCENT, m_dLimitPercent);
    dx.MinMax(IDC_LIMIT_PERCENT, m_dLimitPercent, kLimitMin, kLimitMax);
    // The dB limit is shown, never read.
    if (!dx.m_bSaveAndValidate) dx.Text(IDC_LIMIT_DB, m_dLimitDb);
    dx.Text(IDC_DESCRIPTION, m_strDescription);
    dx.MaxChars(IDC_DESCRIPTION, m_strDescription, kDescriptionChars);
    // A rejected input leaves the dB limit as it was.
    if (dx.m_bSaveAndValidate && !dx.Failed()) m_dLimitDb = DbOfPercent(m_dLimitPercent);
}

// Only clears: a lower frequency later does not select a harmonic again. At 3000 Hz d7 (21000 Hz)
// goes and d6 (18000 Hz) stays.
void AudioTestDialog::DeselectHarmonicsAbove(double f) {
    for (int k = kThdOrders; k >= 2; --k)
        if (AboveTop(k, f)) m_abHarmonic[k - 2] = 0;
}

void AudioTestDialog::DeselectHarmonicBoxes() {
    CString text = Controls().GetText(IDC_FREQUENCY);
    text.Trim();
    const char* end = nullptr;
    const double f = platform::ParseDouble(text.c_str(), &end);
    // Text without a number, or with anything after it, is refused; hence the Trim above, as a
    // trailing blank would count as such a rest.
    if (end == text.c_str() || *end != '\0' || f < kFrequencyMin || f > kFrequencyMax) return;
    for (int k = kThdOrders; k >= 2; --k)
        if (AboveTop(k, f)) Controls().SetCheck(HarmonicBox(k), 0);
}

void AudioTestDialog::KeepOneForm(int clicked, int other) {
    // Relies on the box already showing its new state when the command arrives.
    if (!Controls().GetCheck(clicked)) Controls().SetCheck(other, 1);
}

void AudioTestDialog::OnOk() {
    if (!UpdateData(true)) return;   // the range message was shown; the dialog stays open
    // Must follow UpdateData, which reloads the members from check boxes that may still show
    // harmonics too high for a frequency typed last.
    DeselectHarmonicsAbove(m_dFrequency);
    EndDialog(IDOK);
}

void AudioTestDialog::OnCommand(int id) {
    // The OK button has its own id, IDC_OK, so it is handled here together with the standard IDOK.
    if (id == IDC_OK || id == IDOK) {
        OnOk();
    } else if (id == IDC_THD_PERCENT) {
        KeepOneForm(IDC_THD_PERCENT, IDC_THD_DB);
    } else if (id == IDC_THD_DB) {
        KeepOneForm(IDC_THD_DB, IDC_THD_PERCENT);
    } else if (id >= HarmonicBox(2) && id <= HarmonicBox(kThdOrders)) {
        // A harmonic above 20000 Hz cannot be selected.
        DeselectHarmonicBoxes();
    } else {
        Dialog::OnCommand(id);
    }
}

void AudioTestDialog::OnEditChange(int id) {
    const CString text = Controls().GetText(id);
    if (Partial(text)) return;
    const double value = platform::ParseDouble(text.c_str());
    if (id == IDC_FREQUENCY) {
        // Only the members: the check boxes follow at the next check
        // (a harmonic click, OK), so a frequency on its way to its last
        // digit deselects nothing the operator sees.
        DeselectHarmonicsAbove(value);
    } else if (id == IDC_LIMIT_PERCENT && value != 0.0) {
        // Typing "0.5" passes "0" and "0.", which leave the dB field alone, and then shows about
        // -46.02 dB.
        m_dLimitDb = DbOfPercent(value);
        platform::DataExchange dx(Controls(), false);
        dx.Text(IDC_LIMIT_DB, m_dLimitDb);
    }
}
