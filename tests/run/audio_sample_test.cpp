// The sample start-up folder's audio sequence (Audio.SEQ) as its tool wrote
// it: the sub mode item puts the call into the audio sub mode before the
// audio items, and the sequence runs to its end through the sequencer.
#include <cstdlib>
#include <string>
#include <vector>

#include "items/link/ProfileModes/ProfileModesBlocks.h"
#include "tests/run/RunFixture.h"

using namespace runtest;

namespace {

class AudioSampleTest : public RunTest {
protected:
    AudioSampleTest() {
        const char* bin = std::getenv("TELVANO_BIN_DIR");
        const std::string folder = bin ? bin : "";
        std::snprintf(app.m_pSettings->m_szAppDirectory, sizeof app.m_pSettings->m_szAppDirectory, "%s",
                      folder.c_str());
        app.ScanTestItems();
        app.LoadSequence((folder + "/Audio.SEQ").c_str(), 0);
    }
    ~AudioSampleTest() override { ClosePlugins(); }
};

TEST_F(AudioSampleTest, TheSubModeItemEntersTheAudioSubModeBeforeTheAudioItems) {
    std::vector<std::string> names;
    for (int i = 0; i < app.m_SequenceNames.GetSize(); ++i) names.push_back(app.m_SequenceNames[i].str());
    ASSERT_EQ(names, (std::vector<std::string>{"Basic Initializing", "Bluetooth Call Setup", "Bluetooth SubMode",
                                               "Bluetooth Audio Test", "Audio THD Test (Secondary Channel)",
                                               "Bluetooth Call Release", "Test End"}));
    const auto* subMode = static_cast<const ProfileModesParam*>(app.m_SequenceParams[2]);
    EXPECT_EQ(subMode->nSubMode, profilemodes::SUBMODE_AUDIO);
    EXPECT_EQ(subMode->dwProfEndDelay, 2000u);

    RunToEnd();
    EXPECT_EQ(app.m_nRunStatus, RUN_IDLE);
    for (const auto& box : host.Boxes()) ADD_FAILURE() << box.text;
    EXPECT_EQ(app.m_pLink->m_nFailedCount, 0);
}

}  // namespace
