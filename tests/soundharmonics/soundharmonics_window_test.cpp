// The audio THD item in the program under a real display (Xvfb in CI): its
// configuration dialog on screen, opened through the item's configuration
// and worked by the operator's hand, the entry then reaching the last
// configuration the program keeps when it closes; and the audio sample
// sequence run to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/font.h>
#include <wx/statbox.h>

#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "items/audio/SoundHarmonics/SoundHarmonicsBlocks.h"
#include "items/audio/SoundHarmonics/SoundHarmonicsResources.h"
#include "kitbase/TestItems.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

constexpr char kName[] = "Audio THD Test (Secondary Channel)";

class SoundHarmonicsWindowTest : public windowtest::ProgramWindowTest {
protected:
    SoundHarmonicsWindowTest() : ProgramWindowTest("telvano-thd") {}
};

TEST_F(SoundHarmonicsWindowTest, TheFrequencyTypedInTheDialogReachesTheLastConfiguration) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay());
    ASSERT_TRUE(CopySampleFolder());
    Start();
    // The start-up work loads the last sequence first.
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    CTelvanoApp& model = App();
    TestItems* item = model.FindTestItem(kName);
    ASSERT_NE(item, nullptr);

    void* block = std::calloc(1, static_cast<size_t>(item->GetInitParamSize()));
    ASSERT_NE(block, nullptr);
    item->LoadDefaults(block);
    std::vector<std::string> seen;
    {
        int band = -1;
        int below = -1;
        operatorhand::OperatorHand hand(soundharmonics::IDC_OK, [&](wxDialog& dialog) {
            seen.push_back(dialog.GetTitle().ToStdString());
            operatorhand::Type(dialog, soundharmonics::IDC_FREQUENCY, "2500");
            // OK and Cancel stand close under the last group, and the
            // window ends close under them: no empty band.
            int groupsEnd = 0;
            for (wxWindow* child : dialog.GetChildren())
                if (dynamic_cast<wxStaticBox*>(child)) groupsEnd = std::max(groupsEnd, child->GetRect().GetBottom());
            const wxRect ok = dialog.FindWindow(soundharmonics::IDC_OK)->GetRect();
            band = ok.GetTop() - groupsEnd;
            below = dialog.GetClientSize().y - ok.GetBottom();
        });
        item->ConfigureTest(block);
        EXPECT_EQ(hand.Answered(), std::vector<std::string>{"Audio THD Test Configuration (Secondary Channel)"});
        const int rowHeight = hand.Answered().empty() ? 0 : 3 * wxNORMAL_FONT->GetPixelSize().y;
        EXPECT_GT(band, 0);
        EXPECT_LE(band, rowHeight) << "an empty band above OK and Cancel";
        EXPECT_LE(below, rowHeight);
    }
    const auto* p = static_cast<const SoundHarmonicsParam*>(block);
    EXPECT_EQ(p->dFrequency, 2500.0);
    EXPECT_EQ(p->dwSelectedHarmonics, 127u);
    const int entry = model.m_SequenceNames.GetSize();
    model.m_SequenceNames.Add(CString(kName));
    model.m_SequenceParams.Add(block);

    // The program closes and keeps its configuration.
    CTelvanoApp reader;
    ASSERT_TRUE(CloseAndLoadLastConfiguration(reader));
    ASSERT_EQ(reader.m_SequenceNames.GetSize(), entry + 1);
    EXPECT_STREQ(reader.m_SequenceNames[entry].c_str(), kName);
    const auto* kept = static_cast<const SoundHarmonicsParam*>(reader.m_SequenceParams[entry]);
    EXPECT_EQ(kept->dFrequency, 2500.0);
    EXPECT_EQ(kept->dwSelectedHarmonics, 127u);
}

// The program itself, in a copy of the sample start-up folder: the audio
// sample sequence runs to its end in demo mode, its report is saved and
// the program closes itself.
TEST_F(SoundHarmonicsWindowTest, AutostartRunsTheAudioSampleSequenceToItsEnd) {
    ASSERT_TRUE(CopySampleFolder());
    ASSERT_TRUE(RunProgram("-o=Audio.SEQ -autostart"));
    size_t reports = 0;
    for (const auto& entry : fs::recursive_directory_iterator(m_folder / "AUTOSAVE"))
        reports += entry.path().extension() == ".MRP";
    EXPECT_EQ(reports, 1u);
}

}  // namespace
