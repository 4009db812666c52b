// The harness serves every channel of a step as the bus exchange does: the
// auxiliary serial port with binary HCI packets, the LE device, and an
// auxiliary GPIB device.
#include <gtest/gtest.h>

#include "tests/itemharness/ItemHarness.h"

namespace {

using itemharness::Channel;

// The test reads the probe item's measurement block through this struct, so the order and widths
// of the fields must match what the ChannelProbe fixture writes.
struct ProbeMeas {
    char szHci[32];
    char szLe[32];
    char szGenerator[32];
};

TEST(HarnessChannels, AuxiliarySerialLeAndAuxiliaryGpib) {
    itemharness::Harness harness;
    harness.UseAuxTester(Channel::AuxSerial, std::string(ITEM_PROFILE_DIR) + "/hci_controller.profile");
    harness.UseAuxTester(Channel::Aux1, std::string(ITEM_PROFILE_DIR) + "/generator.profile");
    int served = 0;
    harness.UseLeDevice([&served](SubModuleLink& link) {
        ++served;
        EXPECT_EQ(link.m_nLeChannel, 5);
        // The reply list and its count are separate fields, so the handler has to add the text and
        // raise the count together.
        link.m_saLeReplies.Add("5dc");
        ++link.m_nLeReplyCount;
        return true;
    });
    const int entry = harness.Add(itemharness::LoadedItem::Get("ChannelProbe", ITEM_FIXTURE_DIR));
    const itemharness::RunResult run = harness.Run();

    EXPECT_EQ(run.end, itemharness::RunEnd::Completed);
    // Asserted rather than expected, because the lines below index steps 0 to 2 and a shorter run
    // would be read past its end.
    ASSERT_EQ(run.steps.size(), 3u);
    EXPECT_EQ(run.steps[0].channel, Channel::AuxSerial);
    EXPECT_EQ(run.steps[1].channel, Channel::Le);
    EXPECT_EQ(run.steps[2].channel, Channel::Aux1);
    // Binary packets are compared as hex text, two digits a byte: four bytes go out here and seven
    // come back in szHci.
    EXPECT_EQ(run.auxSerialCommands, (std::vector<std::string>{"01030C00"}));
    EXPECT_EQ(run.aux1Commands, (std::vector<std::string>{"FREQ?"}));
    EXPECT_EQ(run.leRequests, (std::vector<int>{LE_REQ_RECEIVER_TEST}));
    EXPECT_EQ(served, 1);
    // No main tester is attached, and traffic on the other three channels must not show up in its
    // command list.
    EXPECT_TRUE(run.commands.empty());
    const ProbeMeas& m = harness.MeasAs<ProbeMeas>(entry);
    EXPECT_STREQ(m.szHci, "040E0401030C00");
    EXPECT_STREQ(m.szLe, "5dc");
    EXPECT_STREQ(m.szGenerator, "2402000000\n");  // an auxiliary device's reply is kept as read
}

TEST(HarnessChannels, AFailedLeDispatchEndsTheRun) {
    itemharness::Harness harness;
    harness.UseAuxTester(Channel::AuxSerial, std::string(ITEM_PROFILE_DIR) + "/hci_controller.profile");
    harness.UseLeDevice([](SubModuleLink&) { return false; });
    harness.Add(itemharness::LoadedItem::Get("ChannelProbe", ITEM_FIXTURE_DIR));
    const itemharness::RunResult run = harness.Run();
    EXPECT_EQ(run.end, itemharness::RunEnd::Stopped);
    // The serial step and the refused LE step are both recorded; the generator's step is never
    // reached, so this test attaches no Aux1 device.
    EXPECT_EQ(run.steps.size(), 2u);
}

}  // namespace
