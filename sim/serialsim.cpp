// serialsim: an instrument profile served on a pseudo-terminal, for trying
// the program's serial channels by hand. Prints the device to map to a COM
// number ([Serial Port Devices] in Telvano.ini) and answers until stopped;
// then it lists the commands it was sent on standard error, so that a run
// tried by hand shows what reached the instrument.
//
//   serialsim PROFILE [hci]
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "sim/PtyInstrument.h"

namespace {

volatile sig_atomic_t g_stop = 0;

void OnSignal(int) { g_stop = 1; }

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || (argc == 3 && std::strcmp(argv[2], "hci") != 0)) {
        std::fprintf(stderr, "usage: %s PROFILE [hci]\n", argv[0]);
        return 2;
    }
    std::string error;
    auto profile = sim::Profile::Load(argv[1], &error);
    if (!profile) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    sim::PtyInstrument instrument(*profile, argc == 3 ? sim::PtyInstrument::Framing::Hci
                                                      : sim::PtyInstrument::Framing::Text);
    if (!instrument.Start(&error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", instrument.DevicePath().c_str());
    std::fflush(stdout);
    signal(SIGINT, OnSignal);
    signal(SIGTERM, OnSignal);
    while (!g_stop) pause();
    for (const std::string& command : instrument.Received()) std::fprintf(stderr, "%s\n", command.c_str());
    return 0;
}
