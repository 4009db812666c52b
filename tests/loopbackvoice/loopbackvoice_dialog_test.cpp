// The echo test item's configuration dialog with a scripted operator: the
// ranges, the closing time that follows its box, the hidden profile end
// delay and Ctrl+Tab, and the description cut to its field.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "items/audio/LoopbackVoice/LoopbackVoiceBlocks.h"
#include "items/audio/LoopbackVoice/LoopbackVoiceResources.h"
#include "platform/dialog.h"
#include "platform/runhost.h"
#include "tests/itemharness/ItemHarness.h"

namespace {

using namespace loopbackvoice;
using itemharness::Block;

// Each test hands a scripted operator to the recording host, opens the item's configuration dialog
// on a parameter block and then reads the block and the message boxes back. The script is queued
// first, because it runs inside the call that opens the dialog. Values reach the block only
// through OK, so the checks after the call show what was stored, while those inside the script
// show what the operator sees.
struct LoopbackVoiceDialogTest : ::testing::Test {
    platform::RecordingRunHost host;
    // Holds a pointer to the host, so it is declared after it: members are destroyed in reverse
    // order and the host outlives its scope.
    platform::ScopedRunHost scope{&host};
    const itemharness::LoadedItem& echo = itemharness::LoadedItem::Get("LoopbackVoice");

    static LoopbackVoiceParam& P(Block& b) { return *reinterpret_cast<LoopbackVoiceParam*>(b.data()); }
    // Returns how the dialog was ended, taken from the last dialog the host recorded. The block is
    // edited in place.
    int Configure(Block& param, std::function<void(platform::Dialog&)> actions) {
        host.QueueDialog(std::move(actions));
        echo.Item().ConfigureTest(param.data());
        return host.Dialogs().back().result;
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> texts;
        for (const auto& box : host.Boxes()) texts.push_back(box.text);
        return texts;
    }
};

TEST_F(LoopbackVoiceDialogTest, CtrlTabShowsAndHidesTheProfileEndDelayWhichOkStoresEitherWay) {
    Block param = echo.Defaults();
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_EQ(c.Caption(), "Echotest - Configuration");
        EXPECT_FALSE(c.IsVisible(IDC_PROFILE_END_DELAY));
        EXPECT_FALSE(c.IsVisible(IDC_PROFILE_END_LABEL));
        EXPECT_EQ(c.GetText(IDC_PROFILE_END_DELAY), "2000");
        EXPECT_FALSE(d.PressKey(platform::VK_TAB, 0));   // Tab alone goes on to the controls
        EXPECT_FALSE(c.IsVisible(IDC_PROFILE_END_DELAY));
        EXPECT_TRUE(d.PressKey(platform::VK_TAB, platform::KEY_CTRL));
        EXPECT_TRUE(c.IsVisible(IDC_PROFILE_END_DELAY));
        EXPECT_TRUE(c.IsVisible(IDC_PROFILE_END_LABEL));
        // Typed while the box is shown and stored after it is hidden again, so OK has to read the
        // box whether or not it is visible.
        d.Type(IDC_PROFILE_END_DELAY, "500");
        EXPECT_TRUE(d.PressKey(platform::VK_TAB, platform::KEY_CTRL));
        EXPECT_FALSE(c.IsVisible(IDC_PROFILE_END_DELAY));
        EXPECT_FALSE(c.IsVisible(IDC_PROFILE_END_LABEL));
        d.Select(IDC_SUB_MODE, SUBMODE_HANDSFREE_GATEWAY);
        // 2000 is the highest echo delay accepted, and the 1 below is the lowest closing time, so
        // both limits count as in range.
        d.Type(IDC_ECHO_DELAY, "2000");
        d.Type(IDC_AUTO_CLOSE_DELAY, "1");
        d.Type(IDC_DESCRIPTION, "A description of forty-five characters, long.");
        d.Click(IDOK);
    });
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(P(param).dwProfEndDelay, 500u);
    EXPECT_EQ(P(param).nSubMode, SUBMODE_HANDSFREE_GATEWAY);
    EXPECT_EQ(P(param).dwEchoDelay, 2000u);
    EXPECT_EQ(P(param).dwAutoCloseDelay, 1u);
    // Of the 45 characters typed, the first 39 remain.
    EXPECT_STREQ(P(param).szDescription, "A description of forty-five characters,");
}

TEST_F(LoopbackVoiceDialogTest, ValuesOutOfRangeAreRefusedAndCancelKeepsEveryByte) {
    struct Case {
        int id;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {IDC_ECHO_DELAY, "2001", "Please enter an integer between 0 and 2000."},
        {IDC_AUTO_CLOSE_DELAY, "51", "Please enter an integer between 1 and 50."},
        {IDC_AUTO_CLOSE_DELAY, "0", "Please enter an integer between 1 and 50."},
        {IDC_PROFILE_END_DELAY, "199", "Please enter an integer between 200 and 9999."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Drops the boxes of the case before, as exactly one box is expected for each.
        host.Clear();
        Block param = echo.Defaults();
        const Block before = param;
        const int result = Configure(param, [&](platform::Dialog& d) {
            d.Controls().SetText(c.id, c.text);
            d.Click(IDOK);
            // A refused OK leaves the dialog open, so the script has to end it with Cancel.
            EXPECT_FALSE(d.IsEnded());
            d.Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        EXPECT_EQ(Boxes(), std::vector<std::string>{c.message});
        EXPECT_EQ(param, before);
    }
}

TEST_F(LoopbackVoiceDialogTest, TheClosingTimeFollowsItsBox) {
    Block param = echo.Defaults();
    Configure(param, [](platform::Dialog& d) {
        platform::DialogControls& c = d.Controls();
        EXPECT_TRUE(c.IsEnabled(IDC_AUTO_CLOSE_DELAY));
        EXPECT_TRUE(c.IsEnabled(IDC_AUTO_CLOSE_LABEL));
        // The defaults have automatic closing on, so this click turns it off.
        d.Click(IDC_AUTO_CLOSE);
        EXPECT_FALSE(c.IsEnabled(IDC_AUTO_CLOSE_DELAY));
        EXPECT_FALSE(c.IsEnabled(IDC_AUTO_CLOSE_LABEL));
        d.Click(IDOK);
    });
    EXPECT_EQ(P(param).bAutoClose, 0);
    // The delay keeps its default of 20 although its box is disabled, so turning automatic closing
    // on again finds the old value.
    EXPECT_EQ(P(param).dwAutoCloseDelay, 20u);
}

}  // namespace
