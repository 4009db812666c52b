// The one file dialog of the sequence files: the main window's Load and
// Save Sequence commands and the sequence editor's load, insert and save
// commands ask through it. Every one opens in the sequence folder, or, when
// none is set, in the folder of the last sequence; a save of the whole
// sequence offers the name the editor's file box shows, which is the whole
// path of the file when it lies outside the sequence folder, so the
// sequence goes back to the file it was loaded from.
#pragma once

#include <string>

#include "app/engine/settings/AppSettings.h"
#include "platform/cstring.h"
#include "platform/filedialog.h"

namespace seqfiles {

enum class SequenceFileUse { Load, Insert, Save, SaveSelection };

// The dialog's request; shownName is the sequence file box's text (only a
// save of the whole sequence offers it; empty: "*.SEQ"). A save may name a
// new file and asks before it replaces one; a load needs a file that is there.
platform::FileDialogRequest SequenceFileRequest(const AppSettings& settings, SequenceFileUse use,
                                                const CString& shownName = CString());

// Shows that dialog; false when the operator cancelled it.
bool AskSequenceFile(const AppSettings& settings, SequenceFileUse use, const CString& shownName, std::string& path);

}  // namespace seqfiles
