// The simulated GPIB bus of the run benchmarks, one for the whole process
// (the simulated driver reads its instruments once): the run tests' tester
// at 20, the demo tester at 21 and the auxiliary signal generator at 28.
#pragma once

#include <dlfcn.h>

#include <cstdlib>
#include <string>

#include "app/engine/TelvanoApp.h"
#include "tests/connections/Station.h"

namespace benchrun {

constexpr int kRunTester = 20;
constexpr int kDemoTester = 21;
constexpr int kGenerator = 28;

inline bool BindBenchBus(CTelvanoApp& app) {
    return station::BindSimulatedGpib(app, "20=" RUN_PROFILES "/run-mestor.profile:21=" SIM_PROFILES
                                           "/mestor.profile:28=" SIM_PROFILES "/generator.profile");
}

// The time the instruments of the simulated bus took to answer so far, in
// seconds (0 when the simulated driver is not loaded).
inline double SimulatedBusAnswerSeconds() {
    const char* bin = std::getenv("TELVANO_BIN_DIR");
    if (!bin) return 0;
    void* driver = ::dlopen((std::string(bin) + "/libsimgpib.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!driver) return 0;
    auto answer = reinterpret_cast<double (*)()>(::dlsym(driver, "simgpib_AnswerSeconds"));
    const double seconds = answer ? answer() : 0;
    ::dlclose(driver);
    return seconds;
}

}  // namespace benchrun
