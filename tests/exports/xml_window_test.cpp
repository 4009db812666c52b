// The XML export in the program, under a real display: the demo run set to
// export its report as XML at the end writes the XML file, and the window's
// "To XML..." command, enabled, writes the same file for the report opened.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <wx/menu.h>

#include "app/engine/output/EndOfRunOutput.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/report/TelvanoView.h"
#include "platform/numbers.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace fs = std::filesystem;

namespace {

using windowtest::ReadFile;

class XmlDemoFolder : public windowtest::ProgramWindowTest {
protected:
    XmlDemoFolder() : ProgramWindowTest("telvano-xml") {}

    // The sample folder's report setting with the XML export in place of
    // the text export, the report file still saved beside it.
    void ExportXmlAtTheEnd() {
        const fs::path ini = m_folder / "Telvano.ini";
        std::string text = ReadFile(ini);
        const std::string key = "\nSetting=";
        const size_t at = text.find(key);
        ASSERT_NE(at, std::string::npos) << text;
        const size_t start = at + key.size();
        const size_t end = text.find_first_of("\r\n", start);
        DWORD setting = static_cast<DWORD>(platform::ParseInt(text.substr(start, end - start).c_str()));
        setting = (setting & ~DWORD{REPORT_SAVE_AS_TEXT | REPORT_SAVE_AS_HTML}) | REPORT_AUTOSAVE |
                  REPORT_SAVE_AS_XML | REPORT_ALSO_SAVE_REPORT;
        text.replace(start, end - start, std::to_string(setting));
        WriteFile("Telvano.ini", text);
    }
};

}  // namespace

TEST_F(XmlDemoFolder, TheRunAndTheWindowCommandWriteTheReportAsXml) {
    ASSERT_TRUE(RunDemoProgram([this] { ExportXmlAtTheEnd(); }));
    const fs::path autosaved = m_folder / "AUTOSAVE" / "P_00000001.XML";
    const std::string xml = ReadFile(autosaved);
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<root>\r\n<header>\r\n", 0), 0u) << xml;
    EXPECT_NE(xml.find("</header>\r\n<Test_Results>\r\n"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<test_step>\r\n<description>Power_at_Maximum</description>\r\n"), std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<Status>Passed</Status>\r\n"), std::string::npos) << xml;
    const std::string tail = "</Test_Results>\r\n</root>\r\n";
    ASSERT_GE(xml.size(), tail.size());
    EXPECT_EQ(xml.substr(xml.size() - tail.size()), tail);
    for (size_t lf = xml.find('\n'); lf != std::string::npos; lf = xml.find('\n', lf + 1))
        ASSERT_EQ(xml[lf - 1], '\r') << lf;
    EXPECT_FALSE(fs::exists(m_folder / "AUTOSAVE" / "P_00000001.TXT"));
    const fs::path report = m_folder / "AUTOSAVE" / "P_00000001.MRP";
    ASSERT_TRUE(fs::exists(report));

    // The window showing the saved report: the command is enabled and, with
    // a file name given as the end-of-run output gives one, writes the same
    // file without asking.
    Start();
    ASSERT_TRUE(PumpUntilStartupWorkDone());  // the start-up work of the frame's timer
    ASSERT_TRUE(App().m_Document.OnOpenDocument(report.string().c_str()));
    m_frame->m_pView->Refresh();
    m_frame->m_pView->Update();
    Pump(300);

    wxMenu* menu = nullptr;
    wxMenuItem* item = m_frame->GetMenuBar()->FindItem(MenuId(ID_EXPORT_XML), &menu);
    ASSERT_NE(item, nullptr);
    menu->UpdateUI(m_frame);
    EXPECT_TRUE(item->IsEnabled());

    App().m_strExportFile = (m_folder / "manual.XML").string().c_str();
    wxCommandEvent command(wxEVT_MENU, MenuId(ID_EXPORT_XML));
    m_frame->GetEventHandler()->ProcessEvent(command);
    EXPECT_EQ(ReadFile(m_folder / "manual.XML"), xml);
    EXPECT_TRUE(App().m_strExportFile.IsEmpty());
    EXPECT_TRUE(m_boxes.empty());
}
