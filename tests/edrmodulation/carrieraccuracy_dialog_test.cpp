// The carrier frequency stability and modulation accuracy item's
// configuration dialog with a scripted operator: OK, Cancel and the enabling
// of the channel and length edits.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracyBlocks.h"
#include "items/edr/HighrateCarrierAccuracy/HighrateCarrierAccuracyResources.h"
#include "platform/dialog.h"
#include "tests/edrmodulation/EdrTesting.h"

namespace edrtest {
namespace {

using namespace carrieraccuracy;
using itemharness::Block;

struct CarrierAccuracyDialogTest : EdrDialogFixture<HighrateCarrierAccuracyParam> {
    CarrierAccuracyDialogTest() : EdrDialogFixture("HighrateCarrierAccuracy") {}
};

TEST_F(CarrierAccuracyDialogTest, ChannelEditsFollowHoppingAndTestMode) {
    Block param = item.Defaults();
    Configure(param, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().Caption(), "EDR Carrier Frequency Stability and Modulation Accuracy");
        // Single frequency, loopback: all six.
        EXPECT_EQ(Enabled(d, IDC_TX_FREQUENCY), kAll3);
        EXPECT_EQ(Enabled(d, IDC_RX_FREQUENCY), kAll3);
        // Entry 0 is the TX test, which has no receive channel to set, so only the TX edits stay
        // enabled.
        d.Select(IDC_SCENARIO, 0);
        EXPECT_EQ(Enabled(d, IDC_TX_FREQUENCY), kAll3);
        EXPECT_EQ(Enabled(d, IDC_RX_FREQUENCY), kNone3);
        // Entry 0 is the Europe/USA hopping scheme. It disables both rows whatever the test mode,
        // so going back to loopback in the next step must not enable the RX edits.
        d.Select(IDC_HOPPING, 0);
        EXPECT_EQ(Enabled(d, IDC_TX_FREQUENCY), kNone3);
        EXPECT_EQ(Enabled(d, IDC_RX_FREQUENCY), kNone3);
        d.Select(IDC_SCENARIO, 1);
        EXPECT_EQ(Enabled(d, IDC_TX_FREQUENCY), kNone3);
        EXPECT_EQ(Enabled(d, IDC_RX_FREQUENCY), kNone3);
        // Loopback is still chosen, so the RX edits return: their state follows from both lists
        // together, not from the one changed last.
        d.Select(IDC_HOPPING, 1);
        EXPECT_EQ(Enabled(d, IDC_RX_FREQUENCY), kAll3);
        d.Click(IDCANCEL);
    });
    // The expectations above live in the queued actions; without this count the test would pass if
    // no dialog had opened.
    ASSERT_EQ(host.Dialogs().size(), 1u);
}

TEST_F(CarrierAccuracyDialogTest, EachLengthEditFollowsItsPacketType) {
    Block param = item.Defaults();
    Configure(param, [](platform::Dialog& d) {
        // The defaults select the types at indices 2 and 5, 2-DH5 and 3-DH5, so just their length
        // edits start enabled.
        EXPECT_EQ(Enabled(d, IDC_LENGTH), (std::vector<bool>{false, false, true, false, false, true}));
        // A click toggles the box: type 5 goes from selected to clear, type 0 the other way.
        d.Click(IDC_SELECTED[5]);
        EXPECT_FALSE(d.Controls().IsEnabled(IDC_LENGTH[5]));
        d.Click(IDC_SELECTED[0]);
        EXPECT_TRUE(d.Controls().IsEnabled(IDC_LENGTH[0]));
        d.Type(IDC_LENGTH[0], "27");
        d.Click(IDOK);
    });
    EXPECT_EQ(host.Dialogs()[0].result, IDOK);
    EXPECT_EQ(P(param).abSelected[0], 1);
    EXPECT_EQ(P(param).abSelected[5], 0);
    // The block keeps the lengths in another order than the packet types, so the index has to go
    // through kLengthSlot; type 2, for example, has slot 5.
    EXPECT_EQ(P(param).adwLength[kLengthSlot[0]], 27u);
}

TEST_F(CarrierAccuracyDialogTest, OkStoresEveryEditedFieldWithoutRangeChecks) {
    Block param = item.Defaults();
    Configure(param, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().GetText(IDC_LENGTH[2]), "656");
        EXPECT_EQ(d.Controls().GetText(IDC_8DPSK_RMS), "0.13");
        d.Type(IDC_LENGTH[2], "5000");   // beyond any payload: taken as typed
        // Above 78, the highest channel of the band, and still stored.
        d.Type(IDC_TX_FREQUENCY[1], "120");
        d.Type(IDC_RX_FREQUENCY[2], "5");
        d.Type(IDC_TX_LEVEL, "-32.5");
        d.Type(IDC_BURSTS, "20");
        d.Type(IDC_OMEGA_IO_LOW, "-60");
        d.Type(IDC_OMEGA_O_HIGH, "12.5");
        d.Type(IDC_DQPSK_99_DEVM, "0.28");
        d.Type(IDC_8DPSK_99_THRESHOLD, "98.5");
        d.Type(IDC_8DPSK_PEAK, "0.3");
        d.Type(IDC_DESCRIPTION, "A description longer than the forty bytes it has");
        d.Click(IDOK);
    });
    const HighrateCarrierAccuracyParam& p = P(param);
    // 2-DH5 is type 2 but has the last slot: 208 + 4 * 5 = 228.
    EXPECT_EQ(p.adwLength[5], 5000u);   // at offset 228
    EXPECT_EQ(p.adwTxFrequency[1], 120u);
    EXPECT_EQ(p.adwRxFrequency[2], 5u);
    EXPECT_EQ(p.dTxLevel, -32.5);
    EXPECT_EQ(p.dwBursts, 20u);
    EXPECT_EQ(p.dOmegaIOLow, -60.0);
    EXPECT_EQ(p.dOmegaOHigh, 12.5);
    EXPECT_EQ(p.dqpsk.d99Devm, 0.28);
    EXPECT_EQ(p.eightDpsk.d99Threshold, 98.5);
    EXPECT_EQ(p.eightDpsk.dPeak, 0.3);
    // 39 characters and the terminating zero fill the forty bytes; the rest of the typed text is
    // cut off.
    EXPECT_STREQ(p.szDescription, "A description longer than the forty byt");
    EXPECT_STREQ(item.Item().GetDescription(param.data()), "A description longer than the forty byt");
}

TEST_F(CarrierAccuracyDialogTest, CancelLeavesEveryByte) {
    Block param = item.Defaults();
    // Byte 6 lies between the six selection bytes and the integer at offset 8, byte 61 between the
    // end of the description at 60 and the double at 64.
    param[6] = 0x5A;   // padding keeps what it holds, through OK as well
    param[61] = 0xA5;
    const Block before = param;
    Configure(param, [](platform::Dialog& d) {
        d.Select(IDC_HOPPING, 0);
        d.Click(IDC_SELECTED[1]);
        d.Type(IDC_LENGTH[1], "1");
        d.Type(IDC_DESCRIPTION, "changed");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(param, before);
    // OK without an edit takes the fields through their texts and back, and must give the same
    // bytes again.
    Configure(param, [](platform::Dialog& d) { d.Click(IDOK); });
    EXPECT_EQ(param, before);
}

}  // namespace
}  // namespace edrtest
