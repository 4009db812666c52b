// Both adapters pass a device's request for service on through
// GPIB_ibnotify: the callback comes once the device has its reply and asks
// for service, nobody asks for its status before, and once disarmed (or the
// descriptor closed) the callback is not called any more.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "tests/gpib/Bench.h"
#include "tests/casenames/CaseName.h"

namespace {

using namespace gpibtest;

// What the callback saw; the test waits for it on the condition.
struct Requests {
    std::mutex mutex;
    std::condition_variable changed;
    int count = 0;
    int32_t ud = -1;
    int32_t status = 0;
    int32_t rearm = 0;  // the callback's result

    static int32_t Callback(int32_t ud, int32_t ibsta, int32_t, int32_t, void* self) {
        auto* r = static_cast<Requests*>(self);
        std::lock_guard<std::mutex> lock(r->mutex);
        ++r->count;
        r->ud = ud;
        r->status = ibsta;
        r->changed.notify_all();
        return r->rearm;
    }
    // Waits for the count to reach n; the bound only keeps a failing test finite.
    bool WaitFor(int n) {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(20), [&] { return count >= n; });
    }
    int Count() {
        std::lock_guard<std::mutex> lock(mutex);
        return count;
    }
};

class ServiceRequest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        Bench::Get();
        adapter = std::make_unique<Adapter>(GetParam());
    }
    int Open(int pad) {
        int ud = adapter->ibdev(0, pad, 0x60, 3, 1, 0, "hpib");
        EXPECT_FALSE(adapter->Failed()) << "opening " << pad;
        return ud;
    }
    bool Arm(int ud, Requests& requests) {
        adapter->ibnotify(ud, kGpibRqs, &Requests::Callback, &requests);
        return !adapter->Failed();
    }
    // The traffic log from the mark on.
    static std::string LogSince(size_t mark) { return Bench::Get().Log().substr(mark); }
    std::unique_ptr<Adapter> adapter;
};

TEST_P(ServiceRequest, AHeldReplyIsReadAfterTheRequestWithNoPollBefore) {
    const int ud = Open(kRequesting);
    Requests requests;
    ASSERT_TRUE(Arm(ud, requests));
    const size_t mark = Bench::Get().Log().size();
    ASSERT_TRUE(adapter->Write(ud, "SLOW?"));  // held back 300 ms
    EXPECT_EQ(adapter->ThreadIbsta() & kGpibRqs, 0) << "the write's status shows no request yet";
    ASSERT_TRUE(requests.WaitFor(1));
    EXPECT_EQ(requests.ud, ud);
    EXPECT_EQ(requests.status & kGpibRqs, kGpibRqs);

    // The poll that the request triggers is the first: it finds the reply
    // and the request, and serves the request.
    char status = 0;
    adapter->ibrsp(ud, &status);
    EXPECT_FALSE(adapter->Failed());
    EXPECT_EQ(status, kGpibMav | kGpibRequestedService);
    const std::string traffic = LogSince(mark);
    const size_t srq = traffic.find("bus ! SRQ 11\n");
    const size_t firstPoll = traffic.find("bus ! serial poll 11");
    ASSERT_NE(srq, std::string::npos) << traffic;
    ASSERT_NE(firstPoll, std::string::npos) << traffic;
    EXPECT_GT(firstPoll, srq) << traffic;
    EXPECT_EQ(traffic.compare(firstPoll, 27, "bus ! serial poll 11: 0x50\n"), 0) << traffic;
    EXPECT_EQ(adapter->Read(ud), "slow\n");
    EXPECT_EQ(requests.Count(), 1) << "one request, one call: the result 0 disarmed it";
    adapter->ibonl(ud, 0);
}

// Where the driver polls the devices itself, the status word of a write
// shows a request the device made before the write returned (a reply it has
// at once); a device that makes none, or an interface whose status word has
// no such bit, shows none.
TEST_P(ServiceRequest, AWritesStatusShowsARequestMadeBeforeItReturned) {
    const bool statusShowsRequests = std::string(GetParam()) == "Busadapt1";
    const struct {
        int pad;
        bool requests;
    } cases[] = {{kRequesting, true}, {kInstrument, false}};
    for (const auto& c : cases) {
        const int ud = Open(c.pad);
        ASSERT_TRUE(adapter->Write(ud, "LEVEL?")) << c.pad;
        EXPECT_EQ((adapter->ThreadIbsta() & kGpibRqs) != 0, c.requests && statusShowsRequests) << c.pad;
        EXPECT_EQ(adapter->Read(ud), "-10.0\n") << c.pad;
        char status = 0;
        adapter->ibrsp(ud, &status);  // the request, if any, is served
        adapter->ibonl(ud, 0);
    }
}

TEST_P(ServiceRequest, ACallbackThatArmsAgainIsCalledForTheNextRequest) {
    const int ud = Open(kRequesting);
    Requests requests;
    requests.rearm = kGpibRqs;
    ASSERT_TRUE(Arm(ud, requests));
    for (int n = 1; n <= 2; ++n) {
        ASSERT_TRUE(adapter->Write(ud, "LEVEL?"));
        ASSERT_TRUE(requests.WaitFor(n)) << n;
        EXPECT_EQ(adapter->Read(ud), "-10.0\n");
    }
    adapter->ibnotify(ud, 0, nullptr, nullptr);
    EXPECT_FALSE(adapter->Failed());
    adapter->ibonl(ud, 0);
}

// Disarmed, closed, or a device that never requests service: the reply is
// read as it comes, and no callback is made.
TEST_P(ServiceRequest, NoCallbackOnceDisarmedOrClosedOrWithoutARequest) {
    const struct {
        const char* what;
        int pad;
        bool disarm;
        bool reopen;  // closed and opened again, not armed anew
    } cases[] = {
        {"disarmed", kRequesting, true, false},
        {"closed", kRequesting, false, true},
        {"never requesting", kInstrument, false, false},
    };
    for (const auto& c : cases) {
        int ud = Open(c.pad);
        Requests requests;
        ASSERT_TRUE(Arm(ud, requests)) << c.what;
        if (c.disarm) {
            adapter->ibnotify(ud, 0, nullptr, nullptr);
            EXPECT_FALSE(adapter->Failed()) << c.what;
        }
        if (c.reopen) {
            adapter->ibonl(ud, 0);
            ud = Open(c.pad);
        }
        ASSERT_TRUE(adapter->Write(ud, "SLOW?")) << c.what;
        EXPECT_EQ(adapter->Read(ud), "slow\n") << c.what;
        char status = 0;
        adapter->ibrsp(ud, &status);  // the request, if any, is served
        EXPECT_EQ(requests.Count(), 0) << c.what;
        adapter->ibonl(ud, 0);
    }
}

TEST_P(ServiceRequest, ArmingAClosedDescriptorFails) {
    const int ud = Open(kRequesting);
    adapter->ibonl(ud, 0);
    Requests requests;
    EXPECT_FALSE(Arm(ud, requests));
    const int open = Open(kRequesting);
    adapter->ibnotify(open, kGpibRqs, nullptr, nullptr);
    EXPECT_TRUE(adapter->Failed()) << "no callback given";
    adapter->ibonl(open, 0);
}

INSTANTIATE_TEST_SUITE_P(Adapters, ServiceRequest, ::testing::Values("Busadapt1", "Busadapt2"), casenames::ByValue());

}  // namespace
