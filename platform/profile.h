// Profile (INI) files, read and written as the program's settings code
// expects of the system's private-profile functions: "[Section]" lines and
// "key=value" lines; sections and keys compared without regard to case; blanks
// around keys and values ignored and a value in matching quotes taken without
// them; a missing file or key gives the default; values cut to the caller's
// buffer. A write changes the one line of its key (or adds it at the end of
// its section, or adds the section at the end of the file) and keeps every
// other line as it was: comments, blank lines, unknown keys, order, CR LF or
// LF line ends. Files are replaced atomically (platform/atomicfile.h).
//
// Paths are spelled as the program spells them (see platform/paths.h).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/nameindex.h"
#include "platform/wintypes.h"

namespace platform {

// A section or key name that is asked for again and again (the settings'
// table, the report history's keys): trimmed and hashed once, instead of at
// every look-up. Copies are one name; a name is never changed once made.
class ProfileName {
public:
    // Explicit: a text given where a name made once could stand is looked
    // up as text.
    explicit ProfileName(std::string_view name);
    ProfileName(const ProfileName&) = default;
    ProfileName& operator=(const ProfileName&) = default;

    // The name without blanks at either end, as a look-up takes it.
    const std::string& Text() const { return m_text; }

private:
    friend class ProfileFile;
    std::string m_text;
    uint64_t m_hash;
    // Names of the same text share a number (never 0), which a file
    // remembers of the section last asked for instead of the text.
    uint64_t m_id;
    // A key that a written line gives back as it stands ("key=value" reads
    // as the key): no "=", line break or zero byte in it, and no ";" or "["
    // ahead. Its line is indexed with the hash made here.
    bool m_plain;
};

// One profile file held in memory, for readers and writers of many keys at
// once (the settings): one read, one atomic replacement. The sections and
// their keys are indexed when the file is read, so a look-up does not scan
// the file.
class ProfileFile {
public:
    explicit ProfileFile(std::string_view path);

    // Reads the file. A missing file is an empty profile (true); a file that
    // exists but cannot be read gives false, and Save then refuses so that
    // nothing is written over it.
    bool Load();
    bool Save() const;
    // The same, with the text written left in text.
    bool Save(std::string& text) const;

    // The value of key in section, or nothing when either is missing.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    // Whether the file holds the key (a look-up that copies nothing).
    bool Has(std::string_view section, std::string_view key) const;
    bool Has(const ProfileName& section, const ProfileName& key) const;
    // GetPrivateProfileString on this file: the value (or def, trailing blanks
    // removed) cut to size - 1 characters and terminated; the result is the
    // number of characters copied.
    DWORD GetString(const char* section, const char* key, const char* def, char* buffer, DWORD size) const;
    std::string GetString(std::string_view section, std::string_view key, std::string_view def) const;
    // The same with names made once (a reader of many keys).
    DWORD GetString(const ProfileName& section, const ProfileName& key, const char* def, char* buffer,
                    DWORD size) const;
    std::string GetString(const ProfileName& section, const ProfileName& key, std::string_view def) const;

    // Line breaks in a value are written as blanks, so no value can add lines;
    // a value with blanks at either end or in matching quotes is written in
    // quotes, so it reads back as it was.
    void Set(std::string_view section, std::string_view key, std::string_view value);
    void Set(const ProfileName& section, const ProfileName& key, std::string_view value);
    void RemoveKey(std::string_view section, std::string_view key);
    // Room for a file of about lines lines and bytes of text in all, for a
    // writer that may add many keys (the settings' save adds every key a
    // file lacks): made once, instead of growing line by line. A file that
    // is that large already is left as it is.
    void Reserve(size_t lines, size_t bytes);
    void RemoveSection(std::string_view section);

    std::vector<std::string> SectionNames() const;
    std::vector<std::string> KeyNames(std::string_view section) const;
    std::vector<std::string> KeyNames(const ProfileName& section) const;
    // The entries of a section as they stand ("key=value"), without blank and
    // comment lines.
    std::vector<std::string> SectionEntries(std::string_view section) const;
    // GetPrivateProfileSection on this file: the entries, each terminated,
    // cut to the buffer as the lists of GetString are.
    DWORD GetSection(const char* section, char* buffer, DWORD size) const;

    const std::string& Path() const { return m_path; }

private:
    // Where a line's text stands in m_text.
    struct Span {
        size_t at;
        size_t size;
    };
    struct Range {
        size_t header;  // index of the section line
        size_t end;     // index after its last line
    };
    // A section line and the offset of its last key line from it (0: it has
    // none yet), behind which a new key goes.
    struct Section {
        size_t header;
        size_t lastKey;
    };

    // Call take with each section name, key name of a section or entry of a
    // section in file order, until it gives false.
    template <typename Take>
    void ForEachSectionName(Take take) const;
    template <typename Name, typename Take>
    void ForEachKeyName(const Name& section, Take take) const;
    template <typename Name>
    std::vector<std::string> KeyNamesOf(const Name& section) const;
    template <typename Take>
    void ForEachEntry(std::string_view section, Take take) const;
    // Every line below a section's line up to the next section's.
    template <typename Name, typename Take>
    void ForEachLineOf(const Name& section, Take take) const;

    std::string_view Line(size_t line) const { return {m_text.data() + m_lines[line].at, m_lines[line].size}; }
    // The first section of that name, as its place in m_sections.
    std::optional<size_t> FindSection(std::string_view section) const;
    std::optional<size_t> FindSection(const ProfileName& section) const;
    // The same for a name trimmed already, with its hash.
    std::optional<size_t> FindSectionNamed(std::string_view name, uint64_t hash) const;
    Range RangeOf(size_t section) const;
    // A key's line, with its name and raw value as they stand in it.
    struct Entry {
        size_t line;
        std::string_view key;
        std::string_view value;
    };
    // The line of the key in that section.
    std::optional<Entry> FindKey(size_t section, std::string_view key) const;
    // The same for a name trimmed already, with its hash; plain as
    // ProfileName tells.
    std::optional<Entry> FindKeyNamed(size_t section, std::string_view name, uint64_t hash, bool plain = false) const;
    // The value of the key as the file holds it, without its quotes.
    std::optional<std::string_view> Value(std::string_view section, std::string_view key) const;
    std::optional<std::string_view> Value(const ProfileName& section, const ProfileName& key) const;
    // Set at the section's place (nothing: the section is added at the end
    // of the file), for a key trimmed already, with its name's hash; plain
    // as ProfileName tells.
    void SetAt(std::optional<size_t> at, std::string_view section, std::string_view key, uint64_t keyHash,
               bool plain, std::string_view value);
    // A line put behind the text, in the room Set made for it: "key=value"
    // with the value as it is stored, or a section line.
    Span AppendEntry(std::string_view key, std::string_view value, bool cr);
    Span AppendSectionLine(std::string_view section);
    // Lines that were changed or removed leave their old text behind; once
    // it outweighs the rest, the text is rebuilt from the lines.
    void Drop(size_t bytes);
    void Reindex();
    // Adds a line to the index that comes after every line of its section
    // indexed so far.
    void IndexLine(size_t line);

    std::string m_path;
    // The text of every line, without '\n' (a CR of a CR LF line stays);
    // lines changed or added are put behind the text as it was read.
    std::string m_text;
    std::vector<Span> m_lines;
    size_t m_dropped = 0;  // bytes of m_text no line holds any more
    bool m_crlf = false;   // line end of lines added
    bool m_readable = true;
    std::vector<Section> m_sections;  // every section line, in order
    NameIndex m_sectionNames;         // a section's number by its name
    NameIndex m_keys;                 // a key line's offset from its section line by section and name
    bool m_bom = false;  // the file began with a UTF-8 byte-order mark
    // The name last asked for and the section it found: readers and writers
    // of many keys ask for one section key after key. Forgotten whenever a
    // section line is indexed; an object is used by one thread at a time.
    mutable std::string m_lastAsked;
    mutable uint64_t m_lastAskedId = 0;  // the ProfileName asked for last, or 0: m_lastAsked was
    mutable std::optional<size_t> m_lastFound;
    mutable bool m_lastKnown = false;
};

// Calls read with the file as the private-profile functions below read it
// (a missing or unreadable file is an empty profile), for readers of a whole
// section: a file kept in memory is read and indexed once for each content
// it has, a file on the disk at every call.
void ReadProfileFile(const char* file, const std::function<void(const ProfileFile&)>& read);

// Load for a writer of a whole file that was just read (the settings: read
// through ReadProfileFile, then saved key by key): a file kept in memory
// whose content was read since it last changed starts from that reading, a
// file on the disk is read. The reading is taken, as the save gives the file
// a new content anyway; a read after it reads the file anew.
bool LoadProfileForWriting(ProfileFile& profile);

// The system's private-profile functions. A null section lists the section
// names, a null key the keys of the section (each terminated, the list ended
// by a second zero byte; cut lists end in two zero bytes and give size - 2).
DWORD GetPrivateProfileString(const char* section, const char* key, const char* def, char* buffer, DWORD size,
                              const char* file);
// The value read as text and converted as the C library's atoi does (a text
// without a number gives 0); def when the key is missing.
UINT GetPrivateProfileInt(const char* section, const char* key, int def, const char* file);
// The entries of a section, each "key=value" and terminated, the list ended
// by a second zero byte.
DWORD GetPrivateProfileSection(const char* section, char* buffer, DWORD size, const char* file);
// Writes one key. A null value removes the key, a null key the section.
// Creates the file when it does not exist; false when it cannot be written.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file);

}  // namespace platform
