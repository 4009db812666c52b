// libsimsicl.so: a SICL-compatible driver library over the simulated bus,
// for Busadapt2. Addresses are "<interface>[,<primary>[,<secondary>]]" with
// any interface name of letters and an optional number; every interface
// reaches the one simulated bus, whose own bus address is 21. The error
// number is kept per thread. A device session's service-request handler is
// called for every request of its device.
#include <cctype>
#include <charconv>
#include <chrono>
#include <cstring>
#include <map>
#include <mutex>
#include <string>

#include "sim/gpib/GpibBus.h"

#pragma GCC visibility push(default)
#include "busadapt/drivers/SiclApi.h"
#pragma GCC visibility pop

namespace {

using sim::GpibBus;

constexpr int kInterfaceAddress = 21;
constexpr int kLogicalUnit = 7;

// An interface session has device false and pad -1, so calls look at device before they use pad.
struct Session {
    bool device;
    int pad;
    long timeoutMs;  // 0: no time-out
};

// Guards the map and the id counter. Reads, writes and polls work on a copy of the session and do
// not hold it while on the bus.
std::mutex g_sessionsMutex;
std::map<INST, Session> g_sessions;
// Starts at 1 because iopen returns 0 for a failed open; it only counts up, so a closed id is not
// given out again.
INST g_nextSession = 1;

thread_local int t_errno = 0;

// Success passes through here as well, so its 0 clears the error left by an earlier call.
int Result(int error) {
    t_errno = error;
    return error;
}

// The bus's watch of each session with a service-request handler.
sim::HandleWatches g_handlers;

// Gives a copy, so the lock is released before the caller goes on to the bus. An itimeout made
// meanwhile does not change a read already under way.
std::optional<Session> FindSession(INST id) {
    std::lock_guard<std::mutex> lock(g_sessionsMutex);
    auto it = g_sessions.find(id);
    if (it == g_sessions.end()) return std::nullopt;
    return it->second;
}

// The whole text must be the number: "20x" stops short of the end and fails, as does " 20". The
// value may be written even on failure: "31" against 0 to 30 leaves 31 behind and returns false.
bool Number(const std::string& text, int low, int high, int* value) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), *value);
    return ec == std::errc() && p == text.data() + text.size() && *value >= low && *value <= high;
}

// Letters first, then digits to the end: "hpib" and "hpib7" pass, "7" and "hpib7a" do not.
bool InterfaceName(const std::string& name) {
    size_t i = 0;
    while (i < name.size() && std::isalpha(static_cast<unsigned char>(name[i]))) ++i;
    if (i == 0) return false;
    while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    return i == name.size();
}

// "hpib" (interface), "hpib,20" or "hpib,20,0" (device).
bool ParseAddress(const std::string& address, Session* session) {
    std::string parts[3];
    size_t count = 0;
    size_t start = 0;
    for (;;) {
        // "hpib,20,0,1" is turned away here, before a fourth part would be written past the array.
        if (count == 3) return false;
        size_t comma = address.find(',', start);
        parts[count++] = address.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (!InterfaceName(parts[0])) return false;
    int secondary = 0;
    *session = Session{count > 1, -1, 0};
    if (count > 1 && !Number(parts[1], 0, 30, &session->pad)) return false;
    // The secondary address is only checked to be 0 to 30; the session does not keep it, so
    // "hpib,20,5" works on primary address 20.
    return count < 3 || Number(parts[2], 0, 30, &secondary);
}

}  // namespace

extern "C" {

INST iopen(const char* address) {
    Session session{};
    if (!address || !ParseAddress(address, &session)) {
        Result(sicl::I_ERR_SYNTAX);
        return 0;
    }
    GpibBus& bus = GpibBus::Instance();
    bus.Event(std::string("open ") + address);
    // An interface session has no pad to ask about. The event goes out before this check, so a
    // refused open is recorded too.
    if (session.device && bus.OpenFails(session.pad)) {
        Result(sicl::I_ERR_NOCONN);
        return 0;
    }
    INST id;
    {
        std::lock_guard<std::mutex> lock(g_sessionsMutex);
        id = g_nextSession++;
        g_sessions[id] = session;
    }
    Result(0);
    return id;
}

int iclose(INST id) {
    // Done before the sessions' lock is taken: End waits for a running handler, and that handler
    // may itself need the lock, for instance in iread.
    g_handlers.End(id);
    std::lock_guard<std::mutex> lock(g_sessionsMutex);
    return Result(g_sessions.erase(id) ? 0 : sicl::I_ERR_BADID);
}

int iclear(INST id) {
    auto session = FindSession(id);
    if (!session) return Result(sicl::I_ERR_BADID);
    GpibBus& bus = GpibBus::Instance();
    if (!session->device) {
        bus.Event("IFC");
        return Result(0);
    }
    bus.Event("clear " + std::to_string(session->pad));
    return Result(bus.Clear(session->pad) ? 0 : sicl::I_ERR_NOCONN);
}

int igpibllo(INST id) {
    auto session = FindSession(id);
    if (!session) return Result(sicl::I_ERR_BADID);
    if (session->device) return Result(sicl::I_ERR_NOTSUPP);
    GpibBus::Instance().Event("REN LLO");
    return Result(0);
}

int iwrite(INST id, const char* data, unsigned long length, int, unsigned long* written) {
    if (written) *written = 0;
    auto session = FindSession(id);
    if (!session) return Result(sicl::I_ERR_BADID);
    if (!session->device) return Result(sicl::I_ERR_NOTSUPP);
    if (length > 0 && !data) return Result(sicl::I_ERR_PARAM);
    // Null data is allowed with length 0, but a std::string must not be built from a null pointer.
    switch (GpibBus::Instance().Write(session->pad, std::string(data ? data : "", length))) {
        case GpibBus::Result::Ok:
            if (written) *written = length;
            return Result(0);
        case GpibBus::Result::NoListener: return Result(sicl::I_ERR_NOCONN);
        default: return Result(sicl::I_ERR_IO);
    }
}

int iread(INST id, char* buffer, unsigned long size, int* reason, unsigned long* received) {
    if (received) *received = 0;
    if (reason) *reason = 0;
    auto session = FindSession(id);
    if (!session) return Result(sicl::I_ERR_BADID);
    if (!session->device) return Result(sicl::I_ERR_NOTSUPP);
    if (size > 0 && !buffer) return Result(sicl::I_ERR_PARAM);
    std::optional<GpibBus::Clock::duration> timeout;
    if (session->timeoutMs > 0) timeout = std::chrono::milliseconds(session->timeoutMs);
    std::string data;
    bool end = false;
    switch (GpibBus::Instance().Read(session->pad, size, timeout, &data, &end)) {
        case GpibBus::Result::Ok:
            std::memcpy(buffer, data.data(), data.size());
            if (received) *received = data.size();
            // Without the end, the buffer was full first, and the next iread goes on with the rest
            // of the reply.
            if (reason) *reason = end ? sicl::I_TERM_END : sicl::I_TERM_MAXCNT;
            return Result(0);
        case GpibBus::Result::NoListener: return Result(sicl::I_ERR_NOCONN);
        default: return Result(sicl::I_ERR_TIMEOUT);
    }
}

int ireadstb(INST id, unsigned char* statusByte) {
    auto session = FindSession(id);
    if (!session) return Result(sicl::I_ERR_BADID);
    if (!session->device) return Result(sicl::I_ERR_NOTSUPP);
    if (!statusByte) return Result(sicl::I_ERR_PARAM);
    // The poll serves the request it reports, so polling again does not show that request a second
    // time.
    auto stb = GpibBus::Instance().SerialPoll(session->pad);
    if (!stb) return Result(sicl::I_ERR_NOCONN);
    *statusByte = *stb;
    return Result(0);
}

// A session opens with 0, so its reads wait for ever until this sets a limit.
int itimeout(INST id, long milliseconds) {
    if (milliseconds < 0) return Result(sicl::I_ERR_PARAM);
    std::lock_guard<std::mutex> lock(g_sessionsMutex);
    auto it = g_sessions.find(id);
    if (it == g_sessions.end()) return Result(sicl::I_ERR_BADID);
    it->second.timeoutMs = milliseconds;
    GpibBus::Instance().Event("timeout " + std::to_string(milliseconds));
    return Result(0);
}

int ionsrq(INST id, srqhandler_t handler) {
    auto session = FindSession(id);
    if (!session) return Result(sicl::I_ERR_BADID);
    if (!session->device) return Result(sicl::I_ERR_NOTSUPP);
    // The old watch goes first, so its handler has finished before the new one is armed, unless
    // that handler makes this call itself. A null handler just disarms.
    g_handlers.End(id);
    if (handler) {
        g_handlers.Set(id, GpibBus::Instance().Watch(session->pad, [id, handler] {
            handler(id);
            // Keeps the watch on for the next request; it ends through ionsrq or iclose.
            return true;
        }));
    }
    return Result(0);
}

int igeterrno(void) { return t_errno; }

int igetlu(INST id, int* lu) {
    if (!lu) return Result(sicl::I_ERR_PARAM);
    if (!FindSession(id)) return Result(sicl::I_ERR_BADID);
    *lu = kLogicalUnit;
    return Result(0);
}

int igetluinfo(int lu, struct lu_info* info) {
    if (!info || lu != kLogicalUnit) return Result(sicl::I_ERR_PARAM);
    *info = lu_info{};
    info->logical_unit = lu;
    std::strcpy(info->symname, "hpib");
    std::strcpy(info->cardname, "simulated");
    info->busaddr = kInterfaceAddress;
    return Result(0);
}

}  // extern "C"
