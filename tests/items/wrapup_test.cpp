// The end-of-sequence item "Test End": leaving test mode, the summary, the
// yield, the request for the end-of-run output, the information dialog, its
// configuration dialog and its report block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "items/utility/Wrapup/WrapupBlocks.h"
#include "platform/dialog.h"
#include "platform/messages.h"
#include "platform/recording_dc.h"
#include "tests/itemharness/ItemHarness.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/itemharness/ReplyWords.h"
#include "tests/items/ItemProfiles.h"

namespace {

using itemharness::Block;
using itemharness::Harness;
using itemharness::LoadedItem;
using itemharness::RunEnd;
using itemharness::RunOptions;


constexpr int IDC_PASSED = 7008, IDC_FAILED = 7009, IDC_NAN = 7010;
constexpr int IDC_AUTOSAVE = 30003, IDC_NAN_AS_FAILED = 30010, IDC_AUTO_CLOSE = 30008, IDC_SECONDS = 30009;
constexpr COLORREF kGreen = RGB(0, 192, 0), kRed = RGB(192, 0, 0), kWhite = RGB(255, 255, 255);

const LoadedItem& Scripted() { return LoadedItem::Get("ScriptedResults", ITEM_FIXTURE_DIR); }
const LoadedItem& Wrapup() { return LoadedItem::Get("Wrapup"); }

Block Results(int passed, int failed, int nan, uint32_t delay = 0) {
    Block b(20, 0);
    std::memcpy(b.data() + 16, &delay, 4);
    std::memcpy(b.data(), &passed, 4);
    std::memcpy(b.data() + 4, &failed, 4);
    std::memcpy(b.data() + 8, &nan, 4);
    return b;
}

Block WrapupParam(bool autosave, bool nanAsFailed, bool autoClose = false, uint32_t closeAfter = 3000) {
    Block b = Wrapup().Defaults();
    auto* p = reinterpret_cast<::WrapupParam*>(b.data());
    p->bAutosaveActive = autosave;
    p->bNanCountsAsFailed = nanAsFailed;
    p->bAutoCloseDialog = autoClose;
    p->dwCloseAfterTime = closeAfter;
    return b;
}

struct Shown {
    std::string passed, failed, nan;
    std::optional<COLORREF> background, labels;
    bool transparent = false;
    UINT timer = 0;
};

struct WrapupTest : ::testing::Test {
    Harness harness;
    Shown shown;
    void WatchInformationDialog() {
        harness.Host().QueueDialog([this](platform::Dialog& d) {
            shown = {d.Controls().GetText(IDC_PASSED).str(), d.Controls().GetText(IDC_FAILED).str(),
                     d.Controls().GetText(IDC_NAN).str(), d.Controls().m_background,
                     d.Controls().m_labelColour, d.Controls().m_bLabelsTransparent, d.TimerElapse()};
            d.Click(IDOK);
        });
    }
    std::vector<std::pair<UINT, WPARAM>> Messages() {
        std::vector<std::pair<UINT, WPARAM>> m;
        for (const auto& msg : harness.Host().Messages())
            if (msg.msg != WM_TV_DEMO_COMMAND) m.push_back({msg.msg, msg.wParam});
        return m;
    }
    WrapupMeas& Summary(int entry) { return harness.MeasAs<WrapupMeas>(entry); }
};

struct CountCase {
    int passed, failed, nan;
    bool nanAsFailed;
    WPARAM yield;
    std::optional<COLORREF> background;
    std::optional<COLORREF> labels;
};

TEST_F(WrapupTest, CountsTheYieldAndColoursTheInformation) {
    const CountCase cases[] = {
        {5, 0, 2, false, 1, kGreen, std::nullopt},
        {5, 0, 2, true, 1, kRed, kWhite},  // NAN results never decide the yield
        {5, 1, 0, false, 0, kRed, kWhite},
        {0, 0, 0, false, 1, std::nullopt, std::nullopt},
    };
    for (const CountCase& c : cases) {
        Harness h;
        h.UseTester(Profile("in_call.profile"));
        h.Add(Scripted(), Results(c.passed, c.failed, c.nan));
        const int end = h.Add(Wrapup(), WrapupParam(true, c.nanAsFailed));
        Shown s;
        h.Host().QueueDialog([&s](platform::Dialog& d) {
            s = {d.Controls().GetText(IDC_PASSED).str(), d.Controls().GetText(IDC_FAILED).str(),
                 d.Controls().GetText(IDC_NAN).str(), d.Controls().m_background, d.Controls().m_labelColour,
                 d.Controls().m_bLabelsTransparent, d.TimerElapse()};
            d.Click(IDOK);
        });
        const itemharness::RunResult run = h.Run();
        SCOPED_TRACE(testing::Message() << c.passed << "/" << c.failed << "/" << c.nan << " nan as failed "
                                        << c.nanAsFailed);
        EXPECT_EQ(run.end, RunEnd::Completed);
        EXPECT_EQ(run.commands, (std::vector<std::string>{"0;SIGN:STAT?"}));
        const WrapupMeas& m = h.MeasAs<WrapupMeas>(end);
        EXPECT_EQ(m.nPassed, c.passed);
        EXPECT_EQ(m.nFailed, c.failed);
        EXPECT_EQ(m.nNanTests, c.nan);
        EXPECT_EQ(m.bValid, 1);
        EXPECT_EQ(h.Link().m_bNanCountsAsFailed, c.nanAsFailed ? 1 : 0);
        std::vector<std::pair<UINT, WPARAM>> messages;
        for (const auto& msg : h.Host().Messages()) messages.push_back({msg.msg, msg.wParam});
        EXPECT_EQ(messages, (std::vector<std::pair<UINT, WPARAM>>{
                                {WM_TV_SHOW_HINT_PICTURE, 0}, {WM_TV_COUNT_YIELD, c.yield}, {WM_TV_AUTO_SAVE_REPORT, 0}}));
        EXPECT_EQ(s.passed, std::to_string(c.passed));
        EXPECT_EQ(s.failed, std::to_string(c.failed));
        EXPECT_EQ(s.nan, std::to_string(c.nan));
        EXPECT_EQ(s.background, c.background);
        EXPECT_EQ(s.labels, c.labels);
        EXPECT_EQ(s.transparent, c.background.has_value());
        EXPECT_EQ(s.timer, 0u);
    }
}

TEST_F(WrapupTest, WithoutAutosaveNoOutputIsRequested) {
    harness.UseTester(Profile("in_call.profile"));
    harness.Add(Scripted(), Results(5, 0, 2));
    harness.Add(Wrapup(), WrapupParam(false, false));
    harness.Run();
    EXPECT_EQ(Messages(), (std::vector<std::pair<UINT, WPARAM>>{{WM_TV_SHOW_HINT_PICTURE, 0}, {WM_TV_COUNT_YIELD, 1}}));
    EXPECT_EQ(harness.Link().m_bUpdateRequest, 0);
}

TEST_F(WrapupTest, LeavesTestModeBeforeTakingStock) {
    harness.UseTester(Profile("test_mode.profile"));
    const int end = harness.Add(Wrapup());
    const itemharness::RunResult run = harness.Run();
    EXPECT_EQ(run.commands, (std::vector<std::string>{"0;SIGN:STAT?", "0;PROC:SIGN:ACT STES", "0;SIGN:STAT?"}));
    EXPECT_EQ(run.replies, (std::vector<std::string>{"TEST", "SBY"}));
    EXPECT_EQ(Summary(end).bValid, 1);
}

// Test mode is the state "TEST" whole: the word with a tail, a blank or in
// another case is another state, which the item does not leave.
TEST_F(WrapupTest, TestModeIsTheStateReadWhole) {
    using namespace itemharness;
    ExpectReadings("test mode", WholeWordReplies("TEST"), [](const std::string& state) {
        Harness h;
        h.UseTester(ProfileAround(AnswersInTurn("0;SIGN:STAT?", {state, "SBY"}),
                                  "../../tests/items/profiles/in_call.profile", "", "end"));
        h.Add(Wrapup());
        const RunResult run = h.Run();
        return std::count(run.commands.begin(), run.commands.end(), "0;PROC:SIGN:ACT STES") == 1;
    });
}

// The item alternates between asking and leaving test mode, paced, until
// the tester port's time-out has passed since the first round: then the
// walk ends as a lost reply. With "Jump To Wrapup" the tester is given up
// there, as the program gives it up in its end item: the end item counts
// one failed result and takes stock without the tester, so the run ends by
// itself with the DUT failed. Without the switch the run pauses and counts
// nothing, as the tester may leave test mode on resuming.
TEST_F(WrapupTest, ATesterThatStaysInTestModeKeepsTheItemAlternatingUntilTheTimeout) {
    const struct {
        bool jumpToWrapup;
        RunEnd end;
        int failed;
        uint8_t summaryTaken;
    } cases[] = {{true, RunEnd::Completed, 1, 1}, {false, RunEnd::Paused, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.jumpToWrapup ? "Jump To Wrapup" : "no jump");
        Harness h;
        h.UseTester(Profile("stuck_in_test_mode.profile"));
        const int end = h.Add(Wrapup());
        std::vector<DWORD> sent;
        h.OnTesterCommand([&](const std::string&) { sent.push_back(h.Clock().Now()); });
        RunOptions options;
        options.replyTimeoutMs = 2000;
        options.jumpToWrapup = c.jumpToWrapup;
        const itemharness::RunResult run = h.Run(options);
        EXPECT_EQ(run.end, c.end);
        EXPECT_EQ(run.timeouts, 1);
        EXPECT_EQ(run.failed, c.failed);
        ASSERT_GE(run.commands.size(), 10u);
        for (size_t i = 0; i < run.commands.size(); ++i)
            EXPECT_EQ(run.commands[i], i % 2 ? "0;PROC:SIGN:ACT STES" : "0;SIGN:STAT?");
        const WrapupMeas& summary = h.MeasAs<WrapupMeas>(end);
        EXPECT_EQ(summary.bValid, c.summaryTaken);
        EXPECT_EQ(summary.nFailed, c.failed);
        // At most ten rounds a second, however fast the tester answers: 100 ms
        // pass after every request to leave test mode.
        const size_t rounds = run.commands.size() / 2;
        EXPECT_GE(run.elapsedMs, 100u * rounds);
        // The last query went out once the time-out had passed, one round at
        // most later; the tester given up is sent nothing after it.
        EXPECT_GT(sent.back() - sent.front(), options.replyTimeoutMs);
        EXPECT_LE(sent.back() - sent.front(), options.replyTimeoutMs + 150);
    }
}

// A tester that never answers its state query, in the end item reached in
// turn or reached by a jump from an item that lost its reply the same way:
// the end item does not start over, nor does the run pause; the tester is
// given up and the end item takes stock without it. The DUT fails by one
// result: the item that lost its reply holds the cause, or else the end
// item itself.
TEST_F(WrapupTest, ATesterSilentInTheEndItemIsGivenUpAndTheRunEndsFailed) {
    const struct {
        bool afterLostReply;
        std::vector<std::string> commands;
    } cases[] = {
        {false, {"1;SIGN:STAT?"}},
        {true, {"1;PROC:SIGN:ACT DET", "1;SIGN:STAT?", "1;SIGN:STAT?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.afterLostReply ? "after a lost reply" : "in turn");
        Harness h;
        h.UseTester(Profile("silent.profile"));
        if (c.afterLostReply) h.Add(LoadedItem::Get("LinkTeardown"));
        const int end = h.Add(Wrapup(), WrapupParam(true, false));
        RunOptions options;
        options.instrumentState = options.signallingState = 1;
        const itemharness::RunResult run = h.Run(options);
        EXPECT_EQ(run.end, RunEnd::Completed);
        EXPECT_EQ(run.commands, c.commands);
        EXPECT_EQ(run.timeouts, c.afterLostReply ? 2 : 1);
        EXPECT_EQ(run.failed, 1);
        EXPECT_EQ(h.MeasAs<WrapupMeas>(end).bValid, 1);
        EXPECT_EQ(h.MeasAs<WrapupMeas>(end).nFailed, 1);
    }
}

TEST_F(WrapupTest, DemoTakesStockAtOnce) {
    harness.UseTester(Profile("test_mode.profile"));
    harness.Add(Scripted(), Results(3, 0, 0));
    const int end = harness.Add(Wrapup());
    WatchInformationDialog();
    RunOptions options;
    options.demo = true;
    harness.Run(options);
    EXPECT_TRUE(harness.Tester()->Received().empty());
    EXPECT_EQ(Summary(end).bValid, 1);
    EXPECT_EQ(Summary(end).nPassed, 3);
    EXPECT_EQ(shown.background, kGreen);
}

TEST_F(WrapupTest, TheInformationDialogClosesItselfAfterItsTime) {
    harness.UseTester(Profile("in_call.profile"));
    harness.Add(Wrapup(), WrapupParam(true, false, true, 4000));
    harness.Host().QueueDialog([this](platform::Dialog& d) { shown.timer = d.TimerElapse(); });
    harness.Run();
    EXPECT_EQ(shown.timer, 4000u);
    ASSERT_EQ(harness.Host().Dialogs().size(), 1u);
    EXPECT_EQ(harness.Host().Dialogs()[0].result, IDOK);
    EXPECT_EQ(harness.Host().Dialogs()[0].caption, "Info Dialog");
}

TEST_F(WrapupTest, TheSummaryKeepsTheSerialRunTimeAndAShortenedLongSerial) {
    harness.UseTester(Profile("in_call.profile"));
    const int end = harness.Add(Wrapup());
    RunOptions options;
    options.dutSerial = std::string(300, '7');
    options.exchangeMs = 250;
    harness.Run(options);
    EXPECT_EQ(std::strlen(Summary(end).szSerialNumber), 255u);
    EXPECT_EQ(Summary(end).dwSequenceTime, 250u);
    EXPECT_EQ(harness.Link().m_dwRunEndTick - harness.Link().m_dwRunStartTick, 250u);
}

TEST_F(WrapupTest, StepDelaysPassOnTheVirtualClockAndCountInTheRunTime) {
    harness.UseTester(Profile("in_call.profile"));
    harness.Add(Scripted(), Results(1, 0, 0, 2500));
    const int end = harness.Add(Wrapup());
    RunOptions options;
    options.exchangeMs = 10;
    const itemharness::RunResult run = harness.Run(options);
    EXPECT_EQ(Summary(end).dwSequenceTime, 2510u);  // the delay and the state query
    EXPECT_EQ(run.elapsedMs, 2510u);
}

TEST_F(WrapupTest, ShortOrEmptyReplyListsGoOnToTheSummary) {
    const int end = harness.Add(Wrapup());
    SubModuleLink& link = harness.Link();
    Block meas(276, 0);
    for (int count : {0, 1, 9}) {
        link.m_saTesterReplies.RemoveAll();
        link.m_nTesterReplyCount = count;  // 1 and 9 with an empty list: counts the list does not hold
        link.m_nStep = 1;
        Wrapup().Item().EvaluateResult(&link, harness.Param(end).data(), meas.data());
        EXPECT_EQ(link.m_nStep, 2) << count;
    }
}

// ---- configuration dialog ----

struct SecondsCase {
    const char* typed;
    bool accepted;
    uint32_t stored;
};

TEST(WrapupConfiguration, SecondsBetweenOneAndSixty) {
    const SecondsCase cases[] = {{"0", false, 0}, {"61", false, 0}, {"1", true, 1000}, {"60", true, 60000},
                                 {"7", true, 7000}, {"x", false, 0}};
    for (const SecondsCase& c : cases) {
        platform::RecordingRunHost host;
        platform::ScopedRunHost scope(&host);
        Block param = Wrapup().Defaults();
        bool refused = false, autoCloseChecked = false, focusOnSeconds = false;
        std::string shownSeconds;
        host.QueueDialog([&](platform::Dialog& d) {
            shownSeconds = d.Controls().GetText(IDC_SECONDS).str();
            EXPECT_FALSE(d.Controls().IsEnabled(IDC_SECONDS));  // auto close is off
            d.Click(IDC_AUTO_CLOSE);
            d.Type(IDC_SECONDS, c.typed);
            d.Click(IDC_AUTO_CLOSE);  // the seconds are checked with the box unchecked, too
            d.Click(IDOK);
            refused = !d.IsEnded();
            autoCloseChecked = d.Controls().GetCheck(IDC_AUTO_CLOSE) != 0;
            focusOnSeconds = d.Controls().m_nFocus == IDC_SECONDS && d.Controls().m_bFocusTextSelected;
            if (refused) {
                // A text that is no number fails the exchange before the range check.
                if (std::string(c.typed) != "x") {
                    EXPECT_TRUE(d.Controls().IsEnabled(IDC_SECONDS));
                }
                d.Click(IDCANCEL);
            }
        });
        Wrapup().Item().ConfigureTest(param.data());
        const auto& p = *reinterpret_cast<const ::WrapupParam*>(param.data());
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(shownSeconds, "3");
        EXPECT_EQ(refused, !c.accepted);
        if (c.accepted) {
            EXPECT_EQ(p.dwCloseAfterTime, c.stored);
            EXPECT_TRUE(host.Boxes().empty());
        } else {
            EXPECT_EQ(p.dwCloseAfterTime, 3000u);
            ASSERT_EQ(host.Boxes().size(), 1u);
            if (std::string(c.typed) != "x") {
                EXPECT_EQ(host.Boxes()[0].text, "Please insert a number between 1 and 60.");
                EXPECT_TRUE(autoCloseChecked);
            } else {
                EXPECT_EQ(host.Boxes()[0].text, "Please enter an integer.");
            }
            EXPECT_TRUE(focusOnSeconds);
        }
    }
}

TEST(WrapupConfiguration, OkTakesTheBoxesBackAsZeroOrOne) {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope(&host);
    Block param = Wrapup().Defaults();
    param[1] = 5;  // a flag byte as a damaged file may hold it
    host.QueueDialog([](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().GetCheck(IDC_AUTOSAVE), 1);
        EXPECT_EQ(d.Controls().GetCheck(IDC_AUTO_CLOSE), 1);
        EXPECT_TRUE(d.Controls().IsEnabled(IDC_SECONDS));
        d.Click(IDC_AUTOSAVE);
        d.Click(IDC_NAN_AS_FAILED);
        d.Click(IDOK);
    });
    Wrapup().Item().ConfigureTest(param.data());
    const auto& p = *reinterpret_cast<const ::WrapupParam*>(param.data());
    EXPECT_EQ(p.bAutosaveActive, 0);
    EXPECT_EQ(p.bNanCountsAsFailed, 1);
    EXPECT_EQ(p.bAutoCloseDialog, 1);
}

// ---- report ----

struct WrapupReport : ::testing::Test {
    Harness harness;
    int entry = harness.Add(Wrapup());
    void SetUp() override {
        Block& meas = harness.Meas(entry);
        meas.assign(276, 0);
        WrapupMeas& m = harness.MeasAs<WrapupMeas>(entry);
        m.nPassed = 5;
        m.nFailed = 0;
        m.nNanTests = 2;
        m.bValid = 1;
        std::strcpy(m.szSerialNumber, "00:1B:DC:0F:AB:12");
        m.dwSequenceTime = 3723004;  // 1 h 2 min 3 s 4 ms
    }
};

TEST_F(WrapupReport, TextExport) {
    EXPECT_EQ(harness.ExportReport(entry, itemharness::ExportTarget::Text),
              (std::vector<std::string>{
                  "ShowTestName(1,MS Serial Number: 00:1B:DC:0F:AB:12,(null),(null))",
                  "ShowHeaderEntry(2,Result:,5 Tests passed / 0 failed / 2 with NAN)",
                  "ShowTestName(4,(Execution Time: 01:02:03.004),(null),(null))",
              }));
}

TEST_F(WrapupReport, XmlExport) {
    harness.MeasAs<WrapupMeas>(entry).nNanTests = 0;
    EXPECT_EQ(harness.ExportReport(entry, itemharness::ExportTarget::Xml),
              (std::vector<std::string>{
                  "ShowHeaderEntry(1,MS Serial Number:,00:1B:DC:0F:AB:12)",
                  "ShowHeaderEntry(3,Tests passed,5)",
                  "ShowHeaderEntry(4,Tests failed,0)",
                  "ShowHeaderEntry(5,Tests with NANs,0)",
                  "ShowHeaderEntry(7,Execution Time,01:02:03.004)",
              }));
}

TEST_F(WrapupReport, ScreenDrawsTheBandAndTheThreeLines) {
    platform::RecordingDC dc;
    EXPECT_EQ(harness.ScreenReport(entry, dc), 4);
    const std::vector<std::string> fills = dc.Log("FillSolidRect");
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0], "FillSolidRect(10,20,690,20,rgb(192,192,192))");
    std::vector<std::string> texts;
    for (const auto& call : dc.CallsOf("TextOut")) texts.push_back(call.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"MS Serial Number: 00:1B:DC:0F:AB:12", "Result:",
                                               "5 Tests passed / 0 failed / 2 with NAN",
                                               "(Execution Time: 01:02:03.004)"}));
    // The result ends at the right edge.
    const auto result = dc.CallsOf("TextOut")[2];
    EXPECT_EQ(result.args[0] + static_cast<int>(result.text.size()) * 8, 700);
    EXPECT_EQ(dc.GetBkColor(), RGB(255, 255, 255));
}

// A run stopped before Test End, or still under way, has taken no summary:
// the section shows its caption alone on its four lines, no run time of
// zero, on the screen and in every export.
TEST_F(WrapupReport, ASummaryNotTakenShowsNoRunTime) {
    harness.Meas(entry).assign(276, 0);
    platform::RecordingDC dc;
    EXPECT_EQ(harness.ScreenReport(entry, dc), 4);
    std::vector<std::string> texts;
    for (const auto& call : dc.CallsOf("TextOut")) texts.push_back(call.text);
    EXPECT_EQ(texts, std::vector<std::string>{"Result:"});
    for (const auto target : {itemharness::ExportTarget::Text, itemharness::ExportTarget::Xml}) {
        SCOPED_TRACE(static_cast<int>(target));
        EXPECT_EQ(harness.ExportReport(entry, target), std::vector<std::string>{});
    }
}

TEST_F(WrapupReport, AnInvalidSummaryShowsOnlyTheRunTime) {
    harness.MeasAs<WrapupMeas>(entry).bValid = 0;
    EXPECT_EQ(harness.ExportReport(entry),
              (std::vector<std::string>{"ShowTestName(3,(Execution Time: 01:02:03.004),(null),(null))"}));
}

}  // namespace
