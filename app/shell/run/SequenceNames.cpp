#include "app/shell/run/SequenceNames.h"

#include "app/engine/settings/AppSettings.h"
#include "app/engine/files/ShortListFile.h"
#include "platform/profile.h"

namespace seqnames {

bool IsPlainFileName(const CString& name) { return shortlist::IsPlainFileName(name); }

bool IsPlainIniKey(const CString& name) { return shortlist::IsPlainIniKey(name); }

CString CodePart(const CString& code, int start, int count) { return code.Mid(start, count); }

CString SequenceFolder(const AppSettings& settings) {
    return settings.m_szSequenceDirectory[0] ? settings.m_szSequenceDirectory : settings.m_szAppDirectory;
}

CString ListSection(const AppSettings& settings) { return shortlist::SectionName(settings.m_nActiveIniSection); }

CString SequenceIniPath(const AppSettings& settings) { return SequenceFolder(settings) + "\\Sequence.ini"; }

CString ShortcutIniPath(const AppSettings& settings) { return SequenceFolder(settings) + "\\Shortcut.ini"; }

CString LookUpSequence(const AppSettings& settings, const CString& key) {
    char value[80] = {};
    platform::GetPrivateProfileString(ListSection(settings).c_str(), key.c_str(), "", value, sizeof value,
                                      SequenceIniPath(settings).c_str());
    return value;
}

bool LearnSequence(const AppSettings& settings, const CString& key, const CString& name) {
    return platform::WritePrivateProfileString(ListSection(settings).c_str(), key.c_str(), name.c_str(),
                                               SequenceIniPath(settings).c_str()) != 0;
}

CString ShortcutSequenceName(const AppSettings& settings, const CString& entry) {
    if (settings.m_nSequenceListMode != 1) return entry;
    return shortlist::SequenceOf(ShortcutIniPath(settings), settings.m_nActiveIniSection, entry);
}

CString SequencePath(const AppSettings& settings, const CString& name) {
    return SequenceFolder(settings) + "\\" + name + ".SEQ";
}

}  // namespace seqnames
