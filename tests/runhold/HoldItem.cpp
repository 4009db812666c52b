// The item "Run Hold", for the tests only: its first step comes to the
// hold, its second goes round, as a walk does, until the test lets it go
// (RunHold.h). Each round is a step of its own with a short delay, so the
// run's lock and the window stay free, and pause, step and stop reach the
// run between two rounds as they reach any walk. It sends nothing and
// judges nothing.
#include <cstdint>

#include "kitbase/ItemFrame.h"
#include "kitbase/PluginExports.h"
#include "tests/runhold/HoldState.h"

namespace {

struct HoldParam {
    int32_t reserved;
};

struct HoldMeas {
    int32_t reserved;
};

struct HoldLayout {
    using Param = HoldParam;
    using Meas = HoldMeas;
    static constexpr kitbase::BlockField kParamFields[] = {TV_FIELD(HoldParam, reserved, "Reserved")};
    static constexpr kitbase::BlockField kMeasFields[] = {TV_FIELD(HoldMeas, reserved, "Reserved")};
};

// The pause between two rounds of the hold, as long as the program's own
// items wait between two polls: every round is a step, which the window
// follows with a refresh of the report, and a busy machine that ran them
// back to back would leave the window never idle (nor a test's look at it
// settled).
constexpr DWORD kRoundMs = 250;

runhold::HoldState g_state;

class HoldItem : public kitbase::ItemFrame<HoldLayout> {
public:
    void GetName(char* buffer, int length) override { NameFromText(buffer, length, "Run Hold"); }
    bool ExecuteTest(void* pLink, void*) override {
        SubModuleLink& link = UseLink(pLink);
        if (link.m_nStep == 0) {
            // Come to the hold: the step that holds follows.
            ++g_state.arrivals;
            link.m_bFinished = 0;
            return true;
        }
        if (g_state.releases >= g_state.arrivals) {
            g_state.holding = false;
            return true;  // let go: the item ends
        }
        g_state.holding = true;
        link.m_bFinished = 0;
        link.m_nStepAction = STEP_REPEAT;
        link.m_dwStepDelay = kRoundMs;
        return true;
    }
    bool DemoResult(void*, void*, void*) override { return true; }
};

}  // namespace

extern "C" __attribute__((visibility("default"))) runhold::HoldState* RunHoldState() { return &g_state; }

TV_TEST_ITEM_EXPORTS(HoldItem)
