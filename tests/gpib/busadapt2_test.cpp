// Busadapt2 over the simulated SICL driver: the address texts, the time-out
// in milliseconds, the calls that do nothing, and the byte count.
#include <gtest/gtest.h>

#include <thread>

#include "tests/gpib/Bench.h"

namespace {

using namespace gpibtest;

class Busadapt2 : public ::testing::Test {
protected:
    void SetUp() override { Bench::Get(); }
    Adapter adapter{"Busadapt2"};
};

// The secondary address is passed with 0x60 added and the address text shows it without: 0x62
// gives 2 and 0x7E gives 30. Zero drops that part altogether, unlike 0x60, which is the real
// secondary address 0.
TEST_F(Busadapt2, DeviceAddressTexts) {
    const struct {
        int board, pad, sad;
        const char* name;
        const char* address;
    } cases[] = {
        {0, 20, 0x60, "hpib", "hpib,20,0"},   // the instrument with the default settings
        {0, 5, 0x62, "gpib0", "gpib0,5,2"},   // an auxiliary device on a named interface
        {1, 5, 0x60, nullptr, "hpib1,5,0"},   // board 1 without a name
        {0, 5, 0x60, nullptr, "hpib,5,0"},    // board 0 without a name
        {3, 6, 0x7E, "gpib0", "gpib0,6,30"},  // a name wins over the board
        {0, 20, 0, "hpib", "hpib,20"},        // no secondary address
        {1, 6, 0, nullptr, "hpib1,6"},
    };
    for (const auto& c : cases) {
        int ud = adapter.ibdev(c.board, c.pad, c.sad, 60, 1, 0, c.name);
        EXPECT_FALSE(adapter.Failed()) << c.address;
        EXPECT_GT(ud, 0) << c.address;
        std::string log = Bench::Get().Log();
        // Both lines are searched for as one text, so the time-out has to follow the open
        // directly, with 60 turned into 60000. The newline behind the address keeps "hpib,20" from
        // matching "hpib,20,0".
        EXPECT_NE(log.rfind(std::string("bus ! open ") + c.address + "\nbus ! timeout 60000\n"), std::string::npos)
            << c.address;
        adapter.ibonl(ud, 0);
    }
}

TEST_F(Busadapt2, AddressTooLongIsRefusedNotCut) {
    std::string name(90, 'x');
    // With ",20,0" behind the name the address would be 95 characters long. The refusal has to
    // come before the driver is asked, so the log may not show an open of a shortened name either.
    EXPECT_LT(adapter.ibdev(0, 20, 0x60, 1, 1, 0, name.c_str()), 0);
    EXPECT_TRUE(adapter.Failed());
    EXPECT_EQ(Bench::Get().Log().find("open xxx"), std::string::npos);
}

TEST_F(Busadapt2, TimeoutIsTakenInMilliseconds) {
    int ud = adapter.ibdev(0, kInstrument, 0x60, 7, 1, 0, "hpib");
    EXPECT_TRUE(Bench::Get().Logged("bus ! timeout 7000"));
    adapter.ibonl(ud, 0);
}

TEST_F(Busadapt2, BusSearchFindsNobodyAndAsksTheInterfaceAddress) {
    const uint16_t tried[] = {kInstrument, kSecondInstrument, kGpibNoAddr};
    uint16_t found[4] = {1, 2, 3, 4};
    adapter.FindLstn(0, tried, found, 4, nullptr);
    EXPECT_EQ(found[0], kGpibNoAddr);
    // There is room for four entries, yet one is written, the end mark in the first; the 2 behind
    // it must survive.
    EXPECT_EQ(found[1], 2);

    int32_t ownAddress = -1;
    EXPECT_EQ(adapter.ibask(0, 1, &ownAddress, nullptr), 0);
    EXPECT_FALSE(adapter.Failed());
    EXPECT_EQ(ownAddress, 21);
    EXPECT_TRUE(Bench::Get().Logged("bus ! open hpib"));
    adapter.ibask(2, 1, &ownAddress, "gpib");
    EXPECT_TRUE(Bench::Get().Logged("bus ! open gpib2"));

    int32_t untouched = 99;
    // An option the adapter does not answer still returns 0, so the return value cannot tell the
    // caller that nothing was stored; the preset 99 does.
    EXPECT_EQ(adapter.ibask(0, 3, &untouched, nullptr), 0);
    EXPECT_EQ(untouched, 99);
}

TEST_F(Busadapt2, CallsSiclDoesNotNeedChangeNothing) {
    int ud = adapter.ibdev(0, kInstrument, 0x60, 1, 1, 0, "hpib");
    int16_t listening = 7;
    EXPECT_EQ(adapter.ibln(0, kInstrument, 0, &listening), 0);
    EXPECT_EQ(listening, 7);
    EXPECT_EQ(adapter.ibconfig(ud, 3, 12), 0);
    EXPECT_EQ(adapter.ibonl(ud, 1), 0);
    EXPECT_TRUE(adapter.Write(ud, "*IDN?")) << "still open";
    EXPECT_FALSE(adapter.Read(ud).empty());
    EXPECT_EQ(adapter.ibonl(ud, 0), 0);
    EXPECT_FALSE(adapter.Write(ud, "*IDN?")) << "closed";
}

TEST_F(Busadapt2, ByteCountHoldsUntilTheNextRead) {
    int ud = adapter.ibdev(0, kInstrument, 0x60, 1, 1, 0, "hpib");
    ASSERT_TRUE(adapter.Write(ud, "SEVENTEEN?"));
    char reply[64];
    adapter.ibrd(ud, reply, sizeof reply);
    EXPECT_EQ(adapter.ThreadIbcntl(), 17);
    EXPECT_EQ(adapter.ibcntl(), 17);
    // The reply to this query stays unread until the end, so the other thread's traffic runs while
    // the first device has one pending.
    ASSERT_TRUE(adapter.Write(ud, "LEVEL?"));
    EXPECT_EQ(adapter.ThreadIbcntl(), 17) << "a write keeps the count";

    // Another thread's read changes the process-wide count, not this one's.
    int other = adapter.ibdev(0, kSecondInstrument, 0x60, 1, 1, 0, "hpib");
    std::thread([&] {
        adapter.Write(other, "*IDN?");
        char buffer[64];
        adapter.ibrd(other, buffer, sizeof buffer);
    }).join();
    EXPECT_EQ(adapter.ThreadIbcntl(), 17);
    // The 25 bytes are those of the other thread's read, which the join has finished before the
    // counts are compared.
    EXPECT_EQ(adapter.ibcntl(), 25);
    EXPECT_EQ(adapter.Read(ud), "-10.0\n");
    adapter.ibonl(ud, 0);
    adapter.ibonl(other, 0);
}

}  // namespace
