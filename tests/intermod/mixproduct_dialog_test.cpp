// The intermodulation test item's configuration dialog with a scripted
// operator: the packet presets and Number of Bit, every field stored on OK,
// the second device's name stored whatever its check box says, names cut to
// their fields, and Cancel.
#include <gtest/gtest.h>

#include <cstring>

#include "items/br/MixproductResilience/MixproductResilienceResources.h"
#include "platform/dialog.h"
#include "tests/intermod/MixproductTesting.h"
#include "tests/itemharness/ItemTesting.h"

namespace intermodtest {
namespace {

using namespace mixproductresilience;
using itemharness::Block;

// Adds a scripted operator to the shared fixture. The script runs while the dialog is open, and
// the block is checked after it has closed.
struct MixproductDialog : MixproductTest {
    itemharness::ScriptedConfiguration configuration;

    void Configure(Block& param, itemharness::ScriptedConfiguration::Script actions) {
        configuration.Configure(item, param, std::move(actions));
    }
};

TEST_F(MixproductDialog, PacketTypesSetThePacketsAndEveryRepaintTheBits) {
    Block param = Defaults();
    EXPECT_EQ(P(param).dwBits, 0u);
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), "BT Intermodulation Performance");
        EXPECT_EQ(c.GetText(IDC_PACKET_TYPE), "DH1 ( 27 bytes )");
        // The stored bit count is still 0, yet the dialog shows one as soon as it opens: 27 bytes
        // are 216 bits, and 7408 packets make 1600128.
        EXPECT_EQ(c.GetText(IDC_BITS), std::to_string(7408 * 216));
        EXPECT_EQ(c.GetText(IDC_DEVICE_NAME_1), "Dorvel");
        EXPECT_EQ(c.GetText(IDC_DISTANCE), "3");
        // Choosing a type replaces the packet count as well. The presets keep the total near 1.6
        // million bits: 1093 x 1464 = 1600152 and 590 x 2712 = 1600080.
        d.Select(IDC_PACKET_TYPE, 1);
        EXPECT_EQ(c.GetText(IDC_PACKETS), "1093");
        EXPECT_EQ(c.GetText(IDC_BITS), std::to_string(1093 * 1464));
        d.Select(IDC_PACKET_TYPE, 2);
        EXPECT_EQ(c.GetText(IDC_PACKETS), "590");
        EXPECT_EQ(c.GetText(IDC_BITS), std::to_string(590 * 2712));
        // A count half typed keeps the bits; a whole one repaints them.
        d.Type(IDC_PACKETS, "");
        EXPECT_EQ(c.GetText(IDC_BITS), std::to_string(590 * 2712));
        // A typed count overrides the preset but keeps the bits per packet of the chosen type, so
        // 600 packets give 1627200 bits.
        d.Type(IDC_PACKETS, "600");
        EXPECT_EQ(c.GetText(IDC_BITS), std::to_string(600 * 2712));
        d.Click(IDOK);
    });
    EXPECT_EQ(P(param).nPacketType, 2);
    EXPECT_EQ(P(param).dwPackets, 600u);
    EXPECT_EQ(P(param).dwBits, 600u * 2712u);
}

// Gives the fields values unlike their defaults and unlike each other where they come in pairs, so
// a control stored into the wrong field shows up in the block comparison.
TEST_F(MixproductDialog, OkStoresEveryFieldAndTheSecondNameWithItsBoxCleared) {
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        // The check box enables nothing: the name beside it stays editable.
        EXPECT_EQ(c.GetCheck(IDC_ENABLE_DEVICE_2), 0);
        EXPECT_TRUE(c.IsEnabled(IDC_DEVICE_NAME_2));
        d.Select(IDC_PATTERN_TYPE, 1);
        d.Click(IDC_LOOPBACK_DELAY);
        d.Click(IDC_WHITENING);
        d.Type(IDC_REF_SENSITIVITY, "-72.5");
        d.Type(IDC_TX_FREQUENCY[0], "3");
        d.Type(IDC_RX_FREQUENCY[0], "4");
        d.Type(IDC_TX_FREQUENCY[1], "40");
        d.Type(IDC_RX_FREQUENCY[1], "41");
        d.Type(IDC_TX_FREQUENCY[2], "76");
        d.Type(IDC_RX_FREQUENCY[2], "77");
        d.Select(IDC_DISTANCE, 2);
        d.Type(IDC_DEVICE_NAME_1, "Tavrin");
        d.Type(IDC_GENERATOR_LEVEL_1, "-35.5");
        d.Type(IDC_PATHLOSS_1, "1.25");
        // The name is typed while the box stays cleared. It must be stored all the same, and
        // bEnableDevice2 must remain 0.
        d.Type(IDC_DEVICE_NAME_2, "Kelda");
        d.Type(IDC_GENERATOR_LEVEL_2, "-41");
        d.Type(IDC_PATHLOSS_2, "0.5");
        d.Click(IDC_EXTERNAL_SYNC);
        d.Type(IDC_BER_LIMIT, "0.25");
        d.Type(IDC_DESCRIPTION, "Antenna B");
        d.Click(IDOK);
    });
    Block expected = Defaults();
    MixproductResilienceParam& p = P(expected);
    p.nPatternType = 1;
    p.bLoopbackDelay = p.bWhitening = 1;
    p.dRefSensitivity = -72.5;
    p.adwTxFrequency[0] = 3;
    p.adwRxFrequency[0] = 4;
    p.adwTxFrequency[1] = 40;
    p.adwRxFrequency[1] = 41;
    p.adwTxFrequency[2] = 76;
    p.adwRxFrequency[2] = 77;
    p.nDistance = 2;
    std::strcpy(p.szDeviceName1, "Tavrin");
    p.dGeneratorLevel1 = -35.5;
    p.dPathloss1 = 1.25;
    std::memset(p.szDeviceName2, 0, sizeof p.szDeviceName2);
    std::strcpy(p.szDeviceName2, "Kelda");
    p.dGeneratorLevel2 = -41.0;
    p.dPathloss2 = 0.5;
    p.bExternalSync = 1;
    p.dBerLimit = 0.25;
    // The packet count was not touched, but OK stores the bits the dialog painted on opening, in
    // place of the default 0.
    p.dwBits = 7408u * 216u;
    // The placeholder is longer than the new text, so its tail has to be zero here. The dialog
    // must clear it as well for the blocks to match.
    std::memset(p.szDescription, 0, sizeof p.szDescription);
    std::strcpy(p.szDescription, "Antenna B");
    EXPECT_EQ(param, expected);
}

// Names longer than their fields keep their first 9 characters; the field
// beside each stays whole.
TEST_F(MixproductDialog, LongNamesAreCutToTheirFields) {
    Block param = Defaults();
    Configure(param, [](platform::Dialog& d) {
        // The cut falls after the ninth character, which here is just before the hyphen.
        d.Type(IDC_DEVICE_NAME_1, "Generator-One");
        d.Type(IDC_DEVICE_NAME_2, "0123456789AB");
        d.Click(IDC_ENABLE_DEVICE_2);
        d.Click(IDOK);
    });
    EXPECT_STREQ(P(param).szDeviceName1, "Generator");
    EXPECT_STREQ(P(param).szDeviceName2, "012345678");
    EXPECT_EQ(P(param).bEnableDevice2, 1);
    EXPECT_EQ(P(param).reserved2[0], 0);
}

TEST_F(MixproductDialog, CancelLeavesEveryByte) {
    Block param = Defaults();
    P(param).bEnableDevice2 = 1;
    // A packet type that the other dialog tests do not select must survive too: opening the dialog
    // may not correct it in the block.
    P(param).nPacketType = 9;
    const Block before = param;
    Configure(param, [](platform::Dialog& d) {
        // Changes the controls directly, without the dialog's own handling of input. Controls that
        // share the "no id" value are passed over.
        for (auto& control : d.Controls().All()) {
            if (control.def->id == platform::kNoControlId) continue;
            if (control.def->kind == platform::ControlKind::CheckBox) control.check = !control.check;
            if (control.def->kind == platform::ControlKind::Edit) control.text = "12";
        }
        // This goes through the dialog and sets off the preset and the repaint, so the test also
        // shows that neither writes to the block before OK.
        d.Select(IDC_PACKET_TYPE, 2);
        d.Click(IDCANCEL);
    });
    EXPECT_EQ(param, before);
}

}  // namespace
}  // namespace intermodtest
