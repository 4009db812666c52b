// The low-energy in-band emissions item's steps: the tester's commands and
// the DUT's test requests of each step.
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakage.h"
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageResources.h"
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageSteps.h"

using namespace lowchannelleakage;
using namespace lowchannelleakage::steps;

void myTestItem::QueueTune(int channel) {
    QueueTesterF("CONF:EUTS:FREQ %d", channel);
    // The tester's centre is counted in 1 MHz from 2402 MHz.
    QueueTesterF("CONF:SPEC:ACP:CFR %i", 2 * channel);
    QueueTester("CONF:SPEC:ACP:MFR:REL -3,-2,-1,1,2,3");
    QueueTester("INIT:SPEC:ACP");
}

void myTestItem::QueueWalkSetup(int centre, const char* offsets) {
    QueueTesterF("CONF:SPEC:ACP:CFR %i", centre);
    QueueTesterF("CONF:SPEC:ACP:MFR:REL %s", offsets);
    QueueTester("INIT:SPEC:ACP");
}

void myTestItem::QueueStep(Param& p, int step) {
    SubModuleLink& link = *m_pLink;
    const bool autoLevel = link.m_bLevelModeAuto != 0;
    const bool band = p.bAllChannels != 0;
    const bool type1 = p.bDeviceType != 0;
    const int payload = static_cast<int>(p.dwPayloadLength);
    auto channel = [&](int c) { return static_cast<int>(MeasuredChannel(p, c)); };
    auto transmit = [&](int c) { StartTransmitterTest(channel(c), lowenergy::PATTERN_PRBS9, payload); };

    switch (step) {
    case kPacketSetup:
        QueueTester("CONF:EUTS:PTYP RFTP");
        QueueTester("CONF:EUTS:SYNC:RFTP \"71764129\"");
        QueueTester("CONF:EUTS:FREQ:UNIT CH");
        QueueTesterF("CONF:EUTS:LOTS:RFTP %d", payload);
        QueueTester("CONF:EUTS:PATT OTH");
        EndDutTest();
        break;
    case kLevelQuery:
        // The first change. What the item changes and where it puts it back,
        // all in its closing step kAbort (kEnd then ends the item): the
        // DUT's transmitter test, started for each channel and ended after
        // it: ended when one still runs; under automatic ranging the maximum
        // input level, read here and set above the DUT's power at kLevelSet:
        // restored to what was read; the power measurement of the level
        // pre-measurement, started at kLevelMeasure and aborted at
        // kLevelSet: aborted when it still runs; the spectrum measurement,
        // started for every block: aborted. The test packets, channel,
        // frequencies and the measurements' counts are the test's own
        // set-up, which every item sets as it needs; no generator is used.
        ClosingStepFrom(kAbort);
        if (!autoLevel) break;
        QueueTesterF("CONF:POW:TIME:CONT SCAL,%d,SING,NONE,NONE", kLevelBursts);
        QueueTester("LEV:MAX?");
        p.nLevelCounter = 1;
        p.dTempMaxLevel = kNoLevelYet;
        break;
    case kLevelTune:
        // The counter comes from the block: one outside 1..3 tunes nowhere.
        if (!autoLevel || p.nLevelCounter < 1 || p.nLevelCounter > kLevelChannels) break;
        QueueTesterF("CONF:EUTS:FREQ %d", channel(p.nLevelCounter - 1));
        transmit(p.nLevelCounter - 1);
        break;
    case kLevelMeasure:
        if (!autoLevel) break;
        QueueTester("INIT:POW:TIME");
        QueueTester("FETC:POW:TIME?");
        m_bLevelMeasuring = true;
        break;
    case kLevelTestEnd:
        if (autoLevel) EndDutTest();
        break;
    case kLevelSet:
        // The measurement counts as aborted once the tester has taken the
        // step (its evaluation): a write of it that failed leaves it for
        // the closing.
        if (!autoLevel) break;
        QueueTesterF("LEV:MAX %3.1f", p.dTempMaxLevel + kLevelMargin);
        QueueTester("ABOR:POW:TIME");
        QueueTester("FETC:POW:TIME:STAT?");
        break;
    case kAcpSetup:
        QueueTester("CONF:SPEC:ACP:CONT:REP SING,NONE,NONE");
        QueueTesterF("CONF:SPEC:ACP:CONT:STAT %i", static_cast<int>(p.dwSweeps));
        QueueTester("CONF:SPEC:ACP:DMOD AVG");
        QueueTester("CONF:SPEC:ACP:LUN ABS");
        break;
    case kDutTest1:
    case kDutTest2:
    case kDutTest3:
        transmit(ChannelAmong(step, kDutTest1, kDutTest2));
        break;
    case kTune1:
    case kTune2:
    case kTune3:
        QueueTune(channel(ChannelAmong(step, kTune1, kTune2)));
        break;
    case kPoll1:
    case kPoll2:
    case kPoll3:
        QueueTester("FETC:SPEC:ACP:STAT?");
        break;
    case kAbort:
        QueueClosing(p);
        break;
    case kCentre1:
    case kCentre3:
        QueueTester("FETC:SPEC:ACP?");
        break;
    case kCentre2:
        QueueTester("FETC:SPEC:ACP?");
        if (band) p.nCounterCenter = kWalkStart2;
        break;
    case kTestEnd1:
    case kTestEnd2:
    case kTestEnd3:
        EndDutTest();
        break;
    default:
        break;
    }
    if (!band) return;

    // The band walk of full-band mode.
    switch (step) {
    case kEdgeSetup1:
        if (type1) {
            QueueWalkSetup(7, "-3,-2,-1,0,OFF,OFF");
        } else {
            QueueTester("CONF:SPEC:ACP:MFR:REL -5,-4,OFF,OFF,OFF,OFF");
            QueueTester("INIT:SPEC:ACP");
        }
        break;
    case kEdge1:
        QueueTester("FETC:SPEC:ACP?");
        p.nCounterCenter = kWalkStart1;
        break;
    case kWalkSetup1:
    case kWalkSetup3:
        QueueWalkSetup(p.nCounterCenter, "-3,-2,-1,0,1,2");
        break;
    case kUpperSetup2:
        if (type1) QueueWalkSetup(p.nCounterCenter, "-3,-2,-1,0,1,2");
        break;
    case kWalkSetup2: {
        const int n = p.nCounterCenter;
        QueueTesterF("CONF:SPEC:ACP:MFR:REL %i,%i,%i,%i,%i,%i", -n - 2, -n - 1, -n, n, n + 1, n + 2);
        QueueTester("INIT:SPEC:ACP");
        break;
    }
    case kEdgeSetup2:
        QueueTesterF("CONF:SPEC:ACP:MFR:REL %s", type1 ? "-77,OFF,OFF,OFF,OFF,3" : "OFF,OFF,OFF,OFF,40,41");
        QueueTester("INIT:SPEC:ACP");
        break;
    case kEdgeSetup3:
        if (type1) {
            QueueWalkSetup(71, "OFF,OFF,0,1,2,3");
        } else {
            QueueTester("CONF:SPEC:ACP:MFR:REL OFF,OFF,OFF,OFF,4,5");
            QueueTester("INIT:SPEC:ACP");
        }
        break;
    case kEdge3:
        QueueTester("FETC:SPEC:ACP?");
        p.nCounterCenter = kWalkStart3;
        break;
    case kEdgePoll1:
    case kWalkPoll1:
    case kWalkPoll2:
    case kEdgePoll2:
    case kEdgePoll3:
    case kWalkPoll3:
        QueueTester("FETC:SPEC:ACP:STAT?");
        break;
    case kUpperPoll2:
        if (type1) QueueTester("FETC:SPEC:ACP:STAT?");
        break;
    case kWalk1:
    case kWalk2:
    case kEdge2:
    case kWalk3:
        QueueTester("FETC:SPEC:ACP?");
        break;
    case kUpper2:
        if (type1) QueueTester("FETC:SPEC:ACP?");
        break;
    default:
        break;
    }
}

// The closing, also after a fault (or a stop): the DUT's test left running
// ended, the measurements aborted, and the maximum level this pass read put
// back before the status query, whose reply, were it lost, would end the
// closing there.
void myTestItem::QueueClosing(const Param& p) {
    EndDutTestLeftRunning();
    QueueTester("ABOR:SPEC:ACP");
    if (m_bLevelMeasuring) QueueTester("ABOR:POW:TIME");
    m_bLevelMeasuring = false;
    if (m_bMaxLevelRead) QueueTesterF("LEV:MAX %3.1f", p.dSavedMaxLevel);
    QueueTester("FETC:SPEC:ACP:STAT?");
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kCheck) {
        // What the closing puts back is what this pass reads and starts.
        m_bMaxLevelRead = false;
        m_bLevelMeasuring = false;
        AcceptStepZero(p.bSkipTest != 0, IDS_STATE_REFUSED, kitbase::RefusalWay::Application);
        return true;
    }
    if (step > kEnd) return true;
    if (step == kEnd) {
        // The maximum level went back with the abort (QueueClosing).
        link.m_bFinished = 1;
        return true;
    }
    link.m_bFinished = 0;
    QueueStep(p, step);
    return true;
}
