// The main-frame messages by which the sequencer, Kitbase, the test items
// and the dialogs reach the user interface (on its thread).
#include <cstdint>

#include "app/engine/files/LastSequence.h"
#include "app/engine/settings/AppSettings.h"
#include "app/engine/settings/PathField.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/dialogs/station/DemoScriptDialog.h"
#include "app/shell/frame/FrameTexts.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/report/TelvanoView.h"
#include "app/shell/run/SEQComboBox.h"
#include "app/shell/run/SequenceLoads.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "platform/runhost.h"

LRESULT CMainFrame::OnFrameMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
    AppSettings& s = *m_app.m_pSettings;
    switch (msg) {
        case WM_TV_SHOW_OPERATOR_MESSAGE:
            ShowOperatorMessage(reinterpret_cast<const char*>(wParam), static_cast<int>(lParam));
            return 0;
        case WM_TV_CLOSE_OPERATOR_MESSAGE: CloseOperatorMessages(); return 0;
        case WM_TV_AUTO_SAVE_REPORT: AutoSaveReport(); return 0;
        case WM_TV_VIEW_INVALIDATE: m_pView->Refresh(false); return 0;
        case WM_TV_DEMO_COMMAND: {
            const auto* text = reinterpret_cast<const CString*>(wParam);
            FollowRunInDemoScript();
            if (text) DemoScript().AddCommand(text->c_str());
            return 0;
        }
        case WM_TV_SHOW_DEMO_SCRIPT: {
            FollowRunInDemoScript();
            DemoScript().Clear();
            return 0;
        }
        case WM_TV_SHOW_HINT_PICTURE:
            ShowHintPicture(reinterpret_cast<const char*>(wParam), lParam);
            return 0;
        case WM_TV_LOAD_SEQUENCE_FILE:
            // Refused (0), the Start runs nothing: never the sequence loaded
            // before in place of the one named. While a run goes, its plan
            // stays.
            if (const auto* name = reinterpret_cast<const CString*>(wParam); name && SequenceMayChange())
                return seqloads::Answer(seqloads::LoadSequenceFile(m_app, *name));
            return seqloads::Answer(seqloads::Load::Refused);
        case WM_TV_REFRESH_SEQUENCE_LIST:
            // The sequence box opened by the operator names the start's
            // sequence once it is loaded.
            if (FinishStartupWork(StartupFor::Command)) FillSequenceList();
            return 0;
        case WM_COMMAND:
            if (wParam == ID_REPORT_REFRESH) m_pView->OnReportRefresh();
            return 0;
        case WM_TV_SEQUENCE_MODIFIED:
            m_app.SequenceChanged();
            s.m_nYieldPassed = 0;
            s.m_nYieldFailed = 0;
            if (lastseq::Named(s)) s.m_bLastSequenceDirty = 1;
            NameLoadedSequence();
            return 0;
        case WM_TV_SEQUENCE_FILE_CHANGED:
            SequenceFileChanged(reinterpret_cast<const char*>(wParam), lParam);
            return 0;
        case WM_TV_PRINT_REPORT: m_pView->PrintReport(false); return 0;
        case WM_TV_GET_APP_DIRECTORY: return reinterpret_cast<LRESULT>(s.m_szAppDirectory);
        case WM_TV_SET_AUTOSAVE_PATH: {
            // A folder longer than the settings keep is refused: the one
            // before stays.
            const char* folder = wParam ? reinterpret_cast<const char*>(wParam) : "";
            if (!pathfield::Take(s.m_szAutoSavePath, folder)) pathfield::RefuseFolder(folder);
            return 0;
        }
        case WM_TV_SET_REPORT_SETTING: s.m_dwReportSetting = static_cast<DWORD>(wParam); return 0;
        case WM_TV_APPLY_COMMON_SETTINGS: {
            if (!wParam) return 0;
            struct Record {
                int32_t step;
                double input;
                double output;
            };
            const auto* record = reinterpret_cast<const Record*>(wParam);
            m_app.ApplyCommonSettings(record->step, record->input, record->output);
            return 0;
        }
        case WM_TV_GET_SEQUENCE_DIRECTORY:
            return reinterpret_cast<LRESULT>(s.m_szSequenceDirectory[0] ? s.m_szSequenceDirectory : s.m_szAppDirectory);
        case WM_TV_RESTART_WHEN_IDLE:
            // The sequencer makes the run idle right after posting this; the
            // timer checks again instead of spinning here.
            m_bRestartPending = true;
            RestartWhenIdle();
            return 0;
        case WM_TV_REDRAW_MAIN_WINDOW: Refresh(true); return 0;
        case WM_TV_COUNT_YIELD:
            if (wParam == 1) ++s.m_nYieldPassed;
            else if (wParam == 0) ++s.m_nYieldFailed;
            return 0;
        case WM_TV_QUERY_ATTENUATION_SOURCE:
            if (s.m_dwOptions & OPT_ATTENUATION_SOURCE_A) return 1;
            if (s.m_dwOptions & OPT_ATTENUATION_SOURCE_B) return 2;
            return 0;
        case WM_TV_SOFTKEY_PRESSED:
            if (FinishStartupWork(StartupFor::Command)) OnActionSoftkey();
            return 0;
        case WM_TV_SOFTKEY_CHANGED: RefreshSoftkey(); return 0;
        case WM_TV_EXPORT_WRITE_ERROR:
            ExportWriteError(reinterpret_cast<const char*>(wParam), reinterpret_cast<const char*>(lParam));
            return 0;
        case WM_TV_GET_BARCODE_TEXT: return reinterpret_cast<LRESULT>(s.m_szBarcodeText);
        case WM_TV_GET_SEQUENCE_ENTRY: {
            if (auto* entry = reinterpret_cast<CString*>(wParam))
                *entry = m_comboBox->GetSelection() >= 0 ? m_comboBox->GetStringSelection().utf8_string().c_str() : "";
            if (auto* index = reinterpret_cast<int32_t*>(lParam)) *index = m_comboBox->GetSelection();
            return 0;
        }
        case WM_TV_LOAD_SHORTCUT_SEQUENCE: {
            // A line chosen in the sequence box before the start's load:
            // that load first, so that it does not replace the choice. While
            // a run goes, its plan stays.
            const auto* entry = reinterpret_cast<const CString*>(wParam);
            if (!entry || !FinishStartupWork(StartupFor::Command)) return seqloads::Answer(seqloads::Load::Refused);
            const seqloads::Load load =
                SequenceMayChange() ? seqloads::LoadShortcutSequence(m_app, *entry) : seqloads::Load::Refused;
            // Refused: the box names the sequence still loaded.
            if (load != seqloads::Load::Done) NameLoadedSequence();
            return seqloads::Answer(load);
        }
        case WM_TV_GET_SEQUENCE_SELECTION: {
            CStringArray entries;
            CStringArray companions;
            m_comboBox->GetLists(entries, companions);
            if (auto* target = reinterpret_cast<CStringArray*>(wParam)) target->Copy(entries);
            if (auto* target = reinterpret_cast<CStringArray*>(lParam)) target->Copy(companions);
            return m_comboBox->GetSelection();
        }
        case WM_TV_SELECT_SEQUENCE_ENTRY: {
            const auto* entry = reinterpret_cast<const CString*>(wParam);
            const auto* companion = reinterpret_cast<const CString*>(lParam);
            if (entry) m_comboBox->SelectEntry(*entry, companion ? *companion : CString());
            else m_comboBox->SetSelection(wxNOT_FOUND);
            return 0;
        }
        case WM_TV_GET_INSTRUMENT_ADDRESS: return s.m_GpibDevice[0].m_nPrimaryAddress;
        case WM_TV_REOPEN_INSTRUMENT_AT: return m_app.ReopenInstrument(static_cast<int>(wParam)) ? 1 : 0;
        case WM_TV_CHECK_REPORT_HISTORY: CheckReportHistory(); return 0;
        // Posted by the sequencer once the autostarted run has ended.
        case WM_CLOSE: EndAutostartSession(); return 0;
        default: return 0;
    }
}

