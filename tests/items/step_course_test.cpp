// The harness ends every step by the sequencer's own code: the rule that
// stops a run at its first failed result, the jump to the end item and the
// stop without "Jump To Wrapup", so an item's test takes the program's course.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/dialog.h"
#include "tests/itemharness/ItemHarness.h"

namespace stepcourse {

using itemharness::Block;
using itemharness::Harness;
using itemharness::LoadedItem;
using itemharness::RunEnd;
using itemharness::RunOptions;

const LoadedItem& Scripted() { return LoadedItem::Get("ScriptedResults", ITEM_FIXTURE_DIR); }
const LoadedItem& Wrapup() { return LoadedItem::Get("Wrapup"); }

Block Counted(int passed, int failed, bool refuse = false) {
    Block b(20, 0);
    std::memcpy(b.data(), &passed, 4);
    std::memcpy(b.data() + 4, &failed, 4);
    b[12] = refuse ? 1 : 0;
    return b;
}

// An item that fails a result, one that passes, and the end item: what the
// run enters and how it ends, by the two switches of the report settings.
TEST(StepCourse, TheFirstFailedResultEndsTheRunAsTheProgramsSwitchesSay) {
    struct Case {
        const char* name;
        bool stopOnFailure, jumpToWrapup, refuse;
        RunEnd end;
        std::vector<int> entered;
        int failed;
    };
    const Case cases[] = {
        {"a failure goes on", false, true, false, RunEnd::Completed, {0, 1, 2}, 1},
        {"stop on failure, to the end item", true, true, false, RunEnd::Completed, {0, 2}, 1},
        {"stop on failure, stopped", true, false, false, RunEnd::Stopped, {0}, 1},
        {"a refusal, to the end item", false, true, true, RunEnd::Completed, {0, 2}, 1},
        {"a refusal, stopped", false, false, true, RunEnd::Stopped, {0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.Add(Scripted(), Counted(1, 1, c.refuse));
        h.Add(Scripted(), Counted(2, 0));
        h.Add(Wrapup());
        h.Host().QueueDialog([](platform::Dialog& d) { d.OnCommand(IDOK); });
        RunOptions options;
        options.demo = true;
        options.stopOnFailure = c.stopOnFailure;
        options.jumpToWrapup = c.jumpToWrapup;
        const itemharness::RunResult r = h.Run(options);
        EXPECT_EQ(r.end, c.end);
        EXPECT_EQ(r.itemsEntered, c.entered);
        EXPECT_EQ(r.failed, c.failed);
    }
}

}  // namespace stepcourse
