// The lines of the sequence combo box: what the main frame fills it with
// (the sequence files of the sequence folder, or the shortcut names of the
// active section of Shortcut.ini), the order of the lines, the text of a
// line with its companion, and the selection kept over a refill.
#pragma once

#include "platform/mfc.h"

struct AppSettings;

namespace seqlist {

// The frame's fill: in file-name mode every "*.seq" file of the sequence
// folder that the name offered opens, upper-cased without its ".SEQ"; in
// short-list mode every non-empty key of section "PHONELIST<n>" of
// Shortcut.ini; otherwise none. The companions are empty.
void ReadEntries(const AppSettings& settings, CStringArray& entries, CStringArray& companions);

// Pads the shorter list with empty texts, so both are as long.
void PadLists(CStringArray& entries, CStringArray& companions);
// Ascending order of "entry" (or "entry (companion)" when the companion is
// not empty), without regard to case; both lists move together.
void SortEntries(CStringArray& entries, CStringArray& companions);

// The text of one line: the entry alone, or the entry followed by blanks
// and the companion right-aligned in the box. Widths in pixels: the box's
// client width, the widest companion, one blank, and the entry with one
// blank behind it.
CString LineText(const CString& entry, const CString& companion, int clientWidth, int widestCompanion, int blankWidth,
                 int entryWidth);

// The first line whose entry and companion both equal the given ones
// (case-sensitive), or -1.
int FindEntry(const CStringArray& entries, const CStringArray& companions, const CString& entry,
              const CString& companion);

// In file-name mode, the line (with an empty companion) that opens the file
// the settings name as the last sequence, or -1: none when that file is in
// another folder or is not there.
int LoadedSequenceLine(const AppSettings& settings, const CStringArray& entries, const CStringArray& companions);

// After a refill: the line to select again, or -1. The line selected before
// (its index and its text) stays selected only when the same index still
// holds that text as its entry.
int KeptSelection(int oldIndex, const CString& oldLine, const CStringArray& entries);

}  // namespace seqlist
