/*
 * Runs the carrier tolerance measurement as a sequence of steps and judges each channel against
 * the two limits. For the step in the link, ExecuteTest queues the tester commands and
 * EvaluateResult reads the matching reply into that channel's record; DemoResult fills the same
 * record without a reply. All three must therefore map steps to channels alike. While bHopping is
 * set, the channel moves and the later measurements queue nothing.
 */
#include "items/br/InitialCarrierTol/InitialCarrierTol.h"

#include <cmath>

#include "items/br/InitialCarrierTol/InitialCarrierTolDialog.h"
#include "items/br/InitialCarrierTol/InitialCarrierTolResources.h"
#include "items/br/InitialCarrierTol/InitialCarrierTolSteps.h"
#include "kitbase/PluginExports.h"

using namespace initialcarriertol;
using namespace initialcarriertol::steps;

namespace {

// Parts of a channel's values that hold the initial frequency offset.
constexpr int kToleranceParts[] = {2, 3};

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// Writes only the fields named here; others, such as adwRxFrequency[1] and nPacketType, keep what
// the block held on entry.
void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.nScenario = moddeviation::SCENARIO_LOOPBACK;
    p.dwBursts = 10;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.dLimitLow = -75.0;
    p.dLimitUpp = 75.0;
    p.adwRxFrequency[0] = 78;
    p.adwTxFrequency[1] = 39;
    p.adwTxFrequency[2] = 78;
    p.dTxLevel = -40.0;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    InitialCarrierTolDialog dlg(m_hInstance);
    SharedToDialog(p, dlg, IDS_DEFAULT_DESCRIPTION);
    dlg.m_nPacketType = p.nPacketType;
    dlg.m_dBursts = p.dwBursts;
    dlg.m_dLimitLow = p.dLimitLow;
    dlg.m_dLimitUpp = p.dLimitUpp;
    // Leaving here on anything but OK skips every copy back into the block.
    if (dlg.DoModal() != IDOK) return;

    SharedFromDialog(dlg, p);
    p.nPacketType = dlg.m_nPacketType;
    // The dialog keeps the number within the field's range.
    p.dwBursts = static_cast<uint32_t>(std::trunc(dlg.m_dBursts));
    p.dLimitLow = dlg.m_dLimitLow;
    p.dLimitUpp = dlg.m_dLimitUpp;
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kCheck) {
        CheckInstrumentState(link.m_nSignallingState, IDS_STATE_REFUSED);
        return true;
    }
    if (step > kAbort) return true;  // the item ends
    // Cleared for kAbort as well, so the item needs one more step, which returns above with the
    // flag untouched.
    link.m_bFinished = 0;

    if (IsMove(step)) {
        // While hopping, one measurement covers all three channels, so there is no channel to move
        // to; the step still succeeds and the sequence goes on.
        if (p.bHopping) return true;
        // The unit is queued ahead of the channel so that the tester is already set to channel
        // numbers when the next one arrives.
        QueueTester("PROC:SIGN:FREQ:UNIT CH");
        QueueNextChannel(p, ChannelOf(step));
        return true;
    }
    if (IsLaterMeasurement(step)) {
        if (!p.bHopping) QueueMeasurement(kAbort);
        return true;
    }
    // Only steps with a single meaning reach the switch; moves and later measurements, which recur
    // per channel, were handled above. Channel 1 has its own setup and measurement steps, and
    // these run whether or not the DUT hops.
    switch (step) {
    case kConnection: QueueTester("SIGN:STAT?"); break;
    case kMeasurementSetup: QueueMeasurementSetup(p); break;
    case kHopping: QueueHoppingScheme(p); break;
    case kTestMode:
        QueuePacketType(p, p.nPacketType);
        QueueTestMode(p, "SPRS");
        break;
    case kFirstChannel: QueueFirstChannel(p); break;
    case kMeasureChannel1: QueueMeasurement(kAbort); break;
    case kAbort: QueueAbort(); break;
    default: break;
    }
    return true;
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    const int step = link.m_nStep;
    // Judges the reply to the SIGN:STAT? query that ExecuteTest queued in this same step.
    if (step == kConnection) {
        RefuseUnlessConnected(IDS_CONNECTION_LOST);
        return true;
    }
    if (step != kMeasureChannel1 && !IsLaterMeasurement(step)) return true;
    // The first measurement step stands for index 0, and ChannelOf is asked only for the later
    // ones. The callback gets the record index c and the position first where that channel's
    // values begin: with first 5, the offset is picked from parts 7 and 8.
    JudgeReply(p, step == kMeasureChannel1 ? 0 : ChannelOf(step), [&](int c, int first) {
        ToleranceRecord& r = m.aChannel[c];
        return PickDrift(first + kToleranceParts[0], first + kToleranceParts[1], {p.dLimitLow, p.dLimitUpp}, r.dValue,
                         r.bPassed, r.bExecuted);
    });
    return true;
}

bool myTestItem::DemoResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step != kMeasureChannel1 && !IsLaterMeasurement(step)) return true;
    // bHopping is not consulted here, so a demo run fills one record per measurement step, even
    // where a real hopping run takes all three from the first.
    ToleranceRecord& r = MeasOf(pMeas).aChannel[step == kMeasureChannel1 ? 0 : ChannelOf(step)];
    DemoValue(p.dLimitLow, p.dLimitUpp, r.dValue, r.bPassed, r.bExecuted);
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
