/*
 * Flattens what a run recorded into lists a test can compare, puts together simulator profiles,
 * replies and expected messages from pieces, and drives an item's operations outside a run. The
 * run helpers only read the RunResult they are given. ExportSection borrows the harness's own link
 * for one call and puts its export fields back afterwards. DirectItem keeps one link, parameter
 * block and measurement block from call to call, so Size has to follow a change of the parameters
 * that alters the measurement size, before the next Evaluate.
 */
#include "tests/itemharness/ItemTesting.h"

#include <optional>
#include <stdexcept>

#include "kitbase/Refusal.h"
#include "tests/report/recording_exporter.h"

namespace itemharness {
namespace {

std::vector<std::string> BoxTexts(const platform::RecordingRunHost& host) {
    std::vector<std::string> texts;
    for (const auto& box : host.Boxes()) texts.push_back(box.text);
    return texts;
}

}  // namespace

std::vector<std::string> CommandsOf(const RunResult& run, int step) {
    std::vector<std::string> commands;
    for (const auto& s : run.steps)
        if (s.step == step) commands.insert(commands.end(), s.commands.begin(), s.commands.end());
    return commands;
}

std::vector<int> Steps(const RunResult& run) {
    std::vector<int> steps;
    for (const auto& s : run.steps) steps.push_back(s.step);
    return steps;
}

std::vector<std::string> ChannelTraffic(const RunResult& run) {
    std::vector<std::string> traffic;
    for (const StepRecord& s : run.steps) {
        // Traffic on a channel other than these two is kept under "? ", so it shows up in a
        // comparison instead of being dropped.
        const char* tag = s.channel == Channel::Tester ? "T " : s.channel == Channel::Aux1 ? "G " : "? ";
        for (const std::string& c : s.commands) traffic.push_back(tag + c);
    }
    return traffic;
}

std::string RefusalBox(const std::string& message, const RunOptions& options) {
    return options.jumpToWrapup ? message : message + "\nThe run was ended and the DUT not recorded.";
}

std::string WithoutLine(const std::string& call) {
    const size_t open = call.find('(');
    const size_t comma = call.find(',', open);
    // Cuts from after the bracket through the first comma, so "ShowResult(12,false)" becomes
    // "ShowResult(false)". The line index must therefore be the first of several arguments. Text
    // without a bracket comes back unchanged, because npos + 1 is 0 in both substr calls.
    return call.substr(0, open + 1) + call.substr(comma + 1);
}

std::vector<std::string> WithoutLines(const std::vector<std::string>& calls) {
    std::vector<std::string> out;
    for (const std::string& c : calls) out.push_back(WithoutLine(c));
    return out;
}

sim::Profile ProfileAround(const std::string& rules, const std::string& included, const std::string& values,
                           const std::string& name) {
    // Nothing is put between the rules and the include, so non-empty rules must end with their own
    // line break.
    const std::string text = rules + "include " + included + "\n" + values;
    std::string error;
    std::optional<sim::Profile> profile = sim::Profile::Parse(text, name, SourcePath("sim/profiles"), &error);
    if (!profile) throw std::runtime_error(error);
    return std::move(*profile);
}

std::string JoinParts(std::span<const char* const> parts, const std::map<int, std::string>& replaced) {
    std::string reply;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) reply += ",";
        // Indexes past the last part are never looked up and have no effect. Parts a, b, c with
        // {1, "X"} give "a,X,c".
        const auto found = replaced.find(static_cast<int>(i));
        reply += found == replaced.end() ? parts[i] : found->second;
    }
    return reply;
}

std::string Parts(int n, const std::string& part) {
    std::string reply;
    for (int i = 0; i < n; ++i) reply += (i ? "," : "") + part;
    return reply;
}

int AddSized(Harness& harness, const LoadedItem& item, Block param) {
    const int entry = harness.Add(item, param);
    // The item works out the size from the parameter block, so the block must already hold its
    // final settings when it is passed in.
    harness.Meas(entry).assign(static_cast<size_t>(item.Item().GetMeasDataSize(param.data())), 0);
    return entry;
}

ExportedSection ExportSection(Harness& harness, const LoadedItem& item, int entry, int section) {
    RecordingExporter exporter;
    SubModuleLink& link = harness.Link();
    link.m_Draw.m_bExportPass = 1;
    link.m_Draw.m_pDC = nullptr;
    link.m_Draw.m_nLine = 0;
    link.m_pExporter = &exporter;
    link.m_bExportText = 1;
    ExportedSection s;
    // A non-zero return means that no section follows. The report options and the XML flag are not
    // set here, so the item sees whatever the link already held.
    s.last = item.Item().DisplayResult(&link, harness.Param(entry).data(), harness.Meas(entry).data(), section);
    // The exporter dies with this call, so the link must not keep pointing at it. Its calls are
    // copied into the result below.
    link.m_pExporter = nullptr;
    link.m_bExportText = 0;
    link.m_Draw.m_bExportPass = 0;
    s.calls = exporter.calls;
    return s;
}

// Size needs both item and param, so it runs in the body, after the initialisers. item is only a
// reference: the loaded item must outlive this object.
DirectItem::DirectItem(const LoadedItem& loaded) : item(loaded.Item()), param(loaded.Defaults()) { Size(); }

// Zeroes the whole block again, so measurements from earlier Evaluate calls are lost.
void DirectItem::Size() { meas.assign(static_cast<size_t>(item.GetMeasDataSize(param.data())), 0); }

void DirectItem::Evaluate(int step, const std::string& reply) {
    // The step number, flags and reply list are set afresh so that nothing of the previous call is
    // taken for this one. param and meas are left alone, which lets a step build on what earlier
    // steps stored.
    link.m_nStep = step;
    link.m_bFinished = 0;
    link.m_nStepAction = 0;
    link.m_saTesterReplies.RemoveAll();
    link.m_saTesterReplies.Add(reply.c_str());
    link.m_nTesterReplyCount = 1;
    kitbase::BeginStepWithoutRefusal(link);
    item.EvaluateResult(&link, param.data(), meas.data());
    kitbase::HoldRefusal(link);
}

std::string WordAnsweredMessage(const std::string& word, int part, int parts, const std::string& query) {
    if (parts == 1) return "The Mestor answered \"" + word + "\" to \"" + query + "\" where a number was expected.";
    // part counts from 0 but the message counts from 1: part 1 of 3 reads "in part 2 of 3". For a
    // one-part reply part is ignored.
    return "The Mestor answered \"" + word + "\" where a number was expected, in part " + std::to_string(part + 1) +
           " of " + std::to_string(parts) + " of its reply to \"" + query + "\".";
}

std::string WordHeldMessage(const std::string& word) {
    return "A reply held \"" + word + "\" where a number was expected.";
}

std::vector<std::string> DirectItem::Boxes() const { return BoxTexts(host); }

void ScriptedConfiguration::Configure(const LoadedItem& item, Block& param, Script actions, std::vector<Script> then) {
    // The dialogs open inside ConfigureTest, so every script has to be queued before it, in the
    // order in which the dialogs appear.
    host.QueueDialog(std::move(actions));
    for (auto& script : then) host.QueueDialog(std::move(script));
    item.Item().ConfigureTest(param.data());
}

std::vector<std::string> ScriptedConfiguration::Boxes() const { return BoxTexts(host); }

}  // namespace itemharness
