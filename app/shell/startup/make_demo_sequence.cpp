// Writes the demo sequence of the sample start-up folder: "Basic
// Initializing", the call setup, the output power (its power-control walk
// with the chart), the EDR test set, the call release and "Test End",
// otherwise with their default parameters. Written with the program's
// own sequence writer, so the file always matches the items as built.
//
//     make_demo_sequence <start-up folder> <sequence file>
#include <cstdio>
#include <cstdlib>

#include "app/engine/TelvanoApp.h"
#include "items/br/OutputLevel/OutputLevelBlocks.h"
#include "kitbase/TestItems.h"

namespace {

const char* const kSequence[] = {"Basic Initializing",    "Bluetooth Call Setup",   "Bluetooth Power",
                                 "Bluetooth EDR Testset", "Bluetooth Call Release", "Test End"};

bool Append(CTelvanoApp& app, TestItems* item, const char* name) {
    const LONG size = item->GetInitParamSize();
    void* block = std::calloc(1, size > 0 ? static_cast<size_t>(size) : 1);
    if (!block) return false;
    item->LoadDefaults(block);
    // The output power item shows its power-control walk and chart.
    if (CString(name) == "Bluetooth Power" && static_cast<size_t>(size) >= sizeof(OutputLevelParam)) {
        auto* power = static_cast<OutputLevelParam*>(block);
        power->nMeasurement = MEASURE_POWER_CONTROL;
        power->bGraphicsSelected = 1;
    }
    app.m_SequenceNames.Add(CString(name));
    app.m_SequenceParams.Add(block);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <start-up folder> <sequence file>\n", argv[0]);
        return 2;
    }
    CTelvanoApp app;
    std::snprintf(app.m_pSettings->m_szAppDirectory, sizeof(app.m_pSettings->m_szAppDirectory), "%s", argv[1]);
    app.ScanTestItems();

    for (const char* name : kSequence) {
        TestItems* item = app.FindTestItem(name);
        if (!item) {
            std::fprintf(stderr, "make_demo_sequence: no \"%s\" item in %s\n", name, argv[1]);
            return 1;
        }
        if (!Append(app, item, name)) {
            std::fprintf(stderr, "make_demo_sequence: out of memory\n");
            return 1;
        }
    }
    app.SaveSequence(argv[2], nullptr);
    std::printf("%s:", argv[2]);
    for (int i = 0; i < app.m_SequenceNames.GetSize(); ++i) std::printf(" [%s]", app.m_SequenceNames[i].c_str());
    std::printf("\n");
    return 0;
}
