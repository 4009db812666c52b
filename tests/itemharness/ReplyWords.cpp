/*
 * Builds tables of replies with the reading expected of each, and the tester rules that make a
 * simulated tester give them. ExpectReadings asks a predicate about each row of a table.
 * AnswerGoesOn makes such a predicate out of a RunWithRules, which RunOf can supply: it turns the
 * reply into a rule with Answer, runs the item on it and judges the recorded steps. With RunOf
 * each reply gets a new Harness, so no state passes from one row to the next.
 */
#include "tests/itemharness/ReplyWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>

namespace itemharness {
namespace {

std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char may hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// What no way of reading takes as the word.
std::vector<WordReply> NearMisses(const std::string& word) {
    // For "RDY" these are "rdy", " RDY", "RD", "" and "ERR". The word needs an upper-case letter
    // and must not be "ERR", or a miss would be the word itself.
    return {
        {Lower(word), false},
        {" " + word, false},
        {word.substr(0, word.size() - 1), false},
        {"", false},
        {"ERR", false},
    };
}

std::vector<WordReply> With(std::vector<WordReply> replies, const std::string& word) {
    for (WordReply& miss : NearMisses(word)) replies.push_back(std::move(miss));
    return replies;
}

// A profile's text in double quotes, as it keeps blanks and escapes.
std::string Quoted(const std::string& text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

// The command as a pattern of the profile: any state number in front, the
// rest as written.
std::string PatternOf(const std::string& command) {
    static const std::regex kState("^\\d+;");
    static const std::regex kSpecial(R"([.^$|()\[\]{}*+?\\])");
    // "1;SIGN:STAT?" becomes "(?:\d+;)?SIGN:STAT\?". Without the escaping, the question mark would
    // make the T optional instead of standing for itself.
    return "(?:\\d+;)?" + std::regex_replace(std::regex_replace(command, kState, ""), kSpecial, "\\$&");
}

}  // namespace

std::vector<WordReply> WholeWordReplies(const std::string& word) {
    return With({{word, true},
                 {word + ",0", false},
                 {word + ",1", false},
                 {word + ";1", false},
                 {word + " 1", false},
                 {word + " ", false},
                 {word + "X", false}},
                word);
}

std::vector<WordReply> WholePartReplies(const std::string& word) {
    return With({{word, true}, {word + " 1", false}, {word + " ", false}, {word + "X", false}}, word);
}

std::vector<WordReply> BeginsWithWordReplies(const std::string& word) {
    return With({{word, true},
                 {word + ",0", true},
                 {word + ";1", true},
                 {word + " 1", true},
                 {word + "X", true},
                 {word + ",ERR", true}},
                word);
}

std::vector<WordReply> FirstPartReplies(const std::string& word) {
    // A separator ends the first part, so "RDY,0" still reads as the word; a blank does not, so
    // "RDY 1" is another reply, and ",RDY" has an empty first part.
    return With({{word, true},
                 {word + ",0", true},
                 {word + ";1", true},
                 {word + ",ERR", true},
                 {word + " 1", false},
                 {word + " ", false},
                 {word + "X", false},
                 {"," + word, false}},
                word);
}

void ExpectReadings(const std::string& what, const std::vector<WordReply>& replies,
                    const std::function<bool(const std::string& reply)>& readsWord) {
    for (const WordReply& r : replies) {
        SCOPED_TRACE(what + ": the reply \"" + r.reply + "\"");
        // A failed EXPECT_EQ does not leave the loop, so one call reports every reply that is
        // misread.
        EXPECT_EQ(readsWord(r.reply), r.readsWord) << (r.readsWord ? "is the word" : "is another reply");
    }
}

std::string Answer(const std::string& command, const std::string& reply) {
    return "when " + PatternOf(command) + "\n  reply " + Quoted(reply) + "\n";
}

// The replies wait in the values TURN1, TURN2, …; each answer moves them on.
std::string AnswersInTurn(const std::string& command, const std::vector<std::string>& replies) {
    // For replies A, B, C the rule answers TURN1, then sets TURN1 from TURN2 and TURN2 from TURN3.
    // TURN3 is never changed, so the answers run A, B, C, C. The ascending order reads each value
    // before it is overwritten. The list must not be empty, since the rule names TURN1 in any
    // case.
    std::string rules = "when " + PatternOf(command) + "\n  reply ${TURN1}\n";
    for (size_t i = 1; i < replies.size(); ++i)
        rules += "  set TURN" + std::to_string(i) + " ${TURN" + std::to_string(i + 1) + "}\n";
    for (size_t i = 0; i < replies.size(); ++i)
        rules += "value TURN" + std::to_string(i + 1) + " " + Quoted(replies[i]) + "\n";
    return rules;
}

RunWithRules RunOf(const LoadedItem& item, std::function<sim::Profile(const std::string& rules)> tester,
                   RunOptions options) {
    // The item is captured by reference and must outlive the returned function; the profile maker
    // and the options are held by value.
    return [&item, tester = std::move(tester), options](const std::string& rules) {
        Harness h;
        h.UseTester(tester(rules));
        h.Add(item);
        return h.Run(options);
    };
}

std::function<bool(const std::string& reply)> AnswerGoesOn(RunWithRules run, const std::string& command) {
    return [run = std::move(run), command](const std::string& reply) {
        const RunResult result = run(Answer(command, reply));
        int sent = 0;
        bool wentOn = true;
        for (const StepRecord& step : result.steps) {
            // The command is compared as sent, state number included, although the rule answers it
            // under any number. The caller must give the number the item really uses.
            if (std::find(step.commands.begin(), step.commands.end(), command) == step.commands.end()) continue;
            ++sent;
            wentOn = wentOn && !step.timedOut && step.stepAction == STEP_CONTINUE;
        }
        // Without this check a command that was never sent would look like a reply the item
        // rejected.
        EXPECT_GT(sent, 0) << command << " was not sent";
        return sent > 0 && wentOn;
    };
}

}  // namespace itemharness
