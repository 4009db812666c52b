#include "tests/itemharness/SequenceFile.h"

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "app/engine/run/TelvanoApp.h"

namespace itemharness {
namespace {

// The application model with the loaded plug-ins as its registry; the
// registry does not own its items, so nothing is freed twice.
void Register(CTelvanoApp& app, const std::vector<const LoadedItem*>& registry) {
    for (const LoadedItem* item : registry) {
        app.m_TestItems.Add(&item->Item());
        app.m_TestItemNames.Add(item->Name().c_str());
        app.m_TestItemVersions.Add("");
    }
}

}  // namespace

bool SaveSequenceFile(const std::string& path, const std::vector<SequenceStep>& steps, bool xml,
                      const std::vector<const LoadedItem*>& registry) {
    CTelvanoApp app;
    Register(app, registry);
    if (xml) app.m_pSettings->m_dwOptions |= OPT_XML_FILES;
    else app.m_pSettings->m_dwOptions &= ~OPT_XML_FILES;
    for (const SequenceStep& step : steps) {
        void* block = std::malloc(step.param.size());
        std::memcpy(block, step.param.data(), step.param.size());
        app.m_SequenceNames.Add(step.name.c_str());
        app.m_SequenceParams.Add(block);
    }
    app.SaveSequence(path.c_str(), nullptr);
    return std::ifstream(path).good();
}

std::vector<SequenceStep> LoadSequenceFile(const std::string& path, const std::vector<const LoadedItem*>& registry) {
    CTelvanoApp app;
    Register(app, registry);
    app.LoadSequence(path.c_str(), 0);
    std::vector<SequenceStep> steps;
    for (int i = 0; i < app.m_SequenceNames.GetSize(); ++i) {
        TestItems* item = app.FindTestItem(app.m_SequenceNames[i]);
        const size_t size = item ? static_cast<size_t>(item->GetInitParamSize()) : 0;
        const auto* block = static_cast<const uint8_t*>(app.m_SequenceParams[i]);
        steps.push_back({app.m_SequenceNames[i].str(), Block(block, block + size)});
    }
    return steps;
}

}  // namespace itemharness
