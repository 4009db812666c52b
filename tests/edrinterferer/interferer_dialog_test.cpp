// The EDR C/I item's configuration dialog with a scripted operator: the
// packets a packet type presets and the bits that follow the packets on
// every repaint, every field into the block with OK, the description cut
// to its field, and Cancel leaving the block as it was.
#include <gtest/gtest.h>

#include <cstring>

#include "items/edr/HighrateInterferer/HighrateInterfererResources.h"
#include "platform/dialog.h"
#include "tests/edrinterferer/InterfererTesting.h"

namespace interferertest {
namespace {

using namespace highrateinterferer;
using itemharness::Block;
using Script = std::function<void(platform::Dialog&)>;

// Each test scripts an operator as a lambda that works on the open dialog, and checks the
// parameter block once the dialog has closed. The block enters through Configure, the dialog fills
// its controls from it, and the script selects, types and clicks. OK or Cancel then decides
// whether the block changes. Checks inside the script see the controls, checks after it see what
// was stored.
struct InterfererDialogTest : InterfererTest {
    itemharness::ScriptedConfiguration dialogs;

    void Configure(Block& param, Script actions) { dialogs.Configure(item, param, std::move(actions)); }
};

TEST_F(InterfererDialogTest, APacketTypePresetsItsPacketsAndTheBitsFollowThePackets) {
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), "BT EDR C/I Performance");
        EXPECT_EQ(c.GetCurSel(IDC_PACKET_TYPE), 2);
        EXPECT_EQ(c.GetText(IDC_PACKETS), "295");
        struct Preset {
            int type;
            const char* packets;
            const char* bits;
        };
        // Each preset is the smallest packet count that reaches 1600000 bits: type 2 carries 5432
        // bits a packet, so 294 packets give 1597008 and 295 give 1602440. Type 2 is not first
        // because the dialog opens with it, and type 5 comes last because the rest of the test
        // builds on it.
        for (const Preset& preset : {Preset{0, "3704", "1600128"}, Preset{1, "545", "1600120"},
                                     Preset{3, "2410", "1600240"}, Preset{4, "363", "1603008"},
                                     Preset{2, "295", "1602440"}, Preset{5, "196", "1600928"}}) {
            d.Select(IDC_PACKET_TYPE, preset.type);
            EXPECT_EQ(c.GetText(IDC_PACKETS), preset.packets) << preset.type;
            EXPECT_EQ(c.GetText(IDC_NUMBER_OF_BITS), preset.bits) << preset.type;
        }
        // Type 5 carries 8168 bits a packet, so 200 packets make 1633600 bits.
        d.Type(IDC_PACKETS, "200");
        EXPECT_EQ(c.GetText(IDC_NUMBER_OF_BITS), "1633600");
        // A text that is no number leaves the bits as they were.
        d.Type(IDC_PACKETS, "2x");
        EXPECT_EQ(c.GetText(IDC_NUMBER_OF_BITS), "1633600");
        // The field must hold a number again before OK, since the packets are checked in the block
        // afterwards.
        d.Type(IDC_PACKETS, "200");
        d.Click(IDOK);
    });
    EXPECT_TRUE(dialogs.Boxes().empty());
    EXPECT_EQ(P(param).nPacketType, 5);
    EXPECT_EQ(P(param).dwPackets, 200u);
    EXPECT_EQ(P(param).dwNumberOfBits, 1633600u);
}

TEST_F(InterfererDialogTest, OkStoresEveryFieldAndCutsTheTexts) {
    Block param = Defaults();
    const std::string description(45, 'd');
    Configure(param, [&](platform::Dialog& d) {
        d.Select(IDC_PATTERN_TYPE, 1);
        // A click toggles: the loopback delay goes from off to on, whitening from its default on
        // to off.
        d.Click(IDC_LOOPBACK_DELAY);
        d.Click(IDC_WHITENING);
        d.Type(IDC_REF_SENSITIVITY, "-72.5");
        // Every field gets its own value, TX 10 to 12 and RX 20 to 22, so a swapped index or
        // direction shows in the checks.
        for (int n = 0; n < 3; ++n) {
            d.Type(IDC_TX_FREQUENCY[n], std::to_string(10 + n).c_str());
            d.Type(IDC_RX_FREQUENCY[n], std::to_string(20 + n).c_str());
        }
        d.Type(IDC_DEVICE_NAME, "Tavrin");
        d.Type(IDC_PATHLOSS, "2.5");
        d.Click(IDC_EXTERNAL_SYNC);
        d.Click(IDC_SHOW_DETAILS);
        d.Type(IDC_BER_LIMIT, "0.125");
        d.Type(IDC_IMAGE_FREQUENCY, "-6");
        d.Type(IDC_DESCRIPTION, description.c_str());
        d.Click(IDOK);
    });
    const HighrateInterfererParam& p = P(param);
    EXPECT_EQ(p.nPatternType, 1);
    EXPECT_EQ(p.bLoopbackDelay, 1);
    EXPECT_EQ(p.bWhitening, 0);
    EXPECT_EQ(p.dRefSensitivity, -72.5);
    EXPECT_EQ(p.adwTxFrequency[2], 12u);
    EXPECT_EQ(p.adwRxFrequency[1], 21u);
    EXPECT_STREQ(p.szDeviceName, "Tavrin");
    EXPECT_EQ(p.dPathloss, 2.5);
    EXPECT_EQ(p.bExternalSync, 1);
    EXPECT_EQ(p.bShowDetails, 1);
    EXPECT_EQ(p.dBerLimit, 0.125);
    EXPECT_EQ(p.nImageFrequency, -6);
    // The field has 40 bytes, so 39 of the 45 characters fit before the terminating zero.
    EXPECT_EQ(std::string(p.szDescription), description.substr(0, 39));
    // The bits of the packets shown on opening.
    EXPECT_EQ(p.dwNumberOfBits, 1602440u);
}

TEST_F(InterfererDialogTest, CancelLeavesEveryByte) {
    Block param = Defaults();
    // The script touches neither of these run values; being nonzero, they would show a block that
    // was reset or rebuilt on Cancel.
    P(param).nChannelCounter = 40;
    P(param).adwShotList[2][4] = 77;
    const Block before = param;
    Configure(param, [](platform::Dialog& d) {
        d.Select(IDC_PACKET_TYPE, 0);
        d.Type(IDC_DEVICE_NAME, "Other");
        d.Click(IDC_EXTERNAL_SYNC);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(param, before);
}

}  // namespace
}  // namespace interferertest
