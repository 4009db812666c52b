// A demo run in the program's window of a sequence with a call set up and
// the echo test: the echo test asks the operator in its own dialog, the
// operator's hand answers "Yes", and the report shows the echo passed.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <wx/dialog.h>
#include <wx/font.h>

#include "app/engine/run/RunStatus.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/run/RunControlIds.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/report/TelvanoView.h"
#include "items/audio/LoopbackVoice/LoopbackVoiceBlocks.h"
#include "items/audio/LoopbackVoice/LoopbackVoiceResources.h"
#include "kitbase/TestItems.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace {

class EchoRunWindowTest : public windowtest::ProgramWindowTest {
protected:
    EchoRunWindowTest() : ProgramWindowTest("telvano-echo") {}
};

TEST_F(EchoRunWindowTest, TheOperatorsYesInTheEchoDialogPassesTheEchoInTheReport) {
    InstallPluginsAndDemoSequence();
    WriteFile("Telvano.ini", "[Remote]\nDemo=1\nInstalled GPIB Card=0\n[Application Settings]\nLanguage=1\n");
    Start();
    ASSERT_TRUE(PumpUntilStartupWorkDone());  // the frame's start-up work, which would load the last sequence again
    CTelvanoApp& model = App();
    ASSERT_EQ(model.m_pSettings->m_bDemo, 1);
    model.FreeSequence();
    const std::vector<const char*> names = {"Basic Initializing", "Bluetooth Call Setup", "Bluetooth Echo Test",
                                            "Test End"};
    for (const char* name : names) {
        TestItems* item = model.FindTestItem(name);
        ASSERT_NE(item, nullptr) << name;
        void* block = std::calloc(1, static_cast<size_t>(item->GetInitParamSize()));
        ASSERT_NE(block, nullptr);
        item->LoadDefaults(block);
        model.m_SequenceNames.Add(name);
        model.m_SequenceParams.Add(block);
    }

    // "Yes" in the echo dialog, "Proceed" in Test End's information dialog:
    // both are the dialogs' OK.
    bool questionBold = false;
    bool questionUnderlined = false;
    operatorhand::OperatorHand hand(IDOK, [&](wxDialog& open) {
        if (wxWindow* question = open.FindWindow(loopbackvoice::IDC_QUESTION)) {
            questionBold = question->GetFont().GetWeight() == wxFONTWEIGHT_BOLD;
            questionUnderlined = question->GetFont().GetUnderlined();
        }
    });
    ChooseCommand(ID_RUN_START);
    ASSERT_TRUE(PumpUntilRunEnds());
    model.WaitForRunEnd();
    Pump(300);

    EXPECT_EQ(hand.Answered(), (std::vector<std::string>{"BT Echotest - User Input", "Info Dialog"}));
    EXPECT_TRUE(questionBold);
    EXPECT_TRUE(questionUnderlined);
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    const CTelvanoDoc& report = model.m_Document;
    ASSERT_EQ(report.GetStepCount(), 4);
    ASSERT_EQ(report.ItemNames()[2], "Bluetooth Echo Test");
    const auto* echo = static_cast<const LoopbackVoiceMeas*>(report.m_ItemMeasData[2]);
    EXPECT_EQ(echo->bEchoExecuted, 1);
    EXPECT_EQ(echo->bEchoPassed, 1);
    EXPECT_EQ(echo->bAutoClosed, 0);

    // The report the window shows, as its text export writes it.
    App().m_strExportFile = (m_folder / "report.TXT").string().c_str();
    ASSERT_TRUE(m_frame->m_pView->ExportTo(ExportTarget::Text));
    const std::string text = windowtest::ReadFile(m_folder / "report.TXT");
    std::istringstream lines(text);
    std::string echoLine;
    for (std::string line; std::getline(lines, line);)
        if (line.find("Echotest") != std::string::npos) echoLine = line;
    ASSERT_FALSE(echoLine.empty()) << text;
    EXPECT_EQ(echoLine.substr(echoLine.rfind('\t') + 1), "Passed") << echoLine;
    EXPECT_EQ(text.find("(dialog automatically closed)"), std::string::npos);
}

}  // namespace
