// The low-energy C/I performance item's configuration dialog with a
// scripted operator: the fields as the block gives them (a payload length
// of 0 shows 37), the channel range, image offsets of any whole number, the
// generator's name cut to its field, and Cancel, which leaves the block.
#include <gtest/gtest.h>

#include <cstring>

#include "items/lowenergy/LowInterferer/LowInterfererBlocks.h"
#include "items/lowenergy/LowInterferer/LowInterfererResources.h"
#include "platform/dialog.h"
#include "tests/itemharness/ItemTesting.h"

namespace {

using itemharness::Block;
using namespace lowinterferer;

struct LowInterfererDialogTest : ::testing::Test {
    const itemharness::LoadedItem& item = itemharness::LoadedItem::Get("LowInterferer");
    itemharness::ScriptedConfiguration dialog;
    static LowInterfererParam& P(Block& b) { return *reinterpret_cast<LowInterfererParam*>(b.data()); }
};

TEST_F(LowInterfererDialogTest, TheFieldsAsStoredAndBackOnOk) {
    Block b = item.Defaults();
    P(b).dwPayloadLength = 0;
    P(b).nPayload = 9;
    dialog.Configure(item, b, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), "Bluetooth LE - C/I Performance - Configuration");
        EXPECT_EQ(c.GetText(IDC_PAYLOAD_LENGTH), "37");
        EXPECT_EQ(c.GetText(IDC_CHANNEL_2), "19");
        EXPECT_EQ(c.GetText(IDC_IMAGE_3), "1");
        EXPECT_EQ(c.GetText(IDC_DEVICE_NAME), "Rostel");
        EXPECT_EQ(c.GetCheck(IDC_EARLY_EXIT), 1);
        EXPECT_EQ(c.GetCheck(IDC_SHOW_DETAILS), 0);
        EXPECT_FALSE(c.IsVisible(IDC_SKIP_TEST));
        d.Type(IDC_CHANNEL_1, "39");
        d.Type(IDC_IMAGE_1, "-7");
        d.Type(IDC_IMAGE_2, "100");
        d.Type(IDC_SENSITIVITY, "-70.5");
        d.Type(IDC_PATH_LOSS, "2.25");
        d.Type(IDC_PACKETS, "3000");
        d.Type(IDC_LIMIT_PER, "20.5");
        d.Type(IDC_DEVICE_NAME, "Tavrin");
        d.Click(IDC_EXTERNAL_SYNC);
        d.Click(IDC_SHOW_DETAILS);
        d.Click(IDC_EARLY_EXIT);
        d.Click(IDOK);
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_TRUE(dialog.Boxes().empty());
    const LowInterfererParam& p = P(b);
    EXPECT_EQ(p.dwPayloadLength, 37u);
    EXPECT_EQ(p.nPayload, 4);   // any pattern but the first four is PRBS 9
    EXPECT_EQ(p.anRxFrequency[0], 39);
    EXPECT_EQ(p.anImageFrequency[0], -7);
    EXPECT_EQ(p.anImageFrequency[1], 100);
    EXPECT_EQ(p.dSensitivityLevel, -70.5);
    EXPECT_EQ(p.dPathLoss, 2.25);
    EXPECT_EQ(p.dwPackets, 3000u);
    EXPECT_EQ(p.dLimitPer, 20.5);
    EXPECT_STREQ(p.szDeviceName, "Tavrin");
    EXPECT_EQ(p.bExternalSync, 1);
    EXPECT_EQ(p.bShowDetails, 1);
    EXPECT_EQ(p.bEarlyExit, 0);
}

// A channel outside 0..39 and a payload length outside 1..255 are refused
// with the range; the dialog stays open and the block keeps its values.
TEST_F(LowInterfererDialogTest, RangesAreEnforced) {
    const struct {
        int field;
        const char* text;
        const char* message;
    } cases[] = {
        {IDC_CHANNEL_3, "40", "Please enter an integer between 0 and 39."},
        {IDC_CHANNEL_1, "-1", "Please enter a positive integer."},
        {IDC_PAYLOAD_LENGTH, "256", "Please enter an integer between 1 and 255."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        itemharness::ScriptedConfiguration scripted;
        Block b = item.Defaults();
        const Block before = b;
        scripted.Configure(item, b, [&](platform::Dialog& d) {
            d.Type(c.field, c.text);
            d.Click(IDOK);
            EXPECT_FALSE(d.IsEnded());
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(scripted.Boxes(), std::vector<std::string>{c.message});
        EXPECT_EQ(b, before);
    }
}

// The name field holds nine characters and its terminator; a stored field
// without a terminator is read up to its end.
TEST_F(LowInterfererDialogTest, TheGeneratorsNameFitsItsField) {
    Block b = item.Defaults();
    std::memcpy(P(b).szDeviceName, "ABCDEFGHIJ", sizeof P(b).szDeviceName);
    dialog.Configure(item, b, [](platform::Dialog& d) {
        EXPECT_EQ(d.Controls().GetText(IDC_DEVICE_NAME), "ABCDEFGHIJ");
        d.Type(IDC_DEVICE_NAME, "Generator123");
        d.Click(IDOK);
    });
    EXPECT_EQ(std::string(P(b).szDeviceName, sizeof P(b).szDeviceName), std::string("Generator\0", 10));
}

}  // namespace
