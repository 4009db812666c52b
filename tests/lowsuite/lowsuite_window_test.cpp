// The low-energy test set in the program under a real display (Xvfb in
// CI): the operator adds it to the sequence in the sequence editor, opens
// its configuration from there, opens the limit and graphic settings,
// changes one limit and confirms both dialogs; exactly that field differs
// from the defaults in the configuration the program keeps when it closes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "app/engine/app/TelvanoApp.h"
#include "items/combined/Lowsuite/LowsuiteBlocks.h"
#include "items/combined/Lowsuite/LowsuiteDialogIds.h"
#include "kitbase/TestItems.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace {

using namespace lowsuite;

constexpr char kName[] = "Bluetooth Low Energy Testset";
constexpr char kConfiguration[] = "Bluetooth LE - Test Set - Configuration";
constexpr char kLimits[] = "Bluetooth LE - TS - Limit / Graphic Settings";

class LowsuiteWindowTest : public windowtest::ProgramWindowTest {
protected:
    LowsuiteWindowTest() : ProgramWindowTest("telvano-letestset") {}
};

std::string Title(wxDialog& dialog) { return dialog.GetTitle().utf8_string(); }

std::string TextOf(wxDialog& dialog, int id) {
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id));
    return edit ? edit->GetValue().utf8_string() : "(none)";
}

TEST_F(LowsuiteWindowTest, TheLimitEditedInTheSettingsAloneReachesTheLastConfiguration) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay());
    ASSERT_TRUE(CopySampleFolder());
    Start();
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    ConfigureNewItemInEditor(kName, {[](wxDialog& open) {
                                          if (Title(open) != kConfiguration) return false;
                                          EXPECT_EQ(TextOf(open, IDC_PAYLOAD_LENGTH), "37");
                                          EXPECT_FALSE(open.FindWindow(IDC_SKIP_TEST)->IsShown());
                                          // As a click arrives, outside the hand's own tick, so
                                          // the hand reaches the dialog it opens.
                                          open.CallAfter([&open] { operatorhand::ClickButton(open, IDC_LIMITS); });
                                          return true;
                                      },
                                      [](wxDialog& open) {
                                          if (Title(open) != kLimits) return false;
                                          EXPECT_EQ(TextOf(open, IDC_NOM_POW_UPP), "10");
                                          operatorhand::Type(open, IDC_NOM_POW_UPP, "12.5");
                                          operatorhand::ClickButton(open, IDOK);
                                          return true;
                                      },
                                      [](wxDialog& open) {
                                          if (Title(open) != kConfiguration) return false;
                                          operatorhand::ClickButton(open, IDOK);
                                          return true;
                                      }});
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);

    CTelvanoApp reader;
    ASSERT_TRUE(CloseAndLoadLastConfiguration(reader));
    ASSERT_EQ(reader.m_SequenceNames.GetSize(), 1);
    EXPECT_STREQ(reader.m_SequenceNames[0].c_str(), kName);
    TestItems* item = reader.FindTestItem(kName);
    ASSERT_NE(item, nullptr);
    // The block as the editor makes it: cleared, then the defaults.
    std::unique_ptr<void, decltype(&std::free)> expected(std::calloc(1, sizeof(LowsuiteParams)), &std::free);
    ASSERT_NE(expected, nullptr);
    item->LoadDefaults(expected.get());
    auto& e = *static_cast<LowsuiteParams*>(expected.get());
    e.dNomPowUpp = 12.5;
    const auto& kept = *static_cast<const LowsuiteParams*>(reader.m_SequenceParams[0]);
    EXPECT_EQ(kept.dNomPowUpp, 12.5);
    EXPECT_EQ(std::memcmp(&kept, &e, sizeof e), 0) << "only the edited limit changes";
}

}  // namespace
