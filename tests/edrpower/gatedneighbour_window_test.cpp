// The gated adjacent channel power item's configuration dialog in the
// program's window, opened from the sequence editor by the operator's hand:
// "Measure all channels" and the limits set there reach Telvano.cfg.
#include <gtest/gtest.h>

#include <wx/dialog.h>

#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourBlocks.h"
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourResources.h"
#include "tests/config/ConfigWindowTest.h"
#include "tests/operatorhand/OperatorHand.h"

namespace {

using GatedNeighbourWindowTest = configwindow::EditorWindowTest;

TEST_F(GatedNeighbourWindowTest, TheSweepAndItsChannelsAreKeptInTelvanoCfg) {
    ASSERT_TRUE(PumpUntil([this] { return App().FindTestItem("Bluetooth EDR Gated ACP") != nullptr; }, windowtest::kHungMs));
    UseSequence({"Basic Initializing"});
    const std::string caption = AddAndConfigure("Bluetooth EDR Gated ACP", [](wxDialog& open) {
        operatorhand::Type(open, gatedneighbour::IDC_TX_FREQUENCY[1], "20");
        operatorhand::ClickCheckBox(open, gatedneighbour::IDC_ALL_CHANNELS);
        operatorhand::Type(open, gatedneighbour::IDC_LIMIT_1, "-28.5");
        operatorhand::ClickButton(open, IDOK);
    });
    EXPECT_EQ(caption, "Bluetooth EDR Gated ACP");
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);

    const auto items = CloseAndReadSequence();
    ASSERT_EQ(NamesOf(items), (std::vector<std::string>{"Basic Initializing", "Bluetooth EDR Gated ACP"}));
    const auto& p = items[1].As<HighrateGatedNeighbourParam>();
    EXPECT_EQ(p.bAllChannels, 1);
    EXPECT_EQ(p.adwTxFrequency[1], 39u);
    EXPECT_EQ(p.dLimit1, -28.5);
}

}  // namespace
