// Time stamps, trace lines, the completion rules of byte-wise replies and
// the device a step talks to and the rule that brings a line back in step.
#include <cstring>
#include <string>

#include "app/engine/bus/BusChannels.h"
#include "app/engine/bus/LineSync.h"
#include "app/engine/exchange/BusTrace.h"
#include "app/engine/exchange/StepChannel.h"
#include "kitbase/UnusableReply.h"
#include "tests/connections/Station.h"

using station::Station;

TEST(TimeStamp, SendAndReceiveForms) {
    char text[BusExchange::TIME_STAMP_SIZE];
    const int64_t f = 10'000'000;
    // 1 h 2 min 3 s 456.7 ms after the counter started.
    const int64_t c = ((3600 + 2 * 60 + 3) * 1000 + 456) * int64_t{10'000} + 7'000;
    BusExchange::FormatTimeStamp(text, f, c);
    EXPECT_STREQ(text, "001:02:03.456.7            ");
    const int64_t later = c + 123'456;  // 12.3456 ms later
    BusExchange::FormatTimeStamp(text, f, c, &later);
    EXPECT_STREQ(text, "001:02:03.469.0 (    12.34)");
    // Another frequency, and an uptime of 150 days: no overflow.
    const int64_t f2 = 3'579'545;
    const int64_t c2 = static_cast<int64_t>(150) * 24 * 3600 * f2 + f2 / 2;
    BusExchange::FormatTimeStamp(text, f2, c2);
    EXPECT_STREQ(text, "3600:00:00.499.9            ");
    const int64_t later2 = c2 + f2 * 2;
    BusExchange::FormatTimeStamp(text, f2, c2, &later2);
    EXPECT_STREQ(text, "3600:00:02.499.9 (  2000.00)");
    // No counter: a stamp of the same width without figures.
    BusExchange::FormatTimeStamp(text, 0, 5);
    EXPECT_EQ(std::strlen(text), std::strlen("001:02:03.456.7            "));
}

TEST(TraceLine, EveryChannelAndDirection) {
    struct Case {
        int channel;
        bool receive;
        const char* prefix;
        const char* line;
    };
    const Case cases[] = {
        {CHANNEL_MAIN_GPIB, false, "", "S - 3 (1) GPIB  - Mestor:  >> CMD\r\n"},
        {CHANNEL_MAIN_RS232, false, "", "S - 3 (1) RS232 - Mestor:  >> CMD\r\n"},
        {CHANNEL_AUX1_GPIB, false, "", "S - 3 (1) GPIB  - AUX1: >> CMD\r\n"},
        {CHANNEL_AUX2_GPIB, false, "", "S - 3 (1) GPIB  - AUX2: >> CMD\r\n"},
        {CHANNEL_AUX_RS232, false, "", "S - 3 (1) RS232 - AUX:  >> CMD\r\n"},
        {CHANNEL_AUX_RS232, false, bustrace::BINARY_PREFIX, "S - 3 (1) RS232 - AUX:  >> binary transfer: CMD\r\n"},
        {CHANNEL_MAIN_GPIB, true, "", "S - 3 (1) GPIB  - Mestor:  << CMD\r\n"},
        {CHANNEL_MAIN_RS232, true, "", "S - 3 (1) RS232 - Mestor:  << CMD\r\n"},
        {CHANNEL_AUX1_GPIB, true, "", "S - 3 (1) GPIB  - AUX1: << CMD\r\n"},
        {CHANNEL_AUX2_GPIB, true, "", "S - 3 (1) GPIB  - AUX2: << CMD\r\n"},
        {CHANNEL_AUX_RS232, true, "", "S - 3 (1) RS232 - AUX:  << CMD\r\n"},
        {CHANNEL_AUX_RS232, true, bustrace::BINARY_PREFIX, "S - 3 (1) RS232 - AUX:  << binary transfer: CMD\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bustrace::Line("S", 3, 1, c.channel, c.receive, c.prefix, "CMD"), c.line) << c.line;
}

// Every entry stays on its one line: control characters of the text are
// written as escapes; other bytes (blanks, UTF-8) stand as they are.
TEST(TraceLine, ControlCharactersAreEscapedOnTheirLine) {
    const struct {
        std::string text;
        const char* shown;
    } cases[] = {
        {"\n\n\nAB", "\\n\\n\\nAB"},
        {"1\r\n77.7,2", "1\\r\\n77.7,2"},
        {"A\tB", "A\\tB"},
        {std::string("X\x01\x07\x1B\x7F", 5), "X\\x01\\x07\\x1B\\x7F"},
        {" 4.5 , \xC3\xA4", " 4.5 , \xC3\xA4"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(bustrace::Line("S", 0, 0, CHANNEL_MAIN_GPIB, true, "", c.text),
                  std::string("S - 0 (0) GPIB  - Mestor:  << ") + c.shown + "\r\n")
            << c.shown;
    // The line end that closes a reply is not part of what is traced; a
    // line feed before it is.
    EXPECT_EQ(bustrace::WithoutLineEnd("12.5\n"), "12.5");
    EXPECT_EQ(bustrace::WithoutLineEnd("12.5\r\n"), "12.5");
    EXPECT_EQ(bustrace::WithoutLineEnd("AB\n\n"), "AB\n");
    EXPECT_EQ(bustrace::WithoutLineEnd("\n"), "");
    EXPECT_EQ(bustrace::WithoutLineEnd(nullptr), "");
}

class Completion : public Station {
protected:
    void Fill(const std::string& bytes) {
        std::memcpy(app.m_pReceiveBuffer.get(), bytes.data(), bytes.size());
        app.m_pReceiveBuffer[bytes.size()] = 0;
        app.m_nReceived = static_cast<int>(bytes.size());
    }
    // The byte count at which the bytes complete a reply, fed one by one;
    // 0 when they never do.
    size_t CompleteAt(const std::string& bytes, bool hci) {
        std::memset(app.m_pReceiveBuffer.get(), 0, RECEIVE_BUFFER_SIZE);
        app.m_nReceived = 0;
        for (size_t i = 0; i < bytes.size(); ++i) {
            app.m_pReceiveBuffer[app.m_nReceived++] = static_cast<BYTE>(bytes[i]);
            if (hci ? seq.m_exchange.IsHciPacketComplete() : seq.m_exchange.IsModemReplyComplete()) return i + 1;
        }
        return 0;
    }
};

TEST_F(Completion, ModemLikeReplies) {
    EXPECT_EQ(CompleteAt("AT\r\r\nOK\r", false), 8u);
    EXPECT_EQ(CompleteAt("ATD1\r\r\nCONNECT 9600\r", false), 20u);
    EXPECT_EQ(CompleteAt("ATH\r\r\nNO CARRIER\r", false), 17u);
    EXPECT_EQ(CompleteAt("AT+X\r\r\nERROR\r", false), 13u);
    EXPECT_EQ(CompleteAt("CONNECT 115200\r", false), 15u);
    EXPECT_EQ(CompleteAt("AT\r\r\nOK", false), 0u);
    EXPECT_EQ(CompleteAt("CONNECT 1234\r", false), 0u);
    EXPECT_EQ(CompleteAt(std::string("\0\0OK\r", 5), false), 5u);  // zero bytes before do not hide it
}

TEST_F(Completion, HciPackets) {
    EXPECT_EQ(CompleteAt(std::string("\x04\x0e\x04\x01\x03\x0c\x00", 7), true), 7u);
    std::string event200 = std::string("\x04\x0e\xc8", 3) + std::string(200, '\x11');
    EXPECT_EQ(CompleteAt(event200, true), 203u);
    EXPECT_EQ(CompleteAt(std::string("\x01\x03\x0c\x01\x00", 5), true), 5u);            // command
    EXPECT_EQ(CompleteAt(std::string("\x02\x01\x20\x02\x00\xaa\xbb", 7), true), 7u);     // ACL data
    EXPECT_EQ(CompleteAt(std::string("\x02\x01\x20\x00\x01", 5) + std::string(256, 'a'), true), 261u);
    EXPECT_EQ(CompleteAt(std::string("\x03\x01\x00\x02\xaa\xbb", 6), true), 6u);         // synchronous data
    EXPECT_EQ(CompleteAt(std::string("\x04\x0e\x00", 3), true), 0u);  // under five bytes: never
    // No packet indicator: the reception starts over after the fifth byte.
    std::memset(app.m_pReceiveBuffer.get(), 0, RECEIVE_BUFFER_SIZE);
    Fill(std::string("\x00\x01\x02\x03\x04", 5));
    EXPECT_FALSE(seq.m_exchange.IsHciPacketComplete());
    EXPECT_EQ(app.m_nReceived, 0);
    EXPECT_EQ(CompleteAt(std::string("\x00\x01\x02\x03\x04", 5) + std::string("\x04\x0e\x04\x01\x03\x0c\x00", 7), true),
              12u);
}

// The device a step talks to and its name come from one choice, the one the
// sequencer sends by: the text of a reply lost and the text of a reply the
// item cannot use name the same device in the same step, for the tester
// and every auxiliary device, named by the step or not. A port the station
// has named and that an earlier step used is not the device of a step that
// names none.
class StepDevices : public Station {};

TEST_F(StepDevices, OneChoiceNamesTheStepsDeviceInEveryText) {
    GpibDeviceConfig& port = Settings().m_GpibDevice[1];
    std::snprintf(port.m_szName, sizeof port.m_szName, "%s", "Dorvel");
    port.m_bEnable = 1;
    Settings().m_nAux1Device = 1;
    Settings().m_nAux2Device = 1;
    struct Case {
        const char* trace;
        CStringArray SubModuleLink::*commands;
        CStringArray SubModuleLink::*replies;
        int SubModuleLink::*count;
        const char* stepName;
        int channel;
        const char* device;
    };
    const Case cases[] = {
        {"tester", &SubModuleLink::m_saTesterCommands, &SubModuleLink::m_saTesterReplies,
         &SubModuleLink::m_nTesterReplyCount, "", CHANNEL_MAIN_RS232, "Mestor"},
        {"generator named by the step", &SubModuleLink::m_saAux1Commands, &SubModuleLink::m_saAux1Replies,
         &SubModuleLink::m_nAux1ReplyCount, "Rostel", CHANNEL_AUX1_GPIB, "Rostel"},
        {"generator not named", &SubModuleLink::m_saAux1Commands, &SubModuleLink::m_saAux1Replies,
         &SubModuleLink::m_nAux1ReplyCount, "", CHANNEL_AUX1_GPIB, "Auxiliary 1"},
        {"second device not named", &SubModuleLink::m_saAux2Commands, &SubModuleLink::m_saAux2Replies,
         &SubModuleLink::m_nAux2ReplyCount, "", CHANNEL_AUX2_GPIB, "Auxiliary 2"},
        {"auxiliary serial port", &SubModuleLink::m_saAuxSerialCommands, &SubModuleLink::m_saAuxSerialReplies,
         &SubModuleLink::m_nAuxSerialReplyCount, "", CHANNEL_AUX_RS232, "Auxiliary"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trace);
        SubModuleLink& link = Link();
        for (CStringArray* list : {&link.m_saTesterCommands, &link.m_saAux1Commands, &link.m_saAux2Commands,
                                   &link.m_saAuxSerialCommands, &link.m_saParts})
            list->RemoveAll();
        link.m_strAux1Device = c.stepName;
        link.m_strAux2Device = c.stepName;
        (link.*c.commands).Add("1;MEAS?");
        (link.*c.replies).RemoveAll();
        (link.*c.replies).Add("1.5,ERR");
        link.*c.count = 1;

        const int channel = ChannelOf(kitbase::DeviceOfStep(link), Settings().m_bIeee488Active != 0);
        EXPECT_EQ(channel, c.channel);
        app.m_nActiveChannel = channel;
        app.m_dwAnswerTimeout = 5000;
        const std::string lost = seq.m_exchange.LossNote(ReplyLoss::TimedOut).str();
        EXPECT_EQ(lost, std::string("no reply from the ") + c.device + " within 5 s to \"1;MEAS?\"");
        const std::string unusable = kitbase::UnusablePartText(link, "ERR").str();
        EXPECT_EQ(unusable, std::string("The ") + c.device +
                                " answered \"ERR\" where a number was expected, in part 2 of 2 of its reply to "
                                "\"1;MEAS?\".");
    }
}

// A line brought back in step after lost replies: which sync query each
// attempt sends, which replies it drops and which one is its answer, whether
// the device sends what it owes, drops it, or was switched off and on, and
// when an attempt goes unanswered in its turn.
TEST(LineSync, TheAnswerIsNeverTakenForAReplyOwed) {
    // A reply read in an attempt: its text, and whether it is the sync answer.
    struct Reply {
        const char* text;
        bool answer;
    };
    struct Attempt {
        const char* query;
        std::vector<Reply> replies;
        bool lost;  // no answer in time: the attempt's query is owed as well
    };
    struct Case {
        const char* name;
        std::vector<CString> lost;  // the queries whose replies were lost
        std::vector<Attempt> attempts;
    };
    const Case cases[] = {
        {"the late reading comes", {"0;READ:POW:TIME?"}, {{"*OPC?", {{"0,3.10,3.10", false}, {"1", true}}, false}}},
        {"the late reading never comes", {"0;READ:POW:TIME?"}, {{"*OPC?", {{"1", true}}, false}}},
        {"every query left of a step comes",
         {"0;POW?", "0;FREQ 3;*OPC?"},
         {{"*OPC?", {{"-3.5", false}, {"1", false}, {"1", true}}, false}}},
        {"a late completion comes", {"0;PROC:SIGN:ACT TEST;*OPC?"},
         {{"*IDN?", {{"1", false}, {"MESTOR,SIM,1", true}}, false}}},
        {"a late completion never comes", {"0;PROC:SIGN:ACT TEST;*OPC?"}, {{"*IDN?", {{"MESTOR,SIM,1", true}}, false}}},
        {"a reading and a completion left", {"*OPC?", "POW?"},
         {{"*IDN?", {{"1", false}, {"-3.5", false}, {"Tavx,Sigma40,1,2", true}}, false}}},
        {"nothing owed, a line unasked", {}, {{"*OPC?", {{"0,3.1", false}, {" 1 ", true}}, false}}},
        {"the sync answer late as well, then all of it",
         {"0;POW?"},
         {{"*OPC?", {}, true}, {"*OPC?", {{"-3.5", false}, {"1", false}, {"1", true}}, false}}},
        {"the sync answer late as well, then dropped by the device",
         {"0;POW?"},
         {{"*OPC?", {}, true}, {"*OPC?", {{"1", true}}, false}}},
        {"the sync answer late as well, then the reading alone",
         {"0;POW?"},
         {{"*OPC?", {{"-3.5", false}}, true}, {"*IDN?", {{"1", false}, {"MESTOR,SIM,1", true}}, false}}},
        // Of two replies owed the first came, the second never: the sync
        // answer is dropped for it, and the next attempt asks what tells it
        // from the answer dropped.
        {"part of what is owed comes",
         {"0;POW?", "0;FREQ 3;*OPC?"},
         {{"*OPC?", {{"-3.5", false}, {"1", false}}, true}, {"*IDN?", {{"MESTOR,SIM,1", true}}, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineSync line;
        EXPECT_FALSE(line.OutOfStep());
        line.Lose(c.lost);
        for (const Attempt& a : c.attempts) {
            ASSERT_TRUE(line.OutOfStep());
            EXPECT_STREQ(line.Query(), a.query);
            line.Begin();
            for (const Reply& r : a.replies) EXPECT_EQ(line.Take(r.text), r.answer) << r.text;
            if (a.lost) line.AttemptLost(true);
        }
        EXPECT_FALSE(line.OutOfStep());
        EXPECT_EQ(line.Owed(), 0u);
    }

    // A sync query that never went out (its write failed) is not owed.
    LineSync line;
    line.Lose({});
    line.Begin();
    line.AttemptLost(false);
    EXPECT_EQ(line.Owed(), 0u);
    EXPECT_STREQ(line.Query(), "*OPC?");
}
