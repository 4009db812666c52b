// The loopback bit error rate item's configuration dialog on screen under a
// real display (Xvfb in CI), opened from a worker thread as the sequence
// editor's command reaches it: an editor of the impaired transmitter opens
// modally over the configuration dialog, takes the operator's values, and
// they reach the block with the configuration dialog's OK.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "items/br/BitErrorCheck/BitErrorCheckBlocks.h"
#include "items/br/BitErrorCheck/BitErrorCheckResources.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace {

using namespace biterrorcheck;

class BitErrorCheckWindowTest : public windowtest::ProgramWindowTest {
protected:
    BitErrorCheckWindowTest() : ProgramWindowTest("telvano-biterrorcheck") {}

    void SetUp() override {
        ProgramWindowTest::SetUp();
        Start();
        Pump(100);
    }
};

TEST_F(BitErrorCheckWindowTest, AnEditorOpensModallyOverTheConfigurationDialog) {
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("BitErrorCheck");
    itemharness::Block param = item.Defaults();
    auto& p = *reinterpret_cast<BitErrorCheckParam*>(param.data());
    p.nDirtyTxMode = 2;

    std::atomic<bool> finished{false};
    std::thread worker([&] {
        item.Item().ConfigureTest(param.data());
        finished = true;
    });
    wxDialog* outer = nullptr;
    int stage = 0;
    bool overdue = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    wxTimer hand;
    hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* open = operatorhand::OpenModalDialog();
        if (!open) return;
        if (std::chrono::steady_clock::now() > deadline) {
            overdue = true;
            open->EndModal(IDCANCEL);
            return;
        }
        const bool editor = open->GetTitle() == "User Table";
        switch (stage) {
        case 0:
            if (editor) break;
            outer = open;
            EXPECT_EQ(open->GetTitle(), "BER Test Configuration");
            ASSERT_NE(open->FindWindow(IDC_EDIT_TABLE), nullptr);
            EXPECT_TRUE(open->FindWindow(IDC_EDIT_TABLE)->IsEnabled());
            // As a click arrives, outside the hand's own tick, so the hand
            // reaches the dialog it opens.
            open->CallAfter([open] { operatorhand::ClickButton(*open, IDC_EDIT_TABLE); });
            ++stage;
            break;
        case 1:
            if (!editor) break;
            // The editor sits over the configuration dialog and is the one the hand reaches.
            EXPECT_EQ(open->GetParent(), outer);
            operatorhand::Type(*open, IDC_DT_SET_FREQUENCY_OFFSET[1], "33.5");
            operatorhand::ClickButton(*open, IDOK);
            ++stage;
            break;
        case 2:
            if (editor) break;
            EXPECT_EQ(open, outer);
            operatorhand::ClickButton(*open, IDOK);
            ++stage;
            break;
        default: break;
        }
    });
    hand.Start(60);
    PumpUntil([&] { return finished.load(); }, 90000);
    hand.Stop();
    worker.join();
    EXPECT_FALSE(overdue) << "a dialog did not end";
    EXPECT_EQ(stage, 3);
    EXPECT_EQ(p.basicRate.adTableFrequencyOffset[2], 33.5);
    EXPECT_EQ(p.nDirtyTxMode, 2);
}

}  // namespace
