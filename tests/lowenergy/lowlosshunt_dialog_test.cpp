// The low-energy PER search's configuration dialogs with a scripted
// operator: the radio buttons and the channel fields they enable, the
// channel ranges and order, the start level's hint and message, and the
// single values, which reach the block only with the dialog's OK.
#include <gtest/gtest.h>

#include <functional>

#include "items/lowenergy/LeCommon/DirtySinglesDialog.h"
#include "items/lowenergy/LowLossHunt/LowLossHuntBlocks.h"
#include "items/lowenergy/LowLossHunt/LowLossHuntResources.h"
#include "platform/dialog.h"
#include "tests/itemharness/ItemTesting.h"

namespace {

using itemharness::Block;
using namespace lowlosshunt;

struct LowLossHuntDialogTest : ::testing::Test {
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("LowLossHunt");
    itemharness::ScriptedConfiguration dialog;
    static LowLossHuntParam& P(Block& b) { return *reinterpret_cast<LowLossHuntParam*>(b.data()); }
};

TEST_F(LowLossHuntDialogTest, TheRadioButtonsEnableTheirChannelFields) {
    Block b = item.Defaults();
    P(b).dwPayloadLength = 0;
    dialog.Configure(item, b, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), "Bluetooth LE - PER Search - Configuration");
        EXPECT_EQ(c.GetText(IDC_PAYLOAD_LENGTH), "37");
        EXPECT_EQ(c.GetCheck(IDC_SINGLE_CHANNEL), 1);
        const int single[] = {IDC_RX_CHANNEL};
        const int scan[] = {IDC_CHANNEL_START, IDC_CHANNEL_STOP, IDC_DETAILED_VALUES, IDC_SHOW_GRAPHIC};
        for (int id : single) EXPECT_TRUE(c.IsEnabled(id)) << id;
        for (int id : scan) EXPECT_FALSE(c.IsEnabled(id)) << id;
        d.Click(IDC_CHANNEL_SCAN);
        for (int id : single) EXPECT_FALSE(c.IsEnabled(id)) << id;
        for (int id : scan) EXPECT_TRUE(c.IsEnabled(id)) << id;
        d.Click(IDC_SHOW_GRAPHIC);
        d.Type(IDC_CHANNEL_START, "10");
        d.Type(IDC_CHANNEL_STOP, "12");
        d.Click(IDOK);
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(P(b).bChannelScan, 1);
    EXPECT_EQ(P(b).bShowGraphic, 1);
    EXPECT_EQ(P(b).dwChannelStart, 10u);
    EXPECT_EQ(P(b).dwChannelStop, 12u);
    EXPECT_EQ(P(b).dwPayloadLength, 37u);
}

// Channel 40 in any field, and a scan's stop below its start, are refused
// with a message; the dialog stays open.
TEST_F(LowLossHuntDialogTest, ChannelsOutsideTheBandOrOutOfOrderAreRefused) {
    constexpr char kRange[] = "Please enter an integer between 0 and 39.";
    const struct {
        const char* name;
        uint32_t storedStart;   // a disabled field shows what the block holds
        bool scan;
        int field;              // typed into, 0 none
        const char* text;
        const char* message;
    } cases[] = {
        {"channel", 10, false, IDC_RX_CHANNEL, "40", kRange},
        {"stored start", 40, false, 0, "", kRange},
        {"stop", 10, true, IDC_CHANNEL_STOP, "40", kRange},
        {"stop below start", 10, true, IDC_CHANNEL_STOP, "5", "The stop channel must not lie below the start channel."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        itemharness::ScriptedConfiguration config;
        Block b = item.Defaults();
        P(b).dwChannelStart = c.storedStart;
        const Block before = b;
        config.Configure(item, b, [&](platform::Dialog& d) {
            if (c.scan) d.Click(IDC_CHANNEL_SCAN);
            if (c.field) d.Type(c.field, c.text);
            d.Click(IDOK);
            EXPECT_FALSE(d.IsEnded());
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(config.Boxes(), std::vector<std::string>{c.message});
        EXPECT_EQ(b, before);
    }
}

// Below -90 dBm the red hint names the attenuation; leaving the field with
// the hint hidden says it in a message as well.
TEST_F(LowLossHuntDialogTest, TheStartLevelsHintAndMessage) {
    Block b = item.Defaults();
    dialog.Configure(item, b, [this](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_FALSE(c.IsVisible(IDC_ATTENUATION_HINT));
        EXPECT_EQ(c.TextColour(IDC_ATTENUATION_HINT), RGB(255, 0, 0));
        d.Type(IDC_RX_LEVEL, "-95.0");
        d.Leave(IDC_RX_LEVEL);
        EXPECT_EQ(dialog.Boxes(),
                  std::vector<std::string>{"The choosen StartLevel is 5.0dB lower than -90dBm.\nPlease use an external "
                                           "attenuation and configure it in the\n'Bluetooth Low Energy Connection "
                                           "Setup' testitem.\nsee 'attenuation Out (dB): 5.0'"});
        EXPECT_TRUE(c.IsVisible(IDC_ATTENUATION_HINT));
        EXPECT_EQ(c.GetText(IDC_ATTENUATION_HINT), "make sure an attenuation value of\n'5.0db' is set in 'Connection Setup'");
        d.Type(IDC_RX_LEVEL, "-90");
        d.Leave(IDC_RX_LEVEL);
        EXPECT_FALSE(c.IsVisible(IDC_ATTENUATION_HINT));
        EXPECT_EQ(dialog.Boxes().size(), 1u);
        d.Type(IDC_RX_LEVEL, "-95.0");
        d.Click(IDOK);
    });
    EXPECT_EQ(P(b).dRxLevel, -95.0);
}

// The single values edited and confirmed, then Cancel: nothing changes.
TEST_F(LowLossHuntDialogTest, CancelKeepsTheBlockAlsoAfterConfirmedSingleValues) {
    Block b = item.Defaults();
    const Block before = b;
    dialog.Configure(
        item, b,
        [](platform::Dialog& d) {
            platform::DialogControls& c = d.Controls();
            EXPECT_FALSE(c.IsEnabled(IDC_SINGLE_VALUES));
            d.Select(IDC_DIRTY_TRANS, 2);
            EXPECT_TRUE(c.IsEnabled(IDC_SINGLE_VALUES));
            d.Click(IDC_SINGLE_VALUES);
            d.Click(IDCANCEL);
        },
        {[](platform::Dialog& single) {
            EXPECT_EQ(single.Controls().Caption(), "Bluetooth LE - PS - Dirty TX - change single values");
            single.Select(lowenergy::IDC_SINGLES_DRIFT, 1);
            single.Type(lowenergy::IDC_SINGLES_MODULATION_INDEX, "0.45");
            single.Click(IDOK);
            EXPECT_TRUE(single.IsEnded());
        }});
    EXPECT_EQ(b, before);
}

}  // namespace
