// The C/I performance item in the program under a real display (Xvfb in
// CI): the operator adds it to the sequence in the sequence editor, opens
// its configuration from there, names the generator, sets an image offset
// and the detail box; the block reaches the configuration the program
// keeps when it closes.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "items/lowenergy/LowInterferer/LowInterfererBlocks.h"
#include "items/lowenergy/LowInterferer/LowInterfererResources.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace {

using namespace lowinterferer;

constexpr char kName[] = "Bluetooth Low Energy C/I Performance";

class LowInterfererWindowTest : public windowtest::ProgramWindowTest {
protected:
    LowInterfererWindowTest() : ProgramWindowTest("telvano-lowci") {}
};

std::string TextOf(wxDialog& dialog, int id) {
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id));
    return edit ? edit->GetValue().utf8_string() : "(none)";
}

TEST_F(LowInterfererWindowTest, TheGeneratorNamedInTheEditorReachesTheLastConfiguration) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay());
    ASSERT_TRUE(CopySampleFolder());
    Start();
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    ConfigureNewItemInEditor(kName, {[](wxDialog& open) {
                                 EXPECT_EQ(open.GetTitle().utf8_string(),
                                           "Bluetooth LE - C/I Performance - Configuration");
                                 EXPECT_EQ(TextOf(open, IDC_DEVICE_NAME), "Rostel");
                                 EXPECT_EQ(TextOf(open, IDC_PAYLOAD_LENGTH), "37");
                                 operatorhand::Type(open, IDC_DEVICE_NAME, "Dorvel");
                                 operatorhand::Type(open, IDC_IMAGE_2, "-4");
                                 operatorhand::ClickCheckBox(open, IDC_SHOW_DETAILS);
                                 operatorhand::ClickButton(open, IDOK);
                                 return true;
                             }});
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);

    CTelvanoApp reader;
    ASSERT_TRUE(CloseAndLoadLastConfiguration(reader));
    ASSERT_EQ(reader.m_SequenceNames.GetSize(), 1);
    EXPECT_STREQ(reader.m_SequenceNames[0].c_str(), kName);
    const auto* kept = static_cast<const LowInterfererParam*>(reader.m_SequenceParams[0]);
    EXPECT_STREQ(kept->szDeviceName, "Dorvel");
    EXPECT_EQ(kept->anImageFrequency[1], -4);
    EXPECT_EQ(kept->anImageFrequency[0], 1);
    EXPECT_EQ(kept->bShowDetails, 1);
}

}  // namespace
