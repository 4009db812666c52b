// The low-energy receiver items' configuration dialogs on screen under a
// real display (Xvfb in CI), in the program of a copy of the sample
// start-up folder, opened from a worker thread as the sequence editor's
// command reaches them and worked by the operator's hand: the dirty
// transmitter's single values edited in their own dialog over the
// sensitivity's, and a random number of packets for the report integrity.
// The entries then reach the last configuration the program keeps when it
// closes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include <wx/dialog.h>
#include <wx/timer.h>

#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "items/lowenergy/LeCommon/DirtySinglesDialog.h"
#include "items/lowenergy/LowSoundness/LowSoundnessBlocks.h"
#include "items/lowenergy/LowSoundness/LowSoundnessResources.h"
#include "items/lowenergy/LowThreshold/LowThresholdBlocks.h"
#include "items/lowenergy/LowThreshold/LowThresholdResources.h"
#include "kitbase/TestItems.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace {

constexpr char kSensitivity[] = "Bluetooth Low Energy Receiver Sensitivity";
constexpr char kIntegrity[] = "Bluetooth Low Energy Report Integrity";

class LowReceiverWindowTest : public windowtest::ProgramWindowTest {
protected:
    LowReceiverWindowTest() : ProgramWindowTest("telvano-lereceiver") {}

    // The item's configuration from a worker thread, the operator's hand
    // working each dialog that opens with the stage's turn (true: done with
    // it). The block is the item's defaults; gives it after the dialog.
    void* Configure(const char* name, std::vector<std::function<bool(wxDialog&)>> stages) {
        TestItems* item = App().FindTestItem(name);
        EXPECT_NE(item, nullptr) << name;
        if (!item) return nullptr;
        void* block = std::calloc(1, static_cast<size_t>(item->GetInitParamSize()));
        item->LoadDefaults(block);
        std::atomic<bool> finished{false};
        std::thread worker([&] {
            item->ConfigureTest(block);
            finished = true;
        });
        size_t stage = 0;
        bool overdue = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        wxTimer hand;
        hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxDialog* open = operatorhand::OpenModalDialog();
            if (!open) return;
            if (std::chrono::steady_clock::now() > deadline || stage >= stages.size()) {
                overdue = true;
                open->EndModal(IDCANCEL);
                return;
            }
            if (stages[stage](*open)) ++stage;
        });
        hand.Start(60);
        PumpUntil([&] { return finished.load(); }, 90000);
        hand.Stop();
        worker.join();
        EXPECT_FALSE(overdue) << name << ": a dialog did not end";
        EXPECT_EQ(stage, stages.size()) << name;
        return block;
    }
};

TEST_F(LowReceiverWindowTest, SingleValuesAndARandomCountReachTheLastConfiguration) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay());
    ASSERT_TRUE(CopySampleFolder());
    Start();
    // The start-up work loads the last sequence first; the entries go behind it.
    ASSERT_TRUE(PumpUntil([this] { return App().m_SequenceNames.GetSize() > 0; }, windowtest::kHungMs));
    Pump(200);
    CTelvanoApp& model = App();

    using namespace lowthreshold;
    wxDialog* outer = nullptr;
    void* sensitivity = Configure(
        kSensitivity,
        {[&](wxDialog& open) {
             outer = &open;
             EXPECT_EQ(open.GetTitle(), "Bluetooth LE - Receiver Sensitivity - Configuration");
             EXPECT_FALSE(open.FindWindow(IDC_SINGLE_VALUES)->IsEnabled());
             operatorhand::ChooseEntry(open, IDC_DIRTY_TRANS, 2);
             return true;
         },
         [&](wxDialog& open) {
             // The button follows the choice.
             if (!open.FindWindow(IDC_SINGLE_VALUES)->IsEnabled()) return false;
             // As a click arrives, outside the hand's own tick, so the hand
             // reaches the dialog it opens.
             open.CallAfter([&open] { operatorhand::ClickButton(open, IDC_SINGLE_VALUES); });
             return true;
         },
         [&](wxDialog& open) {
             if (&open == outer) return false;
             EXPECT_EQ(open.GetTitle(), "Bluetooth LE - RS - Dirty TX - change single values");
             operatorhand::Type(open, lowenergy::IDC_SINGLES_MODULATION_INDEX, "0.45");
             operatorhand::ChooseEntry(open, lowenergy::IDC_SINGLES_DRIFT, 1);
             operatorhand::ClickButton(open, IDOK);
             return true;
         },
         [&](wxDialog& open) {
             if (&open != outer) return false;
             operatorhand::ClickButton(open, IDOK);
             return true;
         }});
    ASSERT_NE(sensitivity, nullptr);
    const auto* threshold = static_cast<const LowThresholdParam*>(sensitivity);
    EXPECT_EQ(threshold->nDirtyTrans, 2);
    EXPECT_EQ(threshold->dDtModulationIndexSingle, 0.45);
    EXPECT_EQ(threshold->nDtDriftSingle, 1);

    void* integrity = Configure(kIntegrity, {[&](wxDialog& open) {
                                    EXPECT_EQ(open.GetTitle(), "Bluetooth LE - Report Integrity - Configuration");
                                    EXPECT_TRUE(open.FindWindow(lowsoundness::IDC_BURSTS)->IsEnabled());
                                    operatorhand::ChooseEntry(open, lowsoundness::IDC_BURST_TYPE, 1);
                                    return true;
                                },
                                [&](wxDialog& open) {
                                    // The packets field follows the choice.
                                    if (open.FindWindow(lowsoundness::IDC_BURSTS)->IsEnabled()) return false;
                                    operatorhand::ClickButton(open, IDOK);
                                    return true;
                                }});
    ASSERT_NE(integrity, nullptr);
    EXPECT_EQ(static_cast<const LowSoundnessParam*>(integrity)->nBurstType, 1);

    const int entry = model.m_SequenceNames.GetSize();
    model.m_SequenceNames.Add(CString(kSensitivity));
    model.m_SequenceParams.Add(sensitivity);
    model.m_SequenceNames.Add(CString(kIntegrity));
    model.m_SequenceParams.Add(integrity);

    // The program closes and keeps its configuration.
    CTelvanoApp reader;
    ASSERT_TRUE(CloseAndLoadLastConfiguration(reader));
    ASSERT_EQ(reader.m_SequenceNames.GetSize(), entry + 2);
    EXPECT_STREQ(reader.m_SequenceNames[entry].c_str(), kSensitivity);
    const auto* kept = static_cast<const LowThresholdParam*>(reader.m_SequenceParams[entry]);
    EXPECT_EQ(kept->nDirtyTrans, 2);
    EXPECT_EQ(kept->dDtModulationIndexSingle, 0.45);
    EXPECT_EQ(kept->nDtDriftSingle, 1);
    EXPECT_STREQ(reader.m_SequenceNames[entry + 1].c_str(), kIntegrity);
    EXPECT_EQ(static_cast<const LowSoundnessParam*>(reader.m_SequenceParams[entry + 1])->nBurstType, 1);
}

// A modulation index the single values refuse, then Escape: the dialog
// opens again with the index it had, and the configuration's OK keeps it.
TEST_F(LowReceiverWindowTest, ARefusedSingleValueLeftByEscapeNeverReachesTheBlock) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay());
    ASSERT_TRUE(CopySampleFolder());
    Start();
    ASSERT_TRUE(PumpUntilStartupWorkDone());

    using namespace lowthreshold;
    wxDialog* outer = nullptr;
    const auto openSingles = [&](wxDialog& open) {
        if (&open != outer || !open.FindWindow(IDC_SINGLE_VALUES)->IsEnabled()) return false;
        open.CallAfter([&open] { operatorhand::ClickButton(open, IDC_SINGLE_VALUES); });
        return true;
    };
    std::string shownAgain;
    void* sensitivity = Configure(
        kSensitivity,
        {[&](wxDialog& open) {
             outer = &open;
             operatorhand::ChooseEntry(open, IDC_DIRTY_TRANS, 2);
             return true;
         },
         openSingles,
         [&](wxDialog& open) {
             if (&open == outer) return false;
             operatorhand::Type(open, lowenergy::IDC_SINGLES_MODULATION_INDEX, "0.7");
             operatorhand::ClickButton(open, IDOK);
             return true;
         },
         [&](wxDialog& open) {
             // Refused: the dialog stays, and Escape leaves it.
             if (&open == outer) return false;
             EXPECT_TRUE(operatorhand::PressKeyInDialog(open, WXK_ESCAPE, false));
             return true;
         },
         openSingles,
         [&](wxDialog& open) {
             if (&open == outer) return false;
             shownAgain = operatorhand::EditText(open, lowenergy::IDC_SINGLES_MODULATION_INDEX);
             EXPECT_TRUE(operatorhand::PressKeyInDialog(open, WXK_ESCAPE, false));
             return true;
         },
         [&](wxDialog& open) {
             if (&open != outer) return false;
             operatorhand::ClickButton(open, IDOK);
             return true;
         }});
    ASSERT_NE(sensitivity, nullptr);
    EXPECT_EQ(m_boxes, std::vector<std::string>{"Please enter a number between 0.4 and 0.6."});
    EXPECT_EQ(shownAgain, "0.5");
    const auto* threshold = static_cast<const LowThresholdParam*>(sensitivity);
    EXPECT_EQ(threshold->nDirtyTrans, 2);
    EXPECT_EQ(threshold->dDtModulationIndexSingle, 0.5);
    std::free(sensitivity);
}

}  // namespace
