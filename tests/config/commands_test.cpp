// The configuration and option commands with a scripted stand-in for their
// dialogs: the password gate, what each command does with OK and with
// Cancel, the messages it sends, and the menu states.
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/engine/settings/PasswordPrompt.h"
#include "app/engine/run/RunStatus.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/config/ConfigCommands.h"
#include "app/shell/config/ConfigDialogs.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "kitbase/SubModuleLink.h"
#include "platform/messages.h"
#include "platform/module.h"
#include "platform/runhost.h"
#include "platform/strtable.h"
#include "tests/settings/TempDir.h"

namespace {

// Each dialog runs the script queued for it (which may change the record
// and says OK or not); with none queued it is cancelled.
class ScriptedDialogs : public ConfigDialogs {
public:
    // The record comes by reference, so a script can check what the command filled in before it
    // edits it. Its result stands for the button: true is OK, false is Cancel.
    template <typename Record>
    using Script = std::function<bool(Record&)>;

    // Each queue holds scripts for one record type, used up from the front, one per opening.
    // Overrides without a queue only log their name and count as cancelled.
    std::deque<Script<PasswordRecord>> password;
    std::deque<Script<StyleRecord>> style;
    std::deque<Script<SoftkeyRecord>> softkey;
    std::deque<Script<RemotePortRecord>> remote;
    std::deque<Script<ShortListRecord>> shortList;
    std::deque<Script<PFRecord>> pf;
    std::deque<Script<AuxGpibRecord>> auxGpib;
    // Names are added in the order of opening, cancelled dialogs included, so an empty list proves
    // that a command opened nothing.
    std::vector<std::string> shown;
    CString editorFile;

    bool TextExport(TextExportRecord&) override { return Shown("text export"); }
    bool RemotePort(RemotePortRecord& r) override { return Run("remote", remote, r); }
    bool Password(PasswordRecord& r) override { return Run("password", password, r); }
    bool Barcode(BarcodeRecord&) override { return Shown("barcode"); }
    bool ShortList(ShortListRecord& r, const CString&, bool) override { return Run("short list", shortList, r); }
    bool Report(ReportRecord&, bool, const CString&) override { return Shown("report"); }
    bool Directories(DirectoriesRecord&, const CString&) override { return Shown("directories"); }
    bool PFIndication(PFRecord& r, const CString&) override { return Run("pf", pf, r); }
    bool Softkey(SoftkeyRecord& r) override { return Run("softkey", softkey, r); }
    bool AuxGpib(AuxGpibRecord& r, int) override { return Run("aux gpib", auxGpib, r); }
    bool AuxSerial(AuxSerialRecord&) override { return Shown("aux serial"); }
    bool LeDevice(LeDeviceRecord&) override { return Shown("le"); }
    bool Style(StyleRecord& r) override { return Run("style", style, r); }
    // The real call returns nothing, so the false from Shown is dropped here. What matters is the
    // file name, kept for the test to compare and overwritten by the next call.
    void SequenceEditor(CTelvanoApp&, const CString& file) override {
        Shown("editor");
        editorFile = file;
    }
    void InstalledItems(const CStringArray&, const CStringArray&) override { Shown("installed"); }

private:
    // The false result lets an override without a queue log and cancel in one expression.
    bool Shown(const char* what) {
        shown.push_back(what);
        return false;
    }
    template <typename Record>
    bool Run(const char* what, std::deque<Script<Record>>& scripts, Record& record) {
        // Logged before the queue is looked at, so that a dialog cancelled for want of a script
        // still shows up in the list.
        shown.push_back(what);
        if (scripts.empty()) return false;
        // The script is copied out before it is popped: a reference to the front would dangle
        // after pop_front. Popping before the call also means that a dialog opened again gets the
        // next script.
        Script<Record> script = scripts.front();
        scripts.pop_front();
        return script(record);
    }
};

// The gate's question, answered from a queue (none left: Cancel).
class ScriptedPrompt : public PasswordPrompt {
public:
    // The question is counted before the queue is looked at, so a cancelled one counts too. On
    // Cancel the entry is left as it came, and the second argument is not touched in either case.
    bool Run(CString& entry, int&) override {
        ++asked;
        if (entries.empty()) return false;
        entry = entries.front();
        entries.pop_front();
        return true;
    }
    std::deque<const char*> entries;
    int asked = 0;
};

// The fixture runs the real commands and application against a temporary folder, a recording host
// for messages and boxes, and scripted dialogs. Tests set the settings directly, execute a command
// by its id, then read back settings, boxes, messages or the saved file.
class ConfigCommandsTest : public ::testing::Test {
protected:
    ConfigCommandsTest() {
        platform::SetAppInstance(TV_THIS_MODULE());
        // Points the settings at the temporary folder, so that a save lands where SettingsFile
        // reads. The path has to fit the fixed-size field.
        std::strcpy(app.m_pSettings->m_szAppDirectory, dir.Path().c_str());
        app.m_pPasswordPrompt = &prompt;
    }
    AppSettings& S() { return *app.m_pSettings; }
    // Tests take an empty result to mean that nothing has been saved yet.
    std::string SettingsFile() const { return dir.Read("Telvano.ini"); }
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes()) texts.push_back(box.text);
        return texts;
    }
    // Turns protection on directly in the settings, without the dialog and without a save. A
    // failed ASSERT leaves just this helper, not the test that called it.
    void Protect(const char* password) {
        ASSERT_TRUE(app.EncodePassword(S().m_szPassword, password, true));
        S().m_bPasswordProtection = 1;
    }
    // Builds the script of one password entry. The lambda keeps the pointers, not the text, so
    // callers pass literals. Its check runs at each opening it serves: after a rejected entry the
    // dialog must come back with an empty field.
    static ScriptedDialogs::Script<PasswordRecord> Typed(const char* entry, const char* repetition, int activate) {
        return [=](PasswordRecord& r) {
            EXPECT_TRUE(r.entry.IsEmpty());
            r.entry = entry;
            r.repetition = repetition;
            r.activate = activate;
            return true;
        };
    }

    // The order of these members matters, as they are built from top to bottom: scope takes the
    // address of host, and commands takes app and dialogs, so each must stand below what it uses.
    TempDir dir;
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
    CTelvanoApp app;
    ScriptedPrompt prompt;
    ScriptedDialogs dialogs;
    ConfigCommands commands{app, &dialogs};
};

TEST_F(ConfigCommandsTest, APasswordIsAskedAgainUntilItIsAcceptedAndThenSavedAtOnceInItsHashedForm) {
    // One script per attempt: "abc" is too short, "abcd" and "abce" differ, "abcd" and "ABCD"
    // count as equal because case is ignored. So four characters pass where three do not.
    dialogs.password = {Typed("abc", "abc", 1), Typed("abcd", "abce", 1), Typed("abcd", "ABCD", 1)};
    commands.Execute(ID_CONFIG_PASSWORD);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"The entered password is too short!",
                                                    "The entered password and it's repetition are not equal!"}));
    // A single Execute opened the dialog three times, twice again after a message.
    EXPECT_EQ(dialogs.shown.size(), 3u);
    EXPECT_EQ(S().m_bPasswordProtection, 1);
    const std::string saved = SettingsFile();
    ASSERT_FALSE(saved.empty()) << "saved at once";
    // Both spellings are searched for, since the password could leak as typed or in capitals.
    EXPECT_EQ(saved.find("ABCD"), std::string::npos);
    EXPECT_EQ(saved.find("abcd"), std::string::npos);

    // The gate now asks, and takes the password in any case.
    prompt.entries = {"ABCD"};
    // The script cancels, so the style is not changed; that it was reached at all shows that the
    // gate let the command through.
    dialogs.style = {[](StyleRecord&) { return false; }};
    commands.Execute(ID_CONFIG_WINDOW_STYLE);
    EXPECT_EQ(prompt.asked, 1);
    EXPECT_EQ(dialogs.shown.back(), "style");
}

TEST_F(ConfigCommandsTest, CancelAfterARejectedEntryKeepsTheOldProtectionAndForm) {
    Protect("SECRET");
    // The prompt has no answer queued, so a question from the gate would count as Cancel. The
    // message about the short password shows that the dialog was reached.
    app.m_bPasswordUnlocked = 1;
    const std::string before = S().m_szPassword;
    dialogs.password = {Typed("ab", "ab", 1)};
    // The queue holds a single script; the second opening finds it empty and is cancelled.
    commands.Execute(ID_CONFIG_PASSWORD);  // rejected once, then cancelled
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"The entered password is too short!"}));
    EXPECT_EQ(S().m_bPasswordProtection, 1);
    EXPECT_EQ(std::string(S().m_szPassword), before);
    // No file exists, so a cancelled dialog does not save either.
    EXPECT_TRUE(SettingsFile().empty());

    // Protection off with any entry: the no-password marker is stored.
    dialogs.password = {Typed("x", "", 0)};
    // The entry "x" with an empty repetition breaks both the length rule and the repetition rule,
    // yet it is taken, because activate is 0.
    commands.Execute(ID_CONFIG_PASSWORD);
    EXPECT_EQ(S().m_bPasswordProtection, 0);
    EXPECT_STREQ(S().m_szPassword, "none");
}

TEST_F(ConfigCommandsTest, ARefusedGateShowsNoDialogAndChangesNothing) {
    Protect("SECRET");
    prompt.entries = {"WRONG"};
    S().m_nMenuColorRed = 12;
    commands.Execute(ID_CONFIG_WINDOW_STYLE);
    // The prompt itself said OK with a wrong word, so it is the password check that stops the
    // command here, not a cancelled question.
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"The entered password is invalid!"}));
    // The remote port may be excepted from the protection.
    S().m_bRemotePortPasswordException = 1;
    commands.Execute(ID_CONFIG_REMOTE);
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{"remote"}));
    // The count is still the one from the style command: the remote port opened without a
    // question, although protection is on.
    EXPECT_EQ(prompt.asked, 1);
    // The report dialog has no gate; it opens restricted.
    commands.Execute(ID_CONFIG_REPORT);
    // The prompt's queue is empty by now, so a question would have been cancelled and the dialog
    // would not have opened.
    EXPECT_EQ(dialogs.shown.back(), "report");
}

TEST_F(ConfigCommandsTest, StyleOkStoresAndTellsOfTheRestartCancelChangesNothing) {
    // The first script answers the first Execute with OK, the second answers the next one with
    // Cancel after it has changed the record.
    dialogs.style = {[](StyleRecord& r) {
                         r.style = 1;
                         r.userColour = 1;
                         r.red = 200;
                         return true;
                     },
                     [](StyleRecord& r) {
                         r.style = 0;
                         return false;
                     }};
    commands.Execute(ID_CONFIG_WINDOW_STYLE);
    EXPECT_EQ(S().m_nMainFrameStyle, 1);
    EXPECT_EQ(S().m_bUserMenuColor, 1);
    EXPECT_EQ(S().m_nMenuColorRed, 200);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"This change will only have effect after restarting the software."}));
    commands.Execute(ID_CONFIG_WINDOW_STYLE);
    // The cancelled script had set 0 in the record; the 1 that remains shows that the record is
    // copied back only after OK.
    EXPECT_EQ(S().m_nMainFrameStyle, 1);
    // The host gathers boxes over the whole test, so the one left from the OK means that Cancel
    // added none.
    EXPECT_EQ(host.Boxes().size(), 1u);
}

TEST_F(ConfigCommandsTest, TheAfterActionsReachTheMainWindow) {
    struct Case {
        const char* what;
        int id;
        UINT msg;
        WPARAM wParam;
        int refreshes;
    };
    // Only the pass/fail dialog gets a script. The other two find empty queues and are cancelled,
    // and still have to send their message.
    dialogs.pf = {[](PFRecord& r) {
        r.passed = 2;
        return true;
    }};
    const Case cases[] = {
        {"softkey, cancelled", ID_CONFIG_SOFTKEY, WM_TV_SOFTKEY_CHANGED, 0, 0},
        {"short list, cancelled", ID_CONFIG_SEQUENCE_LIST, WM_TV_REFRESH_SEQUENCE_LIST, 0, 0},
        {"pass/fail symbols", ID_CONFIG_PF_INDICATION, WM_COMMAND, ID_REPORT_REFRESH, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops what the case before recorded, so that the counts below belong to one command.
        host.Clear();
        commands.Execute(c.id);
        const auto messages = host.Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].msg, c.msg);
        EXPECT_EQ(messages[0].wParam, c.wParam);
        // The message must have been sent, not posted.
        EXPECT_FALSE(messages[0].posted);
        EXPECT_EQ(host.Refreshes(), c.refreshes);
    }
    // The record counts the symbols from 0 and the setting from 1, so the script's 2 is stored as
    // 3.
    EXPECT_EQ(S().m_nPassedSymbol, 3);
    // Cancelled dialogs send nothing else and change nothing.
    host.Clear();
    S().m_GpibDevice[3].m_bEnable = 1;
    commands.Execute(ID_CONFIG_AUX_GPIB3);
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(S().m_GpibDevice[3].m_bEnable, 1);
}

TEST_F(ConfigCommandsTest, AnAuxiliaryPortShowsItsNameAndCheckMarkWhenEnabledAndNamed) {
    std::strcpy(S().m_GpibDevice[3].m_szName, "Generator");
    ConfigCommands::State state;
    ASSERT_TRUE(commands.GetState(ID_CONFIG_AUX_GPIB3, state));
    EXPECT_EQ(state.text, "Auxiliary GPIB Port 3");
    // A name alone is not enough: while the port is disabled its label stays plain and unmarked.
    EXPECT_FALSE(state.checked);
    S().m_GpibDevice[3].m_bEnable = 1;
    ASSERT_TRUE(commands.GetState(ID_CONFIG_AUX_GPIB3, state));
    EXPECT_EQ(state.text, "Auxiliary GPIB Port 3: Generator");
    EXPECT_TRUE(state.checked);
    // The ids run in step with the port numbers: 3 + 7 gives port 10. It has no name, so the plain
    // label is expected.
    ASSERT_TRUE(commands.GetState(ID_CONFIG_AUX_GPIB3 + 7, state));
    EXPECT_EQ(state.text, "Auxiliary GPIB Port 10");
    // Fills the name up to its last byte, which keeps the terminating zero it had.
    std::memset(S().m_AuxSerial.m_szName, 'x', sizeof S().m_AuxSerial.m_szName - 1);
    S().m_AuxSerial.m_bEnable = 1;
    ASSERT_TRUE(commands.GetState(ID_CONFIG_AUX_RS232, state));
    EXPECT_TRUE(state.checked);
    // 39 is the length of the filled name and 22 that of the text before it, so the longest name
    // is shown uncut.
    EXPECT_EQ(state.text.GetLength(), 22 + 39);
    // An edited port keeps its name: the dialog's OK stores it as typed.
    dialogs.auxGpib = {[](AuxGpibRecord& r) {
        // The command fills the record from the settings before the dialog opens.
        EXPECT_EQ(r.name, "Generator");
        r.name = "Counter";
        r.enable = 0;
        return true;
    }};
    commands.Execute(ID_CONFIG_AUX_GPIB3);
    EXPECT_STREQ(S().m_GpibDevice[3].m_szName, "Counter");
    EXPECT_EQ(S().m_GpibDevice[3].m_bEnable, 0);
}

TEST_F(ConfigCommandsTest, DuringARunThePortsReportPasswordAndTestsWaitTheRestStaysAtHand) {
    // Only the status is set; no run is started, and the menu states follow from the status alone.
    app.m_nRunStatus = RUN_RUNNING;
    const int disabled[] = {ID_CONFIG_REMOTE,   ID_CONFIG_REPORT,    ID_CONFIG_PASSWORD, ID_CONFIG_TESTS,
                            ID_CONFIG_AUX_GPIB1, ID_CONFIG_AUX_RS232, ID_CONFIG_LE_DEVICE, ID_CONFIG_TEXT_EXPORT,
                            ID_CONFIG_WINDOW_STYLE, ID_OPTION_XML_FILES, ID_OPTION_WAIT_USER};
    const int enabled[] = {ID_CONFIG_DIRECTORIES, ID_CONFIG_BARCODE, ID_INSTALLED_TESTITEMS, ID_RESET_YIELD,
                           ID_SHOW_YIELD, ID_CONFIG_SEQUENCE_LIST};
    ConfigCommands::State state;
    for (int id : disabled) {
        ASSERT_TRUE(commands.GetState(id, state)) << id;
        EXPECT_FALSE(state.enabled) << id;
    }
    for (int id : enabled) {
        ASSERT_TRUE(commands.GetState(id, state)) << id;
        EXPECT_TRUE(state.enabled) << id;
    }
    // A false result means that the command is not one of these; the state is then not looked at.
    EXPECT_FALSE(commands.GetState(ID_FILE_OPEN, state));
}

TEST_F(ConfigCommandsTest, TheOptionTogglesAndTheirExclusion) {
    // The user wait starts switched on, so that ticking the barcode wait has something to clear:
    // its own bit 0x1 appears and the other wait is gone.
    S().m_dwOptions = OPT_WAIT_USER_INPUT;
    commands.Execute(ID_OPTION_WAIT_BARCODE);
    EXPECT_EQ(S().m_dwBarcodeOptions, 0x1u);
    EXPECT_EQ(S().m_dwOptions, 0u);
    ConfigCommands::State state;
    commands.GetState(ID_OPTION_WAIT_USER, state);
    EXPECT_FALSE(state.enabled);
    commands.GetState(ID_CONFIG_SEQUENCE_LIST, state);
    EXPECT_FALSE(state.enabled);
    commands.Execute(ID_OPTION_XML_FILES);
    commands.Execute(ID_OPTION_LOCAL_LOCKOUT);
    // Exact equality shows that each toggle sets just its own bit and leaves the other alone.
    EXPECT_EQ(S().m_dwOptions, OPT_XML_FILES | OPT_LOCAL_LOCKOUT);

    // With protection on the two waits change nothing.
    Protect("SECRET");
    commands.Execute(ID_OPTION_WAIT_BARCODE);
    commands.Execute(ID_OPTION_WAIT_USER);
    EXPECT_EQ(S().m_dwBarcodeOptions, 0x1u);
    EXPECT_EQ(S().m_dwOptions, OPT_XML_FILES | OPT_LOCAL_LOCKOUT);
    // The two waits are ignored without a question to the operator, unlike the guarded dialogs,
    // which ask.
    EXPECT_EQ(prompt.asked, 0);

    S().m_nYieldPassed = 5;
    S().m_nYieldFailed = 2;
    commands.Execute(ID_RESET_YIELD);
    EXPECT_EQ(S().m_nYieldPassed + S().m_nYieldFailed, 0);
    commands.Execute(ID_SHOW_YIELD);
    // The indication is switched on even under protection, but its menu item then appears neither
    // checked nor enabled.
    EXPECT_EQ(S().m_bYieldIndication, 1);
    commands.GetState(ID_SHOW_YIELD, state);
    EXPECT_FALSE(state.checked);
    EXPECT_FALSE(state.enabled);  // protection on
}

TEST_F(ConfigCommandsTest, TheSequenceEditorShowsTheLoadedSequencesFile) {
    struct Case {
        const char* seqDir;
        std::string lastDir;
        const char* last;
        std::string shown;
    };
    const std::string app_dir = dir.Path();
    // The bare file name is shown if no sequence folder is set, or if the last folder is the
    // sequence folder, compared without case or written out below the program's folder. Any other
    // folder, such as "/data/seq", is put in front. Without a loaded sequence the name is empty,
    // not ".SEQ".
    const Case cases[] = {
        {"", "/data/seq", "Demo", "Demo.SEQ"},
        {"Sequences", "SEQUENCES", "Demo", "Demo.SEQ"},
        {"Sequences", app_dir + "\\Sequences", "Demo", "Demo.SEQ"},
        {"Sequences", "/data/seq", "Demo", "/data/seq\\Demo.SEQ"},
        {"Sequences", "/data/seq", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        std::strcpy(S().m_szSequenceDirectory, c.seqDir);
        std::strcpy(S().m_szLastSequenceDirectory, c.lastDir.c_str());
        std::strcpy(S().m_szLastSequenceLoaded, c.last);
        commands.Execute(ID_CONFIG_TESTS);
        EXPECT_EQ(dialogs.editorFile, c.shown.c_str());
    }
}

}  // namespace
