// The simulated serial instrument, seen through the program's serial port.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/serialport.h"
#include "sim/PtyInstrument.h"

using sim::PtyInstrument;

namespace {

// A profile text that does not parse fails the test with the parser's message, and an empty
// profile stands in for it so that the instrument can still be built.
sim::Profile MakeProfile(const std::string& text) {
    std::string error;
    auto profile = sim::Profile::Parse(text, "test", ".", &error);
    EXPECT_TRUE(profile) << error;
    return profile ? *profile : sim::Profile{};
}

// What the port receives within ms.
std::string Collect(platform::SerialPort& port, int ms) {
    std::string all;
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    char buf[256];
    // The loop runs for the full time even when bytes have arrived, which is what lets a caller
    // conclude from an empty result that nothing was sent. Only a failed read ends it early.
    while (std::chrono::steady_clock::now() < end) {
        DWORD got = 0;
        if (!port.ReadAvailable(buf, sizeof buf, &got)) break;
        all.append(buf, got);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return all;
}

// The next bytes the port receives, as many as expected: however long they
// take on a busy machine (a minute at most, which ends only a hung test).
std::string Expect(platform::SerialPort& port, size_t bytes) {
    std::string all;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    char buf[256];
    while (all.size() < bytes && std::chrono::steady_clock::now() < end) {
        DWORD got = 0;
        // The read is capped at the bytes still wanted, so a surplus stays in the port, where a
        // later Collect can find it.
        if (!port.ReadAvailable(buf, static_cast<DWORD>(std::min(sizeof buf, bytes - all.size())), &got)) break;
        all.append(buf, got);
        if (got == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return all;
}

void Send(platform::SerialPort& port, const std::string& bytes) {
    // A failed assertion leaves only this helper: the test is marked as failed, but the caller
    // carries on.
    DWORD written = 0;
    ASSERT_TRUE(port.Write(bytes.data(), static_cast<DWORD>(bytes.size()), &written, 1000));
}

}  // namespace

TEST(PtyInstrument, AnswersTextModemAndHciByItsProfile) {
    // The reply gets the profile's terminator added, so "12.5" arrives as 4 + 2 = 6 bytes.
    // Commands may end in CR LF or in LF alone, and are recorded without their line end.
    PtyInstrument text(MakeProfile("terminator \\r\\n\nwhen MEAS\\?\n  reply 12.5\nwhen AT\n  reply \"AT\\r\\r\\nOK\\r\"\n"));
    std::string error;
    ASSERT_TRUE(text.Start(&error)) << error;
    auto port = platform::SerialPort::Open(text.DevicePath(), &error);
    ASSERT_TRUE(port) << error;
    Send(*port, "MEAS?\r\n");
    EXPECT_EQ(Expect(*port, 6), "12.5\r\n");
    Send(*port, "SET 1\n");  // no reply
    // Waiting for the second command first makes the silence meaningful: the instrument has taken
    // the command, and Received()[1] exists.
    ASSERT_TRUE(text.WaitForCommands(2, 60000));
    EXPECT_EQ(Collect(*port, 50), "");
    EXPECT_EQ(text.Received()[1], "SET 1");

    // With HCI framing, the profile and the record of commands write packets as hexadecimal text,
    // while the line carries the raw bytes and no terminator.
    PtyInstrument hci(MakeProfile("terminator none\nwhen 01030C00\n  reply 040E0401030C00\n"),
                      PtyInstrument::Framing::Hci);
    ASSERT_TRUE(hci.Start(&error)) << error;
    auto hciPort = platform::SerialPort::Open(hci.DevicePath(), &error);
    ASSERT_TRUE(hciPort) << error;
    // The length is given because the packet ends in a zero byte, at which a plain string literal
    // would be cut off.
    Send(*hciPort, std::string("\x01\x03\x0c\x00", 4));
    EXPECT_EQ(Expect(*hciPort, 7), std::string("\x04\x0e\x04\x01\x03\x0c\x00", 7));
    ASSERT_TRUE(hci.WaitForCommands(1, 60000));
    EXPECT_EQ(hci.Received()[0], "01030C00");
}

TEST(PtyInstrument, InjectedFaultsMeetOneCommand) {
    PtyInstrument inst(MakeProfile("terminator \\r\\n\nwhen Q\\?\n  reply 1\n"));
    std::string error;
    ASSERT_TRUE(inst.Start(&error)) << error;
    auto port = platform::SerialPort::Open(inst.DevicePath(), &error);
    ASSERT_TRUE(port) << error;

    inst.InjectFault(PtyInstrument::Fault::Silence);
    Send(*port, "Q?\n");
    EXPECT_EQ(Collect(*port, 50), "");
    Send(*port, "Q?\n");  // the fault met one command only
    EXPECT_EQ(Expect(*port, 3), "1\r\n");

    inst.InjectFault(PtyInstrument::Fault::Garbage);
    Send(*port, "Q?\n");
    // The third command is the one that meets the garbage: the silenced one counts as received
    // too.
    ASSERT_TRUE(inst.WaitForCommands(3, 60000));
    std::string garbage = Expect(*port, 13);
    EXPECT_EQ(garbage.size(), 13u);
    // Without a line end, a reader that waits for one would not see this reply as complete.
    EXPECT_EQ(garbage.find_first_of("\r\n"), std::string::npos);

    inst.InjectFault(PtyInstrument::Fault::Overlong, 5000);
    Send(*port, "Q?\n");
    // 5000 bytes of reply and the two of CR LF make 5002.
    EXPECT_EQ(Expect(*port, 5002).size(), 5002u);
    EXPECT_EQ(Collect(*port, 50), "") << "nothing beyond the reply and its line end";

    inst.InjectFault(PtyInstrument::Fault::DropLine);
    Send(*port, "Q?\n");
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    DWORD events = 0;
    port->SetEventMask(platform::EV_RXFLAG);
    // The dropped line shows as a negative result of PollEvent. The deadline only keeps the test
    // from hanging if that never comes.
    while (port->PollEvent(&events) >= 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(port->Failed());
}

// A fault for the n-th command of a form: the commands before it, and those
// of other forms, are answered as usual; "NAN" replaces every number of the
// one reply it meets.
TEST(PtyInstrument, AFaultAtTheNthCommandOfAFormMeetsThatCommandOnly) {
    PtyInstrument inst(MakeProfile("terminator \\r\\n\nwhen Q\\?\n  reply 1.5,-2,OK\nwhen R\\?\n  reply 7\n"));
    std::string error;
    ASSERT_TRUE(inst.Start(&error)) << error;
    auto port = platform::SerialPort::Open(inst.DevicePath(), &error);
    ASSERT_TRUE(port) << error;

    // The R? sent in between does not count towards the two, so the fault falls on the second Q?.
    inst.InjectFaultAt("Q\\?", 2, PtyInstrument::Fault::Nan);
    Send(*port, "Q?\n");
    EXPECT_EQ(Expect(*port, 11), "1.5,-2,OK\r\n");
    Send(*port, "R?\n");
    EXPECT_EQ(Expect(*port, 3), "7\r\n");
    Send(*port, "Q?\n");
    // Both numbers are replaced, the sign of -2 included, while OK stays: 10 characters and CR LF
    // make 12.
    EXPECT_EQ(Expect(*port, 12), "NAN,NAN,OK\r\n");
    Send(*port, "Q?\n");
    EXPECT_EQ(Expect(*port, 11), "1.5,-2,OK\r\n");

    // R? has been answered once already, yet 1 means the next one: counting starts when the fault
    // is injected.
    inst.InjectFaultAt("R\\?", 1, PtyInstrument::Fault::Silence);
    Send(*port, "R?\n");
    EXPECT_EQ(Collect(*port, 50), "");
    Send(*port, "R?\n");
    EXPECT_EQ(Expect(*port, 3), "7\r\n");
}
