// The configuration dialogs of the low-energy receiver items with a
// scripted operator: the attenuation message and the red hint that follow
// the level field, the dirty transmitter's single values in their own
// dialog (reaching the block only with the configuration dialog's OK), and
// the number of packets that a random count leaves nothing to say.
#include <gtest/gtest.h>

#include <functional>

#include "items/lowenergy/LeCommon/DirtySinglesDialog.h"
#include "items/lowenergy/LowSoundness/LowSoundnessResources.h"
#include "items/lowenergy/LowThreshold/LowThresholdResources.h"
#include "platform/dialog.h"
#include "tests/lowenergy/LowEnergyTesting.h"

namespace lowenergytest {
namespace {

using itemharness::Block;
namespace lt = lowthreshold;
namespace ls = lowsoundness;
using Script = std::function<void(platform::Dialog&)>;

std::string BelowMessage(const char* dB) {
    return std::string("The choosen TX Level is ") + dB +
           "dB lower than -90dBm.\nPlease use an external attenuation and configure it in the\n'Bluetooth Low Energy "
           "Connection Setup' testitem.\nsee 'attenuation Out (dB): " +
           dB + "'";
}
std::string Hint(const char* dB) {
    return std::string("make sure an attenuation value of\n'") + dB + "db' is set in 'Connection Setup'";
}

struct LowReceiverDialogTest : LowEnergyTest {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};

    // The configuration dialog, then the dialogs it opens, each worked by its script.
    int Configure(const itemharness::LoadedItem& item, Block& param, Script actions, std::vector<Script> then = {}) {
        host.QueueDialog(std::move(actions));
        for (Script& s : then) host.QueueDialog(std::move(s));
        item.Item().ConfigureTest(param.data());
        // The configuration dialog closes last.
        return host.Dialogs().back().result;
    }
    std::vector<std::string> Texts() { return BoxTexts(host); }
};

// Leaving the level below -90 dBm tells once what attenuation is needed;
// the red hint says it for as long as the level stays below.
TEST_F(LowReceiverDialogTest, TheLevelBelowTheGeneratorsRangeAsksForAnAttenuation) {
    Block b = threshold.Defaults();
    Configure(threshold, b, [this](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), "Bluetooth LE - Receiver Sensitivity - Configuration");
        EXPECT_EQ(c.GetText(lt::IDC_TX_LEVEL), "-70");
        EXPECT_FALSE(c.IsVisible(lt::IDC_ATTENUATION_HINT));
        EXPECT_EQ(c.TextColour(lt::IDC_ATTENUATION_HINT), RGB(255, 0, 0));
        EXPECT_FALSE(c.TextColour(lt::IDC_TX_LEVEL).has_value());

        d.Type(lt::IDC_TX_LEVEL, "-95.0");
        d.Leave(lt::IDC_TX_LEVEL);
        EXPECT_EQ(Texts(), std::vector<std::string>{BelowMessage("5.0")});
        EXPECT_TRUE(c.IsVisible(lt::IDC_ATTENUATION_HINT));
        EXPECT_EQ(c.GetText(lt::IDC_ATTENUATION_HINT), Hint("5.0"));

        d.Type(lt::IDC_TX_LEVEL, "-96.0");
        d.Leave(lt::IDC_TX_LEVEL);
        EXPECT_EQ(Texts().size(), 1u);
        EXPECT_EQ(c.GetText(lt::IDC_ATTENUATION_HINT), Hint("6.0"));

        d.Type(lt::IDC_TX_LEVEL, "-90");
        d.Leave(lt::IDC_TX_LEVEL);
        EXPECT_EQ(Texts().size(), 1u);
        EXPECT_FALSE(c.IsVisible(lt::IDC_ATTENUATION_HINT));

        // Out of range: the range message alone, the hint as it was.
        d.Type(lt::IDC_TX_LEVEL, "-120.0");
        d.Leave(lt::IDC_TX_LEVEL);
        EXPECT_EQ(Texts().size(), 2u);
        EXPECT_EQ(Texts().back(), "Please enter a number between -110 and 0.");

        d.Type(lt::IDC_TX_LEVEL, "-100");
        d.Click(IDOK);
    });
    EXPECT_EQ(ThresholdParam(b).dTxLevel, -100.0);
    EXPECT_EQ(Texts().size(), 2u);
}

// "change single values" only while the dirty transmitter uses them; the
// values there take their ranges and reach the block with OK only.
TEST_F(LowReceiverDialogTest, SingleValuesAreEditedInTheirOwnDialog) {
    Block b = threshold.Defaults();
    const Block before = b;
    const int cancelled = Configure(
        threshold, b,
        [](platform::Dialog& d) {
            platform::DialogControls& c = d.Controls();
            EXPECT_EQ(c.GetCurSel(lt::IDC_DIRTY_TRANS), 1);
            EXPECT_FALSE(c.IsEnabled(lt::IDC_SINGLE_VALUES));
            d.Select(lt::IDC_DIRTY_TRANS, 2);
            EXPECT_TRUE(c.IsEnabled(lt::IDC_SINGLE_VALUES));
            d.Select(lt::IDC_DIRTY_TRANS, 0);
            EXPECT_FALSE(c.IsEnabled(lt::IDC_SINGLE_VALUES));
            d.Select(lt::IDC_DIRTY_TRANS, 2);
            d.Click(lt::IDC_SINGLE_VALUES);
            d.Click(IDCANCEL);
        },
        {[this](platform::Dialog& single) {
            platform::DialogControls& c = single.Controls();
            EXPECT_EQ(c.Caption(), "Bluetooth LE - RS - Dirty TX - change single values");
            EXPECT_EQ(c.GetText(lowenergy::IDC_SINGLES_MODULATION_INDEX), "0.5");
            single.Type(lowenergy::IDC_SINGLES_MODULATION_INDEX, "0.7");
            single.Click(IDOK);
            EXPECT_FALSE(single.IsEnded());
            EXPECT_EQ(Texts(), std::vector<std::string>{"Please enter a number between 0.4 and 0.6."});
            single.Type(lowenergy::IDC_SINGLES_MODULATION_INDEX, "0.45");
            single.Select(lowenergy::IDC_SINGLES_DRIFT, 1);
            single.Type(lowenergy::IDC_SINGLES_SYMBOL_ERROR, "-12.5");
            single.Type(lowenergy::IDC_SINGLES_FREQUENCY_OFFSET, "100");
            single.Click(IDOK);
            EXPECT_TRUE(single.IsEnded());
        }});
    EXPECT_EQ(cancelled, IDCANCEL);
    EXPECT_EQ(b, before);

    Configure(
        threshold, b,
        [](platform::Dialog& d) {
            d.Select(lt::IDC_DIRTY_TRANS, 2);
            d.Click(lt::IDC_SINGLE_VALUES);
            d.Click(IDOK);
        },
        {[](platform::Dialog& single) {
            single.Type(lowenergy::IDC_SINGLES_MODULATION_INDEX, "0.45");
            single.Select(lowenergy::IDC_SINGLES_DRIFT, 1);
            single.Type(lowenergy::IDC_SINGLES_FREQUENCY_OFFSET, "-250");
            single.Click(IDOK);
        }});
    const LowThresholdParam& p = ThresholdParam(b);
    EXPECT_EQ(p.nDirtyTrans, 2);
    EXPECT_EQ(p.nDtDriftSingle, 1);
    EXPECT_EQ(p.dDtModulationIndexSingle, 0.45);
    EXPECT_EQ(p.dDtFrequencyOffsetSingle, -250.0);
    EXPECT_EQ(p.dDtSymbolErrorSingle, 0.0);
}

TEST_F(LowReceiverDialogTest, ARandomNumberOfPacketsLeavesThePacketsFieldNothingToSay) {
    Block b = soundness.Defaults();
    Configure(soundness, b, [this](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), "Bluetooth LE - Report Integrity - Configuration");
        EXPECT_EQ(c.GetText(ls::IDC_TC_NAME), "Show name of test item ");
        EXPECT_TRUE(c.IsEnabled(ls::IDC_BURSTS));
        d.Select(ls::IDC_BURST_TYPE, 1);
        EXPECT_FALSE(c.IsEnabled(ls::IDC_BURSTS));
        d.Select(ls::IDC_BURST_TYPE, 0);
        EXPECT_TRUE(c.IsEnabled(ls::IDC_BURSTS));
        d.Select(ls::IDC_BURST_TYPE, 1);
        // The generator reaches no lower without an attenuation.
        d.Type(ls::IDC_TX_LEVEL, "-95.0");
        d.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(Texts(), std::vector<std::string>{"Please enter a number between -90 and 0."});
        d.Type(ls::IDC_TX_LEVEL, "-90");
        d.Type(ls::IDC_LIMIT_PER_LOW, "40.5");
        d.Click(IDOK);
    });
    const LowSoundnessParam& p = SoundnessParam(b);
    EXPECT_EQ(p.nBurstType, 1);
    EXPECT_EQ(p.dTxLevel, -90.0);
    EXPECT_EQ(p.dLimitPerLow, 40.5);
    EXPECT_EQ(p.dwBursts, 1500u);
}

}  // namespace
}  // namespace lowenergytest
