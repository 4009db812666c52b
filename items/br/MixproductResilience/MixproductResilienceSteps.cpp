// The intermodulation test item's commands, step by step: the call check,
// the generators' reset, the loopback BER test set-up, the channels of each
// pair, generator 1 and the CW below and above the RX channel, the BER
// measurements, and both interferers off at the end.
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "items/br/DirtyTransmitter/LoopbackCommands.h"
#include "items/br/MixproductResilience/MixproductResilience.h"
#include "items/br/MixproductResilience/MixproductResilienceResources.h"
#include "items/br/MixproductResilience/MixproductResilienceRules.h"
#include "items/br/MixproductResilience/MixproductResilienceSteps.h"
#include "kitbase/GeneratorCommands.h"
#include "platform/numbers.h"

using namespace mixproductresilience;
using namespace mixproductresilience::steps;

namespace {

constexpr const char* kTestSet = "CONF:RXQ:BER:TSET1";
constexpr const char* kLoopback = "PROC:SSIG:TMOD:LBT";

const char* const kDmCommands[] = {"DM:SOUR PRBS", "DM:PRBS 15", "DM:STAN BLU", "DM:STAT ON"};

// The output of source 1; the second source's is "OUTP2:".
constexpr std::string_view kOutput = "OUTP:";

CString DeviceName(const char* field, size_t width) { return kitbase::FieldText(field, width); }

}  // namespace

void myTestItem::QueueGenerator1(const Param& p, const char* command) {
    QueueGeneratorTo(DeviceName(p.szDeviceName1, sizeof p.szDeviceName1), command);
}

void myTestItem::QueueDevice2(const Param& p, const char* command) {
    m_pLink->m_strAux2Device = DeviceName(p.szDeviceName2, sizeof p.szDeviceName2);
    m_pLink->m_saAux2Commands.Add(CString(command));
}

void myTestItem::QueueCw(const Param& p, const char* command) {
    if (p.bEnableDevice2) {
        QueueDevice2(p, command);
        return;
    }
    const std::string_view text(command);
    const std::string second = text.starts_with(kOutput) ? "OUTP2:" + std::string(text.substr(kOutput.size()))
                                                         : "SOUR2:" + std::string(text);
    QueueGenerator1(p, second.c_str());
}

void myTestItem::QueueReset(const Param& p, void (myTestItem::*queue)(const Param&, const char*)) {
    for (const std::string& command : kitbase::GeneratorResetCommands(p.bExternalSync != 0))
        (this->*queue)(p, command.c_str());
}

void myTestItem::QueueAll(const std::vector<std::string>& commands) {
    for (const std::string& command : commands) QueueTester(command.c_str());
}

void myTestItem::QueueTestSetSetup(const Param& p) {
    QueueTesterF("%s:HSCH RXTX", kTestSet);
    QueueTester("PROC:SIGN:HSCH RXTX");
    QueueTester("PROC:SSIG:TMOD:TMTY LBT");
    QueueTesterF("%s:DEL %s", kTestSet, p.bLoopbackDelay ? "ON" : "OFF");
    const char* pattern = p.nPatternType == 1 ? "DPRS" : "SPRS";
    QueueTesterF("%s:PATT %s", kTestSet, pattern);
    QueueTesterF("%s:PATT %s", kLoopback, pattern);
    const char* whitening = p.bWhitening ? "ON" : "OFF";
    QueueTesterF("%s:WHIT %s", kTestSet, whitening);
    QueueTesterF("%s:WHIT %s", kLoopback, whitening);
    // A stored packet type outside the list sends no packet commands.
    QueueAll(dirtytx::PacketTypeCommands(kTestSet, p.nPacketType));
}

void myTestItem::QueueGenerator1On(const Param& p) {
    QueueGenerator1(p, "FREQ:MODE FIX");
    QueueGenerator1(p, "POW:MODE FIX");
    const bool dm = kitbase::SpeaksDm(DeviceName(p.szDeviceName1, sizeof p.szDeviceName1));
    for (const char* command : kDmCommands) QueueGenerator1(p, (kitbase::DmPrefix(dm) + std::string(command)).c_str());
    QueueGenerator1(p, "OUTP:STAT ON;*STB?");
}

bool myTestItem::ExecuteTest(void* pLink, void* pParam) {
    SubModuleLink& link = UseLink(pLink);
    const Param& p = ParamOf(pParam);
    const int step = link.m_nStep;

    if (step == 0) {
        // What the closing puts back is what this pass changes.
        m_bMeasurementRunning = false;
        CheckInstrumentState(link.m_nSignallingState, IDS_STATE_REFUSED);
        return true;
    }
    // The CW off ends the item, unless a measurement is left to abort.
    link.m_bFinished = step > kLastStep || (step == kLastStep && !m_bMeasurementRunning) ? 1 : 0;

    const StepPlan plan = PlanOf(step);
    const int pair = plan.pair;
    const bool up = IsUp(plan.measurement);
    const Interferers f = InterferersOf(p, pair, up);
    switch (plan.action) {
    case Action::None: break;
    case Action::Connection: QueueTester("SIGN:STAT?"); break;
    case Action::Generator1Reset:
        // The first change. What the item changes and where it puts it back,
        // in its closing steps kInterferersOff to kAbortMeasurement:
        // - generator 1's output, switched on at step 7: switched off at
        //   kInterferersOff;
        // - the CW's output (generator 1's second source or the second
        //   device), switched on at step 8: switched off at kLastStep;
        // - a BER measurement started and not read when something ended the
        //   item: aborted at kAbortMeasurement, after both generators.
        // The generators' reset, modulation, frequencies and levels, and the
        // Mestor's loopback test set, packet count, channels and wanted
        // level are the test's own set-up, which every interferer item sets
        // anew after its reset.
        ClosingStepFrom(kInterferersOff);
        QueueReset(p, &myTestItem::QueueGenerator1);
        break;
    case Action::Device2Reset:
        if (p.bEnableDevice2) QueueReset(p, &myTestItem::QueueDevice2);
        break;
    case Action::TestSetSetup: QueueTestSetSetup(p); break;
    case Action::MeasurementSetup:
        QueueTesterF("%s:CONT:REP SING,NONE,NONE", kTestSet);
        QueueTesterF("%s:CONT:STAT %i", kTestSet, static_cast<int>(p.dwPackets));
        QueueTester("CONF:RXQ:BER:TSET T1");
        QueueTester("PROC:SIGN:FREQ:UNIT CH");
        QueueTester("CONF:MSIG:SVT?");
        break;
    case Action::PairChannels:
        QueueAll(dirtytx::ChannelPairCommands(kTestSet, static_cast<int>(p.adwTxFrequency[pair]),
                                              static_cast<int>(p.adwRxFrequency[pair])));
        break;
    case Action::Generator1On: QueueGenerator1On(p); break;
    case Action::CwOn:
        QueueCw(p, "FREQ:MODE FIX");
        QueueCw(p, "POW:MODE FIX");
        QueueCw(p, "OUTP:STAT ON;*OPC?");
        break;
    case Action::Generator1Frequency:
        QueueGenerator1(p, kitbase::InterfererFrequencyCommand(static_cast<int>(f.modulated)).c_str());
        QueueGenerator1(p, kitbase::InterfererLevelCommand(p.dGeneratorLevel1 + p.dPathloss1).c_str());
        break;
    case Action::CwFrequency:
        QueueCw(p, kitbase::InterfererFrequencyCommand(static_cast<int>(f.cw)).c_str());
        QueueCw(p, kitbase::InterfererLevelCommand(p.dGeneratorLevel2 + p.dPathloss2).c_str());
        break;
    case Action::WantedLevel: QueueTesterF("%s:LEV %3.1f", kTestSet, p.dRefSensitivity + 6.0); break;
    case Action::Start:
        m_bMeasurementRunning = true;
        QueueTester("INIT:RXQ:BER");
        break;
    case Action::Poll: QueueTester("FETC:RXQ:BER:STAT?"); break;
    case Action::Fetch: QueueTester("FETC:RXQ:BER?"); break;
    case Action::Generator1Off: QueueGenerator1(p, "OUTP:STAT OFF"); break;
    case Action::CwOff: QueueCw(p, "OUTP:STAT OFF"); break;
    case Action::AbortMeasurement:
        QueueTester("ABOR:RXQ:BER");
        m_bMeasurementRunning = false;
        break;
    }
    return true;
}
