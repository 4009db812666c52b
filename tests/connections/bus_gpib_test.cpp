// The connections and the bus exchange on the simulated GPIB bus, through
// the real adapter.
#include <algorithm>
#include <fstream>

#include "app/engine/bus/BusChannels.h"
#include "app/engine/bus/ConnectionStringIds.h"
#include "app/engine/bus/GpibErrorText.h"
#include "platform/messages.h"
#include "tests/connections/Station.h"

using namespace connstr;
using station::StepEnd;

namespace {

// Instruments: the Mestor at 20, working devices at 5 and 8 to 16, one that
// cannot be opened at 7, one with an over-long reply at 17.
const char* kBus = nullptr;

class GpibStation : public station::Station {
protected:
    void SetUp() override {
        static const std::string bench = station::ProfilePath("gpib-bench.profile");
        static const std::string broken = station::ProfilePath("unopenable.profile");
        static const std::string overlong = [] {
            // A device whose reply does not fit the receive buffer.
            std::string path = station::BusFolderPath() + "/overlong.profile";
            std::ofstream(path) << "name Long\nwhen (?:\\d+;)?DUMP\\?\n  reply " << std::string(70000, 'x') << "\n";
            return path;
        }();
        static std::string bus = "20=" + bench + ":5=" + bench + ":7=" + broken + ":17=" + overlong;
        for (int a = 8; a <= 16; ++a) {
            const std::string address = std::to_string(a);
            bus += ":" + address + "=" + bench;
        }
        kBus = bus.c_str();
        ASSERT_TRUE(station::BindSimulatedGpib(app, kBus));
        AppSettings& s = Settings();
        s.m_bIeee488Active = 1;
        s.m_bIeee488UsePolling = 1;
        Device(0, "Mestor", 20);
        s.m_GpibDevice[0].m_bEnable = 0;
    }
    GpibDeviceConfig& Device(int n, const char* name, int address, bool enable = true) {
        GpibDeviceConfig& d = Settings().m_GpibDevice[n];
        std::snprintf(d.m_szName, sizeof d.m_szName, "%s", name);
        d.m_bEnable = enable ? 1 : 0;
        d.m_nPrimaryAddress = static_cast<WORD>(address);
        d.m_nTimeout = 1;
        d.m_nEotMode = 1;
        return d;
    }
};

}  // namespace

TEST_F(GpibStation, MestorReplyIsStoredWithoutItsLineFeed) {
    Settings().m_bDebug = 1;
    app.OpenConnections();
    ASSERT_EQ(app.m_nRunStatus, RUN_RUNNING) << (Boxes().empty() ? "" : Boxes()[0]);
    ASSERT_GE(Settings().m_GpibDevice[0].m_nDevice, 0);
    app.m_nActiveChannel = CHANNEL_MAIN_GPIB;
    Link().m_saTesterCommands.Add("0;LEVEL 3");
    Link().m_saTesterCommands.Add("0;MEAS?");
    ASSERT_EQ(Step(), StepEnd::Logged);
    ASSERT_EQ(Link().m_saTesterReplies.GetSize(), 1);
    EXPECT_EQ(Link().m_saTesterReplies[0], "12.5");
    EXPECT_EQ(Link().m_nTesterReplyLength, 4);  // the bytes kept
    EXPECT_EQ(app.m_nIbcntl, 5);

    // Without polling the reply counts as there at once.
    Settings().m_bIeee488UsePolling = 0;
    EXPECT_TRUE(seq.m_exchange.PollReply());
    ASSERT_EQ(Step(), StepEnd::Logged);
    EXPECT_EQ(Link().m_saTesterReplies[1], "12.5");

    // With polling, nothing is there before the query.
    Settings().m_bIeee488UsePolling = 1;
    EXPECT_FALSE(seq.m_exchange.PollReply());

    // The trace shows the reply without the line feed that ends it.
    app.CloseConnections();
    const std::string trace = TraceText();
    EXPECT_NE(trace.find(" - 0 (0) GPIB  - Mestor:  >> 0;LEVEL 3\r\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find(") - 0 (0) GPIB  - Mestor:  << 12.5\r\n"), std::string::npos) << trace;
    EXPECT_EQ(station::TraceFormatFaults(trace), std::vector<std::string>{}) << trace;
}

// One line per entry on every GPIB channel: the auxiliary devices' replies
// lose their line end in the trace (they are stored as read), and line
// feeds inside a reply stay on its line.
TEST_F(GpibStation, TraceKeepsOneLinePerEntry) {
    Device(1, "Generator", 5);
    Device(2, "Analyser", 8);
    Settings().m_bDebug = 1;
    app.OpenConnections();
    ASSERT_EQ(app.m_nRunStatus, RUN_RUNNING) << (Boxes().empty() ? "" : Boxes()[0]);
    app.m_nActiveChannel = CHANNEL_MAIN_GPIB;
    Link().m_saTesterCommands.Add("0;LINES?");
    ASSERT_EQ(Step(), StepEnd::Logged);
    EXPECT_EQ(Link().m_saTesterReplies[0], "\n\n\nAB");

    app.m_nActiveChannel = CHANNEL_AUX1_GPIB;
    Link().m_strAux1Device = "Generator";
    Link().m_saAux1Commands.Add("LINES?");
    ASSERT_EQ(Step(), StepEnd::Logged);
    EXPECT_EQ(Link().m_saAux1Replies[0], "\n\n\nAB\n");
    app.m_nActiveChannel = CHANNEL_AUX2_GPIB;
    Link().m_strAux2Device = "Analyser";
    Link().m_saAux2Commands.Add("MEAS?");
    ASSERT_EQ(Step(), StepEnd::Logged);
    EXPECT_EQ(Link().m_saAux2Replies[0], "12.5\n");
    app.CloseConnections();

    const std::string trace = TraceText();
    EXPECT_EQ(station::TraceFormatFaults(trace), std::vector<std::string>{}) << trace;
    EXPECT_NE(trace.find(") - 0 (0) GPIB  - Mestor:  << \\n\\n\\nAB\r\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find(") - 0 (0) GPIB  - AUX1: << \\n\\n\\nAB\r\n"), std::string::npos) << trace;
    EXPECT_NE(trace.find(") - 0 (0) GPIB  - AUX2: << 12.5\r\n"), std::string::npos) << trace;
    size_t lines = 0;
    for (size_t at = trace.find("\r\n"); at != std::string::npos; at = trace.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, 6u) << trace;  // three commands, three replies
}

TEST_F(GpibStation, AuxiliaryDevicesByNameWithoutRegardToCase) {
    Device(3, "Generator", 5);
    Device(4, "Analyser", 8);
    Device(6, "Spare", 9, false);
    app.OpenConnections();
    ASSERT_EQ(app.m_nRunStatus, RUN_RUNNING);
    app.m_nActiveChannel = CHANNEL_AUX1_GPIB;
    Link().m_strAux1Device = "GENERATOR";
    Link().m_saAux1Commands.Add("MEAS?");
    ASSERT_EQ(Step(), StepEnd::Logged);
    EXPECT_EQ(Settings().m_nAux1Device, 3);
    ASSERT_EQ(Link().m_saAux1Replies.GetSize(), 1);
    EXPECT_EQ(Link().m_saAux1Replies[0], "12.5\n");  // stored as read
    EXPECT_EQ(Link().m_nAux1ReplyCount, 1);

    app.m_nActiveChannel = CHANNEL_AUX2_GPIB;
    Link().m_strAux2Device = "analyser";
    Link().m_saAux2Commands.Add("*IDN?");
    ASSERT_EQ(Step(), StepEnd::Logged);
    EXPECT_EQ(Settings().m_nAux2Device, 4);
    EXPECT_EQ(Link().m_saAux2Replies[0], "BENCH,1\n");

    struct Case {
        const char* name;
        unsigned message;
        const char* port;   // the line that names the port, where there is one
    };
    // A name no port has, or a port switched off: the item is refused as
    // it refuses itself (one failed result, the run on to its end item, the
    // reason in the report), and nothing is sent or awaited. A port switched
    // off is named with its instrument's address and where it is switched on.
    const Case cases[] = {
        {"Nobody", IDS_AUX_DEVICE_UNKNOWN, ""},
        {"spare", IDS_AUX_DEVICE_DISABLED,
         "\nThe auxiliary GPIB port 6 (GPIB address 9) is switched off under Configuration > Auxiliary GPIB Port 6."},
    };
    for (const Case& c : cases) {
        FreshRunningStep();
        Link().m_strAux2Device = c.name;
        EXPECT_EQ(Step(), StepEnd::NoReply) << c.name;
        EXPECT_EQ(app.m_nRunStatus, RUN_RUNNING) << c.name;
        CString message;
        message.Format(station::Text(c.message).c_str(), c.name);
        const std::string expected = message.str() + c.port;
        EXPECT_EQ(Boxes(), (std::vector<std::string>{expected})) << c.name;
        EXPECT_EQ(Link().m_nFailedCount, 1) << c.name;
        EXPECT_EQ(Link().m_nStepAction, STEP_GOTO_TEST_END) << c.name;
        EXPECT_EQ(Link().m_bFinished, 1) << c.name;
        // The report keeps it on one line.
        std::string note = expected;
        std::replace(note.begin(), note.end(), '\n', ' ');
        EXPECT_EQ(app.m_Document.FailureNote(0).str(), note) << c.name;
    }
}

// An aborted transfer names a time-out only where the call's status word
// says one ran out: a device that refused the transfer did not time out.
TEST(GpibErrorText, AnAbortedTransferIsATimeOutOnlyWhereTheStatusSaysOne) {
    struct Case {
        int32_t card, error, status;
        const char* text;
    };
    const Case cases[] = {
        {1, 6, GPIB_STATUS_ERROR | GPIB_STATUS_TIMEOUT, "EABO, time-out: the device did not answer"},
        {1, 6, GPIB_STATUS_ERROR, "EABO, the transfer was aborted: the device did not take it"},
        {1, 2, GPIB_STATUS_ERROR, "ENOL, no listener at the address"},
        {2, 15, GPIB_STATUS_ERROR, "I_ERR_TIMEOUT, time-out: the device did not answer"},
        {2, 16, GPIB_STATUS_ERROR, "I_ERR_IO, I/O error"},
    };
    for (const Case& c : cases) EXPECT_EQ(GpibErrorText(c.card, c.error, c.status), c.text) << c.card << " " << c.error;
}

// A write the tester does not take loses the step's reply, as a closed
// serial line does (without "Jump To Wrapup": a pause that sends the step
// again); a write an auxiliary device does not take refuses the item as an
// unreachable generator does. Each box names the command written, the
// device, its address and the driver's reason (the device refused the
// transfer: no time-out), and nothing after the failed write is sent.
TEST_F(GpibStation, WriteAndReadErrorsGiveTheirMessages) {
    Device(1, "One", 5);
    Device(2, "Two", 8);
    Settings().m_bJumpToWrapup = 0;
    app.OpenConnections();
    ASSERT_EQ(app.m_nRunStatus, RUN_RUNNING);
    struct Case {
        int channel;
        std::string box;
    };
    const std::string reason = "EABO, the transfer was aborted: the device did not take it";
    Link().m_strAux1Device = "One";
    Link().m_strAux2Device = "Two";
    const Case cases[] = {
        {CHANNEL_MAIN_GPIB,
         "Error while writing to the device Mestor\nWriting \"BAD\" to the Mestor failed: Mestor at GPIB address 20: " +
             reason},
        {CHANNEL_AUX1_GPIB,
         "Error while writing to the device Auxiliary 1\nWriting \"BAD\" to the One failed: One at GPIB address 5: " +
             reason},
        {CHANNEL_AUX2_GPIB,
         "Error while writing to the device Auxiliary 2\nWriting \"BAD\" to the Two failed: Two at GPIB address 8: " +
             reason},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        host.Clear();
        app.m_nRunStatus = RUN_RUNNING;
        app.m_nActiveChannel = c.channel;
        Link().m_bRefused = 0;
        Link().m_nFailedCount = 0;
        for (CStringArray* list : {&Link().m_saTesterCommands, &Link().m_saAux1Commands, &Link().m_saAux2Commands}) {
            list->RemoveAll();
            list->Add("BAD");
            list->Add("MEAS?");  // not sent after the error
        }
        EXPECT_EQ(Step(), StepEnd::NoReply);
        if (c.channel == CHANNEL_MAIN_GPIB) {
            ASSERT_TRUE(seq.m_exchange.WriteFailed());
            EXPECT_TRUE(Boxes().empty());
            seq.m_exchange.LoseReply(ReplyLoss::WriteFailed);
            seq.HandleLostReply();
            EXPECT_EQ(app.m_nRunStatus, RUN_PAUSE_REQUEST);
            EXPECT_EQ(Link().m_nFailedCount, 0);
        } else {
            EXPECT_FALSE(seq.m_exchange.WriteFailed());
            EXPECT_EQ(app.m_nRunStatus, RUN_RUNNING);
            EXPECT_EQ(Link().m_nFailedCount, 1);
            EXPECT_EQ(Link().m_nStepAction, STEP_GOTO_TEST_END);
        }
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
    }
    EXPECT_EQ(station::GpibTraffic().find("gpib,20 > MEAS?"), std::string::npos);

    // A reply that never comes: with polling off the read times out.
    host.Clear();
    app.m_nRunStatus = RUN_RUNNING;
    Settings().m_bIeee488UsePolling = 0;
    app.m_nActiveChannel = CHANNEL_MAIN_GPIB;
    Link().m_saTesterCommands.RemoveAll();
    Link().m_saTesterCommands.Add("LOST?");
    app.m_nEngineState = SEQ_POLL;
    EXPECT_EQ(Step(5000), StepEnd::Logged);
    // The reply is lost, and the step is not judged: the run pauses.
    EXPECT_EQ(app.m_nEngineState, SEQ_TIMEOUT);
    seq.HandleLostReply();
    EXPECT_EQ(app.m_nRunStatus, RUN_PAUSE_REQUEST);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{station::Text(IDS_GPIB_READ_MESTOR)}));
    EXPECT_EQ(Link().m_saTesterReplies.GetSize(), 0);
}

TEST_F(GpibStation, AReplyLongerThanTheBufferIsRefused) {
    Device(1, "Long", 17);
    app.OpenConnections();
    ASSERT_EQ(app.m_nRunStatus, RUN_RUNNING);
    app.m_nActiveChannel = CHANNEL_AUX1_GPIB;
    Link().m_strAux1Device = "long";
    Link().m_saAux1Commands.Add("DUMP?");
    EXPECT_EQ(Step(), StepEnd::Logged);
    EXPECT_EQ(app.m_nRunStatus, RUN_STOP_REQUEST);
    EXPECT_EQ(BoxesAtTheDutsEnd(), (std::vector<std::string>{station::Text(IDS_REPLY_TOO_LONG) + station::kNotRecorded}));
    EXPECT_EQ(Link().m_saAux1Replies.GetSize(), 0);
    EXPECT_EQ(app.m_nIbcntl, MAX_REPLY_BYTES);
}

TEST_F(GpibStation, DemoModeShowsCommandsAndTouchesNoBus) {
    Settings().m_bDemo = 1;
    Settings().m_bDebug = 1;
    std::vector<std::string> demo;
    host.onSend = [&](UINT msg, WPARAM w, LPARAM) -> LRESULT {
        if (msg == WM_TV_DEMO_COMMAND) demo.push_back(reinterpret_cast<const CString*>(w)->str());
        return 0;
    };
    app.OpenConnections();
    EXPECT_LT(Settings().m_GpibDevice[0].m_nDevice, 0);
    app.m_nActiveChannel = CHANNEL_MAIN_GPIB;
    Link().m_saTesterCommands.Add("0;MEAS?");
    seq.m_exchange.SendCommands();
    EXPECT_EQ(app.m_bAnswerExpected, 1);
    EXPECT_TRUE(seq.m_exchange.PollReply());

    app.m_nActiveChannel = CHANNEL_AUX_RS232;
    Link().m_dwAuxSerialMode = AUX_SERIAL_HCI;
    Link().m_saAuxSerialCommands.Add("01030C00");
    seq.m_exchange.SendCommands();
    EXPECT_EQ(demo, (std::vector<std::string>{"0;MEAS?", "*** binary data on AUXRS232 ***", "01030C00"}));
    app.CloseConnections();
    EXPECT_FALSE(std::ifstream(folder + "/TvoDebug.txt").good());
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(GpibStation, OpeningAndClosingTheGpibDevices) {
    // The Mestor on its serial port (not opened here: no map entry gives 23),
    // one auxiliary GPIB device: the address list holds that device only.
    Settings().m_bIeee488Active = 0;
    Settings().m_dwOptions = OPT_LOCAL_LOCKOUT;
    Device(2, "Aux", 8);
    const size_t before = station::GpibTraffic().size();
    app.OpenConnections();
    std::string traffic = station::GpibTraffic().substr(before);
    EXPECT_NE(traffic.find("bus ! IFC"), std::string::npos) << traffic;
    EXPECT_NE(traffic.find("bus ! REN LLO 8\n"), std::string::npos) << traffic;
    EXPECT_GE(Settings().m_GpibDevice[2].m_nDevice, 0);
    EXPECT_LT(Settings().m_GpibDevice[0].m_nDevice, 0);
    app.CloseConnections();
    EXPECT_LT(Settings().m_GpibDevice[2].m_nDevice, 0);

    // Without the option: no interface clear, no lockout.
    Settings().m_dwOptions = 0;
    const size_t second = station::GpibTraffic().size();
    app.OpenConnections();
    traffic = station::GpibTraffic().substr(second);
    EXPECT_EQ(traffic.find("IFC"), std::string::npos) << traffic;
    EXPECT_EQ(traffic.find("LLO"), std::string::npos) << traffic;
    app.CloseConnections();
    app.CloseConnections();  // closing twice closes nothing more
    EXPECT_LT(Settings().m_GpibDevice[2].m_nDevice, 0);
}

TEST_F(GpibStation, AFailingAuxiliaryDeviceDoesNotStopTheOthers) {
    Settings().m_GpibDevice[0].m_nPrimaryAddress = 20;
    for (int n = 1; n <= 10; ++n) Device(n, "Aux", n == 5 ? 7 : 7 + n);
    app.OpenConnections();
    EXPECT_EQ(app.m_nRunStatus, RUN_CONNECTION_ERROR);
    // The message names the port, its instrument, its address and the
    // driver's reason, where the port is switched off, and what needs it.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           "Error while initializing the GPIB device Auxiliary 5\nAux at GPIB address 7: EDVR, system "
                           "error: no GPIB driver found, or the driver failed\nA station without this instrument "
                           "switches the port off under Configuration > Auxiliary GPIB Port 5.\nSequences with items "
                           "that use 'Aux' as their generator need this port: without it, those items cannot test "
                           "and fail the DUT."}));
    EXPECT_EQ(station::Text(58), "Error while initializing the GPIB device Auxiliary 5");
    for (int n = 6; n <= 10; ++n) EXPECT_GE(Settings().m_GpibDevice[n].m_nDevice, 0) << n;
    EXPECT_GE(Settings().m_GpibDevice[0].m_nDevice, 0);
}

TEST_F(GpibStation, MovingTheMestor) {
    EXPECT_EQ(app.GetInstrumentAddress(), 20);
    EXPECT_TRUE(app.ReopenInstrument(8));
    EXPECT_GE(Settings().m_GpibDevice[0].m_nDevice, 0);
    EXPECT_EQ(Settings().m_GpibDevice[0].m_nPrimaryAddress, 20);  // the stored address stays
    EXPECT_TRUE(app.ReopenInstrument(7) == false);                 // cannot be opened
    EXPECT_EQ(app.m_nRunStatus, RUN_CONNECTION_ERROR);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{station::Text(IDS_GPIB_INIT_MESTOR) +
                                                 "\nMestor at GPIB address 7: EDVR, system error: no GPIB driver "
                                                 "found, or the driver failed"}));

    host.Clear();
    Settings().m_bIeee488Active = 0;
    EXPECT_FALSE(app.ReopenInstrument(8));
    Settings().m_bDemo = 1;
    EXPECT_TRUE(app.ReopenInstrument(8));
    EXPECT_TRUE(Boxes().empty());
}
