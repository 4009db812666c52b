// The channel of a step, and the LE device dispatch in each control mode.
#include <unistd.h>

#include <fstream>

#include "tests/run/RunFixture.h"

using namespace runtest;

namespace {

// The program the mode 3 tests start in place of a real control tool. Its first argument picks the
// behaviour the test needs: record, print or flood.
const std::string kTool = FAKE_TOOL;

// Calls PrepareStep and DispatchLowEnergy directly on a sequencer of its own, with no run started,
// so that a test can set the mailbox and look at the command lists and boxes between two calls.
// The settings used are those at index 0 of each configuration array.
class DispatchTest : public RunTest {
protected:
    DispatchTest() : seq(app) {
        Item("Basic Initializing");
        Sequence({"Basic Initializing"});
        LoadDocument();
        // Mode 0 asks the operator; OperatorPrompts relies on this start value, the other tests
        // choose their own mode.
        le.m_nControlMode[0] = 0;
    }
    // The defaults of a configuration in the settings file.
    void DefaultMestorConfiguration(int mode) {
        le.m_nControlMode[0] = mode;
        le.m_nProtocol[0] = 0;
        // An index, not a rate: 6 comes out as "BAUD 9600" in the serial test. In the same way 1
        // below gives "BITS 8" and 0 gives "STOP 1".
        le.m_nBaudRate[0] = 6;
        le.m_nBits[0] = 1;
        le.m_nStopBits[0] = 0;
        le.m_nParity[0] = 0;
        le.m_nFlowControl[0] = 2;
        // A reset flag of 1 adds no command, 0 adds "HCIR OFF". The serial mode goes by this flag,
        // the USB mode by the next one.
        le.m_bResetEut[0] = 1;
        le.m_bResetEutKuvo[0] = 1;
    }
    // Sets mode 3 with a command line for each kind of request. A test passes an empty one for the
    // requests it does not make; text beyond 255 characters is cut.
    void ProgramConfiguration(const std::string& rx, const std::string& tx, const std::string& end) {
        le.m_nControlMode[0] = 3;
        std::snprintf(le.m_szRxTestCommand[0], 256, "%s", rx.c_str());
        std::snprintf(le.m_szTxTestCommand[0], 256, "%s", tx.c_str());
        std::snprintf(le.m_szTestEndCommand[0], 256, "%s", end.c_str());
    }
    // Copies the main list without emptying it, so a test that dispatches twice has to clear the
    // list in between.
    std::vector<std::string> Commands() {
        std::vector<std::string> out;
        for (int i = 0; i < link.m_saTesterCommands.GetSize(); ++i) out.push_back(link.m_saTesterCommands[i].str());
        return out;
    }
    std::vector<std::string> LeReplies() {
        std::vector<std::string> out;
        for (int i = 0; i < link.m_saLeReplies.GetSize(); ++i) out.push_back(link.m_saLeReplies[i].str());
        return out;
    }

    SequencerThread seq;
    // Both references are bound once, to objects reached through the base class's app, so a change
    // made through them is what seq sees.
    SubModuleLink& link = *app.m_pLink;
    LEDeviceConfigs& le = app.m_pSettings->m_LEConfig;
};

}  // namespace

// The order is tester, first and second auxiliary device, auxiliary serial port, then the LE
// request. The GPIB switch matters only to the tester's list: with it off the channel is RS232 and
// the timeout comes from m_Remote. An LE step takes the timeout of GPIB device 0 even with GPIB
// off.
TEST_F(DispatchTest, TheFirstNonEmptyListChoosesTheChannelAndItsTimeout) {
    AppSettings& s = *app.m_pSettings;
    s.m_GpibDevice[0].m_nTimeout = 7;
    s.m_GpibDevice[1].m_nTimeout = 8;
    // Timeouts are set in seconds and used in milliseconds; 65535 must become 65535000, which a
    // 16-bit product could not hold.
    s.m_GpibDevice[2].m_nTimeout = 65535;
    s.m_Remote.m_nTimeout = 11;
    s.m_AuxSerial.m_nTimeout = 12;
    struct Case {
        bool tester, aux1, aux2, auxSerial, le, gpib;
        int channel;
        DWORD timeout;
    } cases[] = {
        {true, true, true, true, true, true, CHANNEL_MAIN_GPIB, 7000},
        {true, true, false, false, false, false, CHANNEL_MAIN_RS232, 11000},
        {false, true, true, true, true, true, CHANNEL_AUX1_GPIB, 8000},
        {false, false, true, true, true, false, CHANNEL_AUX2_GPIB, 65535000},
        {false, false, false, true, true, true, CHANNEL_AUX_RS232, 12000},
        {false, false, false, false, true, false, CHANNEL_LE, 7000},
        {false, false, false, false, false, true, 0, 4242},   // timeout unchanged
    };
    for (const Case& c : cases) {
        // The lists keep their entries from case to case, and one left over from a higher channel
        // would win over the case's own.
        link.m_saTesterCommands.RemoveAll();
        link.m_saAux1Commands.RemoveAll();
        link.m_saAux2Commands.RemoveAll();
        link.m_saAuxSerialCommands.RemoveAll();
        if (c.tester) link.m_saTesterCommands.Add("0;POW?");
        if (c.aux1) link.m_saAux1Commands.Add("FREQ?");
        if (c.aux2) link.m_saAux2Commands.Add("LEV?");
        if (c.auxSerial) link.m_saAuxSerialCommands.Add("AT");
        link.m_bLeRequestPending = c.le;
        s.m_bIeee488Active = c.gpib;
        // A value no device gives, so that the last case can tell an untouched timeout from one
        // set anew.
        app.m_dwAnswerTimeout = 4242;
        link.m_nItem = 0;
        ASSERT_TRUE(seq.PrepareStep());
        EXPECT_EQ(app.m_nActiveChannel, c.channel);
        EXPECT_EQ(app.m_dwAnswerTimeout, c.timeout) << c.channel;
    }
    // The sequence has one entry, so index 1 lies past its end and there is no step to prepare.
    link.m_nItem = 1;
    EXPECT_FALSE(seq.PrepareStep());
    EXPECT_EQ(link.m_nItemCount, 1);
}

TEST_F(DispatchTest, NoRequestNothingToDo) {
    link.m_bLeRequestPending = 0;
    for (int mode : {0, 1, 2, 3}) {
        le.m_nControlMode[0] = mode;
        EXPECT_TRUE(seq.DispatchLowEnergy());
    }
    EXPECT_TRUE(host.Boxes().empty());
    EXPECT_TRUE(link.m_saTesterCommands.IsEmpty());
}

TEST_F(DispatchTest, OperatorPrompts) {
    // Channel, pattern and length: pattern 1 is shown to the operator as 11110000.
    link.BTLETransmitterTest(19, 1, 37);
    EXPECT_TRUE(seq.DispatchLowEnergy());
    link.BTLEReceiverTest(5);
    EXPECT_TRUE(seq.DispatchLowEnergy());
    link.BTLEWrapup();
    EXPECT_TRUE(seq.DispatchLowEnergy());
    link.BTLEOpenDevice();
    EXPECT_TRUE(seq.DispatchLowEnergy());
    link.BTLECloseDevice();
    EXPECT_TRUE(seq.DispatchLowEnergy());
    auto boxes = host.Boxes();
    // Five requests give three boxes: opening and closing the device succeed without asking the
    // operator anything.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].text, "Please configure BT LE DUT:\r\nTX testmode\r\nChannel: 19\r\nPayload: 11110000, 37 bytes");
    EXPECT_EQ(boxes[1].text, "Please configure BT LE DUT:\r\nRX testmode\r\nChannel: 5");
    EXPECT_EQ(boxes[2].text, "Please configure BT LE DUT:\r\nEnd testmode");
    // The sequencer empties the mailbox at the end of the step, not the prompt.
    EXPECT_EQ(link.m_bLeRequestPending, 1);

    // The request is still pending from the calls above, so an unknown number is really looked at
    // and refused.
    link.m_nLeRequest = 7;
    EXPECT_FALSE(seq.DispatchLowEnergy());
}

TEST_F(DispatchTest, MestorSerialInterfaceConfiguration) {
    // The state becomes the prefix of each command, here "2;".
    link.m_nInstrumentState = 2;
    DefaultMestorConfiguration(1);
    link.BTLEOpenDevice();
    EXPECT_TRUE(seq.DispatchLowEnergy());
    EXPECT_EQ(Commands(), (std::vector<std::string>{
                              "2;CONF:COMM:SER:DUTP HCI", "2;CONF:COMM:SER:BAUD 9600", "2;CONF:COMM:SER:BITS 8",
                              "2;CONF:COMM:SER:STOP 1", "2;CONF:COMM:SER:PAR NONE",
                              "2;CONF:COMM:SER:TRAN:PACE NONE", "2;PROC:SIGN:ACT TEST;*OPC?"}));
    // Unlike the operator prompt, this mode clears the request itself.
    EXPECT_EQ(link.m_bLeRequestPending, 0);

    // Other requests need nothing, but empty the mailbox too.
    link.m_saTesterCommands.RemoveAll();
    link.BTLEReceiverTest(3);
    EXPECT_TRUE(seq.DispatchLowEnergy());
    EXPECT_TRUE(Commands().empty());
    EXPECT_EQ(link.m_bLeRequestPending, 0);

    // A value out of range: its command is missing, the dispatch fails.
    le.m_nBaudRate[0] = 11;
    // Shows too that the bad baud rate does not cut the list short: the later settings, "HCIR OFF"
    // and the closing command are still added.
    le.m_bResetEut[0] = 0;
    link.BTLEOpenDevice();
    EXPECT_FALSE(seq.DispatchLowEnergy());
    EXPECT_EQ(Commands(), (std::vector<std::string>{
                              "2;CONF:COMM:SER:DUTP HCI", "2;CONF:COMM:SER:BITS 8", "2;CONF:COMM:SER:STOP 1",
                              "2;CONF:COMM:SER:PAR NONE", "2;CONF:COMM:SER:TRAN:PACE NONE",
                              "2;CONF:COMM:SER:HCIR OFF", "2;PROC:SIGN:ACT TEST;*OPC?"}));
}

TEST_F(DispatchTest, MestorUsbConfiguration) {
    DefaultMestorConfiguration(2);
    // 99 would be out of range on the serial interface, yet here the dispatch succeeds and sends
    // 9600. The flow control is not taken over either: 2 gave NONE there and gives XON here.
    le.m_nBaudRate[0] = 99;   // not used over USB
    le.m_bResetEutKuvo[0] = 0;
    link.m_nInstrumentState = 4;
    link.BTLEOpenDevice();
    EXPECT_TRUE(seq.DispatchLowEnergy());
    EXPECT_EQ(Commands(), (std::vector<std::string>{
                              "4;CONF:COMM:SER:DUTP HCI", "4;CONF:COMM:SER:BAUD 9600", "4;CONF:COMM:SER:BITS 8",
                              "4;CONF:COMM:SER:STOP 1", "4;CONF:COMM:SER:PAR NONE",
                              "4;CONF:COMM:SER:TRAN:PACE XON", "4;CONF:COMM:SER:HCIR OFF",
                              "4;PROC:SIGN:ACT TEST;*OPC?"}));
}

TEST_F(DispatchTest, ExternalProgramForTheTestModesRunsInItsFolderWithNumbersFilledIn) {
    // mkdtemp writes the final name into this array, so it cannot be a string literal.
    char tmpl[] = "/tmp/tvleXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string dir = tmpl;
    std::snprintf(le.m_szDirectory[0], 260, "%s", dir.c_str());
    ProgramConfiguration(kTool + " record rx <ch>", kTool + " record tx -c<ch> \"<pattern> <length>\"", "");
    // The tool is given no path for its record, so finding the file in dir proves the working
    // folder. A missing file reads as an empty text.
    auto recorded = [&] {
        std::ifstream in(dir + "/record.txt");
        std::string text;
        std::getline(in, text);
        return text;
    };
    link.BTLEReceiverTest(5);
    EXPECT_TRUE(seq.DispatchLowEnergy());
    EXPECT_EQ(recorded(), "rx 5");
    // Placeholders are filled in inside quotes and next to other text as well: "-c<ch>" becomes
    // "-c12" and "<pattern> <length>" becomes "2 37".
    link.BTLETransmitterTest(12, 2, 37);
    EXPECT_TRUE(seq.DispatchLowEnergy());
    EXPECT_EQ(recorded(), "tx -c12 2 37");
    EXPECT_TRUE(LeReplies().empty());
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    // rmdir removes only an empty folder, so the record has to go first.
    unlink((dir + "/record.txt").c_str());
    rmdir(dir.c_str());
}

// A decimal count is handed on in lower-case hexadecimal, 1500 as "5dc", while one already written
// with 0x passes unchanged. A negative number appears as its 32-bit pattern, a long one is cut to
// seven digits, and reading stops at the first letter. A missing number counts as 0, but output
// without the success text gives no reply at all.
TEST_F(DispatchTest, ExternalProgramEndOfTestGivesThePacketCount) {
    struct Case {
        std::string output;
        std::vector<std::string> replies;
    } cases[] = {
        {"le_test_end success num_packets: 1500", {"5dc"}},
        {"le_test_end success num_packets: 0x5DC", {"0x5DC"}},
        {"le_test_end success num_packets:\t\t  -5", {"fffffffb"}},
        {"le_test_end success num_packets: 123456789", {"12d687"}},   // 1234567
        {"le_test_end success num_packets: 12abc", {"c"}},
        {"le_test_end success num_packets:", {"0"}},
        {"le_test_end failure", {}},
    };
    for (const Case& c : cases) {
        link.m_saLeReplies.RemoveAll();
        link.m_nLeReplyCount = 0;
        // The quotes keep the output one argument, so its tabs and repeated blanks reach the tool
        // as written.
        ProgramConfiguration("", "", kTool + " print \"" + c.output + "\"");
        link.BTLEWrapup();
        EXPECT_TRUE(seq.DispatchLowEnergy());
        EXPECT_EQ(LeReplies(), c.replies) << c.output;
        EXPECT_EQ(link.m_nLeReplyCount, static_cast<int>(c.replies.size()));
    }
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(DispatchTest, ExternalProgramSearchText) {
    struct Case {
        bool spActivate;
        const char* search;
        const char* output;
        std::vector<std::string> replies;
    } cases[] = {
        {true, "packets=", "rx done packets= 16", {"10"}},
        {false, "packets=", "rx done packets= 16", {}},
        {true, "", "le_test_end success num_packets: 16", {"10"}},
        {false, "packets=", "le_test_end success num_packets: 16", {"10"}},
    };
    for (const Case& c : cases) {
        link.m_saLeReplies.RemoveAll();
        ProgramConfiguration("", "", kTool + " print \"" + c.output + "\"");
        // The configured text counts only with this flag on and the text not empty; otherwise the
        // usual "num_packets:" line is looked for. The 16 in each output is answered as
        // hexadecimal "10".
        le.m_bSpActivate[0] = c.spActivate;
        std::snprintf(le.m_szPacketsSearch[0], 256, "%s", c.search);
        link.BTLEWrapup();
        EXPECT_TRUE(seq.DispatchLowEnergy());
        EXPECT_EQ(LeReplies(), c.replies) << c.output;
    }
}

TEST_F(DispatchTest, ExternalProgramThatCannotStartStopsTheRun) {
    // The dispatch reports success even though the program did not start; the failure shows only
    // in the run status, which therefore starts as running.
    app.m_nRunStatus = RUN_RUNNING;
    ProgramConfiguration("/nonexistent/letool rx <ch>", "", "");
    std::snprintf(le.m_szDirectory[0], 260, "/tmp");
    link.BTLEReceiverTest(7);
    EXPECT_TRUE(seq.DispatchLowEnergy());
    EXPECT_EQ(app.m_nRunStatus, RUN_STOP_REQUEST);
    // The message is held back until the end of the DUT and is shown there in one box with the
    // note that nothing was recorded.
    seq.ShowEndOfDut();
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text,
              "Execution of \"/nonexistent/letool rx 7\" in directory \"/tmp\" failed!\nThe run was ended and the DUT "
              "not recorded.");
}

TEST_F(DispatchTest, ExternalProgramThatFloodsAndHangsIsKilled) {
    // Shortens the wait so that the test need not sit through the normal one.
    seq.m_dwLeProgramWaitMs = 200;
    ProgramConfiguration("", "", kTool + " flood 102400 60000");
    link.BTLEWrapup();
    const auto begin = std::chrono::steady_clock::now();
    EXPECT_TRUE(seq.DispatchLowEnergy());
    // Killed after its wait, long before its minute is up, however busy
    // the machine.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(30));
    // A killed program leaves neither a reply nor a message, and the dispatch still returns true.
    EXPECT_TRUE(LeReplies().empty());
    EXPECT_TRUE(host.Boxes().empty());
}

TEST_F(DispatchTest, SkipBlanks) {
    // Everything up to and including the space is skipped, control characters too, but 0x7f is
    // not. Text of blanks only yields its empty end, not null.
    EXPECT_STREQ(SequencerThread::SkipBlanks(" \t\r\n\x01x y"), "x y");
    EXPECT_STREQ(SequencerThread::SkipBlanks("   "), "");
    EXPECT_STREQ(SequencerThread::SkipBlanks("\x7f"), "\x7f");
}

TEST_F(RunTest, AFailedLeRequestShowsItsMessageAndEndsTheRun) {
    Item("Basic Initializing").execute = [](SubModuleLink& link, int32_t*) { link.BTLEOpenDevice(); };
    Item("Output Power");
    Sequence({"Basic Initializing", "Output Power"});
    app.m_pSettings->m_LEConfig.m_nControlMode[0] = 1;
    // Out of range, so the serial configuration fails as in the dispatch test above, this time
    // within a whole run.
    app.m_pSettings->m_LEConfig.m_nBaudRate[0] = 11;
    RunToEnd();
    ASSERT_EQ(host.Boxes().size(), 1u);
    EXPECT_EQ(host.Boxes()[0].text,
              "Error while communicating with the BT Low Energy Device !\nThe run was ended and the DUT not recorded.");
    EXPECT_EQ(log.Executed(), "Basic Initializing0");
    // The run ends between a step's execute and its demo values, so not even the first item is
    // judged.
    EXPECT_EQ(log.Count("demo"), 0);
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
}

TEST_F(RunTest, AnLeStepSendsNothingAndTheMailboxIsEmptiedAfterIt) {
    // Starts as true so that the test also fails if the second step never runs.
    bool pendingAtNextStep = true;
    Item("Basic Initializing").execute = [&](SubModuleLink& link, int32_t*) {
        if (link.m_nStep == 0) {
            link.BTLEOpenDevice();
            // Keeps the item going for a second step, the first place where the emptied mailbox
            // can be seen.
            link.m_bFinished = 0;
        } else {
            pendingAtNextStep = link.m_bLeRequestPending;
        }
    };
    Sequence({"Basic Initializing"});
    app.m_pSettings->m_LEConfig.m_nControlMode[0] = 2;
    RunToEnd();
    EXPECT_TRUE(DemoCommands().empty());   // the USB configuration is discarded on an LE step
    EXPECT_FALSE(pendingAtNextStep);
    // The LE step gets its demo values like the other one, although nothing was sent for it.
    EXPECT_EQ(log.Count("demo"), 2);
}
