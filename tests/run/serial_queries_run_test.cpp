// Steps that send several queries on the tester's serial line, through the
// sequencer with the program's plug-ins: the EDR test set in the RX/TX
// single-frequency hopping scheme sets the tester's channel and the
// measured channel, each awaiting completion, before it measures. Every
// query gets its reply, in order, whether the replies come late or at once,
// and the trace keeps each on a line of its own.
#include <regex>

#include "items/combined/Highrate/HighrateBlocks.h"
#include "tests/run/PluginStation.h"

using namespace runtest;

namespace {

constexpr int kEdrEntry = 2;

// Completion replies after 50 ms, the measurement after 200 ms.
const char kLateReplies[] =
    "when (?:\\d+;)?PROC:SSIG:TXT:FREQ \\d+;\\*OPC\\?\n  reply 1\n  delay 50\n"
    "when (?:\\d+;)?CONF:POW:MPE:MFR \\d+;\\*OPC\\?\n  reply 1\n  delay 50\n"
    "when (?:\\d+;)?FETC:POW:MPE\\?\n  reply ${MPE}\n  delay 200\n";

// Every line of the trace: the time stamp (send or receive form), the item,
// the step, the channel and direction, the text.
const std::regex kTraceLine(
    "\\d{3,}:\\d{2}:\\d{2}\\.\\d{3}\\.\\d( {12}| \\( *\\d+\\.\\d{2}\\)) - \\d+ \\(\\d+\\) RS232 - Mestor:  (>>|<<) "
    "[^\\r\\n]*");

std::vector<std::string> TraceLines(const std::string& trace) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = trace.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(trace.substr(start, end - start));
    EXPECT_EQ(start, trace.size()) << "the trace ends inside a line";
    return lines;
}

class SerialQueries : public PluginStation {
protected:
    void RunTheEdrTestSet() {
        Add("Basic Initializing");
        Add("Bluetooth Call Setup");
        Add<HighrateParams>("Bluetooth EDR Testset", [](HighrateParams& p) {
            p.nHoppingScheme = 3;
            p.nMeasureMode = 1;
            p.dwDisplayChannel = 39;
            p.dwRxFrequency = 39;
            p.dwTxFrequency = 39;
        });
        Add("Test End");
        RunToEnd();
    }
};

}  // namespace

TEST_F(SerialQueries, EachQueryOfAStepGetsItsOwnReply) {
    for (const char* rules : {kLateReplies, ""}) {
        SCOPED_TRACE(*rules ? "late replies" : "replies at once");
        ClosePlugins();
        app.FreeSequence();
        host.Clear();
        app.ScanTestItems();
        UseTester(rules);
        RunTheEdrTestSet();

        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        for (const std::string& box : BoxTexts()) ADD_FAILURE() << box;
        EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
        EXPECT_GT(app.m_pLink->m_nPassedCount, 1);   // the EDR values besides the call setup

        std::vector<std::string> channelReplies, measurement;
        const std::string prefix = " - " + std::to_string(kEdrEntry) + " (";
        for (const std::string& line : TraceLines(Trace())) {
            EXPECT_TRUE(std::regex_match(line, kTraceLine)) << line;
            if (line.find(prefix + "6) RS232 - Mestor:  << ") != std::string::npos)
                channelReplies.push_back(line.substr(line.find("<< ") + 3));
            if (line.find(prefix + "7) RS232 - Mestor:  << ") != std::string::npos)
                measurement.push_back(line.substr(line.find("<< ") + 3));
        }
        EXPECT_EQ(channelReplies, (std::vector<std::string>{"1", "1"}));
        ASSERT_EQ(measurement.size(), 1u);
        EXPECT_EQ(measurement[0].rfind("2.11,2.10,2.05,2.16,", 0), 0u) << measurement[0];
    }
}
