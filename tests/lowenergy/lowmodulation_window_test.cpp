// The low-energy modulation items in the program under a real display
// (Xvfb in CI): the operator adds each to the sequence in the sequence
// editor, opens its configuration from there, changes values, shows the
// hidden skip box with Ctrl+Tab and ticks it; the block reaches the
// configuration the program keeps when it closes.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "app/engine/app/TelvanoApp.h"
#include "items/lowenergy/LowCarrierWander/LowCarrierWanderBlocks.h"
#include "items/lowenergy/LowCarrierWander/LowCarrierWanderResources.h"
#include "items/lowenergy/LowDeviation/LowDeviationBlocks.h"
#include "items/lowenergy/LowDeviation/LowDeviationResources.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace {

class LowModulationWindowTest : public windowtest::ProgramWindowTest {
protected:
    LowModulationWindowTest() : ProgramWindowTest("telvano-lemodulation") {}

    // The program started on a copy of the sample folder, its start-up work
    // done (it loads the last sequence; the editor starts afresh after it).
    void StartProgram() {
        ASSERT_TRUE(windowtest::UsePrivateDisplay());
        ASSERT_TRUE(CopySampleFolder());
        Start();
        ASSERT_TRUE(PumpUntil([this] { return App().m_SequenceNames.GetSize() > 0; }, windowtest::kHungMs));
        Pump(200);
    }

    // The first entry of the configuration the program keeps when it closes.
    template <class Param>
    Param KeptBlock(const char* name) {
        CTelvanoApp reader;
        EXPECT_TRUE(CloseAndLoadLastConfiguration(reader));
        EXPECT_EQ(reader.m_SequenceNames.GetSize(), 1);
        if (reader.m_SequenceNames.GetSize() < 1) return Param{};
        EXPECT_STREQ(reader.m_SequenceNames[0].c_str(), name);
        return *static_cast<const Param*>(reader.m_SequenceParams[0]);
    }
};

std::string TextOf(wxDialog& dialog, int id) {
    auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(id));
    return edit ? edit->GetValue().utf8_string() : "(none)";
}

TEST_F(LowModulationWindowTest, FrequencyOffsetAndDriftFromTheEditor) {
    StartProgram();
    using namespace lowcarrierwander;
    constexpr char kName[] = "Bluetooth Low Energy Frequency Offset & Drift";
    ConfigureNewItemInEditor(
        kName, {[](wxDialog& open) {
                    EXPECT_EQ(open.GetTitle().utf8_string(), "Bluetooth LE - Frequency Offset and Drift - Configuration");
                    EXPECT_EQ(TextOf(open, IDC_PAYLOAD_LENGTH), "37");
                    EXPECT_FALSE(open.FindWindow(IDC_SKIP_TEST)->IsShown());
                    operatorhand::Type(open, IDC_CHANNEL_3, "25");
                    operatorhand::Type(open, IDC_DRIFT_RATE_UPP, "12.5");
                    EXPECT_TRUE(operatorhand::PressKeyInDialog(open, WXK_TAB, true));
                    return true;
                },
                [](wxDialog& open) {
                    if (!open.FindWindow(IDC_SKIP_TEST)->IsShown()) return false;
                    operatorhand::ClickCheckBox(open, IDC_SKIP_TEST);
                    operatorhand::ClickButton(open, IDOK);
                    return true;
                }});
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    const auto kept = KeptBlock<LowCarrierWanderParam>(kName);
    EXPECT_EQ(kept.adwTxFrequency[2], 25u);
    EXPECT_EQ(kept.aLimit[RESULT_DRIFT_RATE].dUpp, 12.5);
    EXPECT_EQ(kept.aLimit[RESULT_DRIFT_RATE].dLow, -20.0);
    EXPECT_EQ(kept.bSkipTest, 1);
}

TEST_F(LowModulationWindowTest, ModulationCharacteristicsFromTheEditor) {
    StartProgram();
    using namespace lowdeviation;
    constexpr char kName[] = "Bluetooth Low Energy Modulation Characteristics";
    ConfigureNewItemInEditor(
        kName, {[](wxDialog& open) {
                    EXPECT_EQ(open.GetTitle().utf8_string(), "Bluetooth LE - Modulation Characteristics - Configuration");
                    EXPECT_EQ(TextOf(open, IDC_THRESHOLD), "99.9");
                    operatorhand::Type(open, IDC_DELTA_LIMIT, "0.85");
                    operatorhand::Type(open, IDC_PAYLOAD_LENGTH, "200");
                    operatorhand::ClickButton(open, IDOK);
                    return true;
                }});
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    const auto kept = KeptBlock<LowDeviationParam>(kName);
    EXPECT_EQ(kept.dDeltaLimit, 0.85);
    EXPECT_EQ(kept.dwPayloadLength, 200u);
    EXPECT_EQ(kept.dLimitF2, 185.0);
    EXPECT_EQ(kept.bSkipTest, 0);
}

}  // namespace
