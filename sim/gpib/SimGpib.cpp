// libsimgpib.so: an NI-488.2-compatible driver library over the simulated
// bus, for Busadapt1 to forward to. Board 0 is the only board; its own bus
// address is 0. Status, error and count are kept per thread and, for the
// process-wide variables, after the last call of any thread. A device's
// service request is told through ibnotify, as the board's automatic serial
// polling finds it.
#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "sim/gpib/GpibBus.h"

#pragma GCC visibility push(default)
#include "busadapt/drivers/Ni4882Api.h"
#pragma GCC visibility pop

volatile int ibsta = 0;
volatile int iberr = 0;
volatile int ibcnt = 0;
volatile long ibcntl = 0;

namespace {

using sim::GpibBus;

constexpr int kBoard = 0;
constexpr int kBoardAddress = 0;
constexpr int kFirstDevice = 32;  // descriptors below are boards

struct Device {
    int pad;
    int sad;
    int timeoutCode;
};

std::mutex g_devicesMutex;
std::map<int, Device> g_devices;
int g_nextDevice = kFirstDevice;

thread_local int t_sta = 0;
thread_local int t_err = 0;
thread_local long t_cntl = 0;

int Finish(int sta, int err, long cntl) {
    t_sta = sta;
    t_err = err;
    t_cntl = cntl;
    // Every thread writes the process-wide variables; each store is whole.
    __atomic_store_n(&ibsta, sta, __ATOMIC_RELAXED);
    __atomic_store_n(&iberr, err, __ATOMIC_RELAXED);
    __atomic_store_n(&ibcnt, static_cast<int>(cntl), __ATOMIC_RELAXED);
    __atomic_store_n(&ibcntl, cntl, __ATOMIC_RELAXED);
    return sta;
}
int Done(long cntl = 0) { return Finish(ni::CMPL, 0, cntl); }
int Fail(int err, int extra = 0) { return Finish(ni::ERR | extra, err, 0); }
int FailOpen(int err) {
    Fail(err);
    return -1;
}

bool ValidSad(int sad) { return sad == 0 || (sad >= 0x60 && sad <= 0x7E); }
bool ValidTimeout(int code) { return code >= ni::TNONE && code <= ni::T1000s; }

// Timeout codes in microseconds: 10 us, 30 us, 100 us … 1000 s.
std::optional<std::chrono::microseconds> TimeoutOf(int code) {
    static const long long kMicroseconds[] = {0,         10,         30,          100,         300,
                                              1000,      3000,       10000,       30000,       100000,
                                              300000,    1000000,    3000000,     10000000,    30000000,
                                              100000000, 300000000,  1000000000};
    if (code <= ni::TNONE || code > ni::T1000s) return std::nullopt;
    return std::chrono::microseconds(kMicroseconds[code]);
}

// The bus's watch of each device armed through ibnotify.
sim::HandleWatches g_notifications;

// The time the controller's calls of an exchange spent in the driver: the
// bus's own time, with the instruments' answers. Counted for the
// benchmarks, which take it off the station's time.
std::atomic<int64_t> g_busNanoseconds{0};

class BusCall {
public:
    BusCall() = default;
    BusCall(const BusCall&) = delete;
    BusCall& operator=(const BusCall&) = delete;
    ~BusCall() {
        g_busNanoseconds += std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::steady_clock::now() - m_start)
                                .count();
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

std::optional<Device> FindDevice(int ud) {
    std::lock_guard<std::mutex> lock(g_devicesMutex);
    auto it = g_devices.find(ud);
    if (it == g_devices.end()) return std::nullopt;
    return it->second;
}

}  // namespace

extern "C" {

int ibdev(int board, int pad, int sad, int timeoutCode, int, int) {
    if (board != kBoard) return FailOpen(ni::ENEB);
    if (pad < 0 || pad > 30 || !ValidSad(sad) || !ValidTimeout(timeoutCode)) return FailOpen(ni::EARG);
    GpibBus& bus = GpibBus::Instance();
    bus.Event("open " + std::to_string(pad) + "," + std::to_string(sad) + " timeout " +
              std::to_string(timeoutCode));
    if (bus.OpenFails(pad)) return FailOpen(ni::EDVR);
    int ud;
    {
        std::lock_guard<std::mutex> lock(g_devicesMutex);
        ud = g_nextDevice++;
        g_devices[ud] = Device{pad, sad, timeoutCode};
    }
    Done();
    return ud;
}

int ibonl(int ud, int value) {
    if (ud == kBoard) return Done();
    if (value == 0) g_notifications.End(ud);
    std::lock_guard<std::mutex> lock(g_devicesMutex);
    auto it = g_devices.find(ud);
    if (it == g_devices.end()) return Fail(ni::EDVR);
    if (value == 0) g_devices.erase(it);
    return Done();
}

int ibconfig(int ud, int option, int value) {
    if (ud == kBoard) return Done();
    std::lock_guard<std::mutex> lock(g_devicesMutex);
    auto it = g_devices.find(ud);
    if (it == g_devices.end()) return Fail(ni::EDVR);
    if (option == ni::IbcTMO) {
        if (!ValidTimeout(value)) return Fail(ni::EARG);
        it->second.timeoutCode = value;
    }
    return Done();
}

int ibask(int ud, int option, int* value) {
    if (!value) return Fail(ni::EARG);
    if (ud == kBoard) {
        if (option != ni::IbaPAD) return Fail(ni::ECAP);
        *value = kBoardAddress;
        return Done();
    }
    auto device = FindDevice(ud);
    if (!device) return Fail(ni::EDVR);
    switch (option) {
        case ni::IbaPAD: *value = device->pad; break;
        case ni::IbaSAD: *value = device->sad; break;
        case ni::IbaTMO: *value = device->timeoutCode; break;
        default: return Fail(ni::ECAP);
    }
    return Done();
}

int ibwrt(int ud, const void* data, long count) {
    BusCall call;
    auto device = FindDevice(ud);
    if (!device) return Fail(ni::EDVR);
    if (count < 0 || (count > 0 && !data)) return Fail(ni::EARG);
    std::string message(static_cast<const char*>(data), static_cast<size_t>(count));
    GpibBus& bus = GpibBus::Instance();
    switch (bus.Write(device->pad, message)) {
        case GpibBus::Result::Ok:
            // A reply the instrument has at once requests service before the
            // write returns; the write's status word shows it.
            return Finish(ni::CMPL | (bus.RequestsService(device->pad) ? ni::RQS : 0), 0, count);
        case GpibBus::Result::NoListener: return Fail(ni::ENOL);
        default: return Fail(ni::EABO);
    }
}

int ibrd(int ud, void* buffer, long count) {
    BusCall call;
    auto device = FindDevice(ud);
    if (!device) return Fail(ni::EDVR);
    if (count < 0 || (count > 0 && !buffer)) return Fail(ni::EARG);
    std::string data;
    bool end = false;
    switch (GpibBus::Instance().Read(device->pad, static_cast<size_t>(count), TimeoutOf(device->timeoutCode),
                                     &data, &end)) {
        case GpibBus::Result::Ok:
            std::memcpy(buffer, data.data(), data.size());
            return Finish(ni::CMPL | (end ? ni::END : 0), 0, static_cast<long>(data.size()));
        case GpibBus::Result::NoListener: return Fail(ni::ENOL);
        default: return Fail(ni::EABO, ni::TIMO);
    }
}

int ibrsp(int ud, char* statusByte) {
    BusCall call;
    auto device = FindDevice(ud);
    if (!device) return Fail(ni::EDVR);
    if (!statusByte) return Fail(ni::EARG);
    auto stb = GpibBus::Instance().SerialPoll(device->pad);
    if (!stb) return Fail(ni::ENOL);
    *statusByte = static_cast<char>(*stb);
    return Done();
}

// Only the request for service of a device can be waited for here. Built
// without it for the tests of a driver that cannot notify.
#ifndef SIMGPIB_WITHOUT_NOTIFY
int ibnotify(int ud, int mask, GpibNotifyCallback_t callback, void* refData) {
    BusCall call;
    auto device = FindDevice(ud);
    if (!device) return Fail(ni::EDVR);
    if (mask != 0 && (mask != ni::RQS || !callback)) return Fail(ni::EARG);
    g_notifications.End(ud);
    if (mask == 0) return Done();
    g_notifications.Set(ud, GpibBus::Instance().Watch(device->pad, [ud, callback, refData] {
        return callback(ud, ni::RQS | ni::CMPL, 0, 0, refData) != 0;
    }));
    return Done();
}
#endif

int ibln(int ud, int pad, int sad, short* listener) {
    if (ud != kBoard && !FindDevice(ud)) return Fail(ni::EDVR);
    if (!listener || pad < 0 || pad > 30) return Fail(ni::EARG);
    *listener = GpibBus::Instance().Listens(pad, sad) ? 1 : 0;
    return Done();
}

void SendIFC(int board) {
    if (board != kBoard) return void(Fail(ni::ENEB));
    GpibBus::Instance().Event("IFC");
    Done();
}

void SetRWLS(int board, const Addr4882_t* addressList) {
    if (board != kBoard) return void(Fail(ni::ENEB));
    std::string text = "REN LLO";
    for (const Addr4882_t* a = addressList; a && *a != ni::NOADDR; ++a) {
        text += ' ';
        text += std::to_string(*a & 0xFF);
    }
    GpibBus::Instance().Event(text);
    Done();
}

void FindLstn(int board, const Addr4882_t* padList, Addr4882_t* results, int limit) {
    if (board != kBoard) return void(Fail(ni::ENEB));
    if (!padList || !results || limit < 0) return void(Fail(ni::EARG));
    GpibBus& bus = GpibBus::Instance();
    long found = 0;
    for (const Addr4882_t* a = padList; *a != ni::NOADDR; ++a) {
        // A listener on a secondary address only is found with it, as the
        // driver reports such a device.
        const auto word = bus.ListenerWord(*a & 0xFF);
        if (!word) continue;
        if (found == limit) return void(Finish(ni::ERR, ni::ETAB, found));
        results[found++] = *word;
    }
    if (found < limit) results[found] = ni::NOADDR;
    Done(found);
}

// Built without them for the tests of a driver that has only the variables.
#ifndef SIMGPIB_WITHOUT_THREAD_CALLS
int ThreadIbsta(void) { return t_sta; }
int ThreadIberr(void) { return t_err; }
int ThreadIbcnt(void) { return static_cast<int>(t_cntl); }
long ThreadIbcntl(void) { return t_cntl; }
#endif

// Not a driver call: the seconds the simulated instruments took to answer so
// far, for the benchmarks that set a run's time against the tester's.
__attribute__((visibility("default"))) double simgpib_AnswerSeconds(void) {
    return std::chrono::duration<double>(GpibBus::Instance().AnswerTime()).count();
}

// Not a driver call: the seconds the controller spent in the calls of its
// exchanges (writes, reads, serial polls, notifications), answers included.
__attribute__((visibility("default"))) double simgpib_BusSeconds(void) {
    return static_cast<double>(g_busNanoseconds.load()) / 1e9;
}

// Not a driver call either: the seconds the instruments' replies waited,
// once ready, until the controller took them (how late it saw them).
__attribute__((visibility("default"))) double simgpib_ReplyWaitSeconds(void) {
    return std::chrono::duration<double>(GpibBus::Instance().ReplyWaitTime()).count();
}

}  // extern "C"
