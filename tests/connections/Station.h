// A test station: the application model with its settings in a temporary
// start-up folder, the sequencer's bus exchange, a recording run host, and
// a minimal driver loop that carries out the exchange of one step the way
// the sequencer's states do.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/engine/run/SequencerThread.h"
#include "app/engine/app/TelvanoApp.h"
#include "kitbase/SubModuleLink.h"
#include "platform/runhost.h"

namespace station {

// Where a step's exchange ended.
enum class StepEnd { NoReply, Logged, Timeout, Stopped };

// What a test waits for at most for something it expects (a reply, a byte,
// a state): long enough for any machine's pace, so that only a fault, never
// a busy machine, ends such a wait.
constexpr int kHungMs = 60000;

// What a message after which the run stops without recording its DUT ends with.
constexpr char kNotRecorded[] = "\nThe run was ended and the DUT not recorded.";

class Station : public ::testing::Test {
protected:
    Station();
    ~Station() override;

    // Send, then for each reply the step awaits: arm, poll until it is there
    // (or timeoutMs pass, or a stop request ends the wait), read and log. A
    // test that expects the time-out passes a short wait of its own.
    StepEnd Step(int timeoutMs = kHungMs);
    // A running first step that has neither refused nor failed yet, so that
    // a case of a table starts where the one before it did.
    void FreshRunningStep();
    // Polls until done() holds, at most kHungMs; false when it never did.
    static bool Eventually(const std::function<bool()>& done);

    // [Serial Port Devices] COM<number>=path in the folder's Telvano.ini.
    void MapComPort(int number, const std::string& path);
    // A serial record at 19200 baud, 8N1, no handshake, 2 s timeout.
    static void SetSerial(SerialPortConfig& port, int number, int termination);

    // The message boxes shown so far.
    std::vector<std::string> Boxes() const;
    // The same once the DUT's end has said what the run held for it (a
    // message that ended the run waits for it).
    std::vector<std::string> BoxesAtTheDutsEnd();
    std::string TraceText() const;

    SubModuleLink& Link() { return *app.m_pLink; }
    AppSettings& Settings() { return *app.m_pSettings; }

    platform::RecordingRunHost host;
    platform::ScopedRunHost hostScope{&host};
    std::string folder;
    CTelvanoApp app;
    SequencerThread seq{app};
};

// The lines of a trace that break its format: every entry is one line
// "<time stamp> - <item> (<step><tag><text>" ended by CR LF, with no control
// character in it. Empty when the whole trace keeps the format.
std::vector<std::string> TraceFormatFaults(const std::string& trace);

// Open descriptors of this process.
int OpenDescriptors();
// Binds the app's GPIB adapter (Busadapt1) over the simulated driver, with
// the given instruments ("ADDRESS=PROFILE:…"); the instruments are set up
// once per test program. Without a traffic log (benchmarks) the bus writes
// none: GpibTraffic() is then empty.
bool BindSimulatedGpib(CTelvanoApp& app, const std::string& instruments, bool trafficLog = true);
std::string ProfilePath(const char* name);
// A folder for the simulated bus's files, removed at the end of the program.
const std::string& BusFolderPath();
// The simulated bus's traffic log so far.
std::string GpibTraffic();
// The text of string id in the program's table (English).
std::string Text(unsigned id);

}  // namespace station
