#include "app/shell/frame/Telvano.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>

#include <wx/html/helpctrl.h>

#include "app/shell/frame/AboutDlg.h"
#include "app/shell/frame/FileVersion.h"
#include "app/shell/frame/MainFrm.h"
#include "app/engine/files/PictureFile.h"
#include "app/engine/output/UnsavedReport.h"
#include "app/shell/frame/Restart.h"
#include "app/engine/settings/StartupFolder.h"
#include "app/shell/toolkit/ShellStrings.h"
#include "app/shell/report/TelvanoView.h"
#include "exporters/flatport/ExportFile.h"
#include "exporters/proseport/ExportWord.h"
#include "exporters/sheetport/ExportExcel.h"
#include "exporters/tagport/ExportXML.h"
#include "exporters/webport/ExportHTML.h"
#include "kitbase/SubModuleLink.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/runhost.h"
#include "platform/strtable.h"

namespace {

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

}  // namespace

CTelvanoWinApp::CTelvanoWinApp() = default;

CTelvanoWinApp::~CTelvanoWinApp() {
    if (m_pHost) {
        m_pHost->Shutdown();
        if (platform::GetRunHost() == m_pHost.get()) platform::SetRunHost(nullptr);
    }
}

bool CTelvanoWinApp::OnInit() {
    m_args.clear();
    for (int i = 1; i < argc; ++i) m_args.push_back(argv[i].utf8_string());
    return InitInstance();
}

int CTelvanoWinApp::OnExit() { return ExitInstance(); }

void CTelvanoWinApp::SetUILanguage(WORD primary, WORD sublanguage) {
    const WORD language = static_cast<WORD>((sublanguage << 10) | primary);
    // German (0x407) or anything else, which the program shows in English.
    platform::SetUiLanguage((language & 0x3FF) == 7 ? platform::Language::German : platform::Language::English);
}

BOOL CTelvanoWinApp::InitInstance() {
    if (restart::IsRestartInstance(m_args)) restart::WaitForPreviousInstance();

    // The run host first, so start-up messages reach the operator.
    m_pHost = std::make_unique<FrameRunHost>(
        [this](UINT msg, WPARAM w, LPARAM l) -> LRESULT { return m_pMainFrame ? m_pMainFrame->OnFrameMessage(msg, w, l) : 0; },
        [this] {
            if (m_pMainFrame) m_pMainFrame->m_pView->Refresh(false);
        });
    if (m_boxPresenter) m_pHost->SetBoxPresenter(m_boxPresenter);
    if (m_fileOpener) m_pHost->SetFileOpener(m_fileOpener);
    platform::SetRunHost(m_pHost.get());

    // The registration switches of the component server end the program.
    m_cmdInfo = CTelvanoCommandLineInfo();
    m_cmdInfo.ParseCommandLine(m_args);
    if (m_cmdInfo.m_bRegistrationSwitch) return FALSE;
    m_bComServerStarted = 0;

    AppSettings& s = *m_model.m_pSettings;
    m_model.m_hGpibAdapter = nullptr;
    char cwd[PATH_MAX] = {};
    if (!::getcwd(cwd, sizeof(cwd))) std::strcpy(cwd, ".");
    if (!TakeStartupFolder(s, cwd)) {
        CString text;
        text.Format(platform::AppString(shellstr::IDS_STARTUP_FOLDER_TOO_LONG).c_str(), cwd);
        platform::MessageBox(text.str());
        return FALSE;
    }

    m_model.LoadSettings();

    char extension[4] = {};
    platform::GetPrivateProfileString("User specific export format", "Export File Extension", "TXT", extension,
                                      sizeof(extension), (CString(s.m_szAppDirectory) + "\\Flatport.INI").c_str());
    std::memcpy(s.m_szExportFileExtension, extension, sizeof(extension));

    switch (s.m_nLanguage) {
        case 0:
            m_model.m_pLink->m_strLanguage = "sys";
            platform::SetUiLanguage(platform::LanguageFromCode("sys"));
            break;
        case 1:
            SetUILanguage(9, 1);
            m_model.m_pLink->m_strLanguage = "eng";
            break;
        case 2:
            SetUILanguage(7, 1);
            m_model.m_pLink->m_strLanguage = "ger";
            break;
        default:
            break;
    }

    m_model.LoadGpibAdapterAtStartup();
    m_model.ScanTestItems();
    ReadFileVersions();
    m_model.m_pFailedLoadingPrompt = &m_failedLoadingPrompt;
    s.m_nAutostartState = 0;
    m_cmdInfo.Apply(s);
    m_model.m_strStartupSequence = m_cmdInfo.m_strSequenceFile.str();
    // What is wrong with Telvano.cfg matters only where its sequence is the
    // one the start keeps: a box about a file nothing uses would hold an
    // unattended run of the sequence named by -o=.
    m_model.LoadConfiguration(!m_model.StartupLoadsFile());

    m_pMainFrame = new CMainFrame(*this, m_model);
    SetTopWindow(m_pMainFrame);
    m_pRunPrompts = std::make_unique<WindowRunPrompts>(m_pMainFrame);
    m_pRunControl = std::make_unique<RunControl>(m_model, *m_pRunPrompts);
    // Stop and Pause are drawn afresh as soon as a question comes or goes.
    m_pRunQuestions = std::make_unique<RunQuestions>([this] {
        if (m_pMainFrame) m_pMainFrame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    });
    m_pRunKeys = std::make_unique<RunKeys>(
        *m_pRunControl, *m_pRunQuestions, m_model.m_nRunStatus,
        [this](UINT command) {
            if (m_pMainFrame) m_pMainFrame->GiveCommand(command);
        },
        [this] {
            if (m_pMainFrame) m_pMainFrame->SayHeldKey();
        });
    // A report named on the command line opens as every other way opens
    // one; one that opens nothing ends the program.
    if (!m_cmdInfo.m_strFileName.IsEmpty() && !m_pMainFrame->OpenReport(m_cmdInfo.m_strFileName.c_str())) {
        m_pMainFrame->Destroy();
        m_pMainFrame = nullptr;
        return FALSE;
    }
    m_pMainFrame->Show(true);
    m_pMainFrame->Update();
    m_bInitialised = true;
    return TRUE;
}

int CTelvanoWinApp::ExitInstance() {
    m_pRunKeys.reset();
    m_pRunQuestions.reset();
    if (m_pHost) m_pHost->Shutdown();
    m_model.WaitForRunEnd();
    if (m_bInitialised) {
        m_model.SaveSession();
        m_model.FreeSequence();
    }
    // A new instance waiting for this one may read the settings now.
    restart::ReleaseRestartLock();
    m_pHelp.reset();
    m_pMainFrame = nullptr;
    platform::SetRunHost(nullptr);
    return 0;
}

void CTelvanoWinApp::ReadFileVersions() {
    const CString dir = m_model.m_pSettings->m_szAppDirectory;
    fileversion::FormatFileVersion(m_strVersionProgram, (dir + "\\telvano").c_str());
    // The exporters are libraries the program is linked with: the versions
    // are those of the exporters it runs with, as each states its own. No
    // library file is opened for them (opening a copy would load a second
    // instance of it, and of what it needs, into the program).
    m_strVersionSheetport = fileversion::FormatNumbers(ExportExcel::LibraryVersion());
    m_strVersionProseport = fileversion::FormatNumbers(ExportWord::LibraryVersion());
    m_strVersionFlatport = fileversion::FormatNumbers(ExportFile::LibraryVersion());
    m_strVersionTagport = fileversion::FormatNumbers(ExportXML::LibraryVersion());
    m_strVersionWebport = fileversion::FormatNumbers(ExportHTML::LibraryVersion());
}

void CTelvanoWinApp::OnAppAbout() {
    AppSettings& s = *m_model.m_pSettings;
    CAboutDlg about(m_pMainFrame);
    about.m_strProgram = CString("Telvano Version ") + m_strVersionProgram;
    about.m_strSheetport = CString("Version ") + m_strVersionSheetport;
    about.m_strProseport = CString("Version ") + m_strVersionProseport;
    about.m_strFlatport = CString("Version ") + m_strVersionFlatport;
    about.m_strTagport = CString("Version ") + m_strVersionTagport;
    about.m_strWebport = CString("Version ") + m_strVersionWebport;
    char imageLib[64];
    std::snprintf(imageLib, sizeof(imageLib), "Version %s", picturefile::LibraryVersion());
    about.m_strImageLibrary = imageLib;
    about.m_nLanguage = s.m_nLanguage;
    about.ShowModal();
    if (about.m_nLanguage == s.m_nLanguage) return;
    s.m_nLanguage = about.m_nLanguage;
    if (platform::MessageBox(platform::AppString(shellstr::IDS_RESTART_QUESTION).str(), "Telvano",
                             platform::MB_YESNO | platform::MB_ICONQUESTION) != IDYES)
        return;
    // The new instance waits for this one to end: a report never written is
    // asked about before it starts, and the close that follows asks no more.
    if (!MayDropShownReport(m_model.m_Document, ReportGoesFor::ProgramEnd)) return;
    if (restart::RestartProgram(s.m_szAppDirectory, m_restartProgram)) {
        m_model.m_Document.ClearUnwritten();
        m_pMainFrame->Close();
    } else {
        platform::MessageBox("Something Wrong while restarting... sorry.");
    }
}

void CTelvanoWinApp::OnShowHelp() {
    // The help book: an HTML help book in the start-up folder.
    const std::string book = platform::ResolvePath(std::string(m_model.m_pSettings->m_szAppDirectory) + "\\Telvano_Help.htb");
    if (!FileExists(book)) {
        platform::MessageBox("The help file does not exist.");
        return;
    }
    if (!m_pHelp) {
        m_pHelp = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE);
        m_pHelp->AddBook(wxFileName(wxString::FromUTF8(book)));
    }
    m_pHelp->Display("Welcome_page.htm");
}

// Start and Step wait for the frame's start-up work (the last sequence
// loaded), whoever asks: the toolbar, the keys, the autostart, the restart.
bool CTelvanoWinApp::StartupWorkDone() {
    return m_pMainFrame && m_pMainFrame->FinishStartupWork(CMainFrame::StartupFor::Run);
}

void CTelvanoWinApp::OnRunStart() {
    if (m_pRunControl && StartupWorkDone()) m_pRunControl->OnRunStart();
}

void CTelvanoWinApp::OnRunStop() {
    if (m_pRunControl) m_pRunControl->OnRunStop();
}

void CTelvanoWinApp::OnRunPause() {
    if (m_pRunControl) m_pRunControl->OnRunPause();
}

void CTelvanoWinApp::OnRunStep() {
    if (m_pRunControl && StartupWorkDone()) m_pRunControl->OnRunStep();
}
