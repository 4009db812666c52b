// The list target reads its learned keys back once, after the last write,
// against what LearnedNames says each must read back as. That expectation
// must be the list files' own: else the target reports faults that are none
// (a key learned again in another case) or misses real ones.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "app/engine/settings/AppSettings.h"
#include "app/shell/run/SequenceNames.h"
#include "tests/fuzz/FuzzFolder.h"
#include "tests/fuzz/LearnedNames.h"

namespace {

AppSettings ListSettings() {
    AppSettings s{};
    std::strncpy(s.m_szAppDirectory, FuzzFolder().c_str(), sizeof s.m_szAppDirectory - 1);
    s.m_nActiveIniSection = 1;
    return s;
}

// A name as long as the settings keep a sequence's: read back whole, never
// cut to a shorter one that may be another file's.
const std::string kLongName = std::string(200, 'n') + ".SEQ";

struct LearningCase {
    const char* what;
    std::string file;                                     // Sequence.ini before
    std::vector<std::pair<const char*, const char*>> learn;  // key, name in turn
    std::vector<const char*> readBack;                    // per key learned
};

const LearningCase kLearningCases[] = {
    {"a new key", "[PHONELIST1]\nSpeaker=SPK\n", {{"Headset", "HS7"}}, {"HS7"}},
    {"a key of the file", "[PHONELIST1]\nSpeaker=SPK\n", {{"Speaker", "NEW"}}, {"NEW"}},
    {"the file's key in another case", "[PHONELIST1]\nSPEAKER=SPK\n", {{"speaker", "NEW"}}, {"NEW"}},
    {"a key learned again in another case", "[PHONELIST1]\n", {{"a", "first"}, {"A", "second"}},
     {"second", "second"}},
    {"the same key twice", "", {{"k", "one"}, {"k", "two"}}, {"two", "two"}},
    {"other keys in between", "[PHONELIST1]\nOTHER=kept\n",
     {{"Abc", "one"}, {"other", "two"}, {"x y", "three"}, {"aBC", "four"}}, {"four", "two", "three", "four"}},
    {"names that are written in quotes", "[PHONELIST1]\n",
     {{"q", "\"quoted\""}, {"b", " blanks "}, {"s", "'"}}, {"\"quoted\"", " blanks ", "'"}},
    {"a section of the same name in another case further down", "[phonelist1]\r\nk=old\r\n[PHONELIST1]\r\n",
     {{"K", "new"}, {"j", "added"}}, {"new", "added"}},
    {"a long name", "[PHONELIST1]\n", {{"long", kLongName.c_str()}}, {kLongName.c_str()}},
};

}  // namespace

TEST(LearnedNames, EachKeyReadsBackAsTheListFilesGiveIt) {
    const AppSettings settings = ListSettings();
    for (const LearningCase& c : kLearningCases) {
        SCOPED_TRACE(c.what);
        FuzzWriteFile("Sequence.ini", c.file);
        LearnedNames learned;
        for (const auto& [key, name] : c.learn) {
            ASSERT_TRUE(seqnames::LearnSequence(settings, key, name));
            learned.Learn(key, name);
        }
        ASSERT_EQ(learned.All().size(), c.readBack.size());
        for (size_t i = 0; i < c.readBack.size(); ++i) {
            EXPECT_EQ(learned.All()[i].key, c.learn[i].first);
            EXPECT_EQ(learned.All()[i].name, c.readBack[i]);
            EXPECT_EQ(seqnames::LookUpSequence(settings, c.learn[i].first), c.readBack[i]);
        }
        EXPECT_EQ(learned.FirstMisread([&](const CString& key) { return seqnames::LookUpSequence(settings, key); }),
                  nullptr);
    }
}

TEST(LearnedNames, AKeyThatReadsBackOtherwiseIsFound) {
    const AppSettings settings = ListSettings();
    const auto lookUp = [&](const CString& key) { return seqnames::LookUpSequence(settings, key); };
    struct Fault {
        const char* what;
        std::string fileAfter;  // Sequence.ini as the fault leaves it
        const char* misread;    // the first key found reading back otherwise
    };
    const Fault faults[] = {
        {"a changed name", "[PHONELIST1]\na=x\nB=changed\nc=z\n", "B"},
        {"a lost write", "[PHONELIST1]\na=x\nc=z\n", "B"},
        {"a name cut short", "[PHONELIST1]\na=\nB=y\nc=z\n", "a"},
        {"the earlier name kept for a key of the file", "[PHONELIST1]\na=x\nB=y\nc=old\n", "C"},
        {"another section", "[PHONELIST2]\na=x\nB=y\nc=z\n", "a"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        FuzzWriteFile("Sequence.ini", "[PHONELIST1]\nc=old\n");
        LearnedNames learned;
        for (const auto& [key, name] : {std::pair{"a", "x"}, {"B", "y"}, {"C", "z"}}) {
            ASSERT_TRUE(seqnames::LearnSequence(settings, key, name));
            learned.Learn(key, name);
        }
        ASSERT_EQ(learned.FirstMisread(lookUp), nullptr);
        FuzzWriteFile("Sequence.ini", f.fileAfter);
        const LearnedNames::Learned* misread = learned.FirstMisread(lookUp);
        ASSERT_NE(misread, nullptr);
        EXPECT_EQ(misread->key, f.misread);
    }
}
