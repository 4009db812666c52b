// Items' own configuration dialogs reached through the sequence editor in
// the program's window: the operator adds an item, opens its Properties,
// changes a value and confirms; after the program has closed, Telvano.cfg
// read back with the program's own loader holds the value. Each test runs
// in a process of its own (one application per process).
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <wx/dialog.h>

#include "app/dialogs/common/DialogIds.h"
#include "app/shell/toolkit/ResourceIds.h"
#include "items/audio/SoundHarmonics/SoundHarmonicsBlocks.h"
#include "items/audio/SoundHarmonics/SoundHarmonicsResources.h"
#include "items/link/LinkEstablish/LinkEstablishBlocks.h"
#include "items/link/LinkEstablish/LinkEstablishResources.h"
#include "items/link/LinkTeardown/LinkTeardownBlocks.h"
#include "items/link/LinkTeardown/LinkTeardownResources.h"
#include "items/lowenergy/LowLossHunt/LowLossHuntBlocks.h"
#include "items/lowenergy/LowLossHunt/LowLossHuntResources.h"
#include "tests/config/ConfigWindowTest.h"
#include "tests/operatorhand/OperatorHand.h"

namespace {

using namespace dlgids;
using operatorhand::ClickButton;
using operatorhand::FindRow;

using ItemDialogsWindowTest = configwindow::EditorWindowTest;

// Each test here goes the same way: the lambda works in the item's own dialog and closes it
// through its OK button, and the stored values are checked after the sequence has been read back
// from the file. A value that reached the editor but not Telvano.cfg would therefore fail.
TEST_F(ItemDialogsWindowTest, ACallSetupPagingAFixedAddressIsKeptInTelvanoCfg) {
    UseSequence({"Basic Initializing"});
    AddAndConfigure("Bluetooth Call Setup", [](wxDialog& open) {
        // The address source is a radio choice stored as a number, 1 for the fixed address, while
        // the address itself is stored as the text typed, twelve digits without separators.
        operatorhand::ClickRadio(open, linkestablish::IDC_SOURCE_FIXED);
        operatorhand::Type(open, linkestablish::IDC_DEVICE_TO_PAGE, "00AABBCCDDEE");
        ClickButton(open, IDOK);
    });
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);

    const auto items = CloseAndReadSequence();
    // The names are asserted, not just expected, because the next line indexes items[1] and reads
    // its block as this item's type: a missing or different item must stop the test first.
    ASSERT_EQ(NamesOf(items), (std::vector<std::string>{"Basic Initializing", "Bluetooth Call Setup"}));
    const auto& call = items[1].As<LinkEstablishParam>();
    EXPECT_EQ(call.nAddressSource, 1);
    EXPECT_STREQ(call.szDeviceToPage, "00AABBCCDDEE");
}

// A call released with the tester's resources freed, so that low-energy
// items may follow it in the sequence.
TEST_F(ItemDialogsWindowTest, ACallReleaseThatFreesTheTestersResourcesIsKeptInTelvanoCfg) {
    UseSequence({"Basic Initializing"});
    AddAndConfigure("Bluetooth Call Release", [](wxDialog& open) {
        // The box must be open to the operator from the start, with no other choice made before
        // it. One click then has to give 1 in the stored block, so the item's default is the box
        // unchecked.
        EXPECT_TRUE(open.FindWindow(linkteardown::IDC_FREE_RESOURCES)->IsEnabled());
        operatorhand::ClickCheckBox(open, linkteardown::IDC_FREE_RESOURCES);
        ClickButton(open, IDOK);
    });
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);

    const auto items = CloseAndReadSequence();
    ASSERT_EQ(NamesOf(items), (std::vector<std::string>{"Basic Initializing", "Bluetooth Call Release"}));
    EXPECT_EQ(items[1].As<LinkTeardownParam>().bFreeResources, 1);
}

TEST_F(ItemDialogsWindowTest, AnAudioThdFundamentalOf2500HzKeepsTheHarmonicsUpTo20kHzInTelvanoCfg) {
    UseSequence({"Basic Initializing"});
    AddAndConfigure("Audio THD Test (Secondary Channel)", [](wxDialog& open) {
        operatorhand::Type(open, soundharmonics::IDC_FREQUENCY, "2500");
        // This dialog is confirmed through a button id of its own, not the toolkit's IDOK that the
        // other dialogs here use.
        ClickButton(open, soundharmonics::IDC_OK);
    });
    // An empty list means the value was taken without a message box.
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);

    const auto items = CloseAndReadSequence();
    ASSERT_EQ(NamesOf(items), (std::vector<std::string>{"Basic Initializing", "Audio THD Test (Secondary Channel)"}));
    // The frequency is stored in Hz and the harmonics as a bit mask that starts with d2 at bit 0.
    // With 2500 Hz, d2 is 5000 Hz and d8 is 8 * 2500 = 20000 Hz at bit 6, so seven bits stay set:
    // 127.
    const auto& thd = items[1].As<SoundHarmonicsParam>();
    EXPECT_EQ(thd.dFrequency, 2500.0);
    // d9 (22500 Hz) is beyond what is measured and is cleared; d8 (20000 Hz) stays.
    EXPECT_EQ(thd.dwSelectedHarmonics, 127u);
}

TEST_F(ItemDialogsWindowTest, AnLePerSearchOverChannels10To12IsKeptInTelvanoCfg) {
    UseSequence({"Basic Initializing"});
    AddAndConfigure("Bluetooth Low Energy PER Search", [](wxDialog& open) {
        EXPECT_EQ(open.GetTitle(), "Bluetooth LE - PER Search - Configuration");
        // The dialog opens set to a single channel, with the scan's range disabled. The radio
        // button swaps the two: the range becomes enabled and the single RX channel disabled. It
        // has to be clicked before the range is typed.
        EXPECT_FALSE(open.FindWindow(lowlosshunt::IDC_CHANNEL_START)->IsEnabled());
        operatorhand::ClickRadio(open, lowlosshunt::IDC_CHANNEL_SCAN);
        EXPECT_TRUE(open.FindWindow(lowlosshunt::IDC_CHANNEL_START)->IsEnabled());
        EXPECT_FALSE(open.FindWindow(lowlosshunt::IDC_RX_CHANNEL)->IsEnabled());
        operatorhand::Type(open, lowlosshunt::IDC_CHANNEL_START, "10");
        operatorhand::Type(open, lowlosshunt::IDC_CHANNEL_STOP, "12");
        operatorhand::ClickCheckBox(open, lowlosshunt::IDC_SHOW_GRAPHIC);
        ClickButton(open, IDOK);
    });
    EXPECT_TRUE(m_boxes.empty()) << ::testing::PrintToString(m_boxes);

    const auto items = CloseAndReadSequence();
    ASSERT_EQ(NamesOf(items), (std::vector<std::string>{"Basic Initializing", "Bluetooth Low Energy PER Search"}));
    // All four changes must arrive together: the scan choice, both ends of the range as the
    // numbers typed, and the graphic box, which one click turns on.
    const auto& search = items[1].As<LowLossHuntParam>();
    EXPECT_EQ(search.bChannelScan, 1);
    EXPECT_EQ(search.dwChannelStart, 10u);
    EXPECT_EQ(search.dwChannelStop, 12u);
    EXPECT_EQ(search.bShowGraphic, 1);
}

}  // namespace
