/*
 * Plays one instrument from its profile: a message is cut into commands, each is matched against
 * the profile's rules, and the matching rule's actions change values or queue replies. The replies
 * wait in m_output, and only the front one decides whether there is something to read, a
 * message-available bit or a service request, so a late or held reply keeps back those behind it.
 * A serial poll marks the front reply's request as served, and taking the reply's last part
 * uncovers the next. Callers pass in the time, and nothing here locks, so they must also keep
 * calls from overlapping.
 */
#include "sim/instrument/Instrument.h"

#include <algorithm>
#include <cctype>

#include "sim/instrument/TrafficLog.h"

namespace sim {

// The label is read from m_profile because the parameter has been moved from; m_profile must
// therefore be declared before m_label.
Instrument::Instrument(Profile profile) : m_profile(std::move(profile)), m_label(m_profile.name) {}

// Measures the real time spent working out the replies. The profile's delays are not in it, as
// they only set when a reply becomes ready.
bool Instrument::Receive(const std::string& message, Clock::time_point now) {
    const Clock::time_point start = Clock::now();
    const bool ok = Take(message, now);
    m_answerTime += Clock::now() - start;
    return ok;
}

// Commands end at a newline or at the end of the message: "A\r\nB" runs "A", then "B". One failing
// command makes the result false, but those after it still run.
bool Instrument::Take(const std::string& message, Clock::time_point now) {
    // A reply held until the next message goes out as that message comes in,
    // ahead of its replies.
    if (m_releaseOnNext) Release(now);
    if (m_profile.dropUnread) m_output.clear();
    bool ok = true;
    size_t start = 0;
    while (start < message.size()) {
        size_t end = message.find('\n', start);
        if (end == std::string::npos) end = message.size();
        std::string command = message.substr(start, end - start);
        while (!command.empty() && (command.back() == '\r' || command.back() == '\n')) command.pop_back();
        start = end + 1;
        if (command.empty()) continue;
        // Execute stands before ok, or the && would skip the commands after a failed one.
        ok = Execute(command, now) && ok;
    }
    return ok;
}

// Finds the first rule, in profile order, that matches the whole command, and remembers its index
// or that there is none. The captures point into command, which must outlive them.
const Rule* Instrument::RuleOf(const std::string& command, std::smatch& captures) {
    // Commands that carry changing values are many: the memo is kept small.
    constexpr size_t kMostRemembered = 4096;
    constexpr size_t kNone = std::string::npos;
    auto known = m_ruleOf.find(command);
    if (known != m_ruleOf.end()) {
        if (known->second == kNone) return nullptr;
        const Rule& rule = m_profile.rules[known->second];
        // The memo holds only the index, so the captures are matched afresh, against this one
        // regex.
        std::regex_match(command, captures, rule.regex);
        return &rule;
    }
    if (m_ruleOf.size() >= kMostRemembered) m_ruleOf.clear();
    for (size_t i = 0; i < m_profile.rules.size(); ++i) {
        if (!std::regex_match(command, captures, m_profile.rules[i].regex)) continue;
        m_ruleOf.emplace(command, i);
        return &m_profile.rules[i];
    }
    m_ruleOf.emplace(command, kNone);
    return nullptr;
}

bool Instrument::Execute(const std::string& command, Clock::time_point now) {
    m_received.push_back(command);
    if (m_log) m_log->Received(m_label, command);
    std::smatch captures;
    if (const Rule* found = RuleOf(command, captures)) {
        const Rule& rule = *found;
        // A command whose write failed never reached the instrument's parser.
        bool writeFails = m_profile.writeFails;
        // All actions are searched before one is carried out, so a Set ahead of a WriteError has
        // no effect.
        for (const Action& a : rule.actions) writeFails = writeFails || a.kind == Action::Kind::WriteError;
        if (writeFails) return false;
        // Gathered over the whole rule and applied after the loop, so a Delay or Hold covers the
        // rule's replies on either side of it; the last Delay counts.
        int delayMs = m_profile.delayMs;
        int lateMavMs = 0;
        bool noReply = false;
        bool nan = false;
        bool hold = false;
        std::vector<std::string> replies;
        for (const Action& a : rule.actions) {
            switch (a.kind) {
                // Filled in at this point, so a Set earlier in the rule shows in the reply and a
                // later one does not.
                case Action::Kind::Reply: replies.push_back(Substitute(a.text, captures, m_profile.values)); break;
                case Action::Kind::Set: SetByCommand(a.name, Substitute(a.text, captures, m_profile.values)); break;
                case Action::Kind::Delay: delayMs = a.ms; break;
                case Action::Kind::WriteError: break;
                case Action::Kind::ReadTimeout: noReply = true; break;
                case Action::Kind::LateMav: lateMavMs = a.ms; break;
                case Action::Kind::Nan: nan = true; break;
                case Action::Kind::Hold:
                    hold = true;
                    m_releaseOnNext = a.name == "next";
                    break;
                case Action::Kind::Release: Release(now); break;
            }
        }
        if (noReply) return true;
        for (std::string& reply : replies) {
            if (nan) reply = NumbersToNan(reply);
            // With a delay of 50 and a late MAV of 20, the reply can be read from now + 50 ms, but
            // a poll shows it only from now + 70 ms.
            Clock::time_point ready = now + std::chrono::milliseconds(delayMs);
            m_output.push_back({reply + m_profile.terminator, ready, ready + std::chrono::milliseconds(lateMavMs),
                                m_nextReplyId++});
            m_output.back().held = hold;
        }
        return true;
    }
    return !m_profile.writeFails;
}

void Instrument::SetByCommand(const std::string& name, std::string text) {
    std::string& value = m_profile.values[name];
    if (value == text) return;
    value = std::move(text);
    m_changedAt[name] = ++m_changeCount;
}

// The mark is an earlier change count. If A changed at 1, B at 2 and A again at 3, mark 1 gives
// both names, mark 2 only A and mark 3 none.
std::vector<std::string> Instrument::ChangedSince(uint64_t mark) const {
    std::vector<std::string> names;
    if (mark >= m_changeCount) return names;
    for (const auto& [name, at] : m_changedAt)
        if (at > mark) names.push_back(name);
    return names;
}

void Instrument::Release(Clock::time_point now) {
    m_releaseOnNext = false;
    for (Pending& p : m_output) {
        if (!p.held) continue;
        p.held = false;
        // Worked out before readyAt moves, to keep the gap between the two: ready at 100 and MAV
        // at 120, released at 500, become 500 and 520. Released at 50, both stay as they were.
        p.mavAt = std::max(p.mavAt, now + (p.mavAt - p.readyAt));
        p.readyAt = std::max(p.readyAt, now);
    }
}

// A reply held keeps those behind it back: the instrument answers in order.
bool Instrument::ReplyReady(Clock::time_point now) const {
    return !m_output.empty() && !m_output.front().held && m_output.front().readyAt <= now;
}

bool Instrument::MessageAvailable(Clock::time_point now) const {
    return !m_output.empty() && !m_output.front().held && m_output.front().mavAt <= now;
}

// The time in the request may still lie ahead; the caller has to compare it with the present.
std::optional<Instrument::Request> Instrument::PendingRequest() const {
    if (!m_profile.requestsService || m_output.empty() || m_output.front().held || m_output.front().requestServed)
        return std::nullopt;
    return Request{m_output.front().id, m_output.front().mavAt};
}

uint8_t Instrument::SerialPoll(Clock::time_point now) {
    constexpr uint8_t kMessageAvailable = 0x10;
    constexpr uint8_t kRequestingService = 0x40;
    if (!MessageAvailable(now)) return 0;
    auto request = PendingRequest();
    if (!request) return kMessageAvailable;
    // Kept with the reply, so polling again gives 0x10 instead of 0x50, while the next reply makes
    // its own request.
    m_output.front().requestServed = true;
    return kMessageAvailable | kRequestingService;
}

std::optional<Instrument::Clock::time_point> Instrument::NextReadyTime() const {
    // A held reply has no time to wait for; only a release makes it ready.
    if (m_output.empty() || m_output.front().held) return std::nullopt;
    return m_output.front().readyAt;
}

std::optional<std::string> Instrument::TakeReply(size_t max, bool* end, Clock::time_point now) {
    if (!ReplyReady(now)) return std::nullopt;
    Pending& front = m_output.front();
    if (!front.taken) m_replyWaitTime += now - front.readyAt;
    front.taken = true;
    // Ten bytes taken with max 4 come as 4, 4 and 2, with end true on the last part only.
    std::string part = front.text.substr(0, max);
    front.text.erase(0, part.size());
    bool finished = front.text.empty();
    // From here on front refers to a reply that is gone.
    if (finished) m_output.pop_front();
    if (end) *end = finished;
    if (m_log) m_log->Sent(m_label, part);
    return part;
}

std::optional<std::string> Instrument::Value(const std::string& name) const {
    auto it = m_profile.values.find(name);
    if (it == m_profile.values.end()) return std::nullopt;
    return it->second;
}

// Puts in captures for $1 to $9, values for ${name} and a dollar sign for $$. "$12" is group 1
// followed by "2"; an absent group or unknown name gives nothing, and text put in is not searched
// again.
std::string Substitute(const std::string& text, const std::smatch& captures,
                       const std::map<std::string, std::string>& values) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '$' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        char next = text[i + 1];
        if (next == '$') {
            out += '$';
            ++i;
        } else if (next >= '1' && next <= '9') {
            size_t group = static_cast<size_t>(next - '0');
            if (group < captures.size()) out += captures[group].str();
            ++i;
        } else if (next == '{') {
            size_t close = text.find('}', i + 2);
            if (close == std::string::npos) {
                out += text.substr(i);
                break;
            }
            auto it = values.find(text.substr(i + 2, close - i - 2));
            if (it != values.end()) out += it->second;
            i = close;
        } else {
            out += '$';
        }
    }
    return out;
}

// Turns "1.5E+3,CH1,-2" into "NAN,CH1,NAN"; a unit stays, so "3.3V" becomes "NANV".
std::string NumbersToNan(const std::string& text) {
    std::string out;
    size_t i = 0;
    auto digit = [&](size_t k) { return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])); };
    auto wordChar = [&](size_t k) {
        unsigned char c = static_cast<unsigned char>(text[k]);
        return std::isalnum(c) || c == '_' || c == '-' || c == '+' || c == '.';
    };
    while (i < text.size()) {
        // A word ("CH1", "A-3") is no number, digits and all.
        if (std::isalpha(static_cast<unsigned char>(text[i])) || text[i] == '_') {
            while (i < text.size() && wordChar(i)) out += text[i++];
            continue;
        }
        size_t k = i;
        if (text[k] == '+' || text[k] == '-') ++k;
        bool number = digit(k) || (k < text.size() && text[k] == '.' && digit(k + 1));
        if (!number) {
            out += text[i++];
            continue;
        }
        while (digit(k)) ++k;
        if (k < text.size() && text[k] == '.') ++k;
        while (digit(k)) ++k;
        if (k < text.size() && (text[k] == 'e' || text[k] == 'E')) {
            // An exponent counts only if digits follow; otherwise the "E" is left to be copied as
            // a word.
            size_t e = k + 1;
            if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
            if (digit(e)) {
                k = e;
                while (digit(k)) ++k;
            }
        }
        out += "NAN";
        i = k;
    }
    return out;
}

}  // namespace sim
