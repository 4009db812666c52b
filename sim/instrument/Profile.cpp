/*
 * Reads profile text into a Profile, line by line. An unindented line sets a field, opens a rule
 * or pulls in another file; an indented line adds an action to the rule opened last. Included
 * files go through the same Parser into the same Profile, so their rules and values land where the
 * include line stands; this matters because the first matching rule applies and the last value
 * wins. The first error stops the parse, and Load and Parse then hand out nothing but its message.
 * Compiled patterns are kept for the whole process and shared between profiles under a lock.
 */
#include "sim/instrument/Profile.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <unordered_map>

namespace sim {

namespace {

// Ends a file that includes itself with an error instead of endless recursion. The top file has
// depth 0, so a file at depth 15 may still include one and a file at depth 16 may not.
constexpr int kMaxIncludeDepth = 16;

// A pattern compiled once per process: a test sets up its instruments
// afresh for every case from the same profiles, and compiling their
// patterns took most of its time. A copy of a compiled pattern shares its
// automaton, which matching only reads.
std::regex CompiledPattern(const std::string& pattern) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::regex> compiled;
    {
        // Held only for the lookup, so a slow compilation does not block other threads.
        std::lock_guard<std::mutex> lock(mutex);
        auto found = compiled.find(pattern);
        if (found != compiled.end()) return found->second;
    }
    std::regex regex(pattern, std::regex::ECMAScript);  // throws on a bad pattern, which is not kept
    std::lock_guard<std::mutex> lock(mutex);
    // Two threads may have compiled the same new pattern meanwhile; emplace keeps the first one
    // stored and both return it. The copy is made before the lock is released.
    return compiled.emplace(pattern, std::move(regex)).first->second;
}

// Dropping '\r' makes a file with CRLF line ends read like one with LF, as getline leaves the '\r'
// on the line.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// First word and the trimmed rest.
std::pair<std::string, std::string> SplitWord(const std::string& s) {
    // Callers can split the rest again: "set FREQ  2402" gives "set" and "FREQ  2402", and that in
    // turn "FREQ" and "2402".
    std::string t = Trim(s);
    size_t sp = t.find_first_of(" \t");
    if (sp == std::string::npos) return {t, {}};
    return {t.substr(0, sp), Trim(t.substr(sp))};
}

// A text argument: optionally in double quotes (to keep outer blanks), with
// the escapes \n \r \t \" and \\.
std::string Text(const std::string& raw) {
    std::string s = raw;
    // The size check keeps a lone quote from counting as both the opening and the closing one; it
    // stays as text.
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept.
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        char c = s[++i];
        switch (c) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            default: out += c; break;  // \" and \\ and anything else as itself
        }
    }
    return out;
}

// The number must fill the whole text: "10ms" stops short of the end, and an empty text is no
// number. A refused "-5" has already been written to *ms, so the value counts only when this
// returns true.
bool Milliseconds(const std::string& s, int* ms) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), *ms);
    return ec == std::errc() && p == s.data() + s.size() && *ms >= 0;
}

// For "/a.profile" the directory is empty, and joining it with "/" and a file name still gives a
// path at the root.
std::string DirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// "dir/a.b.profile" gives "a.b"; a name whose only dot comes first, such as ".profile", is kept
// whole.
std::string StemOf(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    size_t dot = file.rfind('.');
    return dot == std::string::npos || dot == 0 ? file : file.substr(0, dot);
}

// Fills the Profile it was given, which must outlive it. After a failure that Profile is left half
// filled, so its callers discard it.
class Parser {
public:
    explicit Parser(Profile& profile) : m_profile(profile) {}

    bool ParseFile(const std::string& path, int depth, std::string* error) {
        std::ifstream in(path);
        if (!in) return Fail(error, path, "cannot be read");
        std::stringstream text;
        text << in.rdbuf();
        // The file's own directory becomes the base, so nested includes are relative to the file
        // that names them, not to the top file.
        return ParseText(text.str(), path, DirectoryOf(path), depth, error);
    }

    bool ParseText(const std::string& text, const std::string& origin, const std::string& baseDir, int depth,
                   std::string* error) {
        std::istringstream lines(text);
        std::string line;
        int number = 0;
        // Points into the rules vector, which a later push_back may reallocate. It is therefore
        // cleared at every unindented line, before NewRule or an include can add rules. Being
        // local, it also keeps an included file from continuing a block of the file that includes
        // it.
        Rule* rule = nullptr;  // the block the indented lines belong to
        while (std::getline(lines, line)) {
            ++number;
            std::string where = origin + ":" + std::to_string(number);
            std::string trimmed = Trim(line);
            // Skipped lines are still counted for the messages, and they do not close the open
            // block.
            if (trimmed.empty() || trimmed[0] == '#') continue;
            // Taken from the raw line, as trimming has removed the indent.
            bool indented = line[0] == ' ' || line[0] == '\t';
            auto [word, rest] = SplitWord(trimmed);
            bool ok;
            if (indented) {
                if (!rule) return Fail(error, where, "an indented line belongs to no 'when'");
                ok = RuleLine(*rule, word, rest, where, error);
            } else {
                rule = nullptr;
                if (word == "when") {
                    ok = NewRule(rest, where, error);
                    if (ok) rule = &m_profile.rules.back();
                } else if (word == "include") {
                    if (depth >= kMaxIncludeDepth) return Fail(error, where, "includes nest too deep");
                    std::string file = Text(rest);
                    ok = ParseFile(file.starts_with('/') ? file : baseDir + "/" + file, depth + 1, error);
                } else {
                    ok = TopLine(word, rest, where, error);
                }
            }
            // The callee has already filled in the error; for an include it names the place in the
            // inner file.
            if (!ok) return false;
        }
        return true;
    }

private:
    static bool Fail(std::string* error, const std::string& where, const std::string& why) {
        if (error) *error = where + ": " + why;
        return false;
    }

    bool NewRule(const std::string& pattern, const std::string& where, std::string* error) {
        if (pattern.empty()) return Fail(error, where, "'when' needs a pattern");
        Rule rule;
        // The pattern is taken as written, not through Text, so that its backslashes reach the
        // regex and quotes match themselves.
        rule.pattern = pattern;
        rule.where = where;
        try {
            rule.regex = CompiledPattern(pattern);
        } catch (const std::regex_error& e) {
            return Fail(error, where, "bad pattern '" + pattern + "': " + e.what());
        }
        m_profile.rules.push_back(std::move(rule));
        return true;
    }

    bool TopLine(const std::string& word, const std::string& rest, const std::string& where, std::string* error) {
        if (word == "name") {
            m_profile.name = Text(rest);
        } else if (word == "terminator") {
            // Compared before quotes are removed: none means no terminator, while "none" in quotes
            // means those four letters.
            m_profile.terminator = rest == "none" ? std::string() : Text(rest);
        } else if (word == "delay") {
            if (!Milliseconds(rest, &m_profile.delayMs)) return Fail(error, where, "'delay' needs milliseconds");
        } else if (word == "value") {
            auto [name, text] = SplitWord(rest);
            if (name.empty()) return Fail(error, where, "'value' needs a name");
            m_profile.values[name] = Text(text);
        } else if (word == "unread") {
            if (rest != "drop" && rest != "keep") return Fail(error, where, "'unread' needs drop or keep");
            m_profile.dropUnread = rest == "drop";
        } else if (word == "service-request") {
            if (!rest.empty()) return Fail(error, where, "'service-request' takes nothing after it");
            m_profile.requestsService = true;
        } else if (word == "secondary") {
            int sad = -1;
            const std::string digits = rest.rfind("0x", 0) == 0 ? rest.substr(2) : rest;
            const int base = rest.rfind("0x", 0) == 0 ? 16 : 10;
            // Stays null when there are no digits, which is why the check below asks for empty
            // digits before it reads *end. "0x61" is read as "61" in base 16 and gives 97; "97x"
            // stops at the x and is refused.
            char* end = nullptr;
            if (!digits.empty()) sad = static_cast<int>(std::strtol(digits.c_str(), &end, base));
            if (digits.empty() || *end != '\0' || sad < 0x60 || sad > 0x7E)
                return Fail(error, where, "'secondary' needs a bus secondary address 96 to 126 (0x60 to 0x7E)");
            m_profile.secondaryListener = sad;
        } else if (word == "fault") {
            if (rest == "open") {
                m_profile.openFails = true;
            } else if (rest == "write-error") {
                m_profile.writeFails = true;
            } else {
                return Fail(error, where, "unknown instrument fault '" + rest + "' (open, write-error)");
            }
        } else {
            return Fail(error, where, "unknown keyword '" + word + "'");
        }
        return true;
    }

    bool RuleLine(Rule& rule, const std::string& word, const std::string& rest, const std::string& where,
                  std::string* error) {
        // Fields the action does not use stay empty or 0. The action joins the rule only once its
        // line has been accepted, in the order written.
        Action action{};
        if (word == "reply") {
            action.kind = Action::Kind::Reply;
            action.text = Text(rest);
        } else if (word == "set") {
            auto [name, text] = SplitWord(rest);
            if (name.empty()) return Fail(error, where, "'set' needs a name");
            action.kind = Action::Kind::Set;
            action.name = name;
            action.text = Text(text);
        } else if (word == "delay") {
            action.kind = Action::Kind::Delay;
            if (!Milliseconds(rest, &action.ms)) return Fail(error, where, "'delay' needs milliseconds");
        } else if (word == "hold") {
            if (!rest.empty() && rest != "next") return Fail(error, where, "'hold' takes nothing or 'next'");
            action.kind = Action::Kind::Hold;
            // Empty for a hold until release, "next" for one that the next message ends.
            action.name = rest;
        } else if (word == "release") {
            if (!rest.empty()) return Fail(error, where, "'release' takes nothing after it");
            action.kind = Action::Kind::Release;
        } else if (word == "fault") {
            auto [kind, arg] = SplitWord(rest);
            if (kind == "write-error") {
                action.kind = Action::Kind::WriteError;
            } else if (kind == "read-timeout") {
                action.kind = Action::Kind::ReadTimeout;
            } else if (kind == "nan") {
                action.kind = Action::Kind::Nan;
            } else if (kind == "late-mav") {
                action.kind = Action::Kind::LateMav;
                if (!Milliseconds(arg, &action.ms)) return Fail(error, where, "'late-mav' needs milliseconds");
            } else {
                return Fail(error, where,
                            "unknown command fault '" + rest + "' (write-error, read-timeout, late-mav, nan)");
            }
        } else {
            return Fail(error, where, "unknown action '" + word + "'");
        }
        rule.actions.push_back(std::move(action));
        return true;
    }

    Profile& m_profile;
};

}  // namespace

std::optional<Profile> Profile::Load(const std::string& path, std::string* error) {
    Profile profile;
    // The fallback when no line sets a name; a name line, even in an included file, replaces it.
    profile.name = StemOf(path);
    if (!Parser(profile).ParseFile(path, 0, error)) return std::nullopt;
    return profile;
}

std::optional<Profile> Profile::Parse(const std::string& text, const std::string& origin,
                                      const std::string& baseDir, std::string* error) {
    Profile profile;
    // The origin serves as the fallback name and also stands before the line number in error
    // messages.
    profile.name = origin;
    if (!Parser(profile).ParseText(text, origin, baseDir, 0, error)) return std::nullopt;
    return profile;
}

}  // namespace sim
