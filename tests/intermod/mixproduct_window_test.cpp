// The intermodulation test item in the program under a real display (Xvfb
// in CI): the operator adds it to the sequence in the sequence editor, opens
// its configuration from there, chooses DH5 and names the second device
// with its check box left clear; the block with the packets and bits the
// dialog computed reaches the configuration the program keeps when it closes.
#include <gtest/gtest.h>

#include <cstring>

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "items/br/MixproductResilience/MixproductResilienceBlocks.h"
#include "items/br/MixproductResilience/MixproductResilienceResources.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace {

using namespace mixproductresilience;

constexpr char kName[] = "Bluetooth Intermodulation Performance";

class MixproductWindowTest : public windowtest::ProgramWindowTest {
protected:
    MixproductWindowTest() : ProgramWindowTest("telvano-intermod") {}
};

std::string TextOf(wxDialog& dialog, int id) {
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id));
    return edit ? edit->GetValue().utf8_string() : "(none)";
}

TEST_F(MixproductWindowTest, DH5AndTheSecondNameChosenInTheEditorReachTheLastConfiguration) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay());
    ASSERT_TRUE(CopySampleFolder());
    Start();
    // The start-up work loads the last sequence first; the editor starts afresh after it.
    ASSERT_TRUE(PumpUntil([this] { return App().m_SequenceNames.GetSize() > 0; }, windowtest::kHungMs));
    Pump(200);
    ConfigureNewItemInEditor(kName, {[](wxDialog& open) {
                                          EXPECT_EQ(open.GetTitle().utf8_string(), "BT Intermodulation Performance");
                                          EXPECT_EQ(TextOf(open, IDC_PACKETS), "7408");
                                          operatorhand::ChooseEntry(open, IDC_PACKET_TYPE, 2);
                                          operatorhand::Type(open, IDC_DEVICE_NAME_2, "Kelda");
                                          return true;
                                      },
                                      [](wxDialog& open) {
                                          EXPECT_EQ(TextOf(open, IDC_PACKETS), "590");
                                          EXPECT_EQ(TextOf(open, IDC_BITS), std::to_string(590 * 2712));
                                          auto* box = dynamic_cast<wxCheckBox*>(open.FindWindow(IDC_ENABLE_DEVICE_2));
                                          EXPECT_TRUE(box && !box->GetValue());
                                          operatorhand::ClickButton(open, IDOK);
                                          return true;
                                      }});
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);

    CTelvanoApp reader;
    ASSERT_TRUE(CloseAndLoadLastConfiguration(reader));
    ASSERT_EQ(reader.m_SequenceNames.GetSize(), 1);
    EXPECT_STREQ(reader.m_SequenceNames[0].c_str(), kName);
    const auto* kept = static_cast<const MixproductResilienceParam*>(reader.m_SequenceParams[0]);
    EXPECT_EQ(kept->nPacketType, 2);
    EXPECT_EQ(kept->dwPackets, 590u);
    EXPECT_EQ(kept->dwBits, 590u * 2712u);
    EXPECT_EQ(kept->bEnableDevice2, 0);
    EXPECT_STREQ(kept->szDeviceName2, "Kelda");
    EXPECT_STREQ(kept->szDeviceName1, "Dorvel");
}

}  // namespace
