// Without a driver library both adapters still load; every call then fails
// with the error bit on its thread and nothing crashes.
#include <gtest/gtest.h>

#include <thread>

#include "tests/gpib/Bench.h"
#include "tests/casenames/CaseName.h"

namespace {

using namespace gpibtest;

class WithoutDriver : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { Bench::Get("/nonexistent/libdriver.so"); }
};

TEST_P(WithoutDriver, EveryCallFailsWithTheErrorBit) {
    Adapter adapter(GetParam());
    EXPECT_LT(adapter.ibdev(0, kInstrument, 0x60, 60, 1, 0, "hpib"), 0);
    EXPECT_TRUE(adapter.Failed());
    EXPECT_EQ(adapter.ibsta() & kGpibErr, kGpibErr);

    char buffer[8];
    adapter.ibrd(5, buffer, sizeof buffer);
    EXPECT_TRUE(adapter.Failed());
    EXPECT_EQ(adapter.ThreadIbcntl(), 0);
    EXPECT_FALSE(adapter.Write(5, "*IDN?"));
    char status = 0;
    adapter.ibrsp(5, &status);
    EXPECT_TRUE(adapter.Failed());
    adapter.SendIFC(0, "hpib");
    EXPECT_TRUE(adapter.Failed());
    adapter.ibnotify(5, kGpibRqs, [](int32_t, int32_t, int32_t, int32_t, void*) { return 0; }, nullptr);
    EXPECT_TRUE(adapter.Failed());

    // A thread that has not called yet has nothing failed.
    std::thread([&] { EXPECT_FALSE(adapter.Failed()); }).join();
}

INSTANTIATE_TEST_SUITE_P(Adapters, WithoutDriver, ::testing::Values("Busadapt1", "Busadapt2"), casenames::ByValue());

}  // namespace
