// The serial port layer against real pseudo-terminals.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "platform/serialport.h"
#include "sim/PtyLine.h"

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;

// What a test waits for at most before it gives up: long enough for any
// machine's pace, so only a fault ends a wait there.
constexpr int kHungMs = 30000;

int64_t MsSince(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count();
}

struct PortOnLine : ::testing::Test {
    sim::PtyLine line;
    std::unique_ptr<SerialPort> port;
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(line.Open(&error)) << error;
        port = SerialPort::Open(line.DevicePath(), &error);
        ASSERT_TRUE(port) << error;
    }
    // Polls until an event or failure, at most ms.
    int PollFor(DWORD* events, int ms) {
        auto start = Clock::now();
        int r;
        while ((r = port->PollEvent(events)) == 0 && MsSince(start) < ms)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return r;
    }
};

}  // namespace

TEST(SerialMode, ModeTexts) {
    struct Case {
        const char* text;
        bool ok;
        DWORD baud = 0;
        Parity parity = Parity::None;
        int data = 0;
        StopBits stop = StopBits::One;
        Handshake hs = Handshake::None;
    };
    const Case cases[] = {
        {"19200,N,8,1", true, 19200, Parity::None, 8, StopBits::One, Handshake::None},
        {"9600,E,7,2,x", true, 9600, Parity::Even, 7, StopBits::Two, Handshake::XonXoff},
        {"110,M,5,1.5,p", true, 110, Parity::Mark, 5, StopBits::OneAndHalf, Handshake::RtsCts},
        {"115200,O,6,1", true, 115200, Parity::Odd, 6, StopBits::One, Handshake::None},
        {"", false}, {"9600,N,8", false}, {"9600,Q,8,1", false}, {"9600,N,9,1", false},
        {"9600,N,8,3", false}, {"96x0,N,8,1", false}, {"0,N,8,1", false}, {"9600,N,8,1,z", false},
        {"9600,N,8,1,x,p", false},
    };
    for (const auto& c : cases) {
        SerialMode m;
        m.handshake = Handshake::RtsCts;  // a text without a handshake switches it off
        m.eventChar = '\n';
        SerialMode before = m;
        ASSERT_EQ(ApplyModeText(c.text, &m), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(m.baudRate, before.baudRate) << c.text;
            EXPECT_EQ(m.handshake, before.handshake) << c.text;
            continue;
        }
        EXPECT_EQ(m.baudRate, c.baud) << c.text;
        EXPECT_EQ(m.parity, c.parity) << c.text;
        EXPECT_EQ(m.dataBits, c.data) << c.text;
        EXPECT_EQ(m.stopBits, c.stop) << c.text;
        EXPECT_EQ(m.handshake, c.hs) << c.text;
        EXPECT_EQ(m.eventChar, '\n') << c.text;  // untouched
    }
}

TEST(SerialPortOpen, RefusesWhatIsNoPortAndAPortInUse) {
    std::string error;
    EXPECT_FALSE(SerialPort::Open("/dev/does-not-exist", &error));
    EXPECT_NE(error.find("/dev/does-not-exist"), std::string::npos);
    EXPECT_FALSE(SerialPort::Open("", &error));
    const std::string file = ::testing::TempDir() + "/not-a-port";
    std::ofstream(file) << "x";
    EXPECT_FALSE(SerialPort::Open(file, &error));
    EXPECT_NE(error.find("not a serial device"), std::string::npos);

    sim::PtyLine line;
    ASSERT_TRUE(line.Open());
    auto first = SerialPort::Open(line.DevicePath(), &error);
    ASSERT_TRUE(first) << error;
    EXPECT_FALSE(SerialPort::Open(line.DevicePath(), &error));
    EXPECT_NE(error.find("in use"), std::string::npos);
    first.reset();
    EXPECT_TRUE(SerialPort::Open(line.DevicePath(), &error)) << error;  // free again once closed
}

TEST_F(PortOnLine, ModeRoundTripIncludingFreeBaudRates) {
    // A pseudo-terminal keeps speed, stop bits and handshake (it always
    // reports eight data bits without parity).
    for (DWORD baud : {110u, 9600u, 14400u, 19200u, 28800u, 115200u}) {
        SerialMode m;
        ASSERT_TRUE(port->GetMode(&m));
        m.baudRate = baud;
        m.stopBits = StopBits::Two;
        m.handshake = Handshake::XonXoff;
        m.eventChar = '\r';
        std::string error;
        ASSERT_TRUE(port->SetMode(m, &error)) << baud << ": " << error;
        SerialMode back;
        ASSERT_TRUE(port->GetMode(&back));
        EXPECT_EQ(back.baudRate, baud);
        EXPECT_EQ(back.stopBits, StopBits::Two);
        EXPECT_EQ(back.handshake, Handshake::XonXoff);
        EXPECT_EQ(back.eventChar, '\r');
    }
    SerialMode m;
    ASSERT_TRUE(port->GetMode(&m));
    m.handshake = Handshake::RtsCts;
    ASSERT_TRUE(port->SetMode(m));
    ASSERT_TRUE(port->GetMode(&m));
    EXPECT_EQ(m.handshake, Handshake::RtsCts);
}

TEST_F(PortOnLine, BytesTravelBothWaysUntouched) {
    const std::string all = [] { std::string s; for (int i = 0; i < 256; ++i) s += static_cast<char>(i); return s; }();
    DWORD written = 0;
    ASSERT_TRUE(port->Write(all.data(), static_cast<DWORD>(all.size()), &written, 1000));
    EXPECT_EQ(written, 256u);
    EXPECT_EQ(line.Read(256, kHungMs), all);

    ASSERT_TRUE(line.Deliver(all));
    EXPECT_EQ(port->InputQueue(), 256u);
    char buf[300];
    DWORD got = 0;
    ASSERT_TRUE(port->ReadAvailable(buf, sizeof buf, &got));
    EXPECT_EQ(std::string(buf, got), all);
    EXPECT_EQ(port->InputQueue(), 0u);
}

TEST_F(PortOnLine, EventCharacterCompletesTheReplyAndPurgeForgetsOldBytes) {
    SerialMode m;
    ASSERT_TRUE(port->GetMode(&m));
    m.eventChar = '\n';
    ASSERT_TRUE(port->SetMode(m));

    ASSERT_TRUE(line.Deliver("old\n"));
    ASSERT_TRUE(port->Purge(PURGE_TXCLEAR | PURGE_RXCLEAR));
    EXPECT_EQ(port->InputQueue(), 0u);

    ASSERT_TRUE(port->SetEventMask(EV_RXFLAG | EV_RX80FULL));
    DWORD events = 0;
    EXPECT_EQ(port->PollEvent(&events), 0);
    ASSERT_TRUE(line.Deliver("12.5\r"));
    EXPECT_EQ(port->PollEvent(&events), 0);
    ASSERT_TRUE(line.Write("\n"));
    ASSERT_EQ(PollFor(&events, kHungMs), 1);
    EXPECT_EQ(events, EV_RXFLAG);
    EXPECT_EQ(port->PollEvent(&events), 0);  // reported once
    ComStat stat;
    DWORD errors = 1;
    ASSERT_TRUE(port->ClearError(&errors, &stat));
    EXPECT_EQ(errors, 0u);
    EXPECT_EQ(stat.inQueue, 6u);
    char buf[16];
    DWORD got = 0;
    ASSERT_TRUE(port->ReadAvailable(buf, stat.inQueue, &got));
    EXPECT_EQ(std::string(buf, got), "12.5\r\n");
}

// The reply's end is looked for in what the last look took in: bytes that
// come after it stay with the device until the next look, and reads that
// the queue can serve leave them there, in order.
TEST_F(PortOnLine, BytesAfterALookComeWithTheNextOneInOrder) {
    SerialMode m;
    ASSERT_TRUE(port->GetMode(&m));
    m.eventChar = '\n';
    ASSERT_TRUE(port->SetMode(m));
    ASSERT_TRUE(port->SetEventMask(EV_RXFLAG | EV_RX80FULL));
    ASSERT_TRUE(line.Deliver("12."));
    DWORD events = 0;
    EXPECT_EQ(port->PollEvent(&events), 0);
    EXPECT_EQ(std::string(port->Queued().begin(), port->Queued().end()), "12.");

    ASSERT_TRUE(line.Deliver("5\n7"));
    EXPECT_EQ(std::string(port->Queued().begin(), port->Queued().end()), "12.");  // no look yet
    char buf[16];
    DWORD got = 0;
    ASSERT_TRUE(port->ReadAvailable(buf, 2, &got));
    EXPECT_EQ(std::string(buf, got), "12");
    ASSERT_EQ(PollFor(&events, kHungMs), 1);
    EXPECT_EQ(events, EV_RXFLAG);
    EXPECT_EQ(std::string(port->Queued().begin(), port->Queued().end()), ".5\n7");
    ASSERT_TRUE(port->ReadAvailable(buf, sizeof buf, &got));
    EXPECT_EQ(std::string(buf, got), ".5\n7");
    EXPECT_EQ(port->InputQueue(), 0u);
}

// A count may stand on the look just before it, but never hides what came
// after that look from the next count, a count made later, or a purge.
TEST_F(PortOnLine, CountsAndPurgesAfterALookSeeWhatCameSince) {
    struct Case {
        const char* what;
        void (*between)(SerialPort&);  // after the far end has sent "abc"
        DWORD count;                   // the count then seen
    };
    const Case cases[] = {
        {"a second count looks again", [](SerialPort& p) { p.InputQueue(); }, 3},
        {"a count long after the look", [](SerialPort&) {}, 3},
        {"an output purge between", [](SerialPort& p) { ASSERT_TRUE(p.Purge(PURGE_TXCLEAR)); }, 3},
        {"a purge discards it", [](SerialPort& p) { ASSERT_TRUE(p.Purge(PURGE_RXCLEAR)); }, 0},  // last
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(port->Purge(PURGE_RXCLEAR));
        DWORD events = 0;
        ASSERT_EQ(port->PollEvent(&events), 0);  // a look that finds nothing
        ASSERT_TRUE(line.Deliver("abc"));
        // Long after the look, as a busy machine's pauses only make longer.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        c.between(*port);
        ComStat stat;
        ASSERT_TRUE(port->ClearError(nullptr, &stat));
        EXPECT_EQ(stat.inQueue, c.count);
        EXPECT_EQ(port->InputQueue(), c.count);
    }
    // What a purge let through is the far end's next bytes alone.
    ASSERT_TRUE(line.Deliver("new"));
    char buf[8];
    DWORD got = 0;
    ASSERT_TRUE(port->ReadAvailable(buf, sizeof buf, &got));
    EXPECT_EQ(std::string(buf, got), "new");
}

// The event mask counts from when it is set, also right after a purge:
// bytes that came in between raise no event, later ones do.
TEST_F(PortOnLine, EventMaskAfterAPurgeCountsOnlyLaterBytes) {
    SerialMode m;
    ASSERT_TRUE(port->GetMode(&m));
    m.eventChar = '\n';
    ASSERT_TRUE(port->SetMode(m));
    for (bool writeBetween : {false, true}) {
        SCOPED_TRACE(writeBetween ? "a write between" : "a pause between");
        ASSERT_TRUE(port->Purge(PURGE_TXCLEAR | PURGE_RXCLEAR));
        ASSERT_TRUE(line.Deliver("old\n"));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a pause after the purge's look
        DWORD written = 0;
        if (writeBetween) { ASSERT_TRUE(port->Write("q?\n", 3, &written, 1000)); }
        ASSERT_TRUE(port->SetEventMask(EV_RXFLAG | EV_RX80FULL));
        DWORD events = 0;
        EXPECT_EQ(port->PollEvent(&events), 0);
        EXPECT_EQ(std::string(port->Queued().begin(), port->Queued().end()), "old\n");
        ASSERT_TRUE(line.Write("1\n"));
        ASSERT_EQ(PollFor(&events, kHungMs), 1);
        EXPECT_EQ(events, EV_RXFLAG);
        if (writeBetween) { EXPECT_EQ(line.Read(16, kHungMs), "q?\n"); }
    }
}

// A pseudo-terminal has no output queue: a write is done once the device
// has taken it, and a purge of the output never takes back what the far
// end has not read yet, also after a write that did not all go.
TEST_F(PortOnLine, WrittenBytesReachTheFarEndAndStayThere) {
    DWORD written = 0;
    ASSERT_TRUE(port->Write("*IDN?\n", 6, &written, 1000));
    ComStat stat;
    ASSERT_TRUE(port->ClearError(nullptr, &stat));
    EXPECT_EQ(stat.outQueue, 0u);
    ASSERT_TRUE(port->Purge(PURGE_TXCLEAR));
    EXPECT_EQ(line.Read(16, kHungMs), "*IDN?\n");

    const std::string big(1 << 20, 'z');
    EXPECT_FALSE(port->Write(big.data(), static_cast<DWORD>(big.size()), &written, 10));
    ASSERT_GT(written, 0u);
    ASSERT_TRUE(port->Purge(PURGE_TXCLEAR));
    size_t arrived = 0;
    for (const auto start = Clock::now(); arrived < written && MsSince(start) < kHungMs;)
        arrived += line.Read(1 << 16, 100).size();
    arrived += line.Read(1 << 16, 100).size();  // nothing beyond
    EXPECT_EQ(arrived, written);
}

TEST_F(PortOnLine, FullReceiveQueueIsReportedBeforeTheEnd) {
    SerialMode m;
    ASSERT_TRUE(port->GetMode(&m));
    m.eventChar = '\n';
    ASSERT_TRUE(port->SetMode(m));
    port->SetInputQueueSize(100);
    ASSERT_TRUE(port->SetEventMask(EV_RXFLAG | EV_RX80FULL));
    ASSERT_TRUE(line.Write(std::string(150, 'a') + "\n"));
    DWORD events = 0;
    ASSERT_EQ(PollFor(&events, kHungMs), 1);
    EXPECT_EQ(events, EV_RX80FULL);
    std::string all;
    char buf[200];
    DWORD got = 0;
    for (const auto start = Clock::now(); all.find('\n') == std::string::npos && MsSince(start) < kHungMs;) {
        ASSERT_TRUE(port->ReadAvailable(buf, port->InputQueue(), &got));
        all.append(buf, got);
        PollFor(&events, 20);
    }
    EXPECT_EQ(all, std::string(150, 'a') + "\n");
}

TEST_F(PortOnLine, ReadTimeoutsBoundTheWait) {
    CommTimeouts t;
    t.readInterval = 2;
    t.readTotalMultiplier = 2;
    t.readTotalConstant = 2;
    port->SetTimeouts(t);
    char c;
    DWORD got = 7;
    auto start = Clock::now();
    ASSERT_TRUE(port->Read(&c, 1, &got));
    EXPECT_EQ(got, 0u);
    EXPECT_LT(MsSince(start), 2000);  // a few milliseconds, not seconds

    t.readTotalMultiplier = 0;
    t.readTotalConstant = 80;
    t.readInterval = 0;
    port->SetTimeouts(t);
    ASSERT_TRUE(line.Deliver("abc"));
    char buf[10];
    start = Clock::now();
    ASSERT_TRUE(port->Read(buf, sizeof buf, &got));
    EXPECT_EQ(std::string(buf, got), "abc");
    EXPECT_GE(MsSince(start), 70);

    // The gap between two bytes ends a read that has begun.
    t.readInterval = 20;
    t.readTotalConstant = 2 * kHungMs;
    port->SetTimeouts(t);
    ASSERT_TRUE(line.Deliver("xy"));
    start = Clock::now();
    ASSERT_TRUE(port->Read(buf, sizeof buf, &got));
    EXPECT_EQ(std::string(buf, got), "xy");
    EXPECT_LT(MsSince(start), kHungMs);
}

TEST_F(PortOnLine, WriteWaitIsBoundedWhenNobodyReads) {
    const std::string big(1 << 20, 'z');
    DWORD written = 0;
    auto start = Clock::now();
    EXPECT_FALSE(port->Write(big.data(), static_cast<DWORD>(big.size()), &written, 100));
    EXPECT_LT(written, big.size());
    EXPECT_LT(MsSince(start), kHungMs);
    EXPECT_FALSE(port->Failed());
}

TEST_F(PortOnLine, DroppedLineFailsEveryCallWithoutHanging) {
    ASSERT_TRUE(port->SetEventMask(EV_RXFLAG));
    ASSERT_TRUE(line.Deliver("partial"));
    line.Drop();
    DWORD events = 0;
    EXPECT_EQ(PollFor(&events, kHungMs), -1);
    EXPECT_TRUE(port->Failed());
    CommTimeouts t;
    t.readTotalConstant = 2 * kHungMs;
    port->SetTimeouts(t);
    char buf[4];
    DWORD got = 0;
    auto start = Clock::now();
    EXPECT_FALSE(port->Read(buf, sizeof buf, &got));
    EXPECT_LT(MsSince(start), kHungMs);
    DWORD written = 0;
    EXPECT_FALSE(port->Write("x", 1, &written, 100));
    EXPECT_FALSE(port->ClearError(nullptr, nullptr));
}

// A line that hangs up while nothing reads the port seems open until a
// look: StillOpen looks, and keeps what it takes in for the next read.
TEST_F(PortOnLine, ALookSeesALineThatHungUpAndKeepsWhatCameBefore) {
    ASSERT_TRUE(line.Deliver("12.5\r\n"));
    EXPECT_TRUE(port->StillOpen());
    char buf[16] = {};
    DWORD got = 0;
    EXPECT_TRUE(port->ReadAvailable(buf, sizeof buf - 1, &got));
    EXPECT_EQ(std::string(buf, got), "12.5\r\n");

    line.Drop();
    EXPECT_FALSE(port->Failed());
    EXPECT_FALSE(port->StillOpen());
    EXPECT_TRUE(port->Failed());
}

TEST(SerialPortList, ListsConfiguredPathsOnceAndSkipsMissingOnes) {
    sim::PtyLine line;
    ASSERT_TRUE(line.Open());
    auto ports = ListSerialPorts({line.DevicePath(), "/dev/no-such-port", line.DevicePath()});
    EXPECT_EQ(std::count(ports.begin(), ports.end(), line.DevicePath()), 1);
    EXPECT_EQ(std::count(ports.begin(), ports.end(), "/dev/no-such-port"), 0);
    for (const auto& p : ports) EXPECT_EQ(p.rfind("/dev/", 0), 0u) << p;
}
