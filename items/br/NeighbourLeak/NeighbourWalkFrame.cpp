#include "items/br/NeighbourLeak/NeighbourWalkFrame.h"

#include "items/br/NeighbourLeak/NeighbourLeakWalk.h"

namespace neighbourleak {

using namespace steps;

namespace {

constexpr const char* kCentreOffsets = "-3,-2,-1,1,2,3";
constexpr DWORD kFirstPollDelayMs = 100;
constexpr DWORD kPollDelayMs = 250;

// The test-mode word of "Scenario", or null outside its two values.
const char* TestModeWord(int32_t scenario) { return scenario == 0 ? "TXT" : scenario == 1 ? "LBT" : nullptr; }

}  // namespace

void WalkFrame::QueueDutChannel(const WalkBlock& b, int c) {
    const int tx = static_cast<int>(b.txChannels[c]);
    QueueTester("PROC:SIGN:FREQ:UNIT CH");
    if (b.scenario == 0) QueueTesterF("PROC:SSIG:TXT:FREQ %i;*OPC?", tx);
    else if (b.scenario == 1) QueueTesterF("PROC:SSIG:LBT:FREQ %i,%i", tx, static_cast<int>(b.rxChannels[c]));
}

void WalkFrame::QueueMeasurement(const char* offsets, int centreChannel) {
    QueueTesterF("CONF:SPEC:ACP:MCH:REL %s", offsets);
    QueueTesterF("CONF:SPEC:ACP:CCH %i", centreChannel);
    QueueTester("INIT:SPEC:ACP");
}

void WalkFrame::QueueWalkStep(SubModuleLink& link, const WalkBlock& b, const char* gateCommand) {
    const int step = link.m_nStep;
    if (step > kAbort) return;
    link.m_bFinished = 0;

    switch (step) {
    case kConnection:
        QueueTester("SIGN:STAT?");
        return;
    case kPacketSetup:
        QueueTesterF("CONF:MSIG:TXL %3.1f", b.txLevel);
        if (const char* mode = TestModeWord(b.scenario)) QueuePacketType(mode, b.packetType);
        QueueHoppingScheme(b.hoppingScheme);
        return;
    case kTestMode:
        QueueDutTestMode(b.scenario);
        if (b.sweepTimeMs) QueueTesterF("CONF:SPEC:ACP:SWE %i", static_cast<int>(*b.sweepTimeMs));
        return;
    case kAbort:
        // Also the closing step after a fault (or a stop).
        QueueTester("ABOR:SPEC:ACP");
        return;
    default:
        break;
    }

    const int c = ChannelOf(step);
    switch (PhaseOf(step)) {
    case Phase::DutChannel:
        QueueDutChannel(b, c);
        if (c == 2) b.counter = kWalkStart[2];
        break;
    case Phase::CentreSetup:
        if (c == 0) {
            // The first change that outlasts the item. What it changes and
            // where it puts it back: the ACP measurement, started here, is
            // aborted in the closing step kAbort. The transmit level, packet
            // type, hopping scheme, test mode, channels and the
            // measurement's configuration (its gate too) are the test's own
            // set-up, which every item sets as it needs. No generator is used.
            ClosingStepFrom(kAbort);
            // The measurement's settings hold for the whole item.
            QueueTester(gateCommand);
            QueueTester("CONF:SPEC:ACP:CONT:REP SING,NONE,NONE");
            QueueTesterF("CONF:SPEC:ACP:CONT:STAT %i", static_cast<int>(b.bursts));
            QueueTester("CONF:SPEC:ACP:DMOD AVG");
            QueueTester("CONF:SPEC:ACP:LUN ABS");
        }
        QueueMeasurement(kCentreOffsets, static_cast<int>(b.txChannels[c]));
        break;
    case Phase::CentrePoll:
    case Phase::WalkPoll:
        if (PhaseOf(step) == Phase::CentrePoll || b.allChannels) QueueTester("FETC:SPEC:ACP:STAT?");
        break;
    case Phase::CentreFetch:
        QueueTester("FETC:SPEC:ACP?");
        if (c == 1) b.counter = kWalkStart[1];
        break;
    case Phase::WalkSetup:
        if (b.allChannels) {
            const SweepPlan sweep = SweepPlanAt(c, b.counter);
            QueueMeasurement(sweep.offsets.c_str(), sweep.centreChannel);
        }
        break;
    case Phase::WalkFetch:
        if (b.allChannels) QueueTester("FETC:SPEC:ACP?");
        break;
    }
}

WalkReply WalkFrame::EvaluateWalkStep(int step, bool allChannels) {
    if (step == kConnection) return WalkReply::Connection;
    if (!IsChannelStep(step)) return WalkReply::None;
    switch (PhaseOf(step)) {
    // A measurement that never gets ready is stopped as the item ends.
    case Phase::CentrePoll:
        PollUntilReady(step == StepOf(0, Phase::CentrePoll) ? kFirstPollDelayMs : kPollDelayMs);
        return WalkReply::None;
    case Phase::CentreFetch:
        return WalkReply::Centre;
    case Phase::WalkPoll:
        if (allChannels) PollUntilReady(kPollDelayMs);
        return WalkReply::None;
    case Phase::WalkFetch:
        return allChannels ? WalkReply::Sweep : WalkReply::None;
    default:
        return WalkReply::None;
    }
}

void WalkFrame::NextSweep(int c, uint32_t& counter) {
    if (AdvanceWalk(c, counter)) m_pLink->m_nStep = StepOf(c, Phase::CentreFetch);
}

}  // namespace neighbourleak
