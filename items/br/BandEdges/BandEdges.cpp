#include "items/br/BandEdges/BandEdges.h"

#include <cstring>

#include "items/br/BandEdges/BandEdgesDialog.h"
#include "items/br/BandEdges/BandEdgesResources.h"
#include "kitbase/PluginExports.h"
#include "platform/numbers.h"

using namespace bandedges;

namespace {

// Steps 0 to 4 set the tester and the DUT up; 5 to 8 measure the lower edge,
// 9 to 13 the upper one; 14 is the closing step.
enum Step {
    kCheck = 0,
    kConnection = 1,
    kPacketSetup = 2,
    kTestMode = 3,
    kLowerChannel = 4,
    kLowerStart = 5,
    kLowerPoll = 6,
    kLowerFrequency = 7,
    kLowerSpectrum = 8,
    kUpperChannel = 9,
    kUpperStart = 10,
    kUpperPoll = 11,
    kUpperFrequency = 12,
    kUpperSpectrum = 13,
    // Nothing in the item's own course, which ends with the measurement
    // ready; after a fault or a stop it aborts the measurement.
    kClosing = 14,
};

// How long the tester is given before the next poll of a running measurement.
constexpr DWORD kPollDelayMs = 100;


}  // namespace

LONG myTestItem::GetMeasDataSize(void* pParam) {
    const bool graphics = pParam && ParamOf(pParam).bGraphicsSelected;
    return static_cast<LONG>(graphics ? sizeof(BandEdgesMeasWithSpectra) : sizeof(Meas));
}

void myTestItem::GetName(char* buffer, int length) { NameFromString(buffer, length, IDS_NAME); }

char* myTestItem::GetDescription(void* pParam) {
    Param& p = ParamOf(pParam);
    return DescriptionOrNull(p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
}

void myTestItem::LoadDefaults(void* pParam) {
    Param& p = ParamOf(pParam);
    p.nHoppingScheme = 1;
    p.nPacketType = 2;
    p.nScenario = 1;
    p.dwBursts = 10;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, String(IDS_DEFAULT_DESCRIPTION));
    p.dLimitHigh = 2483.5;
    p.dLimitLow = 2400.0;
    p.dDetLevel = -30.0;
    p.dTxLevel = -40.0;
    p.bGraphicsSelected = 0;
    p.adwRxFrequency[0] = 78;
    p.adwRxFrequency[1] = 0;
    p.adwTxFrequency[0] = 0;
    p.adwTxFrequency[1] = 78;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    BandEdgesDialog dlg(m_hInstance);
    dlg.m_nScenario = p.nScenario;
    dlg.m_nHoppingScheme = p.nHoppingScheme;
    dlg.m_nPacketType = p.nPacketType;
    for (int e = 0; e < 2; ++e) {
        dlg.m_adwTxFrequency[e] = p.adwTxFrequency[e];
        dlg.m_adwRxFrequency[e] = p.adwRxFrequency[e];
    }
    dlg.m_dTxLevel = p.dTxLevel;
    dlg.m_dwBursts = p.dwBursts;
    dlg.m_dDetLevel = p.dDetLevel;
    dlg.m_bGraphicsSelected = p.bGraphicsSelected ? 1 : 0;
    dlg.m_dLimitLow = p.dLimitLow;
    dlg.m_dLimitHigh = p.dLimitHigh;
    dlg.m_strDescription =
        kitbase::ShownDescription(m_hInstance, p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    if (dlg.DoModal() != IDOK) return;
    p.nScenario = dlg.m_nScenario;
    p.nHoppingScheme = dlg.m_nHoppingScheme;
    p.nPacketType = dlg.m_nPacketType;
    for (int e = 0; e < 2; ++e) {
        p.adwTxFrequency[e] = dlg.m_adwTxFrequency[e];
        p.adwRxFrequency[e] = dlg.m_adwRxFrequency[e];
    }
    p.dTxLevel = dlg.m_dTxLevel;
    p.dwBursts = dlg.m_dwBursts;
    p.dDetLevel = dlg.m_dDetLevel;
    p.bGraphicsSelected = dlg.m_bGraphicsSelected ? 1 : 0;
    p.dLimitLow = dlg.m_dLimitLow;
    p.dLimitHigh = dlg.m_dLimitHigh;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, dlg.m_strDescription);
}

BandEdgesMeas& myTestItem::MeasWithReferences(void* pMeas) {
    Meas& m = MeasOf(pMeas);
    m.adwSpectrumReference[0] = m.adwSpectrumReference[1] = 0;
    return m;
}

BandEdgesMeasWithSpectra& myTestItem::Spectra(void* pMeas) { return *static_cast<BandEdgesMeasWithSpectra*>(pMeas); }

void myTestItem::LoadMeasdata(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    MeasWithReferences(pMeas);
    kitbase::LoadFields(link, pMeas, BandEdgesLayout::kMeasFields);
    if (ParamOf(pParam).bGraphicsSelected) kitbase::LoadFields(link, pMeas, BandEdgesLayout::kSpectrumFields);
}

void myTestItem::SaveMeasdata(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    MeasWithReferences(pMeas);
    kitbase::SaveFields(link, pMeas, BandEdgesLayout::kMeasFields);
    if (ParamOf(pParam).bGraphicsSelected) kitbase::SaveFields(link, pMeas, BandEdgesLayout::kSpectrumFields);
}

// ---- commands ----

void myTestItem::QueueDutFrequency(const Param& p, int edge) {
    const int tx = static_cast<int>(p.adwTxFrequency[edge]);
    const int rx = static_cast<int>(p.adwRxFrequency[edge]);
    if (p.nScenario == 0) QueueTesterF("PROC:SSIG:TXT:FREQ %i;*OPC?", tx);
    else if (p.nScenario == 1) QueueTesterF("PROC:SSIG:LBT:FREQ %i,%i", tx, rx);
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kCheck) {
        CheckInstrumentState(link.m_nSignallingState, IDS_STATE_REFUSED);
        return true;
    }
    if (step == kClosing) {
        // The item ends after this step (the finished flag stays set).
        if (ClosingAfterFault()) QueueTester("ABOR:SPEC:FRAN");
        return true;
    }
    if (step > kClosing) return true;
    link.m_bFinished = 0;

    switch (step) {
    case kConnection:
        QueueTester("SIGN:STAT?");
        break;
    case kPacketSetup:
        QueuePacketStep(p.dTxLevel, p.nScenario, p.nPacketType, p.nHoppingScheme);
        break;
    case kTestMode:
        QueueDutTestMode(p.nScenario);
        break;
    case kLowerChannel:
        QueueTester("PROC:SIGN:FREQ:UNIT CH");
        QueueDutFrequency(p, 0);
        break;
    case kLowerStart:
        // The first change of the tester: the frequency-range measurement,
        // started here and at kUpperStart. Whatever ends the item early
        // goes on at kClosing, which aborts it. The transmit level, packet
        // type, hopping scheme, test mode, channels and the measurement's
        // settings are the test's own set-up, which every item sets as it
        // needs; no generator is used.
        ClosingStepFrom(kClosing);
        // The statistic count and the threshold hold for both measurements.
        QueueTesterF("CONF:SPEC:FRAN:CONTROL:STAT %i", static_cast<int>(p.dwBursts));
        QueueTester("CONF:SPEC:FRAN:MWIN -3,7");
        QueueTesterF("CONF:SPEC:FRAN:THR %3.1f", p.dDetLevel);
        QueueTester("INIT:SPEC:FRAN");
        break;
    case kLowerPoll:
    case kUpperPoll:
        QueueTester("FETC:SPEC:FRAN:STAT?");
        break;
    case kLowerFrequency:
        QueueTester("FETC:SPEC:FRAN:LFR?");
        break;
    case kLowerSpectrum:
    case kUpperSpectrum:
        if (p.bGraphicsSelected) QueueTester("FETC:ARR:SPEC:FRAN?");
        break;
    case kUpperChannel:
        QueueDutFrequency(p, 1);
        break;
    case kUpperStart:
        QueueTester("CONF:SPEC:FRAN:MWIN 73,11");
        QueueTester("INIT:SPEC:FRAN");
        break;
    case kUpperFrequency:
        QueueTester("FETC:SPEC:FRAN:HFR?");
        break;
    default:
        break;
    }
    return true;
}

// ---- evaluation ----

// The value is stored before the "NAN" test, so a "NAN" part reads 0 and is
// invalid; a part the item cannot use (an empty reply included) refuses.
void myTestItem::EdgeResult(const Param& p, Meas& m, bool upper) {
    SplitLastReply();
    const kitbase::ReplyValue reading = ReadReplyPart(0);
    if (reading.IsUnusable()) return;
    double& value = upper ? m.dHigh : m.dLow;
    uint8_t& passed = upper ? m.bHighPassed : m.bLowPassed;
    uint8_t& executed = upper ? m.bHighExecuted : m.bLowExecuted;
    SubModuleLink& link = *m_pLink;
    value = reading.number;
    if (reading.IsNan()) {
        CountInvalid(executed);
        return;
    }
    const bool ok = upper ? value <= p.dLimitHigh : value >= p.dLimitLow;
    passed = ok ? 1 : 0;
    executed = 1;
    ++(ok ? link.m_nPassedCount : link.m_nFailedCount);
}

void myTestItem::SpectrumResult(double* spectrum, int points) {
    if (!SplitReplyOfAtLeast(points)) return;
    // A "NAN" point is a gap in the chart.
    ReadTracePoints(m_pLink->m_saParts, points, spectrum, kCurveGap);
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    Meas& m = MeasWithReferences(pMeas);
    switch (link.m_nStep) {
    case kConnection: {
        RefuseUnlessConnected(IDS_CONNECTION_LOST);
        break;
    }
    case kLowerPoll:
    case kUpperPoll:
        PollUntilReady(kPollDelayMs);
        break;
    case kLowerFrequency:
        EdgeResult(p, m, false);
        break;
    case kUpperFrequency:
        EdgeResult(p, m, true);
        break;
    case kLowerSpectrum:
        if (p.bGraphicsSelected) SpectrumResult(Spectra(pMeas).adLowerSpectrum, kLowerSpectrumPoints);
        break;
    case kUpperSpectrum:
        if (p.bGraphicsSelected) SpectrumResult(Spectra(pMeas).adUpperSpectrum, kUpperSpectrumPoints);
        break;
    default:
        break;
    }
    return true;
}

// In demo mode both results stay "not performed".
bool myTestItem::DemoResult(void* pLink, void*, void*) {
    UseLink(pLink);
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
