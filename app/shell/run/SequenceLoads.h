// The main frame's sequence loads on behalf of the Start command and the
// sequence combo box: a sequence file of the sequence folder by its file
// name, or the sequence of a combo box entry. Both ask before they replace a
// loaded sequence that was changed and not saved.
#pragma once

#include "platform/mfc.h"

struct AppSettings;
class CTelvanoApp;

namespace seqloads {

// The checks of a name that comes from a scanned code, a short-list entry
// or an INI file, with the message for a name that cannot be used; true
// when it can.
bool CheckFileName(const CString& name);
bool CheckIniKey(const CString& key);

// When the loaded sequence was changed and not saved, asks whether to go on
// without saving it; true to go on.
bool MayReplaceSequence(const AppSettings& settings);

// What became of a load asked for by name: done; declined (the name was
// refused, or the operator kept the changed sequence); or failed, the file
// holding no sequence (the sequence loaded before stays, and the operator
// was told).
enum class Load { Done, Declined, Failed };

// WM_TV_LOAD_SEQUENCE_FILE: loads "<sequence folder>\<fileName>" (fileName
// with ".SEQ").
Load LoadSequenceFile(CTelvanoApp& app, const CString& fileName);
// WM_TV_LOAD_SHORTCUT_SEQUENCE: loads the sequence that the entry names
// (through Shortcut.ini in short-list mode).
Load LoadShortcutSequence(CTelvanoApp& app, const CString& entry);

}  // namespace seqloads
