// The sequence file commands of the menu: the operator chooses a file in
// the sequence file dialog, which the sequence is then loaded from or saved
// to. A save offers the file the sequence was loaded from.
#include <string>

#include "app/engine/run/SequenceFileDialog.h"
#include "app/engine/files/SequenceFileText.h"
#include "app/engine/run/TelvanoApp.h"

void CTelvanoApp::OnLoadSequence() {
    std::string path;
    if (seqfiles::AskSequenceFile(*m_pSettings, seqfiles::SequenceFileUse::Load, CString(), path))
        LoadSequence(path.c_str(), 0);
}

void CTelvanoApp::OnSaveSequence() {
    std::string path;
    if (seqfiles::AskSequenceFile(*m_pSettings, seqfiles::SequenceFileUse::Save, SequenceFileText(*m_pSettings), path))
        SaveSequence(path.c_str(), nullptr);
}
