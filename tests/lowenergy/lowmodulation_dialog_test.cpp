// The configuration dialogs of the low-energy modulation items (frequency
// offset and drift, modulation characteristics) with a scripted operator:
// the payload length default, the range checks at OK, the fields stored,
// and the hidden skip box with Ctrl+Tab.
#include <gtest/gtest.h>

#include <functional>

#include "items/lowenergy/LowCarrierWander/LowCarrierWanderBlocks.h"
#include "items/lowenergy/LowCarrierWander/LowCarrierWanderResources.h"
#include "items/lowenergy/LowDeviation/LowDeviationBlocks.h"
#include "items/lowenergy/LowDeviation/LowDeviationResources.h"
#include "platform/dialog.h"
#include "tests/lowenergy/LowEnergyTesting.h"

namespace lowenergytest {
namespace {

using itemharness::Block;
namespace lcw = lowcarrierwander;
namespace ld = lowdeviation;

// What the checks of one dialog need: its item, caption and control ids.
struct DialogUnderTest {
    // The name under which LoadedItem::Get finds the item; the tests also trace it, so a failure
    // names the dialog it came from.
    const char* deliverable;
    const char* caption;
    int channel1, channel3, payloadLength, skipBox, tcName;
    // Where the block keeps PayloadLength and Skip Test.
    uint32_t& (*payload)(Block&);
    // Both accessors return a reference, so one function serves to set a field before the dialog
    // opens and to read it afterwards. The two items have different block layouts, hence one pair
    // for each table row.
    uint8_t& (*skip)(Block&);
};

// The ids come from each item's own resource header, so the shared tests take them from this table
// and never from lcw or ld directly. A further dialog with the same controls needs only another
// row.
const DialogUnderTest kDialogs[] = {
    {"LowCarrierWander", "Bluetooth LE - Frequency Offset and Drift - Configuration", lcw::IDC_CHANNEL_1,
     lcw::IDC_CHANNEL_3, lcw::IDC_PAYLOAD_LENGTH, lcw::IDC_SKIP_TEST, lcw::IDC_TC_NAME,
     [](Block& b) -> uint32_t& { return reinterpret_cast<LowCarrierWanderParam*>(b.data())->dwPayloadLength; },
     [](Block& b) -> uint8_t& { return reinterpret_cast<LowCarrierWanderParam*>(b.data())->bSkipTest; }},
    {"LowDeviation", "Bluetooth LE - Modulation Characteristics - Configuration", ld::IDC_CHANNEL_1, ld::IDC_CHANNEL_3,
     ld::IDC_PAYLOAD_LENGTH, ld::IDC_SKIP_TEST, ld::IDC_TC_NAME,
     [](Block& b) -> uint32_t& { return reinterpret_cast<LowDeviationParam*>(b.data())->dwPayloadLength; },
     [](Block& b) -> uint8_t& { return reinterpret_cast<LowDeviationParam*>(b.data())->bSkipTest; }},
};

// Every test drives a dialog through Configure, which edits the caller's block in place. What the
// dialog showed is checked inside the script, what it stored after Configure has returned.
struct LowModulationDialogTest : LowEnergyTest {
    platform::RecordingRunHost host;
    // Declared after host because it holds its address: members are destroyed in reverse order, so
    // the scope ends while the host still exists.
    platform::ScopedRunHost scope{&host};

    // Runs one dialog on param and returns the button id that ended it. The actions have to end
    // the dialog themselves, with OK or Cancel.
    int Configure(const itemharness::LoadedItem& item, Block& param, std::function<void(platform::Dialog&)> actions) {
        // The script has to be queued before ConfigureTest, which opens the dialog and returns
        // only after it has closed.
        host.QueueDialog(std::move(actions));
        item.Item().ConfigureTest(param.data());
        // The last record is the one of this call, also when a test configures twice with the same
        // host.
        return host.Dialogs().back().result;
    }
};

// PayloadLength 0 in a stored block shows 37, and stays 37 on Cancel.
TEST_F(LowModulationDialogTest, PayloadLengthZeroShows37) {
    for (const DialogUnderTest& t : kDialogs) {
        SCOPED_TRACE(t.deliverable);
        const itemharness::LoadedItem& item = itemharness::LoadedItem::Get(t.deliverable);
        Block b = item.Defaults();
        // The 0 goes straight into the block, since the dialog itself refuses it at OK.
        t.payload(b) = 0;
        const int result = Configure(item, b, [&t](platform::Dialog& d) {
            EXPECT_EQ(d.Controls().Caption(), t.caption);
            EXPECT_EQ(d.Controls().GetText(t.payloadLength), "37");
            EXPECT_EQ(d.Controls().GetText(t.tcName), "Show name of test item ");
            // A valid length, so only the Cancel can keep it out of the block.
            d.Type(t.payloadLength, "200");
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        // Compares the whole block: the 0 set above has given way to the default length even
        // though the dialog was cancelled, the typed 200 is absent, and no other field has
        // changed.
        EXPECT_EQ(b, item.Defaults());
    }
}

// Takes values at and just past the edges: 39 and 255 are accepted, 40 and 256 are not. A negative
// channel gets a message of its own, without the range.
TEST_F(LowModulationDialogTest, OkChecksTheRanges) {
    struct Case {
        // A pointer to member names the control's role, and t.*c.id turns it into the id of the
        // dialog being tested. One case thus covers both dialogs, whatever their numbering.
        int DialogUnderTest::*id;
        const char* text;
        const char* message;   // null: accepted
    };
    const Case cases[] = {
        {&DialogUnderTest::channel1, "40", "Please enter an integer between 0 and 39."},
        {&DialogUnderTest::channel3, "-1", "Please enter a positive integer."},
        {&DialogUnderTest::payloadLength, "256", "Please enter an integer between 1 and 255."},
        {&DialogUnderTest::payloadLength, "0", "Please enter an integer between 1 and 255."},
        {&DialogUnderTest::channel3, "39", nullptr},
        {&DialogUnderTest::payloadLength, "255", nullptr},
    };
    for (const DialogUnderTest& t : kDialogs)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(t.deliverable) + " " + std::to_string(t.*c.id) + " " + c.text);
            const itemharness::LoadedItem& item = itemharness::LoadedItem::Get(t.deliverable);
            // The host lives as long as the test, so without this the boxes of earlier rejected
            // cases would count towards this one.
            host.Clear();
            Block b = item.Defaults();
            const Block before = b;
            const int id = t.*c.id;
            const int result = Configure(item, b, [&](platform::Dialog& d) {
                d.Type(id, c.text);
                d.Click(IDOK);
                if (c.message) {
                    // A refused OK leaves the dialog open with the focus on the offending field,
                    // so the script has to cancel it. After an accepted OK it has already ended.
                    EXPECT_FALSE(d.IsEnded());
                    EXPECT_EQ(d.Controls().m_nFocus, id);
                    d.Click(IDCANCEL);
                }
            });
            if (c.message) {
                // ASSERT rather than EXPECT, because the next line reads the first box.
                ASSERT_EQ(host.Boxes().size(), 1u);
                EXPECT_EQ(host.Boxes()[0].text, c.message);
                EXPECT_EQ(result, IDCANCEL);
                // The refused OK must not have stored anything, not even the fields that were in
                // range.
                EXPECT_EQ(b, before);
            } else {
                EXPECT_TRUE(host.Boxes().empty());
                EXPECT_EQ(result, IDOK);
            }
        }
}

// The hidden skip box: Ctrl+Tab shows and hides it, a block that skips
// opens with it shown, and a hidden box keeps its value.
TEST_F(LowModulationDialogTest, CtrlTabTogglesTheSkipBox) {
    for (const DialogUnderTest& t : kDialogs) {
        SCOPED_TRACE(t.deliverable);
        const itemharness::LoadedItem& item = itemharness::LoadedItem::Get(t.deliverable);
        Block b = item.Defaults();
        Configure(item, b, [&t](platform::Dialog& d) {
            EXPECT_FALSE(d.Controls().IsVisible(t.skipBox));
            // Tab without Ctrl is not taken by the dialog's own key handling and leaves the box
            // hidden.
            EXPECT_FALSE(d.PressKey(platform::VK_TAB, 0));
            EXPECT_TRUE(d.PressKey(platform::VK_TAB, platform::KEY_CTRL));
            EXPECT_TRUE(d.Controls().IsVisible(t.skipBox));
            d.Click(t.skipBox);
            // Hidden again after the tick and before OK, so the 1 found in the block shows that
            // hiding does not clear the box.
            EXPECT_TRUE(d.PressKey(platform::VK_TAB, platform::KEY_CTRL));
            EXPECT_FALSE(d.Controls().IsVisible(t.skipBox));
            d.Click(IDOK);
        });
        EXPECT_EQ(t.skip(b), 1);
        // Opens the same block again, now with the skip flag at 1; the box shows without any key,
        // and the click takes the tick away.
        Configure(item, b, [&t](platform::Dialog& d) {
            EXPECT_TRUE(d.Controls().IsVisible(t.skipBox));
            EXPECT_EQ(d.Controls().GetCheck(t.skipBox), 1);
            d.Click(t.skipBox);
            d.Click(IDOK);
        });
        EXPECT_EQ(t.skip(b), 0);
    }
}

TEST_F(LowModulationDialogTest, FrequencyOffsetAndDriftStoresEveryField) {
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("LowCarrierWander");
    Block b = item.Defaults();
    Configure(item, b, [](platform::Dialog& d) {
        // The defaults are read before anything is typed over them.
        EXPECT_EQ(d.Controls().GetText(lcw::IDC_CHANNEL_2), "19");
        EXPECT_EQ(d.Controls().GetText(lcw::IDC_DRIFT_UPP), "50");
        d.Type(lcw::IDC_CHANNEL_1, "5");
        d.Type(lcw::IDC_CHANNEL_2, "6");
        d.Type(lcw::IDC_CHANNEL_3, "7");
        d.Type(lcw::IDC_PAYLOAD_LENGTH, "100");
        d.Type(lcw::IDC_BURSTS, "12");
        // The limits move outwards by 1 from one pair to the next, so that the loop below can
        // compute them and a swapped pair would show. For the drift at index 2 it expects -1.5 - 2
        // = -3.5 and 1.5 + 2 = 3.5.
        d.Type(lcw::IDC_ACCURACY_LOW, "-1.5");
        d.Type(lcw::IDC_ACCURACY_UPP, "1.5");
        d.Type(lcw::IDC_OFFSET_LOW, "-2.5");
        d.Type(lcw::IDC_OFFSET_UPP, "2.5");
        d.Type(lcw::IDC_DRIFT_LOW, "-3.5");
        d.Type(lcw::IDC_DRIFT_UPP, "3.5");
        d.Type(lcw::IDC_DRIFT_RATE_LOW, "-4.5");
        d.Type(lcw::IDC_DRIFT_RATE_UPP, "4.5");
        d.Type(lcw::IDC_INITIAL_DRIFT_LOW, "-5.5");
        d.Type(lcw::IDC_INITIAL_DRIFT_UPP, "5.5");
        // 45 characters: the field keeps 39.
        d.Type(lcw::IDC_DESCRIPTION, "123456789012345678901234567890123456789012345");
        d.Click(lcw::IDC_TC_NAME);
        d.Click(IDOK);
    });
    const auto& p = *reinterpret_cast<const LowCarrierWanderParam*>(b.data());
    EXPECT_EQ(p.adwTxFrequency[0], 5u);
    EXPECT_EQ(p.adwTxFrequency[1], 6u);
    EXPECT_EQ(p.adwTxFrequency[2], 7u);
    EXPECT_EQ(p.dwPayloadLength, 100u);
    EXPECT_EQ(p.dwBursts, 12u);
    for (int r = 0; r < RESULT_COUNT; ++r) {
        EXPECT_EQ(p.aLimit[r].dLow, -1.5 - r) << r;
        EXPECT_EQ(p.aLimit[r].dUpp, 1.5 + r) << r;
    }
    // Reading it as a string also needs the terminator in place after the 39 characters.
    EXPECT_EQ(std::string(p.szDescription), "123456789012345678901234567890123456789");
    EXPECT_EQ(p.bTcName, 1);
    // The box was never shown here, and OK leaves its value at 0.
    EXPECT_EQ(p.bSkipTest, 0);
}

TEST_F(LowModulationDialogTest, ModulationCharacteristicsStoresEveryField) {
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("LowDeviation");
    Block b = item.Defaults();
    Configure(item, b, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().GetText(ld::IDC_LIMIT_F2), "185");
        EXPECT_EQ(d.Controls().GetText(ld::IDC_DELTA_LIMIT), "0.8");
        d.Type(ld::IDC_CHANNEL_1, "5");
        d.Type(ld::IDC_CHANNEL_2, "6");
        d.Type(ld::IDC_CHANNEL_3, "7");
        d.Type(ld::IDC_PAYLOAD_LENGTH, "100");
        d.Type(ld::IDC_BURSTS, "12");
        // Each number differs from the others in the dialog, so a control stored into the wrong
        // field fails the checks below.
        d.Type(ld::IDC_F1_LOW, "220.5");
        d.Type(ld::IDC_F1_UPP, "280.5");
        d.Type(ld::IDC_LIMIT_F2, "180");
        d.Type(ld::IDC_THRESHOLD, "99.5");
        d.Type(ld::IDC_DELTA_LIMIT, "0.75");
        d.Type(ld::IDC_DESCRIPTION, "modulation");
        d.Click(ld::IDC_TC_NAME);
        d.Click(IDOK);
    });
    const auto& p = *reinterpret_cast<const LowDeviationParam*>(b.data());
    EXPECT_EQ(p.adwTxFrequency[0], 5u);
    EXPECT_EQ(p.adwTxFrequency[1], 6u);
    EXPECT_EQ(p.adwTxFrequency[2], 7u);
    EXPECT_EQ(p.dwPayloadLength, 100u);
    EXPECT_EQ(p.dwBursts, 12u);
    // Exact comparison works because halves and quarters such as 220.5 and 0.75 have exact binary
    // values.
    EXPECT_EQ(p.dLimitF1Low, 220.5);
    EXPECT_EQ(p.dLimitF1Upp, 280.5);
    EXPECT_EQ(p.dLimitF2, 180.0);
    EXPECT_EQ(p.dThreshold, 99.5);
    EXPECT_EQ(p.dDeltaLimit, 0.75);
    EXPECT_EQ(std::string(p.szDescription), "modulation");
    EXPECT_EQ(p.bTcName, 1);
    EXPECT_EQ(p.bSkipTest, 0);
}

}  // namespace
}  // namespace lowenergytest
