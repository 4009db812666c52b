// The audio test item's evaluation: the tester's connector wiring against
// the item's setting, the generator's state (the switch step passed over
// when it already is as wanted), and the analyser's measurement judged
// against the limits of every selected result.
#include <optional>

#include "items/audio/SoundCheck/SoundCheck.h"
#include "items/audio/SoundCheck/SoundCheckResources.h"
#include "items/audio/SoundCheck/SoundCheckSteps.h"

using namespace soundcheck;
using namespace soundcheck::steps;

namespace {

// The measurement reply has eight parts: AC peak, AC RMS, DC, THD + N, AC
// peak and RMS behind the variable band-pass, the frequency count, SINAD.
constexpr int kMeasurementParts = 8;

// The configuration the tester's connector answer stands for; any other
// answer fits none.
constexpr int32_t kNoConnector = -1;

}  // namespace

// The answer is the word whole, as the tester sent it.
void myTestItem::CheckConnector(const Param& p) {
    const int32_t wired = LastReplyWholeWordOr<int32_t>({{"MONO", kConnectorOther},
                                                         {"AST", kConnectorOther},
                                                         {"DST", kConnectorOther},
                                                         {"STES", kConnectorEarphone},
                                                         {"MTES", kConnectorMicrophone},
                                                         {"ALT", kConnectorAudioLink}},
                                                        kNoConnector);
    if (wired == kNoConnector || wired != p.nConnectorConfig) Refuse(IDS_CONNECTOR_MISMATCH);
}

// Only a generator that already runs, or is already off, as wanted passes
// the switch over; any other answer ("ERR" too) switches it.
void myTestItem::SkipSwitchWhenAsWanted(const Param& p) {
    enum class Generator { Runs, Off, Other };
    const Generator state = LastReplyWholeWordOr({{"RUN", Generator::Runs}, {"OFF", Generator::Off}}, Generator::Other);
    if (state == (p.bGeneratorActive ? Generator::Runs : Generator::Off)) ++m_pLink->m_nStep;
}

void myTestItem::JudgeMeasurement(const Param& p, Meas& m) {
    if (SplitLastReply() < kMeasurementParts) {
        Refuse(IDS_TOO_FEW_VALUES);
        return;
    }
    const double* limits = p.adActiveLimits;
    const bool variable = p.bVariableFilter != 0;
    auto judge = [&](SoundCheckResult r, int part, kitbase::Limits range) {
        if (!p.abSelected[r]) return;
        SoundCheckValue& v = m.aResult[r];
        Judge(ReplyPart(part), range, v.dValue, v.bPassed, v.bExecuted);
    };
    judge(kAcPeak, variable ? 4 : 0, {limits[0], limits[1]});
    judge(kAcRms, variable ? 5 : 1, {limits[2], limits[3]});
    judge(kDc, 2, {limits[4], limits[5]});
    judge(kThdN, 3, {std::nullopt, p.dDistortionHigh});
    judge(kSinad, 7, {p.dSinadLow, std::nullopt});
    if (CountsFrequency(p.nConnectorConfig)) judge(kFrequencyCount, 6, {p.dFrequencyCountLow, p.dFrequencyCountHigh});
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    switch (link.m_nStep) {
    case kConnector:
        CheckConnector(p);
        break;
    case kGeneratorState:
        SkipSwitchWhenAsWanted(p);
        break;
    case kMeasurement:
        JudgeMeasurement(p, m);
        break;
    default:
        break;
    }
    return true;
}
