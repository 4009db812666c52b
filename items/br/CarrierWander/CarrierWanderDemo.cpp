// The carrier drift item's demo values: at every packet-type step of a
// measured packet type, a drift and a drift rate within their limits.
#include "items/br/CarrierWander/CarrierWander.h"
#include "items/br/CarrierWander/CarrierWanderSteps.h"

bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    int c = 0;
    int k = 0;
    if (!carrierwander::steps::IsPacketStep(link.m_nStep, c, k) || !p.abPacketSelected[k]) return true;
    DriftRecord& drift = m.aDrift[c][k];
    DemoValue(p.aDriftLimit[k].dLow, p.aDriftLimit[k].dUpp, drift.dValue, drift.bPassed, drift.bExecuted);
    DriftRecord& rate = m.aRate[c][k];
    DemoValue(p.rateLimit.dLow, p.rateLimit.dUpp, rate.dValue, rate.bPassed, rate.bExecuted);
    return true;
}
