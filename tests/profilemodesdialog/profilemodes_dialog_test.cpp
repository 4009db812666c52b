// The sub mode item's configuration dialog with a scripted operator: the
// page of each sub mode sliding in, the pages' own checks (bitpool, even
// sniff interval, hold seconds, echo delay), the hidden profile end delay,
// and what OK and Cancel leave in the block.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "items/link/ProfileModes/ProfileModesBlocks.h"
#include "items/link/ProfileModes/ProfileModesDialogIds.h"
#include "platform/dialog.h"
#include "platform/runhost.h"
#include "tests/itemharness/ItemHarness.h"

namespace {

using namespace profilemodes;
using itemharness::Block;
using platform::Dialog;
using platform::DialogControls;

// The pages in the order the dialog creates them.
enum PageIndex { kHa, kHe, kA2, kAu, kTe, kSn, kPa, kHo, kPageCount };

// A message box also notes what the A2DP page's bitpool edits show at
// that moment: the corrected values must be on the page before it.
struct BoxHost : platform::RecordingRunHost {
    // Left empty by the tests that don't need a snapshot; MessageBox then stores an empty string,
    // so shownWith still gains one entry for each box.
    std::function<std::string()> pageState;
    std::vector<std::string> shownWith;
    // The snapshot is taken before the base class handles the box, so it shows the page as it
    // stood when the message came up. Entry i of shownWith belongs to the i-th box.
    int MessageBox(const std::string& text, const std::string& caption, UINT style) override {
        shownWith.push_back(pageState ? pageState() : "");
        return RecordingRunHost::MessageBox(text, caption, style);
    }
};

// The scope takes the address of host, so host must stay declared above it: members are built top
// down and destroyed bottom up, which keeps the host alive for as long as the scope refers to it.
struct ProfileModesDialogTest : ::testing::Test {
    BoxHost host;
    platform::ScopedRunHost scope{&host};
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("ProfileModes");

    // A view onto the block's own bytes, not a copy: writing through it prepares the stored block,
    // and reading after a run shows what the dialog left there.
    static ProfileModesParam& P(Block& b) { return *reinterpret_cast<ProfileModesParam*>(b.data()); }
    // The count check only records a failure and carries on; at() then throws on an index that has
    // no page, so a missing page can't turn into a stray read.
    static Dialog& Page(Dialog& d, int index) {
        EXPECT_EQ(d.Pages().size(), static_cast<size_t>(kPageCount));
        return *d.Pages().at(static_cast<size_t>(index));
    }
    static DialogControls& PageControls(Dialog& d, int index) { return Page(d, index).Controls(); }
    // Runs the holder's timer until the slide ends; the ticks it took.
    static int FinishSlide(Dialog& d) {
        // An elapse of 0 counts as "timer stopped". The cap of 500 ticks keeps a slide that never
        // ends from hanging the test.
        int ticks = 0;
        while (d.TimerElapse() > 0 && ticks < 500) {
            d.OnTimer(d.TimerId());
            ++ticks;
        }
        return ticks;
    }
    // The pages that show, by index, left to right as placed.
    static std::vector<int> ShownPages(Dialog& d) {
        std::vector<int> shown;
        for (int i = 0; i < kPageCount; ++i)
            if (PageControls(d, i).m_page.shown) shown.push_back(i);
        return shown;
    }
    // The page that fills the frame, -1 when none stands at 0 alone.
    static int PageInFrame(Dialog& d) {
        // A page hidden at position 0 does not count, and between two resting places the result
        // can be -1, so let the slide finish before asking for a page.
        int inFrame = -1;
        for (int i = 0; i < kPageCount; ++i) {
            const auto& place = PageControls(d, i).m_page;
            if (place.shown && place.x == 0) inFrame = i;
        }
        return inFrame;
    }
    // The script has to be queued before ConfigureTest, because the dialog runs within that call
    // and the result is read right after it. This works on the fixture's host only; a test with a
    // host of its own must queue and run by itself.
    int Configure(Block& param, std::function<void(Dialog&)> actions) {
        host.QueueDialog(std::move(actions));
        item.Item().ConfigureTest(param.data());
        return host.Dialogs().back().result;
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes()) texts.push_back(box.text);
        return texts;
    }
};

TEST_F(ProfileModesDialogTest, OpensOnTheDefaultsAndCancelLeavesEveryByte) {
    Block param = item.Defaults();
    // The run state gets values unlike the defaults, so a dialog that cleared or rewrote any of it
    // would show up in the byte comparison at the end.
    std::strcpy(P(param).szExitCommand, "SSN");
    P(param).bExitPending = 1;
    P(param).dwCommandTick = 0xDEADBEEF;
    P(param).dwSVT = 8000;
    const Block before = param;
    const int result = Configure(param, [](Dialog& d) {
        DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), "Bluetooth Submode");
        EXPECT_EQ(c.GetCurSel(IDC_SUB_MODE), SUBMODE_HANDSFREE);
        EXPECT_EQ(c.Entries(IDC_SUB_MODE).size(), 11u);
        EXPECT_FALSE(c.IsVisible(IDC_PROF_END_DELAY));
        EXPECT_EQ(c.GetText(IDC_PROF_END_DELAY), "2000");
        EXPECT_EQ(c.GetText(IDC_DESCRIPTION), "Enter your description here");
        // The A2DP page: Dual, 16 blocks, 8 sub bands, bitpool 8 to 18.
        DialogControls& a2 = PageControls(d, kA2);
        // The figure fits the SBC frame length at 48 kHz: 4 header bytes, 8 for the scale factors
        // of 2 x 8 sub bands, and 16 x 2 x 18 / 8 = 72 for the samples make 84 bytes. One frame
        // covers 128 samples, so 84 x 8 x 48 / 128 = 252 kbit/s.
        EXPECT_EQ(a2.GetText(IDC_A2_BITRATE), "252");
        EXPECT_EQ(a2.GetText(IDC_A2_MIN_BITPOOL), "8");
        EXPECT_EQ(a2.GetText(IDC_A2_MAX_BITPOOL), "18");
        EXPECT_EQ(a2.GetCurSel(IDC_A2_CHANNEL_MODE), 2);
        EXPECT_EQ(PageControls(d, kHo).GetText(IDC_HOLD_SLOTS), "5000");
        // A Bluetooth slot lasts 625 microseconds: 5000 x 0.000625 = 3.125 seconds.
        EXPECT_EQ(PageControls(d, kHo).GetText(IDC_HOLD_SECONDS), "3.125");
        EXPECT_EQ(PageControls(d, kSn).GetText(IDC_SNIFF_INTERVAL), "2048");
        EXPECT_EQ(PageControls(d, kPa).GetText(IDC_BEACON_INTERVAL), "1600");
        EXPECT_EQ(PageControls(d, kHa).GetText(IDC_HA_ECHO), "1000");
        // Checked and disabled at once: the sub mode governs only whether the box takes input,
        // while the stored setting stays visible.
        EXPECT_EQ(PageControls(d, kHa).GetCheck(IDC_HA_CALL_ACTIVE), 1);
        // The handsfree sub mode does not ask for the call at start-up.
        EXPECT_FALSE(PageControls(d, kHa).IsEnabled(IDC_HA_CALL_ACTIVE));
        // The default sub mode's page is also the first one created, so it stands in the frame
        // without a single timer tick.
        EXPECT_EQ(PageInFrame(d), kHa);
        // Changes everywhere, then Cancel.
        d.Select(IDC_SUB_MODE, SUBMODE_HOLD);
        // Pages are live whether or not they are in the frame, so the script can edit them without
        // running the slide to its end.
        Page(d, kHo).Type(IDC_HOLD_SLOTS, "6000");
        Page(d, kHo).Leave(IDC_HOLD_SLOTS);
        Page(d, kA2).Select(IDC_A2_CHANNEL_MODE, 0);
        d.Type(IDC_DESCRIPTION, "changed");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(result, IDCANCEL);
    // Compares the whole block, so neither the edits on the pages nor those in the holder may have
    // leaked into it before Cancel.
    EXPECT_EQ(param, before);
}

TEST_F(ProfileModesDialogTest, OkStoresEveryPageAndLeavesTheRunState) {
    Block param = item.Defaults();
    std::strcpy(P(param).szExitCommand, "HOLD");
    P(param).bExitPending = 1;
    P(param).dwCommandTick = 1234;
    P(param).dwSVT = 8000;
    const int result = Configure(param, [](Dialog& d) {
        // Only the headset page belongs to this sub mode. The edits on the audio, park and sniff
        // pages below show that OK collects every page, not just the one in the frame.
        d.Select(IDC_SUB_MODE, SUBMODE_HEADSET_GATEWAY);
        Dialog& he = Page(d, kHe);
        he.Select(IDC_HE_CONNECTOR, 2);
        he.Select(IDC_HE_BIT_STREAM, 2);
        he.Type(IDC_HE_ECHO, "1500");
        // Leaving the edit runs the page's focus check; 1500 lies within 0 to 2000, so no box
        // appears.
        he.Leave(IDC_HE_ECHO);
        // The gateway sub mode has enabled this box, and it starts out checked, so one click
        // clears it and nHeCal ends as 0.
        he.Click(IDC_HE_CALL_ACTIVE);
        Dialog& au = Page(d, kAu);
        au.Select(IDC_AU_AIR_CODING, 2);
        au.Select(IDC_AU_PACKET, 1);
        Page(d, kPa).Type(IDC_BEACON_INTERVAL, "800");
        Page(d, kPa).Leave(IDC_BEACON_INTERVAL);
        Page(d, kSn).Type(IDC_SNIFF_TIMEOUT, "7");
        Page(d, kSn).Leave(IDC_SNIFF_TIMEOUT);
        // The text has 45 characters. The block keeps the first 39, up to and including the comma,
        // which with the terminating zero take 40 bytes.
        d.Type(IDC_DESCRIPTION, "A description of forty-five characters, long.");
        d.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(Boxes().empty());
    const ProfileModesParam& p = P(param);
    EXPECT_EQ(p.nSubMode, SUBMODE_HEADSET_GATEWAY);
    EXPECT_EQ(p.nHeACC, 2);
    EXPECT_EQ(p.nHeBit, 2);
    EXPECT_EQ(p.dwHeEch, 1500u);
    EXPECT_EQ(p.nHeCal, 0);
    EXPECT_EQ(p.nAuAir, 2);
    EXPECT_EQ(p.nAuPak, 1);
    EXPECT_EQ(p.dwBeakon, 800u);
    EXPECT_EQ(p.dwSniffTimeout, 7u);
    // Nobody touched the hold page, so its default must come back unchanged from the round trip
    // through the edit.
    EXPECT_EQ(p.dwHoldSlots, 5000u);
    EXPECT_STREQ(p.szDescription, "A description of forty-five characters,");
    EXPECT_STREQ(p.szExitCommand, "HOLD");
    EXPECT_EQ(p.bExitPending, 1);
    EXPECT_EQ(p.dwCommandTick, 1234u);
    EXPECT_EQ(p.dwSVT, 8000u);
}

TEST_F(ProfileModesDialogTest, IndexesOutOfTheirListsInAStoredBlockOpenOnAnEntryOfTheList) {
    Block param = item.Defaults();
    // Covers both directions: an index past the end opens on the last entry (9 becomes 5, and 3,
    // just one too far, becomes 2), a negative one on the first (-4 becomes 0).
    P(param).nSubMode = 20;
    P(param).nHaACC = 9;
    P(param).nA2ChM = -4;
    P(param).nAuAir = 3;
    const Block before = param;
    Configure(param, [](Dialog& d) {
        EXPECT_EQ(d.Controls().GetCurSel(IDC_SUB_MODE), SUBMODE_EXIT_PREVIOUS);
        EXPECT_EQ(PageControls(d, kHa).GetCurSel(IDC_HA_CONNECTOR), 5);
        EXPECT_EQ(PageControls(d, kA2).GetCurSel(IDC_A2_CHANNEL_MODE), 0);
        EXPECT_EQ(PageControls(d, kAu).GetCurSel(IDC_AU_AIR_CODING), 2);
        d.Click(IDCANCEL);
    });
    // The correction lives in the dialog's controls only; after Cancel the block still holds the
    // bad indexes.
    EXPECT_EQ(param, before);
    // The same block again, now with a bare OK: the corrected selections are written back although
    // the operator changed nothing.
    Configure(param, [](Dialog& d) { d.Click(IDOK); });
    EXPECT_EQ(P(param).nSubMode, SUBMODE_EXIT_PREVIOUS);
    EXPECT_EQ(P(param).nHaACC, 5);
    EXPECT_EQ(P(param).nA2ChM, 0);
    EXPECT_EQ(P(param).nAuAir, 2);
}

TEST_F(ProfileModesDialogTest, OpeningOnHoldSlidesFromTheFirstPageAcrossAllToTheHoldPage) {
    Block param = item.Defaults();
    P(param).nSubMode = SUBMODE_HOLD;
    Configure(param, [](Dialog& d) {
        // The stored sub mode is Hold, yet the first page still fills the frame, since the move is
        // left to the timer.
        EXPECT_EQ(PageInFrame(d), kHa);  // before the first tick
        std::set<int> passed;
        int ticks = 0;
        // Written out rather than calling FinishSlide, because the pages have to be looked at
        // after each tick: at most two may show, the one going out and the one coming in.
        while (d.TimerElapse() > 0 && ticks < 500) {
            EXPECT_EQ(d.TimerElapse(), 20u);
            d.OnTimer(d.TimerId());
            ++ticks;
            const std::vector<int> shown = ShownPages(d);
            EXPECT_LE(shown.size(), 2u);
            passed.insert(shown.begin(), shown.end());
        }
        // Pages are noted only after a tick, so the first page counts only if the first tick
        // leaves part of it in view. A slide that jumped straight to the target would miss the
        // pages between.
        EXPECT_EQ(passed.size(), static_cast<size_t>(kPageCount));
        EXPECT_EQ(PageInFrame(d), kHo);
        d.Click(IDCANCEL);
    });
}

TEST_F(ProfileModesDialogTest, TheGatewaySubModesAskForTheCallAtStartUpAndTheirPagesSlideIn) {
    Block param = item.Defaults();
    Configure(param, [](Dialog& d) {
        // One dialog runs all the steps in turn, and the two flags carry over from row to row. The
        // handsfree sub modes switch only the handsfree box, the headset ones only the headset
        // box, and the rest change neither. Reordering rows therefore changes what the later ones
        // must expect: the headset box is on from the A2DP sink row down only because the headset
        // gateway row switched it on.
        struct Step {
            int subMode;
            int page;
            bool handsfreeBox;
            bool headsetBox;
        };
        const Step steps[] = {
            {SUBMODE_HANDSFREE_GATEWAY, kHa, true, true},
            {SUBMODE_HANDSFREE, kHa, false, true},
            {SUBMODE_HEADSET, kHe, false, false},
            {SUBMODE_AUDIO, kAu, false, false},  // leaves both as they are
            {SUBMODE_HEADSET_GATEWAY, kHe, false, true},
            {SUBMODE_A2DP_SINK, kA2, false, true},
            {SUBMODE_EXIT_PREVIOUS, kTe, false, true},
            {SUBMODE_TEST, kTe, false, true},
            {SUBMODE_SNIFF, kSn, false, true},
            {SUBMODE_PARK, kPa, false, true},
        };
        for (const Step& s : steps) {
            d.Select(IDC_SUB_MODE, s.subMode);
            // The page test looks for a page at exactly 0, which holds only once the slide has
            // come to rest.
            FinishSlide(d);
            EXPECT_EQ(PageInFrame(d), s.page) << s.subMode;
            EXPECT_EQ(PageControls(d, kHa).IsEnabled(IDC_HA_CALL_ACTIVE), s.handsfreeBox) << s.subMode;
            EXPECT_EQ(PageControls(d, kHe).IsEnabled(IDC_HE_CALL_ACTIVE), s.headsetBox) << s.subMode;
        }
        d.Click(IDCANCEL);
    });
}

TEST_F(ProfileModesDialogTest, TheEchoDelayTakesInputWithTheEchoBitStreamOnly) {
    struct Case {
        int page, bitStream, echo, label;
    };
    const Case cases[] = {
        {kHa, IDC_HA_BIT_STREAM, IDC_HA_ECHO, IDC_HA_ECHO_LABEL},
        {kHe, IDC_HE_BIT_STREAM, IDC_HE_ECHO, IDC_HE_ECHO_LABEL},
        {kAu, IDC_AU_BIT_STREAM, IDC_AU_ECHO, IDC_AU_ECHO_LABEL},
    };
    Block param = item.Defaults();
    Configure(param, [&](Dialog& d) {
        for (const Case& c : cases) {
            Dialog& page = Page(d, c.page);
            // The defaults pick another bit stream than echo on all three pages, so the delay is
            // disabled at opening.
            EXPECT_FALSE(page.Controls().IsEnabled(c.echo)) << c.page;
            for (int stream = 0; stream < kBitStreams; ++stream) {
                // Selecting alone must switch the edit and its label, in both directions, with no
                // focus change.
                page.Select(c.bitStream, stream);
                EXPECT_EQ(page.Controls().IsEnabled(c.echo), stream == kBitStreamEcho) << c.page << " " << stream;
                EXPECT_EQ(page.Controls().IsEnabled(c.label), stream == kBitStreamEcho) << c.page << " " << stream;
            }
            // Out of range when the edit loses the focus: refused with the range message.
            page.Select(c.bitStream, kBitStreamEcho);
            // The limit itself is allowed: 2001 is refused and the focus goes back to the edit,
            // while 2000 passes without a message.
            page.Type(c.echo, "2001");
            page.Leave(c.echo);
            EXPECT_EQ(page.Controls().m_nFocus, c.echo);
            page.Type(c.echo, "2000");
            page.Leave(c.echo);
        }
        d.Click(IDOK);
    });
    // One refusal for each of the three pages; neither the corrected 2000 nor OK may add another
    // box.
    EXPECT_EQ(Boxes(), std::vector<std::string>(3, "Please enter an integer between 0 and 2000."));
    EXPECT_EQ(P(param).dwHaEch, 2000u);
    EXPECT_EQ(P(param).dwHeEch, 2000u);
    EXPECT_EQ(P(param).dwAuEch, 2000u);
    EXPECT_EQ(P(param).nAuBit, kBitStreamEcho);
}

TEST_F(ProfileModesDialogTest, TheBitpoolChecksCorrectTheValuesAndSayWhyAfterShowingThem) {
    const std::string lower = "Minimum Bitpool value is set to its lower limit of 2!";
    // The number in the message is the maximum after its own correction. With "maximum below 2"
    // the 0 first becomes 2, then the minimum of 8 is pulled down to 2, and the only message names
    // 2.
    const auto higher = [](int max) {
        return "The Minimum Bitpool value must not be higher than Maximum Bitpool value of " + std::to_string(max) + "!";
    };
    // The limit is 250 for Joint Stereo and Stereo (modes 0 and 1) and 128 for Dual and Mono
    // (modes 2 and 3).
    const auto upper = [](int limit) {
        return "Maximum Bitpool value is set to its upper limit of " + std::to_string(limit) +
               "!\n(depending on Channel Mode)";
    };
    struct Case {
        const char* what;
        int channelMode;
        const char* min;
        const char* max;
        int act;  // the edit that loses the focus, or the channel mode combo for a switch to Mono
        std::string expectedMin, expectedMax, message;
    };
    const Case cases[] = {
        {"minimum below 2", 2, "0", "18", IDC_A2_MIN_BITPOOL, "2", "18", lower},
        {"minimum above maximum", 2, "40", "30", IDC_A2_MIN_BITPOOL, "30", "30", higher(30)},
        {"maximum below minimum", 2, "8", "5", IDC_A2_MAX_BITPOOL, "5", "5", higher(5)},
        {"maximum below 2", 2, "8", "0", IDC_A2_MAX_BITPOOL, "2", "2", higher(2)},
        {"maximum above the stereo limit", 0, "8", "300", IDC_A2_MAX_BITPOOL, "8", "250", upper(250)},
        {"maximum above the dual limit", 2, "8", "129", IDC_A2_MAX_BITPOOL, "8", "128", upper(128)},
        {"stereo 250 switched to mono", 1, "8", "250", IDC_A2_CHANNEL_MODE, "8", "128", upper(128)},
        {"a minimum above the new limit follows it", 1, "200", "250", IDC_A2_CHANNEL_MODE, "128", "128", upper(128)},
        {"values in range", 2, "2", "128", IDC_A2_MAX_BITPOOL, "2", "128", ""},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh host and block, so box counts start at zero and no correction
        // carries over. Configure would queue on the fixture's host, hence the direct calls to
        // QueueDialog and ConfigureTest here.
        BoxHost boxes;
        platform::ScopedRunHost own(&boxes);
        Block param = item.Defaults();
        P(param).nA2ChM = c.channelMode;
        boxes.QueueDialog([&](Dialog& d) {
            Dialog& a2 = Page(d, kA2);
            // Set from inside the script because the page exists only once the dialog is open. It
            // holds a reference to that page, so it is meant for boxes shown while this dialog
            // runs.
            boxes.pageState = [&a2] {
                return a2.Controls().GetText(IDC_A2_MIN_BITPOOL).str() + "/" +
                       a2.Controls().GetText(IDC_A2_MAX_BITPOOL).str();
            };
            // Both edits are filled before either loses the focus, so the check meets the finished
            // pair and typing the first value raises no message against the old second one.
            a2.Type(IDC_A2_MIN_BITPOOL, c.min);
            a2.Type(IDC_A2_MAX_BITPOOL, c.max);
            // Mono is entry 3. Choosing a mode runs the limit check by itself, without any edit
            // losing the focus.
            if (c.act == IDC_A2_CHANNEL_MODE)
                a2.Select(IDC_A2_CHANNEL_MODE, 3);
            else
                a2.Leave(c.act);
            EXPECT_EQ(a2.Controls().GetText(IDC_A2_MIN_BITPOOL), c.expectedMin) << c.what;
            EXPECT_EQ(a2.Controls().GetText(IDC_A2_MAX_BITPOOL), c.expectedMax) << c.what;
            d.Click(IDOK);
        });
        item.Item().ConfigureTest(param.data());
        const auto shown = boxes.Boxes();
        if (c.message.empty()) {
            EXPECT_TRUE(shown.empty()) << c.what;
        } else {
            // Exactly one box, even where two values were corrected, and OK afterwards finds
            // nothing more to complain about.
            ASSERT_EQ(shown.size(), 1u) << c.what;
            EXPECT_EQ(shown[0].text, c.message) << c.what;
            // Proves the order: the corrected pair was already on the page when the message
            // appeared, not filled in after it was dismissed.
            EXPECT_EQ(boxes.shownWith[0], c.expectedMin + "/" + c.expectedMax) << c.what;
        }
        EXPECT_EQ(std::to_string(P(param).dwA2MiB), c.expectedMin) << c.what;
        EXPECT_EQ(std::to_string(P(param).dwA2MaB), c.expectedMax) << c.what;
    }
}

TEST_F(ProfileModesDialogTest, TheBitrateFollowsTheSettingsInBoldAndInRedAboveItsChannelModesLimit) {
    struct Case {
        int channelMode, blockLength, subBands;
        const char* max;
        const char* bitrate;
        bool red;
    };
    // Block length entries 0, 1 and 3 mean 16, 12 and 4 blocks; sub band entries 0 and 1 mean 8
    // and 4. Row order matters: the maximum is typed under the previous row's channel mode, so 250
    // must follow a Stereo row, as Dual or Mono would cut it to 128. The Joint Stereo rows add one
    // bit per sub band and round up to whole bytes: in the last row (4 + 4 x 10) / 8 = 5.5 becomes
    // 6, giving 14 bytes and 336 kbit/s.
    const Case cases[] = {
        {2, 0, 0, "18", "252", false},     // the defaults
        {1, 0, 0, "79", "510", false},     // Stereo: red above 512
        {1, 0, 0, "80", "516", true},
        {0, 0, 0, "250", "1539", true},    // Joint Stereo
        {3, 0, 0, "18", "132", false},     // Mono: red above 320
        {3, 0, 0, "128", "792", true},
        {2, 1, 1, "18", "496", true},      // Dual, 12 blocks, 4 sub bands
        {0, 3, 1, "10", "336", false},     // Joint Stereo, 4 blocks, 4 sub bands
    };
    Block param = item.Defaults();
    Configure(param, [&](Dialog& d) {
        Dialog& a2 = Page(d, kA2);
        for (const Case& c : cases) {
            // A minimum of 2 lies below every maximum in the table, so the bitpool checks never
            // step in and alter the value under test.
            a2.Type(IDC_A2_MIN_BITPOOL, "2");
            a2.Type(IDC_A2_MAX_BITPOOL, c.max);
            a2.Leave(IDC_A2_MAX_BITPOOL);
            a2.Select(IDC_A2_BLOCK_LENGTH, c.blockLength);
            a2.Select(IDC_A2_SUB_BANDS, c.subBands);
            a2.Select(IDC_A2_CHANNEL_MODE, c.channelMode);
            DialogControls& ctl = a2.Controls();
            EXPECT_EQ(ctl.GetText(IDC_A2_BITRATE), c.bitrate) << c.max;
            // Fatal, unlike its neighbours, because the next line dereferences the optional font.
            ASSERT_TRUE(ctl.Font(IDC_A2_BITRATE).has_value());
            EXPECT_TRUE(ctl.Font(IDC_A2_BITRATE)->bold);
            // Dual at 496 is red although Stereo stays plain at 510, so the threshold depends on
            // the channel mode and not on the figure alone.
            EXPECT_EQ(ctl.TextColour(IDC_A2_BITRATE) == RGB(155, 0, 0), c.red) << c.bitrate;
        }
        d.Click(IDCANCEL);
    });
}

TEST_F(ProfileModesDialogTest, TheSniffIntervalIsMadeEvenWhenAnyOfItsEditsLosesTheFocus) {
    struct Case {
        const char* typed;
        int left;
        const char* shown;
    };
    // Odd values go up to the next even one, except 65535, where 65536 would leave the range and
    // the value goes down. The second row leaves the timeout edit, not the interval, and the
    // interval is corrected all the same.
    const Case cases[] = {
        {"2047", IDC_SNIFF_INTERVAL, "2048"},
        {"3", IDC_SNIFF_TIMEOUT, "4"},
        {"2048", IDC_SNIFF_ATTEMPT, "2048"},
        {"65535", IDC_SNIFF_INTERVAL, "65534"},  // no even number above it in range
    };
    Block param = item.Defaults();
    Configure(param, [&](Dialog& d) {
        Dialog& sn = Page(d, kSn);
        for (const Case& c : cases) {
            sn.Type(IDC_SNIFF_INTERVAL, c.typed);
            sn.Leave(c.left);
            EXPECT_EQ(sn.Controls().GetText(IDC_SNIFF_INTERVAL), c.shown) << c.typed;
        }
        sn.Type(IDC_SNIFF_INTERVAL, "2047");
        sn.Leave(IDC_SNIFF_INTERVAL);
        // 0 is below the range, so the edit is refused and keeps the focus. The 12 typed next is
        // never followed by a Leave, which puts the burden of taking it on OK.
        sn.Type(IDC_SNIFF_ATTEMPT, "0");
        sn.Leave(IDC_SNIFF_ATTEMPT);
        EXPECT_EQ(sn.Controls().m_nFocus, IDC_SNIFF_ATTEMPT);
        sn.Type(IDC_SNIFF_ATTEMPT, "12");
        d.Select(IDC_SUB_MODE, SUBMODE_SNIFF);
        d.Click(IDOK);
    });
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Please enter an integer between 1 and 65535."});
    EXPECT_EQ(P(param).dwSniffInterval, 2048u);
    EXPECT_EQ(P(param).dwSniffAttempt, 12u);  // taken by OK on the page of the sub mode
}

TEST_F(ProfileModesDialogTest, TheHoldSecondsFollowTheSlotsAndTheRangeIsCheckedOnLeavingAndOnOk) {
    Block param = item.Defaults();
    const int result = Configure(param, [](Dialog& d) {
        d.Select(IDC_SUB_MODE, SUBMODE_HOLD);
        Dialog& ho = Page(d, kHo);
        DialogControls& c = ho.Controls();
        // The seconds follow each keystroke, with no need to leave the edit: 6 x 0.000625 =
        // 0.00375, and 60000 slots give 37.5.
        ho.Type(IDC_HOLD_SLOTS, "6");
        EXPECT_EQ(c.GetText(IDC_HOLD_SECONDS), "0.00375");
        ho.Type(IDC_HOLD_SLOTS, "60000");
        EXPECT_EQ(c.GetText(IDC_HOLD_SECONDS), "37.5");
        ho.Type(IDC_HOLD_SLOTS, "70000");  // out of range: the seconds stay, no message yet
        EXPECT_EQ(c.GetText(IDC_HOLD_SECONDS), "37.5");
        // Empty and 0 are treated like 70000 while typing: the last valid seconds stay on show and
        // no box interrupts the operator.
        ho.Type(IDC_HOLD_SLOTS, "");
        ho.Type(IDC_HOLD_SLOTS, "0");
        EXPECT_EQ(c.GetText(IDC_HOLD_SECONDS), "37.5");
        // The 0 is still in the edit. This refusal raises the first of the two expected boxes and
        // leaves the dialog open; leaving the edit raises the second.
        d.Click(IDOK);  // refused: the page's range check
        EXPECT_FALSE(d.IsEnded());
        ho.Leave(IDC_HOLD_SLOTS);
        EXPECT_EQ(c.m_nFocus, IDC_HOLD_SLOTS);
        ho.Type(IDC_HOLD_SLOTS, "5000");
        EXPECT_EQ(c.GetText(IDC_HOLD_SECONDS), "3.125");
        // Typed but not left, so the stored 6000 shows that OK reads the edit itself.
        ho.Type(IDC_HOLD_SLOTS, "6000");
        d.Click(IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Boxes(), std::vector<std::string>(2, "Please enter an integer between 1 and 65535."));
    EXPECT_EQ(P(param).nSubMode, SUBMODE_HOLD);
    EXPECT_EQ(P(param).dwHoldSlots, 6000u);
}

TEST_F(ProfileModesDialogTest, CtrlTabShowsAndHidesTheProfileEndDelayWhichOkStoresEitherWay) {
    // Storing must not depend on visibility: 750 is typed while the edit shows, then OK is pressed
    // once with it showing and once after hiding it again.
    for (const bool hiddenAtOk : {false, true}) {
        Block param = item.Defaults();
        Configure(param, [&](Dialog& d) {
            DialogControls& c = d.Controls();
            // Tab without Ctrl is reported as not handled and reveals nothing, which leaves the
            // key to normal focus movement.
            EXPECT_FALSE(d.PressKey(platform::VK_TAB, 0));
            EXPECT_FALSE(c.IsVisible(IDC_PROF_END_DELAY));
            EXPECT_TRUE(d.PressKey(platform::VK_TAB, platform::KEY_CTRL));
            EXPECT_TRUE(c.IsVisible(IDC_PROF_END_DELAY));
            EXPECT_TRUE(c.IsVisible(IDC_PROF_END_LABEL));
            d.Type(IDC_PROF_END_DELAY, "750");
            if (hiddenAtOk) {
                EXPECT_TRUE(d.PressKey(platform::VK_TAB, platform::KEY_CTRL));
                EXPECT_FALSE(c.IsVisible(IDC_PROF_END_DELAY));
                EXPECT_FALSE(c.IsVisible(IDC_PROF_END_LABEL));
            }
            d.Click(IDOK);
        });
        EXPECT_EQ(P(param).dwProfEndDelay, 750u) << hiddenAtOk;
    }
}

TEST_F(ProfileModesDialogTest, EnterAndEscapeOnAPageCloseNothing) {
    Block param = item.Defaults();
    Configure(param, [](Dialog& d) {
        for (int i = 0; i < kPageCount; ++i) {
            // Each page is a dialog in its own right, and Enter or Escape reaches a dialog as IDOK
            // or IDCANCEL. Ending the page on these would take it out of the holder while the
            // holder is still open.
            Page(d, i).Command(IDOK);
            Page(d, i).Command(IDCANCEL);
            EXPECT_FALSE(Page(d, i).IsEnded()) << i;
        }
        EXPECT_FALSE(d.IsEnded());
        // After both commands the page must still take input and hand it over on OK, so merely
        // staying open is not enough.
        Page(d, kPa).Type(IDC_BEACON_INTERVAL, "900");
        Page(d, kPa).Leave(IDC_BEACON_INTERVAL);
        d.Click(IDOK);
    });
    EXPECT_EQ(P(param).dwBeakon, 900u);
}

}  // namespace
