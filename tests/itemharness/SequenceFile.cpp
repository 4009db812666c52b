/*
 * Takes the blocks of test items through the application's own file code and back. Each function
 * builds a new CTelvanoApp and registers the plug-ins, then either fills the model and saves it,
 * or loads a file and copies the blocks out. No model is kept between calls, so what a load
 * returns has come through the file. Sequences go through the application's save and load by path,
 * while reports are serialised through an archive whose bytes are read and written here.
 */
#include "tests/itemharness/SequenceFile.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "app/engine/files/Archive.h"
#include "app/engine/app/TelvanoApp.h"

namespace itemharness {
namespace {

// The application model with the loaded plug-ins as its registry; the
// registry does not own its items, so nothing is freed twice.
void Register(CTelvanoApp& app, const std::vector<const LoadedItem*>& registry) {
    for (const LoadedItem* item : registry) {
        // Each item gets one entry in all three lists, so an index stands for the same item in
        // each of them.
        app.m_Registry.m_TestItems.Add(&item->Item());
        app.m_Registry.m_TestItemNames.Add(item->Name().c_str());
        app.m_Registry.m_TestItemVersions.Add("");
    }
}

// Files are written in the form asked for, whatever the settings say.
void WriteAs(CTelvanoApp& app, bool xml) {
    if (xml) app.m_pSettings->m_dwOptions |= OPT_XML_FILES;
    else app.m_pSettings->m_dwOptions &= ~OPT_XML_FILES;
}

}  // namespace

bool SaveSequenceFile(const std::string& path, const std::vector<SequenceStep>& steps, bool xml,
                      const std::vector<const LoadedItem*>& registry) {
    CTelvanoApp app;
    Register(app, registry);
    WriteAs(app, xml);
    for (const SequenceStep& step : steps) {
        // The model holds raw pointers, so it gets a malloc copy of its own, which is not freed
        // here; the caller's vector stays untouched.
        void* block = std::malloc(step.param.size());
        std::memcpy(block, step.param.data(), step.param.size());
        app.m_SequenceNames.Add(step.name.c_str());
        app.m_SequenceParams.Add(block);
    }
    app.SaveSequence(path.c_str(), nullptr);
    // Success means that the path can be opened for reading after the save.
    return std::ifstream(path).good();
}

std::vector<SequenceStep> LoadSequenceFile(const std::string& path, const std::vector<const LoadedItem*>& registry) {
    CTelvanoApp app;
    Register(app, registry);
    app.LoadSequence(path.c_str(), 0);
    std::vector<SequenceStep> steps;
    for (int i = 0; i < app.m_SequenceNames.GetSize(); ++i) {
        TestItems* item = app.FindTestItem(app.m_SequenceNames[i]);
        // The sequence keeps a bare pointer without a length, so the size has to come from the
        // item. A name that the registry does not know gives size 0 and thus an empty block.
        const size_t size = item ? static_cast<size_t>(item->GetInitParamSize()) : 0;
        const auto* block = static_cast<const uint8_t*>(app.m_SequenceParams[i]);
        // The bytes are copied out because app, and the model with it, ends with this function.
        steps.push_back({app.m_SequenceNames[i].str(), Block(block, block + size)});
    }
    return steps;
}

bool SaveReportFile(const std::string& path, const std::vector<ReportStep>& steps, bool xml,
                    const std::vector<const LoadedItem*>& registry) {
    CTelvanoApp app;
    Register(app, registry);
    WriteAs(app, xml);
    for (const ReportStep& step : steps) {
        void* param = std::malloc(step.param.size());
        std::memcpy(param, step.param.data(), step.param.size());
        // malloc(0) may return null, so a step without measurements still gets one byte; the size
        // recorded for it stays 0.
        void* meas = std::malloc(step.meas.size() ? step.meas.size() : 1);
        std::memcpy(meas, step.meas.data(), step.meas.size());
        app.m_Document.AddStep(step.name.c_str(), param, step.param.size(), meas, step.meas.size());
    }
    CArchive out(CArchive::store, path.c_str());
    app.m_Document.Serialize(out);
    // Binary mode keeps line-feed bytes within the blocks from being translated on platforms that
    // do so.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(out.Content().data(), static_cast<std::streamsize>(out.Content().size()));
    return file.good();
}

std::vector<ReportStep> LoadReportFile(const std::string& path, const std::vector<const LoadedItem*>& registry) {
    CTelvanoApp app;
    Register(app, registry);
    std::ifstream file(path, std::ios::binary);
    // The brackets around the first iterator stop the line from being parsed as a function
    // declaration. A file that does not open gives empty content.
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    CArchive in(CArchive::load, path.c_str(), std::move(content));
    CTelvanoDoc& doc = app.m_Document;
    doc.Serialize(in);
    std::vector<ReportStep> steps;
    for (int i = 0; i < doc.GetStepCount(); ++i) {
        // Unlike a sequence, the document knows the size of each block, so no item has to be
        // looked up here.
        const auto* param = static_cast<const uint8_t*>(doc.m_ItemParams[i]);
        const auto* meas = static_cast<const uint8_t*>(doc.m_ItemMeasData[i]);
        steps.push_back({doc.ItemNames()[i].str(), Block(param, param + doc.ParamBlockSize(i)),
                         Block(meas, meas + doc.MeasBlockSize(i))});
    }
    return steps;
}

}  // namespace itemharness
