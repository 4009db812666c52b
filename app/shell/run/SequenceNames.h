// Sequence names as the Start command and the sequence combo box use them: a
// scanned code or a short-list entry becomes the name of a sequence file of
// the sequence folder and a key of Sequence.ini or Shortcut.ini. Names are
// plain file names only, so no code reaches a file outside the folder or
// adds lines to an INI file.
#pragma once

#include "platform/mfc.h"

struct AppSettings;

namespace seqnames {

// A name that may be a file of the sequence folder: not empty, no "/", "\",
// "..", and no control characters.
bool IsPlainFileName(const CString& name);
// A plain file name that may also be an INI key: besides, no "=", "[", "]"
// or ";".
bool IsPlainIniKey(const CString& name);

// The part of a code: zero-based start and number of characters; a start
// beyond the end gives an empty text, a count beyond the end stops there.
CString CodePart(const CString& code, int start, int count);

// The sequence folder setting, or the start-up folder when it is empty.
CString SequenceFolder(const AppSettings& settings);
// "PHONELIST<n>" with the active list section.
CString ListSection(const AppSettings& settings);
// "<sequence folder>\Sequence.ini", "<sequence folder>\Shortcut.ini".
CString SequenceIniPath(const AppSettings& settings);
CString ShortcutIniPath(const AppSettings& settings);

// The sequence name that Sequence.ini gives for key in the active list
// section, whole, empty when there is none.
CString LookUpSequence(const AppSettings& settings, const CString& key);
// Stores key = name in the active list section of Sequence.ini; false when
// the file cannot be written.
bool LearnSequence(const AppSettings& settings, const CString& key, const CString& name);

// The sequence name of a combo box entry: in short-list mode the value of
// the entry's key in the active section of Shortcut.ini (at most 259
// characters, empty when missing), otherwise the entry itself.
CString ShortcutSequenceName(const AppSettings& settings, const CString& entry);

// "<sequence folder>\<name>.SEQ".
CString SequencePath(const AppSettings& settings, const CString& name);

}  // namespace seqnames
