#include <gtest/gtest.h>

#include "platform/runhost.h"

TEST(RunHost, WithoutHostMessagesGiveZeroAndBoxesTheFirstButton) {
    platform::ScopedRunHost none(nullptr);
    EXPECT_EQ(platform::SendToMainWindow(WM_USER + 24), 0);
    EXPECT_EQ(platform::MessageBox("x", "y", platform::MB_YESNO), IDYES);
    EXPECT_EQ(platform::MessageBox("x", "y", platform::MB_OKCANCEL), IDOK);
}

TEST(RunHost, RecordingHostRecordsAndAnswers) {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope(&host);
    host.onSend = [](UINT msg, WPARAM, LPARAM) -> LRESULT { return msg == WM_USER + 24 ? 2 : 0; };
    EXPECT_EQ(platform::SendToMainWindow(WM_USER + 24), 2);
    platform::PostToMainWindow(WM_USER + 1, 5, 6);
    host.QueueAnswer(IDNO);
    EXPECT_EQ(platform::MessageBox("Save?", "Telvano", platform::MB_YESNO), IDNO);
    EXPECT_EQ(platform::MessageBox("Again?", "Telvano", platform::MB_YESNO), IDYES);
    platform::RefreshMainWindow();
    auto messages = host.Messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_FALSE(messages[0].posted);
    EXPECT_TRUE(messages[1].posted);
    EXPECT_EQ(messages[1].wParam, 5u);
    ASSERT_EQ(host.Boxes().size(), 2u);
    EXPECT_EQ(host.Boxes()[0].text, "Save?");
    EXPECT_EQ(host.Refreshes(), 1);
}
