#include "items/lowenergy/LeCommon/LowEnergyFrame.h"

#include <iterator>

#include "items/lowenergy/LeCommon/ChannelSteps.h"
#include "platform/runhost.h"

namespace lowenergy {
namespace {

constexpr const char* kPatternNames[] = {"PRBS 9", "11110000", "10101010", "PRBS 15",
                                         "All 1",  "All 0",    "00001111", "01010101"};
constexpr UINT IDS_NAME = 1;

}  // namespace

const char* PayloadPatternName(int code) {
    return code >= 0 && code < static_cast<int>(std::size(kPatternNames)) ? kPatternNames[code] : "";
}

bool LowEnergyFrame::AcceptStepZero(bool skipTest, UINT stateMessage, kitbase::RefusalWay way) {
    ForgetDutTest();
    if (skipTest) return false;
    return CheckInstrumentState(m_pLink->m_nLeState, stateMessage, way);
}

void LowEnergyFrame::QueuePacketSetup(uint32_t payloadLength) {
    QueueTester("CONF:EUTS:PTYP RFTP");
    QueueTester("CONF:EUTS:SYNC:RFTP \"71764129\"");
    QueueTester("CONF:EUTS:FREQ:UNIT CH");
    QueueTesterF("CONF:EUTS:LOTS:RFTP %d", static_cast<int>(payloadLength));
}

void LowEnergyFrame::StartTransmitterTest(int channel, int pattern, int length) {
    m_pLink->BTLETransmitterTest(channel, pattern, length);
    m_bDutTestRunning = true;
}

void LowEnergyFrame::StartReceiverTest(int channel) {
    m_pLink->BTLEReceiverTest(channel);
    m_bDutTestRunning = true;
}

void LowEnergyFrame::EndDutTest() {
    m_pLink->BTLEWrapup();
    m_bDutTestRunning = false;
}

void LowEnergyFrame::EndDutTestLeftRunning() {
    if (m_bDutTestRunning) EndDutTest();
}

void LowEnergyFrame::QueueMeasurementEnd(const char* measurement) {
    EndDutTestLeftRunning();
    QueueTesterF("ABOR:%s", measurement);
    QueueTesterF("FETC:%s:STAT?", measurement);
}

bool LowEnergyFrame::QueueTransmitterStep(int step, const TransmitterSteps& s, bool skipTest, UINT stateMessage,
                                          const uint32_t* channels, uint32_t payloadLength) {
    using namespace steps;
    if (step == kCheck) {
        AcceptStepZero(skipTest, stateMessage, kitbase::RefusalWay::Application);
        return false;
    }
    if (step == kEnd) {
        // The closing step, also after a fault (or a stop). The finished
        // flag stays set: the item ends.
        QueueMeasurementEnd(s.measurement);
        return false;
    }
    if (step > kEnd) return false;
    m_pLink->m_bFinished = 0;
    if (step == kPacketSetup) {
        QueuePacketSetup(payloadLength);
        QueueTesterF("CONF:EUTS:PATT %s", s.testerPattern);
        return false;
    }
    if (step == kMeasurementSetup) return true;
    if (step == kFirstChannel) {
        // The first change. What the item changes and where it puts it back,
        // all in its closing step kEnd: the DUT's transmitter test, started
        // for each channel and ended after its measurement: ended when one
        // still runs; the tester's measurement, started on each channel:
        // aborted. The test packets, pattern, channel and the measurement's
        // count are the test's own set-up, which every item sets as it
        // needs; no generator is used.
        ClosingStepFrom(kEnd);
    }
    const int channel = static_cast<int>(channels[ChannelOf(step)]);
    switch (PhaseOf(step)) {
    case Phase::DutTest:
        StartTransmitterTest(channel, s.payloadPattern, static_cast<int>(payloadLength));
        break;
    case Phase::Tune:
        QueueTesterF("CONF:EUTS:FREQ %d", channel);
        break;
    case Phase::Measure:
        QueueTesterF("INIT:%s", s.measurement);
        QueueTesterF("FETC:%s?", s.measurement);
        break;
    case Phase::TestEnd:
        EndDutTest();
        break;
    }
    return false;
}

void LowEnergyFrame::ClampPayloadLength(uint32_t& payloadLength, UINT firmwareMessage) {
    const std::optional<int> firmware = kitbase::FirmwareNumber(m_pLink->m_strInstrumentId);
    if (!firmware || *firmware >= kLongPayloadFirmware || payloadLength <= kDefaultPayloadLength) return;
    platform::MessageBox(StringInLinkLanguage(firmwareMessage).str(), "Telvano", platform::MB_OK);
    payloadLength = kDefaultPayloadLength;
}

bool LowEnergyFrame::ShowHeaderSection(bool skipTest, bool tcName, const char* testSetHeader) {
    SubModuleLink& link = *m_pLink;
    if (skipTest) {
        ++link.m_Draw.m_nLine;
        link.ShowSingleLine();
        link.ShowTestName(m_hInstance, IDS_NAME, kSkippedText, nullptr);
        ++link.m_Draw.m_nLine;
        link.ShowSingleLine();
        return true;
    }
    if (tcName) {
        link.m_Draw.m_nLine += 2;
        link.ShowSingleLine();
        link.ShowHeaderEntry(m_hInstance, IDS_NAME, "");
    } else {
        ++link.m_Draw.m_nLine;
    }
    link.ShowTestSetHeader(testSetHeader, true);
    return false;
}

}  // namespace lowenergy
