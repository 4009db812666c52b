/*
 * Turns the purpose of a file dialog into a complete request and shows it. The overloads that take
 * the settings first work out the start folder, then share the request built by the overload that
 * takes a folder. A caller uses the path only when AskSequenceFile returns true.
 */
#include "app/dialogs/sequence/SequenceFileDialog.h"

#include "app/engine/files/LastSequence.h"
#include "app/engine/files/SequenceFileStrings.h"
#include "app/engine/files/SequenceFiles.h"
#include "platform/strtable.h"

namespace seqfiles {

namespace {

UINT TitleOf(SequenceFileUse use) {
    switch (use) {
        case SequenceFileUse::Load: return seqstr::IDS_LOAD_SEQUENCE_TITLE;
        case SequenceFileUse::Insert: return seqstr::IDS_INSERT_SEQUENCE_TITLE;
        case SequenceFileUse::Save: return seqstr::IDS_SAVE_SEQUENCE_TITLE;
        case SequenceFileUse::SaveSelection: return seqstr::IDS_SAVE_SELECTION_TITLE;
        case SequenceFileUse::Choose: return seqstr::IDS_CHOOSE_SEQUENCE_TITLE;
    }
    // Reached only by a value outside the enumeration; a new purpose needs its own case above, or
    // it would get the load title.
    return seqstr::IDS_LOAD_SEQUENCE_TITLE;
}

std::string Text(UINT id) { return platform::LoadString(platform::AppInstance(), id).str(); }

}  // namespace

platform::FileDialogRequest SequenceFileRequest(const AppSettings& s, SequenceFileUse use, const CString& shownName) {
    // The folders as the settings keep them, made whole: the dialog opens
    // there whatever the working directory.
    return SequenceFileRequest(
        use, lastseq::WholeFolder(s, s.m_szSequenceDirectory[0] ? s.m_szSequenceDirectory : s.m_szLastSequenceDirectory),
        shownName);
}

platform::FileDialogRequest SequenceFileRequest(SequenceFileUse use, const std::string& folder, const CString& shownName) {
    const bool save = use == SequenceFileUse::Save || use == SequenceFileUse::SaveSelection;
    platform::FileDialogRequest request;
    request.save = save;
    request.title = Text(TitleOf(use));
    // The ending of a sequence file's name, without its dot, and every
    // sequence file of the folder offered.
    request.defaultExtension = std::string(kSequenceExtension.substr(1));
    // Only a save of the whole sequence offers the shown name. A saved selection starts with the
    // pattern instead, so the file of the whole sequence is not proposed for a part of it.
    request.fileName = use == SequenceFileUse::Save && !shownName.IsEmpty() ? shownName.str() : SequenceFileName("*");
    request.filter = Text(seqstr::IDS_SEQUENCE_FILTER);
    // The dialog may browse anywhere without moving the program's working directory, on which
    // relative paths depend.
    request.flags = platform::OFN_HIDEREADONLY | platform::OFN_NOCHANGEDIR | platform::OFN_PATHMUSTEXIST;
    request.flags |= save ? platform::OFN_OVERWRITEPROMPT : platform::OFN_FILEMUSTEXIST;
    request.initialFolder = folder;
    return request;
}

bool AskSequenceFile(const AppSettings& s, SequenceFileUse use, const CString& shownName, std::string& path) {
    return platform::AskFileName(SequenceFileRequest(s, use, shownName), path);
}

// No shown name is passed, so even a save through this overload starts with the pattern.
bool AskSequenceFile(SequenceFileUse use, const std::string& folder, std::string& path) {
    return platform::AskFileName(SequenceFileRequest(use, folder), path);
}

}  // namespace seqfiles
