// The low-energy PER search's steps and their evaluation. Steps 0 to 2 set
// the generator's test packets and the PER measurement up and prepare the
// search; then each measurement runs steps 3 (or 4) to 6: the channel and
// the packet count, the DUT's receiver test, the level with the PER
// measurement, the DUT's test end, whose evaluation takes the next level.
// Step 7 stops the measurement and ends.
#include <algorithm>

#include "items/lowenergy/LowLossHunt/LowLossHunt.h"
#include "items/lowenergy/LowLossHunt/LowLossHuntResources.h"
#include "items/lowenergy/LowLossHunt/LowLossHuntScan.h"

using namespace lowlosshunt;

namespace {

enum Step {
    kCheck = 0,
    kPacketSetup = 1,
    kMeasurementSetup = 2,
    kChannelSetup = 3,
    kReceiverTest = 4,
    kMeasure = 5,
    kTestEnd = 6,
    kEnd = 7,
};

constexpr int kPerPart = 0;

bool HeldIndex(int c) { return c >= 0 && c < kChannels; }

}  // namespace

// The sequencer goes on with the step after the one the evaluation leaves.
void myTestItem::GoToStep(int step) { m_pLink->m_nStep = step - 1; }

// A second pass of the item in the same run starts its search afresh.
void myTestItem::PrepareSearch(Param& p) {
    if (p.bChannelScan) {
        p.nChannelCount = ChannelsSearched(p) - 1;
        p.nCurrentChannel = static_cast<int32_t>(p.dwChannelStart);
    } else {
        p.nChannelCount = kSingleChannelCount;
        p.nCurrentChannel = static_cast<int32_t>(p.dwRxChannel);
    }
    p.nChannelIndex = 0;
    p.nSearchStep = 0;
    p.bCrossed = 0;
    p.bConfirming = 0;
    p.dwTmpBursts = p.dwBursts;
    p.dwBursts = kSearchBursts;
}

// A level below the start level means the PER was below the window there:
// the search cannot find the window above it.
void myTestItem::QueueMeasurement(const Param& p) {
    if (p.dCurrentLevel < p.dRxLevel - kLevelTolerance) {
        Refuse(IDS_START_LEVEL_TOO_HIGH, kitbase::RefusalWay::MainWindow);
        return;
    }
    QueueTesterF("CONF:RXQ:RQG:LEV %3.1f", p.dCurrentLevel);
    QueueTester("INIT:RXQ:PER");
    QueueTester("FETC:RXQ:PER?");
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kCheck) {
        QueueReceiverCheck(p.bSkipTest != 0, IDS_STATE_REFUSED);
        return true;
    }
    if (step == kEnd) {
        // The closing step, also after a fault (or a stop), and where the
        // search that gives up goes by its refusal.
        QueuePerMeasurementEnd();
        return true;
    }
    if (step < kCheck || step > kEnd) return true;
    link.m_bFinished = 0;
    switch (step) {
    case kPacketSetup: QueuePacketGenerator(p.dwPayloadLength, p.nPayloadPattern); break;
    case kMeasurementSetup:
        QueueTesterF("CONF:RXQ:PER:LIM:SCAL:ASYM:VAL %3.1f", p.dLimitPer);
        QueueTester("CONF:RXQ:PER:RINT OFF");
        QueueDirtyTransmitter(p.nDirtyTrans, lowenergy::SinglesOf(p));
        PrepareSearch(p);
        PostTestEnd();
        break;
    case kChannelSetup:
        // A confirmation measures the same channel at the same level.
        if (!p.bConfirming) {
            QueueTesterF("CONF:RXQ:RQG:FREQ %d", p.nCurrentChannel);
            p.dCurrentLevel = p.dRxLevel;
        }
        QueueTesterF("CONF:RXQ:PER:CONT:STAT %d", static_cast<int>(p.dwBursts));
        break;
    case kReceiverTest:
        // The first change. What the item changes and where it puts it back,
        // all in its closing step kEnd: the DUT's receiver test, started for
        // each measurement and ended after it: ended when one still runs;
        // the PER measurement with the tester's test packets, started by
        // each measurement: aborted. The packets' level, pattern and channel,
        // the dirty transmitter, the report integrity (off), the packet
        // count and the PER limit are the test's own set-up, which every
        // receiver item sets as it needs; no generator is used.
        ClosingStepFrom(kEnd);
        StartReceiverTest(p.nCurrentChannel);
        break;
    case kMeasure: QueueMeasurement(p); break;
    case kTestEnd: PostTestEnd(); break;
    default: break;
    }
    return true;
}

// Only the PER part of the fetch counts.
void myTestItem::ReadPer(const Param& p, Meas& m, int c) {
    SplitLastReply();
    const kitbase::ReplyValue per = ReadReplyPart(kPerPart);
    if (per.IsUnusable()) return;
    if (per.IsNan()) {
        m.abPerExecuted[c] = m.abRxLevelExecuted[c] = 0xFF;
        ++m_pLink->m_nInvalidCount;
        return;
    }
    m.adPer[c] = per.number;
    m.adRxLevel[c] = p.dCurrentLevel;
    ++m.anTestCount[c];
    m.abPerExecuted[c] = m.abRxLevelExecuted[c] = 1;
}

// The DUT's own count of received packets, when the test end reported a
// fresh one, stands in for a "NAN" fetch.
void myTestItem::TakePacketCount(const Param& p, Meas& m, int c) {
    if (m_pLink->m_nLeReplyCount <= 0 || m.abPerExecuted[c] != 0xFF) return;
    const std::optional<PerReading> reading = FallbackPer(p.dwBursts);
    if (!reading) return;
    m.adPer[c] = reading->per;
    m.adRxLevel[c] = p.dCurrentLevel;
    ++m.anTestCount[c];
    m.abPerExecuted[c] = m.abRxLevelExecuted[c] = 1;
}

void myTestItem::PassChannel(Param& p, Meas& m, int c) {
    m.abPerPassed[c] = 1;
    ++m_pLink->m_nPassedCount;
    p.bConfirming = 0;
    p.dwBursts = kSearchBursts;
    // The channel's search is over; a single channel's too, so that its
    // report tells a search that ended from one under way.
    ++p.nChannelIndex;
    if (!p.bChannelScan) return;
    ++p.nCurrentChannel;
    if (p.nChannelIndex > p.nChannelCount) return;
    // The next channel starts at the start level with the coarsest step;
    // the crossed flag stays, so its first step is already halved.
    p.nSearchStep = 0;
    GoToStep(kChannelSetup);
}

// Too many errors: up (by the coarsest step until the PER has once been
// below the window); too few: down, every step half the one before.
// Every repeated measurement starts the DUT's receiver test again, which
// the test end has ended.
void myTestItem::NextLevel(Param& p, Meas& m, int c) {
    const double per = m.adPer[c];
    const double high = p.dLimitPer + p.dThreshold;
    const double low = p.dLimitPer - p.dThreshold;
    const bool refine = p.nSearchStep >= 0 && p.nSearchStep < kFinestStep;
    double next = p.dCurrentLevel;
    if (per > high) {
        if (p.bCrossed && refine) ++p.nSearchStep;
        next += kSearchSteps[std::clamp(p.nSearchStep, 0, kFinestStep)];
    } else if (per < low) {
        p.bCrossed = 1;
        if (refine) ++p.nSearchStep;
        next -= kSearchSteps[std::clamp(p.nSearchStep, 0, kFinestStep)];
    } else if (!p.bConfirming) {
        p.bConfirming = 1;
        p.nSearchStep = kConfirmingStep;
        p.dwBursts = p.dwTmpBursts;
        GoToStep(kChannelSetup);
        return;
    } else {
        PassChannel(p, m, c);
        return;
    }
    // A DUT whose PER never comes into the window would make the level
    // climb without end: the search is bounded by its measurements and by
    // the highest level. One that reaches the bound has left its range, as
    // one that would fall below the start level has, and ends the same way:
    // one failed result, on to Test End (or the run ends), with a message
    // that names the window awaited and what the search took.
    if (next > kHighestLevel + kLevelTolerance || m.anTestCount[c] >= kMostMeasurements) {
        CString awaited;
        awaited.Format(String(IDS_SEARCH_AWAITED), low, high, static_cast<int>(p.nCurrentChannel));
        CString spent;
        spent.Format(String(IDS_SEARCH_SPENT), static_cast<int>(m.anTestCount[c]), p.dCurrentLevel, per);
        CString text;
        text.Format(String(IDS_SEARCH_GAVE_UP), spent.c_str(), awaited.c_str());
        RefuseWithText(text);
        return;
    }
    p.dCurrentLevel = next;
    GoToStep(kReceiverTest);
}

bool myTestItem::EvaluateResult(void* pLink, void* pParam, void* pMeas) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kCheck) {
        EvaluateReceiverCheck(p.dRxLevel, p.dwPayloadLength, IDS_ATTENUATION_QUESTION, IDS_FIRMWARE);
        return true;
    }
    // A refused measurement has no reply to evaluate.
    if ((step != kMeasure && step != kTestEnd) || link.m_bFinished) return true;
    const int c = p.nChannelIndex;
    if (!HeldIndex(c)) return true;
    Meas& m = MeasOf(pMeas);
    if (step == kMeasure) {
        ReadPer(p, m, c);
        return true;
    }
    TakePacketCount(p, m, c);
    // Without a PER the item ends; channels not yet searched stay unmeasured.
    if (m.abPerExecuted[c] == 0xFF) return true;
    NextLevel(p, m, c);
    return true;
}
