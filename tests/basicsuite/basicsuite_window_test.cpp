// The basic-rate test set in the program under a real display (Xvfb in
// CI): the operator adds it to the sequence in the sequence editor, opens
// its configuration from there, types the bursts, opens the limits and
// changes one, and confirms both; exactly those two fields differ from the
// defaults in the configuration the program keeps when it closes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include <wx/dialog.h>

#include "app/engine/app/TelvanoApp.h"
#include "items/combined/Basicsuite/BasicsuiteBlocks.h"
#include "items/combined/Basicsuite/BasicsuiteLayout.h"
#include "items/combined/Basicsuite/BasicsuiteResources.h"
#include "kitbase/TestItems.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace {

using namespace basicsuite;

constexpr char kName[] = "Bluetooth Test Set";
constexpr char kConfiguration[] = "Test Set Configuration";
constexpr char kLimits[] = "Test Set - Limits / Graphic Settings";

class BasicsuiteWindowTest : public windowtest::ProgramWindowTest {
protected:
    BasicsuiteWindowTest() : ProgramWindowTest("telvano-testset") {}
};

std::string Title(wxDialog& dialog) { return dialog.GetTitle().utf8_string(); }

TEST_F(BasicsuiteWindowTest, TheFieldsEditedInBothDialogsAloneReachTheLastConfiguration) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay());
    ASSERT_TRUE(CopySampleFolder());
    Start();
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    ConfigureNewItemInEditor(kName, {[](wxDialog& open) {
                                          if (Title(open) != kConfiguration) return false;
                                          operatorhand::Type(open, IDC_BURSTS, "25");
                                          // As a click arrives, outside the hand's own tick, so
                                          // the hand reaches the dialog it opens.
                                          open.CallAfter([&open] { operatorhand::ClickButton(open, IDC_LIMITS); });
                                          return true;
                                      },
                                      [](wxDialog& open) {
                                          if (Title(open) != kLimits) return false;
                                          operatorhand::Type(open, IDC_LIMIT_LOW[NominalPower], "-5.5");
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
    std::unique_ptr<void, decltype(&std::free)> expected(std::calloc(1, sizeof(BasicsuiteParams)), &std::free);
    ASSERT_NE(expected, nullptr);
    item->LoadDefaults(expected.get());
    auto& e = *static_cast<BasicsuiteParams*>(expected.get());
    e.dwAveraging = 25;
    e.dNominalPowerLow = -5.5;
    const auto& kept = *static_cast<const BasicsuiteParams*>(reader.m_SequenceParams[0]);
    EXPECT_EQ(kept.dwAveraging, 25u);
    EXPECT_EQ(kept.dNominalPowerLow, -5.5);
    EXPECT_EQ(std::memcmp(&kept, &e, sizeof e), 0) << "only the two edited fields change";
}

}  // namespace
