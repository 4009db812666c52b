/*
 * Each command asks for a path and calls the application only when the operator confirmed one, so
 * a cancelled dialog changes nothing.
 */
#include "app/dialogs/sequence/SequenceFileCommands.h"

#include <string>

#include "app/dialogs/sequence/SequenceFileDialog.h"
#include "app/engine/files/SequenceFileText.h"
#include "app/engine/app/TelvanoApp.h"

namespace seqfiles {

void LoadSequenceCommand(CTelvanoApp& app) {
    std::string path;
    // The empty name is enough here, as only a save offers one.
    if (AskSequenceFile(*app.m_pSettings, SequenceFileUse::Load, CString(), path)) app.LoadSequence(path.c_str(), 0);
}

void SaveSequenceCommand(CTelvanoApp& app) {
    std::string path;
    if (AskSequenceFile(*app.m_pSettings, SequenceFileUse::Save, SequenceFileText(*app.m_pSettings), path))
        app.SaveSequence(path.c_str(), nullptr);
}

}  // namespace seqfiles
