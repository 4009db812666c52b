// A run and the report replay at the same time: the user-interface side
// reads the document's blocks and the run position under the run lock while
// the sequencer writes them, and test items that wait on the main window
// from inside a step (a sent message, a message box) let the window take the
// lock meanwhile. Meant to run under ThreadSanitizer as well.
#include <atomic>

#include "tests/run/RunFixture.h"

using namespace runtest;

TEST_F(RunTest, ARunAndTheReportReplayShareTheDocumentSafely) {
    constexpr int kSteps = 60;
    Item("Basic Initializing");
    for (const char* name : {"A", "B", "C"}) {
        ScriptedItem& item = Item(name);
        item.execute = [](SubModuleLink& link, int32_t*) {
            link.m_saTesterCommands.Add("0;POW?");
            link.m_bFinished = link.m_nStep + 1 >= kSteps;
            // The item asks the main window something in the middle of its step.
            if (link.m_nStep % 10 == 0) platform::SendToMainWindow(WM_TV_COUNT_YIELD, 2, 0);
            if (link.m_nStep % 25 == 0) platform::MessageBox("Connect the DUT");
        };
        item.evaluate = [](SubModuleLink& link, int32_t* meas) {
            meas[link.m_nStep % ScriptedItem::kMeasInts] += 1;
            link.m_nPassedCount += 1;
        };
    }
    Item("Test End").evaluate = [](SubModuleLink& link, int32_t*) { link.m_bUpdateRequest = 1; };
    Sequence({"Basic Initializing", "A", "B", "C", "Test End"});

    // The window: every message it handles replays the report under the lock,
    // as its paint would.
    std::atomic<long> replayed{0};
    auto replay = [&] {
        std::lock_guard<RunDataLock> lock(app.m_RunLock);
        long sum = app.m_pLink->m_nItemCount + app.m_pLink->m_nItem + app.m_pLink->m_nStep;
        for (int i = 0; i < app.m_Document.m_ItemMeasData.GetSize(); ++i)
            for (int k = 0; k < ScriptedItem::kMeasInts; ++k) sum += Meas(i, k);
        replayed += sum > 0;
    };
    host.onSend = [&](UINT, WPARAM, LPARAM) -> LRESULT {
        replay();
        return 0;
    };

    // The window replays as often as it can while the run goes on.
    RunToEnd(RUN_RUNNING, replay);

    EXPECT_EQ(app.m_pLink->m_nPassedCount, 3 * kSteps);
    for (int entry = 1; entry <= 3; ++entry) {
        int32_t total = 0;
        for (int k = 0; k < ScriptedItem::kMeasInts; ++k) total += Meas(entry, k);
        EXPECT_EQ(total, kSteps);
    }
    EXPECT_GT(replayed.load(), 0);
    EXPECT_EQ(host.Boxes().size(), 9u);
}
