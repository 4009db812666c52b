// A plug-in in the start-up folder built for another version of the
// program, in the window: a sequence named at the start that holds its item
// loads up to it, the operator reads which plug-in file is to be rebuilt,
// the question whether to write the sequence file without the items left
// out takes a Return for No, the file stays as it was, and the run asked for
// with "-autostart" does not start with the shorter sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "app/engine/files/FailedLoadingDialog.h"
#include "app/engine/run/RunStatus.h"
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
};

}  // namespace

TEST_F(SkippedPlugin, ASequenceNamingItsItemNamesThePlugInAndAReturnKeepsTheFile) {
    ASSERT_TRUE(windowtest::UsePrivateDisplay(true));
    ASSERT_TRUE(CopySampleFolder());
    const fs::path plugin = m_folder / "OtherLayout.so";
    fs::copy_file(fs::path(FIXTURE_DIR) / "OtherLayout.so", plugin);
    // The demo sequence with the plug-in's item after its first step.
    const std::string demo = windowtest::ReadFile(m_folder / "Demo.SEQ");
    const size_t first = FirstRecordEnd(demo);
    const std::string name = "Test Other Layout";
    const std::string line = demo.substr(0, first) + Int32(static_cast<uint32_t>(name.size())) + name + Int32(32) +
                             std::string(32, '\0') + demo.substr(first);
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
    const std::string rebuild = "The plug-in " + plugin.string() +
                                " was not loaded: it was built for another version of the program and must be "
                                "rebuilt.";
    EXPECT_TRUE(std::any_of(m_boxes.begin(), m_boxes.end(),
                            [&](const std::string& box) {
                                return box.find("unknown item \"" + name + "\"") != std::string::npos &&
                                       box.ends_with("\n" + rebuild);
                            }))
        << ::testing::PrintToString(m_boxes);
    // Answered No: the file holds every record still.
    EXPECT_TRUE(windowtest::ReadFile(m_folder / "Line.SEQ") == line) << "the sequence file was written again";
    Pump(500);
    EXPECT_EQ(model.m_nRunStatus, RUN_IDLE);
}
