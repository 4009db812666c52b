// The one file dialog of the sequence files: the main window's Load and
// Save Sequence commands, the sequence editor's load, insert and save
// commands and the short list's choice of a sequence ask through it. Every
// one but the last opens in the sequence folder, or, when none is set, in
// the folder of the last sequence; a save of the whole
// sequence offers the name the editor's file box shows, which is the whole
// path of the file when it lies outside the sequence folder, so the
// sequence goes back to the file it was loaded from.
#pragma once

#include <string>

#include "app/engine/settings/AppSettings.h"
#include "platform/cstring.h"
#include "platform/filedialog.h"

namespace seqfiles {

// Choose: a file picked for an entry of a short list, in the list's folder.
enum class SequenceFileUse { Load, Insert, Save, SaveSelection, Choose };

// The dialog's request; shownName is the sequence file box's text (only a
// save of the whole sequence offers it; empty: "*.SEQ"). A save may name a
// new file and asks before it replaces one; a load or a choice needs a file
// that is there.
platform::FileDialogRequest SequenceFileRequest(const AppSettings& settings, SequenceFileUse use,
                                                const CString& shownName = CString());
// The same, opening in the folder given.
platform::FileDialogRequest SequenceFileRequest(SequenceFileUse use, const std::string& folder,
                                                const CString& shownName = CString());

// Shows that dialog; false when the operator cancelled it.
bool AskSequenceFile(const AppSettings& settings, SequenceFileUse use, const CString& shownName, std::string& path);
bool AskSequenceFile(SequenceFileUse use, const std::string& folder, std::string& path);

}  // namespace seqfiles
