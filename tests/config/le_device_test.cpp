// The LE device dialogs from their command, headless: the working copy of
// the three configurations across switches and Cancel, the mode enabling,
// the Mestor line and external program sub-dialogs, and the rules that
// keep the external program's command lines in step with a program or
// folder chosen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/dialogs/ports/LeCommandLines.h"
#include "app/dialogs/ports/PortDialogIds.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "platform/filedialog.h"
#include "tests/config/PortDialogsFixture.h"

namespace {

using namespace portids;

// Runs the dialogs without a window: a test queues one script for each dialog it expects, then
// executes the command. Scripts are used in the order the dialogs open, so a sub-dialog opened by
// a click in the first script takes the second one. The three configurations get different names,
// which lets a test tell which one is shown.
class LeDeviceTest : public PortDialogsFixture {
protected:
    LeDeviceTest() {
        for (int i = 0; i < kLEConfigCount; ++i) {
            const std::string name = "Config " + std::to_string(i);
            std::strcpy(S().m_LEConfig.m_szConfigName[i], name.c_str());
        }
    }
    // A reference into the settings themselves, not a copy: a test sets the stored state through
    // it before the command and reads the result through it afterwards.
    LEDeviceConfigs& C() { return S().m_LEConfig; }

    platform::RecordingFileDialogHost chooser;
    // Declared after the chooser because it is built from the chooser's address; members are
    // destroyed in reverse order, so the scope ends while the chooser still exists.
    platform::ScopedFileDialogHost chooserScope{&chooser};
};

TEST_F(LeDeviceTest, EditsSurviveASwitchOfConfigurationAndCancelDropsThemAll) {
    // The starting point is configuration 0 in mode 1, the COM line, with entry 6 of the baud
    // list. After Cancel exactly these values must be found again.
    S().m_nLECurrentConfig = 0;
    C().m_nControlMode[0] = 1;
    C().m_nBaudRate[0] = 6;
    host.QueueDialog([](platform::Dialog& d) {
        auto& c = d.Controls();
        EXPECT_EQ(c.Entries(IDC_LE_CONFIG_LIST), (std::vector<CString>{"Config 0", "Config 1", "Config 2"}));
        EXPECT_EQ(c.GetCurSel(IDC_LE_CONFIG_LIST), 0);
        d.Type(IDC_LE_NAME, "Bench A");
        d.Click(IDC_LE_MODE_EXTERNAL);
        // If this click did open the line's dialog, it would use up the script queued for the
        // later click, and the baud change would be made at the wrong moment.
        d.Click(IDC_LE_CONFIGURE_COM);  // disabled now: nothing opens
        // The switch has to put the fields of configuration 0 into the working copy before it
        // shows configuration 1; otherwise the new name and mode would be gone on the way back.
        d.Select(IDC_LE_CONFIG_LIST, 1);
        EXPECT_EQ(c.Entries(IDC_LE_CONFIG_LIST)[0], "Bench A");  // the new name at once
        EXPECT_EQ(c.GetText(IDC_LE_NAME), "Config 1");
        d.Select(IDC_LE_CONFIG_LIST, 0);
        EXPECT_EQ(c.GetText(IDC_LE_NAME), "Bench A");
        EXPECT_EQ(c.GetCheck(IDC_LE_MODE_EXTERNAL), 1);
        // Back to the COM mode, which enables the button that the external mode had disabled, so
        // that the next click opens the sub-dialog.
        d.Click(IDC_LE_MODE_COM);
        d.Click(IDC_LE_CONFIGURE_COM);
        d.Click(IDC_LE_ENABLE);
        d.Click(IDCANCEL);
    });
    host.QueueDialog([](platform::Dialog& d) {  // the Mestor line of configuration 0
        EXPECT_EQ(d.Controls().GetCurSel(IDC_LE_BAUD), 6);
        // OK here confirms the sub-dialog alone. The 10 goes no further than the working copy, and
        // the outer Cancel drops it too: the settings must still hold 6.
        d.Select(IDC_LE_BAUD, 10);
        d.Click(IDOK);
    });
    commands.Execute(ID_CONFIG_LE_DEVICE);
    EXPECT_STREQ(C().m_szConfigName[0], "Config 0");
    EXPECT_EQ(C().m_nControlMode[0], 1);
    EXPECT_EQ(C().m_nBaudRate[0], 6);
    EXPECT_EQ(S().m_bLEEnable, 0);

    // The same with OK: configuration 1 shown last becomes the current one.
    host.QueueDialog([](platform::Dialog& d) {
        // The cancelled run left configuration 0 in the COM mode, so its line can be configured at
        // once without choosing a mode.
        d.Type(IDC_LE_NAME, "Bench A");
        d.Click(IDC_LE_CONFIGURE_COM);
        d.Select(IDC_LE_CONFIG_LIST, 1);
        d.Click(IDC_LE_MODE_KUVO);
        d.Click(IDC_LE_RESET_KUVO);
        d.Click(IDC_LE_ENABLE);
        d.Click(IDOK);
    });
    host.QueueDialog([](platform::Dialog& d) {
        d.Select(IDC_LE_BAUD, 10);
        // The COM line's reset and the Kuvo mode's reset are separate settings: this one is stored
        // in m_bResetEut[0], the one clicked for configuration 1 in m_bResetEutKuvo[1].
        d.Click(IDC_LE_RESET_EUT);
        d.Click(IDOK);
    });
    commands.Execute(ID_CONFIG_LE_DEVICE);
    EXPECT_STREQ(C().m_szConfigName[0], "Bench A");
    EXPECT_EQ(C().m_nBaudRate[0], 10);
    EXPECT_EQ(C().m_bResetEut[0], 1);
    // The stored mode follows the radio buttons: 0 popup, 1 COM, 2 Kuvo, 3 external.
    EXPECT_EQ(C().m_nControlMode[1], 2);
    EXPECT_EQ(C().m_bResetEutKuvo[1], 1);
    EXPECT_EQ(S().m_nLECurrentConfig, 1);
    EXPECT_EQ(S().m_bLEEnable, 1);
}

// For each of the four stored modes the dialog is opened twice: once to click through every radio
// button, once to check the state it opens in. The popup mode has no settings of its own, so all
// three controls are disabled in it.
TEST_F(LeDeviceTest, EachModeEnablesOnlyItsOwnSettings) {
    struct Case {
        int radio;
        bool configureCom, resetKuvo, configureExternal;
    };
    for (int stored = 0; stored < 4; ++stored) {
        C().m_nControlMode[0] = stored;
        host.QueueDialog([&](platform::Dialog& d) {
            auto& c = d.Controls();
            for (const Case& k : {Case{IDC_LE_MODE_POPUP, false, false, false}, Case{IDC_LE_MODE_COM, true, false, false},
                                  Case{IDC_LE_MODE_KUVO, false, true, false},
                                  Case{IDC_LE_MODE_EXTERNAL, false, false, true}}) {
                d.Click(k.radio);
                EXPECT_EQ(c.IsEnabled(IDC_LE_CONFIGURE_COM), k.configureCom) << k.radio;
                EXPECT_EQ(c.IsEnabled(IDC_LE_RESET_KUVO), k.resetKuvo) << k.radio;
                EXPECT_EQ(c.IsEnabled(IDC_LE_CONFIGURE_EXTERNAL), k.configureExternal) << k.radio;
            }
            // Cancel keeps the stored mode. With OK the last radio clicked, the external one,
            // would be stored and the second opening would show the wrong mode.
            d.Click(IDCANCEL);
        });
        // Opened with the stored mode, the same rules hold at once.
        host.QueueDialog([&](platform::Dialog& d) {
            auto& c = d.Controls();
            EXPECT_EQ(c.IsEnabled(IDC_LE_CONFIGURE_COM), stored == 1);
            EXPECT_EQ(c.IsEnabled(IDC_LE_RESET_KUVO), stored == 2);
            EXPECT_EQ(c.IsEnabled(IDC_LE_CONFIGURE_EXTERNAL), stored == 3);
        });
        // Two runs for the two scripts queued above. Both finish within this pass of the loop, so
        // the scripts may hold the loop's variable by reference.
        commands.Execute(ID_CONFIG_LE_DEVICE);
        commands.Execute(ID_CONFIG_LE_DEVICE);
    }
}

// The TX line is stored without quotes and the RX line with them, to show that the first gains
// quotes when the dialog opens and the second is not quoted twice.
TEST_F(LeDeviceTest, TheExternalProgramsLinesQuoteTheProgramAndFollowTheChosenProgramAndFolder) {
    C().m_nControlMode[0] = 3;
    std::strcpy(C().m_szTxTestCommand[0], "/opt/le/tx.sh <ch> <length> <pattern>");
    std::strcpy(C().m_szRxTestCommand[0], "\"/opt/le/rx.sh\" <ch>");
    std::strcpy(C().m_szDirectory[0], "/opt/le");
    // The file answers are handed out in the order of the Browse clicks, TX first and test end
    // second; changing the clicks means changing these lines too.
    chooser.QueueAnswer(std::nullopt);        // TX: cancelled
    chooser.QueueAnswer("/srv/tools/end.sh");  // test end
    chooser.QueueFolder("/srv/le2");
    host.QueueDialog([](platform::Dialog& d) {
        d.Click(IDC_LE_CONFIGURE_EXTERNAL);
        d.Click(IDOK);
    });
    host.QueueDialog([](platform::Dialog& d) {
        auto& c = d.Controls();
        EXPECT_EQ(c.GetText(IDC_LE_TX_COMMAND), "\"/opt/le/tx.sh\" <ch> <length> <pattern>");
        EXPECT_EQ(c.GetText(IDC_LE_RX_COMMAND), "\"/opt/le/rx.sh\" <ch>");
        EXPECT_FALSE(c.IsEnabled(IDC_LE_SEARCH_PATTERN));
        d.Click(IDC_LE_SEARCH_ACTIVE);
        EXPECT_TRUE(c.IsEnabled(IDC_LE_SEARCH_PATTERN));
        d.Type(IDC_LE_SEARCH_PATTERN, "PER done");
        d.Click(IDC_LE_TX_BROWSE);
        // A cancelled choice must leave the line as it was, placeholders included.
        EXPECT_EQ(c.GetText(IDC_LE_TX_COMMAND), "\"/opt/le/tx.sh\" <ch> <length> <pattern>");
        d.Click(IDC_LE_END_BROWSE);
        EXPECT_EQ(c.GetText(IDC_LE_END_COMMAND), "\"/srv/tools/end.sh\"");
        d.Click(IDC_LE_DIRECTORY_BROWSE);
        EXPECT_EQ(c.GetText(IDC_LE_DIRECTORY), "/srv/le2");
        // A new folder replaces the folder of each program and keeps its file name and
        // placeholders: /opt/le/rx.sh becomes /srv/le2/rx.sh.
        EXPECT_EQ(c.GetText(IDC_LE_RX_COMMAND), "\"/srv/le2/rx.sh\" <ch>");
        EXPECT_EQ(c.GetText(IDC_LE_TX_COMMAND), "\"/srv/le2/tx.sh\" <ch> <length> <pattern>");
        d.Click(IDOK);
    });
    commands.Execute(ID_CONFIG_LE_DEVICE);
    EXPECT_STREQ(C().m_szTxTestCommand[0], "\"/srv/le2/tx.sh\" <ch> <length> <pattern>");
    // The test end program was chosen from /srv/tools, not from the old program folder, and still
    // moves: the folder a program had does not matter.
    EXPECT_STREQ(C().m_szTestEndCommand[0], "\"/srv/le2/end.sh\"");
    EXPECT_STREQ(C().m_szPacketsSearch[0], "PER done");
    EXPECT_EQ(C().m_bSpActivate[0], 1);

    const auto files = chooser.Requests();
    ASSERT_EQ(files.size(), 2u);
    // The chooser starts at the line's program, without quotes or placeholders. The test end line
    // was still empty, so its request carries no file name.
    EXPECT_EQ(files[0].fileName, "/opt/le/tx.sh");
    EXPECT_FALSE(files[0].save);
    EXPECT_NE(files[0].filter.find("*.sh"), std::string::npos);
    EXPECT_EQ(files[1].fileName, "");
    const auto folders = chooser.FolderRequests();
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].title, "Pick a folder, any folder:");
    // The folder chooser starts at the folder in use before the choice.
    EXPECT_EQ(folders[0].initialFolder, "/opt/le");
}

// Tries each limit from both sides: a name of 128 characters is refused and 127 accepted, a
// command line of 256 refused and 255 accepted.
TEST_F(LeDeviceTest, TextsLongerThanTheirFieldsAreRefusedOnOk) {
    C().m_nControlMode[2] = 3;
    host.QueueDialog([](platform::Dialog& d) {
        d.Type(IDC_LE_NAME, std::string(128, 'x').c_str());
        // Switching away does not check the name. The overlong text waits in the working copy
        // until OK, which has to look at every configuration and not just the one shown.
        d.Select(IDC_LE_CONFIG_LIST, 2);
        d.Click(IDC_LE_CONFIGURE_EXTERNAL);
        d.Click(IDOK);  // the long name of configuration 0 is shown and refused
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(d.Controls().GetCurSel(IDC_LE_CONFIG_LIST), 0);
        d.Type(IDC_LE_NAME, std::string(127, 'x').c_str());
        d.Click(IDOK);
    });
    host.QueueDialog([](platform::Dialog& d) {
        d.Type(IDC_LE_TX_COMMAND, std::string(256, 't').c_str());
        d.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        d.Type(IDC_LE_TX_COMMAND, std::string(255, 't').c_str());
        d.Click(IDOK);
    });
    commands.Execute(ID_CONFIG_LE_DEVICE);
    // The command line's message comes first because the sub-dialog is confirmed before the outer
    // dialog's OK.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Enter no more than 255 characters.",
                                                    "Enter no more than 127 characters."}));
    EXPECT_EQ(std::string(C().m_szConfigName[0]), std::string(127, 'x'));
    EXPECT_EQ(std::string(C().m_szTxTestCommand[2]), std::string(255, 't'));
}

// The program's folder is a path the settings keep whole: a longer one is
// named and refused, and the dialog stays open with it.
TEST_F(LeDeviceTest, AProgramFolderLongerThanTheSettingsKeepIsRefusedOnOk) {
    // With the leading slash the two paths have 259 and 260 characters, the longest that is kept
    // and one more.
    const std::string fits = "/" + std::string(258, 'd');
    const std::string longer = "/" + std::string(259, 'd');
    C().m_nControlMode[1] = 3;
    host.QueueDialog([](platform::Dialog& d) {
        d.Select(IDC_LE_CONFIG_LIST, 1);
        d.Click(IDC_LE_CONFIGURE_EXTERNAL);
        d.Click(IDOK);
    });
    host.QueueDialog([&](platform::Dialog& d) {
        d.Type(IDC_LE_DIRECTORY, longer.c_str());
        d.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        // The refused path stays in the field uncut, so the operator can correct it.
        EXPECT_EQ(d.Controls().GetText(IDC_LE_DIRECTORY), longer.c_str());
        d.Type(IDC_LE_DIRECTORY, fits.c_str());
        d.Click(IDOK);
    });
    commands.Execute(ID_CONFIG_LE_DEVICE);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"The folder " + longer +
                                                   " has a longer path than Telvano can keep (259 characters). "
                                                   "Choose a folder with a shorter path."});
    EXPECT_EQ(C().m_szDirectory[1], fits);
}

TEST(LeCommandLines, ProgramPathsAreQuotedFoundAndMoved) {
    struct Quote {
        const char* line;
        const char* quoted;
    };
    // A line already quoted comes back unchanged, so quoting may be repeated without harm, and an
    // empty line stays empty instead of becoming a pair of quotes.
    for (const Quote& q : {Quote{"/opt/le/tx.sh <ch> <length> <pattern>", "\"/opt/le/tx.sh\" <ch> <length> <pattern>"},
                           Quote{"\"/opt/le/tx.sh\" <ch>", "\"/opt/le/tx.sh\" <ch>"},
                           Quote{"/opt/le/end.sh", "\"/opt/le/end.sh\""}, Quote{"", ""}})
        EXPECT_EQ(lecmd::QuoteProgram(q.line), q.quoted) << q.line;

    // The program is found with or without quotes, and its placeholders are dropped; RxLine goes
    // the other way and builds a full line from a path.
    EXPECT_EQ(lecmd::TxProgram("\"/opt/le/tx.sh\" <ch> <length> <pattern>"), "/opt/le/tx.sh");
    EXPECT_EQ(lecmd::TxProgram("/opt/le/tx.sh <ch> <length> <pattern>"), "/opt/le/tx.sh");
    EXPECT_EQ(lecmd::RxProgram("\"/opt/le/rx.sh\" <ch>"), "/opt/le/rx.sh");
    EXPECT_EQ(lecmd::RxLine("/a/rx.sh"), "\"/a/rx.sh\" <ch>");

    struct Move {
        const char* line;
        const char* moved;
    };
    // The program's folder is cut off by the one rule of a path's folder:
    // a program of the root folder moves too, a name that begins like its
    // folder keeps it, a line whose program is not yet quoted gets quotes.
    for (const Move& m : {Move{"\"/opt/le/rx.sh\" <ch>", "\"/new dir/rx.sh\" <ch>"},
                          Move{"\"C:\\le\\rx.bat\" <ch>", "\"/new dir\\rx.bat\" <ch>"},
                          Move{"", "\"/new dir/*.sh\""}, Move{"rx.sh <ch>", "rx.sh <ch>"},
                          Move{"\"/rx.sh\" <ch>", "\"/new dir/rx.sh\" <ch>"},
                          Move{"\"C:\\rx.bat\" <ch>", "\"/new dir\\rx.bat\" <ch>"},
                          Move{"\"/le/le.sh\"", "\"/new dir/le.sh\""},
                          Move{"/opt/le/tx.sh <ch> <length> <pattern>", "\"/new dir/tx.sh\" <ch> <length> <pattern>"}})
        EXPECT_EQ(lecmd::MoveToFolder(m.line, "/new dir"), m.moved) << m.line;
}

}  // namespace
