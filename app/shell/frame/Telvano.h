// The program's application object on the window side: owns the engine's
// application model and carries out the start-up (InitInstance), the end
// (ExitInstance), the command line, the user-interface language with the
// restart after a change, the About box and the help command.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>

#include "app/engine/files/FailedLoadingDialog.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/CommandLine.h"
#include "app/shell/run/FrameRunHost.h"
#include "app/shell/run/RunControl.h"
#include "app/shell/run/RunKeys.h"
#include "app/shell/run/RunPromptDialogs.h"
#include "app/shell/run/RunQuestions.h"

class CMainFrame;
class wxHtmlHelpController;

class CTelvanoWinApp : public wxApp {
public:
    CTelvanoWinApp();
    ~CTelvanoWinApp() override;

    bool OnInit() override;
    int OnExit() override;

    BOOL InitInstance();
    int ExitInstance();
    // The arguments after the program's name (set before InitInstance).
    std::vector<std::string> m_args;

    // Selects the language of the user-interface texts.
    static void SetUILanguage(WORD primary, WORD sublanguage);
    void ReadFileVersions();
    void OnAppAbout();
    void OnShowHelp();
    // The run-control commands (Measurements menu and toolbar).
    void OnRunStart();
    void OnRunStop();
    void OnRunPause();
    void OnRunStep();

    CTelvanoApp m_model;
    CString m_strVersionProgram;
    CString m_strVersionSheetport;
    CString m_strVersionProseport;
    CString m_strVersionFlatport;
    CString m_strVersionTagport;
    CString m_strVersionWebport;
    int m_bComServerStarted = 0;
    CTelvanoCommandLineInfo m_cmdInfo;
    CMainFrame* m_pMainFrame = nullptr;
    std::unique_ptr<FrameRunHost> m_pHost;
    std::unique_ptr<WindowRunPrompts> m_pRunPrompts;
    std::unique_ptr<RunControl> m_pRunControl;
    // The modal questions standing over the window.
    std::unique_ptr<RunQuestions> m_pRunQuestions;
    // What the run keys do, wherever they are pressed.
    std::unique_ptr<RunKeys> m_pRunKeys;
    // The sequence loader asks about items that no longer fit in this dialog.
    FailedLoadingDialogPrompt m_failedLoadingPrompt;
    // How the run host shows message boxes; none: modal message boxes.
    FrameRunHost::BoxPresenter m_boxPresenter;
    // How exported files are offered to the desktop; none: its opener.
    FrameRunHost::FileOpener m_fileOpener;
    // The program a language restart starts; empty: this process's own.
    std::string m_restartProgram;

    // The start is over: the main window is shown with what the command
    // line asked for. Until then a box of the start (a report named that
    // does not open) holds everything the window's timer would begin.
    bool Initialised() const { return m_bInitialised; }

private:
    // Whether a run may begin as far as the start is concerned: the frame's
    // start-up work is done (now, if it was still to come).
    bool StartupWorkDone();
    std::unique_ptr<wxHtmlHelpController> m_pHelp;
    bool m_bInitialised = false;
};

wxDECLARE_APP(CTelvanoWinApp);
