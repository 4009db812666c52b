// The replies a real tester may give where an item reads a word (a state,
// "CONN", "RDY"), for the item tests' tables of how each step reads them.
// Besides the word itself a tester may send it with a tail (a count or a
// second state behind a separator, a blank and a number, more letters),
// and near misses (another case, a blank in front, the word cut short,
// nothing, "ERR"). Each list gives every such reply with how the way of
// reading it is named for takes it: as the word, or as any other reply.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tests/itemharness/ItemHarness.h"

namespace itemharness {

struct WordReply {
    std::string reply;
    bool readsWord;   // taken as the word; otherwise as any other reply
};

// The step reads the whole reply as the word: only the word itself is it.
std::vector<WordReply> WholeWordReplies(const std::string& word);
// The step reads one part of a reply whole, the reply's other parts around
// it: the tails that stay within the part (no separator), the near misses.
std::vector<WordReply> WholePartReplies(const std::string& word);
// The step reads the reply's first characters: the word with any tail.
std::vector<WordReply> BeginsWithWordReplies(const std::string& word);
// The step reads the reply's first part (cut at "," and ";") whole.
std::vector<WordReply> FirstPartReplies(const std::string& word);

// Each reply given to readsWord (true: the item took it as the word), each
// checked against the list's reading and named where it is not read so.
void ExpectReadings(const std::string& what, const std::vector<WordReply>& replies,
                    const std::function<bool(const std::string& reply)>& readsWord);

// Tester rules (to go ahead of a profile's own) that answer the command
// (as sent, "1;SIGN:STAT?", whatever its state number) with the reply,
// every time it is asked; or with the replies in turn, the last one for
// ever (one such command a profile).
std::string Answer(const std::string& command, const std::string& reply);
std::string AnswersInTurn(const std::string& command, const std::vector<std::string>& replies);

// A run of an item whose tester takes these rules ahead of its own.
using RunWithRules = std::function<RunResult(const std::string& rules)>;
// The same for an item alone in its sequence: its tester's profile made of
// the rules, the run under these options.
RunWithRules RunOf(const LoadedItem& item, std::function<sim::Profile(const std::string& rules)> tester,
                   RunOptions options);
// How the item takes an answer to the command: the run with the tester
// answering it so every time, and whether every step that sent it went on
// to the next step, neither asking again (a poll) nor ending the item (a
// refusal). A step that sent it must be there.
std::function<bool(const std::string& reply)> AnswerGoesOn(RunWithRules run, const std::string& command);

}  // namespace itemharness
