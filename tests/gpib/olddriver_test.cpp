// Busadapt1 over a driver that keeps only the process-wide status variables:
// the adapter keeps each thread's status, error and count itself. Such a
// driver cannot notify a service request either: the adapter says so, and
// the device is polled as before.
#include <gtest/gtest.h>

#include <chrono>
#include <latch>
#include <thread>

#include "busadapt/drivers/Ni4882Api.h"
#include "tests/gpib/Bench.h"

namespace {

using namespace gpibtest;

TEST(DriverWithoutThreadCalls, EachThreadStillSeesItsOwnStatus) {
    Bench::Get(OLD_DRIVER);
    Adapter adapter("Busadapt1");
    int good = adapter.ibdev(0, kInstrument, 0x60, 1, 1, 0, nullptr);
    int bad = adapter.ibdev(0, kNobody, 0x60, 1, 1, 0, nullptr);
    std::latch bothDone(2);
    int32_t failingStatus = 0, failingError = 0, goodStatus = 0, goodCount = 0;
    std::thread failing([&] {
        adapter.Write(bad, "*IDN?");
        bothDone.arrive_and_wait();
        failingStatus = adapter.ThreadIbsta();
        failingError = adapter.ThreadIberr();
    });
    std::thread reading([&] {
        adapter.Write(good, "SEVENTEEN?");
        char reply[64];
        adapter.ibrd(good, reply, sizeof reply);
        bothDone.arrive_and_wait();
        goodStatus = adapter.ThreadIbsta();
        goodCount = adapter.ThreadIbcntl();
    });
    failing.join();
    reading.join();
    EXPECT_EQ(failingStatus & kGpibErr, kGpibErr);
    EXPECT_EQ(failingError, ni::ENOL);
    EXPECT_EQ(goodStatus & kGpibErr, 0);
    EXPECT_EQ(goodCount, 17);
    adapter.ibonl(good, 0);
    adapter.ibonl(bad, 0);
}

TEST(DriverWithoutThreadCalls, ANotificationIsRefusedAndThePollStillServes) {
    Bench::Get(OLD_DRIVER);
    Adapter adapter("Busadapt1");
    const int ud = adapter.ibdev(0, kRequesting, 0x60, 3, 1, 0, nullptr);
    adapter.ibnotify(ud, kGpibRqs, [](int32_t, int32_t, int32_t, int32_t, void*) { return 0; }, nullptr);
    EXPECT_TRUE(adapter.Failed());
    EXPECT_EQ(adapter.ThreadIberr(), ni::ECAP);

    ASSERT_TRUE(adapter.Write(ud, "LEVEL?"));
    // The simulated device has its reply at once; the bound only ends a
    // poll that never finds it.
    const auto hung = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    char status = 0;
    do {
        adapter.ibrsp(ud, &status);
        ASSERT_FALSE(adapter.Failed());
        ASSERT_LT(std::chrono::steady_clock::now(), hung) << "the poll never showed the reply (status " << int(status)
                                                          << ")";
    } while (!(status & kGpibMav));
    EXPECT_EQ(adapter.Read(ud), "-10.0\n");
    adapter.ibonl(ud, 0);
}

}  // namespace
