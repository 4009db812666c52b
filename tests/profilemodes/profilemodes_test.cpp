// The sub mode item on the simulated Mestor and the virtual clock: the
// commands of every sub mode and page, the options they need, the sub mode
// left first, the supervision timeout rule, the polling of sub-mode changes
// and the demo run.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "items/link/ProfileModes/ProfileModesBlocks.h"
#include "items/link/ProfileModes/ProfileModesSteps.h"
#include "platform/dialog.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/itemharness/ReplyWords.h"

namespace {

using namespace profilemodes;
using itemharness::Block;
using itemharness::CommandsOf;
using itemharness::Harness;
using itemharness::LoadedItem;
using itemharness::RunEnd;
using itemharness::RunOptions;
using itemharness::RunResult;
using Commands = std::vector<std::string>;
using Vary = std::function<void(ProfileModesParam&)>;

constexpr char kAllOptions[] = "J74,J61,V23,V26";

std::string MestorProfile() { return itemharness::SourcePath("sim/profiles/mestor.profile"); }
// Takes the sub-mode commands without changing its state: the test moves it.
std::string SlowTesterProfile() { return std::string(ITEM_PROFILE_DIR) + "/slow_tester.profile"; }

// A call up in signalling state 1.
RunOptions InCall(const char* options = kAllOptions) {
    RunOptions o;
    o.instrumentState = 1;
    o.signallingState = 1;
    o.instrumentOptions = options;
    o.exchangeMs = 0;
    return o;
}

struct ProfileModesTest : ::testing::Test {
    const LoadedItem& item = LoadedItem::Get("ProfileModes");

    Block With(const Vary& vary) {
        Block b = item.Defaults();
        vary(*reinterpret_cast<ProfileModesParam*>(b.data()));
        return b;
    }
    Block WithSubMode(int32_t subMode) {
        return With([subMode](ProfileModesParam& p) { p.nSubMode = subMode; });
    }
    static void TesterIn(Harness& h, const char* state, const std::string& profile = MestorProfile()) {
        h.UseTester(profile);
        h.Tester()->SetValue("SIGN_STATE", "CONN");
        h.Tester()->SetValue("XST", state);
    }
    static std::vector<std::string> Boxes(Harness& h) {
        std::vector<std::string> texts;
        for (const auto& box : h.Host().Boxes()) texts.push_back(box.text);
        return texts;
    }
    static long StepRuns(const RunResult& run, int entry, int step) {
        return std::count_if(run.steps.begin(), run.steps.end(),
                             [&](const auto& s) { return s.item == entry && s.step == step; });
    }
};

// The defaults cover the chosen sub mode, the delay, the description and
// every page field (those that default to 0 too); the run state and the
// tester's supervision timeout keep what the host put there.
TEST_F(ProfileModesTest, DefaultsWriteEveryPageFieldAndLeaveTheRunStateAlone) {
    Block filled(sizeof(ProfileModesParam), 0xAB);
    item.Item().LoadDefaults(filled.data());
    const Block zeroed = item.Defaults();
    EXPECT_TRUE(std::all_of(filled.begin() + 48, filled.begin() + 64, [](uint8_t b) { return b == 0xAB; }));
    EXPECT_TRUE(std::equal(filled.begin() + 64, filled.end(), zeroed.begin() + 64));
    EXPECT_TRUE(std::equal(filled.begin(), filled.begin() + 8, zeroed.begin()));
    const auto& p = *reinterpret_cast<const ProfileModesParam*>(zeroed.data());
    EXPECT_STREQ(p.szDescription, "Enter your description here");
    EXPECT_EQ(p.nSubMode, SUBMODE_HANDSFREE);
    EXPECT_EQ(p.dwProfEndDelay, 2000u);
    EXPECT_EQ(p.nA2ChM, 2);
    EXPECT_EQ(p.dwSniffInterval, 2048u);
    EXPECT_EQ(p.dwHoldSlots, 5000u);
}

// Every sub mode with the pages at their defaults, the call plain: the
// commands in order, the tester left in the chosen sub mode, a pass.
TEST_F(ProfileModesTest, EachSubModeIsConfiguredEnteredAndPassed) {
    const Commands call = {"1;SIGN:STAT?", "1;SIGN:XST?"};
    const Commands voice = {"1;CONF:AFRF:CCON MONO", "1;CONF:NETW:AUD:BITS AIO", "1;CONF:NETW:AUD:PTYP HV1"};
    const auto cat = [](std::initializer_list<Commands> parts) {
        Commands all;
        for (const Commands& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const auto enter = [](const char* word) {
        return Commands{std::string("1;PROC:SIGN:ACT ") + word + ";*OPC?", "1;SIGN:XST?"};
    };
    struct Case {
        int32_t subMode;
        Commands commands;
        const char* state;
    };
    const Commands svt = {"1;CONF:MSIG:SVT?"};
    const Case cases[] = {
        {SUBMODE_HANDSFREE, cat({call, voice, enter("HFR")}), "HFR"},
        {SUBMODE_HEADSET, cat({call, voice, enter("HEAD")}), "HEAD"},
        {SUBMODE_HANDSFREE_GATEWAY, cat({call, voice, {"1;CONF:NETW:HFPR:CAST ON"}, enter("HFAG")}), "HFAG"},
        {SUBMODE_HEADSET_GATEWAY, cat({call, voice, {"1;CONF:NETW:HFPR:CAST ON"}, enter("HAG")}), "HAG"},
        {SUBMODE_A2DP_SINK,
         cat({call,
              {"1;CONF:AFRF:CCON MONO", "1;CONF:NETW:AUD:A2DP:SBC:CMOD DUAL", "1;CONF:NETW:AUD:A2DP:SBC:BLEN BL16",
               "1;CONF:NETW:AUD:A2DP:SBC:SBAN SB8", "1;CONF:NETW:AUD:A2DP:SBC:AMET LOUD",
               "1;CONF:NETW:AUD:A2DP:SBC:BITP:MIN 8", "1;CONF:NETW:AUD:A2DP:SBC:BITP:MAX 18"},
              enter("SINK")}),
         "A2DP"},
        {SUBMODE_AUDIO,
         cat({call,
              {"1;CONF:AFRF:CCON MONO", "1;CONF:NETW:AUD:AIRC CVSD", "1;CONF:NETW:AUD:BITS AIO",
               "1;CONF:NETW:AUD:PTYP HV1"},
              enter("AUD")}),
         "AUD"},
        {SUBMODE_TEST, cat({call, enter("TEST")}), "TEST"},
        // The simulated tester's supervision timeout is 3200 slots.
        {SUBMODE_SNIFF,
         cat({svt, call, {"1;CONF:NETW:SNIF:INT 2048", "1;CONF:NETW:SNIF:ATT 9", "1;CONF:NETW:SNIF:TOUT 5"},
              enter("SNIF")}),
         "SNIF"},
        {SUBMODE_PARK, cat({svt, call, {"1;CONF:NETW:PARK:BINT 1600"}, enter("PARK")}), "PARK"},
        {SUBMODE_HOLD, cat({svt, call, {"1;CONF:MSIG:SVT 5500", "1;CONF:NETW:HOLD:INT 5000"}, enter("HOLD")}), "HOLD"},
        // Nothing to leave: one look at the plain call, and the item ends.
        {SUBMODE_EXIT_PREVIOUS, cat({call, {"1;SIGN:XST?"}}), "CONN"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subMode);
        Harness h;
        TesterIn(h, "CONN");
        const int entry = h.Add(item, WithSubMode(c.subMode));
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(run.end, RunEnd::Completed);
        EXPECT_EQ(run.commands, c.commands);
        EXPECT_EQ(*h.Tester()->Value("XST"), c.state);
        EXPECT_TRUE(Boxes(h).empty());
        EXPECT_EQ(run.passed, 1);
        EXPECT_EQ(h.MeasAs<ProfileModesMeas>(entry).bPassed, 1);
        EXPECT_EQ(h.MeasAs<ProfileModesMeas>(entry).bExecuted, 1);
    }
}

TEST_F(ProfileModesTest, PageSettingsReachTheTesterAsTheirWords) {
    struct Case {
        const char* what;
        Vary vary;
        int step;
        Commands commands;
    };
    const Case cases[] = {
        {"A2DP block length 12, 4 sub bands",
         [](ProfileModesParam& p) {
             p.nSubMode = SUBMODE_A2DP_SINK;
             p.nA2ACC = 1;
             p.nA2ChM = 1;
             p.nA2BlL = 1;
             p.nA2SuB = 1;
             p.nA2AlM = 1;
             p.dwA2MiB = 2;
             p.dwA2MaB = 53;
         },
         8,
         {"1;CONF:AFRF:CCON AST", "1;CONF:NETW:AUD:A2DP:SBC:CMOD STER", "1;CONF:NETW:AUD:A2DP:SBC:BLEN BL12",
          "1;CONF:NETW:AUD:A2DP:SBC:SBAN SB4", "1;CONF:NETW:AUD:A2DP:SBC:AMET SNR",
          "1;CONF:NETW:AUD:A2DP:SBC:BITP:MIN 2", "1;CONF:NETW:AUD:A2DP:SBC:BITP:MAX 53"}},
        {"audio page",
         [](ProfileModesParam& p) {
             p.nSubMode = SUBMODE_AUDIO;
             p.nAuACC = 5;
             p.nAuAir = 2;
             p.nAuBit = 2;
             p.dwAuEch = 1500;
             p.nAuPak = 2;
         },
         9,
         {"1;CONF:AFRF:CCON ALT", "1;CONF:NETW:AUD:AIRC ALAW", "1;CONF:NETW:AUD:BITS ECHO",
          "1;CONF:NETW:AUD:DELT 1500", "1;CONF:NETW:AUD:PTYP HV3"}},
        {"headset gateway, call inactive",
         [](ProfileModesParam& p) {
             p.nSubMode = SUBMODE_HEADSET_GATEWAY;
             p.nHeACC = 4;
             p.nHePak = 1;
             p.nHeCal = 0;
             p.nHaCal = 1;
         },
         7,
         {"1;CONF:AFRF:CCON STES", "1;CONF:NETW:AUD:BITS AIO", "1;CONF:NETW:AUD:PTYP HV2",
          "1;CONF:NETW:HFPR:CAST OFF"}},
        // A damaged block: the settings outside their lists send nothing.
        {"indexes outside their lists",
         [](ProfileModesParam& p) {
             p.nSubMode = SUBMODE_A2DP_SINK;
             p.nA2ChM = 4;
             p.nA2BlL = -1;
             p.nA2SuB = 2;
             p.nA2AlM = 2;
         },
         8,
         {"1;CONF:AFRF:CCON MONO", "1;CONF:NETW:AUD:A2DP:SBC:BITP:MIN 8", "1;CONF:NETW:AUD:A2DP:SBC:BITP:MAX 18"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        TesterIn(h, "CONN");
        h.Add(item, With(c.vary));
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(CommandsOf(run, c.step), c.commands);
    }
}

// The echo delay goes between the bit stream and the packet type, and only
// with the echo stream.
TEST_F(ProfileModesTest, OnlyTheEchoStreamSendsItsDelay) {
    const char* words[] = {"AIO", "AIOL", "ECHO", "DCAL", "ECAL"};
    for (int32_t bits = 0; bits < 5; ++bits) {
        SCOPED_TRACE(bits);
        Harness h;
        TesterIn(h, "CONN");
        h.Add(item, With([bits](ProfileModesParam& p) {
                  p.nSubMode = SUBMODE_HEADSET;
                  p.nHeBit = bits;
                  p.dwHeEch = 640;
                  p.nHaBit = 2;   // the other page's echo is not this one's
              }));
        const RunResult run = h.Run(InCall());
        Commands expected = {"1;CONF:AFRF:CCON MONO", std::string("1;CONF:NETW:AUD:BITS ") + words[bits]};
        if (bits == 2) expected.push_back("1;CONF:NETW:AUD:DELT 640");
        expected.push_back("1;CONF:NETW:AUD:PTYP HV1");
        EXPECT_EQ(CommandsOf(run, 7), expected);
        EXPECT_TRUE(CommandsOf(run, 6).empty());
    }
}

TEST_F(ProfileModesTest, WhatIsLeftFirstFollowsTheStateTheTesterReports) {
    struct Case {
        const char* state;
        const char* leave;   // null: nothing is left
    };
    const Case cases[] = {{"CONN", nullptr}, {"HOLD", nullptr}, {"WHAT", nullptr}, {"TEST", "STES"},
                          {"SNIF", "SSN"},   {"PARK", "SPAR"},  {"AUD", "SAUD"},   {"HEAD", "SHE"},
                          {"HFR", "SHFR"},   {"HAG", "SHAG"},   {"HFAG", "SHF"},   {"SINK", "SSIN"},
                          {"A2DP", "SSIN"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Harness h;
        TesterIn(h, c.state);
        const int entry = h.Add(item, WithSubMode(SUBMODE_TEST));
        const RunResult run = h.Run(InCall());
        const Commands leave = c.leave ? Commands{std::string("1;PROC:SIGN:ACT ") + c.leave + ";*OPC?"} : Commands{};
        EXPECT_EQ(CommandsOf(run, 4), leave);
        EXPECT_EQ(CommandsOf(run, 5), c.leave ? Commands{"1;SIGN:XST?"} : Commands{});
        EXPECT_EQ(run.commands.back(), "1;SIGN:XST?");
        EXPECT_EQ(h.MeasAs<ProfileModesMeas>(entry).bPassed, 1);
    }
}

// The tester's states as the steps read them, each whole: "CONN" for the
// call and for a sub mode left, "SBY", "INQ" and "PAG" for no call, the
// state of a sub mode to leave ("SNIF") and of the one entered ("TEST").
// The word with a tail, a blank or in another case is another state.
TEST_F(ProfileModesTest, EachStateOfTheTesterIsReadWhole) {
    using namespace itemharness;
    struct Moved {
        RunResult run;
        uint8_t passed = 0;
        std::vector<std::string> boxes;
    };
    // Test mode entered, the tester's extended states in turn.
    const auto enter = [this](const std::vector<std::string>& states, const std::string& rules = "") {
        Harness h;
        h.UseTester(ProfileAround(rules + AnswersInTurn("1;SIGN:XST?", states), "mestor.profile", "", "submode"));
        h.Tester()->SetValue("SIGN_STATE", "CONN");
        const int entry = h.Add(item, WithSubMode(SUBMODE_TEST));
        Moved m;
        m.run = h.Run(InCall());
        m.passed = h.MeasAs<ProfileModesMeas>(entry).bPassed;
        m.boxes = Boxes(h);
        return m;
    };
    ExpectReadings("the call check", WholeWordReplies("CONN"), [&](const std::string& state) {
        return enter({"CONN", "TEST"}, Answer("1;SIGN:STAT?", state)).boxes.empty();
    });
    for (const char* word : {"SBY", "INQ", "PAG"})
        ExpectReadings(std::string("no call, ") + word, WholeWordReplies(word),
                       [&](const std::string& state) { return !enter({state, "TEST"}).boxes.empty(); });
    ExpectReadings("a sniff to leave", WholeWordReplies("SNIF"), [&](const std::string& state) {
        const RunResult run = enter({state, "CONN", "TEST"}).run;
        return std::count(run.commands.begin(), run.commands.end(), "1;PROC:SIGN:ACT SSN;*OPC?") == 1;
    });
    // The sniff left at the first look.
    ExpectReadings("the sub mode left", WholeWordReplies("CONN"), [&](const std::string& state) {
        return StepRuns(enter({"SNIF", state}).run, 0, profilemodes::steps::kLeft) == 1;
    });
    ExpectReadings("test mode entered", WholeWordReplies("TEST"),
                   [&](const std::string& state) { return enter({"CONN", state}).passed == 1; });
}

// A DUT in sniff: the sniff is left and watched every 250 ms until the call
// is plain, the profile end delay passes, then the audio page and the audio
// sub mode follow.
TEST_F(ProfileModesTest, ASniffIsLeftAndPolledUntilThePlainCallThenTheDelayPasses) {
    Harness h;
    TesterIn(h, "SNIF", SlowTesterProfile());
    DWORD leftAt = 0;
    DWORD configuredAt = 0;
    int polls = 0;
    bool leaving = false;
    h.OnTesterCommand([&](const std::string& command) {
        if (command == "1;PROC:SIGN:ACT SSN;*OPC?") leaving = true;
        // The tester has answered the command when the hook sees it: the
        // fourth poll reads the plain call.
        if (leaving && command == "1;SIGN:XST?" && ++polls == 3) h.Tester()->SetValue("XST", "CONN");
        if (leaving && polls == 4) {
            leaving = false;
            leftAt = h.Clock().Now();
        }
        if (command == "1;CONF:AFRF:CCON MONO") configuredAt = h.Clock().Now();
        if (command == "1;PROC:SIGN:ACT AUD;*OPC?") h.Tester()->SetValue("XST", "AUD");
    });
    const int entry = h.Add(item, With([](ProfileModesParam& p) {
                                p.nSubMode = SUBMODE_AUDIO;
                                p.dwProfEndDelay = 3000;
                            }));
    const RunResult run = h.Run(InCall(nullptr));   // no option needed at connector 0
    EXPECT_EQ(run.commands, (Commands{"1;SIGN:STAT?", "1;SIGN:XST?", "1;PROC:SIGN:ACT SSN;*OPC?", "1;SIGN:XST?",
                                      "1;SIGN:XST?", "1;SIGN:XST?", "1;SIGN:XST?", "1;CONF:AFRF:CCON MONO",
                                      "1;CONF:NETW:AUD:AIRC CVSD", "1;CONF:NETW:AUD:BITS AIO",
                                      "1;CONF:NETW:AUD:PTYP HV1", "1;PROC:SIGN:ACT AUD;*OPC?", "1;SIGN:XST?"}));
    EXPECT_EQ(StepRuns(run, entry, 5), 4);
    EXPECT_GE(leftAt, 3 * 250u);
    EXPECT_GE(configuredAt - leftAt, 3000u);
    EXPECT_LT(configuredAt - leftAt, 3250u);
    EXPECT_EQ(h.MeasAs<ProfileModesMeas>(entry).bPassed, 1);
}

// Refusals: the message in a box, the run on to Test End, and the result
// left not performed. The options a connector needs are checked by the
// page of the chosen sub mode only.
TEST_F(ProfileModesTest, OptionsStateAndCallAreCheckedBeforeAnythingIsEntered) {
    constexpr char kOption[] = "This testitem requires an option, which was not installed on the Mestor!";
    constexpr char kNoCall[] = "The Mestor must be in call state to perform this testitem !";
    struct Case {
        const char* what;
        Vary vary;
        const char* options;
        const char* message;   // null: the item passes
        int instrumentState = 1;
        const char* signalling = "CONN";
        const char* extended = "CONN";
    };
    const auto mode = [](int32_t subMode, int32_t connector) {
        return [subMode, connector](ProfileModesParam& p) {
            p.nSubMode = subMode;
            p.nHaACC = p.nHeACC = p.nA2ACC = p.nAuACC = connector;
        };
    };
    const Case cases[] = {
        {"another instrument state", mode(SUBMODE_TEST, 0), nullptr,
         "This testitem does not support the current instrument state !", 0},
        {"handsfree without J74", mode(SUBMODE_HANDSFREE, 0), "J61,V23,V26", kOption},
        {"headset gateway with J74", mode(SUBMODE_HEADSET_GATEWAY, 0), "J74", nullptr},
        {"A2DP without J61", mode(SUBMODE_A2DP_SINK, 0), "J74,V23,V26", kOption},
        {"A2DP with J61 only", mode(SUBMODE_A2DP_SINK, 0), "J61", nullptr},
        {"connector 1 with V23", mode(SUBMODE_HANDSFREE, 1), "J74,V23", nullptr},
        {"connector 1 without V23", mode(SUBMODE_HEADSET, 1), "J74,V26", kOption},
        {"connector 2 without V26", mode(SUBMODE_HANDSFREE_GATEWAY, 2), "J74,V23", kOption},
        {"connector 2 without V23", mode(SUBMODE_A2DP_SINK, 2), "J61,V26", kOption},
        {"connector 2 with both", mode(SUBMODE_A2DP_SINK, 2), "J61,V23,V26", nullptr},
        {"audio at connector 2 without V26", mode(SUBMODE_AUDIO, 2), "V23", kOption},
        {"audio at connector 0 without options", mode(SUBMODE_AUDIO, 0), nullptr, nullptr},
        {"sniff at connector 2 without options", mode(SUBMODE_SNIFF, 2), nullptr, nullptr},
        {"no call", mode(SUBMODE_TEST, 0), nullptr, kNoCall, 1, "SBY"},
        {"call in standby", mode(SUBMODE_TEST, 0), nullptr, kNoCall, 1, "CONN", "SBY"},
        {"inquiry", mode(SUBMODE_EXIT_PREVIOUS, 0), nullptr, kNoCall, 1, "CONN", "INQ"},
        {"paging", mode(SUBMODE_HOLD, 0), nullptr, kNoCall, 1, "CONN", "PAG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.UseTester(MestorProfile());
        h.Tester()->SetValue("SIGN_STATE", c.signalling);
        h.Tester()->SetValue("XST", c.extended);
        const int entry = h.Add(item, With(c.vary));
        const int next = h.Add(LoadedItem::Get("LinkTeardown"));
        RunOptions o = InCall(c.options);
        o.instrumentState = c.instrumentState;
        o.jumpToWrapup = false;
        const RunResult run = h.Run(o);
        const ProfileModesMeas& m = h.MeasAs<ProfileModesMeas>(entry);
        const bool nextEntered =
            std::find(run.itemsEntered.begin(), run.itemsEntered.end(), next) != run.itemsEntered.end();
        if (c.message) {
            EXPECT_EQ(run.end, RunEnd::Stopped);
            EXPECT_EQ(Boxes(h), std::vector<std::string>{itemharness::RefusalBox(c.message, o)});
            EXPECT_FALSE(nextEntered);
            EXPECT_EQ(m.bExecuted, 0);
            EXPECT_EQ(m.bPassed, 0);
            EXPECT_EQ(std::count_if(run.commands.begin(), run.commands.end(),
                                    [](const std::string& s) { return s.find("PROC:SIGN:ACT") != std::string::npos; }),
                      0);
        } else {
            EXPECT_TRUE(Boxes(h).empty());
            EXPECT_TRUE(nextEntered);
            EXPECT_EQ(m.bPassed, 1);
        }
    }
}

// The item carries English texts only: a German link shows them too.
TEST_F(ProfileModesTest, RefusalsSpeakEnglishWhateverTheLinksLanguage) {
    for (const char* language : {"eng", "ger", "sys", "ENG"}) {
        SCOPED_TRACE(language);
        Harness h;
        TesterIn(h, "INQ");
        h.Link().m_strLanguage = language;
        h.Add(item, WithSubMode(SUBMODE_TEST));
        h.Run(InCall(nullptr));
        EXPECT_EQ(Boxes(h), std::vector<std::string>{"The Mestor must be in call state to perform this testitem !"});
    }
}

// The tester's supervision timeout is read first; an interval that, with
// 500 slots more, is longer than it raises it before the page's settings.
TEST_F(ProfileModesTest, ALongIntervalRaisesTheSupervisionTimeoutFirst) {
    struct Case {
        int32_t subMode;
        uint32_t interval;
        int step;
        Commands commands;
        const char* name;
    };
    const Case cases[] = {
        {SUBMODE_SNIFF, 7501, 10,
         {"1;CONF:MSIG:SVT 8001", "1;CONF:NETW:SNIF:INT 7501", "1;CONF:NETW:SNIF:ATT 9", "1;CONF:NETW:SNIF:TOUT 5"},
         "Sniff mode (SupervisionTimeout increased)"},
        {SUBMODE_SNIFF, 7800, 10,
         {"1;CONF:MSIG:SVT 8300", "1;CONF:NETW:SNIF:INT 7800", "1;CONF:NETW:SNIF:ATT 9", "1;CONF:NETW:SNIF:TOUT 5"},
         "Sniff mode (SupervisionTimeout increased)"},
        {SUBMODE_SNIFF, 7500, 10, {"1;CONF:NETW:SNIF:INT 7500", "1;CONF:NETW:SNIF:ATT 9", "1;CONF:NETW:SNIF:TOUT 5"},
         "Sniff mode"},
        {SUBMODE_PARK, 7501, 11, {"1;CONF:MSIG:SVT 8001", "1;CONF:NETW:PARK:BINT 7501"},
         "Park mode (SupervisionTimeout increased)"},
        {SUBMODE_HOLD, 7500, 12, {"1;CONF:NETW:HOLD:INT 7500"}, "Hold mode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        TesterIn(h, "CONN");
        h.Tester()->SetValue("SVT", "8000");
        const int entry = h.Add(item, With([&c](ProfileModesParam& p) {
                                    p.nSubMode = c.subMode;
                                    p.dwSniffInterval = p.dwBeakon = p.dwHoldSlots = c.interval;
                                }));
        const RunResult run = h.Run(InCall());
        EXPECT_EQ(CommandsOf(run, 1), Commands{"1;CONF:MSIG:SVT?"});
        EXPECT_EQ(CommandsOf(run, c.step), c.commands);
        EXPECT_EQ(h.ParamAs<ProfileModesParam>(entry).dwSVT, 8000u);
        const std::vector<std::string> report = itemharness::WithoutLines(h.ExportReport(entry));
        EXPECT_NE(std::find(report.begin(), report.end(), std::string("ShowTestName(Submode:,") + c.name + ",(null))"),
                  report.end())
            << ::testing::PrintToString(report);
    }
}

// A run that never read the tester's supervision timeout (refused at its
// state check, or at an answer to the query that is no number) raised
// nothing: its report notes no raised timeout, whatever the sequence's
// block held there (0 as the defaults leave it, or a timeout of another
// station's tester). One that read it notes the raise it made.
TEST_F(ProfileModesTest, OnlyATimeoutReadInTheRunIsNotedAsRaised) {
    struct Case {
        const char* what;
        int instrumentState;
        const char* answer;   // the tester's supervision timeout
        uint32_t stored;      // "SVT" of the sequence's block
        const char* name;
    };
    const Case cases[] = {
        {"another instrument state", 0, "8000", 0, "Sniff mode"},
        {"an answer that is no number", 1, "ERR", 0, "Sniff mode"},
        {"an answer that is no number, another tester's stored", 1, "ERR", 2000, "Sniff mode"},
        {"read", 1, "8000", 0, "Sniff mode (SupervisionTimeout increased)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        TesterIn(h, "CONN");
        h.Tester()->SetValue("SVT", c.answer);
        const int entry = h.Add(item, With([&c](ProfileModesParam& p) {
                                    p.nSubMode = SUBMODE_SNIFF;
                                    p.dwSniffInterval = 7800;
                                    p.dwSVT = c.stored;
                                }));
        RunOptions o = InCall();
        o.instrumentState = c.instrumentState;
        const RunResult run = h.Run(o);
        const bool raised = std::count(run.commands.begin(), run.commands.end(), "1;CONF:MSIG:SVT 8300") == 1;
        EXPECT_EQ(raised, std::string(c.name).find("increased") != std::string::npos);
        const std::vector<std::string> report = itemharness::WithoutLines(h.ExportReport(entry));
        EXPECT_NE(std::find(report.begin(), report.end(), std::string("ShowTestName(Submode:,") + c.name + ",(null))"),
                  report.end())
            << ::testing::PrintToString(report);
    }
}

// The chosen sub mode is watched every 250 ms from its command on; the
// difference is taken right across a wrap of the tick counter.
TEST_F(ProfileModesTest, EnteringIsWatchedForSixSeconds) {
    struct Case {
        const char* what;
        DWORD startTick;
        int reportsAfterMs;   // -1: never
    };
    const Case cases[] = {
        {"after 3 s", 0, 3000},
        {"never", 0, -1},
        {"never, across the wrap", 0xFFFFFFFFu - 2000u, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.Clock().Advance(c.startTick);
        TesterIn(h, "CONN", SlowTesterProfile());
        DWORD enteredAt = 0;
        bool entering = false;
        h.OnTesterCommand([&](const std::string& command) {
            if (command == "1;PROC:SIGN:ACT HEAD;*OPC?") {
                entering = true;
                enteredAt = h.Clock().Now();
            }
            if (entering && c.reportsAfterMs >= 0 && h.Clock().Now() - enteredAt >= DWORD(c.reportsAfterMs))
                h.Tester()->SetValue("XST", "HEAD");
        });
        const int entry = h.Add(item, WithSubMode(SUBMODE_HEADSET));
        const int next = h.Add(LoadedItem::Get("LinkTeardown"));
        RunOptions o = InCall();
        o.jumpToWrapup = false;
        const RunResult run = h.Run(o);
        const ProfileModesMeas& m = h.MeasAs<ProfileModesMeas>(entry);
        const long polls = StepRuns(run, entry, 14);
        const bool nextEntered =
            std::find(run.itemsEntered.begin(), run.itemsEntered.end(), next) != run.itemsEntered.end();
        EXPECT_EQ(m.bExecuted, 1);
        if (c.reportsAfterMs >= 0) {
            EXPECT_GE(polls, 12);
            EXPECT_LE(polls, 14);
            EXPECT_EQ(m.bPassed, 1);
            EXPECT_TRUE(Boxes(h).empty());
            EXPECT_TRUE(nextEntered);
        } else {
            EXPECT_EQ(polls, 26);   // at 0, 250, ... 6000, and 6250 fails
            EXPECT_EQ(m.bPassed, 0);
            EXPECT_EQ(run.failed, 1);
            EXPECT_EQ(Boxes(h), std::vector<std::string>{itemharness::RefusalBox("The choosen submode could not be entered!", o)});
            EXPECT_EQ(run.end, RunEnd::Stopped);
            EXPECT_FALSE(nextEntered);
        }
    }
}

// Sub mode 10 only leaves: on a plain call it passes after the profile end
// delay; a sub mode that does not end fails it after six seconds, measured
// from this entry even when nothing had to be left and the block holds the
// tick of a command long past.
TEST_F(ProfileModesTest, ExitOnlyPassesOnAPlainCallAndWatchesTheLeavingFromItsOwnStart) {
    {
        Harness h;
        TesterIn(h, "CONN");
        const int entry = h.Add(item, With([](ProfileModesParam& p) {
                                    p.nSubMode = SUBMODE_EXIT_PREVIOUS;
                                    p.dwProfEndDelay = 4000;
                                }));
        const RunResult run = h.Run(InCall(nullptr));
        EXPECT_EQ(run.commands, (Commands{"1;SIGN:STAT?", "1;SIGN:XST?", "1;SIGN:XST?"}));
        EXPECT_EQ(run.passed, 1);
        EXPECT_GE(run.elapsedMs, 4000u);
        EXPECT_EQ(h.MeasAs<ProfileModesMeas>(entry).bPassed, 1);
        EXPECT_EQ(StepRuns(run, entry, 6), 0);   // the item ended at step 5
    }
    for (const char* state : {"HOLD", "HEAD"}) {
        SCOPED_TRACE(state);
        Harness h;
        h.Clock().Advance(100000);
        TesterIn(h, state, SlowTesterProfile());
        const int entry = h.Add(item, With([](ProfileModesParam& p) {
                                    p.nSubMode = SUBMODE_EXIT_PREVIOUS;
                                    p.dwCommandTick = 1000;   // a command of an earlier run
                                }));
        RunOptions o = InCall(nullptr);
        o.jumpToWrapup = false;
        const RunResult run = h.Run(o);
        EXPECT_EQ(StepRuns(run, entry, 5), 26);
        EXPECT_EQ(Boxes(h), std::vector<std::string>{itemharness::RefusalBox("The previous submode could not be stopped!", o)});
        EXPECT_EQ(h.MeasAs<ProfileModesMeas>(entry).bPassed, 0);
        EXPECT_EQ(h.MeasAs<ProfileModesMeas>(entry).bExecuted, 1);
        EXPECT_EQ(run.failed, 1);
    }
}

// Leaving a sub mode that stays fails any sub mode's entry, but writes no
// result: only the exit-only sub mode is judged on it. The item not
// performed still fails the DUT.
TEST_F(ProfileModesTest, ASubModeThatStaysLeavesTheResultNotPerformed) {
    Harness h;
    TesterIn(h, "PARK", SlowTesterProfile());
    const int entry = h.Add(item, WithSubMode(SUBMODE_AUDIO));
    RunOptions o = InCall();
    o.jumpToWrapup = false;
    const RunResult run = h.Run(o);
    EXPECT_EQ(StepRuns(run, entry, 5), 26);
    EXPECT_EQ(Boxes(h), std::vector<std::string>{itemharness::RefusalBox("The previous submode could not be stopped!", o)});
    EXPECT_EQ(h.MeasAs<ProfileModesMeas>(entry).bExecuted, 0);
    EXPECT_EQ(run.failed, 1);
    EXPECT_TRUE(CommandsOf(run, 9).empty());
}

TEST_F(ProfileModesTest, ADemoRunPassesEverySubModeThroughAllSteps) {
    for (int32_t subMode = 0; subMode < kSubModes; ++subMode) {
        SCOPED_TRACE(subMode);
        Harness h;
        const int entry = h.Add(item, WithSubMode(subMode));
        RunOptions o = InCall();
        o.demo = true;
        const RunResult run = h.Run(o);
        EXPECT_EQ(run.end, RunEnd::Completed);
        EXPECT_EQ(StepRuns(run, entry, 15), 1);
        EXPECT_EQ(run.passed, 1);
        const ProfileModesParam& p = h.ParamAs<ProfileModesParam>(entry);
        EXPECT_EQ(p.dwSVT, 8000u);
        EXPECT_STREQ(p.szExitCommand, "STES");
        EXPECT_EQ(h.MeasAs<ProfileModesMeas>(entry).bPassed, 1);
        EXPECT_EQ(h.MeasAs<ProfileModesMeas>(entry).bExecuted, 1);
    }
}

}  // namespace
