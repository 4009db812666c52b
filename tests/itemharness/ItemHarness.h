// The item harness: runs test-item plug-ins the way the program does, without
// the program. It opens a plug-in by absolute path and registers it as the
// program would, builds parameter blocks from the defaults, runs a sequence
// of items through the step protocol exactly as the sequencer does (step
// bookkeeping, jumps to the end item, refusals, step delays, reply
// time-outs), with the simulated tester answering from an instrument profile
// and a virtual clock that the delays and time-outs move. It returns the
// commands sent, the replies, the counters and the blocks, and replays an
// item's report sections onto a recording device context or into a
// recording exporter.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/engine/run/StepEvaluation.h"
#include "kitbase/StepDevice.h"
#include "kitbase/SubModuleLink.h"
#include "kitbase/TestItems.h"
#include "platform/dc.h"
#include "platform/clock.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "sim/instrument/Instrument.h"

namespace itemharness {

using Block = std::vector<uint8_t>;

// One plug-in, opened from the start-up folder (TELVANO_BIN_DIR) and
// registered as the program registers it; it stays loaded.
class LoadedItem {
public:
    // Throws std::runtime_error when the plug-in cannot be loaded or is
    // refused. folder: where it lies (default: the start-up folder).
    static LoadedItem& Get(const std::string& deliverable, const std::string& folder = "");

    TestItems& Item() const { return *m_item; }
    HINSTANCE Module() const { return m_module; }
    const std::string& Name() const { return m_name; }
    // A zero-filled block of GetInitParamSize that LoadDefaults has filled.
    Block Defaults() const;

    // The item object goes at the end of the process through the plug-in's
    // CloseTestItem; the plug-in itself stays loaded, as in the program.
    ~LoadedItem();
    LoadedItem(const LoadedItem&) = delete;
    LoadedItem& operator=(const LoadedItem&) = delete;

private:
    LoadedItem() = default;
    HINSTANCE m_module = nullptr;
    TestItems* m_item = nullptr;
    void (*m_close)(TestItems*) = nullptr;
    std::string m_name;
};

// The way to the tester: commands out, the reply to the last query in.
class TesterLink {
public:
    virtual ~TesterLink() = default;
    virtual void Send(const std::string& command) = 0;
    // The reply as read, after the virtual clock has moved by the time it
    // took; nothing when it did not come within timeoutMs (the clock then
    // stands after the time-out).
    virtual std::optional<std::string> Read(DWORD timeoutMs, DWORD exchangeMs) = 0;
};

// The bus channel of a step: the device it talks to, by the program's own
// choice (the first command list with commands, or the LE device when only
// a request is pending).
using Channel = kitbase::StepDevice;

// How a run ended.
enum class RunEnd {
    Completed,   // no item left
    Stopped,     // an item sent the run to Test End while "Jump To Wrapup" is off, or a Stop
    Paused,      // step action pause, or a reply time-out or a walk that ran out without "Jump To Wrapup"
    StepLimit,   // the harness's guard against an endless run
};

struct RunOptions {
    bool demo = false;
    bool jumpToWrapup = true;
    // "Stop tests, if one test item fails" (Configuration > Measurement Report).
    bool stopOnFailure = false;
    DWORD replyTimeoutMs = 10000;   // the tester's reply time-out
    DWORD exchangeMs = 10;          // virtual time one command-and-reply takes
    int maxSteps = 5000;
    // State numbers as the initialisation item leaves them (run start sets
    // -1 and the instrument state 0; a call setup copies the signalling one).
    int instrumentState = 0;
    int signallingState = -1;
    int leState = -1;
    int audioState = -1;
    const char* instrumentOptions = nullptr;
    // The tester's identification text, when the test gives one (else the
    // link keeps what it holds).
    std::optional<std::string> instrumentId;
    // The "Enable" setting of the LE device configuration.
    bool leEnabled = false;
    std::string dutSerial;
    // The DUT address the Start command supplies from a barcode, if any.
    std::optional<std::string> dutAddress;
    // The operator's Stop, given before the first step of this number of
    // sequence entry `entry`, as the sequencer takes it: with "Jump To
    // Wrapup" an item that has named its closing step runs it first
    // (StepEvaluation::CloseBeforeStop). The run then ends as Stopped.
    struct StopBefore {
        int entry = 0;
        int step = 0;
    };
    std::optional<StopBefore> stopBefore;
};

// A fault of a device that the harness injects (Harness::InjectFault), at
// one reply the run awaits on the device's channel.
enum class FaultKind {
    Refused,     // the device answers "ERR"
    // The device answers Fault::answer: a word the item's rule reads (a
    // state it maps, or any other), for a run to hold one with "ERR" against.
    Answers,
    Lost,        // the device stays silent: the reply times out
    // The line closes for good: that reply and everything after it on the
    // line are lost, and nothing more is sent on it (a step on it loses its
    // reply at once, as the program does on a closed serial line).
    ClosedLine,
};

struct Fault {
    FaultKind kind = FaultKind::Refused;
    Channel channel = Channel::Tester;
    // The fault meets the nth reply awaited on the channel (1 the first) in
    // the steps of sequence entry `entry` from the point on: the step in
    // which the item names its closing step (ClosingStepFrom); with
    // kFromFirstChange, the step whose commands first changed a value of a
    // simulated instrument (the instrument's own record of what commands
    // changed, sim::Instrument::ChangedSince), other than those named in
    // `setUp`; or with fromStep 0 or more, its first step of that number.
    // (A step's reply answers its last command.) nth 0 meets no reply: the
    // run's steps say which reply each would be (StepRecord::faultReply).
    int entry = 0;
    int nth = 1;
    static constexpr int kFromClosingStepNamed = -1;
    static constexpr int kFromFirstChange = -2;
    int fromStep = kFromClosingStepNamed;
    // With kFromFirstChange: values, by channel, whose change is no point of
    // the fault (the test's own set-up that every item sets as it needs).
    std::map<Channel, std::vector<std::string>> setUp{};
    // What the device answers with FaultKind::Answers.
    std::string answer{};
};

// Where an injected fault met its reply in a run.
struct FaultMet {
    int item = 0;
    int step = 0;
    std::string command;    // the step's last command, whose reply it was
    // The commands the device behind the channel had received then (its
    // instrument's Received()); 0 for a device that is not simulated.
    size_t received = 0;
    // The run's counts then, before the step's evaluation.
    int passed = 0;
    int failed = 0;
    int invalid = 0;
    // The step was one of the item's closing (StepRecord::inClosing).
    bool inClosing = false;
};

// An item whose put-back a device did not confirm, as the DUT's record
// says at the run's end (stepend::PutBackRecord): the device may still hold
// what the item changed.
struct SettingsLeftRecord {
    int entry = 0;
    Channel channel = Channel::None;   // where the item last reached the device
    std::string device;                // "Mestor", or the generator's name
};

// A reason of the item's failed line, as the run took it: a refusal's
// message (the item's own) or, for a reply lost, the harness's words
// ("no reply to <command>", "walk ran out: <what it waited for>").
struct FailureNote {
    int entry = 0;
    std::string text;
    // The reason of a row the item's own report shows failed (NoteFailure,
    // RefuseMarkedRow), not a failed line of its own.
    bool ofFailedRow = false;
};

// One LE request as it was served.
struct LeRequestRecord {
    int item = 0;
    int step = 0;
    int request = 0;           // LeRequest
    int channel = 0;
    int pattern = 0;
    int length = 0;
    Channel stepChannel = Channel::None;   // the step's channel (Le when only the request was posted)
};

// One step of a run as the harness saw it.
struct StepRecord {
    int item = 0;
    int step = 0;
    Channel channel = Channel::None;
    std::vector<std::string> commands;   // the commands of the step's channel
    std::string auxDevice;               // the auxiliary device the step named for its channel
    std::optional<std::string> reply;
    bool timedOut = false;               // no reply, or a walk given up
    // A walk given up: what it waited for and, for one bounded by the item
    // itself, what it took (the item's words, as its failed line names them).
    std::string walkAwaited, walkSpent;
    int stepAction = 0;
    bool finished = false;
    // The item's closing step as it stood when the step was sent (0: none
    // named yet).
    int closingStep = 0;
    // The step is one of the item's closing: the closing step it named or
    // a step after it, or any step after something ended it early.
    bool inClosing = false;
    // The write of the step's commands failed (Harness::FailClosingWrite):
    // none reached the device.
    bool writeFailed = false;
    // The values of the simulated instruments that the step's commands
    // changed, by the instruments' own record.
    std::map<Channel, std::vector<std::string>> changed;
    // Which reply awaited on the fault's channel, counted from its point,
    // the step's reply is (1 the first); 0 for none.
    int faultReply = 0;
};

struct RunResult {
    RunEnd end = RunEnd::Completed;
    // Every tester command of the items' steps, in sending order (the query
    // at the run's end stands in endQueries).
    std::vector<std::string> commands;
    std::vector<std::string> replies;    // every tester reply read
    std::vector<std::string> aux1Commands, aux2Commands, auxSerialCommands;
    std::vector<int> leRequests;         // the LeRequest code of every request served
    std::vector<LeRequestRecord> leRequestLog;   // every request served, with its values
    std::vector<StepRecord> steps;
    std::vector<int> itemsEntered;       // entry index at each item's first step
    // The failed lines' reasons, in the order the run took them (the link
    // keeps the last one it gave after the run).
    std::vector<FailureNote> failureNotes;
    // Where the fault injected (InjectFault) met its reply; nothing when it
    // did not in this run.
    std::optional<FaultMet> faultMet;
    // Where the write of the closing failed (FailClosingWrite), or one of
    // the item's course (FailStepWrite), the same way.
    std::optional<FaultMet> closingWriteFailed;
    std::optional<FaultMet> courseWriteFailed;
    // The items whose put-back a device did not confirm, said at the end
    // of a run that did not pause, in the order they changed the device.
    std::vector<SettingsLeftRecord> settingsLeft;
    // The queries the run's end asked of a device whose put-back lacked only
    // its answer, by the device's channel: "0;*OPC?" of the tester, "*OPC?"
    // of a generator (Harness::EndOfDut).
    std::vector<std::pair<Channel, std::string>> endQueries;
    int timeouts = 0;
    int passed = 0;
    int failed = 0;
    int invalid = 0;
    DWORD elapsedMs = 0;                 // virtual time the run took
};

enum class ExportTarget { Text, Xml };

class Harness {
public:
    Harness();
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    platform::RecordingRunHost& Host() { return m_host; }
    platform::VirtualClock& Clock() { return m_clock; }
    SubModuleLink& Link() { return m_link; }

    // The simulated tester answers from this profile (sim/README.md), in
    // this process and on the virtual clock (its reply delays included);
    // without a tester, every query times out.
    void UseTester(const std::string& profilePath);
    void UseTester(sim::Profile profile);
    // The instrument behind UseTester.
    sim::Instrument* Tester() { return m_instrument; }
    // The instrument behind UseAuxTester for that channel (null without one).
    sim::Instrument* AuxInstrument(Channel channel);
    // The simulated instrument of a channel: the tester's (UseTester) or an
    // auxiliary one (null without one).
    sim::Instrument* InstrumentOf(Channel channel);
    // Every simulated instrument's values by channel (sim::Instrument::
    // Values): the settings and state of the tester and the generators, for
    // a compare before and after a run.
    using InstrumentValues = std::map<Channel, std::map<std::string, std::string>>;
    InstrumentValues Values();
    // A fault of the device on a channel in the runs that follow (one at a
    // time; a fault replaces the one before). Every run counts afresh, and
    // a closed line opens again as the next run starts, as the program
    // opens its lines.
    void InjectFault(const Fault& fault);
    void ClearFault() { m_fault.reset(); }
    // Beside that fault, in the runs that follow: the write of the first step
    // of entry's closing on the channel fails, none of its commands reaching
    // the device, as a device that does not take a write on its bus: the
    // tester's step loses its reply (WriteFailed), an auxiliary GPIB
    // device's step refuses the item, as the program does. Counts in every
    // run afresh.
    void FailClosingWrite(int entry, Channel channel);
    // The same for the write of entry's first step numbered `step` on the
    // channel, short of its closing: a write of the item's own course that
    // the device did not take.
    void FailStepWrite(int entry, Channel channel, int step);
    void ClearClosingWriteFault() { m_closingWrite.reset(); }
    // Beside any fault, in the runs that follow: the device on the channel
    // falls silent as the first step of entry's closing to it goes out: it
    // takes that step's commands and every later one, and answers none of
    // them, nor anything after (the query at the run's end included).
    void FallSilentAtClosing(int entry, Channel channel) { m_silentAtClosing = SilentAtClosing{entry, channel}; }
    // The tester at a GPIB address, reached through a GPIB adapter module of
    // the start-up folder ("Busadapt1") and whatever driver it loads (the
    // simulated bus: see sim/README.md for its environment).
    void UseGpibTester(const std::string& adapter, int primaryAddress, int timeoutSeconds);
    // The auxiliary GPIB device 1 or 2 and the auxiliary serial device, each
    // answering from a profile on the virtual clock. Binary transfers of the
    // serial port reach the profile as their hexadecimal text, and its
    // replies are taken as hexadecimal text (give it "terminator none").
    void UseAuxTester(Channel channel, const std::string& profilePath);
    // The auxiliary serial device on a real serial port, such as the device
    // end of a pseudo-terminal: HCI packets go out as the bytes their
    // hexadecimal text spells (an empty entry sends nothing; before each
    // entry, what arrived unread is dropped, as the program does), and each HCI
    // packet that comes back, awaited in real time, is taken as upper-case
    // hexadecimal text. Throws std::runtime_error when the port cannot be
    // opened.
    void UseAuxSerialPort(const std::string& devicePath);
    // Called with every command the tester is sent: what the tester's radio
    // does to the DUT (a page that the DUT's controller then reports).
    void OnTesterCommand(std::function<void(const std::string&)> f) { m_onTesterCommand = std::move(f); }
    // Serves the LE requests: sets the link's LE replies as the device would
    // (or appends the tester commands the program adds for the device);
    // false ends the run as a failed dispatch does. Without one, every
    // request is served with no reply. A pending request is served after the
    // item's step and before the step's commands go out, whatever the
    // step's channel (tests/itemharness/LeDevice.h: a simulated device).
    void UseLeDevice(std::function<bool(SubModuleLink&)> device) { m_leDevice = std::move(device); }

    // Appends an item to the sequence with its parameter block (default: the
    // plug-in's defaults); gives the entry's index.
    int Add(const LoadedItem& item, std::optional<Block> param = std::nullopt);
    const std::string& NameOf(int entry) const { return m_names.at(entry); }
    // The run's copies after a run (the sequence's own blocks before one).
    Block& Param(int entry) { return m_entries.at(entry).param; }
    Block& Meas(int entry) { return m_entries.at(entry).meas; }
    template <class T>
    T& ParamAs(int entry) {
        return *reinterpret_cast<T*>(Param(entry).data());
    }
    template <class T>
    T& MeasAs(int entry) {
        return *reinterpret_cast<T*>(Meas(entry).data());
    }

    // Run start and the sequencer's loop until the run ends.
    RunResult Run(const RunOptions& options = {});
    // Goes on with a run that paused, as Pause does in the program, until
    // it ends again; the result holds the steps from there on (the counters
    // are the run's). The options are the run's.
    RunResult Resume(const RunOptions& options = {});

    // Report replay of one entry: the result sections in an export pass,
    // as the exporter receives them ("ShowTestName(1,Detach device:,(null),(null))").
    std::vector<std::string> ExportReport(int entry, ExportTarget target = ExportTarget::Text,
                                          uint32_t reportOptions = 0);
    // The same sections into an exporter of the caller's, which has started
    // it and ends it, from report line firstLine on (the lines before are
    // the exporter's title and column titles). Gives the line after them.
    uint32_t ExportReport(int entry, ExportData& exporter, uint32_t firstLine,
                          ExportTarget target = ExportTarget::Text, uint32_t reportOptions = 0);
    // The same sections in a screen pass on a device context: 20 units a
    // line, the caption at 10, the columns at 300, 400, 500 and 600, the
    // right edge at 700. Gives the report line index after the sections.
    int ScreenReport(int entry, CDC& dc, uint32_t reportOptions = 0);
    // The entry's graphic sections on the same device, as the view draws
    // them after the results. Gives the report line index after them.
    int GraphicReport(int entry, CDC& dc);

private:
    struct Entry {
        const LoadedItem* item;
        Block param;
        Block meas;
    };
    void RunStart(const RunOptions& options);
    struct ChannelLists {
        CStringArray* commands;
        int* sendIndex;
        int* bytesSent;
        CStringArray* replies;
        int* replyCount;
        TesterLink* tester;
    };
    Channel ChooseChannel() const;
    ChannelLists ListsOf(Channel channel);
    void SendCommands(const RunOptions& options, Channel channel, StepRecord& record, bool* answerExpected);
    // The end of the run's DUT (not of a pause): the record's query where a
    // put-back lacks only its answer, and its word (RunResult::settingsLeft).
    void EndOfDut(const RunOptions& options, RunResult& result);
    // The channel's reply into its reply list; false on a time-out.
    bool ReadReply(const RunOptions& options, Channel channel, StepRecord& record);
    // The run's items for the sequencer's end of a step (StepEnd.h).
    class Items;
    // The harness's part of a step's end (StepEvaluation.h).
    class StepCalls;

    platform::RecordingRunHost m_host;
    platform::ScopedRunHost m_hostScope{&m_host};
    platform::VirtualClock m_clock{1000000};
    SubModuleLink m_link;
    std::unique_ptr<TesterLink> m_tester;
    std::unique_ptr<TesterLink> m_aux1, m_aux2, m_auxSerial;
    std::function<bool(SubModuleLink&)> m_leDevice;
    sim::Instrument* m_instrument = nullptr;
    std::function<void(const std::string&)> m_onTesterCommand;
    std::vector<Entry> m_entries;
    std::vector<std::string> m_names;
    // The order around every step's end, afresh for every run.
    std::optional<stepend::StepEvaluation> m_evaluation;
    // The channel whose device the end item gave up (None: no such channel).
    Channel m_goneChannel = Channel::None;

    // The fault injected, and how far the run has come with it.
    struct FaultState {
        Fault fault;
        bool counting = false;   // the point is passed in the item's steps
        int replies = 0;         // replies awaited on the channel since
        bool met = false;
        bool closed = false;     // the channel's line is closed
    };
    std::optional<FaultState> m_fault;
    // Before a step is sent: whether the fault's replies are counted from
    // this step on.
    void NoteFaultPoint();
    // After its commands were sent: what they changed, and for a fault
    // counted from the first change, whether this was it.
    void NoteChanges(const std::map<Channel, uint64_t>& marks, StepRecord& record);
    std::map<Channel, uint64_t> ChangeMarks();
    // The step's reply is the one the fault meets. Notes which reply of the
    // fault's count it is.
    bool FaultMeets(StepRecord& record);
    // The channel's reply as the fault makes it: "ERR" or its answer (true),
    // or none.
    bool ReadFaulted(const RunOptions& options, Channel channel, StepRecord& record, RunResult& result);
    // The write of the closing (or of a step of the item's course: step 0
    // or more) that fails, and whether it has in this run.
    struct ClosingWrite {
        int entry = 0;
        Channel channel = Channel::None;
        int step = -1;
        bool met = false;
    };
    std::optional<ClosingWrite> m_closingWrite;
    // The device that falls silent at the closing, and whether it has in
    // this run.
    struct SilentAtClosing {
        int entry = 0;
        Channel channel = Channel::None;
        bool silent = false;
    };
    std::optional<SilentAtClosing> m_silentAtClosing;
    bool Silent(Channel channel) const {
        return m_silentAtClosing && m_silentAtClosing->silent && m_silentAtClosing->channel == channel;
    }
    // The step is the one whose write fails: its record notes it, and the
    // run where.
    bool ClosingWriteFails(StepRecord& record, RunResult& result);
    // The run's counts and the device's commands now, at a step.
    FaultMet MetAt(const StepRecord& record);
    // The failure note the run took from the link last, which the link
    // keeps after the run.
    std::string m_lastNote;
};

// A profile of the test tree or of a plug-in folder, by its path from the
// top of the source tree.
std::string SourcePath(const std::string& relative);

}  // namespace itemharness
