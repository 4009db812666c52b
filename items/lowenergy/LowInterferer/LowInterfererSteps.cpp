// The low-energy C/I performance item's commands, step by step: the
// generator's reset, the tester's packet generator and PER measurement, the
// generator's modulation and output, per channel the walk of the interferer
// over the band and the 2. Shot of its excusable frequencies, and the
// generator off at the end.
#include "items/lowenergy/LowInterferer/LowInterferer.h"
#include "items/lowenergy/LowInterferer/LowInterfererResources.h"
#include "items/lowenergy/LowInterferer/LowInterfererSteps.h"
#include "items/lowenergy/LowInterferer/LowInterfererTable.h"
#include "kitbase/GeneratorCommands.h"
#include "platform/numbers.h"

using namespace lowinterferer;
using namespace lowinterferer::steps;

namespace {

constexpr const char* kModulation[] = {"SOUR PRBS", "PRBS 15", "STAN BLU", "FSK:DEV 250khz", "STAT ON"};

}  // namespace

void myTestItem::ResetRunState(Param& p) {
    for (int c = 0; c < kChannels; ++c) {
        p.anSpurCounter[c] = 0;
        p.anClosingCount[c] = 0;
        p.abChannelFlag[c] = 0;
        p.abLastChannelExecuted[c] = 0;
        p.abShot2Done[c] = 0;
        BuildInterfererTable(p.anRxFrequency[c], p.anImageFrequency[c], p.anLevelOffset[c], p.abAllowSpurious[c]);
    }
    // The 2. Shot of a run starts at the head of its list, whatever the
    // block kept from an earlier one.
    p.nChannelCounter2 = 0;
}

void myTestItem::QueueSetupStep(const Param& p, int step) {
    switch (step) {
    case kGeneratorReset:
        QueueGenerator(p, kitbase::GeneratorResetCommands(p.bExternalSync != 0));
        break;
    case kPacketSetup:
        QueueTesterF("CONF:RXQ:RQG:LEV %3.1f", p.dSensitivityLevel);
        QueueTester("CONF:RXQ:RQG:FREQ:UNIT CH");
        QueueTester("CONF:RXQ:RQG:PTYP RFTP");
        QueueTester("CONF:RXQ:RQG:SYNC:RFTP \"71764129\"");
        QueueTester("CONF:RXQ:RQG:ADAD \"0009B8123456\"");
        QueueTesterF("CONF:RXQ:RQG:PLEN %d", static_cast<int>(p.dwPayloadLength));
        QueueTester(lowenergy::GeneratorPatternCommand(p.nPayload));
        break;
    case kPerSetup:
        QueueTesterF("CONF:RXQ:PER:CONT:STAT %d", static_cast<int>(p.dwPackets));
        QueueTesterF("CONF:RXQ:PER:LIM:SCAL:ASYM:VAL %3.1f", p.dLimitPer);
        QueueDirtyTransmitter(0, {});
        PostTestEnd();
        break;
    case kGeneratorOn: {
        // The first change that outlives the item. What it changes and where
        // it puts it back, in its closing steps kEnd and kAbortMeasurement:
        // the generator's output, switched on here: off; the DUT's receiver
        // test, started for each interferer frequency and ended after its
        // measurement: ended when one still runs; the PER measurement,
        // started for each frequency: after a fault or a stop, aborted once
        // the generator is off. The item's own end leaves the measurement
        // as its last fetch left it, for the next receiver item to start
        // afresh. The generator's reset, modulation, frequency and level,
        // and the tester's test packets, their level and channel and the PER
        // measurement's count and limit, are the test's own set-up, which
        // every item sets as it needs.
        ClosingStepFrom(kEnd);
        const bool dm = kitbase::SpeaksDm(kitbase::FieldText(p.szDeviceName, sizeof p.szDeviceName));
        QueueGenerator(p, "FREQ:MODE FIX");
        QueueGenerator(p, "POW:MODE FIX");
        for (const char* setting : kModulation) QueueGeneratorF(p, "%sDM:%s", kitbase::DmPrefix(dm), setting);
        QueueGenerator(p, "OUTP:STAT ON;*STB?");
        break;
    }
    default: break;
    }
}

// An interferer index outside the band (only a stored block could give
// one) sends nothing.
void myTestItem::QueueInterferer(const Param& p, int32_t index, double level) {
    if (!IsIndex(index, kInterferers)) return;
    QueueGenerator(p, {kitbase::InterfererFrequencyCommand(kLowestInterfererMhz + index),
                       kitbase::InterfererLevelCommand(level)});
}

void myTestItem::QueueBlockStep(Param& p, int step) {
    const int c = ChannelOf(step);
    const int channel = p.anRxFrequency[c];
    const bool shot = IsShotStep(step);
    // A channel without excusable spurious frequencies has no 2. Shot.
    if (shot && !p.abChannelFlag[c]) return;
    switch (PhaseOf(step)) {
    case Phase::Setup:
        if (!shot) p.nChannelCounter = 0;
        QueueTesterF("CONF:RXQ:RQG:FREQ %i", channel);
        break;
    case Phase::Generator:
        if (shot) {
            const int32_t j = p.nChannelCounter2;
            if (IsIndex(j, kSecondShots))
                QueueInterferer(p, p.anMeasChannel[c][j], p.dSensitivityLevel - kSecondShotCi + p.dPathLoss);
        } else if (IsIndex(p.nChannelCounter, kInterferers)) {
            const int32_t ci = p.anLevelOffset[c][p.nChannelCounter];
            QueueInterferer(p, p.nChannelCounter, p.dSensitivityLevel - ci + p.dPathLoss);
        }
        break;
    case Phase::DutTest:
        StartReceiverTest(channel);
        break;
    case Phase::Measure:
        QueueTester("INIT:RXQ:PER");
        QueueTester("FETC:RXQ:PER?");
        m_bPerStarted = true;
        break;
    case Phase::TestEnd:
        PostTestEnd();
        break;
    case Phase::Next:
        if (step == SweepStep(kChannels - 1, Phase::Next)) p.nChannelCounter2 = 0;
        break;
    }
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    Param& p = ParamOf(pParam);
    const int step = link.m_nStep;
    if (step == kCheck) {
        m_bPerStarted = false;
        if (AcceptStepZero(p.bSkipTest != 0, IDS_STATE_REFUSED, kitbase::RefusalWay::Application)) ResetRunState(p);
        return true;
    }
    if (step > kAbortMeasurement || step < 0) return true;
    if (step == kEnd) {
        // The closing step, also after a fault (or a stop): one step to the
        // generator, and with it the DUT's test end, which reaches the DUT
        // whatever became of the tester's line. A fault or a stop may have
        // left a PER measurement running: the next step aborts it.
        EndDutTestLeftRunning();
        QueueGenerator(p, "OUTP:STAT OFF");
        link.m_bFinished = ClosingAfterFault() && m_bPerStarted ? 0 : 1;
        return true;
    }
    if (step == kAbortMeasurement) {
        // The finished flag stays set: the item ends.
        QueuePerMeasurementEnd();
        m_bPerStarted = false;
        return true;
    }
    link.m_bFinished = 0;
    if (step < kFirstSweep)
        QueueSetupStep(p, step);
    else
        QueueBlockStep(p, step);
    return true;
}
