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

// What became of a load asked for by name: the sequence named is loaded, or
// the load was refused, and the operator has been told why (a name that
// cannot be used, a file missing or holding no step) or gave the answer
// himself (he kept the changed sequence). Nothing in between: after a
// refusal the sequence loaded before stays, and nothing may run it in place
// of the one named.
enum class Load { Done, Refused };

// The main window's answer to a load message, and back: 1 for a sequence
// loaded, 0 for a refusal.
constexpr LRESULT Answer(Load load) { return load == Load::Done ? 1 : 0; }
constexpr Load Answered(LRESULT answer) { return answer == 1 ? Load::Done : Load::Refused; }

// WM_TV_LOAD_SEQUENCE_FILE: loads "<sequence folder>\<fileName>" (fileName
// with ".SEQ"; the name it gives the sequence is the one checked).
Load LoadSequenceFile(CTelvanoApp& app, const CString& fileName);
// WM_TV_LOAD_SHORTCUT_SEQUENCE: loads the sequence that the entry names
// (through Shortcut.ini in short-list mode).
Load LoadShortcutSequence(CTelvanoApp& app, const CString& entry);

}  // namespace seqloads
