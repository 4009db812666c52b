// The configuration commands in the program's window under a real display
// (Xvfb in CI), chosen from their menus and worked by the operator's hand:
// the password set and saved at once, the gate's question before a guarded
// dialog, an option kept at exit, and the menus' texts, marks and states.
// Each test runs in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <functional>
#include <string>
#include <vector>

#include <wx/arrstr.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/vlbox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/dialogs/ports/PortDialogIds.h"
#include "app/engine/run/RunStatus.h"
#include "app/engine/app/TelvanoApp.h"
#include "kitbase/TestItems.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "app/shell/run/SEQComboBox.h"
#include "sim/PtyInstrument.h"
#include "sim/PtyLine.h"
#include "tests/operatorhand/OperatorHand.h"
#include "tests/config/ConfigWindowTest.h"
#include "tests/windowtest/ProgramWindowTest.h"

namespace {

using namespace dlgids;
using operatorhand::ClickButton;
using operatorhand::ClickCheckBox;
using operatorhand::OpenModalDialog;
using operatorhand::Type;
using configwindow::ConfigWindowTest;
using configwindow::EditorWindowTest;

TEST_F(ConfigWindowTest, APasswordSetInItsDialogIsSavedAtOnceAndThenGuardsTheStyleDialog) {
    // Choose works one step per dialog in the order of their opening and returns the titles seen,
    // so the list below also proves that no further dialog came up.
    const auto seen = Choose(ID_CONFIG_PASSWORD, {[](wxDialog& open) {
                                 // The cast gives null if the id belongs to another kind of
                                 // control. The ASSERT then ends just this step, not the test.
                                 auto* input = dynamic_cast<wxTextCtrl*>(open.FindWindow(IDC_PASSWORD_INPUT));
                                 ASSERT_NE(input, nullptr);
                                 EXPECT_TRUE(input->HasFlag(wxTE_PASSWORD));
                                 Type(open, IDC_PASSWORD_INPUT, "station7");
                                 // The repetition differs from the entry only in case, which the
                                 // dialog accepts.
                                 Type(open, IDC_PASSWORD_REPETITION, "STATION7");
                                 ClickCheckBox(open, IDC_PASSWORD_ACTIVATE);
                                 ClickButton(open, IDOK);
                             }});
    EXPECT_EQ(seen, (std::vector<std::string>{"Configure Password"}));
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    // The file is read while the program is still running, so the password cannot have been
    // written by the save at exit.
    const std::string saved = windowtest::ReadFile(m_folder / "Telvano.ini");
    EXPECT_NE(saved.find("Password="), std::string::npos);
    // "none" is what is stored when no password is set, so finding the key is not enough. The
    // readable password must not be there either.
    EXPECT_EQ(saved.find("Password=none"), std::string::npos);
    EXPECT_EQ(saved.find("STATION7"), std::string::npos);
    EXPECT_EQ(App().m_pSettings->m_bPasswordProtection, 1);

    // A wrong password: message 7 and no style dialog.
    const auto refused = Choose(ID_CONFIG_WINDOW_STYLE, {[](wxDialog& open) {
                                    Type(open, IDC_ENTER_PASSWORD, "guess");
                                    ClickButton(open, IDOK);
                                }});
    // The single title shows that the style dialog did not follow the wrong password.
    EXPECT_EQ(refused, (std::vector<std::string>{"Enter Password"}));
    EXPECT_EQ(m_boxes, (std::vector<std::string>{"The entered password is invalid!"}));

    // The right one opens it.
    m_boxes.clear();
    const auto opened = Choose(ID_CONFIG_WINDOW_STYLE, {[](wxDialog& open) {
                                                            // A third spelling, unlike either of those typed
                                                            // when the password was set: case does not matter at
                                                            // the gate.
                                                            Type(open, IDC_ENTER_PASSWORD, "Station7");
                                                            ClickButton(open, IDOK);
                                                        },
                                                        [](wxDialog& open) { ClickButton(open, IDCANCEL); }});
    EXPECT_EQ(opened, (std::vector<std::string>{"Enter Password", "Style Options"}));
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}

TEST_F(ConfigWindowTest, TheStyleDialogStoresItsChoiceAndTellsOfTheRestart) {
    Choose(ID_CONFIG_WINDOW_STYLE, {[](wxDialog& open) {
               operatorhand::ClickRadio(open, IDC_STYLE_XP);
               ClickCheckBox(open, IDC_USER_MENU_COLOUR);
               Type(open, IDC_MENU_RED, "200");
               ClickButton(open, IDOK);
           }});
    EXPECT_EQ(m_boxes, (std::vector<std::string>{"This change will only have effect after restarting the software."}));
    // The program is closed first, since the style is looked for in the file as it stands after
    // exit.
    const std::string text = CloseAndReadSettings();
    // The XP choice is stored as 1.
    EXPECT_NE(text.find("Main Frame Window Style=1"), std::string::npos) << text;
    EXPECT_NE(text.find("Menu Color Component Red=200"), std::string::npos) << text;
    EXPECT_NE(text.find("User defined Menu Color=1"), std::string::npos) << text;
}

TEST_F(ConfigWindowTest, TheXmlOptionTickedIsKeptInTheSettingsAtExit) {
    EXPECT_FALSE(Item(ID_OPTION_XML_FILES).IsChecked());
    Choose(ID_OPTION_XML_FILES);
    EXPECT_TRUE(Item(ID_OPTION_XML_FILES).IsChecked());
    const std::string text = CloseAndReadSettings();
    // The newline in front ties the match to the start of a line, so that a longer key ending in
    // "Options=" is not taken for this one.
    const size_t at = text.find("\nOptions=");
    ASSERT_NE(at, std::string::npos) << text;
    // 9 is the length of the newline and "Options=" together. The conversion stops at the first
    // character that is not a digit, so the rest of the file does no harm.
    const unsigned long options = std::stoul(text.substr(at + 9));
    // Only this option's bit is tested, because the number may hold other options as well.
    EXPECT_TRUE(options & 0x20) << options;
}

TEST_F(ConfigWindowTest, TheMenusShowPortNamesAndKeepRunSensitiveCommandsDisabledDuringARun) {
    AppSettings& s = *App().m_pSettings;
    // The settings are changed behind the menu's back, so the label and mark that Item finds must
    // be worked out from the settings anew.
    std::strcpy(s.m_GpibDevice[3].m_szName, "Generator");
    s.m_GpibDevice[3].m_bEnable = 1;
    EXPECT_EQ(Item(ID_CONFIG_AUX_GPIB3).GetItemLabelText(), "Auxiliary GPIB Port 3: Generator");
    EXPECT_TRUE(Item(ID_CONFIG_AUX_GPIB3).IsChecked());
    EXPECT_EQ(Item(ID_CONFIG_AUX_GPIB2).GetItemLabelText(), "Auxiliary GPIB Port 2");
    EXPECT_FALSE(Item(ID_CONFIG_AUX_GPIB2).IsChecked());

    // Only the status changes; no run is started that would have to be waited for.
    App().m_nRunStatus = RUN_RUNNING;
    for (int id : {ID_CONFIG_REMOTE, ID_CONFIG_AUX_GPIB3, ID_CONFIG_REPORT, ID_CONFIG_PASSWORD, ID_CONFIG_TESTS})
        EXPECT_FALSE(Item(id).IsEnabled()) << id;
    for (int id : {ID_CONFIG_DIRECTORIES, ID_CONFIG_BARCODE, ID_INSTALLED_TESTITEMS, ID_RESET_YIELD})
        EXPECT_TRUE(Item(id).IsEnabled()) << id;
    // Back to idle before the next part: a run disables the XML option too, so the last check
    // would pass without showing anything about the protection.
    App().m_nRunStatus = RUN_IDLE;

    // With protection on the two "waits" toggles change nothing.
    s.m_bPasswordProtection = 1;
    // Both words are copied before the toggles are chosen, since the two waits live in different
    // ones and each toggle could change either.
    const DWORD options = s.m_dwOptions;
    const DWORD barcode = s.m_dwBarcodeOptions;
    Choose(ID_OPTION_WAIT_BARCODE);
    Choose(ID_OPTION_WAIT_USER);
    EXPECT_EQ(s.m_dwOptions, options);
    EXPECT_EQ(s.m_dwBarcodeOptions, barcode);
    EXPECT_FALSE(Item(ID_OPTION_XML_FILES).IsEnabled());
}

// The text of one section of an INI file, up to the next section.
std::string Section(const std::string& ini, const std::string& name) {
    // The brackets make sure that the whole name matches, not a part of a longer one.
    const size_t at = ini.find("[" + name + "]");
    // A missing section gives an empty text, in which the searches for a key then fail.
    if (at == std::string::npos) return std::string();
    const size_t end = ini.find("\n[", at + 1);
    // The text begins with the section's header, so even the first key has a newline in front and
    // can be found as "\nKey=". The newline before the next header is cut off, so a search should
    // not ask for one after the last key.
    return ini.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST_F(ConfigWindowTest, TheRemotePortsSerialLineIsKeptAtExit) {
    std::string lineCaption;
    const auto seen = Choose(ID_CONFIG_REMOTE, {[&](wxDialog& open) {
                                 auto* activate = dynamic_cast<wxCheckBox*>(open.FindWindow(portids::IDC_GPIB_ACTIVATE));
                                 ASSERT_NE(activate, nullptr);
                                 // Clicks only if the box is ticked. A plain click would turn GPIB
                                 // on if it happened to be off, and the test needs it off whatever
                                 // the start value.
                                 if (activate->GetValue()) ClickCheckBox(open, portids::IDC_GPIB_ACTIVATE);
                                 operatorhand::ClickRadio(open, 1027);  // COM 3
                                 // The serial line's dialog opens over this one: a hand of its own.
                                 wxTimer inner;
                                 // The click on the button below does not return while the inner
                                 // dialog is open. Timer events are still delivered in that
                                 // dialog's own loop, so this handler can work it from there.
                                 inner.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                                     wxDialog* line = OpenModalDialog();
                                     // Ticks that come before the new dialog is on the screen find
                                     // none, or still the outer one, and leave the work to a later
                                     // tick.
                                     if (!line || line == &open || !line->IsShownOnScreen()) return;
                                     // Stopped before the clicks, so that no later tick works the
                                     // same dialog twice.
                                     inner.Stop();
                                     lineCaption = line->GetTitle().utf8_string();
                                     operatorhand::ClickRadio(*line, 1008);  // 9600
                                     ClickButton(*line, IDOK);
                                 });
                                 inner.Start(60);
                                 ClickButton(open, portids::IDC_CONFIGURE_RS232);
                                 // Also ends the timer if the inner dialog never opened; the empty
                                 // caption then fails the test.
                                 inner.Stop();
                                 ClickButton(open, IDOK);
                             }});
    // The inner dialog was worked by its own timer and is not in this list; its caption is checked
    // by itself.
    EXPECT_EQ(seen, (std::vector<std::string>{"Configure Remote Port"}));
    EXPECT_EQ(lineCaption, "Remote Control Port (RS232)");
    const std::string remote = Section(CloseAndReadSettings(), "Remote");
    EXPECT_NE(remote.find("\nSerial Port=3"), std::string::npos) << remote;
    EXPECT_NE(remote.find("\nBaudrate=9600"), std::string::npos) << remote;
    EXPECT_NE(remote.find("\nIEEE488 Active=0"), std::string::npos) << remote;
}

// A station with the plug-ins and the demo sequence loaded, whose tester is
// to be reached over a serial port.
class SerialStationWindowTest : public ConfigWindowTest {
protected:
    // Lays down the station's files. Demo mode and GPIB are off, which leaves the serial line as
    // the way to the tester. The port starts as COM 1, so that the 3 found later can come only
    // from the dialog.
    void Prepare() override {
        InstallPluginsAndDemoSequence();
        std::filesystem::copy_file(m_folder / "Demo.SEQ", m_folder / "Telvano.cfg");
        WriteFile("Telvano.ini", "[Remote]\nDemo=0\nIEEE488 Active=0\nInstalled GPIB Card=0\nSerial Port=1\n"
                                 "[Measurement Report]\nSetting=0\n");
    }
};

// The operator maps COM 3 to the tester's terminal in the Remote Port
// dialog: the mapping is in Telvano.ini at once, and a run reaches the
// tester there.
TEST_F(SerialStationWindowTest, AComNumberMappedToATerminalInTheRemotePortReachesTheTesterThere) {
    std::string error;
    auto profile = sim::Profile::Load(std::string(SIM_PROFILES) + "/mestor.profile", &error);
    ASSERT_TRUE(profile) << error;
    // The simulated tester sits behind a pseudo terminal. Its path is known only once it has
    // started, so the test types it into the dialog instead of using a fixed name.
    sim::PtyInstrument tester(*profile);
    ASSERT_TRUE(tester.Start(&error)) << error;
    // Gathered while the dialog is open and checked after it has closed.
    std::string shownForCom3;
    std::vector<std::string> offered;
    Choose(ID_CONFIG_REMOTE, {[&](wxDialog& open) {
               operatorhand::ClickRadio(open, 1027);  // COM 3
               auto* device = dynamic_cast<wxComboBox*>(open.FindWindow(portids::IDC_COM_DEVICE));
               ASSERT_NE(device, nullptr);
               // Read before the new path is typed, to catch what is offered for a port without a
               // mapping: COM 3 is the third port, and as Linux counts from 0 that is ttyS2.
               shownForCom3 = device->GetValue().utf8_string();
               for (const wxString& entry : device->GetStrings()) offered.push_back(entry.utf8_string());
               Type(open, portids::IDC_COM_DEVICE, tester.DevicePath().c_str());
               ClickButton(open, IDOK);
           }});
    EXPECT_EQ(shownForCom3, "/dev/ttyS2");
    // A backward search from position 0 can match only at the very start, so this checks the
    // prefix. A machine that offers no devices passes with an empty list.
    for (const std::string& entry : offered) EXPECT_EQ(entry.rfind("/dev/", 0), 0u) << entry;
    // Read before the window is closed: the mapping must be written by the dialog's OK, not at
    // exit.
    const std::string devices = Section(windowtest::ReadFile(m_folder / "Telvano.ini"), "Serial Port Devices");
    EXPECT_NE(devices.find("\nCOM3=" + tester.DevicePath()), std::string::npos) << devices;

    // A loaded machine may still be at the frame's start-up work, which a
    // run's start waits for.
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    // Set up before the start, because the end dialogs are modal and would otherwise wait for an
    // operator.
    operatorhand::OperatorHand hand(IDOK);  // the run's end dialogs
    ChooseCommand(ID_RUN_START);
    // Counted on the tester's side, so the commands really came through the mapped terminal.
    EXPECT_TRUE(Await("the run's commands on COM 3", [&] { return tester.Received().size() >= 3; }));
    ASSERT_TRUE(PumpUntilRunEnds());
    // The run must be over before the window is closed and the tester goes out of scope.
    App().WaitForRunEnd();
    EXPECT_NE(Section(CloseAndReadSettings(), "Remote").find("\nSerial Port=3"), std::string::npos);
}

// The report dialogs of the File menu list the reports whatever the case of
// their extension.
TEST_F(ConfigWindowTest, TheReportDialogsListReportsOfEveryCase) {
    // Two reports whose extensions differ in case, and a sequence that must stay out of the list.
    WriteFile("Board.MRP", "");
    WriteFile("line.mrp", "");
    WriteFile("Demo.SEQ", "");
    for (int command : {ID_FILE_OPEN, ID_FILE_SAVE_AS}) {
        operatorhand::FileDialogWatch watch;
        std::vector<bool> listed;
        wxTimer hand;
        // ChooseCommand does not return while the chooser is open, so the look at its list has to
        // come from a timer.
        hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            wxFileDialog* files = watch.Open();
            if (!files) return;
            // The results are added in this order, which the expected list below follows.
            for (const char* name : {"Board.MRP", "line.mrp", "Demo.SEQ"})
                listed.push_back(operatorhand::FileDialogLists(*files, name));
            // Cancelled, so that neither command goes on to open or save a report.
            files->EndModal(wxID_CANCEL);
        });
        hand.Start(80);
        ChooseCommand(command);
        hand.Stop();
        // Exactly three entries also mean that the chooser was looked at once; had it never
        // opened, the list would be empty.
        EXPECT_EQ(listed, (std::vector<bool>{true, true, false})) << command;
    }
}

// Save As over a report that is there, its name typed without the
// extension: the program asks before the file is replaced, naming it with
// the extension it gets, and a Return (No) keeps the file and offers the
// dialog again.
TEST_F(ConfigWindowTest, AReportIsReplacedOnlyWhenTheOperatorSaysSo) {
    // The content serves as a mark: if the report were replaced, the word would be gone.
    WriteFile("Board.mrp", "kept");
    const SaveAttempt attempt = TypeNameAndReturn(ID_FILE_SAVE_AS, m_folder / "Board");
    // The chooser was shown a second time after the No.
    EXPECT_EQ(attempt.shown, 2);
    ASSERT_EQ(attempt.asked.size(), 1u);
    EXPECT_NE(attempt.asked[0].find((m_folder / "Board.mrp").string()), std::string::npos) << attempt.asked[0];
    // The mask leaves the kind of buttons and takes away the other style bits, such as the icon.
    EXPECT_EQ(attempt.styles[0] & platform::MB_TYPEMASK, platform::MB_YESNO);
    EXPECT_EQ(windowtest::ReadFile(m_folder / "Board.mrp"), "kept");
}

// The sample start-up folder made a station without GPIB: demo mode off, the
// Mestor on a serial port (COM 3, the tester's terminal) and no GPIB
// driver. The sample's auxiliary GPIB ports stay enabled.
class SampleSerialStationWindowTest : public ConfigWindowTest {
protected:
    // Turns the copied sample folder into a serial station. The tester is started first, because
    // its terminal's path goes into the settings file.
    void Prepare() override {
        ASSERT_TRUE(CopySampleFolder());
        std::string error;
        auto profile = sim::Profile::Load(std::string(SIM_PROFILES) + "/mestor.profile", &error);
        ASSERT_TRUE(profile) << error;
        m_tester = std::make_unique<sim::PtyInstrument>(*profile);
        ASSERT_TRUE(m_tester->Start(&error)) << error;
        std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
        const size_t demo = ini.find("Demo=1\n");
        // Stops if the sample no longer has the line, as the replacement below needs a valid
        // position.
        ASSERT_NE(demo, std::string::npos) << ini;
        // 7 is the length of "Demo=1" with its newline. The new keys take the place of the old
        // line and so land in the same section.
        ini.replace(demo, 7, "Demo=0\nIEEE488 Active=0\nSerial Port=3\n");
        ini += "\n[Serial Port Devices]\nCOM3=" + m_tester->DevicePath() + "\n";
        WriteFile("Telvano.ini", ini);
        ::setenv("TELVANO_GPIB_LIBRARY", (m_folder / "no-gpib-driver.so").c_str(), 1);
    }

    // Start, as the operator chooses it, until the run has ended.
    void RunOnce() {
        // Lives only as long as this function, so that it does not press OK in the dialogs a test
        // opens between two runs.
        operatorhand::OperatorHand hand(IDOK);  // the run's end dialogs
        ChooseCommand(ID_RUN_START);
        ASSERT_TRUE(PumpUntilRunEnds());
        App().WaitForRunEnd();
    }

    // Owned by the fixture, so the terminal stays open over both runs of the test, and what it
    // received adds up over them.
    std::unique_ptr<sim::PtyInstrument> m_tester;
};

// The first run stops at the enabled GPIB ports whose instruments the station
// lacks, each message naming the port, the instrument, its address, why it
// failed, where the port is switched off and that the items that use it as
// their generator need it. Switched off in their dialogs,
// the next run reaches the tester.
TEST_F(SampleSerialStationWindowTest, AGpibPortWithoutItsInstrumentSaysWhereToSwitchItOff) {
    ASSERT_TRUE(PumpUntilStartupWorkDone());
    RunOnce();
    const std::string reason = "EDVR, system error: no GPIB driver found, or the driver failed";
    // The whole list is compared: one message for each enabled port, in the order of the ports,
    // and no others.
    EXPECT_EQ(m_boxes,
              (std::vector<std::string>{
                  "Error while initializing the GPIB device Auxiliary 1\nDorvel at GPIB address 28: " + reason +
                      "\nA station without this instrument switches the port off under Configuration > Auxiliary GPIB "
                      "Port 1.\nSequences with items that use 'Dorvel' as their generator need this port: without it, "
                      "those items cannot test and fail the DUT.",
                  "Error while initializing the GPIB device Auxiliary 2\nRostel at GPIB address 29: " + reason +
                      "\nA station without this instrument switches the port off under Configuration > Auxiliary GPIB "
                      "Port 2.\nSequences with items that use 'Rostel' as their generator need this port: without it, "
                      "those items cannot test and fail the DUT."}));
    // The run ended before it sent the tester anything.
    EXPECT_TRUE(m_tester->Received().empty());

    // Both ports are enabled in the sample, so one click on each box switches them off.
    for (int port : {ID_CONFIG_AUX_GPIB1, ID_CONFIG_AUX_GPIB2})
        Choose(port, {[](wxDialog& open) {
                   ClickCheckBox(open, portids::IDC_GPIB_AUX_ENABLE);
                   ClickButton(open, IDOK);
               }});
    // The messages of the first run are dropped, so that the check below is about the second run
    // alone.
    m_boxes.clear();
    RunOnce();
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    EXPECT_GE(m_tester->Received().size(), 3u) << "the run sent nothing to COM 3";
}

TEST_F(ConfigWindowTest, AnAuxiliaryGpibPortNamedAndEnabledShowsInTheMenu) {
    // The port starts disabled, so the one click enables it. The menu must show the name and the
    // mark as soon as the dialog is closed, without a restart.
    const auto seen = Choose(ID_CONFIG_AUX_GPIB3, {[](wxDialog& open) {
                                                       Type(open, portids::IDC_GPIB_AUX_NAME, "Generator");
                                                       ClickCheckBox(open, portids::IDC_GPIB_AUX_ENABLE);
                                                       ClickButton(open, IDOK);
                                                   }});
    EXPECT_EQ(seen, (std::vector<std::string>{"Auxiliary GPIB Port 3"}));
    EXPECT_EQ(Item(ID_CONFIG_AUX_GPIB3).GetItemLabelText(), "Auxiliary GPIB Port 3: Generator");
    EXPECT_TRUE(Item(ID_CONFIG_AUX_GPIB3).IsChecked());
}

TEST_F(ConfigWindowTest, TheAuxiliarySerialPortsProbeFillsItsListInTheWindow) {
    // A pseudo terminal without an instrument behind it: the probe has to find the port, not a
    // tester.
    sim::PtyLine line;
    ASSERT_TRUE(line.Open());
    {
        // Appending keeps what the file already holds. The block closes the stream, so the text is
        // written out before the dialog opens.
        std::ofstream ini(m_folder / "Telvano.ini", std::ios::app);
        ini << "\n[Serial Port Devices]\nCOM5=" << line.DevicePath() << "\n";
    }
    // The hand waits until the worker's find shows in the window's list,
    // chooses it, and confirms.
    bool listed = false;
    std::string comShown;
    std::string entries;  // what the list held at the last look, for a failure
    // Counts the ticks without a find. With 40 ms between them, 1500 ticks are about a minute;
    // then the dialog is cancelled and the test fails instead of hanging.
    int ticks = 0;
    wxTimer hand;
    hand.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* open = OpenModalDialog();
        // Ticks before the dialog is on the screen do nothing and are not counted.
        if (!open || !open->IsShownOnScreen()) return;
        auto* list = dynamic_cast<wxComboBox*>(open->FindWindow(portids::IDC_AVAILABLE_PORTS));
        if (list) entries = wxJoin(list->GetStrings(), ',').utf8_string();
        // A missing control is treated like a missing entry, so the hand simply looks again at the
        // next tick.
        const int at = list ? list->FindString("COM5") : wxNOT_FOUND;
        if (at != wxNOT_FOUND) {
            listed = true;
            // Choosing the entry must carry its number over into the port field, which is read
            // next: "COM5" becomes "5".
            operatorhand::ChooseEntry(*open, portids::IDC_AVAILABLE_PORTS, at);
            if (auto* com = dynamic_cast<wxTextCtrl*>(open->FindWindow(portids::IDC_AUX_COM)))
                comShown = com->GetValue().utf8_string();
        }
        if (listed)
            ClickButton(*open, IDOK);
        else if (++ticks > 1500)
            ClickButton(*open, IDCANCEL);  // a hang guard only
    });
    hand.Start(40);
    ChooseCommand(ID_CONFIG_AUX_RS232);
    hand.Stop();
    EXPECT_TRUE(listed) << "the list held: " << entries;
    EXPECT_EQ(comShown, "5");
    // The section's name has to be spelled as the settings file has it; with another spelling
    // Section finds nothing.
    const std::string aux = Section(CloseAndReadSettings(), "Auxilary RS232 Port");
    EXPECT_NE(aux.find("\nSerial Port=5"), std::string::npos) << aux;
}

TEST_F(ConfigWindowTest, TheLeDevicesNamedConfigurationIsKeptAtExit) {
    const auto seen = Choose(ID_CONFIG_LE_DEVICE, {[](wxDialog& open) {
                                                       Type(open, portids::IDC_LE_NAME, "Bench A");
                                                       operatorhand::ClickRadio(open, portids::IDC_LE_MODE_KUVO);
                                                       ClickCheckBox(open, portids::IDC_LE_ENABLE);
                                                       ClickButton(open, IDOK);
                                                   }});
    EXPECT_EQ(seen, (std::vector<std::string>{"Configuration Low Energy Device"}));
    EXPECT_TRUE(Item(ID_CONFIG_LE_DEVICE).IsChecked());
    const std::string le = Section(CloseAndReadSettings(), "BT Low Energy Device");
    // The number in a key names the stored configuration; the name and mode typed here go into the
    // first. The mode chosen above is stored as 2.
    EXPECT_NE(le.find("\nEnable=1"), std::string::npos) << le;
    EXPECT_NE(le.find("\nConfig Name 1=Bench A"), std::string::npos) << le;
    EXPECT_NE(le.find("\nControlMode 1=2"), std::string::npos) << le;
}

// The report and export dialogs in a copy of the sample start-up folder.
class ReportDialogsWindowTest : public ConfigWindowTest {
protected:
    void Prepare() override {
        ASSERT_TRUE(CopySampleFolder());
        // Autosave off, so that ticking it is a change.
        std::string ini = windowtest::ReadFile(m_folder / "Telvano.ini");
        // Takes the first "Setting=" of the file and replaces it up to the end of its line,
        // whatever value the sample has.
        const size_t at = ini.find("Setting=");
        ASSERT_NE(at, std::string::npos);
        // 3 has neither 0x20 nor 0x400 set, the bits the tests look for later, so finding them
        // proves that the dialog set them.
        ini.replace(at, ini.find('\n', at) - at, "Setting=3");
        WriteFile("Telvano.ini", ini);
    }
    // The number a key of the settings file holds, or -1.
    static long Number(const std::string& ini, const std::string& key) {
        // The key is matched as a whole line start, so a key on the very first line would not be
        // found.
        const size_t at = ini.find("\n" + key + "=");
        // The 2 stands for the newline and the equals sign around the key. For "Setting" the
        // number starts 7 + 2 = 9 characters after the match.
        return at == std::string::npos ? -1 : std::stol(ini.substr(at + key.size() + 2));
    }
};

TEST_F(ReportDialogsWindowTest, TheReportSettingsKeepTheOperatorAndTheXmlAutosaveAtExit) {
    const auto seen = Choose(ID_CONFIG_REPORT, {[](wxDialog& open) {
                                 Type(open, IDC_REPORT_OPERATOR, "Vera Lind");
                                 ClickCheckBox(open, IDC_AUTOSAVE);
                                 operatorhand::ClickRadio(open, IDC_SAVE_AS_XML);
                                 ClickButton(open, IDOK);
                             }});
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    const std::string text = CloseAndReadSettings();
    // The searches below start at this section, so that a key of the same name further up in the
    // file does not count.
    const size_t section = text.find("[Measurement Report]");
    ASSERT_NE(section, std::string::npos) << text;
    EXPECT_NE(text.find("Operator=Vera Lind", section), std::string::npos) << text;
    const long setting = Number(text.substr(section), "Setting");
    // 0x420 is 0x400 and 0x20 together, the XML form and the automatic save. Comparing with the
    // whole mask requires both bits and leaves the others free.
    EXPECT_EQ(setting & 0x420, 0x420) << text;
}

// A folder longer than the settings keep, typed by the operator, is named
// and refused: the dialog stays open with it, never cut, and the folder
// the operator types then is kept whole; the same in the sequence folder's
// dialog, whose Cancel then keeps the folder set before.
TEST_F(ReportDialogsWindowTest, AFolderLongerThanTheSettingsKeepIsRefusedAndTheDialogStaysOpen) {
    // The separator adds one character. A folder of 30 characters gets a name of 229: 30 + 1 + 229
    // = 260, one more than can be kept.
    const std::string longer = (m_folder / std::string(259 - m_folder.string().size(), 'r')).string();
    const std::string fits = longer.substr(0, 259);
    // Guards the arithmetic above: at any other length the test would miss the limit it is about.
    ASSERT_EQ(longer.size(), 260u);
    const auto refusal = [](const std::string& folder) {
        return "The folder " + folder +
               " has a longer path than Telvano can keep (259 characters). Choose a folder with a shorter path.";
    };
    // The second step meets the same dialog again after the refusal, so its title appears twice in
    // the list.
    const auto seen = Choose(ID_CONFIG_REPORT, {[&](wxDialog& open) {
                                                    Type(open, IDC_AUTOSAVE_PATH, longer.c_str());
                                                    ClickButton(open, IDOK);
                                                },
                                                [&](wxDialog& open) {
                                                    // The message is already there when the second step
                                                    // begins: the refusal comes before the dialog can be
                                                    // worked again.
                                                    EXPECT_EQ(m_boxes, std::vector<std::string>{refusal(longer)});
                                                    // The refused text is still in the field in full, so
                                                    // the operator can shorten it.
                                                    EXPECT_EQ(operatorhand::EditText(open, IDC_AUTOSAVE_PATH), longer);
                                                    Type(open, IDC_AUTOSAVE_PATH, fits.c_str());
                                                    ClickButton(open, IDOK);
                                                }});
    EXPECT_EQ(seen, (std::vector<std::string>(2, "Configure Report Settings")));
    m_boxes.clear();
    const auto again = Choose(ID_CONFIG_DIRECTORIES, {[&](wxDialog& open) {
                                                          Type(open, IDC_SEQUENCE_DIRECTORY, longer.c_str());
                                                          ClickButton(open, IDOK);
                                                      },
                                                      [&](wxDialog& open) {
                                                          EXPECT_EQ(m_boxes, std::vector<std::string>{refusal(longer)});
                                                          // Cancel after a refusal must keep the folder from
                                                          // before, which is the empty one checked at the end.
                                                          ClickButton(open, IDCANCEL);
                                                      }});
    EXPECT_EQ(again, (std::vector<std::string>(2, "Directories...")));
    const std::string text = CloseAndReadSettings();
    // The newline at the end rules out a stored path that goes on after the expected text.
    EXPECT_NE(text.find("\nAuto Save Path=" + fits + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nSequence Default Directory=\n"), std::string::npos) << text;
}

// The operator ticks the automatic save: a folder the settings keep (259
// characters) but whose reports' paths the report history could not name
// is refused with the message that names it, the dialog stays open with it,
// and the folder that leaves room is kept. The reports are named by the
// DUT's name (the setting's default): room for "/P_" and a name of 39
// characters, "-999.MRP".
TEST_F(ReportDialogsWindowTest, AnAutosaveFolderWithoutRoomForItsReportsNamesIsRefused) {
    // One character less than in the test before: 30 + 1 + 228 = 259, the longest path the
    // settings keep.
    const std::string fits = (m_folder / std::string(258 - m_folder.string().size(), 'r')).string();
    // What is left after the longest report name: 259 - 3 - 39 - 8 = 209. With "/P_", a name of 39
    // characters and "-999.MRP" the path comes back to exactly 259.
    const std::string roomy = fits.substr(0, 259 - 3 - 39 - 8);
    ASSERT_EQ(fits.size(), 259u);
    const std::string noRoom = "The reports saved in the folder " + fits +
                               " could have paths longer than Telvano can keep (259 characters), and the report "
                               "history could not name them. Choose a folder with a shorter path.";
    const auto seen = Choose(ID_CONFIG_REPORT, {[&](wxDialog& open) {
                                                    // The tick matters: without the automatic save the
                                                    // test before has a folder of the same length
                                                    // accepted.
                                                    ClickCheckBox(open, IDC_AUTOSAVE);
                                                    Type(open, IDC_AUTOSAVE_PATH, fits.c_str());
                                                    ClickButton(open, IDOK);
                                                },
                                                [&](wxDialog& open) {
                                                    EXPECT_EQ(m_boxes, std::vector<std::string>{noRoom});
                                                    EXPECT_EQ(operatorhand::EditText(open, IDC_AUTOSAVE_PATH), fits);
                                                    Type(open, IDC_AUTOSAVE_PATH, roomy.c_str());
                                                    ClickButton(open, IDOK);
                                                }});
    EXPECT_EQ(seen, (std::vector<std::string>(2, "Configure Report Settings")));
    const std::string text = CloseAndReadSettings();
    EXPECT_NE(text.find("\nAuto Save Path=" + roomy + "\n"), std::string::npos) << text;
    // 0x20 is the automatic save's bit. It must be set, as the refusal must not have lost the tick
    // made in the first step.
    EXPECT_EQ(Number(text, "Setting") & 0x20, 0x20) << text;
}

TEST_F(ReportDialogsWindowTest, TheTextExportWritesTheCommaAtOnce) {
    Choose(ID_CONFIG_TEXT_EXPORT, {[](wxDialog& open) {
               ClickButton(open, IDC_DELIMITER_COMMA);
               auto* hex = dynamic_cast<wxTextCtrl*>(open.FindWindow(IDC_DELIMITER_HEX));
               ASSERT_NE(hex, nullptr);
               // The button fills in the hex field by itself: 2C is the comma's ASCII code, and
               // the h is there only for display.
               EXPECT_EQ(hex->GetValue(), "2Ch");
               ClickButton(open, IDOK);
           }});
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    // Read without closing the window, since this dialog writes its own file on OK.
    const std::string flatport = windowtest::ReadFile(m_folder / "Flatport.INI");
    EXPECT_NE(flatport.find("Delimiter Character Hex=2C"), std::string::npos) << flatport;
    EXPECT_NE(flatport.find("Export File Extension=CSV"), std::string::npos) << flatport;
}

TEST_F(ReportDialogsWindowTest, ThePictureChoiceAndTheSequenceFolderAreKeptAtExit) {
    Choose(ID_CONFIG_PF_INDICATION, {[](wxDialog& open) {
               // The radio lists count from 0 and the stored numbers from 1, so the indexes 2 and
               // 1 are found as 3 and 2 in the settings.
               operatorhand::ClickRadio(open, dlgids::kPassedRadios[2]);
               operatorhand::ClickRadio(open, dlgids::kFailedRadios[1]);
               ClickButton(open, IDOK);
           }});
    // The new folder holds a single sequence with a name of its own, so the list can match only if
    // it was read from there.
    std::filesystem::create_directory(m_folder / "SEQ");
    std::filesystem::copy_file(m_folder / "Demo.SEQ", m_folder / "SEQ" / "Other.SEQ");
    Choose(ID_CONFIG_DIRECTORIES, {[](wxDialog& open) {
               Type(open, IDC_SEQUENCE_DIRECTORY, "SEQ");
               ClickButton(open, IDOK);
           }});
    // The toolbar's list now comes from the new folder.
    Pump(100);
    std::vector<std::string> listed;
    for (int i = 0; i < m_frame->m_comboBox->m_saEntries.GetSize(); ++i)
        listed.push_back(m_frame->m_comboBox->m_saEntries.GetAt(i).str());
    // Entries are shown without the extension and in capitals, so "Other.SEQ" is "OTHER". "DEMO"
    // must be gone with the old folder.
    EXPECT_EQ(listed, (std::vector<std::string>{"OTHER"}));
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
    const std::string text = CloseAndReadSettings();
    EXPECT_EQ(Number(text, "Passed Symbol Select"), 3) << text;
    EXPECT_EQ(Number(text, "Failed Symbol Select"), 2) << text;
    // The folder is stored relative, as it was typed, and not made into a full path.
    EXPECT_NE(text.find("Sequence Default Directory=SEQ\n"), std::string::npos) << text;
}

TEST_F(ReportDialogsWindowTest, TheInstalledItemsAreListedByNameWithTheirVersionsInOneColumn) {
    const CStringArray& versions = App().m_Registry.m_TestItemVersions;
    Choose(ID_INSTALLED_TESTITEMS, {[&](wxDialog& open) {
               auto* list = dynamic_cast<wxListBox*>(open.FindWindow(IDC_INSTALLED_LIST));
               ASSERT_NE(list, nullptr);
               // With fewer than two rows the checks of order and column would compare nothing.
               ASSERT_GT(list->GetCount(), 1u);
               ASSERT_EQ(list->GetCount(), static_cast<unsigned>(versions.GetSize()));
               int column = -1;
               for (unsigned i = 0; i < list->GetCount(); ++i) {
                   const wxString row = list->GetString(i);
                   // Both rows are lowered first, so the order must hold without regard to case;
                   // equal names are allowed.
                   if (i > 0) { EXPECT_LE(list->GetString(i - 1).Lower(), row.Lower()); }
                   // Where the version starts: every row has one of the versions at its end.
                   size_t version = wxString::npos;
                   // Tries the versions until one matches the end of the row. Rows are sorted by
                   // name, so the row's number cannot serve as an index into the versions.
                   for (int v = 0; v < versions.GetSize() && version == wxString::npos; ++v) {
                       const wxString text = wxString::FromUTF8(versions.GetAt(v).c_str());
                       if (row.EndsWith(text)) version = row.size() - text.size();
                   }
                   ASSERT_NE(version, wxString::npos) << row;
                   // Measures the text before the version in pixels. Counting characters would not
                   // do, as they can differ in width.
                   const int at = list->GetTextExtent(row.Left(version)).x;
                   if (column < 0) column = at;
                   // The first row sets the column; later ones may be off by the width of one
                   // space.
                   EXPECT_NEAR(at, column, list->GetTextExtent(" ").x) << row;
               }
               ClickButton(open, IDOK);
           }});
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}

// The editor's Load Sequence and Save Sequence open the toolkit's file
// chooser, which lists the sequence files whatever the case of their
// extension (its patterns alone compare case-sensitively). Save opens in
// the sequence folder with the sequence's name.
TEST_F(EditorWindowTest, LoadAndSaveSequenceListSequenceFilesOfEveryCase) {
    // Together with Demo.SEQ this gives capitals, small letters and a mix. The report file is the
    // one that must not be listed.
    std::filesystem::copy_file(m_folder / "Demo.SEQ", m_folder / "board.seq");
    std::filesystem::copy_file(m_folder / "Demo.SEQ", m_folder / "Line.Seq");
    WriteFile("Demo.MRP", "not a sequence");
    App().LoadSequence((m_folder / "Demo.SEQ").string().c_str(), 0);
    // The save chooser takes its suggested name from this setting, here "Demo" with the extension
    // added.
    std::snprintf(App().m_pSettings->m_szLastSequenceLoaded, sizeof App().m_pSettings->m_szLastSequenceLoaded, "%s",
                  "Demo");
    // With no last folder set, the chooser is expected in the program's own folder.
    App().m_pSettings->m_szLastSequenceDirectory[0] = '\0';
    const std::vector<const char*> names{"Demo.SEQ", "board.seq", "Line.Seq", "Demo.MRP"};
    struct Seen {
        std::vector<bool> listed;
        std::string folder, name;
    } load, save;
    operatorhand::FileDialogWatch watch;
    // Returns false while no chooser is open, so that the step is tried again, and true once it
    // has looked. The chooser is cancelled, so nothing is loaded or saved.
    auto look = [&](Seen& seen) {
        wxFileDialog* files = watch.Open();
        if (!files) return false;
        for (const char* name : names) seen.listed.push_back(operatorhand::FileDialogLists(*files, name));
        seen.folder = files->GetDirectory().utf8_string();
        seen.name = files->GetFilename().utf8_string();
        files->EndModal(wxID_CANCEL);
        return true;
    };
    wxDialog* editor = nullptr;
    Work(ID_CONFIG_TESTS, {[&](wxDialog& open) {
                               // Remembered so that later steps can tell the editor from a dialog
                               // opened over it.
                               editor = &open;
                               // Clicked later, after the step has returned: the chooser is modal,
                               // and a direct click would hold this step until it closed.
                               ClickLater(open, IDC_LOAD_SEQUENCE);
                               return true;
                           },
                           [&](wxDialog&) { return look(load); },
                           [&](wxDialog& open) {
                               // Waits until the chooser is gone and the editor is in front again;
                               // a click before that would come too early.
                               if (&open != editor || watch.Open()) return false;
                               ClickLater(open, IDC_SAVE_SEQUENCE);
                               return true;
                           },
                           [&](wxDialog&) { return look(save); },
                           [&](wxDialog& open) {
                               if (&open != editor || watch.Open()) return false;
                               // A direct click is enough here, because no step has to work a
                               // dialog after it.
                               ClickButton(open, IDC_EDITOR_OK);
                               return true;
                           }});
    const std::vector<bool> expected{true, true, true, false};
    EXPECT_EQ(load.listed, expected);
    EXPECT_EQ(save.listed, expected);
    // Only the save chooser's folder and name are checked; for loading, the list is what counts.
    EXPECT_EQ(save.folder, m_folder.string());
    EXPECT_EQ(save.name, "Demo.SEQ");
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);
}

TEST_F(EditorWindowTest, ANameMovedToInactiveInThePreSelectionIsKeptInTelvanoIni) {
    UseSequence({"Test End"});
    wxDialog* editor = nullptr;
    std::string moved;
    Work(ID_CONFIG_TESTS, {[&](wxDialog& open) {
                               editor = &open;
                               wxCommandEvent preselect(wxEVT_MENU, ID_PRESELECTION);
                               preselect.SetEventObject(&open);
                               // Deferred until the step has returned, because the command opens a
                               // modal dialog. The event is captured by value, as the local one is
                               // gone by then, and the lambda is mutable because ProcessEvent
                               // takes a reference it may change.
                               open.CallAfter([&open, preselect]() mutable { open.GetEventHandler()->ProcessEvent(preselect); });
                               return true;
                           },
                           [&](wxDialog& open) {
                               // The editor is still in front, so the pre-selection has not opened
                               // yet; the step is tried again.
                               if (&open == editor) return false;
                               auto* active = dynamic_cast<wxListBox*>(open.FindWindow(IDC_FILTER_ACTIVE));
                               // Also waits while the list is empty, since there would be no first
                               // row to move.
                               if (!active || active->GetCount() == 0) return false;
                               // Takes whatever name stands first, so the test does not depend on
                               // which items are installed. It is read before the move empties the
                               // row.
                               moved = active->GetString(0).utf8_string();
                               operatorhand::ClickRow(open, IDC_FILTER_ACTIVE, 0);
                               ClickButton(open, IDC_FILTER_OUT);
                               ClickButton(open, IDC_FILTER_OK);
                               return true;
                           },
                           [&](wxDialog& open) {
                               if (&open != editor) return false;
                               ClickButton(open, IDC_EDITOR_OK);
                               return true;
                           }});
    // An empty name would be found in any text, so the last check would prove nothing without this
    // one.
    ASSERT_FALSE(moved.empty());
    const std::string ini = CloseAndReadSettings();
    const size_t section = ini.find("[Available Test Item Filter]");
    ASSERT_NE(section, std::string::npos) << ini;
    // Searched from the section onwards, so that the same name further up in the file does not
    // count.
    EXPECT_NE(ini.find(moved, section), std::string::npos) << ini.substr(section, 200);
}

}  // namespace
