#include "items/audio/SoundHarmonics/SoundHarmonics.h"

#include "items/audio/SoundHarmonics/SoundHarmonicsDialog.h"
#include "items/audio/SoundHarmonics/SoundHarmonicsResources.h"
#include "items/audio/SoundHarmonics/SoundHarmonicsRules.h"
#include "items/audio/SoundHarmonics/SoundHarmonicsSteps.h"
#include "kitbase/PluginExports.h"

using namespace soundharmonics;
using namespace soundharmonics::steps;

namespace {

// The multitone analysis has twenty tones: tone 1 is the fundamental, tone
// k the measuring point of harmonic k; the others, and a harmonic's tone
// at or above the multitone's top, sit on a placeholder the result ignores.
constexpr int kToneCount = 20;
constexpr double kPlaceholderTone = 100.0;

bool Ac(const SoundHarmonicsParam& p) { return p.dwCoupling == 0; }

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.dVoltage = 1.0;
    p.dFrequency = 1000.0;
    p.dwCoupling = 0;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.dThdLimit = 0.1;
    p.dwSelectedTests = kShowThdPercent;
    p.dwSelectedHarmonics = 0xFF;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    AudioTestDialog dlg(m_hInstance);
    dlg.From(p);
    if (dlg.DoModal() == IDOK) dlg.To(p);
}

// ---- commands ----

void myTestItem::Audio(const char* command) { QueueTesterWithState(m_pLink->m_nAudioState, command); }

void myTestItem::QueueMultitoneSetup(const Param& p) {
    if (Ac(p)) {
        Audio("CONF:MULT:AF2C:COUP AC");
        Audio("CONF:MULT:AF2C:FILT:BPAS:ACC BP16");
    } else {
        Audio("CONF:MULT:AF2C:COUP DC");
        Audio("CONF:MULT:AF2C:FILT:BPAS:DCC BP17");
    }
    Audio("CONF:MULT:AF2C:FILT:WEIG OFF");
    QueueTesterWithStateF(m_pLink->m_nAudioState, "CONF:MULT:AF2C:RLEV %5.4f", p.dVoltage);
    Audio("CONF:MULT:AF2C:RMOD RLEV");
}

void myTestItem::QueueAnalyserSetup(const Param& p) {
    Audio("AFL:SEC:MODE AUT");
    if (Ac(p)) {
        Audio("CONF:AFAN:SEC:COUP AC");
        Audio("CONF:AFAN:SEC:FILT:BPAS:ACC BP16");
    } else {
        Audio("CONF:AFAN:SEC:COUP DC");
        Audio("CONF:AFAN:SEC:FILT:BPAS:DCC BP17");
    }
    Audio("CONF:AFAN:SEC:FILT:WEIG OFF");
    Audio("CONF:AFAN:SEC:FILT:VBP:BWID MIN");
}

void myTestItem::QueueTones(const Param& p) {
    const int state = m_pLink->m_nAudioState;
    const double f = p.dFrequency;
    Audio("CONF:MULT:AF2C:TDEF:MODE SEP");
    QueueTesterWithStateF(state, "CONF:MULT:AF2C:TDEF:TONE1 %5.4f,%5.4f,ON", f, p.dVoltage);
    QueueTesterWithStateF(state, "CONF:MULT:AF2C:TDEF:TONE2 %5.4f,0.0,OFF", 2 * f);
    for (int k = 3; k <= kThdOrders; ++k) {
        if (f < Threshold(k))
            QueueTesterWithStateF(state, "CONF:MULT:AF2C:TDEF:TONE%i %5.4f,0.0,OFF", k, k * f);
        else
            QueueTesterWithStateF(state, "CONF:MULT:AF2C:TDEF:TONE%i %3.1f,0.0,OFF", k, kPlaceholderTone);
    }
    for (int tone = kThdOrders + 1; tone <= kToneCount; ++tone)
        QueueTesterWithStateF(state, "CONF:MULT:AF2C:TDEF:TONE%i %3.1f,0.0,OFF", tone, kPlaceholderTone);
}

void myTestItem::QueueAnalyserMeasurement(double frequency) {
    const int state = m_pLink->m_nAudioState;
    QueueTesterWithStateF(state, "CONF:AFAN:SEC:FILT:VBP:CFR %5.4f", frequency);
    QueueTesterWithStateF(state, "CONF:AFAN:SEC:MTR EXPF,%5.4f", frequency);
    Audio("READ:AFAN?");
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    // What the closing step puts back is what this pass switched on.
    if (step == kCheck) m_bGeneratorStarted = false;
    if (step == kCheck && link.m_nAudioState == -1) {
        // The tester's audio hardware is not there.
        Refuse(IDS_OPTION_MISSING);
        return true;
    }
    if (step >= kThd) {
        // The finished flag stays set, and the item ends, unless a
        // generator this pass switched on is still to be switched off.
        if (step == kThd && m_bGeneratorStarted) link.m_bFinished = 0;
        if (step == kGeneratorOff && m_bGeneratorStarted) {
            Audio("ABOR:AFG;*OPC?");
            m_bGeneratorStarted = false;
        }
        return true;
    }
    link.m_bFinished = 0;

    const double f = p.dFrequency;
    const int highest = HighestSelected(p.dwSelectedHarmonics);
    // The analyser serves the harmonics from the highest selected one's
    // threshold up; with none selected it is not needed.
    const bool analyser = highest != 0 && f >= Threshold(highest);
    switch (step) {
    case kCheck:
        break;
    case kMultitoneSetup:
        if (MultitoneRuns(f)) QueueMultitoneSetup(p);
        break;
    case kAnalyserSetup:
        if (analyser) QueueAnalyserSetup(p);
        break;
    case kTones:
        if (MultitoneRuns(f)) QueueTones(p);
        break;
    case kMultitoneMeasurement:
        if (MultitoneRuns(f)) {
            Audio("CONF:MULT:AF2C:CONT:REP SING,NONE,NONE");
            Audio("READ:ARR:MULT:AF2C?");
        }
        break;
    case kGenerator:
        if (analyser) {
            // The one change of the tester to put back: the generator
            // switched on here for the analyser, switched off at
            // kGeneratorOff after the THD, also the closing step. The
            // multitone and analyser settings are the test's own set-up,
            // which every audio item sets as it needs, and their readings
            // are single shots that end by themselves.
            ClosingStepFrom(kGeneratorOff);
            QueueTesterWithStateF(link.m_nAudioState, "SOUR:AFG:SEC:FREQ %5.4f", f);
            QueueTesterWithStateF(link.m_nAudioState, "SOUR:AFG:SEC:LEV %5.4f", p.dVoltage);
            Audio("INIT:AFG;*OPC?");
            m_bGeneratorStarted = true;
        }
        break;
    default: {
        const int k = HarmonicOf(step);
        // The analyser's single shot is set once, at d2's step, whatever follows.
        if (step == kFirstHarmonic && ByAnalyser(f, k)) Audio("CONF:AFAN:SEC:CONT:REP SING,NONE,NONE");
        if (ByAnalyser(f, k) && HarmonicSelected(p.dwSelectedHarmonics, k)) QueueAnalyserMeasurement(k * f);
        break;
    }
    }
    return true;
}

// A THD between 0 and the limit, passed; the levels stay 0.
bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    if (link.m_nStep != kThd) return true;
    m.dThd = link.Randomize(0.0, p.dThdLimit);
    m.bPassed = 1;
    m.bExecuted = 1;
    ++link.m_nPassedCount;
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
