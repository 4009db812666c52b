/*
 * Builds the section names and file paths under which sequences are kept, and reads or writes the
 * entries that map a key to a sequence name. The folder and section come from the settings on each
 * call, so a changed setting takes effect at the next lookup. The two name checks are separate:
 * the lookup and path functions do not call them.
 */
#include "app/shell/SequenceNames.h"

#include <cstdio>

#include "app/engine/AppSettings.h"
#include "platform/profile.h"

namespace seqnames {

// Rejects ".." anywhere, so "a..b" fails too, along with separators and control characters. The
// cast matters where char is signed: bytes from 0x80 up would turn negative and fail the test
// against 0x20.
bool IsPlainFileName(const CString& name) {
    if (name.IsEmpty() || name.Find("..") >= 0) return false;
    for (const char c : name.str()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

// Adds the characters that have a meaning in an INI line: "A=1" is a plain file name but not a
// plain key.
bool IsPlainIniKey(const CString& name) {
    if (!IsPlainFileName(name)) return false;
    for (const char c : name.str())
        if (c == '=' || c == '[' || c == ']' || c == ';') return false;
    return true;
}

CString CodePart(const CString& code, int start, int count) { return code.Mid(start, count); }

CString SequenceFolder(const AppSettings& settings) {
    return settings.m_szSequenceDirectory[0] ? settings.m_szSequenceDirectory : settings.m_szAppDirectory;
}

// With an active section of 3 this gives "PHONELIST3".
CString ListSection(const AppSettings& settings) {
    char section[32];
    std::snprintf(section, sizeof section, "PHONELIST%i", static_cast<int>(settings.m_nActiveIniSection));
    return section;
}

CString SequenceIniPath(const AppSettings& settings) { return SequenceFolder(settings) + "\\Sequence.ini"; }

CString ShortcutIniPath(const AppSettings& settings) { return SequenceFolder(settings) + "\\Shortcut.ini"; }

CString LookUpSequence(const AppSettings& settings, const CString& key) {
    char value[80] = {};
    platform::GetPrivateProfileString(ListSection(settings).c_str(), key.c_str(), "", value, sizeof value,
                                      SequenceIniPath(settings).c_str());
    return value;
}

// Writes to the section and file that LookUpSequence reads, so both must keep building them alike.
bool LearnSequence(const AppSettings& settings, const CString& key, const CString& name) {
    return platform::WritePrivateProfileString(ListSection(settings).c_str(), key.c_str(), name.c_str(),
                                               SequenceIniPath(settings).c_str()) != 0;
}

// In any list mode but 1 the entry is itself the sequence name, and no file is read.
CString ShortcutSequenceName(const AppSettings& settings, const CString& entry) {
    if (settings.m_nSequenceListMode != 1) return entry;
    char value[260] = {};
    platform::GetPrivateProfileString(ListSection(settings).c_str(), entry.c_str(), "", value, sizeof value,
                                      ShortcutIniPath(settings).c_str());
    return value;
}

CString SequencePath(const AppSettings& settings, const CString& name) {
    return SequenceFolder(settings) + "\\" + name + ".SEQ";
}

}  // namespace seqnames
