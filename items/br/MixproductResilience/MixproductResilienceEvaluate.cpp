// The intermodulation test item's evaluation: the call check, generator 1's
// status byte once its output is on, the ready polls and the six BER
// readings, each judged against the upper limit.
#include "items/br/MixproductResilience/MixproductResilience.h"
#include "items/br/MixproductResilience/MixproductResilienceResources.h"
#include "items/br/MixproductResilience/MixproductResilienceSteps.h"

using namespace mixproductresilience;
using namespace mixproductresilience::steps;

namespace {

constexpr DWORD kPollDelayMs = 100;

MixproductBer& RecordOf(MixproductResilienceMeas& m, int measurement) {
    MixproductPair& pair = m.aPair[measurement / 2];
    return IsUp(measurement) ? pair.up : pair.low;
}

}  // namespace

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    const StepPlan plan = PlanOf(link.m_nStep);
    switch (plan.action) {
    case Action::Connection: RefuseUnlessConnected(IDS_CONNECTION_LOST); break;
    // Anything but a status byte of 0 leaves generator 1 in a state the
    // measurement cannot trust.
    case Action::Generator1On: CheckGeneratorStatus(IDS_GENERATOR_ERROR); break;
    // A measurement that never gets ready: both interferers are switched
    // off and the measurement aborted as the item ends.
    case Action::Poll: PollUntilReady(kPollDelayMs); break;
    case Action::Fetch: {
        SplitLastReply();
        MixproductBer& record = RecordOf(m, plan.measurement);
        Judge(ReplyPart(0), kitbase::Limits{std::nullopt, p.dBerLimit}, record.dBer, record.bPassed,
              record.bExecuted);
        // The measurement has given its result ("NAN" too): it runs no more.
        if (!Refused()) m_bMeasurementRunning = false;
        break;
    }
    default: break;
    }
    return true;
}

bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const StepPlan plan = PlanOf(link.m_nStep);
    // The demo's values stand for every reading: no measurement is left to abort.
    m_bMeasurementRunning = false;
    if (plan.action != Action::Fetch) return true;
    MixproductBer& record = RecordOf(MeasOf(pMeas), plan.measurement);
    DemoValue(0.0, p.dBerLimit, record.dBer, record.bPassed, record.bExecuted);
    return true;
}
