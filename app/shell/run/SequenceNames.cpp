/*
 * Turns a scanned code or a list entry into an INI key, a sequence name and the path of its file.
 * The folder and the active list section are read from the settings at each call and nothing is
 * kept here, so a changed setting takes effect at the next call. One folder holds the sequence
 * files, Sequence.ini and Shortcut.ini, and one section number picks the list in both INI files.
 * The functions that look up, learn and build paths don't check the names they are given; the two
 * IsPlain tests are there for the caller to ask first.
 */
#include "app/shell/run/SequenceNames.h"

#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "app/engine/settings/AppSettings.h"
#include "app/engine/files/SequenceFiles.h"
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

namespace {

// "<sequence folder>\<name>", put together at once: the lists look a
// file up through its path once per entry.
CString InSequenceFolder(const AppSettings& settings, std::string_view name) {
    // The same choice as in SequenceFolder; the two must stay alike, or the INI files and the
    // sequence files would be sought in different folders.
    const char* folder = settings.m_szSequenceDirectory[0] ? settings.m_szSequenceDirectory : settings.m_szAppDirectory;
    const size_t length = std::strlen(folder);
    std::string path;
    // Reserves folder, separator and name in one go: 6 + 1 + 12 = 19 characters for "C:\Seq" and
    // "Sequence.ini".
    path.reserve(length + 1 + name.size());
    path.append(folder, length);
    path += '\\';
    path += name;
    return CString(std::move(path));
}

}  // namespace

CString SequenceIniPath(const AppSettings& settings) { return InSequenceFolder(settings, "Sequence.ini"); }

CString ShortcutIniPath(const AppSettings& settings) { return InSequenceFolder(settings, "Shortcut.ini"); }

// Read whole: a name cut short may be another sequence's file.
CString LookUpSequence(const AppSettings& settings, const CString& key) {
    // Filled by the callback below; if that does not run, it stays empty, which callers read as no
    // entry.
    std::string value;
    const CString section = ListSection(settings);
    platform::ReadProfileFile(SequenceIniPath(settings).c_str(), [&](const platform::ProfileFile& profile) {
        value = profile.GetString(std::string_view(section.str()), std::string_view(key.str()), std::string_view());
    });
    return CString(std::move(value));
}

bool LearnSequence(const AppSettings& settings, const CString& key, const CString& name) {
    return platform::WritePrivateProfileString(ListSection(settings).c_str(), key.c_str(), name.c_str(),
                                               SequenceIniPath(settings).c_str()) != 0;
}

CString ShortcutSequenceName(const AppSettings& settings, const CString& entry) {
    // In any mode but 1 the entry already is the name, and no file is read.
    if (settings.m_nSequenceListMode != 1) return entry;
    return shortlist::SequenceOf(ShortcutIniPath(settings), settings.m_nActiveIniSection, entry);
}

CString SequencePath(const AppSettings& settings, const CString& name) {
    return SequenceFolder(settings) + "\\" + seqfiles::SequenceFileName(name.str()).c_str();
}

}  // namespace seqnames
