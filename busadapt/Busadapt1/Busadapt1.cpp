// Busadapt1: the GPIB adapter over an NI-488.2-compatible driver library.
// Each call forwards to the driver call of the same name. The driver is
// opened on first use; without one every call fails with the error bit on
// its thread, so the program reports a bus error instead of crashing.
// Where the driver can notify a device's request for service, GPIB_ibnotify
// passes that on, with the board's automatic serial polling turned on.
#include <dlfcn.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <type_traits>

#include "busadapt/GpibAdapter.h"
#include "busadapt/drivers/Ni4882Api.h"

namespace {

// The driver named by the environment, else the usual Linux GPIB stack,
// else the vendor's own library.
const char* const kLibraryVariable = "TELVANO_GPIB_LIBRARY";
const char* const kDefaultLibraries[] = {"libgpib.so.0", "libgpibapi.so.0"};

class Driver {
public:
    Driver() {
        const char* chosen = std::getenv(kLibraryVariable);
        if (chosen && *chosen) {
            m_handle = dlopen(chosen, RTLD_NOW | RTLD_LOCAL);
        } else {
            for (const char* name : kDefaultLibraries) {
                if ((m_handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr) break;
            }
        }
        if (!m_handle) return;
        Bind(ibdev, "ibdev");
        Bind(ibonl, "ibonl");
        Bind(ibconfig, "ibconfig");
        Bind(ibask, "ibask");
        Bind(ibrd, "ibrd");
        Bind(ibwrt, "ibwrt");
        Bind(ibrsp, "ibrsp");
        Bind(ibln, "ibln");
        Bind(SendIFC, "SendIFC");
        Bind(SetRWLS, "SetRWLS");
        Bind(FindLstn, "FindLstn");
        Bind(ThreadIbsta, "ThreadIbsta");
        Bind(ThreadIberr, "ThreadIberr");
        Bind(ThreadIbcntl, "ThreadIbcntl");
        Bind(ibsta, "ibsta");
        Bind(iberr, "iberr");
        Bind(ibcntl, "ibcntl");
        Bind(ibnotify, "ibnotify");  // optional: without it the program polls
        // Without the process-wide values no status can be told at all:
        // such a library is not a driver we can use.
        if (!ibsta || !iberr || !ibcntl) {
            dlclose(m_handle);
            m_handle = nullptr;
        }
    }
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    bool Loaded() const { return m_handle != nullptr; }
    // The per-thread values come from the driver's own thread functions
    // where it has all three; otherwise from copies taken after each call.
    bool HasThreadValues() const { return ThreadIbsta && ThreadIberr && ThreadIbcntl; }

    decltype(&::ibdev) ibdev = nullptr;
    decltype(&::ibonl) ibonl = nullptr;
    decltype(&::ibconfig) ibconfig = nullptr;
    decltype(&::ibask) ibask = nullptr;
    decltype(&::ibrd) ibrd = nullptr;
    decltype(&::ibwrt) ibwrt = nullptr;
    decltype(&::ibrsp) ibrsp = nullptr;
    decltype(&::ibln) ibln = nullptr;
    decltype(&::SendIFC) SendIFC = nullptr;
    decltype(&::SetRWLS) SetRWLS = nullptr;
    decltype(&::FindLstn) FindLstn = nullptr;
    decltype(&::ThreadIbsta) ThreadIbsta = nullptr;
    decltype(&::ThreadIberr) ThreadIberr = nullptr;
    decltype(&::ThreadIbcntl) ThreadIbcntl = nullptr;
    decltype(&::ibnotify) ibnotify = nullptr;
    volatile int* ibsta = nullptr;
    volatile int* iberr = nullptr;
    volatile long* ibcntl = nullptr;

private:
    template <typename T>
    void Bind(T& slot, const char* name) {
        slot = reinterpret_cast<T>(dlsym(m_handle, name));
    }
    void* m_handle = nullptr;
};

// The driver's process-wide variables, which any thread's call may be writing.
template <typename T>
T Shared(volatile T* variable) {
    return __atomic_load_n(variable, __ATOMIC_RELAXED);
}

// The program's callback of each descriptor it armed, which the driver
// reaches through Notified. An entry is rewritten only while the driver has
// no notification of its descriptor, and removed once the descriptor is
// closed; map nodes stay where they are, so the driver may keep a pointer.
struct Notification {
    GpibNotifyCallback callback;
    void* refData;
};
std::mutex g_notificationsMutex;
std::map<int, Notification> g_notifications;

int Notified(int ud, int sta, int err, long cntl, void* refData) {
    const auto* n = static_cast<const Notification*>(refData);
    return n->callback(ud, sta, err, static_cast<int32_t>(cntl), n->refData);
}

// No notification may call into this module once it is unloaded.
Driver::~Driver() {
    if (!m_handle) return;
    if (ibnotify) {
        std::lock_guard<std::mutex> lock(g_notificationsMutex);
        for (const auto& [ud, n] : g_notifications) ibnotify(ud, 0, nullptr, nullptr);
    }
    dlclose(m_handle);
}

Driver& TheDriver() {
    static Driver driver;  // opened on first use, once for all threads
    return driver;
}

// The outcome of the calling thread's last call, where the driver cannot
// give it: a call the adapter failed itself (no driver, or a call the driver
// lacks), or a copy of the driver's values taken right after the call.
struct ThreadStatus {
    int sta = 0;
    int err = 0;
    long cntl = 0;
    bool own = false;  // the adapter failed the call; the driver was not asked
};
thread_local ThreadStatus t_status;
// The last call of any thread failed in the adapter itself.
std::atomic<bool> g_lastOwnFailure{false};

void FailCall(int error) {
    t_status = ThreadStatus{ni::ERR, error, 0, true};
    g_lastOwnFailure = true;
}

// A driver that keeps no per-thread values of its own writes its
// process-wide ones on every call; its calls go one at a time, so that no
// other thread's call lands between a call and the copy of its outcome.
std::mutex g_callsOfAnOldDriver;

// Marks a call that reached the driver, and takes the per-thread copies when
// the driver keeps no per-thread values of its own.
void AfterCall(const Driver& d) {
    g_lastOwnFailure = false;
    t_status.own = false;
    if (!d.HasThreadValues()) {
        t_status.sta = Shared(d.ibsta);
        t_status.err = Shared(d.iberr);
        t_status.cntl = Shared(d.ibcntl);
    }
}

// Runs a driver call if the driver has it, else fails the call on this
// thread; a call without a result gives the status word as well.
template <typename Fn, typename... Args>
int Forward(Fn fn, Args... args) {
    Driver& d = TheDriver();
    if (!d.Loaded()) {
        FailCall(ni::EDVR);
        return ni::ERR;
    }
    if (!fn) {
        FailCall(ni::ECAP);
        return ni::ERR;
    }
    std::unique_lock<std::mutex> oneAtATime(g_callsOfAnOldDriver, std::defer_lock);
    if (!d.HasThreadValues()) oneAtATime.lock();
    int result;
    if constexpr (std::is_void_v<decltype(fn(args...))>) {
        fn(args...);
        result = Shared(d.ibsta);
    } else {
        result = fn(args...);
    }
    AfterCall(d);
    return result;
}

// Seconds to the driver's timeout code, rounded up to its next step.
int TimeoutCode(int32_t seconds) {
    if (seconds <= 1) return ni::T1s;
    if (seconds <= 3) return ni::T3s;
    if (seconds <= 10) return ni::T10s;
    if (seconds <= 30) return ni::T30s;
    if (seconds <= 100) return ni::T100s;
    if (seconds <= 300) return ni::T300s;
    return ni::T1000s;
}

}  // namespace

// The trailing interface name is for adapters that address by name; the
// NI driver addresses by board, so it is ignored throughout.

GPIB_ADAPTER_API void GPIB_SendIFC(int32_t board, const char*) {
    Forward(TheDriver().SendIFC, board);
}

GPIB_ADAPTER_API void GPIB_SetRWLS(int32_t board, const uint16_t* addressList, const char*) {
    Forward(TheDriver().SetRWLS, board, addressList);
}

GPIB_ADAPTER_API int32_t GPIB_ibdev(int32_t board, int32_t pad, int32_t sad, int32_t timeoutSeconds,
                                    int32_t eot, int32_t eos, const char*) {
    Driver& d = TheDriver();
    if (!d.Loaded() || !d.ibdev) {
        FailCall(d.Loaded() ? ni::ECAP : ni::EDVR);
        return -1;
    }
    // Service requests are seen by the board's own serial polls.
    if (d.ibnotify && d.ibconfig) Forward(d.ibconfig, board, ni::IbcAUTOPOLL, 1);
    return Forward(d.ibdev, board, pad, sad, TimeoutCode(timeoutSeconds), eot, eos);
}

GPIB_ADAPTER_API int32_t GPIB_ThreadIbsta(void) {
    Driver& d = TheDriver();
    if (t_status.own || !d.HasThreadValues()) return t_status.sta;
    return d.ThreadIbsta();
}

GPIB_ADAPTER_API int32_t GPIB_ThreadIberr(void) {
    Driver& d = TheDriver();
    if (t_status.own || !d.HasThreadValues()) return t_status.err;
    return d.ThreadIberr();
}

GPIB_ADAPTER_API int32_t GPIB_ThreadIbcntl(void) {
    Driver& d = TheDriver();
    if (t_status.own || !d.HasThreadValues()) return static_cast<int32_t>(t_status.cntl);
    return static_cast<int32_t>(d.ThreadIbcntl());
}

GPIB_ADAPTER_API int32_t GPIB_ibconfig(int32_t ud, int32_t option, int32_t value) {
    return Forward(TheDriver().ibconfig, ud, option, value);
}

GPIB_ADAPTER_API int32_t GPIB_ibonl(int32_t ud, int32_t value) {
    const int32_t result = Forward(TheDriver().ibonl, ud, value);
    // A closed descriptor is notified no more.
    if (value == 0) {
        std::lock_guard<std::mutex> lock(g_notificationsMutex);
        g_notifications.erase(ud);
    }
    return result;
}

GPIB_ADAPTER_API int32_t GPIB_ibnotify(int32_t ud, int32_t mask, GpibNotifyCallback callback, void* refData) {
    Driver& d = TheDriver();
    if (mask != 0 && !callback) {
        FailCall(ni::EARG);
        return ni::ERR;
    }
    // The driver stops calling the old callback before its entry is rewritten.
    const int32_t result = Forward(d.ibnotify, ud, 0, static_cast<GpibNotifyCallback_t>(nullptr),
                                   static_cast<void*>(nullptr));
    if (mask == 0 || (result & ni::ERR)) return result;
    Notification* n;
    {
        std::lock_guard<std::mutex> lock(g_notificationsMutex);
        auto entry = g_notifications.insert({ud, Notification{callback, refData}});
        n = &entry.first->second;
        *n = Notification{callback, refData};
    }
    return Forward(d.ibnotify, ud, mask, &Notified, static_cast<void*>(n));
}

GPIB_ADAPTER_API int32_t GPIB_ibrsp(int32_t ud, char* statusByte) {
    return Forward(TheDriver().ibrsp, ud, statusByte);
}

GPIB_ADAPTER_API int32_t GPIB_ibrd(int32_t ud, void* buffer, int32_t size) {
    return Forward(TheDriver().ibrd, ud, buffer, static_cast<long>(size));
}

GPIB_ADAPTER_API int32_t GPIB_ibwrt(int32_t ud, const void* data, int32_t count) {
    return Forward(TheDriver().ibwrt, ud, data, static_cast<long>(count));
}

GPIB_ADAPTER_API int32_t GPIB_ibask(int32_t board, int32_t option, int32_t* value, const char*) {
    return Forward(TheDriver().ibask, board, option, value);
}

GPIB_ADAPTER_API void GPIB_FindLstn(int32_t board, const uint16_t* addressList, uint16_t* results,
                                    int32_t limit, const char*) {
    Forward(TheDriver().FindLstn, board, addressList, results, limit);
}

GPIB_ADAPTER_API int32_t GPIB_ibsta(void) {
    Driver& d = TheDriver();
    if (!d.Loaded() || g_lastOwnFailure) return ni::ERR;
    return Shared(d.ibsta);
}

GPIB_ADAPTER_API int32_t GPIB_ibcntl(void) {
    Driver& d = TheDriver();
    if (!d.Loaded() || g_lastOwnFailure) return 0;
    return static_cast<int32_t>(Shared(d.ibcntl));
}

GPIB_ADAPTER_API int32_t GPIB_ibln(int32_t board, int32_t pad, int32_t sad, int16_t* listener) {
    return Forward(TheDriver().ibln, board, pad, sad, listener);
}
