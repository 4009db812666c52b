// Every plug-in through the sequencer against the simulated Mestor on a
// pseudo-terminal, with a tester that answers "ERR" to one query the item
// reads: the run ends by itself, the DUT failed (the F_ report, a failed
// count, the yield counted as failed), never passed; unless the item has a
// rule for every answer to that query, when "ERR" is an answer like any
// other word and the DUT is judged by what it measures. Then a word in one
// part of a measurement's reply that is otherwise whole: where the item
// reads that part as a number, it refuses. The queries are those
// the item read in a run on the same tester without the fault: the last
// query of each of the item's steps, but for the completions ("*OPC?"),
// whose answer no item reads. The generator items have their generator on
// the simulated GPIB bus. The end item is not among them: it judges no DUT.
// A tester whose status replies carry a tail behind "RDY" is ready to every
// item that polls it: the DUT passes as on the plain tester.
// The same queries, each at the last time the item asks it, meet a tester
// that hangs up its line there, or whose numbers read "NAN" in that one
// reply. After every run, every result the run counted stands in the report.
// A reply that holds readings of several channels keeps them all when the
// tester goes before the item's last step.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <regex>
#include <set>
#include <thread>
#include <vector>

#include "app/engine/bus/Queries.h"
#include "items/br/CarrierWander/CarrierWanderBlocks.h"
#include "tests/connections/Station.h"
#include "tests/run/DelayClock.h"
#include "tests/run/PluginStation.h"
#include "tests/run/ShownResults.h"

using namespace runtest;

namespace {

// The generator of the plug-ins' default blocks, on the simulated bus.
constexpr int kGeneratorAddress = 28;

// Queries whose every answer the item has a rule for ("any other reply"),
// by plug-in: "ERR" there is an answer, never a reply the item cannot use.
// The DUT is judged by what it measures and passes on the simulated tester,
// or fails by what it measures or by the bound of a walk that goes on.
enum class Dut { Passes, Fails };
const std::map<std::string, std::map<std::string, Dut>> kAnswered = {
    // A generator stopped or ready is switched on like one that is off.
    {"Bluetooth Audio Test", {{"FETC:AFG:PRIM:STAT?", Dut::Passes}}},
    // Only "AUT" is switched off for the test. Any other state than the
    // limit's steps on: a DUT that never reaches it steps as far as the
    // readings hold, and fails by its steps.
    {"Bluetooth Power", {{"PROC:SSIG:PCTR:ENH?", Dut::Passes}, {"PCON:STAT?", Dut::Fails}}},
    // Only "OFF" leaves the enhanced power control for the legacy one; any
    // other legacy state than the maximum steps up again, to the walk's
    // bound.
    {"Bluetooth Power Step", {{"SINF:FEAT:PCON:ENH?", Dut::Passes}, {"PCON:STAT?", Dut::Fails}}},
    {"Bluetooth EDR Relative Transmit Power", {{"PROC:SSIG:PCTR:ENH?", Dut::Passes}}},
};

// The queries of each plug-in's measurement, by their last node (the one
// query the item reads that ends in it), each with a part it reads as a
// number. (The frequency range's readings are replies of one part, which a
// whole "ERR" puts a word into.)
const std::map<std::string, std::map<std::string, int>> kNumberParts = {
    {"Bluetooth Audio Test", {{"PRIM?", 3}}},
    {"Audio THD Test (Secondary Channel)", {{"AF2C?", 2}}},
    {"Bluetooth Power", {{"TIME?", 1}}},
    {"Bluetooth Carrier Frequency Drift", {{"DEV?", 33}}},
    {"Bluetooth ICFT", {{"DEV?", 28}}},
    {"Bluetooth Spectrum ACP", {{"ACP?", 14}}},
    {"Bluetooth Spectrum 20 dB", {{"BWID?", 10}}},
    {"Bluetooth BER Test", {{"BER?", 1}}},
    {"Bluetooth BER Search", {{"SBER?", 4}}},
    {"Bluetooth Blocking Performance (automated)", {{"BER?", 0}}},
    {"Bluetooth Intermodulation Performance", {{"BER?", 0}}},
    {"Bluetooth EDR CFS&MA", {{"DPSK?", 13}}},
    {"Bluetooth EDR Relative Transmit Power", {{"REL?", 5}}},
    {"Bluetooth EDR CI Performance", {{"BER?", 0}}},
    {"Bluetooth EDR Gated ACP", {{"ACP?", 16}}},
    {"Bluetooth EDR Sensitivity", {{"BER?", 1}}},
    {"Bluetooth EDR Phase Encoding", {{"ENC?", 1}}},
    {"Bluetooth Test Set", {{"MPR?", 21}}},
    {"Bluetooth EDR Testset", {{"MPE?", 18}}},
    {"Bluetooth Low Energy Power", {{"TIME?", 1}}},
    {"Bluetooth Low Energy Frequency Offset & Drift", {{"DEV?", 14}}},
    {"Bluetooth Low Energy Modulation Characteristics", {{"DEV?", 17}}},
    {"Bluetooth Low Energy In-Band Emissions", {{"TIME?", 11}, {"ACP?", 15}}},
    {"Bluetooth Low Energy Receiver Sensitivity", {{"PER?", 1}}},
    {"Bluetooth Low Energy Report Integrity", {{"PER?", 1}}},
    {"Bluetooth Low Energy PER Search", {{"PER?", 0}}},
    {"Bluetooth Low Energy C/I Performance", {{"PER?", 1}}},
    {"Bluetooth Low Energy Testset", {{"TIME?", 6}, {"DEV?", 22}}},
};

// A line of the bus trace: the entry, >> sent or << received, the text.
const std::regex kTraceLine(" - (\\d+) \\((\\d+)\\) RS232 - Mestor:  (>>|<<) ([^\\r\\n]*)");
const std::regex kState("^-?\\d+;");

// The queries the entry read, from the bus trace: the last command of each
// of its steps when it asks for something, without the "<state>;" prefix.
// Not among them: a completion ("*OPC?"), and the state asked for after the
// measurement is aborted as the item ends, which no item evaluates.
std::set<std::string> QueriesRead(const std::string& trace, int entry) {
    std::set<std::string> queries;
    std::string last;
    bool sending = false;
    bool aborting = false;
    auto close = [&] {
        if (!sending) return;
        sending = false;
        const bool completion = last.size() >= 5 && last.compare(last.size() - 5, 5, "*OPC?") == 0;
        if (IsQuery(last.c_str()) && !completion && !aborting) queries.insert(last);
        aborting = false;
    };
    for (std::sregex_iterator it(trace.begin(), trace.end(), kTraceLine), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (m[3] == "<<" || std::stoi(m[1]) != entry) {
            close();
            continue;
        }
        last = std::regex_replace(m[4].str(), kState, "");
        aborting = aborting || last.rfind("ABOR:", 0) == 0;
        sending = true;
    }
    close();
    return queries;
}

// How often the tester had been asked the query, by any entry, when the
// entry asked it for the last time; 0 when the entry never asked it.
int AskedUpToLast(const std::string& trace, int entry, const std::string& query) {
    int asked = 0;
    int last = 0;
    for (std::sregex_iterator it(trace.begin(), trace.end(), kTraceLine), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (m[3] != ">>" || std::regex_replace(m[4].str(), kState, "") != query) continue;
        ++asked;
        if (std::stoi(m[1]) == entry) last = asked;
    }
    return last;
}

// The first answer the tester gave to each query the entry read, as
// QueriesRead finds them: the reply that follows a step's last command.
std::map<std::string, std::string> AnswersRead(const std::string& trace, int entry) {
    std::map<std::string, std::string> answers;
    std::string last;
    for (std::sregex_iterator it(trace.begin(), trace.end(), kTraceLine), end; it != end; ++it) {
        const std::smatch& m = *it;
        if (m[3] == ">>") {
            last = std::stoi(m[1]) == entry ? std::regex_replace(m[4].str(), kState, "") : std::string();
        } else if (!last.empty()) {
            answers.emplace(last, m[4].str());
            last.clear();
        }
    }
    return answers;
}

// The answer with its part index (cut at "," and ";") replaced by word, the
// other parts and the separators as they were; empty when it has no such
// part.
std::string WithWordInPart(const std::string& answer, int index, const std::string& word) {
    size_t begin = 0;
    for (int i = 0; i < index; ++i) {
        begin = answer.find_first_of(",;", begin);
        if (begin == std::string::npos) return {};
        ++begin;
    }
    const size_t end = answer.find_first_of(",;", begin);
    return answer.substr(0, begin) + word + (end == std::string::npos ? std::string() : answer.substr(end));
}

// The start of every item's message for a reply that lacks parts, and of
// the one for a word where it reads a number.
constexpr char kUnusable[] = "The number of return values was unexpected low";
constexpr char kUnusableWord[] = "The Mestor answered \"";

bool IsUnusableMessage(const std::string& text) {
    return text.rfind(kUnusable, 0) == 0 || text.rfind(kUnusableWord, 0) == 0;
}

// How many parts the reply has, cut at "," and ";" (an empty rest after the
// last separator is none).
int PartCount(const std::string& reply) {
    int parts = 0;
    size_t begin = 0;
    for (size_t end; (end = reply.find_first_of(",;", begin)) != std::string::npos; begin = end + 1) ++parts;
    return parts + (begin < reply.size() ? 1 : 0);
}

// The refusal names the word, its part (counted from 1) of the reply's
// parts, and the query it answered as sent, with its state prefix.
void ExpectTheWordNamed(const std::string& note, int part, int parts, const std::string& query) {
    const std::string begin = std::string(kUnusableWord) + "ERR\" where a number was expected, in part " +
                              std::to_string(part + 1) + " of " + std::to_string(parts) + " of its reply to \"";
    const std::string end = query + "\".";
    EXPECT_EQ(note.substr(0, begin.size()), begin) << note;
    ASSERT_GT(note.size(), begin.size() + end.size()) << note;
    EXPECT_EQ(note.substr(note.size() - end.size()), end) << note;
    EXPECT_TRUE(std::regex_match(note.substr(begin.size(), note.size() - begin.size() - end.size()), std::regex("-?\\d+;")))
        << note;
}

// The query as a pattern of the tester's profile, the state prefix allowed.
std::string PatternOf(const std::string& query) {
    static const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
    return "(?:\\d+;)?" + std::regex_replace(query, kSpecial, "\\$&");
}

class UnusableReplies : public PluginStation, public ::testing::WithParamInterface<Plugin> {
protected:
    UnusableReplies() { SetUpForEveryPlugin(kGeneratorAddress); }

    // A fresh station with the rules given ahead of the Mestor's own and
    // the plug-in's sequence; the item's entry.
    int Prepare(const Plugin& plugin, const std::string& rules) {
        ClosePlugins();
        app.FreeSequence();
        host.Clear();
        app.ScanTestItems();
        UseTester(rules + plugin.rules);
        AppSettings& s = *app.m_pSettings;
        // The port's time-out bounds the replies and walks on the run's clock,
        // which stands while a reply is awaited: a reply the tester gives is
        // never late, however slowly a busy machine lets it come.
        s.m_Remote.m_nTimeout = 1;
        s.m_GpibDevice[1].m_bEnable = plugin.generator ? 1 : 0;
        if (plugin.generator) {
            const std::string instruments = std::to_string(kGeneratorAddress) + "=" + SIM_PROFILES + "/generator.profile";
            EXPECT_TRUE(station::BindSimulatedGpib(app, instruments, false));
        }
        return AddPluginSequence(plugin);
    }

    // Runs to the end, but stops a run that has not ended by itself within
    // a generous real time; false then.
    bool RunEndsByItself() {
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;
        bool stopped = false;
        std::thread guard([&] {
            std::unique_lock<std::mutex> lock(mutex);
            if (ended.wait_for(lock, std::chrono::seconds(120), [&] { return done; })) return;
            stopped = true;
            app.m_nRunStatus = RUN_STOP_REQUEST;
        });
        RunToEnd();
        {
            std::lock_guard<std::mutex> lock(mutex);
            done = true;
        }
        ended.notify_all();
        guard.join();
        return !stopped;
    }

    void EachQueryAtItsLastTime(sim::PtyInstrument::Fault fault, const std::function<void()>& check);

    // What the rule for a query's every answer gives: no refusal for a
    // reply the item cannot use, and the DUT as its measurement says.
    void ExpectAnAnswer(Dut dut, int entry) {
        for (const std::string& box : BoxTexts()) EXPECT_FALSE(IsUnusableMessage(box)) << box;
        EXPECT_FALSE(IsUnusableMessage(app.m_Document.FailureNote(entry).str()));
        EXPECT_EQ(DutFailed(app), dut == Dut::Fails);
        EXPECT_EQ(YieldCounts(), dut == Dut::Fails ? std::make_pair(0, 1) : std::make_pair(1, 0));
        if (dut == Dut::Passes) {
            EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
        }
    }

    DelayClock m_clock{app};
};

// The plug-ins with a measurement whose reply has more than one part.
class WordInOnePart : public UnusableReplies {};

std::optional<Dut> AnswerAt(const Plugin& plugin, const std::string& query) {
    const auto item = kAnswered.find(plugin.name);
    if (item == kAnswered.end()) return std::nullopt;
    const auto rule = item->second.find(query);
    if (rule == item->second.end()) return std::nullopt;
    return rule->second;
}

// The one query read whose last node is `node`; end() when none or more
// than one ends in it.
std::map<std::string, std::string>::const_iterator QueryEndingIn(const std::map<std::string, std::string>& answers,
                                                                const std::string& node) {
    auto found = answers.end();
    for (auto it = answers.begin(); it != answers.end(); ++it) {
        const std::string& query = it->first;
        if (query.size() <= node.size() || query.compare(query.size() - node.size(), node.size(), node) != 0 ||
            query[query.size() - node.size() - 1] != ':')
            continue;
        if (found != answers.end()) return answers.end();
        found = it;
    }
    return found;
}

}  // namespace

TEST_P(UnusableReplies, AnErrAtAQueryTheItemReadsFailsTheDutUnlessItsRuleTakesIt) {
    const Plugin& plugin = GetParam();
    // The item passes on the tester as it stands, so a failed DUT below is
    // the fault's doing.
    const int entry = Prepare(plugin, "");
    ASSERT_TRUE(RunEndsByItself());
    ASSERT_FALSE(DutFailed(app)) << "without a fault" << ::testing::PrintToString(BoxTexts()) << Trace();
    ExpectEveryCountedResultShown(app);
    std::set<std::string> queries = QueriesRead(Trace(), entry);
    for (const std::string& query : plugin.anyAnswer) EXPECT_EQ(queries.erase(query), 1u) << query;
    ASSERT_FALSE(queries.empty()) << ::testing::PrintToString(BoxTexts()) << Trace();

    for (const std::string& query : queries) {
        SCOPED_TRACE(query);
        Prepare(plugin, "when " + PatternOf(query) + "\n  reply ERR\n");
        EXPECT_TRUE(RunEndsByItself());
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        ExpectEveryCountedResultShown(app);
        if (const std::optional<Dut> dut = AnswerAt(plugin, query)) {
            ExpectAnAnswer(*dut, entry);
            continue;
        }
        EXPECT_GE(app.m_pLink->m_nFailedCount, 1);
        EXPECT_TRUE(DutFailed(app));
        EXPECT_EQ(YieldCounts(), std::make_pair(0, 1));
    }
}

// Each query the item reads, at the last time the item asks it in a run
// without a fault, meets the fault; the run ends by itself, and then check
// has its say.
void UnusableReplies::EachQueryAtItsLastTime(sim::PtyInstrument::Fault fault, const std::function<void()>& check) {
    const Plugin& plugin = GetParam();
    const int entry = Prepare(plugin, "");
    ASSERT_TRUE(RunEndsByItself());
    ASSERT_FALSE(DutFailed(app)) << "without a fault" << ::testing::PrintToString(BoxTexts()) << Trace();
    const std::string trace = Trace();
    for (const std::string& query : QueriesRead(trace, entry)) {
        const int times = AskedUpToLast(trace, entry, query);
        SCOPED_TRACE(query + " asked " + std::to_string(times) + " times");
        Prepare(plugin, "");
        m_tester->InjectFaultAt(PatternOf(query), times, fault);
        EXPECT_TRUE(RunEndsByItself());
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        check();
        ExpectEveryCountedResultShown(app);
    }
}

// The readings the item took before the tester went are shown with their
// verdicts, as counted; the line's loss is the failure note.
TEST_P(UnusableReplies, ATesterGoneAtTheLastOfAnyQueryLeavesEveryReadingInTheReport) {
    EachQueryAtItsLastTime(sim::PtyInstrument::Fault::DropLine, [&] { EXPECT_TRUE(DutFailed(app)); });
}

// A "NAN" is an invalid result: never a failure that no row shows, nor a
// count without its row.
TEST_P(UnusableReplies, ANanReplyAtTheLastOfAnyQueryIsShownAsCounted) {
    EachQueryAtItsLastTime(sim::PtyInstrument::Fault::Nan, [] {});
}

INSTANTIATE_TEST_SUITE_P(EveryPlugin, UnusableReplies, ::testing::ValuesIn(EveryPlugin()),
                         PluginTestName<::testing::TestParamInfo<Plugin>>);

// The plug-ins whose items wait for the tester's measurement by a status
// poll (the LE connection setup's check among them).
std::vector<Plugin> PollingPlugins() {
    const std::set<std::string> polling = {
        "Bluetooth Spectrum ACP",
        "Bluetooth Spectrum Frequency Range",
        "Bluetooth BER Test",
        "Bluetooth BER Search",
        "Bluetooth Blocking Performance (automated)",
        "Bluetooth Intermodulation Performance",
        "Bluetooth EDR CI Performance",
        "Bluetooth EDR Gated ACP",
        "Bluetooth EDR Sensitivity",
        "Bluetooth Low Energy In-Band Emissions",
        "Bluetooth Low Energy Connection Setup",
    };
    std::vector<Plugin> plugins;
    for (const Plugin& plugin : EveryPlugin())
        if (polling.count(plugin.name)) plugins.push_back(plugin);
    return plugins;
}

class ReadyWithATail : public UnusableReplies {};

// Every status poll answered "RDY,0", the state with a count behind it as a
// tester may send it: the measurement is ready at once, and a good DUT
// passes (P_, one passed yield), where a poll that took only "RDY" whole
// asked until the port's time-out and failed it.
TEST_P(ReadyWithATail, AStatusThatBeginsWithRdyIsReadyAndTheDutPasses) {
    const Plugin& plugin = GetParam();
    const int entry = Prepare(plugin, "when (?:\\d+;)?FETC:[A-Z:]+:STAT\\?\n  reply RDY,0\n");
    ASSERT_TRUE(RunEndsByItself());
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    EXPECT_FALSE(DutFailed(app)) << app.m_Document.FailureNote(entry).str() << ::testing::PrintToString(BoxTexts());
    EXPECT_EQ(YieldCounts(), std::make_pair(1, 0));
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
    // The polls were answered with the tail.
    EXPECT_NE(Trace().find("<< RDY,0"), std::string::npos) << Trace();
    ExpectEveryCountedResultShown(app);
}

INSTANTIATE_TEST_SUITE_P(PollingPlugins, ReadyWithATail, ::testing::ValuesIn(PollingPlugins()),
                         PluginTestName<::testing::TestParamInfo<Plugin>>);

// A word in one part of a measurement's reply, every other part as the
// tester measured it: the reply has all its parts, but the item reads that
// one as a number. It refuses: the DUT failed (F_), the refusal's message,
// which names the word, its part and the query it answered, shown and kept
// as the item's failed line.
TEST_P(WordInOnePart, AWordWhereTheItemReadsANumberRefuses) {
    const Plugin& plugin = GetParam();
    const int entry = Prepare(plugin, "");
    ASSERT_TRUE(RunEndsByItself());
    ASSERT_FALSE(DutFailed(app)) << "without a fault" << ::testing::PrintToString(BoxTexts()) << Trace();
    const std::map<std::string, std::string> answers = AnswersRead(Trace(), entry);

    for (const auto& [node, part] : kNumberParts.at(plugin.name)) {
        SCOPED_TRACE(node + " part " + std::to_string(part));
        const auto answer = QueryEndingIn(answers, node);
        ASSERT_NE(answer, answers.end()) << "not read once" << Trace();
        const std::string& query = answer->first;
        ASSERT_NE(answer->second.find_first_of(",;"), std::string::npos) << answer->second;
        const std::string reply = WithWordInPart(answer->second, part, "ERR");
        ASSERT_FALSE(reply.empty()) << answer->second;
        Prepare(plugin, "when " + PatternOf(query) + "\n  reply " + reply + "\n");
        EXPECT_TRUE(RunEndsByItself());
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        EXPECT_TRUE(DutFailed(app));
        EXPECT_EQ(YieldCounts(), std::make_pair(0, 1));
        const std::string note = app.m_Document.FailureNote(entry).str();
        ExpectTheWordNamed(note, part, PartCount(reply), query);
        std::vector<std::string> boxes = BoxTexts();
        for (std::string& box : boxes) std::replace_if(box.begin(), box.end(), [](char c) { return c > 0 && c < 32; }, ' ');
        EXPECT_NE(std::find(boxes.begin(), boxes.end(), note), boxes.end()) << ::testing::PrintToString(boxes);
        ExpectEveryCountedResultShown(app);
    }
}

// While the DUT hops, the carrier drift's reply of each packet type holds
// the three channels. A tester that goes at a later packet type's query
// (its line hung up, or silent) leaves every channel of the replies it gave
// judged and shown: 6 results a packet type, none of the one it did not
// answer, and the loss as the failed line.
class KeptReplies : public UnusableReplies {};

TEST_F(KeptReplies, AHoppingDriftKeepsEveryChannelOfTheRepliesBeforeTheTesterWent) {
    const Plugin drift{"Bluetooth Carrier Frequency Drift", Before::Call};
    for (const sim::PtyInstrument::Fault fault : {sim::PtyInstrument::Fault::DropLine, sim::PtyInstrument::Fault::Silence})
        for (const int answered : {1, 2}) {
            SCOPED_TRACE(std::to_string(answered) + " packet types answered, then " +
                         (fault == sim::PtyInstrument::Fault::DropLine ? "the line hung up" : "silence"));
            const int entry = Prepare(drift, "");
            const std::string fetch = PatternOf("FETC:MOD:DEV?");
            m_tester->InjectFaultAt(fetch, answered + 1, fault);
            // A silent tester answers no more once it has taken the query it
            // leaves unanswered: from then on the run's clock goes on while the
            // reply is awaited, so the reply's time-out comes.
            m_clock.alsoWhileAwaiting = false;
            std::atomic<bool> ended{false};
            std::thread watcher([&] {
                const std::regex query(fetch);
                while (!ended && fault == sim::PtyInstrument::Fault::Silence) {
                    const std::vector<std::string> received = m_tester->Received();
                    if (std::count_if(received.begin(), received.end(),
                                      [&](const std::string& c) { return std::regex_match(c, query); }) > answered) {
                        m_clock.alsoWhileAwaiting = true;
                        return;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            });
            const bool byItself = RunEndsByItself();
            ended = true;
            watcher.join();
            ASSERT_TRUE(byItself);
            EXPECT_TRUE(DutFailed(app));
            const auto& m = *static_cast<const CarrierWanderMeas*>(app.m_Document.m_ItemMeasData[entry]);
            for (int c = 0; c < kDriftChannels; ++c)
                for (int k = 0; k < kDriftPacketTypes; ++k) {
                    const uint8_t executed = k < answered ? 1 : 0;
                    EXPECT_EQ(m.aDrift[c][k].bExecuted, executed) << "channel " << c << " type " << k;
                    EXPECT_EQ(m.aRate[c][k].bExecuted, executed) << "channel " << c << " type " << k;
                }
            std::string rows;
            const ResultCounts shown = ShownResults(app, &rows);
            // The call setup's pass beside the drift's readings.
            EXPECT_EQ(shown.passed, 1 + 6 * answered) << rows;
            EXPECT_EQ(shown.notes, 1) << rows;
            EXPECT_EQ(app.m_pLink->m_nPassedCount, 1 + 6 * answered);
            ExpectEveryCountedResultShown(app);
        }
}

std::vector<Plugin> WithNumberParts() {
    std::vector<Plugin> plugins;
    for (const Plugin& p : EveryPlugin())
        if (kNumberParts.count(p.name)) plugins.push_back(p);
    return plugins;
}

INSTANTIATE_TEST_SUITE_P(EveryMeasurement, WordInOnePart, ::testing::ValuesIn(WithNumberParts()),
                         PluginTestName<::testing::TestParamInfo<Plugin>>);
