// A plug-in in the start-up folder built for another version of the
// program, in the window: a sequence named at the start that holds its item
// loads up to it, the operator reads which plug-in file is to be rebuilt,
// the question whether to write the sequence file without the items left
// out takes a Return for No, the file stays as it was, and the run asked for
// with "-autostart" does not start with the shorter sequence: its message
// says to mend the plug-in file, whether the sequence came from a file
// named by -o= or from the last session's Telvano.cfg.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "app/engine/files/FailedLoadingDialog.h"
#include "app/engine/run/RunStatus.h"
#include "platform/profile.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kBinaryHeaderSize = 29;

std::string Int32(uint32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    return bytes;
}

uint32_t Int32At(const std::string& bytes, size_t at) {
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes.at(at + static_cast<size_t>(i)));
    return value;
}

// Where the first record of a binary sequence file ends.
size_t FirstRecordEnd(const std::string& file) {
    size_t at = kBinaryHeaderSize;
    at += 4 + Int32At(file, at);
    return at + 4 + Int32At(file, at);
}

class SkippedPlugin : public windowtest::ProgramWindowTest {
protected:
    SkippedPlugin() : ProgramWindowTest("telvano-skipped-plugin") {}
    void TearDown() override {
        m_hand.reset();
        ProgramWindowTest::TearDown();
    }

    // The plug-in built for another version in the start-up folder, and
    // the demo sequence with its item after its first step.
    std::string InstallPlugInAndItsSequence() {
        fs::copy_file(fs::path(FIXTURE_DIR) / "OtherLayout.so", Plugin());
        const std::string demo = windowtest::ReadFile(m_folder / "Demo.SEQ");
        const size_t first = FirstRecordEnd(demo);
        return demo.substr(0, first) + Int32(static_cast<uint32_t>(kItem.size())) + kItem + Int32(32) +
               std::string(32, '\0') + demo.substr(first);
    }
    fs::path Plugin() const { return m_folder / "OtherLayout.so"; }
    std::string Rebuild() const {
        return "The plug-in " + Plugin().string() +
               " was not loaded: it was built for another version of the program and must be rebuilt.";
    }
    // The message that the run asked for is not started: the plug-in file,
    // not the sequence file, is to be mended.
    std::string NotStarted(const fs::path& file) const {
        return "The sequence file " + file.string() +
               " was loaded only in part: it names an item of a plug-in file that was left out, so the run is not "
               "started.\nRebuild or replace that plug-in file, or start the run yourself.\n" +
               Rebuild();
    }

    const std::string kItem = "Test Other Layout";
    std::unique_ptr<operatorhand::OperatorHand> m_hand;
};

}  // namespace

TEST_F(SkippedPlugin, ASequenceNamingItsItemNamesThePlugInAndAReturnKeepsTheFile) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
    ASSERT_TRUE(CopySampleFolder());
    const std::string line = InstallPlugInAndItsSequence();
    const std::string& name = kItem;
    WriteFile("Line.SEQ", line);

    Start({"-o=Line.SEQ", "-autostart"});
    // The operator's hand: a Return once the question has the keyboard.
    std::string deleted;
    bool startedUp = false;
    const bool pressed = operatorhand::ActOnceItHasTheKeyboard(
        [&] { startedUp = PumpUntilStartupWorkDone() && PumpUntil([] { return !operatorhand::OpenModalDialog(); }); },
        [&] {
            wxDialog* open = operatorhand::OpenModalDialog();
            auto* list = open ? dynamic_cast<wxTextCtrl*>(open->FindWindow(IDC_DELETED_ITEMS)) : nullptr;
            if (list) deleted = list->GetValue().utf8_string();
            operatorhand::PressKey(WXK_RETURN);
        },
        IDCANCEL, windowtest::kHungMs);
    ASSERT_TRUE(startedUp);
    EXPECT_TRUE(pressed);

    CTelvanoApp& model = App();
    EXPECT_EQ(model.m_SequenceNames.GetSize(), 1);
    EXPECT_NE(deleted.find(name), std::string::npos) << deleted;
    EXPECT_TRUE(std::any_of(m_boxes.begin(), m_boxes.end(),
                            [&](const std::string& box) {
                                return box.find("unknown item \"" + name + "\"") != std::string::npos &&
                                       box.ends_with('\n' + Rebuild());
                            }))
        << ::testing::PrintToString(m_boxes);
    ASSERT_FALSE(m_boxes.empty());
    EXPECT_EQ(m_boxes.back(), NotStarted(m_folder / "Line.SEQ"));
    // Answered No: the file holds every record still.
    EXPECT_TRUE(windowtest::ReadFile(m_folder / "Line.SEQ") == line) << "the sequence file was written again";
    Pump(500);
    EXPECT_EQ(model.m_nRunStatus, RUN_IDLE);
}

// The same sequence as the last session left it in Telvano.cfg, changed
// after the last sequence file: a run asked for does not start with the
// part of it that loaded either, and the message names the plug-in file.
TEST_F(SkippedPlugin, TheLastSessionsSequenceNamingItsItemStartsNoRunAndNamesThePlugIn) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
    ASSERT_TRUE(CopySampleFolder());
    const std::string line = InstallPlugInAndItsSequence();
    WriteFile("Telvano.cfg", line);
    const std::string ini = (m_folder / "Telvano.ini").string();
    ASSERT_TRUE(platform::WritePrivateProfileString("Application Settings", "Last Sequence Dirty Flag", "1",
                                                    ini.c_str()));
    // Start-up asks about the items left out before the window shows.
    m_atToolkitStart = [this] { m_hand = std::make_unique<operatorhand::OperatorHand>(IDNO); };
    Start({"-autostart"});
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    Pump(500);
    CTelvanoApp& model = App();
    EXPECT_EQ(model.m_pSequencerThread, nullptr) << "a run started";
    EXPECT_EQ(model.m_nRunStatus, RUN_IDLE);
    EXPECT_EQ(model.m_SequenceNames.GetSize(), 1);
    ASSERT_EQ(m_hand->Answered().size(), 1u);
    const fs::path config = m_folder / "Telvano.cfg";
    EXPECT_EQ(m_boxes, (std::vector<std::string>{"The sequence file " + config.string() +
                                                     " was loaded only up to record 2: unknown item \"" + kItem +
                                                     "\".\nThe records from there on are listed among the deleted "
                                                     "items.\n" +
                                                     Rebuild(),
                                                 NotStarted(config)}));
    EXPECT_TRUE(m_frame->IsShown());
    EXPECT_TRUE(windowtest::ReadFile(config) == line) << "Telvano.cfg was written again";
}
