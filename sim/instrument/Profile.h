// An instrument profile: the text file that says how a simulated instrument
// answers (command patterns, replies, settable values, delays, faults).
// The format is described in sim/README.md.
#pragma once

#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace sim {

struct Action {
    enum class Kind {
        Reply,       // queue a reply: text
        Set,         // set value name to text
        Delay,       // the replies of this command are ready after ms
        WriteError,  // the write of this command fails
        ReadTimeout, // the replies of this command never come
        LateMav,     // the replies are readable at once, but shown available only after ms
        Nan,         // every number in the replies of this command reads "NAN"
        Hold,        // the replies are held until released (name "next": by the next message)
        Release,     // the replies held become ready, ahead of this command's own
    };
    Kind kind;
    std::string name;
    std::string text;
    int ms = 0;
};

struct Rule {
    std::string pattern;  // as written, for messages
    std::regex regex;     // matched against the whole command
    std::vector<Action> actions;
    std::string where;    // file and line, for messages
};

struct Profile {
    std::string name;
    std::string terminator = "\n";  // appended to every reply
    int delayMs = 0;                // default delay of every reply
    bool openFails = false;
    bool writeFails = false;        // every write fails
    bool dropUnread = false;        // a new message drops the replies left unread
    int secondaryListener = 0;      // 0x60 to 0x7E: listens on that secondary address only; 0 on its primary
    bool requestsService = false;   // requests service (status byte bit 0x40) whenever a reply becomes available
    std::map<std::string, std::string> values;
    std::vector<Rule> rules;        // the first whose pattern matches applies

    // Reads a profile file (and the files it includes). On failure: nothing,
    // with the file, line and reason in *error.
    static std::optional<Profile> Load(const std::string& path, std::string* error);
    // Parses profile text; includes are taken relative to baseDir.
    static std::optional<Profile> Parse(const std::string& text, const std::string& origin,
                                        const std::string& baseDir, std::string* error);
};

}  // namespace sim
