#include "tests/biterrorcheck/BitErrorCheckTesting.h"

#include <stdexcept>

#include "tests/report/recording_exporter.h"

namespace biterrorchecktest {

itemharness::RunOptions InCall() {
    itemharness::RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    o.instrumentOptions = "B10,B21,J83,K43";
    return o;
}

sim::Profile Tester(const std::string& rules, const std::string& values) {
    const std::string text = rules + "include ../../tests/biterrorcheck/profiles/in_call.profile\n" + values;
    std::string error;
    std::optional<sim::Profile> profile =
        sim::Profile::Parse(text, "biterrorcheck", itemharness::SourcePath("sim/profiles"), &error);
    if (!profile) throw std::runtime_error(error);
    return std::move(*profile);
}

std::vector<std::string> CommandsOf(const itemharness::RunResult& run, int step) {
    std::vector<std::string> commands;
    for (const auto& s : run.steps)
        if (s.step == step) commands.insert(commands.end(), s.commands.begin(), s.commands.end());
    return commands;
}

std::vector<int> Steps(const itemharness::RunResult& run) {
    std::vector<int> steps;
    for (const auto& s : run.steps) steps.push_back(s.step);
    return steps;
}

int BitErrorCheckTest::AddSized(itemharness::Block param) {
    const int entry = harness.Add(item, param);
    harness.Meas(entry).assign(static_cast<size_t>(item.Item().GetMeasDataSize(param.data())), 0);
    return entry;
}

ExportedSection BitErrorCheckTest::Section(int entry, int section) {
    RecordingExporter exporter;
    SubModuleLink& link = harness.Link();
    link.m_Draw.m_bExportPass = 1;
    link.m_Draw.m_pDC = nullptr;
    link.m_Draw.m_nLine = 0;
    link.m_pExporter = &exporter;
    link.m_bExportText = 1;
    ExportedSection s;
    s.last = item.Item().DisplayResult(&link, harness.Param(entry).data(), harness.Meas(entry).data(), section);
    link.m_pExporter = nullptr;
    link.m_bExportText = 0;
    link.m_Draw.m_bExportPass = 0;
    s.calls = exporter.calls;
    return s;
}

DirectItem::DirectItem(const itemharness::LoadedItem& loaded) : item(loaded.Item()), param(loaded.Defaults()) {
    Size();
}

void DirectItem::Size() { meas.assign(static_cast<size_t>(item.GetMeasDataSize(param.data())), 0); }

void DirectItem::Evaluate(int step, const std::string& reply) {
    link.m_nStep = step;
    link.m_bFinished = 0;
    link.m_nStepAction = 0;
    link.m_saTesterReplies.RemoveAll();
    link.m_saTesterReplies.Add(reply.c_str());
    link.m_nTesterReplyCount = 1;
    item.EvaluateResult(&link, param.data(), meas.data());
}

std::vector<std::string> DirectItem::Boxes() const {
    std::vector<std::string> texts;
    for (const auto& box : host.Boxes()) texts.push_back(box.text);
    return texts;
}

}  // namespace biterrorchecktest
