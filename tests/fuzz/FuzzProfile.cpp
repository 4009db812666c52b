// The private-profile functions on an arbitrary file: every section and key
// is listed and read, through buffers of every small size the input asks
// for; then one key is written and the file read again. The key written
// must read back as written, every other key as before.
#include <strings.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/profile.h"
#include "tests/fuzz/FuzzEntry.h"
#include "tests/fuzz/FuzzFolder.h"

namespace {

using Values = std::map<std::pair<std::string, std::string>, std::string>;

// Every value by section and key as ProfileFile gives it (the first of
// keys spelled alike wins, as for a read).
Values ReadAll(const std::string& path) {
    platform::ProfileFile file(path);
    FuzzCheck(file.Load(), "file not readable");
    Values values;
    for (const std::string& section : file.SectionNames())
        for (const std::string& key : file.KeyNames(section)) {
            auto value = file.Get(section, key);
            FuzzCheck(value.has_value(), "a listed key cannot be read");
            values.emplace(std::make_pair(section, key), *value);
        }
    return values;
}

// Whether both hold the same keys with the same values, every spelling of
// the written key left out: names are compared without regard to case, so
// each of them is that key. Both are walked side by side instead of copied
// and thinned out, as a file may have many keys.
bool SameBesides(const Values& a, const Values& b, const std::pair<std::string, std::string>& written) {
    const auto isWritten = [&](const Values::value_type& entry) {
        return strcasecmp(entry.first.first.c_str(), written.first.c_str()) == 0 &&
               strcasecmp(entry.first.second.c_str(), written.second.c_str()) == 0;
    };
    auto i = a.begin();
    auto j = b.begin();
    for (;; ++i, ++j) {
        while (i != a.end() && isWritten(*i)) ++i;
        while (j != b.end() && isWritten(*j)) ++j;
        if (i == a.end() || j == b.end()) return i == a.end() && j == b.end();
        if (*i != *j) return false;
    }
}

// The C functions through a buffer of exactly size bytes, so a write past
// it is seen by the address sanitizer.
void ReadThroughBuffers(const std::string& path, const Values& values, DWORD size) {
    std::vector<char> buffer(size ? size : 1);
    char* b = size ? buffer.data() : nullptr;
    DWORD n = platform::GetPrivateProfileString(nullptr, nullptr, "", b, size, path.c_str());
    FuzzCheck(size == 0 || n < size, "section list overruns");
    for (const auto& [where, value] : values) {
        // The C functions take names up to their first zero byte.
        if (where.first.find('\0') != std::string::npos || where.second.find('\0') != std::string::npos) continue;
        n = platform::GetPrivateProfileString(where.first.c_str(), nullptr, "", b, size, path.c_str());
        FuzzCheck(size == 0 || n < size, "key list overruns");
        n = platform::GetPrivateProfileString(where.first.c_str(), where.second.c_str(), "def", b, size,
                                              path.c_str());
        FuzzCheck(size == 0 || (n < size && b[n] == '\0'), "value overruns");
        if (size > value.size() && value.find('\0') == std::string::npos)
            FuzzCheck(std::string(b) == value, "the C function reads another value");
        n = platform::GetPrivateProfileSection(where.first.c_str(), b, size, path.c_str());
        FuzzCheck(size == 0 || n < size, "section entries overrun");
        platform::GetPrivateProfileInt(where.first.c_str(), where.second.c_str(), 7, path.c_str());
    }
}

}  // namespace

// Input: one byte of buffer size, one byte saying how long the written
// value is (taken from the end of the input), then the file.
void FuzzFeed(const uint8_t* data, size_t size) {
    if (size < 2) return;
    const DWORD bufferSize = data[0] % 40;
    size_t valueLength = data[1] % 24;
    std::string content(reinterpret_cast<const char*>(data + 2), size - 2);
    valueLength = std::min(valueLength, content.size());
    const std::string value = content.substr(content.size() - valueLength);
    const std::string path = FuzzWriteFile("fuzz.ini", content);

    const Values before = ReadAll(path);
    ReadThroughBuffers(path, before, bufferSize);

    // The first key of the file, or a new one in a new section.
    std::pair<std::string, std::string> where{"Fuzz Section", "Fuzz Key"};
    for (const auto& [at, old] : before)
        if (at.first.find('\0') == std::string::npos && at.second.find('\0') == std::string::npos) {
            where = at;
            break;
        }
    const std::string written = value.substr(0, value.find('\0'));
    FuzzCheck(platform::WritePrivateProfileString(where.first.c_str(), where.second.c_str(), written.c_str(),
                                                  path.c_str()),
              "write failed");
    const Values after = ReadAll(path);
    std::string expected = written;
    for (char& c : expected)
        if (c == '\r' || c == '\n') c = ' ';
    // Read back as a reader asks for it: the file may spell the section or
    // key in another case (the write then goes to that spelling).
    platform::ProfileFile reread(path);
    FuzzCheck(reread.Load(), "file not readable");
    FuzzCheck(reread.Get(where.first, where.second) == expected, "a written value reads back changed");
    FuzzCheck(SameBesides(after, before, where), "a write changed another key");
}

std::vector<std::string> FuzzSeeds() {
    return {
        std::string("\x05\x04") + "[Settings]\nName=Anna\r\nCount = 12\n; comment\n[Other]\nKey=\"quoted\"\nabcd",
        std::string("\x20\x02") + "[A]\r\nx=1\r\n[a]\r\ny='2'\r\n[B\r\nz=\r\n=w\r\n",
        std::string("\x00\x00", 2) + "no section=1\n[ Spaced Section ]\n  key with blanks  =  value  \n",
    };
}
