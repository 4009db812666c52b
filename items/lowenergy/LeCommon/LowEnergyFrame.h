// The frame of the low-energy items. A low-energy plug-in's myTestItem
// derives from kitbase::ItemFrame<Layout, lowenergy::LowEnergyFrame> and
// takes from here what all of them do alike: step 0 of a measuring item
// (Skip Test, the LE state check, the refusal), the payload length rule for
// older tester firmware, the DUT's test mode with what the closing step
// ends of it, the end of a tester measurement, the report's header section,
// the names of the payload patterns and the configuration idiom.
#pragma once

#include <cstdint>

#include "kitbase/ItemFrame.h"
#include "platform/wintypes.h"

namespace lowenergy {

// Payload bytes of the test packets when nothing else is set, and the most
// that firmware below kLongPayloadFirmware takes.
constexpr uint32_t kDefaultPayloadLength = 37;
constexpr int kLongPayloadFirmware = 600;
// The Description field: 40 bytes, at most 39 characters.
constexpr size_t kDescriptionWidth = 40;
// The string every item's skip report line carries.
constexpr char kSkippedText[] = "Test skipped!";

// Payload pattern codes of a transmitter-test request.
enum PayloadPattern : int {
    PATTERN_PRBS9 = 0,
    PATTERN_11110000 = 1,
    PATTERN_10101010 = 2,
    PATTERN_PRBS15 = 3,
    PATTERN_ALL1 = 4,
    PATTERN_ALL0 = 5,
    PATTERN_00001111 = 6,
    PATTERN_01010101 = 7,
};
// The name of a payload pattern code ("PRBS 9"); an empty text outside 0..7.
const char* PayloadPatternName(int code);

// What sets a transmitter item measuring on three channels apart: its
// measurement's name in the tester's commands ("MOD:DEV"), the payload
// pattern the DUT sends and the tester's word for it ("P11").
struct TransmitterSteps {
    const char* measurement;
    int payloadPattern;
    const char* testerPattern;
};

class LowEnergyFrame : public kitbase::ItemFrameBase {
protected:
    // Step 0 of a measuring item. Skip Test: nothing happens and the item
    // ends after this step. The instrument state equal to the LE state:
    // the item goes on (true; its own step-0 work follows). Otherwise the
    // refusal with the state message.
    bool AcceptStepZero(bool skipTest, UINT stateMessage, kitbase::RefusalWay way);

    // The tester's set-up of the LE test packets (type, access address,
    // channel numbers as the frequency unit, payload length); the payload
    // pattern is the item's own.
    void QueuePacketSetup(uint32_t payloadLength);

    // The DUT's test mode, through the link's LE requests (one a step): a
    // transmitter or receiver test started, and the test end. The frame
    // keeps whether a test this pass started still runs, so that the
    // item's closing step ends that one and sends no request otherwise.
    void StartTransmitterTest(int channel, int pattern, int length);
    void StartReceiverTest(int channel);
    void EndDutTest();
    // In the closing step: the test end, when a test this pass started
    // still runs. It goes in the closing's first step: the request is
    // served before the step's commands, so it reaches the DUT even where
    // the tester's line has closed.
    void EndDutTestLeftRunning();
    // At step 0: a test an earlier pass left noted is not this pass's.
    void ForgetDutTest() { m_bDutTestRunning = false; }

    // The end of the tester's measurement ("POW:TIME"): the DUT's test left
    // running ended (EndDutTestLeftRunning), the measurement aborted and its
    // state asked for (the reply is not evaluated). The abort goes before
    // the query, so a state reply lost there leaves nothing running.
    void QueueMeasurementEnd(const char* measurement);

    // The steps of a transmitter item measuring on three channels
    // (ChannelSteps.h), but for its measurement's own settings: true at
    // step 2, which the item then queues. Step 0 checks the state, the last
    // step is the closing step (QueueMeasurementEnd); it and any step after
    // it leave the finished flag set.
    bool QueueTransmitterStep(int step, const TransmitterSteps& steps, bool skipTest, UINT stateMessage,
                              const uint32_t* channels, uint32_t payloadLength);

    // The evaluation of step 0: with firmware below 6.00 a payload length
    // above 37 is set back to 37 in the run's block, with the firmware
    // message. An identification text without a firmware number leaves it.
    void ClampPayloadLength(uint32_t& payloadLength, UINT firmwareMessage);

    // Section 0 of the report up to the item's test-set header line. A
    // skipped item gets its skip lines and nothing else (true: the report
    // ends); otherwise the display name as a header entry when TC Name is
    // set, then the header line (false).
    bool ShowHeaderSection(bool skipTest, bool tcName, const char* testSetHeader);

    // The configuration idiom of the items with a payload length: 0 becomes
    // 37 before the dialog opens (so also on Cancel); the dialog gets the
    // block and gives it back on OK.
    template <class Dlg, class P>
    void Configure(P& p) {
        if (p.dwPayloadLength == 0) p.dwPayloadLength = kDefaultPayloadLength;
        Dlg dlg(m_hInstance);
        dlg.From(p);
        if (dlg.DoModal() == IDOK) dlg.To(p);
    }

private:
    bool m_bDutTestRunning = false;
};

}  // namespace lowenergy
