// A document whose steps change while a run goes on (a report opened, the
// document built anew): every step runs and judges the item its entry names
// at that moment, never one the sequencer remembers from before the change.
#include "tests/run/RunFixture.h"

using namespace runtest;

namespace {

// "A execute 0, C demo 0, …": the calls into the items from the one with
// the index given on, in order.
std::string CallsSince(const CallLog& log, size_t first) {
    std::string text;
    const std::vector<Call> calls = log.Calls();
    for (size_t i = first; i < calls.size(); ++i)
        text += (text.empty() ? "" : ", ") + calls[i].item + " " + calls[i].what + " " + std::to_string(calls[i].step);
    return text;
}

}  // namespace

TEST_F(RunTest, AStepRunsTheItemItsEntryNamesAfterTheDocumentChangedDuringTheRun) {
    struct Case {
        const char* change;
        std::vector<const char*> namesAfter;  // the document's entries from A's first command on
        const char* calls;
    };
    const Case cases[] = {
        {"unchanged names", {"Basic Initializing", "A", "B"},
         "Basic Initializing execute 0, Basic Initializing demo 0, A execute 0, A demo 0, A execute 1, A demo 1, "
         "B execute 0, B demo 0, B execute 1, B demo 1"},
        {"A's entry names C", {"Basic Initializing", "C", "B"},
         "Basic Initializing execute 0, Basic Initializing demo 0, A execute 0, C demo 0, C execute 1, C demo 1, "
         "B execute 0, B demo 0, B execute 1, B demo 1"},
        {"an entry put in ahead of A", {"Basic Initializing", "B", "A", "B"},
         "Basic Initializing execute 0, Basic Initializing demo 0, A execute 0, B demo 0, B execute 1, B demo 1, "
         "A execute 0, A demo 0, A execute 1, A demo 1, B execute 0, B demo 0, B execute 1, B demo 1"},
        {"A's entry names an item not installed", {"Basic Initializing", "Gone", "B"},
         "Basic Initializing execute 0, Basic Initializing demo 0, A execute 0"},
        {"the entries after A are gone", {"Basic Initializing", "A"},
         "Basic Initializing execute 0, Basic Initializing demo 0, A execute 0, A demo 0, A execute 1, A demo 1"},
    };
    Item("Basic Initializing");
    // Every item has two steps, each with one command; A's first command
    // changes the document, as the window would, under the run data lock.
    for (const char* name : {"A", "B", "C"}) {
        Item(name).execute = [name](SubModuleLink& link, int32_t*) {
            link.m_saTesterCommands.Add(CString(name) + "?");
            if (link.m_nStep == 0) link.m_bFinished = 0;
        };
    }
    Sequence({"Basic Initializing", "A", "B"});
    const Case* current = nullptr;
    bool changed = false;
    host.onSend = [&](UINT msg, WPARAM wParam, LPARAM) -> LRESULT {
        if (msg != WM_TV_DEMO_COMMAND || changed || reinterpret_cast<const CString*>(wParam)->str() != "A?") return 0;
        changed = true;
        std::lock_guard<RunDataLock> lock(app.m_RunLock);
        CTelvanoDoc& doc = app.m_Document;
        doc.DeleteContents();
        for (const char* name : current->namesAfter)
            doc.AddStep(CString(name), std::calloc(1, sizeof(int32_t)), sizeof(int32_t),
                        std::calloc(ScriptedItem::kMeasInts, sizeof(int32_t)),
                        ScriptedItem::kMeasInts * sizeof(int32_t));
        return 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        current = &c;
        changed = false;
        const size_t before = log.Calls().size();
        RunToEnd();
        EXPECT_TRUE(changed);
        EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
        EXPECT_EQ(CallsSince(log, before), c.calls);
    }
}
