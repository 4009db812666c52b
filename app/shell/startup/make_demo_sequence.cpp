// Writes the demo sequence of the sample start-up folder: "Basic Initializing",
// then every other test item found in the folder, then the end item "Test
// End", each with its default parameters. Written with the program's own
// sequence writer, so the file always matches the items as built.
//
//     make_demo_sequence <start-up folder> <sequence file>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "app/engine/TelvanoApp.h"
#include "kitbase/TestItems.h"

namespace {

constexpr char kInitItem[] = "Basic Initializing";
constexpr char kEndItem[] = "Test End";
// Items left out of the unattended demo: one that waits for the operator
// even in a demo run, and the call release, which needs the call that a
// call setup item establishes first.
const std::set<std::string> kLeftOut = {"Remark", "Bluetooth Call Release"};

bool Append(CTelvanoApp& app, TestItems* item, const CString& name) {
    const LONG size = item->GetInitParamSize();
    void* block = std::calloc(1, size > 0 ? static_cast<size_t>(size) : 1);
    if (!block) return false;
    item->LoadDefaults(block);
    app.m_SequenceNames.Add(name);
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
    app.m_strAppDirectory = CString(argv[1]) + "/";
    app.ScanTestItems();

    TestItems* init = app.FindTestItem(kInitItem);
    if (!init) {
        std::fprintf(stderr, "make_demo_sequence: no \"%s\" item in %s\n", kInitItem, argv[1]);
        return 1;
    }
    bool ok = Append(app, init, kInitItem);
    for (int i = 0; i < app.m_TestItemNames.GetSize(); ++i) {
        const CString name = app.m_TestItemNames[i];
        if (name == kInitItem || name == kEndItem || kLeftOut.count(name.str())) continue;
        ok = ok && Append(app, static_cast<TestItems*>(app.m_TestItems[i]), name);
    }
    if (TestItems* end = app.FindTestItem(kEndItem)) ok = ok && Append(app, end, kEndItem);
    if (!ok) {
        std::fprintf(stderr, "make_demo_sequence: out of memory\n");
        return 1;
    }
    app.SaveSequence(argv[2], nullptr);
    std::printf("%s:", argv[2]);
    for (int i = 0; i < app.m_SequenceNames.GetSize(); ++i) std::printf(" [%s]", app.m_SequenceNames[i].c_str());
    std::printf("\n");
    return 0;
}
