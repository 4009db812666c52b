// The simulated bench of the GPIB tests: the test instruments on the
// simulated bus, the driver stand-ins for both adapters and the traffic log,
// set in the environment before an adapter or driver is first used.
//   20, 5, 6: the bench instrument; 11: the same, requesting service for
//   its replies; 7: an instrument that cannot be opened; every other
//   address: nobody.
#pragma once

#include <string>

#include "busadapt/GpibAdapter.h"
#include "platform/module.h"

namespace gpibtest {

constexpr int kInstrument = 20;
constexpr int kSecondInstrument = 5;
constexpr int kThirdInstrument = 6;
constexpr int kRequesting = 11;
constexpr int kUnopenable = 7;
constexpr int kNobody = 9;

class Bench {
public:
    // Set up once per process; driverOverride replaces both driver paths
    // (for the runs without a driver).
    static Bench& Get(const char* driverOverride = nullptr);

    // The whole traffic log so far, and whether it holds the line.
    std::string Log() const;
    bool Logged(const std::string& line) const;

    // The bench's folder goes with the process.
    ~Bench();

private:
    explicit Bench(const char* driverOverride);
    std::string m_folder;
    std::string m_log;
};

std::string BinDir();

// The sixteen calls of one adapter module and its notification, loaded from the start-up folder.
struct Adapter {
    explicit Adapter(const std::string& moduleName);
    ~Adapter();
    Adapter(const Adapter&) = delete;
    Adapter& operator=(const Adapter&) = delete;

    platform::Module* module = nullptr;
    GPIB_SendIFC_t SendIFC = nullptr;
    GPIB_SetRWLS_t SetRWLS = nullptr;
    GPIB_ibdev_t ibdev = nullptr;
    GPIB_ThreadIbsta_t ThreadIbsta = nullptr;
    GPIB_ThreadIberr_t ThreadIberr = nullptr;
    GPIB_ThreadIbcntl_t ThreadIbcntl = nullptr;
    GPIB_ibconfig_t ibconfig = nullptr;
    GPIB_ibonl_t ibonl = nullptr;
    GPIB_ibrsp_t ibrsp = nullptr;
    GPIB_ibrd_t ibrd = nullptr;
    GPIB_ibwrt_t ibwrt = nullptr;
    GPIB_ibask_t ibask = nullptr;
    GPIB_FindLstn_t FindLstn = nullptr;
    GPIB_ibsta_t ibsta = nullptr;
    GPIB_ibcntl_t ibcntl = nullptr;
    GPIB_ibln_t ibln = nullptr;
    GPIB_ibnotify_t ibnotify = nullptr;

    bool Failed() const { return (ThreadIbsta() & kGpibErr) != 0; }
    // Writes a command (with its line feed); true when the write succeeded.
    bool Write(int ud, const std::string& command);
    // Reads one reply; nothing when the read failed.
    std::string Read(int ud, int size = 256);
};

}  // namespace gpibtest
