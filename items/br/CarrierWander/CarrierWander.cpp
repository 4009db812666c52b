/*
 * Takes the drift measurement from settings to judged results, one step at a time. ConfigureTest
 * moves the settings block through the dialog and back. ExecuteTest turns the link's step number
 * into queued tester commands, and EvaluateResult uses the same number to judge the reply into the
 * measurement block. Both read packet-type steps through IsPacketStep, so a step means the same
 * channel and packet type when its command is queued and when its reply is judged.
 */
#include "items/br/CarrierWander/CarrierWander.h"

#include "items/br/CarrierWander/CarrierWanderDialog.h"
#include "items/br/CarrierWander/CarrierWanderResources.h"
#include "items/br/CarrierWander/CarrierWanderSteps.h"
#include "kitbase/PluginExports.h"

using namespace carrierwander;
using namespace carrierwander::steps;

namespace {

// Parts of a channel's values: the drift (two readings) and the drift rate.
constexpr int kDriftParts[] = {6, 7};
// Both arrays hold offsets, not absolute positions: for a channel that begins at part 4, the drift
// is read from parts 10 and 11 and the rate from parts 14 and 15.
constexpr int kRateParts[] = {10, 11};

}  // namespace

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

// Fields that are not assigned here, such as nHoppingScheme and adwTxFrequency[0], keep what the
// block held on entry.
void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    for (uint8_t& selected : p.abPacketSelected) selected = 1;
    p.nScenario = moddeviation::SCENARIO_LOOPBACK;
    p.dwBursts = 10;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.aDriftLimit[0] = {-25.0, 25.0};
    p.aDriftLimit[1] = {-40.0, 40.0};
    p.aDriftLimit[2] = {-40.0, 40.0};
    p.rateLimit = {-20.0, 20.0};
    p.adwRxFrequency[0] = 78;
    p.adwTxFrequency[1] = 39;
    p.adwTxFrequency[2] = 78;
    p.dTxLevel = -40.0;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    CarrierWanderDialog dlg(m_hInstance);
    SharedToDialog(p, dlg, IDS_DEFAULT_DESCRIPTION);
    for (int k = 0; k < kDriftPacketTypes; ++k) {
        dlg.m_abPacketSelected[k] = p.abPacketSelected[k] ? 1 : 0;
        dlg.m_adDriftLow[k] = p.aDriftLimit[k].dLow;
        dlg.m_adDriftUpp[k] = p.aDriftLimit[k].dUpp;
    }
    dlg.m_dwBursts = p.dwBursts;
    dlg.m_dRateLow = p.rateLimit.dLow;
    dlg.m_dRateUpp = p.rateLimit.dUpp;
    // Nothing has been written to the block up to here, so leaving the dialog without OK keeps the
    // old settings whole.
    if (dlg.DoModal() != IDOK) return;

    SharedFromDialog(dlg, p);
    for (int k = 0; k < kDriftPacketTypes; ++k) {
        p.abPacketSelected[k] = dlg.m_abPacketSelected[k] ? 1 : 0;
        p.aDriftLimit[k] = {dlg.m_adDriftLow[k], dlg.m_adDriftUpp[k]};
    }
    p.dwBursts = dlg.m_dwBursts;
    p.rateLimit = {dlg.m_dRateLow, dlg.m_dRateUpp};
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
    link.m_bFinished = 0;

    int channel = 0;
    int type = 0;
    // Step 11, for example, gives channel 1 and type 1, which is DH3 on the second channel. Steps
    // 9 and 13 are not packet-type steps and fall through to the switch.
    if (IsPacketStep(step, channel, type)) {
        // Channels 2 and 3 of a simultaneous measurement come from channel 1's replies.
        if (!p.abPacketSelected[type] || (channel > 0 && p.bHopping)) return true;
        QueuePacketType(p, type);
        QueueMeasurement(kAbort);
        return true;
    }
    switch (step) {
    case kConnection: QueueTester("SIGN:STAT?"); break;
    case kMeasurementSetup: QueueMeasurementSetup(p); break;
    case kHopping: QueueHoppingScheme(p); break;
    case kTestMode: QueueTestMode(p, "P11"); break;
    case kFirstChannel: QueueFirstChannel(p); break;
    case kChannel2:
        if (!p.bHopping) QueueNextChannel(p, 1);
        break;
    case kChannel3:
        if (!p.bHopping) QueueNextChannel(p, 2);
        break;
    case kAbort: QueueAbort(); break;
    default: break;
    }
    return true;
}

// The drift, then the drift rate, of one packet type on one channel from
// the channel's parts, which begin at part `first` of the reply. Each is
// judged on its own parts: a word in the drift's parts leaves the rate,
// which the device answered beside it, judged and shown. The first part the
// item cannot use comes back.
std::optional<int> myTestItem::JudgeChannel(const Param& p, Meas& m, int c, int k, int first) {
    DriftRecord& drift = m.aDrift[c][k];
    const std::optional<int> driftUnusable =
        PickDrift(first + kDriftParts[0], first + kDriftParts[1], {p.aDriftLimit[k].dLow, p.aDriftLimit[k].dUpp},
                  drift.dValue, drift.bPassed, drift.bExecuted);
    DriftRecord& rate = m.aRate[c][k];
    const std::optional<int> rateUnusable = PickDrift(first + kRateParts[0], first + kRateParts[1],
                                                      {p.rateLimit.dLow, p.rateLimit.dUpp}, rate.dValue,
                                                      rate.bPassed, rate.bExecuted);
    // Both records have been handled by now. If both were unusable, the drift's part is the one
    // reported; an empty result means that neither had an unusable part.
    return driftUnusable ? driftUnusable : rateUnusable;
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    Meas& m = MeasOf(pMeas);
    const int step = link.m_nStep;
    if (step == kConnection) {
        RefuseUnlessConnected(IDS_CONNECTION_LOST);
        return true;
    }
    int channel = 0;
    int type = 0;
    if (!IsPacketStep(step, channel, type) || !p.abPacketSelected[type]) return true;
    // The packet type is fixed by the step, but the channel and its first part are arguments, so
    // one reply can fill the records of several channels. The lambda refers to locals of this call
    // and must not outlive it.
    JudgeReply(p, channel, [&](int c, int first) { return JudgeChannel(p, m, c, type, first); });
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
