/*
 * Plays a GPIB driver with free functions over one set of globals, so a bus search can be tested
 * without hardware. A test fills the bus from Current(), passes on Table() and afterwards reads
 * the recorded calls. Functions such as ibrd and FindLstn first record their arguments through
 * Call, then set status and count through Ok or Fail, and the status getters return those values
 * until another call changes them. ibdev ties a descriptor to a primary address, by which ibrd
 * finds the reply.
 */
#include "tests/config/FakeGpib.h"

#include <algorithm>
#include <cstring>

namespace fakegpib {
namespace {

Bus g_bus;
int32_t g_sta = 0;
int32_t g_cntl = 0;
std::map<int32_t, int> g_devices;  // descriptor -> primary address
// Reset leaves this counter running, so a descriptor kept from an earlier test finds no device in
// a later one.
int32_t g_next = 100;

void Call(const std::string& text) {
    // The hook runs before the text is stored and still sees an empty list; emptying the list
    // during a test arms it again.
    if (g_bus.calls.empty() && g_bus.onFirstCall) g_bus.onFirstCall();
    g_bus.calls.push_back(text);
}
void Ok(int32_t cntl = 0) {
    g_sta = 0;
    g_cntl = cntl;
}
void Fail() {
    g_sta = kGpibErr;
    g_cntl = 0;
}

void SendIFC(int32_t board, const char*) {
    Call("SendIFC " + std::to_string(board));
    g_bus.ifcFails ? Fail() : Ok();
}
void SetRWLS(int32_t, const uint16_t*, const char*) { Call("SetRWLS"); }
int32_t ibdev(int32_t board, int32_t pad, int32_t sad, int32_t timeout, int32_t eot, int32_t eos, const char*) {
    Call("ibdev " + std::to_string(board) + "," + std::to_string(pad) + "," + std::to_string(sad) + "," +
         std::to_string(timeout) + "," + std::to_string(eot) + "," + std::to_string(eos));
    g_devices[g_next] = pad;
    Ok();
    return g_next++;
}
int32_t ThreadIbsta() { return g_sta; }
int32_t ThreadIberr() { return 0; }
int32_t ThreadIbcntl() { return g_cntl; }
int32_t ibconfig(int32_t, int32_t, int32_t) { return 0; }
int32_t ibonl(int32_t ud, int32_t value) {
    const bool device = g_devices.count(ud) != 0;
    // Built before the erase below, which would lose the address: closing the device at 20 records
    // "ibonl device 20 0", and an unknown descriptor 0 gives "ibonl board 0 0".
    Call("ibonl " + (device ? "device " + std::to_string(g_devices[ud]) : "board " + std::to_string(ud)) + " " +
         std::to_string(value));
    if (value == 0) g_devices.erase(ud);
    Ok();
    return g_sta;
}
int32_t ibrsp(int32_t, char*) { return 0; }
int32_t ibrd(int32_t ud, void* buffer, int32_t size) {
    const int pad = g_devices.count(ud) ? g_devices[ud] : -1;
    Call("ibrd " + std::to_string(pad));
    auto it = g_bus.identities.find(pad);
    if (it == g_bus.identities.end()) {
        Fail();
        return g_sta;
    }
    // Garbage behind the reply: only the count tells where it ends.
    std::memset(buffer, 'M', static_cast<size_t>(size));
    // A reply longer than the buffer is cut without an error: "ABCDE" read with size 3 gives "ABC"
    // and count 3.
    const size_t n = std::min(it->second.size(), static_cast<size_t>(size));
    std::memcpy(buffer, it->second.data(), n);
    Ok(static_cast<int32_t>(n));
    return g_sta;
}
int32_t ibwrt(int32_t ud, const void* data, int32_t count) {
    const int pad = g_devices.count(ud) ? g_devices[ud] : -1;
    Call("ibwrt " + std::to_string(pad) + " " + std::string(static_cast<const char*>(data), static_cast<size_t>(count)));
    Ok(count);
    return g_sta;
}
int32_t ibask(int32_t board, int32_t option, int32_t* value, const char*) {
    Call("ibask " + std::to_string(board) + "," + std::to_string(option));
    *value = g_bus.ownAddress;
    Ok();
    return g_sta;
}
void FindLstn(int32_t board, const uint16_t* list, uint16_t* results, int32_t limit, const char*) {
    std::string text = "FindLstn " + std::to_string(board) + " [";
    // The addresses asked for are only recorded, as in "FindLstn 0 [1 2] 5"; the results come from
    // the bus's listeners, up to limit.
    for (const uint16_t* a = list; *a != kGpibNoAddr; ++a) text += std::to_string(*a) + (a[1] != kGpibNoAddr ? " " : "");
    Call(text + "] " + std::to_string(limit));
    int32_t n = 0;
    for (uint16_t entry : g_bus.listeners)
        if (n < limit) results[n++] = entry;
    Ok(n);
}
int32_t ibsta() { return g_sta; }
int32_t ibcntl() { return g_cntl; }
int32_t ibln(int32_t board, int32_t pad, int32_t sad, int16_t* listener) {
    Call("ibln " + std::to_string(board) + "," + std::to_string(pad) + "," + std::to_string(sad));
    *listener = 1;
    Ok();
    return g_sta;
}

}  // namespace

Bus& Current() { return g_bus; }

void Reset() {
    // Assigned in place, so a reference from Current() stays valid while its contents, the hook
    // included, go back to the defaults.
    g_bus = Bus();
    g_devices.clear();
    g_sta = g_cntl = 0;
}

GpibFunctions Table() {
    GpibFunctions f;
    f.SendIFC = SendIFC;
    f.SetRWLS = SetRWLS;
    f.ibdev = ibdev;
    f.ThreadIbsta = ThreadIbsta;
    f.ThreadIberr = ThreadIberr;
    f.ThreadIbcntl = ThreadIbcntl;
    f.ibconfig = ibconfig;
    f.ibonl = ibonl;
    f.ibrsp = ibrsp;
    f.ibrd = ibrd;
    f.ibwrt = ibwrt;
    f.ibask = ibask;
    f.FindLstn = FindLstn;
    f.ibsta = ibsta;
    f.ibcntl = ibcntl;
    f.ibln = ibln;
    return f;
}

}  // namespace fakegpib
