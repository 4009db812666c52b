/*
 * Checks what sending to the main window and showing a message box give in three situations: with
 * no host, with a recording host that has no script, and with a scripted one. A ScopedRunHost puts
 * the host in place for its block, and the platform calls then go to it.
 */
#include <gtest/gtest.h>

#include "platform/runhost.h"

// The answer Return gives: the first button, or the one the style names.
TEST(RunHost, WithoutHostMessagesGiveZeroAndBoxesTheirDefaultButton) {
    platform::ScopedRunHost none(nullptr);
    EXPECT_EQ(platform::SendToMainWindow(WM_USER + 24), 0);
    using namespace platform;
    const struct {
        UINT style;
        int answer;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_YESNO, IDYES},
        {MB_OKCANCEL, IDOK},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON2, IDNO},
        {MB_OK | MB_DEFBUTTON2, IDOK},     // no second button: the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style);
        EXPECT_EQ(MessageBox("x", "y", c.style), c.answer);
        RecordingRunHost host;
        // Declared after the host, so it goes first at the end of each pass; the next pass starts
        // with a check that needs the null host again.
        ScopedRunHost scope(&host);
        EXPECT_EQ(MessageBox("x", "y", c.style), c.answer);  // nothing scripted
    }
}

TEST(RunHost, RecordingHostRecordsAndAnswers) {
    platform::RecordingRunHost host;
    platform::ScopedRunHost scope(&host);
    host.onSend = [](UINT msg, WPARAM, LPARAM) -> LRESULT { return msg == WM_USER + 24 ? 2 : 0; };
    EXPECT_EQ(platform::SendToMainWindow(WM_USER + 24), 2);
    platform::PostToMainWindow(WM_USER + 1, 5, 6);
    // One answer for two boxes: the first takes IDNO, the second finds the queue empty and gets
    // its default, IDYES.
    host.QueueAnswer(IDNO);
    EXPECT_EQ(platform::MessageBox("Save?", "Telvano", platform::MB_YESNO), IDNO);
    EXPECT_EQ(platform::MessageBox("Again?", "Telvano", platform::MB_YESNO), IDYES);
    platform::RefreshMainWindow();
    auto messages = host.Messages();
    // Sent and posted messages share one list in call order; the boxes and the refresh are not in
    // it.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_FALSE(messages[0].posted);
    EXPECT_TRUE(messages[1].posted);
    EXPECT_EQ(messages[1].wParam, 5u);
    ASSERT_EQ(host.Boxes().size(), 2u);
    EXPECT_EQ(host.Boxes()[0].text, "Save?");
    EXPECT_EQ(host.Refreshes(), 1);
}
