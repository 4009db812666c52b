// The simulated GPIB bus of the run benchmarks, one for the whole process
// (the simulated driver reads its instruments once): the run tests' tester
// at 20, the demo tester at 21 and the auxiliary signal generator at 28.
#pragma once

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "app/engine/app/TelvanoApp.h"
#include "tests/connections/Station.h"

namespace benchrun {

constexpr int kRunTester = 20;
constexpr int kDemoTester = 21;
constexpr int kGenerator = 28;

// The bus keeps no traffic log: its writes, one a line, would be counted
// as the station's time.
inline bool BindBenchBus(CTelvanoApp& app) {
    return station::BindSimulatedGpib(app,
                                      "20=" RUN_PROFILES "/run-mestor.profile:21=" SIM_PROFILES
                                      "/mestor.profile:28=" SIM_PROFILES "/generator.profile",
                                      false);
}

// The simulated bus's clocks, in seconds so far (0 when the simulated
// driver is not loaded): the time the run's calls spent in the driver,
// the instruments' answers included.
constexpr char kBusClock[] = "simgpib_BusSeconds";
// How long the instruments' replies waited, once ready, to be taken.
constexpr char kReplyWaitClock[] = "simgpib_ReplyWaitSeconds";

inline double SimulatedBusSeconds(const char* clock) {
    const char* bin = std::getenv("TELVANO_BIN_DIR");
    if (!bin) return 0;
    void* driver = ::dlopen((std::string(bin) + "/libsimgpib.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!driver) return 0;
    auto seconds = reinterpret_cast<double (*)()>(::dlsym(driver, clock));
    const double value = seconds ? seconds() : 0;
    ::dlclose(driver);
    return value;
}

}  // namespace benchrun
