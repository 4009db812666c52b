// The sequence lists on arbitrary Shortcut.ini and Sequence.ini files: the
// short list of the active PHONELIST section, the sequence name of each of
// its entries, their order and line texts; then every entry that may be a
// key learned into Sequence.ini, which must give back the name learned last
// for its letters (tests/fuzz/LearnedNames.h).
#include <cstring>
#include <string>
#include <vector>

#include "app/engine/settings/AppSettings.h"
#include "app/shell/run/SequenceList.h"
#include "app/shell/run/SequenceNames.h"
#include "tests/fuzz/FuzzEntry.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/LearnedNames.h"

namespace {

AppSettings& Settings() {
    static AppSettings settings = [] {
        AppSettings s{};
        std::strncpy(s.m_szAppDirectory, FuzzFolder().c_str(), sizeof s.m_szAppDirectory - 1);
        s.m_nSequenceListMode = 1;
        return s;
    }();
    return settings;
}

}  // namespace

// Input: one byte choosing the active section (PHONELIST1 or 2) and a pixel
// width, then the file, written as both Shortcut.ini and Sequence.ini.
void FuzzFeed(const uint8_t* data, size_t size) {
    if (size < 1) return;
    AppSettings& s = Settings();
    s.m_nActiveIniSection = 1 + (data[0] & 1);
    const int width = data[0] >> 1;
    const std::string content(reinterpret_cast<const char*>(data + 1), size - 1);
    FuzzWriteFile("Shortcut.ini", content);
    FuzzWriteFile("Sequence.ini", content);

    CStringArray entries, companions;
    seqlist::ReadEntries(s, entries, companions);
    FuzzCheck(entries.GetSize() == companions.GetSize(), "entries and companions differ");
    std::vector<CString> names;
    for (int i = 0; i < entries.GetSize(); ++i) {
        FuzzCheck(!entries[i].IsEmpty(), "an empty entry");
        const CString name = seqnames::ShortcutSequenceName(s, entries[i]);
        FuzzCheck(name.GetLength() <= 259, "a sequence name past its buffer");
        names.push_back(name);
        companions[i] = name.Left(8);
    }
    seqlist::SortEntries(entries, companions);
    for (int i = 0; i < entries.GetSize(); ++i) {
        seqlist::LineText(entries[i], companions[i], width * 4, width, width % 5, width / 2);
        FuzzCheck(seqlist::FindEntry(entries, companions, entries[i], companions[i]) >= 0, "a line not found");
    }

    // Every key is read back once, after the last write: a read after each
    // write would read and index the file anew each time.
    LearnedNames learned;
    for (int i = 0; i < static_cast<int>(names.size()) && i < 8; ++i) {
        const CString key = entries[i];
        const CString name = names[i];
        if (!seqnames::IsPlainIniKey(key) || !seqnames::IsPlainFileName(name)) continue;
        FuzzCheck(seqnames::LearnSequence(s, key, name), "learning failed");
        learned.Learn(key, name);
    }
    FuzzCheck(!learned.FirstMisread([&](const CString& key) { return seqnames::LookUpSequence(s, key); }),
              "a learned name reads back changed");
}

std::vector<std::string> FuzzSeeds() {
    return {
        std::string("\x40") + "[PHONELIST1]\r\nHeadset 7=HS7_FULL\r\nSpeaker=SPK\r\n[PHONELIST2]\r\nOther=OTHER\r\n",
        std::string("\x41") + "[phonelist2]\nZ=last\na = \"first\"\n; comment\n=no key\nB=\n",
    };
}
