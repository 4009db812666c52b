#include "app/engine/files/ShortListFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/atomicfile.h"
#include "platform/paths.h"
#include "platform/profile.h"
#include "platform/wholefile.h"

namespace shortlist {

namespace {

bool ReadWhole(const CString& path, std::string& content, std::string* error) {
    if (platform::ReadWholeFile(platform::ResolvePath(path.str()), content)) return true;
    if (error) *error = std::strerror(errno);
    return false;
}

// A line without its line end.
std::string_view Bare(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

// A line the profile reader takes for a section's line: "[" after any
// blanks. Only the exact line opens the list, but every such line ends it,
// so no entry of another section is ever taken for one of the list.
bool IsSectionLine(std::string_view line) {
    const size_t first = line.find_first_not_of(" \t\r");
    return first != std::string_view::npos && line[first] == '[';
}

}  // namespace

CString SectionName(int list) {
    char section[32];
    std::snprintf(section, sizeof section, "PHONELIST%i", list);
    return section;
}

std::vector<CString> ListKeys(const CString& path, int list) {
    std::vector<CString> keys;
    std::vector<std::string> entries;
    platform::ReadProfileFile(path.c_str(), [&](const platform::ProfileFile& file) {
        entries = file.SectionEntries(SectionName(list).str());
    });
    for (const std::string& entry : entries) {
        const size_t equals = entry.find('=');
        if (equals == std::string::npos) continue;
        // The key as the profile functions look it up: a C string (the part
        // before a NUL byte) without the blanks around it.
        CString key(entry.substr(0, std::min(equals, entry.find('\0'))));
        key.TrimRight(" \t\r");
        key.TrimLeft(" \t\r");
        if (!key.IsEmpty()) keys.push_back(key);
    }
    return keys;
}

CString SequenceOf(const CString& path, int list, const CString& key) {
    std::string value;
    platform::ReadProfileFile(path.c_str(), [&](const platform::ProfileFile& file) {
        value = file.GetString(SectionName(list).str(), key.str(), "");
    });
    return CString(std::move(value));
}

bool StoreEntry(const CString& path, int list, const CString& key, const CString& name) {
    return platform::WritePrivateProfileString(SectionName(list).c_str(), key.c_str(), name.c_str(), path.c_str()) != 0;
}

bool IsPlainFileName(const CString& name) {
    if (name.IsEmpty() || name.Find("..") >= 0) return false;
    for (const char c : name.str()) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) return false;
    }
    return true;
}

bool IsPlainIniKey(const CString& name) {
    if (!IsPlainFileName(name)) return false;
    for (const char c : name.str())
        if (c == '=' || c == '[' || c == ']' || c == ';') return false;
    return true;
}

std::string WithoutEntry(const std::string& content, int list, const std::string& key) {
    if (key.empty()) return content;
    const std::string header = "[" + SectionName(list).str() + "]";
    const std::string entry = key + "=";
    std::string kept;
    kept.reserve(content.size());
    bool inSection = false;
    for (size_t start = 0; start < content.size();) {
        const size_t end = content.find('\n', start);
        const size_t next = end == std::string::npos ? content.size() : end + 1;
        const std::string_view line(content.data() + start, next - start);
        if (IsSectionLine(line)) {
            inSection = Bare(line) == header;
        } else if (inSection && line.substr(0, entry.size()) == entry) {
            start = next;
            continue;
        }
        kept.append(line);
        start = next;
    }
    return kept;
}

CString BackupPath(const CString& path) {
    return path.Left(path.GetLength() >= 3 ? path.GetLength() - 3 : 0) + "bak";
}

DeleteOutcome DeleteEntry(const CString& path, int list, const CString& key, std::string* error) {
    std::string content;
    if (!ReadWhole(path, content, error)) return DeleteOutcome::NotRead;
    // The backup first: once it is there the list itself is replaced as a
    // whole or not at all.
    if (!platform::WriteFileAtomic(BackupPath(path).str(), content, error)) return DeleteOutcome::BackupFailed;
    if (!platform::WriteFileAtomic(path.str(), WithoutEntry(content, list, key.str()), error))
        return DeleteOutcome::WriteFailed;
    return DeleteOutcome::Deleted;
}

}  // namespace shortlist
