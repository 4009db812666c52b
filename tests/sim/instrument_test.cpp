// The instrument model: profiles as written, replies, values, delays and
// the injected faults, on an explicit clock.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "sim/instrument/Instrument.h"

namespace {

using sim::Instrument;
using sim::Profile;
using Clock = Instrument::Clock;
using std::chrono::milliseconds;

// A text that doesn't parse fails the test with the parser's message, yet the helper still returns
// an instrument, built on an empty profile, so the test goes on and its later checks may fail as
// well. Includes would be looked up in the current directory.
Instrument FromText(const std::string& text) {
    std::string error;
    auto profile = Profile::Parse(text, "test.profile", ".", &error);
    EXPECT_TRUE(profile) << error;
    return Instrument(profile ? *profile : Profile{});
}

std::string Take(Instrument& in, Clock::time_point now = Clock::now()) {
    bool end = false;
    auto reply = in.TakeReply(1000, &end, now);
    return reply ? *reply : "<none>";
}

TEST(Instrument, RepliesValuesAndCaptures) {
    // The backslashes are doubled for C++, so the profile itself reads (\d+) and \t. In a reply,
    // ${FREQ} gives the value at that moment and $$ a plain dollar sign; the quotes keep the
    // blanks around "first".
    Instrument in = FromText(
        "value FREQ 2402\n"
        "when FREQ (\\d+)\n"
        "  set FREQ $1\n"
        "when FREQ\\?\n"
        "  reply ${FREQ} MHz, $$5\n"
        "when TWO\\?\n"
        "  reply \" first \"\n"
        "  reply second\\tpart\n");
    EXPECT_TRUE(in.Receive("FREQ?\n"));
    EXPECT_EQ(Take(in), "2402 MHz, $5\n");
    // One message may hold several commands, worked in order: the first sets 2480, so the query
    // behind it already answers with 2480. The carriage return belongs to the line end and must
    // not reach the pattern, which would then fail to match.
    EXPECT_TRUE(in.Receive("FREQ 2480\r\nFREQ?\n"));
    EXPECT_EQ(in.Value("FREQ"), "2480");
    EXPECT_EQ(Take(in), "2480 MHz, $5\n");
    // A message needs no line end of its own. Two reply lines under one rule make two separate
    // replies, each with its own terminator and each taken by a call of its own.
    in.Receive("TWO?");
    EXPECT_EQ(Take(in), " first \n");
    EXPECT_EQ(Take(in), "second\tpart\n");
    EXPECT_EQ(Take(in), "<none>");
    in.Receive("UNKNOWN");
    EXPECT_EQ(Take(in), "<none>") << "a command that matches nothing has no reply";
    EXPECT_EQ(in.Received(), (std::vector<std::string>{"FREQ?", "FREQ 2480", "FREQ?", "TWO?", "UNKNOWN"}));
}

// What a command changed is the instrument's own record: a value set to
// what it holds is no change, a value a test sets is no command's.
TEST(Instrument, KeepsWhichValuesCommandsChanged) {
    Instrument in = FromText(
        "value OUTP OFF\n"
        "value FREQ 2402\n"
        "when OUTP (ON|OFF)\n"
        "  set OUTP $1\n"
        "when FREQ (\\d+)\n"
        "  set FREQ $1\n");
    in.Receive("OUTP OFF\nFREQ 2402\n");
    EXPECT_EQ(in.ChangeCount(), 0u) << "setting what it holds changes nothing";
    // The value does change here, from 2402 to 2480; it is only left out of the count. A later
    // FREQ 2440 is therefore compared with 2480.
    in.SetValue("FREQ", "2480");
    EXPECT_EQ(in.ChangeCount(), 0u) << "a test's own value is no command's change";
    const uint64_t mark = in.ChangeCount();
    in.Receive("OUTP ON\n");
    EXPECT_EQ(in.ChangedSince(mark), std::vector<std::string>{"OUTP"});
    const uint64_t next = in.ChangeCount();
    // Three changes: FREQ from 2480 to 2440, OUTP from ON to OFF and back to ON. OUTP ends where
    // it stood at the mark and is still listed, because each change counts, not the difference
    // between start and end.
    in.Receive("FREQ 2440\nOUTP OFF\nOUTP ON\n");
    std::vector<std::string> changed = in.ChangedSince(next);
    // Sorted so that the check doesn't depend on the order in which the names are returned.
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(changed, (std::vector<std::string>{"FREQ", "OUTP"})) << "each value once";
    EXPECT_EQ(in.ChangeCount(), next + 3);
    EXPECT_TRUE(in.ChangedSince(in.ChangeCount()).empty());
}

TEST(Instrument, PatternsMatchTheWholeCommandFirstRuleWins) {
    // With "terminator none" the replies come without the usual line feed. "A?" matches both
    // rules, so the order of the two decides its reply.
    Instrument in = FromText(
        "terminator none\n"
        "when A\\?\n  reply first\n"
        "when A.*\n  reply second\n");
    in.Receive("A?");
    EXPECT_EQ(Take(in), "first");
    // "XA?" contains a match for both patterns but starts with another letter; a search inside the
    // command would wrongly answer it.
    in.Receive("XA?");
    EXPECT_EQ(Take(in), "<none>");
    in.Receive("AB");
    EXPECT_EQ(Take(in), "second");
}

TEST(Instrument, RepliesAreReadInParts) {
    Instrument in = FromText("when Q\n  reply 0123456789\n");
    in.Receive("Q");
    // Starts as true so that the false below can only come from the call. The reply is eleven
    // bytes, ten digits and the line feed: four go first, seven remain, and only the last part
    // sets the flag.
    bool end = true;
    EXPECT_EQ(in.TakeReply(4, &end), "0123");
    EXPECT_FALSE(end);
    EXPECT_EQ(in.TakeReply(100, &end), "456789\n");
    EXPECT_TRUE(end);
}

TEST(Instrument, DelaysAndLateMessageAvailable) {
    // The delay above the rules is the default; a rule's own delay replaces it, so SLOW is ready
    // at 200 ms and not at 250. The late-mav time is added to the reply's delay: LATE can be read
    // at 50 ms but shows as available at 150.
    Instrument in = FromText(
        "delay 50\n"
        "when SLOW\n  reply slow\n  delay 200\n"
        "when DEFAULT\n  reply default\n"
        "when LATE\n  reply late\n  fault late-mav 100\n");
    const Clock::time_point t0 = Clock::now();
    in.Receive("SLOW", t0);
    EXPECT_FALSE(in.ReplyReady(t0 + milliseconds(199)));
    EXPECT_FALSE(in.MessageAvailable(t0 + milliseconds(199)));
    EXPECT_EQ(in.NextReadyTime(), t0 + milliseconds(200));
    // Asking too early must not use the reply up; the same one is taken a millisecond later.
    EXPECT_EQ(Take(in, t0 + milliseconds(199)), "<none>");
    EXPECT_TRUE(in.MessageAvailable(t0 + milliseconds(200)));
    EXPECT_EQ(Take(in, t0 + milliseconds(200)), "slow\n");

    in.Receive("DEFAULT", t0);
    EXPECT_FALSE(in.ReplyReady(t0 + milliseconds(49)));
    EXPECT_EQ(Take(in, t0 + milliseconds(50)), "default\n");

    in.Receive("LATE", t0);
    EXPECT_TRUE(in.ReplyReady(t0 + milliseconds(50)));
    EXPECT_FALSE(in.MessageAvailable(t0 + milliseconds(149)));
    EXPECT_TRUE(in.MessageAvailable(t0 + milliseconds(150)));
}

// One request per reply, made when the reply shows as available and served
// by the first poll after it; an instrument without the statement makes none.
TEST(Instrument, ServiceRequestsAndThePollsThatServeThem) {
    Instrument in = FromText(
        "service-request\n"
        "when SLOW\n  reply slow\n  delay 200\n"
        "when LATE\n  reply late\n  fault late-mav 100\n");
    const Clock::time_point t0 = Clock::now();
    in.Receive("SLOW", t0);
    // LATE would show as available at 100 ms, but it stands behind SLOW, so the pending request is
    // the one for SLOW, at 200 ms.
    in.Receive("LATE", t0);
    auto first = in.PendingRequest();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->at, t0 + milliseconds(200));
    EXPECT_EQ(in.SerialPoll(t0 + milliseconds(199)), 0x00) << "no poll serves a request not yet made";
    // 0x50 is the request bit 0x40 together with message available, 0x10. The poll clears only the
    // request bit, so the next one still shows the unread reply.
    EXPECT_EQ(in.SerialPoll(t0 + milliseconds(200)), 0x50);
    EXPECT_EQ(in.SerialPoll(t0 + milliseconds(201)), 0x10) << "served";
    EXPECT_EQ(in.PendingRequest(), std::nullopt);
    EXPECT_EQ(Take(in, t0 + milliseconds(201)), "slow\n");

    auto second = in.PendingRequest();
    ASSERT_TRUE(second);
    EXPECT_NE(second->id, first->id);
    // The time counts from when the command was received, not from when the reply reached the
    // front, so it may lie before the 201 ms at which SLOW was taken.
    EXPECT_EQ(second->at, t0 + milliseconds(100)) << "when the late reply shows as available";

    Instrument quiet = FromText("when SLOW\n  reply slow\n");
    quiet.Receive("SLOW", t0);
    EXPECT_EQ(quiet.PendingRequest(), std::nullopt);
    EXPECT_EQ(quiet.SerialPoll(t0), 0x10);

    std::string error;
    EXPECT_FALSE(Profile::Parse("service-request now\n", "bad.profile", ".", &error));
    EXPECT_NE(error.find("bad.profile:1"), std::string::npos) << error;
}

TEST(Instrument, InjectedFaults) {
    // The nan fault replaces numbers that stand alone, with or without sign, exponent or leading
    // digit: -3.2, +1.5E-3 and .5. The digits in CH1 and A-3 follow letters and stay as they are.
    Instrument in = FromText(
        "when BREAK (\\d+)\n  set X $1\n  reply never\n  fault write-error\n"
        "when SILENT\\?\n  reply never\n  fault read-timeout\n"
        "when POW\\?\n  reply CH1 -3.2,+1.5E-3,.5 dBm A-3\n  fault nan\n");
    EXPECT_FALSE(in.Receive("BREAK 5"));
    EXPECT_EQ(in.Value("X"), std::nullopt) << "a failed write has no effect";
    EXPECT_EQ(Take(in), "<none>");
    EXPECT_TRUE(in.Receive("SILENT?"));
    EXPECT_EQ(Take(in), "<none>");
    // A reply lost to read-timeout has no ready time, so a caller gets no moment to wait for.
    EXPECT_EQ(in.NextReadyTime(), std::nullopt);
    in.Receive("POW?");
    EXPECT_EQ(Take(in), "CH1 NAN,NAN,NAN dBm A-3\n");
    EXPECT_EQ(in.Received().size(), 3u) << "failed writes are logged too";

    // Faults written ahead of the first rule belong to the whole instrument: opening fails, and so
    // does a write that matches a rule without a fault.
    Instrument broken = FromText("fault write-error\nfault open\nwhen A\n  reply a\n");
    EXPECT_TRUE(broken.OpenFails());
    // Zero stands for no secondary address. The statement takes hexadecimal or decimal, and the
    // two values below are the ends of its range, 96 and 126.
    EXPECT_EQ(broken.SecondaryListener(), 0);
    EXPECT_EQ(FromText("secondary 0x60\n").SecondaryListener(), 0x60);
    EXPECT_EQ(FromText("secondary 126\n").SecondaryListener(), 126);
    EXPECT_FALSE(broken.Receive("A"));
}

// A held reply keeps every reply behind it back, as an instrument busy
// with a measurement answers nothing else before it: released by the test,
// by a command that releases, or by the next message as it comes in (ahead
// of that message's replies). Under "unread drop" a reply released by the
// next message is dropped by it, as any unread reply is.
TEST(Instrument, HeldRepliesGoOutInOrderOnceReleased) {
    const char* rules =
        "service-request\n"
        "when MEAS\\?\n  reply 8\n  hold\n"
        "when NEXT\\?\n  reply 9\n  hold next\n"
        "when GO\n  release\n"
        "when \\*OPC\\?\n  reply 1\n";
    const Clock::time_point t0 = Clock::now();
    const struct {
        const char* name;
        const char* hold;     // the held query
        const char* freeBy;   // the message that releases it; none: the test does
        const char* replies;  // all that comes once it is released
    } cases[] = {
        {"by the test", "MEAS?", nullptr, "8\n1\n"},
        {"by a command", "MEAS?", "GO", "8\n1\n"},
        {"by the next message", "NEXT?", "*OPC?", "9\n1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Instrument in = FromText(rules);
        in.Receive(c.hold, t0);
        // A query asked behind the held one waits for it.
        if (!c.freeBy || std::string(c.freeBy) != "*OPC?") in.Receive("*OPC?", t0);
        EXPECT_FALSE(in.ReplyReady(t0 + milliseconds(100000)));
        EXPECT_FALSE(in.MessageAvailable(t0 + milliseconds(100000)));
        EXPECT_EQ(in.NextReadyTime(), std::nullopt);
        EXPECT_EQ(in.PendingRequest(), std::nullopt);
        // The polls before the release find nothing and must not use up the request that the
        // release brings about.
        EXPECT_EQ(in.SerialPoll(t0 + milliseconds(100000)), 0x00);
        if (c.freeBy)
            in.Receive(c.freeBy, t0 + milliseconds(5));
        else
            in.Release(t0 + milliseconds(5));
        // The time of the release becomes the ready time, so a millisecond earlier the reply still
        // counts as held.
        EXPECT_FALSE(in.ReplyReady(t0 + milliseconds(4)));
        EXPECT_EQ(in.SerialPoll(t0 + milliseconds(5)), 0x50);
        // Each reply ends in a line feed, so the joined text shows both the order and the borders
        // of the two, as in "8\n1\n".
        std::string replies = Take(in, t0 + milliseconds(5));
        replies += Take(in, t0 + milliseconds(5));
        EXPECT_EQ(replies, c.replies);
        EXPECT_EQ(Take(in, t0 + milliseconds(5)), "<none>");
    }

    Instrument dropping = FromText(std::string("unread drop\n") + rules);
    // The 9 is held until *OPC? arrives, which releases it and drops it as unread in the same
    // step; only the 1 is left.
    dropping.Receive("NEXT?", t0);
    dropping.Receive("*OPC?", t0);
    EXPECT_EQ(Take(dropping, t0), "1\n");
    EXPECT_EQ(Take(dropping, t0), "<none>");
}

TEST(InstrumentProfile, MistakesNameTheirLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"name X\n  reply a\n", "test.profile:2: an indented line belongs to no 'when'"},
        {"when (\n", "test.profile:1: bad pattern '('"},
        {"when A\n  delay soon\n", "test.profile:2: 'delay' needs milliseconds"},
        {"when A\n  fault sometimes\n", "test.profile:2: unknown command fault 'sometimes'"},
        {"\n\nfault read-timeout\n", "test.profile:3: unknown instrument fault 'read-timeout'"},
        {"answer 5\n", "test.profile:1: unknown keyword 'answer'"},
        {"include missing.profile\n", "./missing.profile: cannot be read"},
        {"when\n", "test.profile:1: 'when' needs a pattern"},
        {"secondary 0\n", "test.profile:1: 'secondary' needs a bus secondary address 96 to 126"},
        {"secondary 0x7F\n", "test.profile:1: 'secondary' needs a bus secondary address 96 to 126"},
        {"secondary 96x\n", "test.profile:1: 'secondary' needs a bus secondary address 96 to 126"},
        {"when A\n  hold later\n", "test.profile:2: 'hold' takes nothing or 'next'"},
        {"when A\n  release now\n", "test.profile:2: 'release' takes nothing after it"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Profile::Parse(c.text, "test.profile", ".", &error)) << c.text;
        // Only the start is compared, so a message may go on with further detail, such as the
        // cause of a bad pattern.
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << error;
    }
}

TEST(InstrumentProfile, IncludedFilesJoinAtTheirPlace) {
    // An array and not a pointer to a literal, because mkdtemp writes the final name over the X's.
    char dirTemplate[] = "/tmp/telvano-profile-XXXXXX";
    std::string dir = mkdtemp(dirTemplate);
    // Each stream is a temporary, closed at the end of its statement, so the files are complete
    // before Load reads them.
    std::ofstream(dir + "/main.profile") << "# main\nwhen A\n  reply main\ninclude part.profile\nvalue V 1\n";
    std::ofstream(dir + "/part.profile") << "name Part\nwhen A|B\n  reply part\n";
    std::ofstream(dir + "/loop.profile") << "include loop.profile\n";
    std::string error;
    auto profile = Profile::Load(dir + "/main.profile", &error);
    ASSERT_TRUE(profile) << error;
    EXPECT_EQ(profile->name, "Part");
    Instrument in(*profile);
    // "A" matches a rule in both files and gets main's reply, as that rule stands above the
    // include; "B" matches only the included rule. The value below the include is still read.
    in.Receive("A\nB");
    EXPECT_EQ(Take(in), "main\n");
    EXPECT_EQ(Take(in), "part\n");
    EXPECT_EQ(in.Value("V"), "1");

    EXPECT_EQ(Profile::Load(dir + "/part.profile", &error)->name, "Part");
    // A file that includes itself ends at the nesting limit with an error instead of recursing
    // without end.
    EXPECT_FALSE(Profile::Load(dir + "/loop.profile", &error));
    EXPECT_NE(error.find("includes nest too deep"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

// Every profile shipped for demos reads without a mistake.
TEST(InstrumentProfile, ShippedProfilesRead) {
    DIR* dir = opendir(TELVANO_SIM_PROFILES);
    ASSERT_TRUE(dir);
    int count = 0;
    while (dirent* entry = readdir(dir)) {
        // Copied, as the next readdir may overwrite the entry.
        std::string name = entry->d_name;
        if (!name.ends_with(".profile")) continue;
        std::string error;
        EXPECT_TRUE(Profile::Load(std::string(TELVANO_SIM_PROFILES) + "/" + name, &error)) << error;
        ++count;
    }
    closedir(dir);
    // Without this, a folder holding no profiles would pass the test.
    EXPECT_GT(count, 0);
}

}  // namespace
