// The short-list files without a window: the keys a list shows as the
// station's hand-edited files give them, a key's sequence, and the removal
// of an entry with its backup, including a write that fails.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

#include "app/engine/files/ShortListFile.h"
#include "tests/settings/TempDir.h"

namespace {

// Plain strings in the order ListKeys returns them, duplicates included, so a case checks order
// and repeats as well as names.
std::vector<std::string> Keys(const CString& path, int list) {
    std::vector<std::string> keys;
    for (const CString& key : shortlist::ListKeys(path, list)) keys.push_back(key.str());
    return keys;
}

TEST(ShortListFile, ListsTheKeysOfOneSectionAsTheHandEditedFileGivesThem) {
    struct Case {
        const char* what;
        std::string content;
        int list;
        std::vector<std::string> keys;
    };
    const std::string twoLists = "[PHONELIST1]\r\nA = X\r\nB=Y\r\n[PHONELIST2]\r\nC=Z\r\n";
    const Case cases[] = {
        {"first list", twoLists, 1, {"A", "B"}},
        {"second list", twoLists, 2, {"C"}},
        {"a list not in the file", twoLists, 3, {}},
        {"comments, blanks, no key, no \"=\"",
         "[PHONELIST1]\n; Line=comment\n\n=no key\njust text\n  D  =v\nE=\n", 1, {"D", "E"}},
        {"duplicate keys stay as the file has them", "[PHONELIST1]\nB=1\nA=2\nB=3\n", 1, {"B", "A", "B"}},
        {"the section name without regard to case", "[phonelist1]\nlower=case\n", 1, {"lower"}},
        {"a key with inner blanks", "[PHONELIST1]\nLINE A=DEMO\n", 1, {"LINE A"}},
        {"a last line without its line end", "[PHONELIST1]\nLast=L", 1, {"Last"}},
    };
    // Each case gets its own folder, so no file of the case before can answer for it.
    for (const Case& c : cases) {
        TempDir dir;
        dir.Write("Shortcut.ini", c.content);
        EXPECT_EQ(Keys(dir.File("Shortcut.ini").c_str(), c.list), c.keys) << c.what;
    }
    TempDir dir;
    EXPECT_TRUE(Keys(dir.File("Shortcut.ini").c_str(), 1).empty()) << "a missing file";
}

TEST(ShortListFile, AKeyResolvesThroughTheProfileRulesAndUpdateStoresItsSequence) {
    TempDir dir;
    const CString path = dir.File("Shortcut.ini").c_str();
    dir.Write("Shortcut.ini", "; stations list\r\n[PHONELIST1]\r\nA = X\r\nB=Y\r\n[PHONELIST2]\r\nC=Z\r\n");
    // Reading is lenient where the file was written by hand: blanks around "=" are dropped and "b"
    // finds "B". It stays within its section, though, so "C" of list 2 gives an empty text in list
    // 1.
    EXPECT_EQ(shortlist::SequenceOf(path, 1, "A"), "X");
    EXPECT_EQ(shortlist::SequenceOf(path, 1, "b"), "Y");
    EXPECT_EQ(shortlist::SequenceOf(path, 1, "C"), "");
    EXPECT_EQ(shortlist::SequenceOf(path, 2, "C"), "Z");

    // A name is stored and read whole however long: cut, it would name
    // another file (the dialog refuses one the settings cannot keep).
    ASSERT_TRUE(shortlist::StoreEntry(path, 1, "B", "NEW"));
    ASSERT_TRUE(shortlist::StoreEntry(path, 2, "LINE A", CString(std::string(300, 'S'))));
    // A known key is replaced in its place, a new one is added at the end of its own section, and
    // all other lines, the comment and the blanks in "A = X" included, stay as they were.
    EXPECT_EQ(dir.Read("Shortcut.ini"), "; stations list\r\n[PHONELIST1]\r\nA = X\r\nB=NEW\r\n[PHONELIST2]\r\nC=Z\r\nLINE A=" +
                                            std::string(300, 'S') + "\r\n");
    EXPECT_EQ(shortlist::SequenceOf(path, 2, "line a").str(), std::string(300, 'S'));

    // A missing file is created.
    TempDir empty;
    // The section has to be created along with the file, or the key could not be read back from
    // list 1.
    ASSERT_TRUE(shortlist::StoreEntry(empty.File("Shortcut.ini").c_str(), 1, "LINE A", "DEMO"));
    EXPECT_EQ(Keys(empty.File("Shortcut.ini").c_str(), 1), std::vector<std::string>{"LINE A"});
    EXPECT_EQ(shortlist::SequenceOf(empty.File("Shortcut.ini").c_str(), 1, "LINE A"), "DEMO");
}

// WithoutEntry works on the text alone, without a file. It is stricter than reading: a line goes
// only if it starts with exactly the key and "=", in a section whose line is written exactly as
// [PHONELIST1]. So "A = X" is listed as A and yet stays on a delete.
TEST(ShortListFile, DeleteRemovesOnlyTheKeysOwnLinesOfItsSection) {
    struct Case {
        const char* what;
        std::string content;
        int list;
        std::string key;
        std::string left;
    };
    const Case cases[] = {
        {"one entry, every other line kept with its line end",
         "; head\r\n[PHONELIST1]\r\nA = X\r\nB=Y\r\n\r\n; note\r\n[PHONELIST2]\r\nB=Z\r\n", 1, "B",
         "; head\r\n[PHONELIST1]\r\nA = X\r\n\r\n; note\r\n[PHONELIST2]\r\nB=Z\r\n"},
        {"blanks before \"=\" keep a line", "[PHONELIST1]\nA = X\nB=Y\n", 1, "A", "[PHONELIST1]\nA = X\nB=Y\n"},
        {"a longer key with the same start stays", "[PHONELIST1]\nBB=1\nB=2\n", 1, "B", "[PHONELIST1]\nBB=1\n"},
        {"duplicates all go", "[PHONELIST1]\nB=1\nA=2\nB=3", 1, "B", "[PHONELIST1]\nA=2\n"},
        {"the last line without a line end", "[PHONELIST1]\nA=2\nB=3", 1, "B", "[PHONELIST1]\nA=2\n"},
        {"the same list twice in the file", "[PHONELIST1]\nB=1\n[OTHER]\nB=2\n[PHONELIST1]\nB=3\n", 1, "B",
         "[PHONELIST1]\n[OTHER]\nB=2\n[PHONELIST1]\n"},
        {"an indented section line ends the list", "[PHONELIST1]\nB=1\n  [OTHER]\nB=2\n", 1, "B",
         "[PHONELIST1]\n  [OTHER]\nB=2\n"},
        {"the section line written otherwise stays untouched", "[phonelist1]\nB=1\n", 1, "B", "[phonelist1]\nB=1\n"},
        {"the key's case counts", "[PHONELIST1]\nb=1\n", 1, "B", "[PHONELIST1]\nb=1\n"},
        {"an empty key removes nothing", "[PHONELIST1]\n=1\n", 1, "", "[PHONELIST1]\n=1\n"},
        {"a long line is one line", "[PHONELIST1]\nB=" + std::string(1000, 'x') + "\nA=1\n", 1, "B",
         "[PHONELIST1]\nA=1\n"},
    };
    // The whole text is compared, so a changed line end or a lost blank line fails a case too.
    for (const Case& c : cases) EXPECT_EQ(shortlist::WithoutEntry(c.content, c.list, c.key), c.left) << c.what;
}

TEST(ShortListFile, DeleteKeepsThePreviousFileAsBackupAndNeverLosesTheList) {
    const std::string before = "[PHONELIST1]\r\nA = X\r\nB=Y\r\n[PHONELIST2]\r\nC=Z\r\n";
    EXPECT_EQ(shortlist::BackupPath("C:\\seq\\Shortcut.ini"), "C:\\seq\\Shortcut.bak");
    // Run without and with an older backup, since the old one must give way: afterwards the backup
    // holds the list as it was just before this delete.
    for (const bool olderBackup : {false, true}) {
        TempDir dir;
        dir.Write("Shortcut.ini", before);
        if (olderBackup) dir.Write("Shortcut.bak", "an older backup");
        EXPECT_EQ(shortlist::DeleteEntry(dir.File("Shortcut.ini").c_str(), 1, "B"), shortlist::DeleteOutcome::Deleted);
        EXPECT_EQ(dir.Read("Shortcut.ini"), "[PHONELIST1]\r\nA = X\r\n[PHONELIST2]\r\nC=Z\r\n") << olderBackup;
        EXPECT_EQ(dir.Read("Shortcut.bak"), before) << olderBackup;
        // The listing names everything in the folder, so a working file left behind would show
        // here.
        EXPECT_EQ(dir.Listing(), "Shortcut.bak;Shortcut.ini;") << olderBackup;
    }

    // A missing file: nothing is created.
    TempDir missing;
    std::string reason;
    // A file that cannot be read has its own outcome and a reason in words, and neither a list nor
    // a backup may come into being.
    EXPECT_EQ(shortlist::DeleteEntry(missing.File("Shortcut.ini").c_str(), 1, "B", &reason),
              shortlist::DeleteOutcome::NotRead);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(missing.Listing(), "");

    // No room for the files: the list and the older backup stay as they were.
    TempDir full;
    // The size makes the failure certain: without its A line the list is still over 8000 bytes,
    // well past the limit of 4096 set below.
    const std::string big = "[PHONELIST1]\nA=1\nB=" + std::string(8000, 'x') + "\n";
    full.Write("Shortcut.ini", big);
    full.Write("Shortcut.bak", "an older backup");
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that DeleteEntry can handle.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again afterwards.
    limit.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &limit);
    const shortlist::DeleteOutcome outcome = shortlist::DeleteEntry(full.File("Shortcut.ini").c_str(), 1, "A");
    // The limit and the handler hold for the whole process, so both are put back before anything
    // is checked or another test writes a file.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    // Any outcome but Deleted will do. What counts is that both files keep their content and that
    // no half-written file is left beside them.
    EXPECT_NE(outcome, shortlist::DeleteOutcome::Deleted);
    EXPECT_EQ(full.Read("Shortcut.ini"), big);
    EXPECT_EQ(full.Read("Shortcut.bak"), "an older backup");
    EXPECT_EQ(full.Listing(), "Shortcut.bak;Shortcut.ini;");
}

}  // namespace
