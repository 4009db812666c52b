// The intermodulation test item's evaluation: the call check, generator 1's
// status byte once its output is on, the ready polls and the six BER
// readings, each judged against the upper limit.
#include "items/br/MixproductResilience/MixproductResilience.h"
#include "items/br/MixproductResilience/MixproductResilienceResources.h"
#include "items/br/MixproductResilience/MixproductResilienceSteps.h"
#include "kitbase/ReplyNumber.h"

using namespace mixproductresilience;
using namespace mixproductresilience::steps;

namespace {

constexpr DWORD kPollDelayMs = 100;

MixproductBer& RecordOf(MixproductResilienceMeas& m, int measurement) {
    MixproductPair& pair = m.aPair[measurement / 2];
    return IsUp(measurement) ? pair.up : pair.low;
}

}  // namespace

// Anything but a status byte of 0 (no answer or one that is not a number
// included) leaves generator 1 in a state the measurement cannot trust.
void myTestItem::CheckGeneratorStatus() {
    const SubModuleLink& link = *m_pLink;
    const int count = link.m_nAux1ReplyCount;
    const char* reply = count >= 1 && count <= link.m_saAux1Replies.GetSize() ? link.m_saAux1Replies[count - 1].c_str()
                                                                               : nullptr;
    const std::optional<double> status = kitbase::ReplyNumber(reply);
    if (!status || *status != 0.0) Refuse(IDS_GENERATOR_ERROR);
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    const StepPlan plan = PlanOf(link.m_nStep);
    switch (plan.action) {
    case Action::Connection: RefuseUnlessConnected(IDS_CONNECTION_LOST); break;
    case Action::Generator1On: CheckGeneratorStatus(); break;
    case Action::Poll: PollUntilReady(kPollDelayMs); break;
    case Action::Fetch: {
        SplitLastReply();
        MixproductBer& record = RecordOf(m, plan.measurement);
        Judge(ReplyPart(0), kitbase::Limits{std::nullopt, p.dBerLimit}, record.dBer, record.bPassed,
              record.bExecuted);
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
    if (plan.action != Action::Fetch) return true;
    MixproductBer& record = RecordOf(MeasOf(pMeas), plan.measurement);
    DemoValue(0.0, p.dBerLimit, record.dBer, record.bPassed, record.bExecuted);
    return true;
}
