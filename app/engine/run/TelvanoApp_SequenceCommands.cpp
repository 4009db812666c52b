// The sequence file commands of the menu: the operator chooses a file in
// the standard file dialog, which the sequence is then loaded from or
// saved to.
#include <string>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/files/SequenceFileStrings.h"
#include "app/engine/run/TelvanoApp.h"
#include "platform/filedialog.h"
#include "platform/strtable.h"

namespace {

// Both dialogs open in the sequence folder, or else where the operator last
// took a sequence from; a save offers the current sequence's name. A save
// may name a new file, and asks before it writes over one; its name ends
// in one ".SEQ".
bool AskSequencePath(const AppSettings& s, bool save, std::string& path) {
    platform::FileDialogRequest request;
    request.save = save;
    request.title = platform::LoadString(platform::AppInstance(),
                                         save ? seqstr::IDS_SAVE_SEQUENCE_TITLE : seqstr::IDS_LOAD_SEQUENCE_TITLE)
                        .str();
    request.defaultExtension = "SEQ";
    const bool named = save && s.m_szLastSequenceLoaded[0];
    request.fileName = named ? seqfiles::SequenceFileName(s.m_szLastSequenceLoaded) : std::string("*.SEQ");
    request.filter = platform::LoadString(platform::AppInstance(), seqstr::IDS_SEQUENCE_FILTER).str();
    request.flags = platform::OFN_HIDEREADONLY | platform::OFN_NOCHANGEDIR | platform::OFN_PATHMUSTEXIST;
    request.flags |= save ? platform::OFN_OVERWRITEPROMPT : platform::OFN_FILEMUSTEXIST;
    request.initialFolder = s.m_szSequenceDirectory[0] ? s.m_szSequenceDirectory : s.m_szLastSequenceDirectory;
    return platform::AskFileName(request, path);
}

}  // namespace

void CTelvanoApp::OnLoadSequence() {
    std::string path;
    if (AskSequencePath(*m_pSettings, false, path)) LoadSequence(path.c_str(), 0);
}

void CTelvanoApp::OnSaveSequence() {
    std::string path;
    if (AskSequencePath(*m_pSettings, true, path)) SaveSequence(path.c_str(), nullptr);
}
