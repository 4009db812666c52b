// The in-band emissions item in the program under a real display (Xvfb in
// CI): the operator adds it to the sequence in the sequence editor, opens
// its configuration from there, chooses full band over typed channels and
// the second device type, and leaves a sweep count that is rounded; the
// block reaches the configuration the program keeps when it closes.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/frame/Telvano.h"
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageBlocks.h"
#include "items/lowenergy/LowChannelLeakage/LowChannelLeakageResources.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace {

using namespace lowchannelleakage;

constexpr char kName[] = "Bluetooth Low Energy In-Band Emissions";

class LowChannelLeakageWindowTest : public windowtest::ProgramWindowTest {
protected:
    LowChannelLeakageWindowTest() : ProgramWindowTest("telvano-inband") {}
};

std::string TextOf(wxDialog& dialog, int id) {
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id));
    return edit ? edit->GetValue().utf8_string() : "(none)";
}

TEST_F(LowChannelLeakageWindowTest, FullBandChosenInTheEditorReachesTheLastConfiguration) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay());
    ASSERT_TRUE(CopySampleFolder());
    Start();
    // The start-up work loads the last sequence first; the editor starts afresh after it.
    ASSERT_TRUE(PumpUntil([this] { return App().m_SequenceNames.GetSize() > 0; }, windowtest::kHungMs));
    Pump(200);
    ConfigureNewItemInEditor(
        kName, {[](wxDialog& open) {
                    EXPECT_EQ(open.GetTitle().utf8_string(), "Bluetooth LE - In-Band Emission - Configuration");
                    EXPECT_FALSE(open.FindWindow(IDC_DEVICE_TYPE_1)->IsEnabled());
                    operatorhand::Type(open, IDC_CHANNEL_1, "5");
                    operatorhand::Type(open, IDC_CHANNEL_2, "20");
                    operatorhand::Type(open, IDC_CHANNEL_3, "30");
                    operatorhand::ClickCheckBox(open, IDC_ALL_CHANNELS);
                    return true;
                },
                [](wxDialog& open) {
                    // The device type follows the box.
                    if (!open.FindWindow(IDC_DEVICE_TYPE_1)->IsEnabled()) return false;
                    EXPECT_EQ(TextOf(open, IDC_CHANNEL_2), "19");
                    operatorhand::ClickRadio(open, IDC_DEVICE_TYPE_1);
                    operatorhand::Type(open, IDC_SWEEPS, "12");
                    operatorhand::LeaveControl(open, IDC_SWEEPS);
                    operatorhand::ClickCheckBox(open, IDC_GRAPHICS);
                    return true;
                },
                [](wxDialog& open) {
                    EXPECT_EQ(TextOf(open, IDC_CHANNEL_2), "12");
                    EXPECT_EQ(TextOf(open, IDC_SWEEPS), "10");
                    EXPECT_TRUE(open.FindWindow(IDC_SWEEPS_HINT)->IsShown());
                    operatorhand::ClickButton(open, IDOK);
                    return true;
                }});
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);

    CTelvanoApp reader;
    ASSERT_TRUE(CloseAndLoadLastConfiguration(reader));
    ASSERT_EQ(reader.m_SequenceNames.GetSize(), 1);
    EXPECT_STREQ(reader.m_SequenceNames[0].c_str(), kName);
    const auto* kept = static_cast<const LowChannelLeakageParam*>(reader.m_SequenceParams[0]);
    EXPECT_EQ(kept->bAllChannels, 1);
    EXPECT_EQ(kept->bDeviceType, 1);
    EXPECT_EQ(kept->adwTxFrequency[0], 0u);
    EXPECT_EQ(kept->adwTxFrequency[1], 12u);
    EXPECT_EQ(kept->adwTxFrequency[2], 39u);
    EXPECT_STREQ(kept->szReminder, "5;20;30");
    EXPECT_EQ(kept->dwSweeps, 10u);
    EXPECT_EQ(kept->bGraphicsSelected, 1);
}

}  // namespace
