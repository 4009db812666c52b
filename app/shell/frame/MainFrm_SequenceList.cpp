// The main toolbar's sequence list: filled from the sequence folder or the
// short list, naming the loaded sequence (marked while it holds changes),
// and following a sequence file loaded or saved.
#include "app/engine/settings/AppSettings.h"
#include "app/engine/files/LastSequence.h"
#include "app/engine/app/TelvanoApp.h"
#include "app/shell/frame/FrameTexts.h"
#include "app/shell/frame/MainFrm.h"
#include "app/shell/frame/Telvano.h"
#include "app/shell/run/RunControl.h"
#include "app/shell/run/SEQComboBox.h"
#include "app/shell/run/SequenceList.h"
#include "platform/messages.h"

using frametexts::FromApp;

void CMainFrame::FillSequenceList() {
    ::FillSequenceList(*m_comboBox, *m_app.m_pSettings);
    NameLoadedSequence();
    Refresh(true);
}

// The line of the loaded sequence chosen in the box: its file's name, or in
// short-list mode the entry it was loaded by. A changed sequence, or one no
// line offers, is named in the box without a line chosen, so choosing its
// line loads the file again (after the question).
void CMainFrame::NameLoadedSequence() {
    const AppSettings& s = *m_app.m_pSettings;
    if (m_app.m_SequenceNames.GetSize() == 0 || !lastseq::Named(s)) {
        m_comboBox->SetSelection(wxNOT_FOUND);
        return;
    }
    // The line of the file loaded: a name stored by hand or by an earlier
    // version may differ in case from its line, which opens the same file.
    const CStringArray& entries = m_comboBox->m_saEntries;
    const CStringArray& companions = m_comboBox->m_saCompanions;
    int line = -1;
    if (s.m_nSequenceListMode == 1 && !m_loadedEntry.IsEmpty())
        line = seqlist::FindEntry(entries, companions, m_loadedEntry, CString());
    else
        line = seqlist::LoadedSequenceLine(s, entries, companions);
    const CString entry = line >= 0 ? entries[line] : CString(lastseq::ShownName(s).c_str());
    const bool changed = s.m_bLastSequenceDirty == 1;
    if (line >= 0 && !changed) {
        if (m_comboBox->GetSelection() != line) m_comboBox->SetSelection(line);
        return;
    }
    m_comboBox->SetSelection(wxNOT_FOUND);
    wxString name = wxString::FromUTF8(entry.c_str());
    if (changed) name = wxString::Format(FromApp(shellstr::IDS_SEQUENCE_CHANGED_MARK), name);
    m_comboBox->ChangeValue(name);
}

void CMainFrame::SequenceFileChanged(const char* path, LPARAM select) {
    AppSettings& s = *m_app.m_pSettings;
    // The model has recorded the file as the last sequence. The operator
    // hears that the next start will not load it: the settings cannot keep
    // its folder.
    if (!s.m_strUnkeptSequenceFile.empty())
        platform::MessageBox(
            wxString::Format(FromApp(shellstr::IDS_LAST_SEQUENCE_NOT_KEPT), wxString::FromUTF8(path ? path : ""))
                .utf8_string(),
            "Telvano", platform::MB_OK | platform::MB_ICONEXCLAMATION);
    // In short-list mode the entry chosen for the load names the sequence;
    // a file loaded or saved another way is named by its own name.
    if (select == 1)
        m_comboBox->GetSelectedEntry(m_loadedEntry);
    else
        m_loadedEntry.Empty();
    NameLoadedSequence();
    // The yield counts the DUTs tested with one sequence: another one loaded
    // starts it anew, as a change does when it is made. A save changes no
    // item, so the yield goes on.
    if (select != SEQUENCE_FILE_SAVED) {
        s.m_nYieldPassed = 0;
        s.m_nYieldFailed = 0;
    }
}

bool CMainFrame::SequenceMayChange() const {
    return m_shell.m_pRunControl ? m_shell.m_pRunControl->SequenceMayChange() : m_app.m_nRunStatus == RUN_IDLE;
}
