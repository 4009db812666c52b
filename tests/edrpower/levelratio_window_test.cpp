// The relative transmit power item's configuration dialog in the program's
// window, opened from the sequence editor by the operator's hand: the values
// typed and ticked there reach Telvano.cfg, the max-level control flag
// included, which only the binary form of a sequence carries.
#include <gtest/gtest.h>

#include <wx/dialog.h>

#include "items/edr/HighrateLevelRatio/HighrateLevelRatioBlocks.h"
#include "items/edr/HighrateLevelRatio/HighrateLevelRatioResources.h"
#include "tests/config/ConfigWindowTest.h"
#include "tests/operatorhand/OperatorHand.h"

namespace {

using LevelRatioWindowTest = configwindow::EditorWindowTest;

TEST_F(LevelRatioWindowTest, TheStepDelayAndMaxLevelControlAreKeptInTelvanoCfg) {
    // The start-up work has loaded the plug-ins.
    ASSERT_TRUE(PumpUntil([this] { return App().FindTestItem("Bluetooth EDR Relative Transmit Power") != nullptr; },
                          30000));
    UseSequence({"Basic Initializing"});
    const std::string caption = AddAndConfigure("Bluetooth EDR Relative Transmit Power", [](wxDialog& open) {
        operatorhand::ClickCheckBox(open, levelratio::IDC_MINIMUM_POWER);
        operatorhand::ClickCheckBox(open, levelratio::IDC_MAX_LEVEL_CONTROL);
        operatorhand::Type(open, levelratio::IDC_STEP_DELAY, "750");
        operatorhand::ClickButton(open, IDOK);
    });
    EXPECT_EQ(caption, "EDR Relative Transmit Power");
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);

    const auto items = CloseAndReadSequence();
    ASSERT_EQ(NamesOf(items),
              (std::vector<std::string>{"Basic Initializing", "Bluetooth EDR Relative Transmit Power"}));
    const auto& p = items[1].As<HighrateLevelRatioParam>();
    EXPECT_EQ(p.nStepDelay, 750);
    EXPECT_EQ(p.bMinimumPower, 1);
    EXPECT_EQ(p.bMaxLevelControl, 1);
    EXPECT_EQ(p.dLowLimit, -4.0);
}

}  // namespace
