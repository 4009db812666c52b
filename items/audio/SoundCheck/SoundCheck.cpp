#include "items/audio/SoundCheck/SoundCheck.h"

#include <algorithm>
#include <iterator>

#include "items/audio/SoundCheck/SoundCheckDialog.h"
#include "items/audio/SoundCheck/SoundCheckResources.h"
#include "items/audio/SoundCheck/SoundCheckSteps.h"
#include "kitbase/PluginExports.h"

using namespace soundcheck;
using namespace soundcheck::steps;

namespace {

// By "Weighting Mode".
constexpr const char* kWeightingWords[] = {"OFF", "CCI", "CME", "A"};

const char* ChannelWord(const SoundCheckParam& p) { return SecondChannel(p) ? "SEC" : "PRIM"; }

constexpr double kDefaultLimitsV[6] = {1.1, 1.7, 0.8, 1.2, -0.1, 0.1};
constexpr double kDefaultLimitsFs[6] = {0.0001, 0.9999, 0.0001, 0.9999, 0.0001, 0.9999};

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.nAudioChannel = 0;
    p.nConnectorConfig = kConnectorOther;
    p.dGeneratorLevelV = 1.0;
    p.dGeneratorLevelFs = 0.9999;
    p.dGeneratorFrequency = 1000.0;
    p.bGeneratorActive = 1;
    p.bLeaveGenerator = 0;
    p.dAnalyzerFrequency = 1000.0;
    p.nDelayCompensation = 100;
    p.abSelected[kAcPeak] = 0;
    p.abSelected[kAcRms] = 1;
    p.abSelected[kDc] = 0;
    p.abSelected[kThdN] = 1;
    p.abSelected[kSinad] = 1;
    p.abSelected[kFrequencyCount] = 0;
    p.dwPathCoupling = 0;
    p.nFixedFilter = 15;
    p.nWeighting = 0;
    p.bVariableFilter = 0;
    p.dFilterCenter = 1000.0;
    p.dFilterBandwidth = 200.0;
    for (int i = 0; i < 6; ++i) {
        p.adLimitsV[i] = kDefaultLimitsV[i];
        p.adLimitsFs[i] = kDefaultLimitsFs[i];
        p.adActiveLimits[i] = 0.0;
    }
    p.dFrequencyCountLow = 950.0;
    p.dFrequencyCountHigh = 1050.0;
    p.dDistortionHigh = 5.0;
    p.dSinadLow = 26.0;
}

// Cancel leaves the block as it was.
void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    SoundCheckDialog dlg(m_hInstance);
    dlg.From(p);
    if (dlg.DoModal() == IDOK) dlg.To(p);
}

// ---- commands ----

void myTestItem::QueueAnalyserSetup(const Param& p) {
    const int audio = m_pLink->m_nAudioState;
    const char* ch = ChannelWord(p);
    QueueTesterWithStateF(audio, "CONF:AFAN:%s:CONT:REP SING, NONE, NONE", ch);
    QueueTesterWithStateF(audio, "CONF:AFAN:%s:CONT:DIST %3.1f", ch, p.dAnalyzerFrequency);
    const int filter = p.nFixedFilter + 1;
    if (p.dwPathCoupling == 0) {
        QueueTesterWithStateF(audio, "CONF:AFAN:%s:COUP AC", ch);
        QueueTesterWithStateF(audio, "CONF:AFAN:%s:FILT:BPAS:ACC BP%02i", ch, filter);
    } else {
        QueueTesterWithStateF(audio, "CONF:AFAN:%s:COUP DC", ch);
        QueueTesterWithStateF(audio, "CONF:AFAN:%s:FILT:BPAS:DCC BP%02i", ch, filter);
    }
    if (p.nWeighting >= 0 && p.nWeighting < static_cast<int32_t>(std::size(kWeightingWords)))
        QueueTesterWithStateF(audio, "CONF:AFAN:%s:FILT:WEIG %s", ch, kWeightingWords[p.nWeighting]);
    // The variable band-pass goes out whether it is in use or not.
    QueueTesterWithStateF(audio, "CONF:AFAN:%s:FILT:VBP:CFR %3.1f", ch, p.dFilterCenter);
    QueueTesterWithStateF(audio, "CONF:AFAN:%s:FILT:VBP:BWID %3.1f", ch, p.dFilterBandwidth);
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kLimits) {
        // What the closing step puts back is what this pass starts.
        m_bGeneratorStarted = false;
        m_bAnalyserStarted = false;
    }
    if (step >= kGeneratorRelease) {
        // The finished flag stays set: the item ends after this step. After
        // a fault only a generator this pass switched on is switched off,
        // whether it was to be left on or not: no item after it uses it.
        const bool release = ClosingAfterFault() ? m_bGeneratorStarted : p.bGeneratorActive && !p.bLeaveGenerator;
        if (step == kGeneratorRelease && release)
            QueueTesterWithStateF(link.m_nAudioState, "ABOR:AFG:%s;*OPC?", ChannelWord(p));
        return true;
    }
    if (step == kLimits && link.m_nAudioState == -1) {
        // The tester's audio hardware is not there.
        Refuse(IDS_OPTION_MISSING);
        return true;
    }
    link.m_bFinished = 0;
    const int audio = link.m_nAudioState;
    const char* ch = ChannelWord(p);

    switch (step) {
    case kLimits:
        // The run judges against the set of limits its connection uses.
        if (VoltagesInFullScale(p.nConnectorConfig)) std::copy_n(p.adLimitsFs, 6, p.adActiveLimits);
        else if (p.nConnectorConfig == kConnectorOther || p.nConnectorConfig == kConnectorEarphone)
            std::copy_n(p.adLimitsV, 6, p.adActiveLimits);
        break;
    case kConnector:
        QueueTester("CONF:AFRF:CCON?");
        break;
    case kAnalyser:
        QueueAnalyserSetup(p);
        break;
    case kGenerator:
        if (GeneratorInFullScale(p.nConnectorConfig))
            QueueTesterWithStateF(audio, "SOUR:AFG:%s:FSC:LEV %3.5f", ch, p.dGeneratorLevelFs);
        else
            QueueTesterWithStateF(audio, "SOUR:AFG:%s:LEV %3.2f", ch, p.dGeneratorLevelV);
        QueueTesterWithStateF(audio, "SOUR:AFG:%s:FREQ %3.1f", ch, p.dGeneratorFrequency);
        break;
    case kGeneratorState:
        QueueTesterWithStateF(audio, "FETC:AFG:%s:STAT?", ch);
        break;
    case kGeneratorSwitch:
        if (p.bGeneratorActive) {
            // The first change of the tester, or at kMeasurement when the
            // generator already runs as wanted. What the item changes and
            // where it puts it back, in its closing steps kAnalyserRelease
            // and kGeneratorRelease:
            // - the generator switched on here: switched off at the end
            //   unless it is to be left on, after a fault in any case;
            // - the analyser's measurement started at kMeasurement: aborted.
            // The connector, analyser and generator settings are the test's
            // own set-up, which every audio item sets as it needs; a
            // generator switched off here stays off.
            ClosingStepFrom(kAnalyserRelease);
            QueueTesterWithStateF(audio, "INIT:AFG:%s", ch);
            m_bGeneratorStarted = true;
        } else {
            QueueTesterWithStateF(audio, "ABOR:AFG:%s", ch);
        }
        break;
    case kDelay:
        if (p.bGeneratorActive) QueueTesterWithState(audio, "*OPC?");
        link.m_dwStepDelay = static_cast<DWORD>(p.nDelayCompensation);
        break;
    case kMeasurement:
        ClosingStepFrom(kAnalyserRelease);
        QueueTesterWithStateF(audio, "READ:AFAN:%s?", ch);
        m_bAnalyserStarted = true;
        break;
    case kAnalyserRelease:
        // Also the closing step: after a fault it aborts only a measurement
        // this pass started.
        if (!ClosingAfterFault() || m_bAnalyserStarted) QueueTesterWithStateF(audio, "ABOR:AFAN:%s", ch);
        break;
    default:
        break;
    }
    return true;
}

// Demo values at the release of the analyser, within the limits of every
// selected result.
bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    if (link.m_nStep != kAnalyserRelease) return true;
    auto demo = [&](SoundCheckResult r, double low, double high) {
        SoundCheckValue& v = m.aResult[r];
        if (p.abSelected[r]) DemoValue(low, high, v.dValue, v.bPassed, v.bExecuted);
    };
    const double* limits = p.adActiveLimits;
    demo(kAcPeak, limits[0], limits[1]);
    demo(kAcRms, limits[2], limits[3]);
    demo(kDc, limits[4], limits[5]);
    demo(kThdN, 0.0, p.dDistortionHigh);
    demo(kSinad, p.dSinadLow, 80.0);
    if (CountsFrequency(p.nConnectorConfig)) demo(kFrequencyCount, p.dFrequencyCountLow, p.dFrequencyCountHigh);
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
