// Saves over the files the demo run's autosave wrote, their names in upper
// case, with a name typed in the window's file dialog in another case or
// without its extension: each save asks before it replaces the file, and a
// Return keeps it.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/engine/run/TelvanoApp.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/report/TelvanoView.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

using windowtest::ReadFile;

class SaveQuestion : public windowtest::ProgramWindowTest {
protected:
    SaveQuestion() : ProgramWindowTest("telvano-save-question") {}
};

}  // namespace

TEST_F(SaveQuestion, ASaveOverAnAutosavedFileAsksAndAReturnKeepsIt) {
    ASSERT_EQ(RunDemoProgram(), 0);
    const fs::path autosave = m_folder / "AUTOSAVE";
    ASSERT_TRUE(fs::exists(autosave / "P_00000001.MRP"));
    ASSERT_TRUE(fs::exists(autosave / "P_00000001.TXT"));
    Start();
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    ASSERT_TRUE(App().m_Document.OnOpenDocument((autosave / "P_00000001.MRP").string().c_str()));
    m_frame->m_pView->Refresh();
    m_frame->m_pView->Update();
    Pump(300);

    const struct {
        const char* what;
        int command;
        fs::path typed;
        fs::path existing;
    } cases[] = {
        {"report typed without its extension", ID_FILE_SAVE_AS, autosave / "P_00000001", autosave / "P_00000001.MRP"},
        {"report typed in lower case", ID_FILE_SAVE_AS, autosave / "p_00000001.mrp", autosave / "P_00000001.MRP"},
        {"text export typed in lower case", ID_EXPORT_TEXT, autosave / "P_00000001.txt", autosave / "P_00000001.TXT"},
        {"sequence typed in lower case", ID_SEQUENCE_SAVE, m_folder / "demo", m_folder / "Demo.SEQ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = ReadFile(c.existing);
        const std::vector<std::string> filesBefore = [&] {
            std::vector<std::string> names;
            for (const auto& entry : fs::directory_iterator(c.existing.parent_path()))
                names.push_back(entry.path().filename().string());
            return names;
        }();
        const SaveAttempt attempt = TypeNameAndReturn(c.command, c.typed);
        EXPECT_EQ(attempt.shown, 2);
        ASSERT_EQ(attempt.asked.size(), 1u);
        EXPECT_EQ(attempt.asked[0],
                  "The file " + c.existing.string() + " already exists.\nDo you want to replace it?");
        EXPECT_EQ(attempt.styles[0] & platform::MB_TYPEMASK, platform::MB_YESNO);
        EXPECT_EQ(ReadFile(c.existing), before);
        std::vector<std::string> filesAfter;
        for (const auto& entry : fs::directory_iterator(c.existing.parent_path()))
            filesAfter.push_back(entry.path().filename().string());
        EXPECT_EQ(filesAfter.size(), filesBefore.size());
    }
}
