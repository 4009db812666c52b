// The adjacent channel power item's configuration dialog with a scripted
// operator: OK and Cancel, the channels the walk fixes, the enabling rules
// and the sweep-time chooser.
#include <gtest/gtest.h>

#include <cstring>

#include "items/br/NeighbourLeak/NeighbourLeakResources.h"
#include "platform/dialog.h"
#include "tests/neighbourleak/NeighbourLeakTesting.h"

namespace neighbourleaktest {
namespace {

using namespace neighbourleak;
using itemharness::Block;

constexpr int kTxEdits[] = {IDC_TX_FREQUENCY_1, IDC_TX_FREQUENCY_2, IDC_TX_FREQUENCY_3};
constexpr int kRxEdits[] = {IDC_RX_FREQUENCY_1, IDC_RX_FREQUENCY_2, IDC_RX_FREQUENCY_3};

struct NeighbourLeakDialogTest : NeighbourLeakTest {
    platform::RecordingRunHost host;
    // The scope holds the host's address, so it is declared after the host: members are destroyed
    // in reverse order, and the scope goes first.
    platform::ScopedRunHost scope{&host};

    // Runs the configuration dialog on the block with the operator's actions.
    void Configure(Block& param, std::function<void(platform::Dialog&)> actions) {
        // The actions are queued before ConfigureTest, which runs the dialog to its end and writes
        // an accepted result straight into the caller's block.
        host.QueueDialog(std::move(actions));
        item.Item().ConfigureTest(param.data());
    }
    // The reference to an array of exactly three ids makes a list of another length a compile
    // error instead of a read past its end.
    static std::vector<bool> Enabled(platform::Dialog& d, const int (&ids)[3]) {
        return {d.Controls().IsEnabled(ids[0]), d.Controls().IsEnabled(ids[1]), d.Controls().IsEnabled(ids[2])};
    }
    static std::vector<std::string> Texts(platform::Dialog& d, const int (&ids)[3]) {
        return {d.Controls().GetText(ids[0]).str(), d.Controls().GetText(ids[1]).str(), d.Controls().GetText(ids[2]).str()};
    }
};

const std::vector<bool> kAll{true, true, true};
const std::vector<bool> kNone{false, false, false};

TEST_F(NeighbourLeakDialogTest, OkStoresEveryFieldTheOperatorEdits) {
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().Caption(), "Bluetooth Spectrum ACP");
        EXPECT_EQ(d.Controls().GetCurSel(IDC_SCENARIO), 1);
        EXPECT_EQ(d.Controls().GetCurSel(IDC_HOPPING), 1);
        EXPECT_EQ(d.Controls().GetText(IDC_PACKET_TYPE), "DH1 ( 27 byte )");
        EXPECT_EQ(d.Controls().GetText(IDC_SWEEP_CHOICE), "100");
        EXPECT_EQ(d.Controls().GetText(IDC_TX_LEVEL), "-40");
        EXPECT_EQ(Enabled(d, kTxEdits), kAll);
        EXPECT_EQ(Enabled(d, kRxEdits), kAll);
        // Select takes the index in the list, which is also the stored value: entry 2 of the
        // packet types comes back as nPacketType 2.
        d.Select(IDC_HOPPING, 0);
        d.Select(IDC_PACKET_TYPE, 2);
        // The edits are numbered from 1 and the arrays from 0, so the second transmit edit lands
        // in adwTxFrequency[1].
        d.Type(IDC_TX_FREQUENCY_2, "40");
        d.Type(IDC_RX_FREQUENCY_3, "12");
        d.Type(IDC_TX_LEVEL, "-32.5");
        d.Type(IDC_BURSTS, "50");
        d.Type(IDC_LIMIT_2, "-18.5");
        d.Type(IDC_LIMIT_3, "-41");
        d.Type(IDC_LIMIT_EXCEPTIONS, "-1");
        d.Type(IDC_DESCRIPTION, "A description longer than the forty bytes it has");
        d.Click(IDC_GRAPHICS);
        d.Click(IDOK);
    });
    ASSERT_EQ(host.Dialogs().size(), 1u);
    EXPECT_EQ(host.Dialogs()[0].result, IDOK);
    const NeighbourLeakParam& p = P(param);
    EXPECT_EQ(p.nHoppingScheme, 0);
    EXPECT_EQ(p.nPacketType, 2);
    EXPECT_EQ(p.nScenario, 1);
    EXPECT_EQ(p.adwTxFrequency[1], 40u);
    EXPECT_EQ(p.adwRxFrequency[2], 12u);
    EXPECT_EQ(p.dTxLevel, -32.5);
    EXPECT_EQ(p.dwBursts, 50u);
    EXPECT_EQ(p.dLimitChannels2, -18.5);
    EXPECT_EQ(p.dLimitChannels3, -41.0);
    EXPECT_EQ(p.nLimitExceptions, -1);
    EXPECT_EQ(p.bGraphicsSelected, 1);
    EXPECT_EQ(p.bAllChannels, 0);
    // The text is cut to 39 characters, which with the terminating zero fill the forty bytes.
    EXPECT_STREQ(p.szDescription, "A description longer than the forty byt");
    EXPECT_EQ(p.dwSweepTime, 100u);
}

TEST_F(NeighbourLeakDialogTest, MeasureAllChannelsFixesTheWalksChannels) {
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) {
        // The default channels equal the walk's, so without another value in each edit first the
        // checks below would pass even if the click wrote nothing.
        for (int id : {IDC_TX_FREQUENCY_1, IDC_RX_FREQUENCY_1, IDC_TX_FREQUENCY_2, IDC_RX_FREQUENCY_2,
                       IDC_TX_FREQUENCY_3, IDC_RX_FREQUENCY_3})
            d.Type(id, "20");
        d.Click(IDC_ALL_CHANNELS);
        EXPECT_EQ(Texts(d, kTxEdits), (std::vector<std::string>{"3", "39", "75"}));
        EXPECT_EQ(Texts(d, kRxEdits), (std::vector<std::string>{"78", "0", "0"}));
        EXPECT_EQ(Enabled(d, kTxEdits), kNone);
        EXPECT_EQ(Enabled(d, kRxEdits), kNone);
        // Clearing it gives the edits back with those values.
        d.Click(IDC_ALL_CHANNELS);
        EXPECT_EQ(Enabled(d, kTxEdits), kAll);
        EXPECT_EQ(Enabled(d, kRxEdits), kAll);
        EXPECT_EQ(Texts(d, kTxEdits), (std::vector<std::string>{"3", "39", "75"}));
        d.Click(IDC_ALL_CHANNELS);
        d.Click(IDOK);
    });
    EXPECT_EQ(P(param).bAllChannels, 1);
    EXPECT_EQ(P(param).adwTxFrequency[1], 39u);
    EXPECT_EQ(P(param).adwRxFrequency[0], 78u);
}

TEST_F(NeighbourLeakDialogTest, TxTestDisablesTheReceiveChannels) {
    Block param = Defaults();
    P(param).nScenario = 0;
    Configure(param, [](platform::Dialog& d) {
        EXPECT_EQ(Enabled(d, kTxEdits), kAll);
        EXPECT_EQ(Enabled(d, kRxEdits), kNone);
        // Setting and clearing the walk must not hand back all six edits: in the Tx test the
        // receive edits stay disabled by the scenario once the walk lets go of them.
        d.Click(IDC_ALL_CHANNELS);
        d.Click(IDC_ALL_CHANNELS);
        EXPECT_EQ(Enabled(d, kRxEdits), kNone);
        d.Select(IDC_SCENARIO, 1);
        EXPECT_EQ(Enabled(d, kRxEdits), kAll);
        d.Select(IDC_SCENARIO, 0);
        EXPECT_EQ(Enabled(d, kRxEdits), kNone);
        d.Click(IDOK);
    });
    EXPECT_EQ(P(param).nScenario, 0);
}

TEST_F(NeighbourLeakDialogTest, TheSweepTimeIsChosenOrTypedFreely) {
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) {
        // Entry 3 is the text 10, and choosing it also fills the edit, which holds the value that
        // is stored.
        d.Select(IDC_SWEEP_CHOICE, 3);
        EXPECT_EQ(d.Controls().GetText(IDC_SWEEP_TIME), "10");
        EXPECT_EQ(d.Controls().GetText(IDC_SWEEP_CHOICE), "10");
        d.Type(IDC_SWEEP_TIME, "30");
        d.Click(IDOK);
        // The exchange of OK shows the chooser's last entry for a time it lacks.
        EXPECT_EQ(d.Controls().GetText(IDC_SWEEP_CHOICE), "100");
    });
    // The edit decides, not the chooser: OK leaves 100 showing in the chooser and still stores the
    // typed 30.
    EXPECT_EQ(P(param).dwSweepTime, 30u);
}

TEST_F(NeighbourLeakDialogTest, BadNumbersAreRefusedAndKeepTheDialogOpen) {
    Block param = Defaults();
    const Block before = param;
    Configure(param, [&](platform::Dialog& d) {
        d.Type(IDC_TX_LEVEL, "loud");
        // A valid change beside the bad one. It must survive the refusals in the edit, yet stay
        // out of the block when the dialog is cancelled.
        d.Type(IDC_TX_FREQUENCY_1, "12");
        d.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        // A click on the walk while a field is wrong leaves the box and the channels.
        d.Click(IDC_ALL_CHANNELS);
        EXPECT_EQ(d.Controls().GetCheck(IDC_ALL_CHANNELS), 0);
        EXPECT_EQ(d.Controls().GetText(IDC_TX_FREQUENCY_1), "12");
        // The level is put right so that the burst count is the only wrong field left for the next
        // OK.
        d.Type(IDC_TX_LEVEL, "-30");
        d.Type(IDC_BURSTS, "-5");
        d.Click(IDOK);
        EXPECT_FALSE(d.IsEnded());
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(param, before);
    // One box for each refused action, in order: OK with a level of loud, the click on the walk
    // with the same level, then OK with -5 bursts.
    ASSERT_EQ(host.Boxes().size(), 3u);
    EXPECT_EQ(host.Boxes()[0].text, "Please enter a number.");
    EXPECT_EQ(host.Boxes()[1].text, "Please enter a number.");
    EXPECT_EQ(host.Boxes()[2].text, "Please enter a positive integer.");
}

TEST_F(NeighbourLeakDialogTest, CancelLeavesEveryByte) {
    Block param = Defaults();
    // Nonzero marks in two fields the dialog has no edit for; a block cleared or rebuilt by the
    // dialog would lose them.
    P(param).dwCounterCenter = 44;
    P(param).nReserved = 9;
    const Block before = param;
    Configure(param, [](platform::Dialog& d) {
        d.Select(IDC_SCENARIO, 0);
        d.Click(IDC_ALL_CHANNELS);
        d.Type(IDC_DESCRIPTION, "changed");
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(param, before);
    // OK keeps what the dialog does not edit.
    Configure(param, [](platform::Dialog& d) { d.Click(IDOK); });
    // The block can be used again because Cancel left it equal to the copy. The comparison covers
    // the editable fields too: loaded into the controls and read back, they must give the same
    // bytes.
    EXPECT_EQ(param, before);
}

}  // namespace
}  // namespace neighbourleaktest
