#include "items/br/OccupiedWidth/OccupiedWidth.h"

#include <cstring>

#include "items/br/OccupiedWidth/OccupiedWidthDialog.h"
#include "items/br/OccupiedWidth/OccupiedWidthResources.h"
#include "items/br/OccupiedWidth/OccupiedWidthSteps.h"
#include "kitbase/PluginExports.h"
#include "platform/numbers.h"

using namespace occupiedwidth;
using namespace occupiedwidth::steps;

namespace {

// The first firmware with the long trace, as three digits of its version.
constexpr int kLongTraceFirmware = 550;
// Fields of the bandwidth reply.
constexpr int kPeakField = 2;
constexpr int kLowField = 9;
constexpr int kHighField = 10;
constexpr int kWidthField = 11;
constexpr double kHzPerKHz = 1000.0;



}  // namespace

int myTestItem::TracePoints(const Param& p) { return p.bLongTrace ? kLongTracePoints : kShortTracePoints; }

double* myTestItem::Trace(void* pMeas, int c, int n) {
    return reinterpret_cast<double*>(static_cast<uint8_t*>(pMeas) + sizeof(Meas)) + static_cast<size_t>(c) * n;
}

LONG myTestItem::GetMeasDataSize(void* pParam) {
    const bool graphics = pParam && ParamOf(pParam).bGraphicsSelected;
    return static_cast<LONG>(graphics ? kOccupiedWidthMeasWithTraces : sizeof(Meas));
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
    p.dLimitWidth = 1000.0;
    p.adwRxFrequency[0] = 78;
    p.adwRxFrequency[1] = 0;
    p.adwRxFrequency[2] = 0;
    p.adwTxFrequency[0] = 0;
    p.adwTxFrequency[1] = 39;
    p.adwTxFrequency[2] = 78;
    p.dDetectionLevel = -20.0;
    p.dTxLevel = -40.0;
    p.bGraphicsSelected = 0;
    p.bOnlyFirstChannel = 0;
    p.dLimitWidth2 = 1500.0;
    p.bLongTrace = 1;
}

void myTestItem::ConfigureTest(void* pParam) {
    Param& p = ParamOf(pParam);
    OccupiedWidthDialog dlg(m_hInstance);
    dlg.m_nScenario = p.nScenario;
    dlg.m_nHoppingScheme = p.nHoppingScheme;
    dlg.m_nPacketType = p.nPacketType;
    for (int c = 0; c < kOccupiedWidthChannels; ++c) {
        dlg.m_adwTxFrequency[c] = p.adwTxFrequency[c];
        dlg.m_adwRxFrequency[c] = p.adwRxFrequency[c];
    }
    dlg.m_bOnlyFirstChannel = p.bOnlyFirstChannel ? 1 : 0;
    dlg.m_dTxLevel = p.dTxLevel;
    dlg.m_dwBursts = p.dwBursts;
    dlg.m_dDetectionLevel = p.dDetectionLevel;
    dlg.m_bGraphicsSelected = p.bGraphicsSelected ? 1 : 0;
    dlg.m_dLimitWidth = p.dLimitWidth;
    dlg.m_dLimitWidth2 = p.dLimitWidth2;
    dlg.m_strDescription =
        kitbase::ShownDescription(m_hInstance, p.szDescription, sizeof p.szDescription, IDS_DEFAULT_DESCRIPTION);
    if (dlg.DoModal() != IDOK) return;
    p.nScenario = dlg.m_nScenario;
    p.nHoppingScheme = dlg.m_nHoppingScheme;
    p.nPacketType = dlg.m_nPacketType;
    for (int c = 0; c < kOccupiedWidthChannels; ++c) {
        p.adwTxFrequency[c] = dlg.m_adwTxFrequency[c];
        p.adwRxFrequency[c] = dlg.m_adwRxFrequency[c];
    }
    p.bOnlyFirstChannel = dlg.m_bOnlyFirstChannel ? 1 : 0;
    p.dTxLevel = dlg.m_dTxLevel;
    p.dwBursts = dlg.m_dwBursts;
    p.dDetectionLevel = dlg.m_dDetectionLevel;
    p.bGraphicsSelected = dlg.m_bGraphicsSelected ? 1 : 0;
    p.dLimitWidth = dlg.m_dLimitWidth;
    p.dLimitWidth2 = dlg.m_dLimitWidth2;
    kitbase::CopyToField(p.szDescription, sizeof p.szDescription, dlg.m_strDescription);
}

OccupiedWidthMeas& myTestItem::MeasWithReferences(void* pMeas) {
    Meas& m = MeasOf(pMeas);
    for (uint32_t& reference : m.adwTraceReference) reference = 0;
    return m;
}

// The traces are stored with the block's trace length, only with graphics.
void myTestItem::LoadMeasdata(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    MeasWithReferences(pMeas);
    kitbase::LoadFields(link, pMeas, OccupiedWidthLayout::kMeasFields);
    const Param& p = ParamOf(pParam);
    if (!p.bGraphicsSelected) return;
    const int n = TracePoints(p);
    const kitbase::BlockField traces[] = {
        {"Graphical Spectrum 1", sizeof(Meas), kitbase::FieldType::Double, n, true, 0.0},
        {"Graphical Spectrum 2", sizeof(Meas) + 8u * n, kitbase::FieldType::Double, n, true, 0.0},
        {"Graphical Spectrum 3", sizeof(Meas) + 16u * n, kitbase::FieldType::Double, n, true, 0.0},
    };
    kitbase::LoadFields(link, pMeas, traces);
}

void myTestItem::SaveMeasdata(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    MeasWithReferences(pMeas);
    kitbase::SaveFields(link, pMeas, OccupiedWidthLayout::kMeasFields);
    const Param& p = ParamOf(pParam);
    if (!p.bGraphicsSelected) return;
    const int n = TracePoints(p);
    const kitbase::BlockField traces[] = {
        {"Graphical Spectrum 1", sizeof(Meas), kitbase::FieldType::Double, n, true, 0.0},
        {"Graphical Spectrum 2", sizeof(Meas) + 8u * n, kitbase::FieldType::Double, n, true, 0.0},
        {"Graphical Spectrum 3", sizeof(Meas) + 16u * n, kitbase::FieldType::Double, n, true, 0.0},
    };
    kitbase::SaveFields(link, pMeas, traces);
}

// ---- commands ----

void myTestItem::QueueDutFrequency(const Param& p, int c) {
    const int tx = static_cast<int>(p.adwTxFrequency[c]);
    const int rx = static_cast<int>(p.adwRxFrequency[c]);
    if (p.nScenario == 0) QueueTesterF("PROC:SSIG:TXT:FREQ %i;*OPC?", tx);
    else if (p.nScenario == 1) QueueTesterF("PROC:SSIG:LBT:FREQ %i,%i", tx, rx);
}

void myTestItem::QueueTraceQuery(const Param& p) {
    QueueTester(p.bLongTrace ? "FETC:ARR:SPEC:BWID:MAX:EXT?" : "FETC:ARR:SPEC:BWID:MAX?");
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kCheck) {
        CheckInstrumentState(link.m_nSignallingState, IDS_STATE_REFUSED);
        return true;
    }
    if (step > kAbort) return true;
    link.m_bFinished = 0;

    switch (step) {
    case kConnection:
        QueueTester("SIGN:STAT?");
        return true;
    case kPacketSetup:
        QueuePacketStep(p.dTxLevel, p.nScenario, p.nPacketType, p.nHoppingScheme);
        return true;
    case kTestMode:
        QueueDutTestMode(p.nScenario);
        return true;
    case kFirstFrequency:
        QueueTester("PROC:SIGN:FREQ:UNIT CH");
        QueueDutFrequency(p, 0);
        return true;
    case kFirstBandwidth:
        // The first change of the tester: the bandwidth measurement, started
        // here and for each channel after, is aborted in the closing step
        // kAbort, the item's last step. The transmit level, packet type,
        // hopping scheme, test mode, channels and the measurement's settings
        // are the test's own set-up, which every item sets as it needs; no
        // generator is used.
        ClosingStepFrom(kAbort);
        QueueTester("CONF:SPEC:BWID:CONT:REP SING,NONE,NONE");
        QueueTesterF("CONF:SPEC:BWID:CONT:STAT %i", static_cast<int>(p.dwBursts));
        QueueTester("CONF:SPEC:BWID:CONT:RMOD ARR");
        QueueTester("CONF:SPEC:BWID:MMOD SING");
        QueueTesterF("CONF:SPEC:BWID:MCH %i", static_cast<int>(p.adwTxFrequency[0]));
        QueueTesterF("CONF:SPEC:BWID:DLEV %3.1f", p.dDetectionLevel);
        QueueTester("INIT:SPEC:BWID");
        QueueTester("FETC:SPEC:BWID?");
        return true;
    case kFirstTrace:
        if (p.bGraphicsSelected) QueueTraceQuery(p);
        return true;
    case kAbort:
        // Also the closing step after a fault or a stop.
        QueueTester("ABOR:SPEC:BWID");
        return true;
    default:
        break;
    }
    // Channels 2 and 3.
    if (p.bOnlyFirstChannel) return true;
    const int c = ChannelOf(step);
    switch (PhaseOf(step)) {
    case Phase::Move:
        QueueDutFrequency(p, c);
        break;
    case Phase::Bandwidth:
        QueueTesterF("CONF:SPEC:BWID:MCH %i", static_cast<int>(p.adwTxFrequency[c]));
        QueueTester("INIT:SPEC:BWID");
        QueueTester("FETC:SPEC:BWID?");
        break;
    case Phase::Trace:
        if (p.bGraphicsSelected) QueueTraceQuery(p);
        break;
    }
    return true;
}

// ---- evaluation ----

// Older firmware gives only the short trace. The check only ever clears the
// flag: a block once run with such an instrument keeps the short trace
// until its defaults are loaded again. An identity without a firmware
// number counts as the oldest firmware.
void myTestItem::FirmwareCheck(Param& p) {
    if (kitbase::FirmwareNumber(m_pLink->m_strInstrumentId).value_or(0) < kLongTraceFirmware) p.bLongTrace = 0;
}

// Values are stored before the "NAN" test, so a "NAN" field reads 0 and is
// invalid. The peak is read without the test: a "NAN" peak counts as 0 dBm.
// A field the item cannot use (one the reply is too short for included)
// refuses before anything is stored.
void myTestItem::BandwidthResult(const Param& p, Meas& m, int c) {
    SplitLastReply();
    if (!PartsUsable({kPeakField, kLowField, kWidthField, kHighField})) return;
    OccupiedWidthChannel& r = m.aChannel[c];
    SubModuleLink& link = *m_pLink;
    auto number = [&](int field) { return kitbase::ClassifyReplyPart(ReplyPart(field)).number; };
    auto valid = [&](int field) { return kitbase::ClassifyReplyPart(ReplyPart(field)).IsNumber(); };
    r.dPeak = number(kPeakField);
    r.dLow = number(kLowField) / kHzPerKHz;
    r.dWidth = number(kWidthField) / kHzPerKHz;
    r.dHigh = number(kHighField) / kHzPerKHz;

    // f(L) and f(H) have no limits: a measured value passes.
    auto unlimited = [&](int field, uint8_t& passed, uint8_t& executed) {
        if (!valid(field)) {
            executed = 0xFF;
            ++link.m_nInvalidCount;
            return;
        }
        passed = 1;
        executed = 1;
        ++link.m_nPassedCount;
    };
    unlimited(kLowField, r.bLowPassed, r.bLowExecuted);
    if (valid(kWidthField)) {
        const double limit = r.dPeak >= 0.0 ? p.dLimitWidth : p.dLimitWidth2;
        const bool passed = r.dWidth <= limit;
        r.bWidthPassed = passed ? 1 : 0;
        r.bWidthExecuted = 1;
        ++(passed ? link.m_nPassedCount : link.m_nFailedCount);
    } else {
        r.bWidthExecuted = 0xFF;
        ++link.m_nInvalidCount;
    }
    unlimited(kHighField, r.bHighPassed, r.bHighExecuted);
}

void myTestItem::TraceResult(const Param& p, void* pMeas, int c) {
    const int n = TracePoints(p);
    if (!SplitReplyOfAtLeast(n)) return;
    // A "NAN" point is a gap in the chart.
    if (!ReadTracePoints(m_pLink->m_saParts, n, Trace(pMeas, c, n), kCurveGap)) return;
    m_pLink->m_bFinished = 0;
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    Meas& m = MeasWithReferences(pMeas);
    const int step = link.m_nStep;
    switch (step) {
    case kCheck:
        FirmwareCheck(p);
        return true;
    case kConnection: {
        RefuseUnlessConnected(IDS_CONNECTION_LOST);
        return true;
    }
    case kFirstBandwidth:
        BandwidthResult(p, m, 0);
        return true;
    case kFirstTrace:
        if (p.bGraphicsSelected) TraceResult(p, pMeas, 0);
        return true;
    default:
        break;
    }
    if (step < kFirstFrequency || step > kLastMeasurement || p.bOnlyFirstChannel) return true;
    const int c = ChannelOf(step);
    if (PhaseOf(step) == Phase::Bandwidth) BandwidthResult(p, m, c);
    else if (PhaseOf(step) == Phase::Trace && p.bGraphicsSelected) TraceResult(p, pMeas, c);
    return true;
}

TV_TEST_ITEM_EXPORTS(myTestItem)
