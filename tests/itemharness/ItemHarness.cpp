/*
 * Runs loaded test items step by step against simulated or real devices on a virtual clock.
 * Starting a run resets the link and sizes each entry's measurement block; the loop then lets the
 * item prepare a step, picks the channel, sends the commands, reads or loses the reply and hands
 * over to the shared step-end code. The link carries the position and the counts between steps, so
 * a paused run can go on in a later call. Faults and failed writes are armed beforehand and
 * matched against the steps. Entries must be added before the run starts, since their blocks are
 * sized there.
 */
#include "tests/itemharness/ItemHarness.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <stdexcept>

#include "app/engine/bus/BusChannels.h"
#include "app/engine/bus/LineSync.h"
#include "app/engine/bus/Queries.h"
#include "app/engine/exchange/ChannelLists.h"
#include "app/engine/run/RunLinkReset.h"
#include "app/engine/run/StepEvaluation.h"
#include "app/engine/run/StepSending.h"
#include "kitbase/PluginExports.h"
#include "kitbase/Refusal.h"
#include "platform/messages.h"
#include "tests/itemharness/Testers.h"

namespace itemharness {
namespace {

// Room the program gives a name and the compatibility text.
constexpr int kNameBuffer = 80;

std::string BinDir() {
    // An empty variable counts as unset; it would otherwise turn a plug-in's path into one at the
    // root, such as "/name.so".
    const char* dir = std::getenv("TELVANO_BIN_DIR");
    if (!dir || !*dir) throw std::runtime_error("TELVANO_BIN_DIR is not set");
    return dir;
}

}  // namespace

std::string SourcePath(const std::string& relative) { return std::string(TELVANO_SOURCE_DIR) + "/" + relative; }

// ---- LoadedItem ----

LoadedItem& LoadedItem::Get(const std::string& deliverable, const std::string& folder) {
    // A plug-in is loaded once per path and kept until the process ends; the same deliverable from
    // another folder is a separate item. The lock is held through the loading, so two threads
    // cannot initialise one module twice.
    static std::mutex mutex;
    static std::map<std::string, std::unique_ptr<LoadedItem>> loaded;
    std::lock_guard<std::mutex> lock(mutex);
    const std::string path = (folder.empty() ? BinDir() : folder) + "/" + deliverable + ".so";
    // When loading throws further down, the slot stays empty in the map and the next call for this
    // path tries again from the start.
    auto& slot = loaded[path];
    if (slot) return *slot;

    std::string error;
    HINSTANCE module = platform::Module::Open(path, &error);
    if (!module) throw std::runtime_error("cannot load " + path + ": " + error);
    // Comes before any call into the item: with another layout, its methods would read and write
    // the link's fields at the wrong places.
    if (!kitbase::BuiltAgainstThisLayout(*module))
        throw std::runtime_error(path + " was built against another layout of the link object or the item class");
    auto init = reinterpret_cast<InitTestItemProc>(module->Symbol("InitTestItem"));
    TestItems* item = init ? init() : nullptr;
    if (!item) throw std::runtime_error(path + " gives no test item");
    char text[kNameBuffer] = {};
    item->GetVerificationString(text, sizeof text);
    if (std::memcmp(text, kVerificationText, sizeof kVerificationText) != 0)
        throw std::runtime_error(path + " has another compatibility text");
    item->m_hInstance = module;
    char name[kNameBuffer] = {};
    item->GetName(name, sizeof name);

    // The slot is filled only once the checks have passed, so a plug-in that failed one is not
    // handed out by a later call.
    slot.reset(new LoadedItem);
    slot->m_module = module;
    slot->m_item = item;
    slot->m_close = reinterpret_cast<CloseTestItemProc>(module->Symbol("CloseTestItem"));
    // strnlen keeps the copy inside the buffer even when the name fills it without a terminating
    // zero.
    slot->m_name.assign(name, strnlen(name, sizeof name));
    return *slot;
}

LoadedItem::~LoadedItem() {
    // The item came from the plug-in's own InitTestItem, so the plug-in ends it too. The export
    // may be absent; then nothing is called.
    if (m_close) m_close(m_item);
}

Block LoadedItem::Defaults() const {
    // The item names the size. The block is zeroed first, so bytes that LoadDefaults leaves alone
    // are 0 and not chance values.
    Block block(static_cast<size_t>(m_item->GetInitParamSize()), 0);
    m_item->LoadDefaults(block.data());
    return block;
}

// ---- Harness ----

Harness::Harness() {
    // The platform is pointed at this harness's own clock, so the destructor has to withdraw it
    // before the member goes away.
    platform::SetVirtualClock(&m_clock);
    m_link.m_bRandomSeeded = 1;
    m_link.m_strLanguage = "eng";
}

Harness::~Harness() { platform::SetVirtualClock(nullptr); }

void Harness::UseTester(const std::string& profilePath) {
    std::string error;
    std::optional<sim::Profile> profile = sim::Profile::Load(profilePath, &error);
    if (!profile) throw std::runtime_error("tester profile: " + error);
    UseTester(std::move(*profile));
}

void Harness::UseTester(sim::Profile profile) {
    auto tester = std::make_unique<SimulatedTester>(std::move(profile), m_clock);
    // Taken before the move below. Moving the unique_ptr leaves the tester where it is, so the
    // pointer holds until another tester is set.
    m_instrument = &tester->Instrument();
    m_tester = std::move(tester);
}

void Harness::UseAuxTester(Channel channel, const std::string& profilePath) {
    std::string error;
    std::optional<sim::Profile> profile = sim::Profile::Load(profilePath, &error);
    if (!profile) throw std::runtime_error("auxiliary profile: " + error);
    auto tester = std::make_unique<SimulatedTester>(std::move(*profile), m_clock);
    switch (channel) {
    case Channel::Aux1: m_aux1 = std::move(tester); break;
    case Channel::Aux2: m_aux2 = std::move(tester); break;
    case Channel::AuxSerial: m_auxSerial = std::move(tester); break;
    default: throw std::invalid_argument("not an auxiliary channel");
    }
}

sim::Instrument* Harness::AuxInstrument(Channel channel) {
    TesterLink* link = channel == Channel::Aux1      ? m_aux1.get()
                       : channel == Channel::Aux2      ? m_aux2.get()
                       : channel == Channel::AuxSerial ? m_auxSerial.get()
                                                       : nullptr;
    // Gives null both for a channel without a link and for a link that is not simulated, such as a
    // real serial port; callers have to allow for that.
    auto* simulated = dynamic_cast<SimulatedTester*>(link);
    return simulated ? &simulated->Instrument() : nullptr;
}

sim::Instrument* Harness::InstrumentOf(Channel channel) {
    return channel == Channel::Tester ? m_instrument : AuxInstrument(channel);
}

Harness::InstrumentValues Harness::Values() {
    InstrumentValues values;
    for (Channel channel : {Channel::Tester, Channel::Aux1, Channel::Aux2, Channel::AuxSerial})
        if (sim::Instrument* instrument = InstrumentOf(channel)) values[channel] = instrument->Values();
    return values;
}

// A new fault replaces the one before, along with its reply count and its closed line.
void Harness::InjectFault(const Fault& fault) { m_fault = FaultState{fault}; }

void Harness::FailClosingWrite(int entry, Channel channel) {
    // The program does not see a write the auxiliary serial port did not take.
    if (channel != Channel::Tester && channel != Channel::Aux1 && channel != Channel::Aux2)
        throw std::invalid_argument("a write fails only to the tester or an auxiliary GPIB device");
    m_closingWrite = ClosingWrite{entry, channel};
}

void Harness::FailStepWrite(int entry, Channel channel, int step) {
    // The channel check and the arming are shared; a step of 0 or more then moves the failure from
    // the item's closing to that step of its course. There is one slot for both, so the later call
    // replaces the earlier one.
    FailClosingWrite(entry, channel);
    m_closingWrite->step = step;
}

void Harness::UseGpibTester(const std::string& adapter, int primaryAddress, int timeoutSeconds) {
    m_tester = std::make_unique<GpibTester>(BinDir() + "/" + adapter + ".so", primaryAddress, timeoutSeconds, m_clock);
    // There is no simulated instrument behind a GPIB tester. With null here, the values and change
    // marks leave the tester out, and a fault's position in its received commands is given as 0.
    m_instrument = nullptr;
}

int Harness::Add(const LoadedItem& item, std::optional<Block> param) {
    // The entry keeps a pointer to the loaded item, which must outlive the harness's runs. The
    // measurement block stays empty until RunStart, because its size depends on the parameters.
    m_entries.push_back({&item, param ? std::move(*param) : item.Defaults(), {}});
    // Names and entries grow together, as the step-end code looks up both by the same item index.
    m_names.push_back(item.Name());
    return static_cast<int>(m_entries.size()) - 1;
}

void Harness::RunStart(const RunOptions& options) {
    // The reset comes before the option values below are written, so that it cannot undo them.
    stepend::ResetLinkForRun(m_link);
    // The tester port's time-out, which the program reads from its settings
    // at every step.
    m_link.m_dwTesterTimeout = options.replyTimeoutMs;
    m_lastNote.clear();
    // Built anew for each run, so that the put-back record of an earlier run is not carried over.
    m_evaluation.emplace(m_link);
    m_goneChannel = Channel::None;
    // An injected fault stays armed from run to run; only its progress is cleared, so a second run
    // counts its replies from 0 again. The failed write and the silence below are treated alike.
    if (m_fault) m_fault = FaultState{m_fault->fault};
    if (m_closingWrite) m_closingWrite->met = false;
    if (m_silentAtClosing) m_silentAtClosing->silent = false;
    // What the initialisation item and a call setup would have left.
    m_link.m_nInstrumentState = options.instrumentState;
    m_link.m_nSignallingState = options.signallingState;
    m_link.m_nLeState = options.leState;
    m_link.m_nAudioState = options.audioState;
    m_link.m_pszInstrumentOptions = options.instrumentOptions;
    if (options.instrumentId) m_link.m_strInstrumentId = options.instrumentId->c_str();
    m_link.m_bLeEnabled = options.leEnabled ? 1 : 0;
    m_link.m_strDutSerial = options.dutSerial.c_str();
    if (options.dutAddress) {
        m_link.m_bDutAddressGiven = 1;
        m_link.m_strDutAddress = options.dutAddress->c_str();
    }
    for (Entry& e : m_entries) {
        // Asked again at each run, as the parameters may have changed since. A size of 120 gives
        // 120 zero bytes; 0 or a negative size gives an empty block.
        const LONG size = e.item->Item().GetMeasDataSize(e.param.data());
        e.meas.assign(static_cast<size_t>(size > 0 ? size : 0), 0);
    }
}

// The run's items as the end of a step sees them: the sequence's names and
// the run's measurement blocks.
class Harness::Items final : public stepend::RunItems {
public:
    explicit Items(Harness& harness) : m_harness(harness) {}
    int Count() const override { return static_cast<int>(m_harness.m_names.size()); }
    CString Name(int item) const override { return CString(m_harness.m_names.at(item)); }
    void ClearResults(int item) override {
        Block& meas = m_harness.m_entries.at(item).meas;
        // Only the bytes are cleared; the block keeps the size RunStart gave it.
        std::fill(meas.begin(), meas.end(), 0);
    }

private:
    Harness& m_harness;
};

// The harness's part of a step's end (StepEvaluation.h), for one step: a
// lost reply is recorded with its step, as is what a walk that ran out
// waited for and took.
class Harness::StepCalls final : public stepend::StepRunner {
public:
    // The entry, record and result are held by reference, so the object must not outlive the step;
    // the loop builds a new one for each.
    StepCalls(Harness& harness, Entry& entry, const RunOptions& options, StepRecord& record, RunResult& result)
        : m_harness(harness), m_entry(entry), m_options(options), m_record(record), m_result(result), m_items(harness) {}

    stepend::RunItems& Items() override { return m_items; }
    void CallItem() override {
        SubModuleLink& link = m_harness.m_link;
        if (m_options.demo)
            m_entry.item->Item().DemoResult(&link, m_entry.param.data(), m_entry.meas.data());
        else
            m_entry.item->Item().EvaluateResult(&link, m_entry.param.data(), m_entry.meas.data());
    }
    kitbase::ItemBlocks Blocks() override { return {m_entry.param, m_entry.meas}; }
    // The report is not kept: a refusal's message and a lost reply's failed
    // line stay out of the harness's sections; the run lists them.
    void TakeFailureNote() override {
        SubModuleLink& link = m_harness.m_link;
        if (link.m_strFailureNote.IsEmpty()) return;
        // The note is listed first, then the link's text and flag are cleared, so that a second
        // call does not list it again. m_lastNote keeps the text, which Resume puts back into the
        // link at its end.
        Note(link.m_strFailureNote.str(), link.m_bNoteOfFailedRow != 0);
        m_harness.m_lastNote = link.m_strFailureNote.str();
        link.m_strFailureNote.Empty();
        link.m_bNoteOfFailedRow = 0;
    }
    void ReplyLost(const LostReplyCourse& course, bool walkRanOut) override {
        SubModuleLink& link = m_harness.m_link;
        m_record.timedOut = true;
        // Each lost reply is counted, but a note is added further down only when the course says
        // the item fails by it.
        ++m_result.timeouts;
        if (walkRanOut) {
            m_record.walkAwaited = link.m_strWalkAwaited.str();
            m_record.walkSpent = link.m_strWalkSpent.str();
        }
        if (!course.itemFails) return;
        // The last command is the one whose reply was awaited, so the note names that one; a step
        // without commands is called "the step".
        const std::string command = m_record.commands.empty() ? std::string("the step") : m_record.commands.back();
        if (walkRanOut)
            Note("walk ran out: " + m_record.walkAwaited);
        else if (m_record.writeFailed)
            Note("write failed: " + m_record.commands.front());
        else
            Note("no reply to " + command);
    }
    // Later steps pass this on to the rule that decides about sending, and EndOfDut sends the
    // device no query. It holds until the next RunStart.
    void GiveUpDevice() override { m_harness.m_goneChannel = m_record.channel; }

private:
    void Note(const std::string& text, bool ofFailedRow = false) {
        m_result.failureNotes.push_back({m_harness.m_link.m_nItem, text, ofFailedRow});
    }
    Harness& m_harness;
    Entry& m_entry;
    const RunOptions& m_options;
    StepRecord& m_record;
    RunResult& m_result;
    Harness::Items m_items;
};

Channel Harness::ChooseChannel() const { return kitbase::DeviceOfStep(m_link); }

Harness::ChannelLists Harness::ListsOf(Channel channel) {
    // The result points into the link itself, so what is written through it lands there. A channel
    // that has no lists gives null pointers throughout, while a channel without a device still has
    // its lists and only the device pointer is null.
    SubModuleLink& l = m_link;
    switch (channel) {
    case Channel::Tester:
        return {&l.m_saTesterCommands, &l.m_nTesterSendIndex, &l.m_nTesterBytesSent, &l.m_saTesterReplies,
                &l.m_nTesterReplyCount, m_tester.get()};
    case Channel::Aux1:
        return {&l.m_saAux1Commands, &l.m_nAux1SendIndex, &l.m_nAux1BytesSent, &l.m_saAux1Replies,
                &l.m_nAux1ReplyCount, m_aux1.get()};
    case Channel::Aux2:
        return {&l.m_saAux2Commands, &l.m_nAux2SendIndex, &l.m_nAux2BytesSent, &l.m_saAux2Replies,
                &l.m_nAux2ReplyCount, m_aux2.get()};
    case Channel::AuxSerial:
        return {&l.m_saAuxSerialCommands, &l.m_nAuxSerialSendIndex, &l.m_nAuxSerialBytesSent,
                &l.m_saAuxSerialReplies, &l.m_nAuxSerialReplyCount, m_auxSerial.get()};
    default:
        return {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    }
}

void Harness::SendCommands(const RunOptions& options, Channel channel, StepRecord& record, bool* answerExpected) {
    *answerExpected = false;
    ChannelLists lists = ListsOf(channel);
    if (!lists.commands) return;
    const bool binary = channel == Channel::AuxSerial && (m_link.m_dwAuxSerialMode & AUX_SERIAL_HCI);
    CString last;
    for (int i = 0; i < lists.commands->GetSize(); ++i) {
        // After the loop this holds the step's last command, which alone decides whether an answer
        // is awaited: a setting followed by a query brings a read, a query followed by a setting
        // does not.
        last = (*lists.commands)[i];
        *lists.sendIndex = i;
        *lists.bytesSent = last.GetLength();
        record.commands.push_back(last.str());
        if (options.demo) {
            if (binary) {
                CString notice("*** binary data on AUXRS232 ***");
                platform::SendToMainWindow(WM_TV_DEMO_COMMAND, reinterpret_cast<WPARAM>(&notice), 0);
            }
            // The message carries the address of this copy, which is good only until the call
            // returns.
            CString command = last;
            platform::SendToMainWindow(WM_TV_DEMO_COMMAND, reinterpret_cast<WPARAM>(&command), 0);
        } else if (lists.tester) {
            // Without a device the command is still recorded above; ReadReply then lets the
            // time-out pass. The hook in the next lines runs after the device took the command and
            // before the reply is read, so a test can still change the instrument in between.
            lists.tester->Send(last.str());
            if (channel == Channel::Tester && m_onTesterCommand) m_onTesterCommand(last.str());
        }
    }
    // The auxiliary serial port here frames HCI packets, and text commands
    // end with a line feed; the program's rule decides from there.
    if (channel == Channel::AuxSerial)
        *answerExpected = AuxSerialReplyAwaited(last, binary ? TERMINATION_HCI : '\n', m_link.m_dwAuxSerialMode);
    else
        *answerExpected = IsQuery(last);
}

bool Harness::ReadReply(const RunOptions& options, Channel channel, StepRecord& record) {
    ChannelLists lists = ListsOf(channel);
    if (Silent(channel)) {
        // Moves past the time-out and not just up to it: with 5000 ms the virtual clock goes on by
        // 5001. No real time is spent.
        m_clock.Advance(options.replyTimeoutMs + 1);
        return false;
    }
    std::optional<std::string> reply =
        lists.tester ? lists.tester->Read(options.replyTimeoutMs, options.exchangeMs) : std::nullopt;
    if (!reply) {
        // A device accounts for its own waiting inside Read, as the HCI port does when its time
        // runs out, so the wait is added here only when there is no device.
        if (!lists.tester) m_clock.Advance(options.replyTimeoutMs + 1);
        return false;
    }
    // The Mestor's GPIB reply loses its final line feed; the others are kept as read.
    if (channel == Channel::Tester) {
        *reply = StripGpibLineEnd(*reply);
        // Set after the line end was stripped, so that the length agrees with the text added to
        // the replies.
        m_link.m_nTesterReplyLength = static_cast<int>(reply->size());
    }
    lists.replies->Add(CString(*reply));
    ++*lists.replyCount;
    record.reply = *reply;
    return true;
}

void Harness::NoteFaultPoint() {
    if (!m_fault) return;
    const Fault& fault = m_fault->fault;
    // Leaving the fault's entry stops the counting, so that replies to other items do not bring
    // the fault nearer.
    if (m_link.m_nItem != fault.entry) {
        m_fault->counting = false;
        return;
    }
    // Runs after the item prepared its step, so a closing step named just now starts the counting
    // at once. Otherwise counting starts at the given step and stays on for the later ones: from
    // step 3 with nth 2, the fault meets the second reply awaited on its channel from step 3 on.
    if (fault.fromStep == Fault::kFromClosingStepNamed ? m_link.m_nClosingStep > 0 : m_link.m_nStep == fault.fromStep)
        m_fault->counting = true;
}

std::map<Channel, uint64_t> Harness::ChangeMarks() {
    std::map<Channel, uint64_t> marks;
    // Channels without a simulated instrument get no mark, which is why NoteChanges can use
    // InstrumentOf for each marked channel without testing for null.
    for (Channel channel : {Channel::Tester, Channel::Aux1, Channel::Aux2, Channel::AuxSerial})
        if (sim::Instrument* instrument = InstrumentOf(channel)) marks[channel] = instrument->ChangeCount();
    return marks;
}

void Harness::NoteChanges(const std::map<Channel, uint64_t>& marks, StepRecord& record) {
    for (const auto& [channel, mark] : marks) {
        std::vector<std::string> names = InstrumentOf(channel)->ChangedSince(mark);
        if (!names.empty()) record.changed[channel] = std::move(names);
    }
    if (!m_fault || m_fault->counting || m_fault->fault.fromStep != Fault::kFromFirstChange ||
        m_link.m_nItem != m_fault->fault.entry)
        return;
    // The first changed value that the fault does not list as set-up for its channel starts the
    // counting. If FREQ is listed and a step changes FREQ and POW, POW starts it; on a channel
    // without a list, any change does. As this runs before the reply is read, the reply to the
    // changing step already counts.
    for (const auto& [channel, names] : record.changed) {
        const auto setUp = m_fault->fault.setUp.find(channel);
        for (const std::string& name : names)
            if (setUp == m_fault->fault.setUp.end() ||
                std::find(setUp->second.begin(), setUp->second.end(), name) == setUp->second.end())
                m_fault->counting = true;
    }
}

FaultMet Harness::MetAt(const StepRecord& record) {
    sim::Instrument* instrument = InstrumentOf(record.channel);
    // The counts are those before the step is evaluated, and the last command stands for the step.
    // The position is the number of commands the instrument had received by then.
    return FaultMet{record.item,
                    record.step,
                    record.commands.empty() ? std::string() : record.commands.back(),
                    instrument ? instrument->Received().size() : 0,
                    m_link.m_nPassedCount,
                    m_link.m_nFailedCount,
                    m_link.m_nInvalidCount,
                    record.inClosing};
}

bool Harness::ClosingWriteFails(StepRecord& record, RunResult& result) {
    // The mark for having been met lets the write fail once per run; later steps at the same point
    // go out as usual.
    if (!m_closingWrite || m_closingWrite->met || record.item != m_closingWrite->entry ||
        record.channel != m_closingWrite->channel)
        return false;
    const int step = m_closingWrite->step;
    // A step of 0 or more means that step of the item's course, and the same number inside the
    // closing does not match. A negative step means the first closing step on the channel.
    const bool atPoint = step >= 0 ? !record.inClosing && record.step == step : record.inClosing;
    if (!atPoint) return false;
    m_closingWrite->met = true;
    record.writeFailed = true;
    ChannelLists lists = ListsOf(record.channel);
    // The commands go into the record though none is sent, so that the failure note can name the
    // first one.
    if (lists.commands)
        for (const CString& command : *lists.commands) record.commands.push_back(command.str());
    (step >= 0 ? result.courseWriteFailed : result.closingWriteFailed) = MetAt(record);
    return true;
}

bool Harness::FaultMeets(StepRecord& record) {
    if (!m_fault || m_fault->met || !m_fault->counting || record.channel != m_fault->fault.channel) return false;
    // Called only for replies that are awaited, so a step without a query does not raise the
    // count. With nth 3, the first two calls return false and their replies are read normally; the
    // third returns true.
    record.faultReply = ++m_fault->replies;
    return record.faultReply == m_fault->fault.nth;
}

// The device took the step's commands: its reply is taken from it and, for
// a refusal, "ERR" read in its place. Silence is waited out for the
// time-out; a closed line is seen at once.
bool Harness::ReadFaulted(const RunOptions& options, Channel channel, StepRecord& record, RunResult& result) {
    m_fault->met = true;
    result.faultMet = MetAt(record);
    ChannelLists lists = ListsOf(channel);
    // The real reply is taken and dropped; left in the device, it would be read as the answer to a
    // later query.
    if (lists.tester) lists.tester->Read(options.replyTimeoutMs, options.exchangeMs);
    switch (m_fault->fault.kind) {
    case FaultKind::Refused:
    case FaultKind::Answers: {
        const std::string answer = m_fault->fault.kind == FaultKind::Refused ? "ERR" : m_fault->fault.answer;
        lists.replies->Add(CString(answer));
        ++*lists.replyCount;
        if (channel == Channel::Tester) m_link.m_nTesterReplyLength = static_cast<int>(answer.size());
        record.reply = answer;
        return true;
    }
    case FaultKind::Lost:
        m_clock.Advance(options.replyTimeoutMs + 1);
        return false;
    case FaultKind::ClosedLine:
        // The line stays closed for the rest of the run, and later steps on the channel are told
        // so before they send.
        m_fault->closed = true;
        return false;
    }
    return false;
}

// As the sequencer ends a DUT: the item under way left, each device whose
// put-back lacks only its answer asked the query that brings its line in
// step (one given up, or on a line closed, is not), and the record's word
// on what the items left.
void Harness::EndOfDut(const RunOptions& options, RunResult& result) {
    stepend::PutBackRecord& putBack = m_evaluation->PutBack();
    // The item under way is left first, so that the devices asked about below include those it
    // still had open.
    m_evaluation->EndOfDut();
    for (const stepend::PutBackDevice& device : putBack.AwaitingAnswer()) {
        const bool closed = m_fault && m_fault->closed && device.channel == m_fault->fault.channel;
        ChannelLists lists = ListsOf(device.channel);
        if (device.channel == m_goneChannel || closed || !lists.tester) continue;
        std::string query = LineSync().Query();
        // The tester's query is led by the instrument state and a semicolon: state 3 and a query Q
        // go out as "3;Q".
        if (device.channel == Channel::Tester) query = std::to_string(m_link.m_nInstrumentState) + ";" + query;
        lists.tester->Send(query);
        result.endQueries.push_back({device.channel, query});
        if (Silent(device.channel)) continue;
        // An answer settles the device in the record. One that stays silent or runs into the
        // time-out is left for the list of unconfirmed settings below.
        if (lists.tester->Read(options.replyTimeoutMs, options.exchangeMs)) putBack.LineAnswered(device);
    }
    for (const stepend::PutBackUnconfirmed& left : putBack.Unconfirmed())
        result.settingsLeft.push_back({left.item, left.device.channel, left.device.name.str()});
}

RunResult Harness::Run(const RunOptions& options) {
    RunStart(options);
    return Resume(options);
}

RunResult Harness::Resume(const RunOptions& options) {
    // Goes on from the item and step the link holds. The result covers this call alone: the step
    // limit and the elapsed time start afresh, and steps from before a pause are not repeated in
    // it.
    RunResult result;
    if (!m_evaluation) throw std::logic_error("no run to resume");
    const int count = static_cast<int>(m_entries.size());
    const stepend::StepRules rules{options.jumpToWrapup, options.stopOnFailure};
    // The note the link kept after the run before has been taken.
    m_link.m_strFailureNote.Empty();
    int steps = 0;
    bool stopGiven = false;
    const uint64_t started = m_clock.Elapsed();
    for (;; ++steps) {
        m_link.m_nItemCount = count;
        if (m_link.m_nItem >= count) {
            result.end = RunEnd::Completed;
            break;
        }
        // Ends a run whose items never finish. With a limit of 500, steps 0 to 499 run.
        if (steps >= options.maxSteps) {
            result.end = RunEnd::StepLimit;
            break;
        }
        Entry& entry = m_entries[m_link.m_nItem];
        if (options.stopBefore && !stopGiven && m_link.m_nItem == options.stopBefore->entry &&
            m_link.m_nStep == options.stopBefore->step) {
            // The stop is given once per call. When CloseBeforeStop returns true, the run goes on
            // with this entry, and the same position must not stop it a second time.
            stopGiven = true;
            StepRecord none;
            StepCalls calls(*this, entry, options, none, result);
            if (!options.jumpToWrapup || !m_evaluation->CloseBeforeStop(calls)) {
                result.end = RunEnd::Stopped;
                break;
            }
        }
        // Step preparation.
        m_link.m_nStepAction = STEP_CONTINUE;
        m_link.m_bFinished = 1;
        m_link.m_dwAuxSerialMode = 0;
        StepRecord record;
        // Item and step are noted before the item's code and the step-end code can move the link
        // on.
        record.item = m_link.m_nItem;
        record.step = m_link.m_nStep;
        if (m_link.m_nStep == 0) result.itemsEntered.push_back(m_link.m_nItem);
        stepend::BeginItemStep(m_link, options.jumpToWrapup);
        entry.item->Item().ExecuteTest(&m_link, entry.param.data());
        kitbase::HoldRefusal(m_link);
        StepCalls calls(*this, entry, options, record, result);
        m_evaluation->StepPrepared(calls);
        stepend::PutBackRecord& putBack = m_evaluation->PutBack();
        NoteFaultPoint();
        record.closingStep = m_link.m_nClosingStep;
        // A closing step of 0 means that none was named. With closing step 7, step 6 still belongs
        // to the course, while 7 and 8 are in the closing; a closing after a fault counts whatever
        // the step.
        record.inClosing =
            m_link.m_bClosingAfterFault != 0 || (m_link.m_nClosingStep > 0 && record.step >= m_link.m_nClosingStep);
        // Taken before the LE request and the commands, so that changes made by either are seen as
        // this step's.
        const std::map<Channel, uint64_t> marks = ChangeMarks();

        record.channel = ChooseChannel();
        if (record.channel == Channel::Aux1) record.auxDevice = m_link.m_strAux1Device.str();
        if (record.channel == Channel::Aux2) record.auxDevice = m_link.m_strAux2Device.str();
        // The LE request first, on any channel, as the program's dispatch.
        if (m_link.m_bLeRequestPending) {
            result.leRequests.push_back(m_link.m_nLeRequest);
            result.leRequestLog.push_back({record.item, record.step, m_link.m_nLeRequest, m_link.m_nLeChannel,
                                           m_link.m_nLePattern, m_link.m_nLeLength, record.channel});
            // Without an LE device the request counts as served. One that is refused ends the run
            // before any command of the step goes out, though the step is still recorded.
            const bool served = !m_leDevice || m_leDevice(m_link);
            m_link.m_bLeRequestPending = 0;
            if (!served) {
                result.steps.push_back(record);
                result.end = RunEnd::Stopped;
                break;
            }
        }
        // Whether the step goes out, by the program's own rule: nothing to a
        // device given up in the end item; on a closed line nothing, and the
        // reply is lost at once. What goes out on a closed line (the rule
        // broken) reaches the device's record, and brings no reply.
        bool answerExpected = false;
        const bool lineClosed = m_fault && m_fault->closed && record.channel == m_fault->fault.channel;
        const bool givenUp = m_goneChannel != Channel::None && record.channel == m_goneChannel;
        bool lost = false;
        // A write that fails: the tester's reply is lost, an auxiliary
        // device's step refuses the item.
        bool sendRefused = false;
        switch (stepend::SendingOf(givenUp, lineClosed)) {
        case stepend::StepSending::Send:
            if (ClosingWriteFails(record, result)) {
                // The count 0 tells the put-back record that none of the step's commands reached
                // the device.
                putBack.Written(m_link, record.channel, 0);
                if (record.channel == Channel::Tester) {
                    lost = true;
                } else {
                    kitbase::RefuseRun(m_link, ("write failed: " + record.commands.front()).c_str());
                    sendRefused = true;
                }
                break;
            }
            if (m_silentAtClosing && record.inClosing && record.item == m_silentAtClosing->entry &&
                record.channel == m_silentAtClosing->channel)
                m_silentAtClosing->silent = true;
            SendCommands(options, record.channel, record, &answerExpected);
            // A demo run sends nothing to a device, so there is nothing to record as written.
            if (!options.demo) putBack.Written(m_link, record.channel, static_cast<int>(record.commands.size()));
            lost = lineClosed;
            break;
        case stepend::StepSending::DeviceGivenUp: break;
        case stepend::StepSending::LostAtOnce: lost = true; break;
        }
        NoteChanges(marks, record);
        std::vector<std::string>* sent = record.channel == Channel::Tester      ? &result.commands
                                         : record.channel == Channel::Aux1      ? &result.aux1Commands
                                         : record.channel == Channel::Aux2      ? &result.aux2Commands
                                         : record.channel == Channel::AuxSerial ? &result.auxSerialCommands
                                                                                : nullptr;
        // The commands of a failed write stay in the step's record but are left out of the list of
        // what was sent.
        if (sent && !record.writeFailed) sent->insert(sent->end(), record.commands.begin(), record.commands.end());

        // The reply or its loss, the evaluation and the step's end, by the
        // sequencer's own code.
        if (sendRefused) calls.TakeFailureNote();
        stepend::Evaluation evaluation;
        const bool awaited = !lost && answerExpected && !options.demo;
        // A step without a query, and any step of a demo run, counts as replied, because its
        // evaluation has to run as well. The order of the tests matters: FaultMeets counts, so it
        // must be reached only when a reply is really awaited.
        const bool replied = !lost && (!answerExpected || options.demo ||
                                       (FaultMeets(record) ? ReadFaulted(options, record.channel, record, result)
                                                           : ReadReply(options, record.channel, record)));
        // Only a reply actually read confirms the device's settings; "ERR" or another answer put
        // in by a fault counts as one too.
        if (awaited && replied) putBack.StepAnswered(m_link, record.channel);
        if (!replied) {
            evaluation = m_evaluation->AfterLostReply(calls, rules);
        } else {
            if (record.reply && record.channel == Channel::Tester) result.replies.push_back(*record.reply);
            evaluation =
                m_evaluation->AfterReply(calls, rules, sendRefused ? SendRefusal::WriteFailed : SendRefusal::None);
        }
        // Leaves the loop without EndStep, so the step is not closed in this call.
        if (evaluation.next == stepend::Evaluated::SentAgain) {
            result.steps.push_back(record);
            result.end = evaluation.stops ? RunEnd::Stopped : RunEnd::Paused;
            break;
        }
        // Goes on from the position the link now holds, without EndStep and without the step's
        // delay.
        if (evaluation.next == stepend::Evaluated::AtEndItem) {
            result.steps.push_back(record);
            continue;
        }
        if (m_link.m_bUpdateRequest) {
            m_link.m_bUpdateRequest = 0;
            platform::SendToMainWindow(WM_TV_AUTO_SAVE_REPORT, 0, 0);
        }
        // Read after the evaluation and before EndStep, while the link still holds what the item
        // asked for.
        record.stepAction = m_link.m_nStepAction;
        record.finished = m_link.m_bFinished != 0;
        result.steps.push_back(record);

        // A stop the rule asks for ends the run after the step, whatever
        // else the step's end does.
        const stepend::StepOutcome after = m_evaluation->EndStep(calls, rules);
        if (evaluation.stops || after == stepend::StepOutcome::Stop) {
            result.end = RunEnd::Stopped;
            break;
        }
        if (m_link.m_dwStepDelay > 0) {
            // The delay passes on the virtual clock and is cleared so that it is served once. A
            // pause still takes it, since the pause is looked at afterwards; a stop does not.
            m_clock.Advance(m_link.m_dwStepDelay);
            m_link.m_dwStepDelay = 0;
        }
        if (after == stepend::StepOutcome::Pause || after == stepend::StepOutcome::PauseBeforeClose) {
            result.end = RunEnd::Paused;
            break;
        }
    }
    // A paused run has not finished its DUT, so the closing queries wait for the call that ends
    // it.
    if (result.end != RunEnd::Paused) EndOfDut(options, result);
    // As a test reads it after a run: the last failure note the run took
    // from the link (a refusal's, the item's own).
    m_link.m_strFailureNote = m_lastNote.c_str();
    // The counts come from the link and so cover the whole run, earlier calls included, whereas
    // the elapsed time is this call's alone, with the closing queries in it.
    result.passed = m_link.m_nPassedCount;
    result.failed = m_link.m_nFailedCount;
    result.invalid = m_link.m_nInvalidCount;
    result.elapsedMs = static_cast<DWORD>(m_clock.Elapsed() - started);
    return result;
}

}  // namespace itemharness
