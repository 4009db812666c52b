// The EDR C/I item in the program under a real display (Xvfb in CI): the
// operator adds it to the sequence in the sequence editor, opens its
// configuration from there, chooses a packet type and types the packets and
// the generator's name; the block with the bits the dialog computed reaches
// the configuration the program keeps when it closes.
#include <gtest/gtest.h>

#include <wx/dialog.h>

#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "items/edr/HighrateInterferer/HighrateInterfererBlocks.h"
#include "items/edr/HighrateInterferer/HighrateInterfererResources.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace {

using namespace highrateinterferer;

constexpr char kName[] = "Bluetooth EDR CI Performance";

class InterfererWindowTest : public windowtest::ProgramWindowTest {
protected:
    InterfererWindowTest() : ProgramWindowTest("telvano-edrci") {}
};

TEST_F(InterfererWindowTest, TheSettingsTypedInTheEditorReachTheLastConfiguration) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay());
    ASSERT_TRUE(CopySampleFolder());
    Start();
    // The start-up work loads the last sequence first; the editor starts afresh after it.
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    ConfigureNewItemInEditor(kName, {[](wxDialog& open) {
                                          EXPECT_EQ(open.GetTitle().utf8_string(), "BT EDR C/I Performance");
                                          EXPECT_EQ(operatorhand::EditText(open, IDC_PACKETS), "295");
                                          operatorhand::ChooseEntry(open, IDC_PACKET_TYPE, 5);
                                          return true;
                                      },
                                      [](wxDialog& open) {
                                          if (operatorhand::EditText(open, IDC_PACKETS) != "196") return false;
                                          operatorhand::Type(open, IDC_PACKETS, "200");
                                          operatorhand::Type(open, IDC_DEVICE_NAME, "Tavrin");
                                          return true;
                                      },
                                      [](wxDialog& open) {
                                          if (operatorhand::EditText(open, IDC_NUMBER_OF_BITS) != "1633600") return false;
                                          operatorhand::ClickButton(open, IDOK);
                                          return true;
                                      }});
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);

    CTelvanoApp reader;
    ASSERT_TRUE(CloseAndLoadLastConfiguration(reader));
    ASSERT_EQ(reader.m_SequenceNames.GetSize(), 1);
    EXPECT_STREQ(reader.m_SequenceNames[0].c_str(), kName);
    const auto* kept = static_cast<const HighrateInterfererParam*>(reader.m_SequenceParams[0]);
    EXPECT_EQ(kept->nPacketType, 5);
    EXPECT_EQ(kept->dwPackets, 200u);
    EXPECT_EQ(kept->dwNumberOfBits, 1633600u);
    EXPECT_STREQ(kept->szDeviceName, "Tavrin");
    EXPECT_EQ(kept->nImageFrequency, 1);
}

}  // namespace
