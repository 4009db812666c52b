// Busadapt2: the GPIB adapter over a SICL-compatible driver library. SICL
// addresses devices by text and keeps its own sessions and error number;
// this module builds the address texts, keeps the byte count of the last
// read and turns the error number into the status word's error bit. Calls
// that SICL does not need do nothing. Where the library has service-request
// handlers, GPIB_ibnotify passes a device's request for service on.
#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "busadapt/GpibAdapter.h"
#include "busadapt/drivers/SiclApi.h"

namespace {

const char* const kLibraryVariable = "TELVANO_SICL_LIBRARY";
const char* const kDefaultLibrary = "libsicl.so";

class Driver {
public:
    Driver() {
        const char* chosen = std::getenv(kLibraryVariable);
        m_handle = dlopen(chosen && *chosen ? chosen : kDefaultLibrary, RTLD_NOW | RTLD_LOCAL);
        if (!m_handle) return;
        Bind(iopen, "iopen");
        Bind(iclose, "iclose");
        Bind(iclear, "iclear");
        Bind(igpibllo, "igpibllo");
        Bind(iwrite, "iwrite");
        Bind(iread, "iread");
        Bind(ireadstb, "ireadstb");
        Bind(itimeout, "itimeout");
        Bind(igeterrno, "igeterrno");
        Bind(igetlu, "igetlu");
        Bind(igetluinfo, "igetluinfo");
        Bind(ionsrq, "ionsrq");  // optional: without it the program polls
        // Every call opens a session and no failure could be told without
        // the error number: without these the library is of no use.
        if (!iopen || !iclose || !igeterrno) {
            dlclose(m_handle);
            m_handle = nullptr;
        }
    }
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    bool Loaded() const { return m_handle != nullptr; }

    decltype(&::iopen) iopen = nullptr;
    decltype(&::iclose) iclose = nullptr;
    decltype(&::iclear) iclear = nullptr;
    decltype(&::igpibllo) igpibllo = nullptr;
    decltype(&::iwrite) iwrite = nullptr;
    decltype(&::iread) iread = nullptr;
    decltype(&::ireadstb) ireadstb = nullptr;
    decltype(&::itimeout) itimeout = nullptr;
    decltype(&::igeterrno) igeterrno = nullptr;
    decltype(&::igetlu) igetlu = nullptr;
    decltype(&::igetluinfo) igetluinfo = nullptr;
    decltype(&::ionsrq) ionsrq = nullptr;

private:
    template <typename T>
    void Bind(T& slot, const char* name) {
        slot = reinterpret_cast<T>(dlsym(m_handle, name));
    }
    void* m_handle = nullptr;
};

// The program's callback of each session it armed. The library calls
// OnServiceRequest with the session alone; an entry disarmed by the
// callback's result stays until the program arms or disarms again.
struct Notification {
    GpibNotifyCallback callback;
    void* refData;
    bool armed;
};
std::mutex g_notificationsMutex;
std::map<INST, Notification> g_notifications;

void OnServiceRequest(INST id) {
    std::lock_guard<std::mutex> lock(g_notificationsMutex);
    auto it = g_notifications.find(id);
    if (it == g_notifications.end() || !it->second.armed) return;
    Notification& n = it->second;
    n.armed = n.callback(id, kGpibRqs, 0, 0, n.refData) != 0;
}

// No handler may call into this module once it is unloaded.
Driver::~Driver() {
    if (!m_handle) return;
    if (ionsrq) {
        std::map<INST, Notification> armed;
        {
            std::lock_guard<std::mutex> lock(g_notificationsMutex);
            armed.swap(g_notifications);
        }
        for (const auto& entry : armed) ionsrq(entry.first, nullptr);
    }
    dlclose(m_handle);
}

Driver& TheDriver() {
    static Driver driver;  // opened on first use, once for all threads
    return driver;
}

// The error of the calling thread's last call where SICL's own number does
// not tell it: a call the adapter failed itself, or the first failing step
// of a call that went on to close its session (which clears SICL's number).
thread_local int t_ownError = 0;
// Byte count of the last read: the calling thread's, and any thread's.
thread_local int32_t t_lastCount = 0;
std::atomic<int32_t> g_lastCount{0};

// Starts a call that goes to SICL; false (with the error kept) when it cannot.
bool Begin(const void* call) {
    const Driver& d = TheDriver();
    if (!d.Loaded()) {
        t_ownError = sicl::I_ERR_NOINTF;
        return false;
    }
    if (!call) {
        t_ownError = sicl::I_ERR_NOTSUPP;
        return false;
    }
    t_ownError = 0;
    return true;
}

int LastError() {
    if (t_ownError) return t_ownError;
    const Driver& d = TheDriver();
    return d.Loaded() ? d.igeterrno() : 0;
}

bool Given(const char* name) { return name && *name; }

constexpr size_t kAddressSize = 80;  // address texts are at most 79 characters

// An address text; false when it does not fit, for a cut-off address could
// name another device.
bool Format(std::string& out, const char* fmt, auto... args) {
    char text[kAddressSize];
    int n = std::snprintf(text, sizeof text, fmt, args...);
    if (n < 0 || static_cast<size_t>(n) >= sizeof text) {
        t_ownError = sicl::I_ERR_BADADDR;
        return false;
    }
    out = text;
    return true;
}

// The interface itself: its name, else "hpib" with the board number unless
// that is 0. The bus search asks by name and board together.
bool InterfaceAddress(std::string& out, int32_t board, const char* name, bool withBoard = false) {
    if (Given(name)) {
        if (withBoard && board != 0) return Format(out, "%s%i", name, board);
        return Format(out, "%s", name);
    }
    if (board != 0) return Format(out, "hpib%i", board);
    return Format(out, "%s", "hpib");
}

// A device: the interface address, the primary address and, where one is
// given (NI coding 0x60 to 0x7E), the secondary address 0 to 30.
bool DeviceAddress(std::string& out, int32_t board, int32_t pad, int32_t sad, const char* name) {
    std::string intf;
    if (!InterfaceAddress(intf, board, name)) return false;
    if (sad == 0) return Format(out, "%s,%i", intf.c_str(), pad);
    return Format(out, "%s,%i,%i", intf.c_str(), pad, sad - 0x60);
}

// Opens an interface session, runs the steps on it and closes it again,
// keeping the error of the first failing step past the close.
template <typename Steps>
int OnInterface(const std::string& address, Steps steps) {
    Driver& d = TheDriver();
    INST id = d.iopen(address.c_str());
    if (id == 0) {
        t_ownError = d.igeterrno();
        return t_ownError;
    }
    int result = steps(d, id);
    int error = result ? d.igeterrno() : 0;
    d.iclose(id);
    if (error) t_ownError = error;
    return result;
}

}  // namespace

GPIB_ADAPTER_API void GPIB_SendIFC(int32_t board, const char* name) {
    std::string address;
    if (!Begin(reinterpret_cast<void*>(TheDriver().iclear)) || !InterfaceAddress(address, board, name)) return;
    OnInterface(address, [](Driver& d, INST id) { return d.iclear(id); });
}

// The address list is not needed: SICL locks the whole interface out.
GPIB_ADAPTER_API void GPIB_SetRWLS(int32_t board, const uint16_t*, const char* name) {
    std::string address;
    if (!Begin(reinterpret_cast<void*>(TheDriver().igpibllo)) || !InterfaceAddress(address, board, name)) return;
    OnInterface(address, [](Driver& d, INST id) { return d.igpibllo(id); });
}

// EOT and EOS are SICL's defaults; the time-out is the seconds unrounded.
GPIB_ADAPTER_API int32_t GPIB_ibdev(int32_t board, int32_t pad, int32_t sad, int32_t timeoutSeconds,
                                    int32_t, int32_t, const char* name) {
    Driver& d = TheDriver();
    std::string address;
    if (!Begin(reinterpret_cast<void*>(d.itimeout)) || !DeviceAddress(address, board, pad, sad, name)) return -1;
    INST id = d.iopen(address.c_str());
    // A failed open gives SICL's null session; the interface's callers expect
    // a negative descriptor for it.
    if (id == 0) return -1;
    d.itimeout(id, static_cast<long>(timeoutSeconds) * 1000);
    return id;
}

GPIB_ADAPTER_API int32_t GPIB_ThreadIbsta(void) { return LastError() ? kGpibErr : 0; }

GPIB_ADAPTER_API int32_t GPIB_ThreadIberr(void) { return LastError(); }

GPIB_ADAPTER_API int32_t GPIB_ThreadIbcntl(void) { return t_lastCount; }

GPIB_ADAPTER_API int32_t GPIB_ibconfig(int32_t, int32_t, int32_t) { return 0; }

GPIB_ADAPTER_API int32_t GPIB_ibonl(int32_t ud, int32_t value) {
    Driver& d = TheDriver();
    if (value == 0 && Begin(reinterpret_cast<void*>(d.iclose))) {
        // Closing the session removes its handler.
        d.iclose(ud);
        std::lock_guard<std::mutex> lock(g_notificationsMutex);
        g_notifications.erase(ud);
    }
    return 0;
}

GPIB_ADAPTER_API int32_t GPIB_ibnotify(int32_t ud, int32_t mask, GpibNotifyCallback callback, void* refData) {
    Driver& d = TheDriver();
    if (!Begin(reinterpret_cast<void*>(d.ionsrq))) return kGpibErr;
    if (mask != 0 && (mask != kGpibRqs || !callback)) {
        t_ownError = sicl::I_ERR_PARAM;
        return kGpibErr;
    }
    // Removed from the library first, so that the handler is not running
    // when the entry goes; not under the lock, which the handler takes.
    if (d.ionsrq(ud, nullptr) != 0) return kGpibErr;
    {
        std::lock_guard<std::mutex> lock(g_notificationsMutex);
        g_notifications.erase(ud);
        if (mask != 0) g_notifications.insert({ud, Notification{callback, refData, true}});
    }
    if (mask != 0 && d.ionsrq(ud, &OnServiceRequest) != 0) {
        std::lock_guard<std::mutex> lock(g_notificationsMutex);
        g_notifications.erase(ud);
        return kGpibErr;
    }
    return 0;
}

GPIB_ADAPTER_API int32_t GPIB_ibrsp(int32_t ud, char* statusByte) {
    Driver& d = TheDriver();
    if (!Begin(reinterpret_cast<void*>(d.ireadstb))) return t_ownError;
    return d.ireadstb(ud, reinterpret_cast<unsigned char*>(statusByte));
}

GPIB_ADAPTER_API int32_t GPIB_ibrd(int32_t ud, void* buffer, int32_t size) {
    Driver& d = TheDriver();
    unsigned long received = 0;
    int result;
    if (!Begin(reinterpret_cast<void*>(d.iread))) {
        result = t_ownError;
    } else {
        result = d.iread(ud, static_cast<char*>(buffer), size > 0 ? static_cast<unsigned long>(size) : 0, nullptr,
                         &received);
    }
    t_lastCount = static_cast<int32_t>(received);
    g_lastCount = t_lastCount;
    return result;
}

GPIB_ADAPTER_API int32_t GPIB_ibwrt(int32_t ud, const void* data, int32_t count) {
    Driver& d = TheDriver();
    if (!Begin(reinterpret_cast<void*>(d.iwrite))) return t_ownError;
    unsigned long written = 0;
    return d.iwrite(ud, static_cast<const char*>(data), count > 0 ? static_cast<unsigned long>(count) : 0, 1,
                    &written);
}

// Option 1 asks the interface's own bus address; other options store nothing.
GPIB_ADAPTER_API int32_t GPIB_ibask(int32_t board, int32_t option, int32_t* value, const char* name) {
    if (option != 1) return 0;
    Driver& d = TheDriver();
    std::string address;
    if (!Begin(reinterpret_cast<void*>(d.igetluinfo)) || !Begin(reinterpret_cast<void*>(d.igetlu)) ||
        !InterfaceAddress(address, board, name, true)) {
        return t_ownError;
    }
    return OnInterface(address, [value](Driver& dd, INST id) {
        int lu = 0;
        int result = dd.igetlu(id, &lu);
        if (result) return result;
        lu_info info{};
        if (int failed = dd.igetluinfo(lu, &info)) return failed;
        if (value) *value = static_cast<int32_t>(info.busaddr);
        return 0;
    });
}

// No listener search through SICL: the list always comes back empty.
GPIB_ADAPTER_API void GPIB_FindLstn(int32_t, const uint16_t*, uint16_t* results, int32_t limit, const char*) {
    if (results && limit > 0) results[0] = kGpibNoAddr;
}

GPIB_ADAPTER_API int32_t GPIB_ibsta(void) { return GPIB_ThreadIbsta(); }

GPIB_ADAPTER_API int32_t GPIB_ibcntl(void) { return g_lastCount; }

GPIB_ADAPTER_API int32_t GPIB_ibln(int32_t, int32_t, int32_t, int16_t*) { return 0; }
