// The list files of the sequence folder, Shortcut.ini (the operator's short
// names for sequences) and Sequence.ini (scanned codes): numbered sections
// "PHONELIST<n>" of key=value entries, read through the profile rules and
// edited by hand on the stations. Here: the keys a list shows, a key's
// sequence, storing an entry, and the removal of an entry by rewriting the
// file's text with a backup of the previous file.
#pragma once

#include <string>
#include <vector>

#include "platform/mfc.h"

namespace shortlist {

// "PHONELIST<n>".
CString SectionName(int list);

// The keys of list n in file order: of every entry the text before its
// first "=" without trailing blanks; entries without "=" or with an empty
// key are left out. A missing or unreadable file lists nothing.
std::vector<CString> ListKeys(const CString& path, int list);

// The sequence name of key in list n (key compared without regard to case),
// whole however long: empty when there is none.
CString SequenceOf(const CString& path, int list, const CString& key);

// Writes key = name into list n, the name whole, creating the file or
// section when missing; false when the file cannot be written (it then
// stays as it was).
bool StoreEntry(const CString& path, int list, const CString& key, const CString& name);

// A name that may be a file of the sequence folder: not empty, no "/", "\",
// "..", and no control characters.
bool IsPlainFileName(const CString& name);
// A plain file name that may also be a key of a list: besides, no "=", "[",
// "]" or ";".
bool IsPlainIniKey(const CString& name);

// The text of a list file after the removal of key: in every section whose
// line is exactly "[PHONELIST<n>]" (line end aside) every line that begins
// with key directly followed by "=" goes; every other byte stays. A hand
// written "key = value" stays too. The section ends at the next line that
// begins with "[" after any blanks. An empty key removes nothing.
std::string WithoutEntry(const std::string& content, int list, const std::string& key);

// The file's name with its last three characters replaced by "bak".
CString BackupPath(const CString& path);

enum class DeleteOutcome {
    Deleted,        // the file rewritten, the previous one kept as backup
    NotRead,        // the file could not be read; nothing changed
    BackupFailed,   // the backup could not be written; the file unchanged
    WriteFailed,    // the new file could not be written; the file unchanged
};

// Removes key from list n of the file at path (WithoutEntry). The previous
// file becomes the backup, replacing an older one; the new file replaces
// the old only once it is completely written. error gets the reason of a
// failure.
DeleteOutcome DeleteEntry(const CString& path, int list, const CString& key, std::string* error = nullptr);

}  // namespace shortlist
