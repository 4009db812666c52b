#include "platform/profile.h"

#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "platform/atomicfile.h"
#include "platform/memoryfiles.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "platform/wholefile.h"

namespace platform {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Without blanks at either end. Every look-up trims its names and the line
// it finds, so this is a plain loop, not a search for any of a set.
std::string_view Trim(std::string_view s) {
    const char* first = s.data();
    const char* last = first + s.size();
    while (first != last && IsBlank(*first)) ++first;
    while (last != first && IsBlank(last[-1])) --last;
    return {first, static_cast<size_t>(last - first)};
}

// The two halves of Trim, for the parts of a trimmed line: the text before
// its '=' has no blanks to lose at its start, the text after it none at its
// end.
std::string_view TrimEnd(std::string_view s) {
    const char* last = s.data() + s.size();
    while (last != s.data() && IsBlank(last[-1])) --last;
    return {s.data(), static_cast<size_t>(last - s.data())};
}

std::string_view TrimStart(std::string_view s) {
    const char* first = s.data();
    const char* last = first + s.size();
    while (first != last && IsBlank(*first)) ++first;
    return {first, static_cast<size_t>(last - first)};
}

// Whether two names are the same bytes, eight at a time: a name found
// through its hash is nearly always spelled as asked for. Part of the
// index's bookkeeping, as the hashes agree already.
TELVANO_NOT_TRACED bool SameBytes(const char* a, const char* b, size_t size) {
    uint64_t x = 0;
    uint64_t y = 0;
    size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        std::memcpy(&x, a + at, 8);
        std::memcpy(&y, b + at, 8);
        if (x != y) return false;
    }
    for (; at < size; ++at)
        if (a[at] != b[at]) return false;
    return true;
}

constexpr uint64_t kOnes = 0x0101010101010101ull;

// The high bit of each byte of word that is zero; the lowest one set marks
// the first zero byte (bytes above it may be marked falsely).
constexpr uint64_t ZeroBytes(uint64_t word) { return (word - kOnes) & ~word & (kOnes * 0x80); }

// Where the first "=" of a line stands (npos: none), eight bytes at a
// time: every line is split there when the file is read and when its key is
// asked for, and a search that is not traced loses the fuzzer nothing, as
// no search is.
TELVANO_NOT_TRACED size_t FindEquals(std::string_view line) {
    const char* const bytes = line.data();
    const size_t size = line.size();
    size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + at, 8);
        // An "=" is a zero byte once every byte is xor-ed with "=".
        const uint64_t equals = ZeroBytes(word ^ (kOnes * '='));
        if (equals) return at + static_cast<size_t>(std::countr_zero(equals)) / 8;
    }
    for (; at < size; ++at)
        if (bytes[at] == '=') return at;
    return std::string_view::npos;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    // An empty name ("[]") may have no characters to point at.
    return a.size() == b.size() &&
           (a.empty() || SameBytes(a.data(), b.data(), a.size()) || strncasecmp(a.data(), b.data(), a.size()) == 0);
}

// Eight bytes of a name (fewer at its end, the rest zero) with A to Z in
// lower case, as strncasecmp compares them.
TELVANO_NOT_TRACED uint64_t FoldedWord(const char* bytes, size_t count) {
    uint64_t word = 0;
    // A whole word is one load; the bytes of a short one are put in one by
    // one, as a copy of a varying length goes through the sanitizer.
    if (count == 8) std::memcpy(&word, bytes, 8);
    else
        for (size_t i = 0; i < count; ++i) word |= static_cast<uint64_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    // Per byte, without carries between them: the high bit is set where the
    // low seven bits are at least 'A', and where they are beyond 'Z'.
    const uint64_t low = word & (kOnes * 0x7f);
    const uint64_t fromA = low + kOnes * (0x80 - 'A');
    const uint64_t beyondZ = low + kOnes * (0x80 - 'Z' - 1);
    const uint64_t upper = fromA & ~beyondZ & ~word & (kOnes * 0x80);
    return word | (upper >> 2);  // 0x80 >> 2 is the case bit 0x20
}

TELVANO_NOT_TRACED uint64_t Mix(uint64_t h, uint64_t word) {
    h = (h ^ word) * 0x9E3779B97F4A7C15ull;
    return h ^ (h >> 29);
}

// A hash on which names EqualNoCase finds equal agree: the letters without
// regard to case up to the first zero byte (strncasecmp stops there), and
// the length. Every look-up hashes its names, so they are taken eight bytes
// at a time.
TELVANO_NOT_TRACED uint64_t NameHash(std::string_view name) {
    const char* const bytes = name.data();
    const size_t size = name.size();
    uint64_t h = 14695981039346656037ull;
    size_t at = 0;
    for (; at + 8 <= size; at += 8) {
        uint64_t word = 0;
        std::memcpy(&word, bytes + at, 8);
        const uint64_t zeros = ZeroBytes(word);
        if (zeros) {
            const size_t first = static_cast<size_t>(std::countr_zero(zeros)) / 8;
            return Mix(Mix(h, FoldedWord(bytes + at, first + 1)), size);
        }
        h = Mix(h, FoldedWord(bytes + at, 8));
    }
    size_t tail = size - at;
    for (size_t i = 0; i < tail; ++i)
        if (bytes[at + i] == '\0') {
            tail = i + 1;
            break;
        }
    if (tail > 0) h = Mix(h, FoldedWord(bytes + at, tail));
    return Mix(h, size);
}

}  // namespace

ProfileName::ProfileName(std::string_view name) : m_text(Trim(name)), m_hash(NameHash(m_text)) {
    // Names are made once for tables of keys, where many keys share one
    // section name: those share a number.
    static std::mutex mutex;
    static std::map<std::string, uint64_t, std::less<>> numbers;
    std::lock_guard<std::mutex> lock(mutex);
    m_id = numbers.try_emplace(m_text, numbers.size() + 1).first->second;
    m_plain = !m_text.empty() && m_text[0] != ';' && m_text[0] != '[' &&
              m_text.find_first_of(std::string_view("=\r\n\0", 4)) == std::string::npos;
}

namespace {

// The name of a section line ("[name]"), or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    std::string_view t = Trim(line);
    if (t.empty() || t[0] != '[') return std::nullopt;
    t.remove_prefix(1);
    size_t close = t.find(']');
    if (close != std::string_view::npos) t = std::string_view(t.data(), close);
    return Trim(t);
}

bool IsComment(std::string_view line) {
    std::string_view t = Trim(line);
    return !t.empty() && t[0] == ';';
}

// Key and raw value of a "key=value" line.
bool SplitEntry(std::string_view line, std::string_view& key, std::string_view& value) {
    const std::string_view t = Trim(line);
    if (t.empty() || t[0] == ';') return false;
    const size_t eq = FindEquals(t);
    if (eq == std::string_view::npos) return false;
    // eq stands within t: its two parts are taken without the checks of
    // substr, as every look-up splits the line it finds.
    key = TrimEnd(std::string_view(t.data(), eq));
    value = TrimStart(std::string_view(t.data() + eq + 1, t.size() - eq - 1));
    return !key.empty();
}

std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0])
        value = value.substr(1, value.size() - 2);
    return value;
}

DWORD CopyCut(std::string_view text, char* buffer, DWORD size) {
    if (!buffer || size == 0) return 0;
    size_t n = std::min<size_t>(text.size(), size - 1);
    if (n > 0) std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return static_cast<DWORD>(n);
}

// The default of GetString as it is given back: without trailing blanks.
DWORD CopyDefault(const char* def, char* buffer, DWORD size) {
    std::string_view d = def ? def : "";
    size_t last = d.find_last_not_of(' ');
    return CopyCut(last == std::string_view::npos ? std::string_view() : d.substr(0, last + 1), buffer, size);
}

// A list of terminated texts ended by a second zero byte, filled text by
// text as the file is gone through, so that no list is gathered first (a
// reader of a section key by key asks for its key list or entries with each
// key); a cut list ends in two zero bytes and gives size - 2.
class ListCopy {
public:
    ListCopy(char* buffer, DWORD size) : m_buffer(buffer), m_size(size) {
        if (!buffer || size == 0) m_full = true;
        else if (size == 1) {
            buffer[0] = '\0';
            m_full = true;
        }
    }
    // False once the list is cut: nothing more goes in.
    bool Add(std::string_view item) {
        if (m_full) return false;
        if (m_pos + item.size() + 2 > m_size) {
            const size_t room = m_size - 2 > m_pos ? m_size - 2 - m_pos : 0;
            if (room > 0) std::memcpy(m_buffer + m_pos, item.data(), room);
            m_buffer[m_size - 2] = '\0';
            m_buffer[m_size - 1] = '\0';
            m_pos = m_size - 2;
            m_full = true;
            return false;
        }
        if (!item.empty()) std::memcpy(m_buffer + m_pos, item.data(), item.size());
        m_pos += item.size();
        m_buffer[m_pos++] = '\0';
        return true;
    }
    // The count of characters copied, the last zero byte not counted.
    DWORD Finish() {
        if (!m_full) m_buffer[m_pos] = '\0';
        return static_cast<DWORD>(m_pos);
    }

private:
    char* m_buffer;
    size_t m_size;
    size_t m_pos = 0;
    bool m_full = false;  // cut, or no room for any text
};

// Whether a value must be written in quotes to read back as it is: blanks
// at either end, or matching quotes around it, would be taken off by a read.
bool NeedsQuotes(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0];
    return quoted || Trim(value).size() != value.size();
}

// Whether a value holds a line break: one search for each kind, not a
// look at every character for either.
bool HasLineBreak(std::string_view value) {
    return !value.empty() && (std::memchr(value.data(), '\r', value.size()) || std::memchr(value.data(), '\n', value.size()));
}

// Whether a key's line already is what writing value to it would make of it
// ("key=value", quotes only where the value needs them, the line's own line
// end): most writes of a settings save give a key the value it has.
bool WrittenAsItStands(std::string_view line, std::string_view key, std::string_view value) {
    const bool cr = line.ends_with('\r');
    return key.data() == line.data() && line.size() == key.size() + 1 + value.size() + (cr ? 1 : 0) &&
           line[key.size()] == '=' && SameBytes(line.data() + key.size() + 1, value.data(), value.size()) &&
           !HasLineBreak(value) && !NeedsQuotes(value);
}

// One writer at a time: a write is a read, a change and a replacement.
std::mutex& WriteMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

ProfileFile::ProfileFile(std::string_view path) : m_path(ResolvePath(path)) {}

bool ProfileFile::Load() {
    m_text.clear();
    m_lines.clear();
    m_dropped = 0;
    m_sections.clear();
    m_lastKnown = false;
    m_crlf = false;
    m_bom = false;
    m_readable = true;
    // Room behind the text for a few lines a writer changes or adds (more
    // make it grow).
    if (!ReadWholeFile(m_path, m_text, 1024)) {
        m_readable = errno == ENOENT || errno == ENOTDIR;
        return m_readable;
    }
    // A byte-order mark that an editor put before the first section is no
    // part of its line: the section is found, and the mark is kept on save.
    size_t pos = 0;
    m_bom = std::string_view(m_text).starts_with(kUtf8Bom);
    if (m_bom) pos = kUtf8Bom.size();
    // Room for a line in every 16 bytes, a guess that needs no pass over
    // the text (the settings files' lines are some 17 bytes long); a file of
    // shorter lines makes the list grow.
    m_lines.reserve(m_text.size() / 16 + 1);
    m_sections.reserve(16);
    while (pos < m_text.size()) {
        const void* found = std::memchr(m_text.data() + pos, '\n', m_text.size() - pos);
        const size_t nl = found ? static_cast<size_t>(static_cast<const char*>(found) - m_text.data()) : m_text.size();
        m_lines.push_back(Span{pos, nl - pos});
        pos = nl + 1;
    }
    m_crlf = !m_lines.empty() && Line(0).ends_with('\r');
    Reindex();
    return true;
}

namespace {

// A key's hash in the index: its name's and its section's, so that keys of
// one name in several sections lie apart.
uint64_t KeyHash(uint64_t name, uint32_t section) { return Mix(name, section); }

}  // namespace

void ProfileFile::Reindex() {
    m_lastKnown = false;
    m_sections.clear();
    m_sectionNames.Reset(16);
    m_keys.Reset(m_lines.size());
    for (size_t i = 0; i < m_lines.size(); ++i) IndexLine(i);
}

void ProfileFile::IndexLine(size_t line) {
    // As SectionName and SplitEntry see the line, with one trim: every line
    // of the file goes through here on each read.
    const std::string_view t = Trim(Line(line));
    if (t.empty() || t[0] == ';') return;
    if (t[0] == '[') {
        m_lastKnown = false;
        m_sectionNames.Add(NameHash(*SectionName(t)), 0, static_cast<uint32_t>(m_sections.size()));
        m_sections.push_back(Section{line, 0});
        return;
    }
    const size_t eq = FindEquals(t);
    if (m_sections.empty() || eq == std::string_view::npos) return;
    const std::string_view k = TrimEnd(std::string_view(t.data(), eq));
    if (k.empty()) return;
    const uint32_t section = static_cast<uint32_t>(m_sections.size() - 1);
    Section& s = m_sections.back();
    s.lastKey = line - s.header;
    m_keys.Add(KeyHash(NameHash(k), section), section, static_cast<uint32_t>(s.lastKey));
}

bool ProfileFile::Save() const {
    std::string text;
    return Save(text);
}

bool ProfileFile::Save(std::string& text) const {
    text.clear();
    if (!m_readable) return false;
    size_t size = m_bom ? kUtf8Bom.size() : 0;
    for (const Span& line : m_lines) size += line.size + 1;
    // Made at its length at once and filled line by line.
    text.resize(size);
    char* out = text.data();
    if (m_bom) {
        std::memcpy(out, kUtf8Bom.data(), kUtf8Bom.size());
        out += kUtf8Bom.size();
    }
    for (const Span& line : m_lines) {
        if (line.size > 0) std::memcpy(out, m_text.data() + line.at, line.size);
        out += line.size;
        *out++ = '\n';
    }
    return WriteFileAtomic(m_path, text);
}

std::optional<size_t> ProfileFile::FindSection(std::string_view section) const {
    if (m_lastKnown && m_lastAskedId == 0 && section == m_lastAsked) return m_lastFound;
    const std::string_view name = Trim(section);
    const std::optional<size_t> result = FindSectionNamed(name, NameHash(name));
    m_lastAsked.assign(section);
    m_lastAskedId = 0;
    m_lastFound = result;
    m_lastKnown = true;
    return result;
}

std::optional<size_t> ProfileFile::FindSection(const ProfileName& section) const {
    if (m_lastKnown && m_lastAskedId == section.m_id) return m_lastFound;
    const std::optional<size_t> result = FindSectionNamed(section.m_text, section.m_hash);
    m_lastAskedId = section.m_id;
    m_lastFound = result;
    m_lastKnown = true;
    return result;
}

std::optional<size_t> ProfileFile::FindSectionNamed(std::string_view name, uint64_t hash) const {
    uint32_t place = 0;
    for (size_t at = m_sectionNames.Start(hash); m_sectionNames.Next(hash, 0, at, place);) {
        auto found = SectionName(Line(m_sections[place].header));
        if (found && EqualNoCase(*found, name)) return place;
    }
    return std::nullopt;
}

ProfileFile::Range ProfileFile::RangeOf(size_t section) const {
    const size_t end = section + 1 < m_sections.size() ? m_sections[section + 1].header : m_lines.size();
    return Range{m_sections[section].header, end};
}

std::optional<ProfileFile::Entry> ProfileFile::FindKey(size_t section, std::string_view key) const {
    const std::string_view name = Trim(key);
    return FindKeyNamed(section, name, NameHash(name));
}

std::optional<ProfileFile::Entry> ProfileFile::FindKeyNamed(size_t section, std::string_view name,
                                                            uint64_t nameHash, bool plain) const {
    const size_t header = m_sections[section].header;
    const uint32_t owner = static_cast<uint32_t>(section);
    const uint64_t hash = KeyHash(nameHash, owner);
    uint32_t offset = 0;
    for (size_t at = m_keys.Start(hash); m_keys.Next(hash, owner, at, offset);) {
        const std::string_view line = Line(header + offset);
        // A key line as a save writes it starts with the plain name and "=":
        // then the name is its key, the rest its value, without a split.
        if (plain && line.size() > name.size() && line[name.size()] == '=' &&
            SameBytes(line.data(), name.data(), name.size()))
            return Entry{header + offset, line.substr(0, name.size()), Trim(line.substr(name.size() + 1))};
        std::string_view k, v;
        if (SplitEntry(line, k, v) && EqualNoCase(k, name)) return Entry{header + offset, k, v};
    }
    return std::nullopt;
}

std::optional<std::string_view> ProfileFile::Value(std::string_view section, std::string_view key) const {
    auto at = FindSection(section);
    if (!at) return std::nullopt;
    auto entry = FindKey(*at, key);
    if (!entry) return std::nullopt;
    return Unquote(entry->value);
}

std::optional<std::string_view> ProfileFile::Value(const ProfileName& section, const ProfileName& key) const {
    auto at = FindSection(section);
    if (!at) return std::nullopt;
    auto entry = FindKeyNamed(*at, key.m_text, key.m_hash, key.m_plain);
    if (!entry) return std::nullopt;
    return Unquote(entry->value);
}

std::optional<std::string> ProfileFile::Get(std::string_view section, std::string_view key) const {
    auto value = Value(section, key);
    if (!value) return std::nullopt;
    return std::string(*value);
}

bool ProfileFile::Has(std::string_view section, std::string_view key) const {
    return Value(section, key).has_value();
}

bool ProfileFile::Has(const ProfileName& section, const ProfileName& key) const {
    return Value(section, key).has_value();
}

template <typename Take>
void ProfileFile::ForEachSectionName(Take take) const {
    for (const Section& section : m_sections)
        if (!take(*SectionName(Line(section.header)))) return;
}

template <typename Name, typename Take>
void ProfileFile::ForEachLineOf(const Name& section, Take take) const {
    auto at = FindSection(section);
    if (!at) return;
    const Range range = RangeOf(*at);
    for (size_t i = range.header + 1; i < range.end; ++i)
        if (!take(Line(i))) return;
}

template <typename Name, typename Take>
void ProfileFile::ForEachKeyName(const Name& section, Take take) const {
    ForEachLineOf(section, [&](std::string_view line) {
        std::string_view k, v;
        return !SplitEntry(line, k, v) || take(k);
    });
}

template <typename Take>
void ProfileFile::ForEachEntry(std::string_view section, Take take) const {
    ForEachLineOf(section, [&](std::string_view line) {
        const std::string_view t = Trim(line);
        return t.empty() || IsComment(t) || take(t);
    });
}

DWORD ProfileFile::GetString(const char* section, const char* key, const char* def, char* buffer,
                             DWORD size) const {
    if (!section || !key) {
        ListCopy list(buffer, size);
        if (!section) ForEachSectionName([&](std::string_view name) { return list.Add(name); });
        else ForEachKeyName(section, [&](std::string_view name) { return list.Add(name); });
        return list.Finish();
    }
    if (auto value = Value(section, key)) return CopyCut(*value, buffer, size);
    return CopyDefault(def, buffer, size);
}

std::string ProfileFile::GetString(std::string_view section, std::string_view key, std::string_view def) const {
    auto value = Value(section, key);
    return std::string(value ? *value : def);
}

DWORD ProfileFile::GetString(const ProfileName& section, const ProfileName& key, const char* def, char* buffer,
                             DWORD size) const {
    if (auto value = Value(section, key)) return CopyCut(*value, buffer, size);
    return CopyDefault(def, buffer, size);
}

std::string ProfileFile::GetString(const ProfileName& section, const ProfileName& key, std::string_view def) const {
    auto value = Value(section, key);
    return std::string(value ? *value : def);
}

ProfileFile::Span ProfileFile::AppendEntry(std::string_view key, std::string_view value, bool cr) {
    // Made at its longest (quotes, line end) at once and cut to what it
    // needs, in the room Set made: a settings save adds a line for most of
    // its keys.
    const size_t start = m_text.size();
    m_text.resize(start + key.size() + value.size() + 4);
    char* const line = m_text.data() + start;
    if (!key.empty()) std::memcpy(line, key.data(), key.size());
    line[key.size()] = '=';
    char* const stored = line + key.size() + 1;
    if (!value.empty()) std::memcpy(stored, value.data(), value.size());
    // Line breaks become blanks; most values have none, which one search for
    // each kind tells.
    for (const char lineBreak : {'\r', '\n'}) {
        char* at = stored;
        char* const end = stored + value.size();
        while (at != end && (at = static_cast<char*>(std::memchr(at, lineBreak, static_cast<size_t>(end - at))))) *at++ = ' ';
    }
    size_t size = key.size() + 1 + value.size();
    if (NeedsQuotes(std::string_view(stored, value.size()))) {
        if (!value.empty()) std::memmove(stored + 1, stored, value.size());
        stored[0] = '"';
        stored[value.size() + 1] = '"';
        size += 2;
    }
    if (cr) line[size++] = '\r';
    m_text.resize(start + size);
    return Span{start, size};
}

ProfileFile::Span ProfileFile::AppendSectionLine(std::string_view section) {
    const size_t start = m_text.size();
    m_text += '[';
    m_text += Trim(section);
    m_text += ']';
    if (m_crlf) m_text += '\r';
    return Span{start, m_text.size() - start};
}

void ProfileFile::Drop(size_t bytes) {
    m_dropped += bytes;
    if (m_dropped < 4096 || m_dropped < m_text.size() / 2) return;
    std::string text;
    text.reserve(m_text.size() - m_dropped + (m_text.size() - m_dropped) / 2 + 256);
    for (Span& line : m_lines) {
        const size_t at = text.size();
        text.append(m_text, line.at, line.size);
        line.at = at;
    }
    m_text = std::move(text);
    m_dropped = 0;
}

void ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    const std::string_view name = Trim(key);
    SetAt(FindSection(section), section, name, NameHash(name), false, value);
}

void ProfileFile::Set(const ProfileName& section, const ProfileName& key, std::string_view value) {
    SetAt(FindSection(section), section.m_text, key.m_text, key.m_hash, key.m_plain, value);
}

void ProfileFile::SetAt(std::optional<size_t> at, std::string_view section, std::string_view key, uint64_t keyHash,
                        bool plain, std::string_view value) {
    // Room for the lines added below (a section line, brackets, "=",
    // quotes and line ends), made before any text of the file is looked
    // at: the text does not move while it is added, and a key of the file
    // may be copied from where it stands.
    m_text.reserve(m_text.size() + section.size() + key.size() + value.size() + 8);
    if (!at) {
        m_lines.push_back(AppendSectionLine(section));
        IndexLine(m_lines.size() - 1);
        m_lines.push_back(AppendEntry(key, value, m_crlf));
        IndexLine(m_lines.size() - 1);
        return;
    }
    if (auto entry = FindKeyNamed(*at, key, keyHash, plain)) {
        // The key keeps the spelling the file gives it, so the line stays
        // the same key's line and the index holds. A line that would be
        // written as it stands stays.
        const size_t line = entry->line;
        if (WrittenAsItStands(Line(line), entry->key, value)) return;
        const Span old = m_lines[line];
        const Span changed = AppendEntry(entry->key, value, Line(line).ends_with('\r'));
        if (std::string_view(m_text).substr(changed.at, changed.size) == Line(line)) {
            m_text.resize(changed.at);
            return;
        }
        m_lines[line] = changed;
        Drop(old.size);
        return;
    }
    // Behind the last key line of the section: every key line is indexed.
    const size_t insertAt = m_sections[*at].header + m_sections[*at].lastKey + 1;
    m_lines.insert(m_lines.begin() + static_cast<ptrdiff_t>(insertAt), AppendEntry(key, value, m_crlf));
    // A key spelled as a section line ("[x") starts a section of its own.
    if (!plain && SectionName(Line(insertAt))) {
        Reindex();
        return;
    }
    // The line goes after every key line of its section: only the sections
    // below move down.
    for (size_t s = *at + 1; s < m_sections.size(); ++s) ++m_sections[s].header;
    // A plain key's line reads back as the key itself; any other is read
    // as a reader reads it.
    std::string_view k = key, v;
    if (plain || SplitEntry(Line(insertAt), k, v)) {
        const uint32_t section = static_cast<uint32_t>(*at);
        Section& s = m_sections[*at];
        s.lastKey = insertAt - s.header;
        m_keys.Add(KeyHash(plain ? keyHash : NameHash(k), section), section, static_cast<uint32_t>(s.lastKey));
    }
}

void ProfileFile::Reserve(size_t lines, size_t bytes) {
    m_text.reserve(bytes);
    m_lines.reserve(lines);
    m_keys.Reserve(lines);
}

void ProfileFile::RemoveKey(std::string_view section, std::string_view key) {
    auto at = FindSection(section);
    if (!at) return;
    if (auto entry = FindKey(*at, key)) {
        const size_t dropped = m_lines[entry->line].size;
        m_lines.erase(m_lines.begin() + static_cast<ptrdiff_t>(entry->line));
        Drop(dropped);
        Reindex();
    }
}

void ProfileFile::RemoveSection(std::string_view section) {
    auto at = FindSection(section);
    if (!at) return;
    const Range range = RangeOf(*at);
    size_t dropped = 0;
    for (size_t i = range.header; i < range.end; ++i) dropped += m_lines[i].size;
    m_lines.erase(m_lines.begin() + static_cast<ptrdiff_t>(range.header),
                  m_lines.begin() + static_cast<ptrdiff_t>(range.end));
    Drop(dropped);
    Reindex();
}

std::vector<std::string> ProfileFile::SectionNames() const {
    std::vector<std::string> names;
    names.reserve(m_sections.size());
    ForEachSectionName([&](std::string_view name) {
        names.emplace_back(name);
        return true;
    });
    return names;
}

template <typename Name>
std::vector<std::string> ProfileFile::KeyNamesOf(const Name& section) const {
    std::vector<std::string> names;
    ForEachKeyName(section, [&](std::string_view name) {
        names.emplace_back(name);
        return true;
    });
    return names;
}

std::vector<std::string> ProfileFile::KeyNames(std::string_view section) const { return KeyNamesOf(section); }

std::vector<std::string> ProfileFile::KeyNames(const ProfileName& section) const { return KeyNamesOf(section); }

std::vector<std::string> ProfileFile::SectionEntries(std::string_view section) const {
    std::vector<std::string> entries;
    ForEachEntry(section, [&](std::string_view entry) {
        entries.emplace_back(entry);
        return true;
    });
    return entries;
}

DWORD ProfileFile::GetSection(const char* section, char* buffer, DWORD size) const {
    ListCopy list(buffer, size);
    if (section) ForEachEntry(section, [&](std::string_view entry) { return list.Add(entry); });
    return list.Finish();
}

namespace {

// What the reading functions made of the files kept in memory
// (platform/memoryfiles.h), by path, with the generation of the content
// each was made of.
struct KeptReadings {
    struct Parsed {
        uint64_t generation;
        ProfileFile profile;
    };
    std::mutex mutex;
    std::map<std::string, Parsed, std::less<>> parsed;
};

KeptReadings& TheKeptReadings() {
    static KeptReadings kept;
    return kept;
}

// What read gives of the file. A file kept in memory is read and indexed
// once for each content it has, as callers that read a file key by key
// through the functions below read it as many times over; a file on the
// disk is read at every call, as another program may change it at any time.
template <typename Read>
auto ReadProfile(const char* file, Read read) {
    // A file kept in memory that has a generation exists as spelled, so its
    // path needs no look-up without regard to case (which every call would
    // otherwise make); a path without a backslash or a drive is native already.
    const std::string_view spelled = file ? file : "";
    std::string converted;
    std::string_view native = spelled;
    // Two searches for one character each: the path is looked at on every
    // call, and a search for any of a set goes character by character.
    if (spelled.find('\\') != std::string_view::npos || spelled.find(':') != std::string_view::npos)
        native = converted = NativePath(spelled);
    uint64_t generation = 0;
    if (memoryfiles::Generation(native, generation)) {
        KeptReadings& kept = TheKeptReadings();
        std::lock_guard<std::mutex> lock(kept.mutex);
        auto it = kept.parsed.find(native);
        if (it == kept.parsed.end() || it->second.generation != generation) {
            // The generation was taken before the read: a content stored in
            // between is newer than its number, and read again next time.
            ProfileFile profile(native);
            profile.Load();
            it = kept.parsed.insert_or_assign(std::string(native), KeptReadings::Parsed{generation, std::move(profile)})
                     .first;
        }
        return read(std::as_const(it->second.profile));
    }
    ProfileFile profile(file ? file : "");
    profile.Load();
    return read(std::as_const(profile));
}

// The last write of a file kept in memory, with the generation its save
// gave the file: writers of several keys in turn (the sequence lists) would
// otherwise read and index the file they have just saved for every key.
// Only a write that changed or added one key's line is kept, with a section
// and key without line breaks: then its lines and index are those a read of
// the saved text gives (the removals change the first line, from which a
// read takes the line end of lines to come). Reads never take it: a read
// after a write reads what the save stored. Used under WriteMutex only.
struct LastWrite {
    uint64_t generation = 0;
    std::optional<ProfileFile> profile;
};

LastWrite& TheLastWrite() {
    static LastWrite last;
    return last;
}

// The profile a save has just written text of.
void KeepWrite(ProfileFile&& profile, std::string_view text) {
    LastWrite& last = TheLastWrite();
    last.profile.reset();
    uint64_t generation = 0;
    if (!memoryfiles::GenerationOf(profile.Path(), text, generation)) return;
    last.generation = generation;
    last.profile.emplace(std::move(profile));
}

}  // namespace

// A file kept in memory that the last write left as it is starts from that
// write; one whose content was read before is taken from that reading, the
// same lines and index a read would give. The reading goes with the writer
// instead of being copied: the writer's save stores a new content, after
// which no reader could take it.
bool LoadProfileForWriting(ProfileFile& profile) {
    uint64_t generation = 0;
    if (memoryfiles::Generation(profile.Path(), generation)) {
        LastWrite& last = TheLastWrite();
        if (last.profile && last.generation == generation && last.profile->Path() == profile.Path()) {
            profile = std::move(*last.profile);
            last.profile.reset();
            return true;
        }
        KeptReadings& kept = TheKeptReadings();
        std::lock_guard<std::mutex> lock(kept.mutex);
        auto it = kept.parsed.find(profile.Path());
        if (it != kept.parsed.end() && it->second.generation == generation) {
            profile = std::move(it->second.profile);
            kept.parsed.erase(it);
            return true;
        }
    }
    return profile.Load();
}

void ReadProfileFile(const char* file, const std::function<void(const ProfileFile&)>& read) {
    ReadProfile(file, read);
}

DWORD GetPrivateProfileString(const char* section, const char* key, const char* def, char* buffer, DWORD size,
                              const char* file) {
    return ReadProfile(file, [&](const ProfileFile& profile) {
        return profile.GetString(section, key, def, buffer, size);
    });
}

UINT GetPrivateProfileInt(const char* section, const char* key, int def, const char* file) {
    if (!section || !key) return static_cast<UINT>(def);
    return ReadProfile(file, [&](const ProfileFile& profile) {
        auto value = profile.Get(section, key);
        return static_cast<UINT>(value ? ParseInt(value->c_str()) : def);
    });
}

DWORD GetPrivateProfileSection(const char* section, char* buffer, DWORD size, const char* file) {
    return ReadProfile(file, [&](const ProfileFile& profile) {
        return profile.GetSection(section, buffer, size);
    });
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file) {
    if (!section || !file) return FALSE;
    std::lock_guard<std::mutex> lock(WriteMutex());
    ProfileFile profile(file);
    if (!LoadProfileForWriting(profile)) return FALSE;
    if (!key) profile.RemoveSection(section);
    else if (!value) profile.RemoveKey(section, key);
    else profile.Set(section, key, value);
    std::string text;
    if (!profile.Save(text)) return FALSE;
    if (key && value && !std::strchr(section, '\n') && !std::strchr(key, '\n')) KeepWrite(std::move(profile), text);
    return TRUE;
}

}  // namespace platform
