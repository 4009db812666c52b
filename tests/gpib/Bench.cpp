/*
 * Makes a private folder under /tmp and sets environment variables that name the simulated
 * instruments, the traffic log in that folder and the driver libraries. An Adapter then opens a
 * module from the start-up folder and fills its function slots from the module's symbols. The two
 * meet only through the environment, so a test calls Bench::Get itself before it uses the bus. The
 * log file is how tests see what reached the instruments.
 */
#include "tests/gpib/Bench.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace gpibtest {

std::string BinDir() {
    const char* dir = std::getenv("TELVANO_BIN_DIR");
    return dir ? dir : TELVANO_DEFAULT_BIN_DIR;
}

// Only the first call's driverOverride takes effect, since the static bench is built then; later
// calls get the same bench whatever they pass.
Bench& Bench::Get(const char* driverOverride) {
    static Bench bench(driverOverride);
    return bench;
}

Bench::Bench(const char* driverOverride) {
    // mkdtemp writes the final name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char dirTemplate[] = "/tmp/telvano-gpib-XXXXXX";
    const char* dir = mkdtemp(dirTemplate);
    if (!dir) throw std::runtime_error("no temporary folder");
    m_folder = dir;
    m_log = m_folder + "/traffic.log";
    const std::string profiles = TELVANO_TEST_PROFILES;
    const std::string bench = profiles + "/bench.profile";
    const std::string instruments = std::to_string(kInstrument) + "=" + bench + ":" +
                                    std::to_string(kSecondInstrument) + "=" + bench + ":" +
                                    std::to_string(kThirdInstrument) + "=" + bench + ":" +
                                    std::to_string(kRequesting) + "=" + profiles + "/requesting.profile:" +
                                    std::to_string(kUnopenable) + "=" + profiles + "/unopenable.profile";
    setenv("TELVANO_SIM_GPIB", instruments.c_str(), 1);
    setenv("TELVANO_SIM_LOG", m_log.c_str(), 1);
    setenv("TELVANO_GPIB_LIBRARY", driverOverride ? driverOverride : (BinDir() + "/libsimgpib.so").c_str(), 1);
    setenv("TELVANO_SICL_LIBRARY", driverOverride ? driverOverride : (BinDir() + "/libsimsicl.so").c_str(), 1);
}

Bench::~Bench() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
}

// Reads the file anew on each call, so lines written since the last call are included; a log that
// does not exist yet gives an empty string.
std::string Bench::Log() const {
    std::ifstream in(m_log);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Bench::Logged(const std::string& line) const {
    std::istringstream lines(Log());
    std::string l;
    while (std::getline(lines, l)) {
        // The whole line has to match: "gpib,20 > LEVEL" is not found in "gpib,20 > LEVEL?".
        if (l == line) return true;
    }
    return false;
}

Adapter::Adapter(const std::string& moduleName) {
    std::string error;
    module = platform::Module::Open(BinDir() + "/" + moduleName + ".so", &error);
    if (!module) throw std::runtime_error(error);
    // The cast takes its type from the slot itself, so a slot's declaration in Bench.h alone
    // decides the signature. A missing symbol throws, ibnotify included.
    auto bind = [this](auto& slot, const char* name) {
        slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(module->Symbol(name));
        if (!slot) throw std::runtime_error(std::string("missing ") + name);
    };
    bind(SendIFC, "GPIB_SendIFC");
    bind(SetRWLS, "GPIB_SetRWLS");
    bind(ibdev, "GPIB_ibdev");
    bind(ThreadIbsta, "GPIB_ThreadIbsta");
    bind(ThreadIberr, "GPIB_ThreadIberr");
    bind(ThreadIbcntl, "GPIB_ThreadIbcntl");
    bind(ibconfig, "GPIB_ibconfig");
    bind(ibonl, "GPIB_ibonl");
    bind(ibrsp, "GPIB_ibrsp");
    bind(ibrd, "GPIB_ibrd");
    bind(ibwrt, "GPIB_ibwrt");
    bind(ibask, "GPIB_ibask");
    bind(FindLstn, "GPIB_FindLstn");
    bind(ibsta, "GPIB_ibsta");
    bind(ibcntl, "GPIB_ibcntl");
    bind(ibln, "GPIB_ibln");
    bind(ibnotify, "GPIB_ibnotify");
}

Adapter::~Adapter() { platform::Module::Close(module); }

bool Adapter::Write(int ud, const std::string& command) {
    std::string message = command + "\n";
    ibwrt(ud, message.data(), static_cast<int32_t>(message.size()));
    return !Failed();
}

std::string Adapter::Read(int ud, int size) {
    std::string buffer(static_cast<size_t>(size), '\0');
    ibrd(ud, buffer.data(), size);
    if (Failed()) return {};
    // The buffer is cut to the count of the read just made: "-3.5\n" leaves 5 of 256 characters.
    // Another bus call in between would replace that count.
    buffer.resize(static_cast<size_t>(ThreadIbcntl()));
    return buffer;
}

}  // namespace gpibtest
