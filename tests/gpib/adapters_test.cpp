// What both adapters do alike over their simulated drivers: a command out,
// the serial poll, the reply in with its byte count, a read time-out, an
// injected write error and each thread's own status.
#include <gtest/gtest.h>

#include <chrono>
#include <latch>
#include <memory>
#include <thread>

#include "tests/gpib/Bench.h"
#include "tests/casenames/CaseName.h"

namespace {

using namespace gpibtest;

// The parameter is a module name, so each test body runs once per adapter, with a freshly opened
// module. The bench comes first in SetUp because the driver paths and instruments are taken from
// the environment it sets.
class BothAdapters : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        Bench::Get();
        adapter = std::make_unique<Adapter>(GetParam());
    }
    // Opens an instrument as the program does (secondary address 0, EOT on).
    int Open(int pad, int timeoutSeconds = 1) {
        int ud = adapter->ibdev(0, pad, 0x60, timeoutSeconds, 1, 0, "hpib");
        // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value;
        // the test goes on with the descriptor it got.
        EXPECT_FALSE(adapter->Failed()) << "opening " << pad;
        return ud;
    }
    // Returns the whole status byte; the tests mask it with kGpibMav, the bit that shows a reply
    // is waiting.
    char Poll(int ud) {
        char status = 0;
        adapter->ibrsp(ud, &status);
        EXPECT_FALSE(adapter->Failed());
        return status;
    }
    std::unique_ptr<Adapter> adapter;
};

TEST_P(BothAdapters, IdentificationQueryIsAnswered) {
    int ud = Open(kInstrument);
    ASSERT_TRUE(adapter->Write(ud, "*IDN?"));
    EXPECT_TRUE(Bench::Get().Logged("gpib,20 > *IDN?"));
    EXPECT_EQ(Poll(ud) & kGpibMav, kGpibMav);

    // Zero-filled, because the string comparison below needs a terminator after the 25 bytes of
    // the reply.
    char reply[100] = {};
    adapter->ibrd(ud, reply, sizeof reply);
    EXPECT_FALSE(adapter->Failed());
    EXPECT_STREQ(reply, "Telvano Test,Bench,1,1.0\n");
    // The counts are checked before the next poll, as they belong to the latest call. Both the
    // thread's own count and the global one must show the 25 characters, line feed included.
    EXPECT_EQ(adapter->ThreadIbcntl(), 25);
    EXPECT_EQ(adapter->ibcntl(), 25);
    EXPECT_EQ(adapter->ibsta() & kGpibErr, 0);
    EXPECT_EQ(Poll(ud) & kGpibMav, 0) << "the reply was taken";
    adapter->ibonl(ud, 0);
}

TEST_P(BothAdapters, SettingIsKeptByTheInstrument) {
    int ud = Open(kInstrument);
    ASSERT_TRUE(adapter->Write(ud, "LEVEL -3.5"));
    ASSERT_TRUE(adapter->Write(ud, "LEVEL?"));
    EXPECT_EQ(adapter->Read(ud), "-3.5\n");
    adapter->ibonl(ud, 0);
}

TEST_P(BothAdapters, ReadWithNothingQueuedTimesOut) {
    int ud = Open(kInstrument, 1);
    ASSERT_TRUE(adapter->Write(ud, "SILENT?"));
    // The write succeeded but no reply is waiting, so the read below has nothing to take and must
    // run into its time-out.
    EXPECT_EQ(Poll(ud) & kGpibMav, 0);
    char reply[16];
    auto start = std::chrono::steady_clock::now();
    adapter->ibrd(ud, reply, sizeof reply);
    auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(adapter->Failed());
    EXPECT_EQ(adapter->ThreadIbcntl(), 0);
    // The time-out is 1 second; 900 ms leaves some tolerance for the clocks. There is no upper
    // limit, since a busy machine may take longer.
    EXPECT_GE(waited, std::chrono::milliseconds(900));
    adapter->ibonl(ud, 0);
}

TEST_P(BothAdapters, InjectedWriteErrorSetsTheErrorBit) {
    int ud = Open(kInstrument);
    EXPECT_FALSE(adapter->Write(ud, "BREAK"));
    // The failed command is in the log all the same, so the error came after the instrument was
    // addressed.
    EXPECT_TRUE(Bench::Get().Logged("gpib,20 > BREAK"));
    EXPECT_TRUE(adapter->Write(ud, "LEVEL?")) << "the next write goes through";
    EXPECT_FALSE(adapter->Read(ud).empty());
    adapter->ibonl(ud, 0);
}

TEST_P(BothAdapters, WriteToAnAddressWithoutInstrumentFails) {
    // The outcome of opening is not checked here: what counts is that the write fails. An
    // instrument that refuses to be opened is the next test's case.
    int ud = adapter->ibdev(0, kNobody, 0x60, 1, 1, 0, "hpib");
    EXPECT_FALSE(adapter->Write(ud, "*IDN?"));
    adapter->ibonl(ud, 0);
}

TEST_P(BothAdapters, OpeningAnInstrumentThatRefusesFails) {
    // A refused opening shows twice, as a negative descriptor and as the error bit in the thread's
    // status.
    EXPECT_LT(adapter->ibdev(0, kUnopenable, 0x60, 1, 1, 0, "hpib"), 0);
    EXPECT_TRUE(adapter->Failed());
}

TEST_P(BothAdapters, DelayedAndLateRepliesShowInThePoll) {
    int ud = Open(kInstrument, 3);
    for (const char* command : {"SLOW?", "LATE?"}) {
        // The reply shows 300 ms after the command: a poll that a busy
        // machine makes later than that may find it already.
        const auto sent = std::chrono::steady_clock::now();
        ASSERT_TRUE(adapter->Write(ud, command));
        const char early = Poll(ud);
        // The clock started before the write and is read after the poll, so less than 300 ms here
        // proves that the poll came before the reply was due. Otherwise the early poll proves
        // nothing and is not judged.
        if (std::chrono::steady_clock::now() - sent < std::chrono::milliseconds(300)) {
            EXPECT_EQ(early & kGpibMav, 0) << command;
        }
        // 400 ms after the first poll is past the 300 ms delay, so the reply must now be waiting.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        EXPECT_EQ(Poll(ud) & kGpibMav, kGpibMav) << command;
        EXPECT_FALSE(adapter->Read(ud).empty()) << command;
    }
    adapter->ibonl(ud, 0);
}

TEST_P(BothAdapters, InjectedNanReplacesTheNumbers) {
    int ud = Open(kInstrument);
    ASSERT_TRUE(adapter->Write(ud, "POWER?"));
    // The adapter has to hand on the text as it came, without taking NAN for a failed read.
    EXPECT_EQ(adapter->Read(ud), "NAN,NAN\n");
    adapter->ibonl(ud, 0);
}

TEST_P(BothAdapters, EachThreadSeesItsOwnStatus) {
    // One thread fails a write while the other succeeds with a read; each
    // then finds its own outcome, whatever the other did last.
    int good = Open(kSecondInstrument);
    int bad = adapter->ibdev(0, kNobody, 0x60, 1, 1, 0, "hpib");
    // Neither thread looks at its status until both have made their calls. With one status shared
    // by both, at least one thread would then find the other's outcome.
    std::latch bothDone(2);
    // Each variable is written by one thread and read only after the joins, so no lock is needed.
    int32_t failingStatus = 0, goodStatus = 0, goodCount = 0;
    std::thread failing([&] {
        std::string message = "*IDN?\n";
        adapter->ibwrt(bad, message.data(), static_cast<int32_t>(message.size()));
        bothDone.arrive_and_wait();
        failingStatus = adapter->ThreadIbsta();
    });
    std::thread reading([&] {
        adapter->Write(good, "SEVENTEEN?");
        char reply[64];
        adapter->ibrd(good, reply, sizeof reply);
        bothDone.arrive_and_wait();
        goodStatus = adapter->ThreadIbsta();
        // 17 is the length of the reply to SEVENTEEN?; the failed write of the other thread must
        // not have replaced it.
        goodCount = adapter->ThreadIbcntl();
    });
    failing.join();
    reading.join();
    EXPECT_EQ(failingStatus & kGpibErr, kGpibErr);
    EXPECT_EQ(goodStatus & kGpibErr, 0);
    EXPECT_EQ(goodCount, 17);
    adapter->ibonl(good, 0);
    adapter->ibonl(bad, 0);
}

TEST_P(BothAdapters, InterfaceClearReachesTheBusWithOrWithoutName) {
    auto clears = [] {
        std::string log = Bench::Get().Log();
        int n = 0;
        for (size_t at = log.find("bus ! IFC\n"); at != std::string::npos; at = log.find("bus ! IFC\n", at + 1)) ++n;
        return n;
    };
    // The log covers the whole process, including the run for the other adapter, so only the
    // increase is compared.
    int before = clears();
    adapter->SendIFC(0, nullptr);
    EXPECT_FALSE(adapter->Failed());
    adapter->SendIFC(0, "hpib");
    EXPECT_FALSE(adapter->Failed());
    EXPECT_EQ(clears(), before + 2);
}

// Adapter adds the folder and ".so" to these names; a module listed here goes through all the
// tests above.
INSTANTIATE_TEST_SUITE_P(Adapters, BothAdapters, ::testing::Values("Busadapt1", "Busadapt2"), casenames::ByValue());

}  // namespace
