// The carrier frequency stability and modulation accuracy item's evaluation
// and demo values: six results from each DPSK measurement reply.
#include <cstring>

#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracy.h"
#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracyResources.h"
#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracySteps.h"
#include "platform/numbers.h"

using namespace carrieraccuracy;
using namespace carrieraccuracy::steps;

namespace {

// The reply field of each result; a result whose field reads "NAN", or that
// a short reply lacks, is invalid.
struct ResultField {
    CarrierAccuracyResult result;
    int field;
};
constexpr ResultField kFields[] = {
    {kOmegaI, 1}, {kOmegaIO, 5}, {kOmegaO, 9}, {kDevmRms, 13}, {kDevmPeak, 19}, {kDevm99, 21},
};

const DevmLimits& DevmOf(const HighrateCarrierAccuracyParam& p, int packet) {
    return edr::IsEightDpsk(packet) ? p.eightDpsk : p.dqpsk;
}

kitbase::Limits LimitsOf(const HighrateCarrierAccuracyParam& p, CarrierAccuracyResult result, int packet) {
    const DevmLimits& devm = DevmOf(p, packet);
    switch (result) {
    case kOmegaI: return {p.dOmegaILow, p.dOmegaIHigh};
    case kOmegaIO: return {p.dOmegaIOLow, p.dOmegaIOHigh};
    case kOmegaO: return {p.dOmegaOLow, p.dOmegaOHigh};
    case kDevmRms: return {std::nullopt, devm.dRms};
    case kDevmPeak: return {std::nullopt, devm.dPeak};
    default: return {devm.d99Threshold, std::nullopt};
    }
}

// A measurement step of a selected packet type at a channel that is measured:
// the measured channel, or -1.
int MeasuredChannelAt(const HighrateCarrierAccuracyParam& p, int step) {
    if (!IsChannelPart(step) || !IsMeasurement(step) || !p.abSelected[PacketOf(step)]) return -1;
    const int f = ChannelOf(step);
    return f == 0 || p.nHoppingScheme == kSingleFrequency ? f : -1;
}

}  // namespace

void myTestItem::Measurement(const Param& p, Meas& m, int f, int packet) {
    SplitLastReply();
    for (const ResultField& rf : kFields) {
        CarrierAccuracyGroup& g = m.aGroup[rf.result];
        // The value is stored as read, 0 for a "NAN" field.
        JudgeStoringNan(ReplyPart(rf.field), LimitsOf(p, rf.result, packet), g.adValue[f][packet],
                        g.abPassed[f][packet], g.abExecuted[f][packet]);
    }
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const int step = link.m_nStep;

    if (step == kConnection) {
        RefuseUnlessConnected(IDS_CONNECTION_LOST);
        return true;
    }
    const int f = MeasuredChannelAt(p, step);
    if (f >= 0) Measurement(p, MeasOf(pMeas), f, PacketOf(step));
    return true;
}

bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const int f = MeasuredChannelAt(p, link.m_nStep);
    if (f < 0) return true;
    const int packet = PacketOf(link.m_nStep);
    const DevmLimits& devm = DevmOf(p, packet);
    Meas& m = MeasOf(pMeas);
    auto demo = [&](CarrierAccuracyResult result, double low, double high) {
        CarrierAccuracyGroup& g = m.aGroup[result];
        DemoValue(low, high, g.adValue[f][packet], g.abPassed[f][packet], g.abExecuted[f][packet]);
    };
    demo(kOmegaI, p.dOmegaILow, p.dOmegaIHigh);
    demo(kOmegaIO, p.dOmegaIOLow, p.dOmegaIOHigh);
    demo(kOmegaO, p.dOmegaOLow, p.dOmegaOHigh);
    demo(kDevmRms, 0.0, devm.dRms);
    demo(kDevmPeak, 0.0, devm.dPeak);
    // A share of symbols that meets the threshold, as the passed verdict says.
    demo(kDevm99, devm.d99Threshold, 100.0);
    return true;
}
