// The audio THD item's configuration dialog with a scripted operator: the
// settings it stores, the harmonics it deselects above 20000 Hz, the limit
// in dB, the THD form that always stays set, partial numbers while typing,
// and the range checks that keep it open.
#include <gtest/gtest.h>

#include "items/audio/SoundHarmonics/SoundHarmonicsResources.h"
#include "platform/dialog.h"
#include "tests/itemharness/ItemTesting.h"
#include "tests/soundharmonics/SoundHarmonicsTesting.h"

namespace soundharmonicstest {
namespace {

using namespace soundharmonics;
using itemharness::Block;
using platform::Dialog;

// The fixture's configuration keeps the dialogs and message boxes of the whole test. Checks on
// Boxes() therefore cover each Configure call made so far, and a loop that expects one box per
// case needs a ScriptedConfiguration of its own.
struct SoundHarmonicsDialog : SoundHarmonicsTest {
    itemharness::ScriptedConfiguration configuration;

    // The dialog on the block with the operator's actions; its result.
    int Configure(Block& param, itemharness::ScriptedConfiguration::Script actions) {
        // The script is handed over before the dialog opens and has run by the time this call
        // returns, which is why the result can be read straight afterwards.
        configuration.Configure(item, param, std::move(actions));
        const auto dialogs = configuration.host.Dialogs();
        // The last dialog counts because a test may configure several blocks in turn. -1 stands
        // for no dialog at all and differs from both IDOK (1) and IDCANCEL (2), so a dialog that
        // failed to open cannot pass for a closed one.
        return dialogs.empty() ? -1 : dialogs.back().result;
    }
    // The harmonic check boxes d2 to d9 as a bit field.
    static uint32_t HarmonicBoxes(Dialog& d) {
        // Bit k - 2 belongs to dk, the layout of dwSelectedHarmonics, so the result can be
        // compared with the stored field: d2 is 0x01, d9 is 0x80 and all eight boxes give 0xFF.
        uint32_t bits = 0;
        for (int k = 2; k <= 9; ++k)
            if (d.Controls().GetCheck(HarmonicBox(k))) bits |= 1u << (k - 2);
        return bits;
    }
};

TEST_F(SoundHarmonicsDialog, OkStoresEverySettingAndClearsTheHarmonicsAboveTheTop) {
    Block param = Defaults();
    EXPECT_EQ(Configure(param,
                        [](Dialog& d) {
                            // The checks up to the first Type see the dialog as it was filled from
                            // the block. The dB text is derived from the percent limit: 20 *
                            // log10(0.1 / 100) = -60.
                            EXPECT_EQ(d.Controls().Caption(), "Audio THD Test Configuration (Secondary Channel)");
                            EXPECT_EQ(d.Controls().GetText(IDC_FREQUENCY), "1000");
                            EXPECT_EQ(d.Controls().GetText(IDC_LIMIT_PERCENT), "0.1");
                            EXPECT_EQ(d.Controls().GetText(IDC_LIMIT_DB), "-60");
                            EXPECT_FALSE(d.Controls().IsEnabled(IDC_LIMIT_DB));
                            EXPECT_EQ(d.Controls().GetCheck(IDC_AC), 1);
                            EXPECT_EQ(HarmonicBoxes(d), 0xFFu);
                            d.Type(IDC_VOLTAGE, "2.5");
                            d.Type(IDC_FREQUENCY, "2500");
                            d.Click(IDC_DC);
                            // The percent form is already set in the default block, so this click
                            // adds the dB form to it; together with the graphic, three bits are
                            // stored below.
                            d.Click(IDC_THD_DB);
                            d.Click(IDC_GRAPHICS);
                            d.Type(IDC_LIMIT_PERCENT, "1");
                            d.Type(IDC_DESCRIPTION, "Left earpiece");
                            d.Click(IDC_OK);
                        }),
              IDOK);
    const SoundHarmonicsParam& p = P(param);
    EXPECT_EQ(p.dVoltage, 2.5);
    EXPECT_EQ(p.dFrequency, 2500.0);
    EXPECT_EQ(p.dwCoupling, 1u);
    EXPECT_EQ(p.dwSelectedTests, kShowThdDb | kShowThdPercent | kShowBarGraphic);
    // d9 (22500 Hz) cleared at OK, d8 (exactly 20000 Hz) kept.
    EXPECT_EQ(p.dwSelectedHarmonics, 127u);
    EXPECT_EQ(p.dThdLimit, 1.0);
    EXPECT_STREQ(p.szDescription, "Left earpiece");
    EXPECT_TRUE(configuration.Boxes().empty());
}

TEST_F(SoundHarmonicsDialog, TheBitFieldsAreMadeOfTheCheckBoxesAlone) {
    Block param = Defaults();
    // The block is given bits that belong to no check box: 0xF0 beside the dB form, 0xF00 above
    // d9's bit 7, and a coupling that is neither 0 nor 1. The dialog shows that coupling as DC.
    P(param).dwSelectedTests = 0xF0 | kShowThdDb;
    P(param).dwSelectedHarmonics = 0xF00 | 0x01;
    P(param).dwCoupling = 7;
    EXPECT_EQ(Configure(param,
                        [](Dialog& d) {
                            EXPECT_EQ(d.Controls().GetCheck(IDC_DC), 1);
                            EXPECT_EQ(d.Controls().GetCheck(IDC_THD_PERCENT), 0);
                            EXPECT_EQ(d.Controls().GetCheck(IDC_THD_DB), 1);
                            d.Click(IDC_OK);
                        }),
              IDOK);
    // OK builds the fields anew from the boxes instead of merging them into the old values, so the
    // extra bits are gone and the coupling 7 has become 1 although the script changed nothing.
    EXPECT_EQ(P(param).dwSelectedTests, kShowThdDb);
    EXPECT_EQ(P(param).dwSelectedHarmonics, 0x01u);
    EXPECT_EQ(P(param).dwCoupling, 1u);
}

TEST_F(SoundHarmonicsDialog, HarmonicsAboveTwentyKilohertzAreDeselected) {
    struct Case {
        const char* name;
        double blockFrequency;
        const char* typed;     // null: the block's frequency stays
        bool clickHarmonic;    // a click on d2 before OK
        // The boxes are compared once before OK and the block once after it, which tells whether a
        // harmonic was cleared at the start, by a click or not until OK.
        uint32_t boxesBeforeOk;
        uint32_t stored;
    };
    // A harmonic stays while k * f is at most 20000 Hz. At 10000 Hz d2 lies on the limit and d3 at
    // 30000 Hz goes, leaving 0x01; at 5000 Hz d2 to d4 stay, giving 0x07.
    const Case cases[] = {
        {"1000 Hz keeps all", 1000.0, nullptr, false, 0xFF, 0xFF},
        // Typing alone leaves the boxes; OK clears them.
        {"2500 Hz typed", 1000.0, "2500", false, 0xFF, 0x7F},
        {"2500 Hz and a click", 1000.0, "2500", true, 0x7F, 0x7F},
        {"10000 Hz keeps d2", 1000.0, "10000", false, 0xFF, 0x01},
        // At the start, from the block's frequency: d4 at exactly 20000 Hz stays.
        {"5000 Hz at the start", 5000.0, nullptr, false, 0x07, 0x07},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Block param = Defaults();
        P(param).dFrequency = c.blockFrequency;
        EXPECT_EQ(Configure(param,
                            [&](Dialog& d) {
                                if (c.typed) d.Type(IDC_FREQUENCY, c.typed);
                                // Two clicks put d2 back as it was, so the one lasting difference
                                // is d9, cleared by the check that a click sets off: 9 * 2500 =
                                // 22500 Hz turns 0xFF into 0x7F.
                                if (c.clickHarmonic) {
                                    d.Click(HarmonicBox(2));   // d2 off, then the check
                                    d.Click(HarmonicBox(2));   // and on again
                                }
                                EXPECT_EQ(HarmonicBoxes(d), c.boxesBeforeOk);
                                d.Click(IDC_OK);
                            }),
                  IDOK);
        EXPECT_EQ(P(param).dwSelectedHarmonics, c.stored);
    }
}

TEST_F(SoundHarmonicsDialog, TheLimitIsShownInDbWhileItIsTyped) {
    Block param = Defaults();
    Configure(param, [](Dialog& d) {
        // The order matters: 12.5 comes last, and its -18.06 dB is the text that the partial
        // numbers below must leave alone. The first element names std::pair because the element
        // type of the list cannot be deduced from bare braces.
        for (const auto& [percent, db] : {std::pair{"0.1", "-60"}, {"1", "-40"}, {"100", "0"}, {"12.5", "-18.0617997398389"}}) {
            d.Type(IDC_LIMIT_PERCENT, percent);
            EXPECT_EQ(d.Controls().GetText(IDC_LIMIT_DB), db) << percent;
        }
        // Numbers on their way, and 0, leave the dB limit as it was.
        for (const char* partial : {"", "-", "12.", "0", "0.0"}) {
            d.Type(IDC_LIMIT_PERCENT, partial);
            EXPECT_EQ(d.Controls().GetText(IDC_LIMIT_DB), "-18.0617997398389") << partial;
        }
        // The frequency passes through partial texts too. None of them may raise a message while
        // the operator is typing, which the empty Boxes() after the dialog confirms for both
        // fields.
        for (const char* partial : {"", "-", "12."}) d.Type(IDC_FREQUENCY, partial);
        d.Click(IDCANCEL);
    });
    EXPECT_TRUE(configuration.Boxes().empty());
    // Cancel leaves the block alone: the limit is still the default 0.1, although several other
    // values were typed.
    EXPECT_EQ(P(param).dThdLimit, 0.1);
}

TEST_F(SoundHarmonicsDialog, OneThdFormAlwaysStaysSet) {
    Block param = Defaults();
    Configure(param, [](Dialog& d) {
        // The clicks below are traced from percent set and dB clear. A failed ASSERT leaves only
        // this script, not the test body around it.
        ASSERT_EQ(d.Controls().GetCheck(IDC_THD_PERCENT), 1);
        ASSERT_EQ(d.Controls().GetCheck(IDC_THD_DB), 0);
        // Clearing the one form that is set makes the dialog set the other, here and again in the
        // opposite direction with the next click.
        d.Click(IDC_THD_PERCENT);
        EXPECT_EQ(d.Controls().GetCheck(IDC_THD_PERCENT), 0);
        EXPECT_EQ(d.Controls().GetCheck(IDC_THD_DB), 1);
        d.Click(IDC_THD_DB);
        EXPECT_EQ(d.Controls().GetCheck(IDC_THD_DB), 0);
        EXPECT_EQ(d.Controls().GetCheck(IDC_THD_PERCENT), 1);
        // With percent set, this click adds dB and takes nothing away, so OK stores both forms.
        // The rule is at least one form, not exactly one.
        d.Click(IDC_THD_DB);
        d.Click(IDC_OK);
    });
    EXPECT_EQ(P(param).dwSelectedTests, kShowThdDb | kShowThdPercent);
}

TEST_F(SoundHarmonicsDialog, ValuesOutOfRangeKeepTheDialogOpen) {
    struct Case {
        int control;
        const char* text;
        const char* message;
    };
    // Each case spoils a single field of a valid block, so exactly one message is due. The
    // description has 40 characters, one more than the 39 allowed.
    const Case cases[] = {
        {IDC_FREQUENCY, "15000", "Please enter a number between 20 and 10000."},
        {IDC_VOLTAGE, "5.5", "Please enter a number between 0 and 5."},
        {IDC_LIMIT_PERCENT, "0.0001", "Please enter a number between 0.001 and 100."},
        {IDC_DESCRIPTION, "A description of forty characters, long.", "Enter no more than 39 characters."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh configuration per case keeps the messages of earlier cases out of Boxes(), which
        // is compared as a whole list below.
        itemharness::ScriptedConfiguration scripted;
        Block param = Defaults();
        const Block before = param;
        bool stayedOpen = false;
        scripted.Configure(item, param, [&](Dialog& d) {
            d.Type(c.control, c.text);
            d.Click(IDC_OK);
            // This has to be read between the two clicks: after OK it shows whether the check held
            // the dialog, while after Cancel the dialog has ended in either case.
            stayedOpen = !d.IsEnded();
            d.Click(IDCANCEL);
        });
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(scripted.Boxes(), std::vector<std::string>{c.message});
        // The whole block is compared, so a refused OK may not have stored the other fields before
        // it came to the bad one.
        EXPECT_EQ(param, before);
    }
}

}  // namespace
}  // namespace soundharmonicstest
