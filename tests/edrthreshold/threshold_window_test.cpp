// The EDR receiver sensitivity item in the program under a real display
// (Xvfb in CI): the operator adds it to the sequence in the sequence
// editor, opens its configuration from there, chooses a packet type and a
// measurement mode and types a level; the block with the counts the dialog
// computed reaches the configuration the program keeps when it closes.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/frame/Telvano.h"
#include "items/edr/HighrateThreshold/HighrateThresholdBlocks.h"
#include "items/edr/HighrateThreshold/HighrateThresholdResources.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace {

using namespace dlgids;
using namespace highratethreshold;

constexpr char kName[] = "Bluetooth EDR Sensitivity";

class ThresholdWindowTest : public windowtest::ProgramWindowTest {
protected:
    ThresholdWindowTest() : ProgramWindowTest("telvano-edrsensitivity") {}
};

std::string TextOf(wxDialog& dialog, int id) {
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id));
    return edit ? edit->GetValue().utf8_string() : "(none)";
}

TEST_F(ThresholdWindowTest, TheModeChosenInTheEditorReachesTheLastConfiguration) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay());
    ASSERT_TRUE(CopySampleFolder());
    Start();
    // The start-up work loads the last sequence first; the editor starts afresh after it.
    ASSERT_TRUE(PumpUntil([this] { return App().m_SequenceNames.GetSize() > 0; }, windowtest::kHungMs));
    Pump(200);
    ConfigureNewItemInEditor(kName, {[](wxDialog& open) {
                                          EXPECT_EQ(open.GetTitle().utf8_string(), "BT EDR Sensitivity");
                                          EXPECT_EQ(TextOf(open, IDC_PACKETS), "2946");
                                          operatorhand::ChooseEntry(open, IDC_PACKET_TYPE, 0);
                                          operatorhand::ClickRadio(open, IDC_MODE[1]);
                                          operatorhand::Type(open, IDC_TX_LEVEL, "-61.5");
                                          return true;
                                      },
                                      [](wxDialog& open) {
                                          EXPECT_EQ(TextOf(open, IDC_PACKETS), "370371");
                                          EXPECT_TRUE(open.FindWindow(IDC_RX_FREQUENCY[2])->IsEnabled());
                                          operatorhand::ClickButton(open, IDOK);
                                          return true;
                                      }});
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);

    CTelvanoApp reader;
    ASSERT_TRUE(CloseAndLoadLastConfiguration(reader));
    ASSERT_EQ(reader.m_SequenceNames.GetSize(), 1);
    EXPECT_STREQ(reader.m_SequenceNames[0].c_str(), kName);
    const auto* kept = static_cast<const HighrateThresholdParam*>(reader.m_SequenceParams[0]);
    EXPECT_EQ(kept->nPacketType, 0);
    EXPECT_EQ(kept->nMeasurementMode, kFloorPerformance);
    EXPECT_EQ(kept->dTxLevel, -61.5);
    EXPECT_EQ(kept->nDirtyTransmitter, 0);
    EXPECT_EQ(kept->dwPackets, 370371u);
    EXPECT_EQ(kept->dwEarlyExitPackets, 18519u);
    EXPECT_EQ(kept->dwNumberOfBits, 370371u * 432u);
}

}  // namespace
