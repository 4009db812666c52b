// Busadapt1 over the simulated NI-488.2 driver: the time-out codes, and the
// calls of the bus search forwarded as they are.
#include <gtest/gtest.h>

#include "busadapt/drivers/Ni4882Api.h"
#include "tests/gpib/Bench.h"

namespace {

using namespace gpibtest;

// The adapter member is built before SetUp runs, so in the first test the module is opened before
// the bench sets the environment. The first bus call comes after it, in the test body.
class Busadapt1 : public ::testing::Test {
protected:
    void SetUp() override { Bench::Get(); }
    Adapter adapter{"Busadapt1"};
};

TEST_F(Busadapt1, TimeoutIsRoundedUpToTheDriversNextStep) {
    const struct {
        int seconds;
        // The cases lie on both sides of each step: 10 seconds still gives T10s, 11 already gives
        // T30s. Zero gives the shortest step used here, T1s.
        int code;
    } cases[] = {{0, ni::T1s},    {1, ni::T1s},    {2, ni::T3s},    {3, ni::T3s},    {4, ni::T10s},
                 {10, ni::T10s},  {11, ni::T30s},  {30, ni::T30s},  {31, ni::T100s}, {60, ni::T100s},
                 {100, ni::T100s}, {101, ni::T300s}, {300, ni::T300s}, {301, ni::T1000s}};
    for (const auto& c : cases) {
        int ud = adapter.ibdev(0, kInstrument, 0x60, c.seconds, 1, 0, nullptr);
        ASSERT_FALSE(adapter.Failed()) << c.seconds;
        // Starts at -1, so a query that writes nothing back can't pass for a match.
        int32_t code = -1;
        adapter.ibask(ud, ni::IbaTMO, &code, nullptr);
        EXPECT_EQ(code, c.code) << c.seconds << " s";
        adapter.ibonl(ud, 0);
    }
}

TEST_F(Busadapt1, BusSearchFindsTheListeners) {
    int32_t ownAddress = -1;
    // Descriptor 0 is the board itself, so this asks for the controller's own address.
    adapter.ibask(0, ni::IbaPAD, &ownAddress, nullptr);
    EXPECT_FALSE(adapter.Failed());
    EXPECT_EQ(ownAddress, 0);

    // kGpibNoAddr ends the list. Of the four addresses before it, only 5 and 20 have an
    // instrument, so two are found, in the order they were tried.
    const uint16_t tried[] = {kSecondInstrument, kNobody, kInstrument, 25, kGpibNoAddr};
    uint16_t found[120];
    adapter.FindLstn(0, tried, found, 120, nullptr);
    EXPECT_EQ(adapter.ibsta() & kGpibErr, 0);
    ASSERT_EQ(adapter.ibcntl(), 2);
    EXPECT_EQ(found[0], kSecondInstrument);
    EXPECT_EQ(found[1], kInstrument);

    int16_t listening = -1;
    adapter.ibln(0, kInstrument, 0, &listening);
    EXPECT_EQ(listening, 1);
    adapter.ibln(0, kNobody, 0, &listening);
    EXPECT_EQ(listening, 0);
}

TEST_F(Busadapt1, ErrorCodeOfAFailedCallIsThatOfTheDriver) {
    int ud = adapter.ibdev(0, kNobody, 0x60, 1, 1, 0, nullptr);
    EXPECT_FALSE(adapter.Write(ud, "*IDN?"));
    // Read straight after the write, before another call can replace the thread's error code.
    EXPECT_EQ(adapter.ThreadIberr(), ni::ENOL);
    EXPECT_EQ(adapter.ibsta() & kGpibErr, kGpibErr);
    adapter.ibonl(ud, 0);
}

TEST_F(Busadapt1, ConfigurationReachesTheDriver) {
    int ud = adapter.ibdev(0, kInstrument, 0x60, 10, 1, 0, nullptr);
    // Opened with 10 seconds, which gives T10s, so reading back T3s shows that the change arrived.
    adapter.ibconfig(ud, ni::IbcTMO, ni::T3s);
    EXPECT_FALSE(adapter.Failed());
    int32_t code = -1;
    adapter.ibask(ud, ni::IbaTMO, &code, nullptr);
    EXPECT_EQ(code, ni::T3s);
    adapter.ibonl(ud, 0);
    adapter.ibconfig(ud, ni::IbcTMO, ni::T3s);
    EXPECT_TRUE(adapter.Failed()) << "the descriptor is closed";
}

TEST_F(Busadapt1, RemoteLockoutNamesTheDevices) {
    const uint16_t devices[] = {kInstrument, kSecondInstrument, kGpibNoAddr};
    adapter.SetRWLS(0, devices, "hpib");
    EXPECT_FALSE(adapter.Failed());
    // The log names both devices in the order given, without the end mark of the list.
    EXPECT_TRUE(Bench::Get().Logged("bus ! REN LLO 20 5"));
}

}  // namespace
