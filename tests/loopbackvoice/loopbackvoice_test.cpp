// The echo test item on the simulated Mestor and the virtual clock: the
// option its sub modes need, the sub mode it leaves first, the supervision
// of sub-mode changes, the operator's answers and the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "items/audio/LoopbackVoice/LoopbackVoiceBlocks.h"
#include "items/audio/LoopbackVoice/LoopbackVoiceResources.h"
#include "kitbase/ItemFrame.h"
#include "platform/dialog.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace {

using namespace loopbackvoice;
using itemharness::Block;
using itemharness::Harness;
using itemharness::LoadedItem;
using itemharness::RunEnd;
using itemharness::RunOptions;
using itemharness::RunResult;

// The tests run the echo item against a scripted tester and check the commands sent, the steps
// run, the message boxes and the measurement block. A case sets the tester's two state values,
// adds the item and queues the operator's answer before it starts the run, since the dialog opens
// and closes within the run. The item checks the call, leaves a sub mode it finds active, sets up
// the echo, enters its own sub mode, asks the operator and leaves again. Tests that loop over
// cases build a harness for each, so that commands, boxes and results start from nothing.
std::string MestorProfile() { return itemharness::SourcePath("sim/profiles/mestor.profile"); }

// A call up in signalling state 1, the tester in the state word given.
RunOptions InCall(const char* options = "J74") {
    RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    // Null gives an instrument without options. That is enough for the audio sub mode, while the
    // headset and hands-free gateway cases are refused without J74.
    o.instrumentOptions = options;
    // Exchanges take no time on the virtual clock, so polls fall on exact multiples of their
    // interval and can be counted.
    o.exchangeMs = 0;
    return o;
}

struct LoopbackVoiceTest : ::testing::Test {
    Harness harness;
    const LoadedItem& echo = LoadedItem::Get("LoopbackVoice");

    // Starts from the item's defaults and changes the sub mode alone, so the echo delay stays at
    // 1000 ms and the closing time at 20 s.
    Block WithSubMode(int32_t subMode) {
        Block b = echo.Defaults();
        reinterpret_cast<LoopbackVoiceParam*>(b.data())->nSubMode = subMode;
        return b;
    }
    // The profile has to be loaded first, as the values are set on the tester it creates.
    // SIGN_STATE answers SIGN:STAT? and XST answers SIGN:XST?; a call needs "CONN" in the first.
    void TesterIn(const char* state, const std::string& profile = MestorProfile()) {
        harness.UseTester(profile);
        harness.Tester()->SetValue("SIGN_STATE", "CONN");
        harness.Tester()->SetValue("XST", state);
    }
    LoopbackVoiceMeas& Meas(int entry) { return harness.MeasAs<LoopbackVoiceMeas>(entry); }
    // The button is captured by value because the click happens later, during the run. IDOK is the
    // operator's Yes and IDCANCEL the No.
    void Answer(int button) {
        harness.Host().QueueDialog([button](platform::Dialog& d) { d.Click(button); });
    }
    std::vector<std::string> Boxes() {
        std::vector<std::string> texts;
        for (const auto& box : harness.Host().Boxes()) texts.push_back(box.text);
        return texts;
    }
};

TEST_F(LoopbackVoiceTest, HeadsetIsLeftFirstThenEchoIsSetAndTheSubModeEnteredAndLeft) {
    TesterIn("HEAD");
    const int entry = harness.Add(echo, WithSubMode(SUBMODE_HANDSFREE));
    Answer(IDOK);
    const RunResult run = harness.Run(InCall());
    EXPECT_EQ(run.end, RunEnd::Completed);
    // The whole list is compared, so an extra poll or a changed order fails too. Each change of
    // sub mode is followed by one state query, as the simulated tester changes state at once, and
    // the echo is configured between leaving the headset and entering hands-free.
    EXPECT_EQ(run.commands, (std::vector<std::string>{
                                "1;SIGN:STAT?",
                                "1;SIGN:XST?",
                                "1;PROC:SIGN:ACT SHE;*OPC?",
                                "1;SIGN:XST?",
                                "1;CONF:NETW:AUD:BITS ECHO",
                                "1;CONF:NETW:AUD:DELT 1000",
                                "1;PROC:SIGN:ACT HFR;*OPC?",
                                "1;SIGN:XST?",
                                "1;PROC:SIGN:ACT SHFR;*OPC?",
                                "1;SIGN:XST?",
                            }));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Meas(entry).bEchoPassed, 1);
    EXPECT_EQ(Meas(entry).bEchoExecuted, 1);
    EXPECT_EQ(Meas(entry).bAutoClosed, 0);
    EXPECT_EQ(run.passed, 1);
    // Each sub mode left is followed by the profile end delay.
    EXPECT_GE(run.elapsedMs, 2 * 2000u);
    // Leaving the item's own sub mode brings the tester back to the plain call; the headset it was
    // found in is not restored.
    EXPECT_EQ(*harness.Tester()->Value("XST"), "CONN");
}

TEST_F(LoopbackVoiceTest, WhatIsLeftFirstFollowsTheStateTheTesterReports) {
    struct Case {
        const char* state;
        const char* leave;   // null: nothing is left
    };
    // "SINK" and "A2DP" share one leaving command. "WHAT", a word the item does not know, is
    // treated like "CONN": nothing is left and the item goes on without a refusal.
    const Case cases[] = {{"CONN", nullptr}, {"TEST", "STES"}, {"SINK", "SSIN"}, {"A2DP", "SSIN"},
                          {"HFAG", "SHF"}, {"WHAT", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Harness h;
        h.UseTester(MestorProfile());
        h.Tester()->SetValue("SIGN_STATE", "CONN");
        h.Tester()->SetValue("XST", c.state);
        h.Add(echo, WithSubMode(SUBMODE_AUDIO));
        h.Host().QueueDialog([](platform::Dialog& d) { d.Click(IDOK); });
        const RunResult run = h.Run(InCall(nullptr));
        // Commands 0 and 1 are the two state queries, so index 2 is the first place where the
        // cases differ.
        ASSERT_GE(run.commands.size(), 3u);
        if (c.leave) {
            EXPECT_EQ(run.commands[2], std::string("1;PROC:SIGN:ACT ") + c.leave + ";*OPC?");
            EXPECT_EQ(run.commands[3], "1;SIGN:XST?");
            EXPECT_EQ(run.commands[4], "1;CONF:NETW:AUD:BITS ECHO");
        } else {
            EXPECT_EQ(run.commands[2], "1;CONF:NETW:AUD:BITS ECHO");
        }
    }
}

// The tester's states as the steps read them, each whole: "CONN" for the
// call and for a sub mode left, "SBY", "INQ" and "PAG" for no call, the
// state of a sub mode to leave ("SNIF") and of the one entered ("AUD").
// The word with a tail, a blank or in another case is another state.
TEST_F(LoopbackVoiceTest, EachStateOfTheTesterIsReadWhole) {
    using namespace itemharness;
    // The steps that watch the sub mode left first, entered and left.
    constexpr int kLeftFirst = 5, kEntered = 8, kLeft = 11;
    // Carries the boxes out together with the run, because the harness that recorded them ends
    // with the lambda.
    struct Echoed {
        RunResult run;
        std::vector<std::string> boxes;
        // A watch repeats its step for each look at the state, so the count is the number of
        // looks: 1 if the first one matched, 2 if one wrong state came before.
        long Runs(int step) const {
            return std::count_if(run.steps.begin(), run.steps.end(), [step](const auto& s) { return s.step == step; });
        }
    };
    // The audio sub mode, the tester's extended states in turn.
    const auto withStates = [this](const std::vector<std::string>& states, const std::string& rules = "") {
        // Each SIGN:XST? query takes the next state from the list: first the call check, then the
        // watch on a sub mode left first if there is one, then the sub mode entered and the sub
        // mode left. The extra rules stand ahead of the profile's own so that they answer first.
        Harness h;
        h.UseTester(ProfileAround(rules + AnswersInTurn("1;SIGN:XST?", states), "mestor.profile", "", "echo"));
        h.Tester()->SetValue("SIGN_STATE", "CONN");
        h.Add(echo, WithSubMode(SUBMODE_AUDIO));
        h.Host().QueueDialog([](platform::Dialog& d) { d.Click(IDOK); });
        Echoed e;
        e.run = h.Run(InCall(nullptr));
        for (const auto& box : h.Host().Boxes()) e.boxes.push_back(box.text);
        return e;
    };
    // The reading counts as "CONN" when no box appears, since any other answer to SIGN:STAT? is
    // refused with one.
    ExpectReadings("the call check", WholeWordReplies("CONN"), [&](const std::string& state) {
        return withStates({"CONN", "AUD", "CONN"}, itemharness::Answer("1;SIGN:STAT?", state)).boxes.empty();
    });
    // The test is turned round here: a box means the word was recognised as no call. A near miss
    // is an unknown state, with which the item simply goes on.
    for (const char* word : {"SBY", "INQ", "PAG"})
        ExpectReadings(std::string("no call, ") + word, WholeWordReplies(word),
                       [&](const std::string& state) { return !withStates({state, "AUD", "CONN"}).boxes.empty(); });
    ExpectReadings("a sniff to leave", WholeWordReplies("SNIF"), [&](const std::string& state) {
        // With "SNIF" the four states serve the call check, the sniff left, the audio entered and
        // the audio left. With any other word nothing is left first, and the "CONN" after it is
        // only a first, failed look for "AUD"; the run still finishes.
        const RunResult run = withStates({state, "CONN", "AUD", "CONN"}).run;
        return std::count(run.commands.begin(), run.commands.end(), "1;PROC:SIGN:ACT SSN;*OPC?") == 1;
    });
    // Each watch ends at its first look when the state reads its word.
    ExpectReadings("the sniff left", WholeWordReplies("CONN"), [&](const std::string& state) {
        // A state that is not "CONN" costs a second look, which reads the "CONN" behind it and
        // makes the count 2. If the first look matches, that spare "CONN" goes to the next watch
        // as one missed look.
        return withStates({"SNIF", state, "CONN", "AUD", "CONN"}).Runs(kLeftFirst) == 1;
    });
    ExpectReadings("the audio entered", WholeWordReplies("AUD"), [&](const std::string& state) {
        // Read as "AUD", the state ends the watch at once and the spare "AUD" becomes a missed
        // look in the leaving watch. Read as anything else, the spare one ends this watch on its
        // second look.
        return withStates({"CONN", state, "AUD", "CONN"}).Runs(kEntered) == 1;
    });
    ExpectReadings("the audio left", WholeWordReplies("CONN"), [&](const std::string& state) {
        // The last "CONN" lets the leaving watch end on a second look when the state is refused,
        // so the run does not have to time out.
        return withStates({"CONN", "AUD", state, "CONN"}).Runs(kLeft) == 1;
    });
}

TEST_F(LoopbackVoiceTest, RefusalsGoToTestEndWithTheirMessage) {
    struct Case {
        const char* what;
        int32_t subMode;
        const char* options;
        int instrumentState;
        const char* signalling;   // SIGN:STAT?
        const char* extended;     // SIGN:XST?
        const char* message;
        // Shows how far the item got: 0 when the instrument state or the option stops it before
        // anything is sent, 1 after SIGN:STAT? and 2 after SIGN:XST? as well.
        size_t commands;
    };
    const Case cases[] = {
        {"other state", SUBMODE_AUDIO, "J74", 0, "CONN", "CONN",
         "This testitem does not support the current instrument state!", 0},
        {"headset without J74", SUBMODE_HEADSET, "J61", 1, "CONN", "CONN",
         "This testitem requires an option, which was not installed on the Mestor!", 0},
        {"no options at all", SUBMODE_HANDSFREE_GATEWAY, nullptr, 1, "CONN", "CONN",
         "This testitem requires an option, which was not installed on the Mestor!", 0},
        {"no call", SUBMODE_AUDIO, nullptr, 1, "SBY", "CONN",
         "The Mestor must be in call state to perform this testitem!", 1},
        {"paging", SUBMODE_AUDIO, nullptr, 1, "CONN", "PAG",
         "The Mestor must be in call state to perform this testitem!", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.UseTester(MestorProfile());
        h.Tester()->SetValue("SIGN_STATE", c.signalling);
        h.Tester()->SetValue("XST", c.extended);
        const int entry = h.Add(echo, WithSubMode(c.subMode));
        RunOptions o = InCall(c.options);
        o.instrumentState = c.instrumentState;
        // Without the jump to Test End the run stops at the refusal, hence the end expected below.
        o.jumpToWrapup = false;
        const RunResult run = h.Run(o);
        EXPECT_EQ(run.end, RunEnd::Stopped);
        EXPECT_EQ(run.commands.size(), c.commands);
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        // The expected text depends on the run options as well as the message, so the same options
        // go to the run and to RefusalBox.
        EXPECT_EQ(h.Host().Boxes()[0].text, itemharness::RefusalBox(c.message, o));
        EXPECT_TRUE(h.Host().Dialogs().empty());
        EXPECT_EQ(h.MeasAs<LoopbackVoiceMeas>(entry).bEchoExecuted, 0);
    }
}

// The leaving command is sent at T; its state is polled every 250 ms. A
// wrong state 6000 ms after T is polled once more; 6001 ms after T refuses
// the item with its message: one failed result, and the run goes on at
// Test End (here there is none, so it ends), not with the next entry.
TEST_F(LoopbackVoiceTest, ASubModeThatStaysIsPolledForSixSecondsThenRefused) {
    for (DWORD lateBy : {0u, 1u}) {
        SCOPED_TRACE(lateBy);
        Harness h;
        h.UseTester(std::string(ITEM_PROFILE_DIR) + "/stuck-headset.profile");
        h.Tester()->SetValue("SIGN_STATE", "CONN");
        h.Tester()->SetValue("XST", "HEAD");
        // The delay is added while the leaving command is being handled, after its sending time T
        // was taken. It moves every poll: with 1 ms the looks come at 1, 251 and so on up to 6001.
        h.OnTesterCommand([&h, lateBy](const std::string& command) {
            if (command == "1;PROC:SIGN:ACT SHE;*OPC?") h.Clock().Advance(lateBy);
        });
        const int entry = h.Add(echo, WithSubMode(SUBMODE_AUDIO));
        // A second entry that must not be reached; without it the test could not tell a jump to
        // Test End from simply going on.
        const int next = h.Add(LoadedItem::Get("LinkTeardown"));
        const RunResult run = h.Run(InCall());
        const auto polls = std::count_if(run.steps.begin(), run.steps.end(), [entry](const auto& s) {
            return s.item == entry && s.step == 5;
        });
        // Looks at 0 to 6000 ms are 25. At exactly 6000 the limit is not yet passed, so a 26th
        // follows at 6250 and refuses; shifted by 1 ms, the 25th look at 6001 is already past it.
        EXPECT_EQ(polls, lateBy ? 25 : 26);   // at 0, 250, ... 6000 (and 6250)
        ASSERT_FALSE(h.Host().Boxes().empty());
        EXPECT_EQ(h.Host().Boxes()[0].text, "The previous submode could not be stopped!");
        EXPECT_EQ(std::count(run.commands.begin(), run.commands.end(), "1;CONF:NETW:AUD:BITS ECHO"), 0);
        EXPECT_EQ(std::find(run.itemsEntered.begin(), run.itemsEntered.end(), next), run.itemsEntered.end());
        // The jump to Test End is left at its default here, so the refusal ends the run as
        // completed and not as stopped.
        EXPECT_EQ(run.end, RunEnd::Completed);
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(run.passed, 0);
        EXPECT_TRUE(h.Host().Dialogs().empty());
        EXPECT_EQ(h.MeasAs<LoopbackVoiceMeas>(entry).bEchoExecuted, 0);
    }
}

// A sub mode not entered leaves the echo untested; one not left after the
// operator's answer leaves the DUT in it. Either is refused with its
// message and counts one failed result beside what was judged.
TEST_F(LoopbackVoiceTest, ASubModeNotEnteredOrNotLeftIsRefusedWithOneFailedResult) {
    struct Case {
        const char* what;
        std::string rules;       // ahead of the Mestor's own
        int32_t subMode;
        bool asked;              // the operator was asked (and answered Yes)
        const char* message;
    };
    // Each rule acknowledges one command with 1 but leaves the state value alone. The headset
    // command then leaves the tester in "CONN", and the audio leaving command leaves it in "AUD",
    // so the matching watch runs out although the command itself succeeded.
    const Case cases[] = {
        {"the headset is never entered", "when (?:\\d+;)?PROC:SIGN:ACT HEAD;\\*OPC\\?\n  reply 1\n", SUBMODE_HEADSET,
         false, "The choosen submode could not be entered!"},
        {"the audio sub mode is never left", "when (?:\\d+;)?PROC:SIGN:ACT SAUD;\\*OPC\\?\n  reply 1\n",
         SUBMODE_AUDIO, true, "The previous submode could not be stopped!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        std::string error;
        // The case's rule is placed before the include so that it is matched ahead of the Mestor's
        // rule for the same command. The start values are part of the profile text, so none are
        // set on the tester afterwards.
        auto profile = sim::Profile::Parse(c.rules + "include mestor.profile\nvalue SIGN_STATE CONN\nvalue XST CONN\n",
                                           "echo", itemharness::SourcePath("sim/profiles"), &error);
        ASSERT_TRUE(profile) << error;
        h.UseTester(std::move(*profile));
        // An answer is queued only where the dialog is expected; in the headset case the item is
        // refused before it asks.
        if (c.asked) h.Host().QueueDialog([](platform::Dialog& d) { d.Click(IDOK); });
        const int entry = h.Add(echo, WithSubMode(c.subMode));
        RunOptions o = InCall();
        o.jumpToWrapup = false;
        const RunResult run = h.Run(o);
        EXPECT_EQ(run.end, RunEnd::Stopped);
        ASSERT_EQ(h.Host().Boxes().size(), 1u);
        EXPECT_EQ(h.Host().Boxes()[0].text, itemharness::RefusalBox(c.message, o));
        EXPECT_EQ(run.failed, 1);
        // In the audio case the operator's Yes has already been judged when leaving fails, so that
        // run counts one passed and one failed result. In the headset case there is only the
        // failed one.
        EXPECT_EQ(run.passed, c.asked ? 1 : 0);
        EXPECT_EQ(h.MeasAs<LoopbackVoiceMeas>(entry).bEchoExecuted, c.asked ? 1 : 0);
        EXPECT_EQ(h.Host().Dialogs().size(), c.asked ? 1u : 0u);
    }
}

TEST_F(LoopbackVoiceTest, TheOperatorsAnswerIsTheVerdict) {
    struct Case {
        const char* what;
        std::function<void(Harness&, platform::Dialog&)> answer;
        uint8_t passed, autoClosed;
    };
    const Case cases[] = {
        {"Yes", [](Harness&, platform::Dialog& d) { d.Click(IDOK); }, 1, 0},
        {"No", [](Harness&, platform::Dialog& d) { d.Click(IDCANCEL); }, 0, 0},
        {"none",
         [](Harness& h, platform::Dialog& d) {
             // Twenty ticks of 1000 ms use up the default closing time of 20 s. The clock is moved
             // before each tick because the dialog measures the time passed when its timer fires,
             // and the loop ends as soon as the dialog has closed itself.
             for (int s = 0; s < 20 && !d.IsEnded(); ++s) {
                 h.Clock().Advance(1000);
                 d.OnTimer(d.TimerId());
             }
         },
         0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.UseTester(MestorProfile());
        h.Tester()->SetValue("SIGN_STATE", "CONN");
        h.Tester()->SetValue("XST", "CONN");
        const int entry = h.Add(echo);
        // The script may refer to the harness and the case, as it runs within this pass of the
        // loop.
        h.Host().QueueDialog([&h, &c](platform::Dialog& d) {
            EXPECT_EQ(d.Controls().Caption(), "BT Echotest - User Input");
            // A dialog that sets no background compares as 0 and fails the check, instead of
            // reading an empty optional.
            EXPECT_EQ(d.Controls().m_background.value_or(0), RGB(230, 216, 174));
            EXPECT_TRUE(d.Controls().m_bLabelsTransparent);
            EXPECT_EQ(d.Controls().GetText(IDC_COUNTDOWN), "This dialog will close in 20 seconds...");
            c.answer(h, d);
        });
        const RunResult run = h.Run(InCall(nullptr));
        const LoopbackVoiceMeas& m = h.MeasAs<LoopbackVoiceMeas>(entry);
        EXPECT_EQ(m.bEchoPassed, c.passed);
        EXPECT_EQ(m.bAutoClosed, c.autoClosed);
        EXPECT_EQ(m.bEchoExecuted, 1);
        EXPECT_EQ(run.passed, c.passed);
        // Each answer gives exactly one result, and a dialog that closes itself counts as failed,
        // just like No.
        EXPECT_EQ(run.failed, 1 - c.passed);
        ASSERT_EQ(h.Host().Dialogs().size(), 1u);
        // The sub mode is left whatever the answer.
        EXPECT_EQ(run.commands.back(), "1;SIGN:XST?");
        EXPECT_EQ(run.commands[run.commands.size() - 2], "1;PROC:SIGN:ACT SAUD;*OPC?");
        const std::vector<std::string> report = h.ExportReport(entry);
        const bool noted = std::any_of(report.begin(), report.end(), [](const std::string& line) {
            return line.find("(dialog automatically closed)") != std::string::npos;
        });
        // The report is what tells a missing answer from a No: both fail, but only the closed
        // dialog is noted.
        EXPECT_EQ(noted, c.autoClosed == 1);
    }
}

TEST_F(LoopbackVoiceTest, TheCountdownSpeaksTheLinksLanguageAndCountsOneSecondAsOne) {
    struct Case {
        const char* language;
        const char* two;
        const char* one;
        const char* caption;
    };
    // "fra" stands for a language without texts of its own here: the countdown falls back to the
    // bare seconds, and the null caption skips that check. The number keeps two digits in all
    // three, and the word for seconds turns singular at 1.
    const Case cases[] = {
        {"eng", "This dialog will close in 02 seconds...", "This dialog will close in 01 second...",
         "BT Echotest - User Input"},
        {"ger", "Dieser Dialog schließt in 02 Sekunden...", "Dieser Dialog schließt in 01 Sekunde...",
         "BT Echotest - Benutzer Eingabe"},
        {"fra", "02s", "01s", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Harness h;
        h.Link().m_strLanguage = c.language;
        Block param = echo.Defaults();
        // A closing time of 2 s is enough to see both the plural and the singular text before the
        // dialog closes.
        reinterpret_cast<LoopbackVoiceParam*>(param.data())->dwAutoCloseDelay = 2;
        const int entry = h.Add(echo, param);
        h.Host().QueueDialog([&h, &c](platform::Dialog& d) {
            if (c.caption) {
                EXPECT_EQ(d.Controls().Caption(), c.caption);
            }
            EXPECT_EQ(d.Controls().GetText(IDC_COUNTDOWN), c.two);
            // The question in bold, underlined, in the dialog's own face and size.
            const std::optional<platform::ControlFont> question = d.Controls().Font(IDC_QUESTION);
            ASSERT_TRUE(question.has_value());
            EXPECT_TRUE(*question == (platform::ControlFont{0, true, "", true}));
            // After 1000 ms one second is left. The tick at 1999 ms must not close the dialog and
            // the one at 2000 ms must, so the closing depends on the clock and not on the number
            // of ticks: counted by ticks, the second would have ended it.
            h.Clock().Advance(1000);
            d.OnTimer(d.TimerId());
            EXPECT_EQ(d.Controls().GetText(IDC_COUNTDOWN), c.one);
            h.Clock().Advance(999);
            d.OnTimer(d.TimerId());
            EXPECT_FALSE(d.IsEnded());
            h.Clock().Advance(1);
            d.OnTimer(d.TimerId());
            EXPECT_TRUE(d.IsEnded());
        });
        // Demo mode asks the operator as well.
        RunOptions o = InCall(nullptr);
        // No tester profile is loaded in this test; the demo run does without one.
        o.demo = true;
        const RunResult run = h.Run(o);
        ASSERT_EQ(h.Host().Dialogs().size(), 1u);
        EXPECT_EQ(h.MeasAs<LoopbackVoiceMeas>(entry).bAutoClosed, 1);
        // The demo leaves the test mode it pretends to have found.
        EXPECT_NE(std::find(run.commands.begin(), run.commands.end(), "1;PROC:SIGN:ACT STES;*OPC?"),
                  run.commands.end());
    }

    // Without automatic closing the countdown is hidden and no timer runs.
    Harness h;
    Block param = echo.Defaults();
    reinterpret_cast<LoopbackVoiceParam*>(param.data())->bAutoClose = 0;
    h.Add(echo, param);
    h.Host().QueueDialog([](platform::Dialog& d) {
        EXPECT_FALSE(d.Controls().IsVisible(IDC_COUNTDOWN));
        // An interval of 0 means that no timer was started, so the dialog stays open until the
        // operator clicks.
        EXPECT_EQ(d.TimerElapse(), 0u);
        d.Click(IDOK);
    });
    RunOptions o = InCall(nullptr);
    o.demo = true;
    h.Run(o);
}

TEST_F(LoopbackVoiceTest, TheReportNamesTheSubModeAndTheDelay) {
    const int entry = harness.Add(echo, WithSubMode(SUBMODE_HEADSET_GATEWAY));
    // Changes the harness's own copy of the parameters, so it has to follow Add.
    harness.ParamAs<LoopbackVoiceParam>(entry).dwEchoDelay = 250;
    // No run has filled the measurement block, so it is given its full size before Meas views its
    // bytes as the struct and the next line writes to it.
    harness.Meas(entry).assign(sizeof(LoopbackVoiceMeas), 0);
    Meas(entry) = {0, 1, 1};
    const std::vector<std::string> report = harness.ExportReport(entry);
    // Looks for the text anywhere within a line, so the layout around it may change without
    // failing the test.
    const auto has = [&](const char* text) {
        return std::any_of(report.begin(), report.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(has("Submode: Headset Audio Gateway, echo delay: 250 ms")) << ::testing::PrintToString(report);
    EXPECT_TRUE(has("Echotest")) << ::testing::PrintToString(report);
    EXPECT_FALSE(has("(dialog automatically closed)"));
}

}  // namespace
