#include "platform/profile.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>

#include "platform/atomicfile.h"
#include "platform/numbers.h"
#include "platform/paths.h"

namespace platform {
namespace {

constexpr const char* kBlanks = " \t\r";
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view s) {
    size_t first = s.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(kBlanks);
    return s.substr(first, last - first + 1);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    // An empty name ("[]") may have no characters to point at.
    return a.size() == b.size() && (a.empty() || strncasecmp(a.data(), b.data(), a.size()) == 0);
}

// A hash on which names EqualNoCase finds equal agree: the letters without
// regard to case up to the first zero byte (strncasecmp stops there), and
// the length.
uint64_t NameHash(std::string_view name) {
    uint64_t h = 14695981039346656037ull;
    for (char ch : name) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
        h = (h ^ c) * 1099511628211ull;
        if (c == 0) break;
    }
    return (h ^ name.size()) * 1099511628211ull;
}

// The name of a section line ("[name]"), or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    std::string_view t = Trim(line);
    if (t.empty() || t[0] != '[') return std::nullopt;
    t.remove_prefix(1);
    size_t close = t.find(']');
    if (close != std::string_view::npos) t = t.substr(0, close);
    return Trim(t);
}

bool IsComment(std::string_view line) {
    std::string_view t = Trim(line);
    return !t.empty() && t[0] == ';';
}

// Key and raw value of a "key=value" line.
bool SplitEntry(std::string_view line, std::string_view& key, std::string_view& value) {
    if (IsComment(line)) return false;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = Trim(line.substr(0, eq));
    value = Trim(line.substr(eq + 1));
    return !key.empty();
}

std::string Unquote(std::string_view value) {
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

DWORD CopyCut(std::string_view text, char* buffer, DWORD size) {
    if (!buffer || size == 0) return 0;
    size_t n = std::min<size_t>(text.size(), size - 1);
    if (n > 0) std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}

// A list of terminated texts ended by a second zero byte; a cut list ends in
// two zero bytes and gives size - 2.
DWORD CopyList(const std::vector<std::string>& items, char* buffer, DWORD size) {
    if (!buffer || size == 0) return 0;
    if (size == 1) {
        buffer[0] = '\0';
        return 0;
    }
    size_t pos = 0;
    for (const std::string& item : items) {
        if (pos + item.size() + 2 > size) {
            size_t room = size - 2 > pos ? size - 2 - pos : 0;
            std::memcpy(buffer + pos, item.data(), room);
            buffer[size - 2] = '\0';
            buffer[size - 1] = '\0';
            return size - 2;
        }
        std::memcpy(buffer + pos, item.data(), item.size());
        pos += item.size();
        buffer[pos++] = '\0';
    }
    buffer[pos] = '\0';
    return static_cast<DWORD>(pos);
}

std::string WithoutLineBreaks(std::string_view text) {
    std::string s(text);
    std::replace(s.begin(), s.end(), '\r', ' ');
    std::replace(s.begin(), s.end(), '\n', ' ');
    return s;
}

// The value as it is written: line breaks become blanks, and a value that
// a read would change (blanks at either end, or matching quotes around it)
// is put in quotes, so that it reads back as it was written.
std::string StoredValue(std::string_view value) {
    std::string s = WithoutLineBreaks(value);
    const bool quoted = s.size() >= 2 && (s[0] == '"' || s[0] == '\'') && s.back() == s[0];
    if (quoted || Trim(s).size() != s.size()) return '"' + s + '"';
    return s;
}

// One writer at a time: a write is a read, a change and a replacement.
std::mutex& WriteMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

ProfileFile::ProfileFile(std::string_view path) : m_path(ResolvePath(path)) {}

bool ProfileFile::Load() {
    m_lines.clear();
    m_sections.clear();
    m_sectionNames.clear();
    m_crlf = false;
    m_bom = false;
    m_readable = true;
    int fd = open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        m_readable = errno == ENOENT || errno == ENOTDIR;
        return m_readable;
    }
    std::string text;
    char chunk[8192];
    for (;;) {
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) m_readable = false;
        if (n <= 0) break;
        text.append(chunk, static_cast<size_t>(n));
    }
    close(fd);
    if (!m_readable) return false;
    // A byte-order mark that an editor put before the first section is no
    // part of its line: the section is found, and the mark is kept on save.
    size_t pos = 0;
    m_bom = text.starts_with(kUtf8Bom);
    if (m_bom) pos = kUtf8Bom.size();
    while (pos < text.size()) {
        size_t nl = text.find('\n', pos);
        if (nl == std::string::npos) nl = text.size();
        m_lines.emplace_back(text, pos, nl - pos);
        pos = nl + 1;
    }
    m_crlf = !m_lines.empty() && !m_lines[0].empty() && m_lines[0].back() == '\r';
    Reindex();
    return true;
}

namespace {

// The places of ProfileFile's index (see Place in profile.h).
template <typename Place>
bool PlaceBefore(const Place& a, const Place& b) {
    return a.hash != b.hash ? a.hash < b.hash : a.at < b.at;
}

// Adds a place behind every place of its hash (its place is the last yet).
template <typename Place>
void AddLast(std::vector<Place>& places, Place place) {
    auto after = std::upper_bound(places.begin(), places.end(), place.hash,
                                  [](uint64_t hash, const Place& p) { return hash < p.hash; });
    places.insert(after, place);
}

// The places of that hash, first place first.
template <typename Place>
auto PlacesOf(const std::vector<Place>& places, uint64_t hash) {
    return std::equal_range(places.begin(), places.end(), Place{hash, 0},
                            [](const Place& a, const Place& b) { return a.hash < b.hash; });
}

}  // namespace

void ProfileFile::Reindex() {
    m_sections.clear();
    m_sectionNames.clear();
    for (size_t i = 0; i < m_lines.size(); ++i) IndexLine(i, false);
    std::sort(m_sectionNames.begin(), m_sectionNames.end(), PlaceBefore<Place>);
    for (Section& section : m_sections) std::sort(section.keys.begin(), section.keys.end(), PlaceBefore<Place>);
}

void ProfileFile::IndexLine(size_t line, bool sorted) {
    if (auto name = SectionName(m_lines[line])) {
        const Place place{NameHash(*name), m_sections.size()};
        if (sorted) AddLast(m_sectionNames, place);
        else m_sectionNames.push_back(place);
        m_sections.push_back(Section{line, {}});
        return;
    }
    std::string_view k, v;
    if (m_sections.empty() || !SplitEntry(m_lines[line], k, v)) return;
    const Place place{NameHash(k), line - m_sections.back().header};
    if (sorted) AddLast(m_sections.back().keys, place);
    else m_sections.back().keys.push_back(place);
}

bool ProfileFile::Save() const {
    if (!m_readable) return false;
    std::string text = m_bom ? std::string(kUtf8Bom) : std::string();
    for (const std::string& line : m_lines) {
        text += line;
        text += '\n';
    }
    return WriteFileAtomic(m_path, text);
}

std::optional<size_t> ProfileFile::FindSection(std::string_view section) const {
    const std::string_view name = Trim(section);
    auto [first, last] = PlacesOf(m_sectionNames, NameHash(name));
    for (auto it = first; it != last; ++it) {
        auto found = SectionName(m_lines[m_sections[it->at].header]);
        if (found && EqualNoCase(*found, name)) return it->at;
    }
    return std::nullopt;
}

ProfileFile::Range ProfileFile::RangeOf(size_t section) const {
    const size_t end = section + 1 < m_sections.size() ? m_sections[section + 1].header : m_lines.size();
    return Range{m_sections[section].header, end};
}

std::optional<size_t> ProfileFile::FindKey(size_t section, std::string_view key) const {
    const std::string_view name = Trim(key);
    const Section& s = m_sections[section];
    auto [first, last] = PlacesOf(s.keys, NameHash(name));
    for (auto it = first; it != last; ++it) {
        std::string_view k, v;
        if (SplitEntry(m_lines[s.header + it->at], k, v) && EqualNoCase(k, name)) return s.header + it->at;
    }
    return std::nullopt;
}

std::string ProfileFile::NewLine(std::string text) const {
    if (m_crlf) text += '\r';
    return text;
}

std::optional<std::string> ProfileFile::Get(std::string_view section, std::string_view key) const {
    auto at = FindSection(section);
    if (!at) return std::nullopt;
    auto line = FindKey(*at, key);
    if (!line) return std::nullopt;
    std::string_view k, v;
    SplitEntry(m_lines[*line], k, v);
    return Unquote(v);
}

DWORD ProfileFile::GetString(const char* section, const char* key, const char* def, char* buffer,
                             DWORD size) const {
    if (!section) return CopyList(SectionNames(), buffer, size);
    if (!key) return CopyList(KeyNames(section), buffer, size);
    if (auto value = Get(section, key)) return CopyCut(*value, buffer, size);
    std::string_view d = def ? def : "";
    size_t last = d.find_last_not_of(' ');
    return CopyCut(last == std::string_view::npos ? std::string_view() : d.substr(0, last + 1), buffer, size);
}

std::string ProfileFile::GetString(std::string_view section, std::string_view key, std::string_view def) const {
    auto value = Get(section, key);
    return value ? *value : std::string(def);
}

void ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    auto entry = [&] { return std::string(Trim(key)) + "=" + StoredValue(value); };
    auto at = FindSection(section);
    if (!at) {
        m_lines.push_back(NewLine("[" + std::string(Trim(section)) + "]"));
        IndexLine(m_lines.size() - 1, true);
        m_lines.push_back(NewLine(entry()));
        IndexLine(m_lines.size() - 1, true);
        return;
    }
    if (auto line = FindKey(*at, key)) {
        // The key keeps the spelling the file gives it, so the line stays
        // the same key's line and the index holds.
        std::string_view k, v;
        SplitEntry(m_lines[*line], k, v);
        bool cr = !m_lines[*line].empty() && m_lines[*line].back() == '\r';
        m_lines[*line] = std::string(k) + "=" + StoredValue(value) + (cr ? "\r" : "");
        return;
    }
    const Range range = RangeOf(*at);
    size_t insertAt = range.header + 1;
    for (size_t i = range.header + 1; i < range.end; ++i) {
        std::string_view k, v;
        if (SplitEntry(m_lines[i], k, v)) insertAt = i + 1;
    }
    m_lines.insert(m_lines.begin() + static_cast<ptrdiff_t>(insertAt), NewLine(entry()));
    // A key spelled as a section line ("[x") starts a section of its own.
    if (SectionName(m_lines[insertAt])) {
        Reindex();
        return;
    }
    // The line goes after every key line of its section: only the sections
    // below move down.
    for (size_t s = *at + 1; s < m_sections.size(); ++s) ++m_sections[s].header;
    std::string_view k, v;
    if (SplitEntry(m_lines[insertAt], k, v))
        AddLast(m_sections[*at].keys, Place{NameHash(k), insertAt - m_sections[*at].header});
}

void ProfileFile::RemoveKey(std::string_view section, std::string_view key) {
    auto at = FindSection(section);
    if (!at) return;
    if (auto line = FindKey(*at, key)) {
        m_lines.erase(m_lines.begin() + static_cast<ptrdiff_t>(*line));
        Reindex();
    }
}

void ProfileFile::RemoveSection(std::string_view section) {
    auto at = FindSection(section);
    if (!at) return;
    const Range range = RangeOf(*at);
    m_lines.erase(m_lines.begin() + static_cast<ptrdiff_t>(range.header),
                  m_lines.begin() + static_cast<ptrdiff_t>(range.end));
    Reindex();
}

std::vector<std::string> ProfileFile::SectionNames() const {
    std::vector<std::string> names;
    for (const std::string& line : m_lines)
        if (auto name = SectionName(line)) names.emplace_back(*name);
    return names;
}

std::vector<std::string> ProfileFile::KeyNames(std::string_view section) const {
    std::vector<std::string> names;
    auto at = FindSection(section);
    if (!at) return names;
    const Range range = RangeOf(*at);
    for (size_t i = range.header + 1; i < range.end; ++i) {
        std::string_view k, v;
        if (SplitEntry(m_lines[i], k, v)) names.emplace_back(k);
    }
    return names;
}

std::vector<std::string> ProfileFile::SectionEntries(std::string_view section) const {
    std::vector<std::string> entries;
    auto at = FindSection(section);
    if (!at) return entries;
    const Range range = RangeOf(*at);
    for (size_t i = range.header + 1; i < range.end; ++i) {
        std::string_view t = Trim(m_lines[i]);
        if (!t.empty() && !IsComment(t)) entries.emplace_back(t);
    }
    return entries;
}

DWORD GetPrivateProfileString(const char* section, const char* key, const char* def, char* buffer, DWORD size,
                              const char* file) {
    ProfileFile profile(file ? file : "");
    profile.Load();
    return profile.GetString(section, key, def, buffer, size);
}

UINT GetPrivateProfileInt(const char* section, const char* key, int def, const char* file) {
    if (!section || !key) return static_cast<UINT>(def);
    ProfileFile profile(file ? file : "");
    profile.Load();
    auto value = profile.Get(section, key);
    return static_cast<UINT>(value ? ParseInt(value->c_str()) : def);
}

DWORD GetPrivateProfileSection(const char* section, char* buffer, DWORD size, const char* file) {
    ProfileFile profile(file ? file : "");
    profile.Load();
    return CopyList(section ? profile.SectionEntries(section) : std::vector<std::string>(), buffer, size);
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file) {
    if (!section || !file) return FALSE;
    std::lock_guard<std::mutex> lock(WriteMutex());
    ProfileFile profile(file);
    if (!profile.Load()) return FALSE;
    if (!key) profile.RemoveSection(section);
    else if (!value) profile.RemoveKey(section, key);
    else profile.Set(section, key, value);
    return profile.Save() ? TRUE : FALSE;
}

}  // namespace platform
