// The short list of Shortcut.ini on arbitrary files: the keys a list shows
// and their sequences, then the removal of one of them by the rewrite with
// its backup. The rewrite may only drop the key's own lines: the backup is
// the file as it was, every other section reads back equal, the list keeps
// its other keys in their order with their sequences, and a second removal
// changes nothing more.
#include <algorithm>
#include <string>
#include <string_view>
#include <strings.h>
#include <vector>

#include "app/engine/files/ShortListFile.h"
#include "platform/profile.h"
#include "tests/fuzz/FuzzEntry.h"
#include "tests/fuzz/FuzzFolder.h"

namespace {

bool SameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && (a.empty() || strncasecmp(a.data(), b.data(), a.size()) == 0);
}

// True when every line of shorter (line ends included) is a line of longer,
// in the same order.
bool LinesKeptInOrder(const std::string& longer, const std::string& shorter) {
    size_t at = 0;
    for (size_t start = 0; start < shorter.size();) {
        const size_t end = shorter.find('\n', start);
        const size_t next = end == std::string::npos ? shorter.size() : end + 1;
        const std::string_view line(shorter.data() + start, next - start);
        bool found = false;
        while (at < longer.size()) {
            const size_t lend = longer.find('\n', at);
            const size_t lnext = lend == std::string::npos ? longer.size() : lend + 1;
            const bool same = longer.compare(at, lnext - at, line) == 0;
            at = lnext;
            if (same) {
                found = true;
                break;
            }
        }
        if (!found) return false;
        start = next;
    }
    return true;
}

std::vector<std::string> Keys(const CString& path, int list) {
    std::vector<std::string> keys;
    for (const CString& key : shortlist::ListKeys(path, list)) keys.push_back(key.str());
    return keys;
}

}  // namespace

// Input: one byte choosing the list (1 to 4) and which of its keys goes,
// then the file.
void FuzzFeed(const uint8_t* data, size_t size) {
    if (size < 1) return;
    const int list = 1 + (data[0] & 3);
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    const CString path = FuzzWriteFile("Shortcut.ini", content).c_str();
    // Every section but the list's, as the profile functions read the file
    // (the reading the list's own reads then take up).
    const std::string listSection = shortlist::SectionName(list).str();
    std::vector<std::string> otherSections;
    std::vector<std::vector<std::string>> otherEntries;
    platform::ReadProfileFile(path.c_str(), [&](const platform::ProfileFile& before) {
        for (const std::string& section : before.SectionNames()) {
            if (SameNoCase(section, listSection)) continue;
            otherSections.push_back(section);
            otherEntries.push_back(before.SectionEntries(section));
        }
    });

    const std::vector<std::string> keys = Keys(path, list);
    std::vector<std::string> sequences;
    for (const std::string& key : keys) {
        FuzzCheck(!key.empty() && key.back() != ' ', "a listed key empty or with a trailing blank");
        FuzzCheck(key.find_first_of("=\n") == std::string::npos, "a listed key holds \"=\" or a line end");
        const CString sequence = shortlist::SequenceOf(path, list, CString(key));
        std::string whole;
        platform::ReadProfileFile(path.c_str(), [&](const platform::ProfileFile& file) {
            whole = file.GetString(listSection, key, "");
        });
        FuzzCheck(sequence.str() == whole, "a sequence name not read whole");
        sequences.push_back(sequence.str());
    }
    const std::string key = keys.empty() ? std::string("B") : keys[(data[0] >> 2) % keys.size()];

    FuzzCheck(shortlist::DeleteEntry(path, list, CString(key)) == shortlist::DeleteOutcome::Deleted, "delete failed");
    const std::string after = FuzzReadFile("Shortcut.ini");
    FuzzCheck(FuzzReadFile("Shortcut.bak") == content, "the backup differs from the file before");
    FuzzCheck(LinesKeptInOrder(content, after), "the rewrite changed or moved a line");

    // Every section but the list's reads back as before.
    platform::ReadProfileFile(path.c_str(), [&](const platform::ProfileFile& rewritten) {
        for (size_t i = 0; i < otherSections.size(); ++i)
            FuzzCheck(rewritten.SectionEntries(otherSections[i]) == otherEntries[i], "another section changed");
    });

    // The list: the other keys stay, in their order, with their sequences.
    const std::vector<std::string> left = Keys(path, list);
    size_t at = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (at < left.size() && left[at] == keys[i]) {
            if (!SameNoCase(keys[i], key))
                FuzzCheck(shortlist::SequenceOf(path, list, CString(keys[i])).str() == sequences[i],
                          "a remaining key's sequence changed");
            ++at;
        } else {
            FuzzCheck(keys[i] == key, "a key other than the deleted one went");
        }
    }
    FuzzCheck(at == left.size(), "the list gained or reordered keys");

    FuzzCheck(shortlist::WithoutEntry(after, list, key) == after, "a second removal changed the file again");
}

std::vector<std::string> FuzzSeeds() {
    return {
        std::string("\x04") + "[PHONELIST1]\r\nA = X\r\nB=Y\r\n[PHONELIST2]\r\nC=Z\r\n",
        std::string("\x00", 1) + "; stations\n[phonelist1]\nLINE A=DEMO\n[PHONELIST1]\nB=1\n  [OTHER]\nB=2\nB=3",
        std::string("\x09") + "[PHONELIST2]\nk=1\nK=2\n=orphan\nnokey\n\n[PHONELIST2] \nk=3\n",
        std::string("\x02") + "[PHONELIST3]\nHeadset 7=\"HS7 FULL\"\nSpeaker=SPK\n;Speaker=old\n",
        // Keys the profile functions see shorter: cut at a NUL byte, a
        // carriage return before the "=".
        std::string("\x01") + "[PHONELIST2]\nk=1\nK\r" + std::string("\0\0", 2) + "=2\nk" + std::string("\0", 1) + "x=3\nk=4\n",
    };
}
