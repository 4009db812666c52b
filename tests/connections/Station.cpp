/*
 * Runs a step's bus exchange on the test's own thread and gathers what tests compare: message
 * boxes, trace text and bus traffic. Each fixture has a temporary folder that serves as
 * application directory and holds its ini and trace files until the fixture is destroyed. The
 * simulated bus is set up once per process instead, so its instruments and traffic log carry over
 * from one test to the next. A test opens the connections, fills the command lists and then calls
 * Step.
 */
#include "tests/connections/Station.h"

#include <dirent.h>
#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "platform/module.h"
#include "platform/profile.h"
#include "platform/strtable.h"

namespace station {

Station::Station() {
    platform::SetAppInstance(TV_THIS_MODULE());
    platform::SetUiLanguage(platform::Language::English);
    char dirTemplate[] = "/tmp/telvano-station-XXXXXX";
    folder = mkdtemp(dirTemplate);
    std::strncpy(Settings().m_szAppDirectory, folder.c_str(), sizeof Settings().m_szAppDirectory - 1);
    app.m_nRunStatus = RUN_RUNNING;
}

// Connections are closed before the folder goes, while app still exists. The error_code overload
// keeps a failed removal from throwing out of the destructor.
Station::~Station() {
    app.CloseConnections();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

StepEnd Station::Step(int timeoutMs) {
    seq.m_exchange.SendCommands();
    // NoReply covers more than a step without a query: a refused item and a failed write also end
    // here, so tests look at the failure state as well.
    if (!app.m_bAnswerExpected) return app.m_nRunStatus == RUN_STOP_REQUEST ? StepEnd::Stopped : StepEnd::NoReply;
    // Each reply the step awaits, with a time-out of its own.
    do {
        seq.m_exchange.ArmReceive();
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            // Checked before the deadline, so a stop request that coincides with the time-out is
            // reported as Stopped.
            if (app.m_nRunStatus == RUN_STOP_REQUEST) return StepEnd::Stopped;
            if (std::chrono::steady_clock::now() > deadline) return StepEnd::Timeout;
            if (seq.m_exchange.PollReply()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        seq.m_exchange.ReadReply();
        seq.m_exchange.LogAnswer();
    } while (seq.m_exchange.NextReplyAwaited());
    // Logged means only that the read was carried out. A read that failed or overflowed the buffer
    // ends here too, and shows in the run status or engine state.
    return StepEnd::Logged;
}

// Command and reply lists are left as they are; a case that needs other commands clears them
// itself.
void Station::FreshRunningStep() {
    host.Clear();
    app.m_nRunStatus = RUN_RUNNING;
    app.m_Document.ClearFailureNote(0);
    Link().m_bRefused = 0;
    Link().m_nFailedCount = 0;
    Link().m_nStepAction = STEP_CONTINUE;
}

bool Station::Eventually(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kHungMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The file is loaded before the entry is set, to keep earlier entries. A failed ASSERT_TRUE
// returns from this function only, and the calling test continues.
void Station::MapComPort(int number, const std::string& path) {
    platform::ProfileFile ini(folder + "/Telvano.ini");
    ini.Load();
    ini.Set("Serial Port Devices", "COM" + std::to_string(number), path);
    ASSERT_TRUE(ini.Save());
}

void Station::SetSerial(SerialPortConfig& port, int number, int termination) {
    port.m_bEnable = 1;
    port.m_nPort = static_cast<WORD>(number);
    port.m_nTermination = static_cast<int16_t>(termination);
    port.m_nBaudrate = 19200;
    port.m_nDataBits = 8;
    port.m_nStopBits = 1;
    port.m_nParity = 0;
    port.m_nProtocol = 0;
    port.m_nTimeout = 2;
}

std::vector<std::string> Station::Boxes() const {
    std::vector<std::string> texts;
    for (const auto& box : host.Boxes()) texts.push_back(box.text);
    return texts;
}

std::vector<std::string> Station::BoxesAtTheDutsEnd() {
    seq.ShowEndOfDut();
    return Boxes();
}

// Gives an empty string when no trace file was written.
std::string Station::TraceText() const {
    std::ifstream in(folder + "/TvoDebug.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> TraceFormatFaults(const std::string& trace) {
    // The bracket after the time stamp has a fixed width when it holds no number: 12 blanks, or "
    // (", six blanks, "---" and ")", which is 2 + 6 + 3 + 1 = 12 characters.
    static const std::regex line(
        R"((\d{3,}:\d{2}:\d{2}\.\d{3}\.\d|---:--:--\.---\.-)( {12}| \( *-?\d+\.\d{2}\)| \( {6}---\)))"
        R"( - -?\d+ \(-?\d+\) (GPIB  - Mestor:  |RS232 - Mestor:  |GPIB  - AUX[12]: |RS232 - AUX:  )(>>|<<) )"
        R"([^\x00-\x1F\x7F]*)");
    std::vector<std::string> faults;
    size_t at = 0;
    while (at < trace.size()) {
        // Only CR LF ends an entry. A lone line feed stays inside it and fails the match, as the
        // text part admits no control characters. For "a\r\nb", end is 1, the next entry starts at
        // 3, and "b" is reported as unended.
        const size_t end = trace.find("\r\n", at);
        if (end == std::string::npos) {
            faults.push_back(trace.substr(at));  // not ended by CR LF
            break;
        }
        std::string entry = trace.substr(at, end - at);
        if (!std::regex_match(entry, line)) faults.push_back(std::move(entry));
        at = end + 2;
    }
    return faults;
}

// The count includes the descriptor opendir holds during the scan, so compare two counts rather
// than rely on one. Returns -1 when the directory cannot be opened.
int OpenDescriptors() {
    int count = 0;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return -1;
    while (dirent* entry = readdir(dir))
        if (entry->d_name[0] != '.') ++count;
    closedir(dir);
    return count;
}

std::string ProfilePath(const char* name) { return std::string(TELVANO_CONNECTION_PROFILES) + "/" + name; }

// The simulated bus's folder (traffic log, generated profiles), removed when
// the test program ends.
struct BusFolder {
    std::string path;
    BusFolder() {
        char dirTemplate[] = "/tmp/telvano-gpibbus-XXXXXX";
        path = mkdtemp(dirTemplate);
    }
    ~BusFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

const std::string& BusFolderPath() {
    static BusFolder folder;
    return folder.path;
}

std::string g_trafficLog;

// The static initialiser runs on the first call only, so later calls cannot change the instruments
// or the log choice; they just load the adapter into another app. The variables must be set before
// that load.
bool BindSimulatedGpib(CTelvanoApp& app, const std::string& instruments, bool trafficLog) {
    const char* binDir = std::getenv("TELVANO_BIN_DIR");
    const std::string bin = binDir ? binDir : TELVANO_DEFAULT_BIN_DIR;
    // The simulated driver reads its instruments once, at its first call.
    static const bool environment = [&] {
        if (trafficLog) {
            g_trafficLog = BusFolderPath() + "/traffic.log";
            setenv("TELVANO_SIM_LOG", g_trafficLog.c_str(), 1);
        }
        setenv("TELVANO_SIM_GPIB", instruments.c_str(), 1);
        setenv("TELVANO_GPIB_LIBRARY", (bin + "/libsimgpib.so").c_str(), 1);
        return true;
    }();
    return environment && app.LoadGpibAdapter((bin + "/Busadapt1.so").c_str());
}

// Returns the log from the start of the process. To see one action's traffic, note the size
// beforehand and take the text after it.
std::string GpibTraffic() {
    std::ifstream in(g_trafficLog);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Text(unsigned id) { return platform::LoadString(platform::AppInstance(), id).str(); }

}  // namespace station
