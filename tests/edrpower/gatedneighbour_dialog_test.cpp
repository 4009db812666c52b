// The gated adjacent channel power item's configuration dialog with a
// scripted operator: "Measure all channels" and its channels, the enabling
// of the channel edits, OK and Cancel.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourBlocks.h"
#include "items/edr/HighrateGatedNeighbour/HighrateGatedNeighbourResources.h"
#include "platform/dialog.h"
#include "tests/edrmodulation/EdrTesting.h"

namespace edrtest {
namespace {

using namespace gatedneighbour;
using itemharness::Block;

// Runs the dialog alone, without a harness or a tester. ConfigureTest works on the caller's block
// in place, so the tests read the outcome from the same block. The host is declared before the
// scope that points to it and so outlives it.
struct GatedNeighbourDialogTest : ::testing::Test {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope{&host};
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("HighrateGatedNeighbour");

    static HighrateGatedNeighbourParam& P(Block& b) { return *reinterpret_cast<HighrateGatedNeighbourParam*>(b.data()); }
    void Configure(Block& param, std::function<void(platform::Dialog&)> actions) {
        host.QueueDialog(std::move(actions));
        item.Item().ConfigureTest(param.data());
    }
    // Takes an array of exactly three ids, so a list of another length does not compile. Returning
    // all three states lets one comparison show which edit differs.
    static std::vector<bool> Enabled(platform::Dialog& d, const int (&ids)[3]) {
        std::vector<bool> enabled;
        for (int id : ids) enabled.push_back(d.Controls().IsEnabled(id));
        return enabled;
    }
};

// The parentheses matter: they mean three elements of one value, while braces would be read as a
// list of the elements themselves.
const std::vector<bool> kAll3(3, true);
const std::vector<bool> kNone3(3, false);

TEST_F(GatedNeighbourDialogTest, MeasureAllChannelsSetsTheSweepsChannels) {
    Block param = item.Defaults();
    // Gives 10, 20 and 30, none of which is a channel of the sweep, so the values read after the
    // tick must come from the tick.
    for (int c = 0; c < 3; ++c) P(param).adwTxFrequency[c] = static_cast<uint32_t>(10 * (c + 1));
    Configure(param, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().Caption(), "Bluetooth EDR Gated ACP");
        EXPECT_FALSE(d.Controls().IsEnabled(IDC_HOPPING));
        EXPECT_EQ(Enabled(d, IDC_TX_FREQUENCY), kAll3);
        EXPECT_EQ(Enabled(d, IDC_RX_FREQUENCY), kAll3);
        // Ticking overwrites the edits with 3, 39 and 75 for transmit and 78 for the first receive
        // channel, then locks them. The typed channels are not restored by unticking.
        d.Click(IDC_ALL_CHANNELS);
        EXPECT_EQ(d.Controls().GetText(IDC_TX_FREQUENCY[0]), "3");
        EXPECT_EQ(d.Controls().GetText(IDC_TX_FREQUENCY[1]), "39");
        EXPECT_EQ(d.Controls().GetText(IDC_TX_FREQUENCY[2]), "75");
        EXPECT_EQ(d.Controls().GetText(IDC_RX_FREQUENCY[0]), "78");
        EXPECT_EQ(Enabled(d, IDC_TX_FREQUENCY), kNone3);
        EXPECT_EQ(Enabled(d, IDC_RX_FREQUENCY), kNone3);
        // Unticking keeps the channels and enables the edits again.
        d.Click(IDC_ALL_CHANNELS);
        EXPECT_EQ(d.Controls().GetText(IDC_TX_FREQUENCY[1]), "39");
        EXPECT_EQ(Enabled(d, IDC_TX_FREQUENCY), kAll3);
        // Scenario 0 disables the receive edits by itself, so they stay grey even while "Measure
        // all channels" is off.
        d.Select(IDC_SCENARIO, 0);
        EXPECT_EQ(Enabled(d, IDC_RX_FREQUENCY), kNone3);
        // The third click leaves the box ticked for OK, this time with scenario 0 chosen.
        d.Click(IDC_ALL_CHANNELS);
        d.Click(IDOK);
    });
    const HighrateGatedNeighbourParam& p = P(param);
    EXPECT_EQ(p.bAllChannels, 1);
    EXPECT_EQ(p.nScenario, 0);
    // The hopping list was disabled all along; OK must keep its value.
    EXPECT_EQ(p.nHoppingScheme, 1);
    EXPECT_EQ(p.adwTxFrequency[0], 3u);
    EXPECT_EQ(p.adwTxFrequency[2], 75u);
    // Stored although the receive edits were grey: a disabled edit still delivers its text.
    EXPECT_EQ(p.adwRxFrequency[0], 78u);
}

TEST_F(GatedNeighbourDialogTest, OkKeepsTheFieldsAndCancelNone) {
    Block param = item.Defaults();
    Configure(param, [](platform::Dialog& d) {
        d.Select(IDC_PACKET_TYPE, 5);
        d.Click(IDC_GRAPHICS);
        d.Type(IDC_LIMIT_1, "-28.5");
        d.Type(IDC_LIMIT_2, "-21");
        d.Type(IDC_LIMIT_3, "-41");
        d.Type(IDC_LIMIT_EXCEPTIONS, "-2");
        d.Type(IDC_BURSTS, "25");
        // Fifty characters for a field that keeps 39 and the terminator, so the stored text ends
        // at the fourth 9.
        d.Type(IDC_DESCRIPTION, "12345678901234567890123456789012345678901234567890");
        d.Click(IDOK);
    });
    const HighrateGatedNeighbourParam& p = P(param);
    EXPECT_EQ(p.nPacketType, 5);
    EXPECT_EQ(p.bGraphics, 1);
    EXPECT_EQ(p.dLimit1, -28.5);
    EXPECT_EQ(p.dLimit2, -21.0);
    EXPECT_EQ(p.dLimit3, -41.0);
    EXPECT_EQ(p.nLimitExceptions, -2);
    EXPECT_EQ(p.dwBursts, 25u);
    EXPECT_STREQ(p.szDescription, "123456789012345678901234567890123456789");

    // The block now holds values other than the defaults, so a Cancel that reset the block would
    // be caught as well as one that stored the edits.
    Block before = param;
    Configure(param, [](platform::Dialog& d) {
        // The tick also rewrites the channel edits, so Cancel has to discard changes the operator
        // did not type.
        d.Click(IDC_ALL_CHANNELS);
        d.Type(IDC_LIMIT_1, "-5");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(param, before);
}

}  // namespace
}  // namespace edrtest
