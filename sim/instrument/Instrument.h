// A simulated instrument: receives commands, answers from its profile and
// keeps every command it received. It knows nothing of the bus or port in
// front of it; the GPIB driver stand-ins and the serial server share it.
// Not thread-safe: the server in front of it serialises the calls.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "sim/instrument/Profile.h"

namespace sim {

class TrafficLog;

class Instrument {
public:
    using Clock = std::chrono::steady_clock;

    explicit Instrument(Profile profile);

    const std::string& Name() const { return m_profile.name; }
    // The label of this instrument's lines in the traffic log ("gpib0,20").
    void SetLabel(std::string label) { m_label = std::move(label); }
    const std::string& Label() const { return m_label; }
    void SetLog(TrafficLog* log) { m_log = log; }

    // Opening the instrument fails (injected fault).
    bool OpenFails() const { return m_profile.openFails; }
    // The secondary address it alone listens on, 0 when it listens on its primary one.
    int SecondaryListener() const { return m_profile.secondaryListener; }

    // A message from the controller: one or more commands, each ended by a
    // line feed (trailing CR/LF are not part of a command). False when the
    // write fails (injected fault); the commands are logged either way.
    bool Receive(const std::string& message, Clock::time_point now = Clock::now());

    // A reply is ready to be read at 'now'.
    bool ReplyReady(Clock::time_point now = Clock::now()) const;
    // The message-available bit at 'now' (a late bit may follow a ready reply).
    bool MessageAvailable(Clock::time_point now = Clock::now()) const;
    // A service request of an instrument whose profile asks for them: one
    // for every reply, made when the reply shows as available and served by
    // the first serial poll after it.
    struct Request {
        uint64_t id;  // tells one request from the next
        Clock::time_point at;
    };
    // The request of the reply in front, unless served; nothing when the
    // instrument makes none.
    std::optional<Request> PendingRequest() const;
    // The serial-poll status byte at 'now': message available (0x10) and,
    // while a request is made and not served, requesting service (0x40),
    // which this poll serves.
    uint8_t SerialPoll(Clock::time_point now = Clock::now());

    // When the next reply becomes ready; nothing when none is queued or it
    // is held.
    std::optional<Clock::time_point> NextReadyTime() const;

    // Takes up to max bytes of the ready reply; *end tells whether they
    // finished it. Nothing when no reply is ready.
    std::optional<std::string> TakeReply(size_t max, bool* end, Clock::time_point now = Clock::now());

    // Device clear: the queued replies are dropped.
    void Clear() { m_output.clear(); }
    // The replies held (a `hold` action: a measurement that takes as long as
    // the test says) become ready at 'now'; those queued after them follow.
    void Release(Clock::time_point now = Clock::now());

    const std::vector<std::string>& Received() const { return m_received; }
    // The time the instrument took to take the messages so far: its answer
    // time when its replies have no delay.
    Clock::duration AnswerTime() const { return m_answerTime; }
    // How long its replies waited, once ready, until their first bytes were
    // taken: how late the controller saw them.
    Clock::duration ReplyWaitTime() const { return m_replyWaitTime; }
    std::optional<std::string> Value(const std::string& name) const;
    // Every value by name, as the profile set them and the commands since
    // changed them: the instrument's settings and state, for a test to
    // compare before and after a run.
    const std::map<std::string, std::string>& Values() const { return m_profile.values; }
    // Sets a value as a `set` action would: what a test makes of the state
    // of another instrument (a tester's reading that follows a generator).
    // It is no command, and not among the changes below.
    void SetValue(const std::string& name, const std::string& text) { m_profile.values[name] = text; }
    // The instrument's own record of what its commands changed: how many
    // times a command has set a value to another than it held, and the names
    // of the values changed since that count stood at mark (each once).
    uint64_t ChangeCount() const { return m_changeCount; }
    std::vector<std::string> ChangedSince(uint64_t mark) const;

private:
    struct Pending {
        std::string text;
        Clock::time_point readyAt;
        Clock::time_point mavAt;
        uint64_t id;
        bool requestServed = false;
        bool taken = false;  // bytes of it have been taken
        bool held = false;   // not ready before it is released
    };
    bool Take(const std::string& message, Clock::time_point now);
    bool Execute(const std::string& command, Clock::time_point now);
    // A `set` action: the value, and the record of changes when it differs.
    void SetByCommand(const std::string& name, std::string text);
    // The first rule whose pattern matches the command, with its captures;
    // null for none.
    const Rule* RuleOf(const std::string& command, std::smatch& captures);

    Profile m_profile;
    // The rule found for each command met, by index (npos: none): a run
    // sends the same commands over and over, and the rules do not change.
    std::unordered_map<std::string, size_t> m_ruleOf;
    std::string m_label;
    TrafficLog* m_log = nullptr;
    std::vector<std::string> m_received;
    std::deque<Pending> m_output;
    uint64_t m_nextReplyId = 1;
    // The change count at which each value last changed (ChangedSince).
    uint64_t m_changeCount = 0;
    std::unordered_map<std::string, uint64_t> m_changedAt;
    bool m_releaseOnNext = false;  // the next message releases the replies held
    Clock::duration m_answerTime{};
    Clock::duration m_replyWaitTime{};
};

// Replaces $1..$9 by the captures, ${NAME} by the value, $$ by '$'.
std::string Substitute(const std::string& text, const std::smatch& captures,
                       const std::map<std::string, std::string>& values);
// Every number in the text reads "NAN".
std::string NumbersToNan(const std::string& text);

}  // namespace sim
