// The ways a word a device answers is read: the whole reply is the word,
// the reply begins with it, or one part of the reply (cut as every reply is
// cut) is the word whole. Case counts, nothing is trimmed, and no reply
// reads no word.
#include <gtest/gtest.h>

#include <string>

#include "kitbase/ReplyWord.h"

namespace {

TEST(ReplyWord, EachWayReadsTheRepliesOfATesterAsItsNameSays) {
    const struct {
        const char* reply;
        bool whole, begins, firstPart;
    } cases[] = {
        {"RDY", true, true, true},
        {"RDY,0", false, true, true},
        {"RDY;1", false, true, true},
        {"RDY,ERR", false, true, true},
        {"RDY,", false, true, true},   // an empty rest is no part
        {"RDY 1", false, true, false},
        {"RDY ", false, true, false},
        {"RDYX", false, true, false},
        {"RDYING,0", false, true, false},
        {"rdy", false, false, false},
        {"Rdy,0", false, false, false},
        {" RDY", false, false, false},
        {"\tRDY", false, false, false},
        {"RD", false, false, false},
        {"RD,Y", false, false, false},
        {",RDY", false, false, false},   // the first part is empty
        {"", false, false, false},
        {"ERR", false, false, false},
        {"BSY,RDY", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.reply + "\"");
        EXPECT_EQ(kitbase::IsWholeWord(c.reply, "RDY"), c.whole);
        EXPECT_EQ(kitbase::BeginsWithWord(c.reply, "RDY"), c.begins);
        EXPECT_EQ(kitbase::PartIsWholeWord(c.reply, 0, "RDY"), c.firstPart);
    }
    // No reply is no word, by any way.
    EXPECT_FALSE(kitbase::IsWholeWord(nullptr, "RDY"));
    EXPECT_FALSE(kitbase::BeginsWithWord(nullptr, "RDY"));
    EXPECT_FALSE(kitbase::PartIsWholeWord(nullptr, 0, "RDY"));
}

// A later part is cut as the first is: empty parts before a separator
// count, an empty rest after the last does not, and a part the reply lacks
// reads no word.
TEST(ReplyWord, ALaterPartIsCutAsEveryReplyIsCut) {
    const struct {
        const char* reply;
        int index;
        bool word;
    } cases[] = {
        {"OFF,RDY", 1, true},  {"OFF;RDY,0", 1, true},  {",,RDY", 2, true},    {"OFF,RDY 1", 1, false},
        {"OFF,RDY", 0, false}, {"OFF,RDY", 2, false},   {"OFF,RDY,", 2, false}, {"RDY", 1, false},
        {"RDY", -1, false},    {"OFF, RDY", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("part ") + std::to_string(c.index) + " of \"" + c.reply + "\"");
        EXPECT_EQ(kitbase::PartIsWholeWord(c.reply, c.index, "RDY"), c.word);
    }
}

}  // namespace
