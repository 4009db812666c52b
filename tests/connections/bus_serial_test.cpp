// The bus exchange on serial ports: the Mestor and the auxiliary device on
// pseudo-terminals, answered by the simulated instrument or by hand.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <regex>
#include <thread>

#include "app/engine/bus/BusChannels.h"
#include "app/engine/bus/ConnectionStringIds.h"
#include "sim/PtyInstrument.h"
#include "sim/PtyLine.h"
#include "tests/connections/Station.h"

using namespace connstr;
using sim::PtyInstrument;
using station::kHungMs;
using station::StepEnd;

namespace {

sim::Profile LoadProfile(const char* name) {
    std::string error;
    auto profile = sim::Profile::Load(station::ProfilePath(name), &error);
    EXPECT_TRUE(profile) << error;
    return profile ? *profile : sim::Profile{};
}

class SerialStation : public station::Station {
protected:
    // The Mestor on COM3, served by the instrument.
    void MestorOn(PtyInstrument& instrument, int termination = 10) {
        std::string error;
        ASSERT_TRUE(instrument.Start(&error)) << error;
        MapComPort(3, instrument.DevicePath());
        SetSerial(Settings().m_Remote, 3, termination);
        ASSERT_TRUE(app.OpenSerialPort(&Settings().m_Remote));
        app.m_nActiveChannel = CHANNEL_MAIN_RS232;
    }
    // The Mestor on COM3, at the far end of a line the test serves by hand.
    void MestorOnLine(sim::PtyLine& line, int termination) {
        ASSERT_TRUE(line.Open());
        MapComPort(3, line.DevicePath());
        SetSerial(Settings().m_Remote, 3, termination);
        ASSERT_TRUE(app.OpenSerialPort(&Settings().m_Remote));
        app.m_nActiveChannel = CHANNEL_MAIN_RS232;
    }
    // The auxiliary device on COM4.
    void AuxOn(const std::string& device, int termination) {
        MapComPort(4, device);
        SetSerial(Settings().m_AuxSerial, 4, termination);
        ASSERT_TRUE(app.OpenSerialPort(&Settings().m_AuxSerial));
        app.m_nActiveChannel = CHANNEL_AUX_RS232;
    }
};

}  // namespace

TEST_F(SerialStation, MestorQueryReplyIsStoredWithoutLineEnd) {
    PtyInstrument mestor(LoadProfile("mestor-serial.profile"));
    MestorOn(mestor);
    // A setting, then a query: both written, the query's reply awaited.
    Link().m_saTesterCommands.Add("LEVEL 7");
    Link().m_saTesterCommands.Add("MEAS?");
    ASSERT_EQ(Step(), StepEnd::Logged);
    ASSERT_TRUE(mestor.WaitForCommands(2, kHungMs));
    EXPECT_EQ(mestor.Received(), (std::vector<std::string>{"LEVEL 7", "MEAS?"}));
    ASSERT_EQ(Link().m_saTesterReplies.GetSize(), 1);
    EXPECT_EQ(Link().m_saTesterReplies[0], "12.5");
    EXPECT_EQ(Link().m_nTesterReplyLength, 4);
    EXPECT_EQ(Link().m_nTesterReplyCount, 1);

    // A line end left over before the reply is not part of it.
    Link().m_saTesterCommands.RemoveAll();
    Link().m_saTesterCommands.Add("LEFTOVER?");
    ASSERT_EQ(Step(), StepEnd::Logged);
    EXPECT_EQ(Link().m_saTesterReplies[1], "12.5");
    EXPECT_EQ(Link().m_nTesterReplyLength, 4);

    // A setting command alone awaits nothing.
    Link().m_saTesterCommands.RemoveAll();
    Link().m_saTesterCommands.Add("LEVEL 3");
    EXPECT_EQ(Step(), StepEnd::NoReply);
    EXPECT_EQ(app.m_bAnswerExpected, 0);
    EXPECT_TRUE(Boxes().empty());
}

// Every command of a step is written with its own end, a shorter one after
// a longer one as much as the first.
TEST_F(SerialStation, TerminationModesEndTheCommand) {
    struct Case {
        int termination;
        const char* written;
    };
    for (const Case& c : {Case{10, "LEVEL -20.5\nQ?\n"}, Case{13, "LEVEL -20.5\rQ?\r"},
                          Case{TERMINATION_CRLF, "LEVEL -20.5\r\nQ?\r\n"}, Case{0, "LEVEL -20.5Q?"}}) {
        sim::PtyLine line;
        ASSERT_TRUE(line.Open());
        MapComPort(3, line.DevicePath());
        SetSerial(Settings().m_Remote, 3, c.termination);
        ASSERT_TRUE(app.OpenSerialPort(&Settings().m_Remote));
        app.m_nActiveChannel = CHANNEL_MAIN_RS232;
        Link().m_saTesterCommands.RemoveAll();
        Link().m_saTesterCommands.Add("LEVEL -20.5");
        Link().m_saTesterCommands.Add("Q?");
        seq.m_exchange.SendCommands();
        // Each command goes out in a write of its own: all of them are read,
        // however long the pauses between the writes.
        EXPECT_EQ(line.Read(std::strlen(c.written), kHungMs, kHungMs), c.written) << c.termination;
        // The reply ends with the event character of the mode (NUL for 0).
        const std::string end = c.termination == 13 ? "\r" : c.termination == 0 ? std::string(1, '\0') : "\n";
        line.Write("5" + end);
        seq.m_exchange.ArmReceive();
        ASSERT_TRUE(Eventually([&] { return seq.m_exchange.PollReply(); })) << c.termination;
        seq.m_exchange.ReadReply();
        seq.m_exchange.LogAnswer();
        EXPECT_EQ(Link().m_saTesterReplies[Link().m_saTesterReplies.GetSize() - 1], "5") << c.termination;
        app.CloseConnections();
    }
}

// Several queries in one step: one reply each, in order, whether the
// replies come one by one or in one piece; what an earlier step left
// unread is not among them, nor are line ends left of an earlier reply.
TEST_F(SerialStation, EachQueryOfAStepGetsItsOwnReply) {
    struct Case {
        const char* name;
        std::vector<std::string> pieces;   // written one by one after the commands
        int termination;
    };
    const Case cases[] = {
        {"one by one", {"1\r\n", "1\r\n", "77.7,1.5\r\n"}, 10},
        {"in one piece", {"1\r\n1\r\n77.7,1.5\r\n"}, 10},
        {"torn apart", {"1", "\r\n1\r", "\n77.7", ",1.5\r\n"}, 10},
        {"carriage returns end them", {"1\r\n1\r\n", "77.7,1.5\r\n"}, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::PtyLine line;
        MestorOnLine(line, c.termination);
        Link().m_saTesterReplies.RemoveAll();
        Link().m_nTesterReplyCount = 0;
        Link().m_saTesterCommands.RemoveAll();
        // Waiting before the step: dropped before its first command.
        ASSERT_TRUE(line.Deliver("stale\r\n"));
        Link().m_saTesterCommands.Add("F 3;*OPC?");
        Link().m_saTesterCommands.Add("LEVEL 2");
        Link().m_saTesterCommands.Add("M 3;*OPC?");
        Link().m_saTesterCommands.Add("MEAS?");
        std::thread tester([&] {
            // The replies follow the last command, which the run has then
            // sent and is about to wait for.
            for (int command = 0; command < 4; ++command) line.ReadUntil(c.termination == 13 ? '\r' : '\n', kHungMs);
            for (const std::string& piece : c.pieces) {
                line.Write(piece);
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
            }
        });
        const StepEnd end = Step();
        tester.join();
        ASSERT_EQ(end, StepEnd::Logged);
        ASSERT_EQ(Link().m_nTesterReplyCount, 3);
        EXPECT_EQ(Link().m_saTesterReplies[0], "1");
        EXPECT_EQ(Link().m_saTesterReplies[1], "1");
        EXPECT_EQ(Link().m_saTesterReplies[2], "77.7,1.5");
        EXPECT_EQ(Link().m_nTesterReplyLength, 8);
        EXPECT_TRUE(Boxes().empty());
        app.CloseConnections();
    }
}

// A query ahead of a last command that asks nothing is answered in its own
// step, however slow the line: its reply is never taken for the answer to
// the next step's query.
TEST_F(SerialStation, AQueryAheadOfALastCommandThatAsksNothingIsAnsweredInItsStep) {
    sim::PtyLine line;
    MestorOnLine(line, 10);
    Link().m_saTesterCommands.Add("PATT SPRS;*OPC?");
    Link().m_saTesterCommands.Add("SWE 100");
    std::thread tester([&] {
        line.ReadUntil('\n', kHungMs);
        line.ReadUntil('\n', kHungMs);
        // Completion takes the tester a while.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        line.Write("1\r\n");
        if (line.ReadUntil('\n', kHungMs) == "MEAS?\n") line.Write("77.7\r\n");
    });
    // Both steps run and the tester is joined before anything is judged: a
    // test that returned with the tester still waiting would end the program.
    auto replies = [this] {
        std::vector<std::string> texts;
        for (int i = 0; i < Link().m_saTesterReplies.GetSize(); ++i) texts.push_back(Link().m_saTesterReplies[i].str());
        return texts;
    };
    const StepEnd firstEnd = Step();
    const std::vector<std::string> first = replies();
    const int firstCount = Link().m_nTesterReplyCount;

    Link().m_saTesterReplies.RemoveAll();
    Link().m_nTesterReplyCount = 0;
    Link().m_saTesterCommands.RemoveAll();
    Link().m_saTesterCommands.Add("MEAS?");
    const StepEnd secondEnd = Step();
    tester.join();
    EXPECT_EQ(firstEnd, StepEnd::Logged);
    EXPECT_EQ(firstCount, 1);
    EXPECT_EQ(first, std::vector<std::string>{"1"});
    EXPECT_EQ(secondEnd, StepEnd::Logged);
    EXPECT_EQ(Link().m_nTesterReplyCount, 1);
    EXPECT_EQ(replies(), std::vector<std::string>{"77.7"});
}

// A query whose reply never comes ends the step in the time-out, though
// the reply before it came.
TEST_F(SerialStation, AMissingReplyAmongSeveralIsATimeout) {
    sim::PtyLine line;
    MestorOnLine(line, 10);
    Link().m_saTesterCommands.Add("A?");
    Link().m_saTesterCommands.Add("B?");
    seq.m_exchange.SendCommands();
    ASSERT_EQ(line.ReadUntil('\n', kHungMs), "A?\n");
    ASSERT_EQ(line.ReadUntil('\n', kHungMs), "B?\n");
    ASSERT_TRUE(line.Write("2\r\n"));
    // The first reply is taken whenever it comes; the second, which never
    // comes, ends in the time-out.
    seq.m_exchange.ArmReceive();
    ASSERT_TRUE(Eventually([&] { return seq.m_exchange.PollReply(); }));
    seq.m_exchange.ReadReply();
    seq.m_exchange.LogAnswer();
    ASSERT_TRUE(seq.m_exchange.NextReplyAwaited());
    seq.m_exchange.ArmReceive();
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(300)) {
        EXPECT_FALSE(seq.m_exchange.PollReply());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(Link().m_saTesterReplies.GetSize(), 1);
    EXPECT_EQ(Link().m_saTesterReplies[0], "2");
}

TEST_F(SerialStation, ModemLikeDeviceRepliesCompleteByteWise) {
    PtyInstrument modem(LoadProfile("modem.profile"));
    std::string error;
    ASSERT_TRUE(modem.Start(&error)) << error;
    AuxOn(modem.DevicePath(), TERMINATION_MODEM);
    // Read time-outs of the modem-like port: 20000 / 19200 + 1 = 2 ms.
    EXPECT_EQ(Settings().m_AuxSerial.m_hPort->GetTimeouts().readTotalConstant, 2u);

    Link().m_saAuxSerialCommands.Add("AT");
    ASSERT_EQ(Step(), StepEnd::Logged);
    Link().m_saAuxSerialCommands.RemoveAll();
    Link().m_saAuxSerialCommands.Add("ATD123");
    ASSERT_EQ(Step(), StepEnd::Logged);
    ASSERT_EQ(Link().m_saAuxSerialReplies.GetSize(), 2);
    EXPECT_EQ(Link().m_saAuxSerialReplies[0], "AT\r\r\nOK\r");  // nothing stripped
    EXPECT_EQ(Link().m_saAuxSerialReplies[1], "ATD123\r\r\nCONNECT 9600\r");
    EXPECT_EQ(modem.Received(), (std::vector<std::string>{"AT", "ATD123"}));

    // Bit 0x1: the command awaits nothing; an empty command awaits nothing.
    Link().m_saAuxSerialCommands.RemoveAll();
    Link().m_saAuxSerialCommands.Add("ATH");
    Link().m_dwAuxSerialMode = AUX_SERIAL_NO_REPLY_MODEM;
    EXPECT_EQ(Step(), StepEnd::NoReply);
    Link().m_dwAuxSerialMode = 0;
    Link().m_saAuxSerialCommands.RemoveAll();
    Link().m_saAuxSerialCommands.Add("");
    EXPECT_EQ(Step(), StepEnd::NoReply);
}

TEST_F(SerialStation, ModemReplyIsThereWhenTheLastCarriageReturnArrives) {
    sim::PtyLine line;
    ASSERT_TRUE(line.Open());
    AuxOn(line.DevicePath(), TERMINATION_MODEM);
    Link().m_saAuxSerialCommands.Add("AT");
    seq.m_exchange.SendCommands();
    EXPECT_EQ(line.ReadUntil('\r', kHungMs), "AT\r");
    ASSERT_TRUE(app.m_bAnswerExpected);
    seq.m_exchange.ArmReceive();
    ASSERT_TRUE(line.Deliver("AT\r\r\nOK"));
    EXPECT_FALSE(seq.m_exchange.PollReply());
    EXPECT_EQ(app.m_nReceived, 7);
    EXPECT_FALSE(seq.m_exchange.PollReply());
    ASSERT_TRUE(line.Deliver("\r"));
    EXPECT_TRUE(seq.m_exchange.PollReply());
    EXPECT_EQ(app.m_nReceived, 8);
}

TEST_F(SerialStation, HciPacketsTravelAsBytesAndComeBackAsHexText) {
    std::string error;
    std::string profile = "terminator none\nwhen 01030C00\n  reply 040E0401030C00\nwhen 01011000\n  reply 040EC8";
    for (int i = 0; i < 200; ++i) profile += "A5";
    auto parsed = sim::Profile::Parse(profile + "\n", "hci", ".", &error);
    ASSERT_TRUE(parsed) << error;
    PtyInstrument controller(*parsed, PtyInstrument::Framing::Hci);
    ASSERT_TRUE(controller.Start(&error)) << error;
    AuxOn(controller.DevicePath(), TERMINATION_HCI);
    Link().m_dwAuxSerialMode = AUX_SERIAL_HCI;
    Link().m_saAuxSerialCommands.Add("01030C00");
    ASSERT_EQ(Step(), StepEnd::Logged);
    ASSERT_EQ(Link().m_saAuxSerialReplies.GetSize(), 1);
    EXPECT_EQ(Link().m_saAuxSerialReplies[0], "040E0401030C00");

    Link().m_saAuxSerialCommands.RemoveAll();
    Link().m_saAuxSerialCommands.Add("01011000");
    ASSERT_EQ(Step(), StepEnd::Logged);
    EXPECT_EQ(app.m_nReceived, 203);
    EXPECT_EQ(Link().m_saAuxSerialReplies[1].GetLength(), 406);
    EXPECT_EQ(controller.Received(), (std::vector<std::string>{"01030C00", "01011000"}));
}

TEST_F(SerialStation, BinaryTransfersSendTheirBytesWithTheByteDelay) {
    sim::PtyLine line;
    ASSERT_TRUE(line.Open());
    AuxOn(line.DevicePath(), TERMINATION_HCI);
    Link().m_dwAuxSerialMode = AUX_SERIAL_HCI;
    Link().m_saAuxSerialCommands.Add("01030c00F");  // nine characters: four bytes, lower case taken
    seq.m_exchange.SendCommands();
    EXPECT_EQ(line.Read(4, kHungMs, kHungMs), std::string("\x01\x03\x0c\x00", 4));
    EXPECT_EQ(Link().m_nAuxSerialBytesSent, 4);

    Settings().m_dwOptions |= OPT_AUX_BYTE_DELAY;
    Settings().m_nAuxTransmitByteDelay = 10;
    auto start = std::chrono::steady_clock::now();
    seq.m_exchange.SendCommands();
    auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    EXPECT_GE(took.count(), 36);  // four bytes, each followed by 10 ms (counted in whole ms)
    EXPECT_LT(took.count(), 20000);  // milliseconds, not seconds, on a machine of any pace
    EXPECT_EQ(line.Read(4, kHungMs, kHungMs), std::string("\x01\x03\x0c\x00", 4));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(SerialStation, UnusableBinaryCommandsStopTheRun) {
    sim::PtyLine line;
    ASSERT_TRUE(line.Open());
    struct Case {
        int termination;
        const char* command;
        unsigned message;
    };
    const std::string tooLong(162, 'A');  // 81 bytes
    const Case cases[] = {
        {TERMINATION_HCI, "01 03", IDS_BINARY_COMMAND_INVALID},
        {TERMINATION_HCI, "01G3", IDS_BINARY_COMMAND_INVALID},
        {TERMINATION_MODEM, tooLong.c_str(), IDS_BINARY_COMMAND_INVALID},
        {10, "01030C00", IDS_BINARY_NEEDS_MODEM_OR_HCI},
    };
    for (const Case& c : cases) {
        host.Clear();
        app.m_nRunStatus = RUN_RUNNING;
        AuxOn(line.DevicePath(), c.termination);
        Link().m_dwAuxSerialMode = AUX_SERIAL_HCI;
        Link().m_saAuxSerialCommands.RemoveAll();
        Link().m_saAuxSerialCommands.Add(c.command);
        Link().m_saAuxSerialCommands.Add("0000");
        seq.m_exchange.SendCommands();
        EXPECT_EQ(app.m_nRunStatus, RUN_STOP_REQUEST) << c.command;
        ASSERT_EQ(BoxesAtTheDutsEnd().size(), 1u) << c.command;
        EXPECT_NE(Boxes()[0].find(station::Text(c.message).substr(0, 20)), std::string::npos) << Boxes()[0];
        EXPECT_EQ(line.Read(64, 50), "") << c.command;  // nothing went out
        app.CloseConnections();
    }
}

// An auxiliary serial port switched off, or opened on first use and not
// opening, leaves the item untested: it is refused as an item refuses (one
// failed result, the run on to its end item), with one box and a failed
// line that name the port and why; nothing is sent or awaited.
TEST_F(SerialStation, AnAuxiliaryPortOffOrNotOpeningRefusesTheItem) {
    SetSerial(Settings().m_AuxSerial, 4, 13);
    const std::string off =
        "Serial port not enabled (Menu->Configuration)!\nThe auxiliary serial port (COM4) is switched off under "
        "Configuration > Auxiliary RS232 Port.";
    // Opened on first use, it says where it is switched off, as it does
    // when it does not open at the start of a run.
    const std::string notOpened = station::Text(IDS_SERIAL_INIT_AUX) + "\nCOM4 (" + folder +
                                  "/no-such-device): No such file or directory\nA station without this instrument "
                                  "switches the port off under Configuration > Auxiliary RS232 Port.";
    MapComPort(4, folder + "/no-such-device");
    struct Case {
        const char* name;
        bool enabled;
        const std::string& box;
    };
    for (const Case& c : {Case{"switched off", false, off}, Case{"not opening on first use", true, notOpened}}) {
        SCOPED_TRACE(c.name);
        FreshRunningStep();
        Settings().m_AuxSerial.m_bEnable = c.enabled ? 1 : 0;
        Settings().m_dwOptions |= OPT_AUX_OPEN_ON_USE;
        app.m_nActiveChannel = CHANNEL_AUX_RS232;
        Link().m_saAuxSerialCommands.RemoveAll();
        Link().m_saAuxSerialCommands.Add("X?");
        EXPECT_EQ(Step(), StepEnd::NoReply);
        EXPECT_EQ(app.m_nRunStatus, RUN_RUNNING);
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.box});
        EXPECT_EQ(Link().m_nFailedCount, 1);
        EXPECT_EQ(Link().m_nStepAction, STEP_GOTO_TEST_END);
        std::string note = c.box;
        for (char& ch : note)
            if (ch == '\n') ch = ' ';
        EXPECT_EQ(app.m_Document.FailureNote(0).str(), note);
    }

    // ... and one that does is opened and used.
    host.Clear();
    app.m_nRunStatus = RUN_RUNNING;
    sim::PtyLine line;
    ASSERT_TRUE(line.Open());
    MapComPort(4, line.DevicePath());
    seq.m_exchange.SendCommands();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(line.ReadUntil('\r', kHungMs), "X?\r");
}

TEST_F(SerialStation, AuxiliaryCharacterModeReadIsNotedNotShown) {
    PtyInstrument device(LoadProfile("mestor-serial.profile"));
    std::string error;
    ASSERT_TRUE(device.Start(&error)) << error;
    AuxOn(device.DevicePath(), 10);
    app.m_DebugLog.open(folder + "/TvoDebug.txt", std::ios::binary);
    Link().m_saAuxSerialCommands.Add("MEAS?");
    ASSERT_EQ(Step(), StepEnd::Logged);
    EXPECT_EQ(Link().m_saAuxSerialReplies[0], "12.5");
    EXPECT_TRUE(Boxes().empty());
    app.CloseConnections();
    // The note goes to the debug output only: the trace keeps its line format.
    const std::string trace = TraceText();
    EXPECT_EQ(trace.find("GetOverlappedResult"), std::string::npos) << trace;
    const std::regex traceLine(R"(\d{3}:\d{2}:\d{2}\.\d{3}\.\d.{12} - -?\d+ \(-?\d+\) RS232 - AUX:  (>>|<<) [^\r\n]*)");
    size_t lines = 0;
    for (size_t at = 0; at < trace.size(); ++lines) {
        const size_t end = trace.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << trace;
        EXPECT_TRUE(std::regex_match(trace.substr(at, end - at), traceLine)) << trace.substr(at, end - at);
        at = end + 2;
    }
    EXPECT_EQ(lines, 2u) << trace;
}

TEST_F(SerialStation, FaultsEndInTheirMessageAndState) {
    PtyInstrument mestor(LoadProfile("mestor-serial.profile"));
    MestorOn(mestor);
    Link().m_saTesterCommands.Add("MEAS?");

    // Each fault meets the command it was meant for: the next fault is set
    // once the instrument has taken that command.
    mestor.InjectFault(PtyInstrument::Fault::Silence);
    EXPECT_EQ(Step(300), StepEnd::Timeout);
    ASSERT_TRUE(mestor.WaitForCommands(1, kHungMs));
    mestor.InjectFault(PtyInstrument::Fault::Garbage);
    EXPECT_EQ(Step(300), StepEnd::Timeout);
    ASSERT_TRUE(mestor.WaitForCommands(2, kHungMs));
    EXPECT_EQ(Link().m_saTesterReplies.GetSize(), 0);
    EXPECT_TRUE(Boxes().empty());

    // A reply longer than the buffer is refused; the run stops.
    mestor.InjectFault(PtyInstrument::Fault::Overlong, 70000);
    EXPECT_EQ(Step(), StepEnd::Logged);
    EXPECT_EQ(app.m_nRunStatus, RUN_STOP_REQUEST);
    EXPECT_EQ(BoxesAtTheDutsEnd(), (std::vector<std::string>{station::Text(IDS_REPLY_TOO_LONG) + station::kNotRecorded}));
    EXPECT_EQ(Link().m_saTesterReplies.GetSize(), 0);

    // The line drops while the reply is awaited: the read fails, the reply
    // is lost and the step not judged; the run pauses, saying that the line
    // was closed. On a line of its own, which what is left of the flood
    // never reaches.
    PtyInstrument dropping(LoadProfile("mestor-serial.profile"));
    MestorOn(dropping);
    host.Clear();
    app.m_nRunStatus = RUN_RUNNING;
    app.m_nEngineState = SEQ_POLL;
    dropping.InjectFault(PtyInstrument::Fault::DropLine);
    EXPECT_EQ(Step(), StepEnd::Logged);
    EXPECT_EQ(app.m_nEngineState, SEQ_TIMEOUT);
    EXPECT_EQ(seq.m_exchange.Loss(), ReplyLoss::LineClosed);
    seq.HandleLostReply();
    EXPECT_EQ(app.m_nRunStatus, RUN_PAUSE_REQUEST);
    const SerialPortConfig& port = Settings().m_Remote;
    const std::string closed = "The serial line of the Mestor (COM" + std::to_string(port.m_nPort) + ", " +
                               port.m_hPort->Path() + ") was closed.";
    EXPECT_EQ(Boxes(), std::vector<std::string>{closed});
    EXPECT_EQ(Link().m_saTesterReplies.GetSize(), 0);

    // On the dead line the receive cannot even be armed: the reply is lost
    // again, with the same word.
    host.Clear();
    app.m_nRunStatus = RUN_RUNNING;
    app.m_nEngineState = SEQ_POLL;
    Link().m_saTesterCommands.Add("MEAS?");
    seq.m_exchange.SendCommands();
    seq.m_exchange.ArmReceive();
    EXPECT_EQ(app.m_nEngineState, SEQ_TIMEOUT);
    seq.HandleLostReply();
    EXPECT_EQ(app.m_nRunStatus, RUN_PAUSE_REQUEST);
    EXPECT_EQ(Boxes(), std::vector<std::string>{closed});
}

TEST_F(SerialStation, ModemLikeGarbageNeverOverflows) {
    sim::PtyLine line;
    ASSERT_TRUE(line.Open());
    AuxOn(line.DevicePath(), TERMINATION_MODEM);
    Link().m_saAuxSerialCommands.Add("AT");
    seq.m_exchange.SendCommands();
    seq.m_exchange.ArmReceive();
    std::atomic<bool> flooded{false};
    std::thread flood([&] {
        line.Write(std::string(70000, 'z'));
        flooded = true;
    });
    const bool there = Eventually([&] { return seq.m_exchange.PollReply(); });
    while (!flooded) {  // let the rest of the flood pass
        Settings().m_AuxSerial.m_hPort->Purge(platform::PURGE_RXCLEAR);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    flood.join();
    EXPECT_TRUE(there);
    EXPECT_EQ(app.m_nRunStatus, RUN_STOP_REQUEST);
    EXPECT_EQ(BoxesAtTheDutsEnd(), (std::vector<std::string>{station::Text(IDS_REPLY_TOO_LONG) + station::kNotRecorded}));
    seq.m_exchange.ReadReply();
    seq.m_exchange.LogAnswer();
    EXPECT_EQ(Link().m_saAuxSerialReplies.GetSize(), 0);
}

TEST_F(SerialStation, EndlessJunkOnAnHciPortEndsInTheTimeout) {
    sim::PtyLine line;
    ASSERT_TRUE(line.Open());
    AuxOn(line.DevicePath(), TERMINATION_HCI);
    Link().m_dwAuxSerialMode = AUX_SERIAL_HCI;
    Link().m_saAuxSerialCommands.Add("01030C00");
    std::atomic<bool> stop{false};
    std::thread junk([&] {  // no packet indicator, ever
        const std::string zeros(512, '\0');
        while (!stop) {
            if (::write(line.MasterFd(), zeros.data(), zeros.size()) < 0)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Step(300), StepEnd::Timeout);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kHungMs));
    stop = true;
    junk.join();
    EXPECT_EQ(Link().m_saAuxSerialReplies.GetSize(), 0);
}

TEST_F(SerialStation, TraceLinesOfASerialExchange) {
    PtyInstrument mestor(LoadProfile("mestor-serial.profile"));
    std::string error;
    ASSERT_TRUE(mestor.Start(&error)) << error;
    MapComPort(3, mestor.DevicePath());
    SetSerial(Settings().m_Remote, 3, 10);
    Settings().m_bDebug = 1;
    app.OpenConnections();
    ASSERT_EQ(app.m_nRunStatus, RUN_RUNNING);
    app.m_nActiveChannel = CHANNEL_MAIN_RS232;
    Link().m_nItem = 3;
    Link().m_nStep = 1;
    Link().m_saTesterCommands.Add("LEVEL 2");
    Link().m_saTesterCommands.Add("MEAS?");
    ASSERT_EQ(Step(), StepEnd::Logged);
    app.CloseConnections();
    const std::string trace = TraceText();
    const std::regex expected(
        "(\\d{3,}:\\d{2}:\\d{2}\\.\\d{3}\\.\\d) {12} - 3 \\(1\\) RS232 - Mestor:  >> LEVEL 2\r\n"
        "\\1 {12} - 3 \\(1\\) RS232 - Mestor:  >> MEAS\\?\r\n"
        "\\d{3,}:\\d{2}:\\d{2}\\.\\d{3}\\.\\d \\( {0,8}\\d+\\.\\d{2}\\) - 3 \\(1\\) RS232 - Mestor:  << 12\\.5\r\n");
    EXPECT_TRUE(std::regex_match(trace, expected)) << trace;
}

// The sequencer's own passes, from the arming of the receive: the first poll
// of a reply asks the device nothing, and the wait after it takes each reply
// wherever it waits (with the device already, in the port's queue with an
// earlier reply, still on its way); what came after a step's last reply is
// no part of the next step's reply; a line that drops is a read error, not a
// time-out.
TEST_F(SerialStation, TheRunsPassesTakeEachReplyWhereverItWaits) {
    enum class Answer { AfterTheWaitBegins, BeforeTheFirstPoll, TwoInOnePiece, JunkAfterTheReply, LineDrops };
    struct Case {
        const char* name;
        Answer answer;
        std::vector<std::string> commands;
        std::vector<std::string> replies;  // logged, in order
        bool readError;                    // the reply lost: the run pauses, the step not judged
    };
    const Case cases[] = {
        {"the reply comes while the run waits", Answer::AfterTheWaitBegins, {"MEAS?"}, {"7"}, false},
        {"the reply is with the device before the first poll", Answer::BeforeTheFirstPoll, {"MEAS?"}, {"7"}, false},
        {"a second reply came with the first", Answer::TwoInOnePiece, {"A?", "B?"}, {"1", "2"}, false},
        {"bytes after a step's reply", Answer::JunkAfterTheReply, {"MEAS?"}, {"7", "8"}, false},
        {"the line drops while the run waits", Answer::LineDrops, {"MEAS?"}, {}, true},
    };
    // Runs the passes of one step's replies (and of a reply lost); the
    // state they end in.
    auto passes = [this] {
        app.m_dwAnswerTimeout = kHungMs;
        app.m_nEngineState = SEQ_ARM_RECEIVE;
        // The reply's time-out ends the passes whatever comes; the bound
        // only ends passes that do not heed it (the state then names where
        // they stood).
        const auto hung = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHungMs + 10000);
        while ((app.m_nEngineState == SEQ_ARM_RECEIVE || app.m_nEngineState == SEQ_POLL ||
                app.m_nEngineState == SEQ_READ || app.m_nEngineState == SEQ_TIMEOUT) &&
               std::chrono::steady_clock::now() < hung)
            seq.RunPass();
        return static_cast<int>(app.m_nEngineState);
    };
    auto send = [this](const std::vector<std::string>& commands) {
        Link().m_saTesterCommands.RemoveAll();
        for (const std::string& c : commands) Link().m_saTesterCommands.Add(c.c_str());
        seq.m_exchange.SendCommands();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::PtyLine line;
        MestorOnLine(line, 10);
        host.Clear();
        app.m_nRunStatus = RUN_RUNNING;
        Link().m_saTesterReplies.RemoveAll();
        send(c.commands);
        std::thread tester;
        switch (c.answer) {
            case Answer::AfterTheWaitBegins:
                tester = std::thread([&] {
                    line.ReadUntil('\n', kHungMs);
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    line.Write("7\r\n");
                });
                break;
            case Answer::BeforeTheFirstPoll:
            case Answer::JunkAfterTheReply:
                line.ReadUntil('\n', kHungMs);
                ASSERT_TRUE(line.Deliver("7\r\n"));
                break;
            case Answer::TwoInOnePiece:
                line.ReadUntil('\n', kHungMs);
                line.ReadUntil('\n', kHungMs);
                ASSERT_TRUE(line.Deliver("1\r\n2\r\n"));
                break;
            case Answer::LineDrops:
                tester = std::thread([&] {
                    line.ReadUntil('\n', kHungMs);
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                    line.Drop();
                });
                break;
        }
        const int end = passes();
        if (tester.joinable()) tester.join();
        EXPECT_EQ(end, c.readError ? SEQ_PREPARE_SEND : SEQ_EVALUATE);
        if (c.answer == Answer::JunkAfterTheReply) {
            // The far end goes on after the reply; the next step's reply is its own.
            ASSERT_TRUE(line.Deliver("junk\r\n"));
            send({"MEAS?"});
            ASSERT_EQ(line.ReadUntil('\n', kHungMs), "MEAS?\n");
            ASSERT_TRUE(line.Write("8\r\n"));
            EXPECT_EQ(passes(), SEQ_EVALUATE);
        }
        std::vector<std::string> replies;
        for (int i = 0; i < Link().m_saTesterReplies.GetSize(); ++i) replies.push_back(Link().m_saTesterReplies[i].str());
        EXPECT_EQ(replies, c.replies);
        EXPECT_EQ(app.m_nRunStatus == RUN_PAUSE_REQUEST, c.readError);
        // The read failed on a line that was closed, and says so.
        const std::string closed = "The serial line of the Mestor (COM3, " + line.DevicePath() + ") was closed.";
        EXPECT_EQ(Boxes(), c.readError ? std::vector<std::string>{closed} : std::vector<std::string>{});
        app.CloseConnections();
    }
}
