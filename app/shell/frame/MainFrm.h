// The main frame: the program's one top-level window with its menus, the
// main toolbar (with the sequence combo box and the softkey button), the
// report history toolbar, the status bar with its run, count, clock and
// yield panes, a 200 ms timer that refreshes the panes and does the start-up
// work, and the operator windows. It handles the main-frame messages by
// which the sequencer, Kitbase, the test items and the dialogs reach the
// user interface.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include "app/engine/output/EndOfRunOutput.h"
#include "platform/mfc.h"

class BMPHintDialog;
class ConfigCommands;
class DialogPasswordPrompt;
class KeysFirst;
class WindowConfigDialogs;
class WxClipboard;
class WxFileDialogHost;
class CTelvanoApp;
class CTelvanoView;
class CTelvanoWinApp;
class DemoScriptDialog;
class ExtToolBar;
class NonModalMessage;
class NonModalMessage2;
class RecentFileList;
class SEQComboBox;
class SoftkeyButton;
class wxCheckBox;
class wxComboBox;
class wxGauge;
class wxMenu;
class wxStatusBar;
class wxToolBar;
namespace wxdialoghost {
class ModelessWindow;
}

class CMainFrame : public wxFrame {
public:
    CMainFrame(CTelvanoWinApp& shell, CTelvanoApp& app);
    ~CMainFrame() override;

    // ---- members ----
    wxStatusBar* m_wndStatusBar = nullptr;
    ExtToolBar* m_wndToolBar = nullptr;
    SEQComboBox* m_comboBox = nullptr;          // the sequence combo box of the main toolbar
    SoftkeyButton* m_softkeyButton = nullptr;
    wxGauge* m_pRunProgress = nullptr;
    DWORD m_dwLastClockTick = 0;
    int m_nStartupTicks = 0;
    wxToolBar* m_wndHistoryToolBar = nullptr;
    NonModalMessage* m_pOperatorMessage = nullptr;
    NonModalMessage2* m_pOperatorMessage2 = nullptr;
    std::unique_ptr<DemoScriptDialog> m_pDemoScript;              // the demo command list
    std::unique_ptr<wxdialoghost::ModelessWindow> m_pDemoWindow;  // its window
    bool IsDemoScriptShown() const;
    BMPHintDialog* m_pHintDialog = nullptr;
    CTelvanoView* m_pView = nullptr;

    // The main-frame messages (user-interface thread).
    LRESULT OnFrameMessage(UINT msg, WPARAM wParam, LPARAM lParam);
    // One run of the timer routine (also called once at creation).
    void OnTimerTick(DWORD time);
    // Before the window carries out a command, and before a run begins: the
    // start-up work (the last sequence loaded) is done now if the timer has
    // not done it yet. False when the command is not to be carried out: the
    // start is not over or the work under way, or, for a run, what the
    // start loaded may not run (the operator has been told why).
    enum class StartupFor { Command, Run };
    bool FinishStartupWork(StartupFor what);
    void RefreshSoftkey();
    void OnActionSoftkey();
    // Widens the frame, within the screen, until the toolbar fits whole.
    void FitToolBar();
    // The text of a status pane (by its pane id).
    wxString PaneText(int paneId) const;
    // A menu entry's or a toolbar button's prompt in the status bar.
    void DoGiveHelp(const wxString& text, bool show) override;

    // ---- end-of-run output, exports, report history, view options ----
    // The end-of-run output's export of the report shown to the app's
    // export file; a write error is given back, not shown.
    EndOfRunOutput::ExportResult ExportAtEndOfRun(ExportTarget target, std::string& reason);
    // Checks which history files exist and sets the history toolbar's twenty
    // buttons.
    void CheckReportHistory();
    void OnReportHistory(int index);

    // ---- report files and the recent-file list ----
    // Reads the report file into the document and shows it from the top; a
    // file that opened goes first into the recent-file list. False when it
    // could not be read (the operator has been told why); its entry then
    // leaves the list.
    bool OpenReport(const char* path);
    // The one rule for a report file that opened nothing, whichever way it
    // was named: it leaves the recent files.
    void ReportOpenedNothing(const char* path);
    // Saves the report shown; a saved file goes first into the list.
    bool SaveReport(const char* path);
    void AddToRecentFiles(const char* path);
    // File > Open Report and File > Save Report As: the file chosen by the
    // operator.
    void OpenChosenReport();
    void SaveReportAs();
    std::unique_ptr<RecentFileList> m_pRecentFiles;

    // A command handed to the window as its menu hands it (a run key's).
    void GiveCommand(UINT command);
    // The message pane says at once what a run key taken behind a question
    // does once the question is answered.
    void SayHeldKey();

private:
    void BuildMenus();
    // The menus' keys as the frame's own, and the run keys ahead of every
    // window of the program (after BuildMenus).
    void InstallMenuKeys();
    void BuildToolBars();
    void BuildStatusBar();
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnTimer(wxTimerEvent& event);
    void SetPane(int index, const wxString& text, int extraWidth = 0);
    // The run, count, clock and yield panes and the message pane's idle text.
    void RefreshPanes(DWORD time);
    void ShowOperatorMessage(const char* text, int kind);
    void CloseOperatorMessages();
    void ShowHintPicture(const char* path, LPARAM where);
    DemoScriptDialog& DemoScript();
    // Shows or hides the demo script list; showing never takes the keyboard
    // focus from the main window.
    void ShowDemoScript(bool show);
    // A run's commands show the list, unless the operator has closed it.
    void FollowRunInDemoScript();
    void SequenceFileChanged(const char* path, LPARAM select);
    void AutoSaveReport();
    // An exporter could not write its file (either text may be null): the
    // operator is told which and why, unless the end-of-run output is
    // running the export (ExportAtEndOfRun) and tells it itself.
    void ExportWriteError(const char* file, const char* reason);
    // The write error of the end-of-run output's export while it runs.
    struct CaughtExportError {
        bool failed = false;
        std::string reason;
    };
    CaughtExportError* m_pCaughtExportError = nullptr;
    // The export, history and view-option commands; false for any other id.
    bool OnOutputCommand(int id);
    bool OnUpdateOutputCommand(wxUpdateUIEvent& event, int id);
    // The recent-file list at the end of the File menu and its commands.
    void CreateRecentFileList(wxMenu* fileMenu);
    bool OnRecentFileCommand(int id);
    bool OnUpdateRecentFileCommand(wxUpdateUIEvent& event, int id);
    void RefreshReport();
    void RestartWhenIdle();
    // The end of an autostarted session (WM_CLOSE from the sequencer), and
    // the window's close once no dialog stands over it.
    void EndAutostartSession();
    void CloseWhenFree();
    void FillSequenceList();
    // The sequence box names the loaded sequence, marked when it was changed.
    void NameLoadedSequence();
    // Whether a sequence may be loaded now: never while a run goes, but by
    // the Start that finds its plan.
    bool SequenceMayChange() const;
    // Who waits for the start-up work to begin a run: nobody, -autostart,
    // or the operator's Start or Step chosen before it was done.
    enum class RunAsked { None, Autostart, Operator };
    // The start-up work itself.
    bool DoStartupWork(RunAsked asked);
    // After the start-up load: whether the run asked for may test with
    // what was loaded (loadedFile: the sequence file the load tried, empty
    // when it kept Telvano.cfg's); tells the operator when not.
    bool StartupSequenceMayRun(RunAsked asked, const std::string& loadedFile, bool loaded);
    void NotAvailable();

    CTelvanoWinApp& m_shell;
    CTelvanoApp& m_app;
    wxTimer m_timer;
    bool m_bClockShown = false;
    bool m_bHelpOverBar = false;  // a prompt takes the whole status bar
    bool m_bRestartPending = false;
    bool m_bStartupWorking = false;  // the start-up work is under way
    bool m_bAutostartDue = false;    // the start-up work is done and the autostart run is still to begin
    bool m_bSessionEndDue = false;   // the autostarted session has ended: the window closes once it is free
    // Whether a modal dialog is open (an autostart run waits for its end,
    // and so does the close at the end of its session).
    class ModalDialogs : public wxModalDialogHook {
    public:
        ModalDialogs() { Register(); }
        ~ModalDialogs() override { Unregister(); }
        bool Open() const { return m_open > 0; }

    protected:
        int Enter(wxDialog*) override {
            ++m_open;
            return wxID_NONE;
        }
        void Exit(wxDialog*) override { --m_open; }

    private:
        int m_open = 0;
    };
    ModalDialogs m_modalDialogs;
    std::optional<wxPoint> m_demoScriptPlace;  // where the hidden demo script list was
    CString m_loadedEntry;  // short-list mode: the entry the loaded sequence was chosen by
    std::unique_ptr<WxFileDialogHost> m_pFileDialogs;
    std::unique_ptr<WxClipboard> m_pClipboard;
    std::unique_ptr<WindowConfigDialogs> m_pConfigDialogs;
    std::unique_ptr<ConfigCommands> m_pConfigCommands;
    std::unique_ptr<DialogPasswordPrompt> m_pPasswordPrompt;
    // The run keys, taken ahead of whatever holds the keyboard focus.
    std::unique_ptr<KeysFirst> m_pKeysFirst;
};
