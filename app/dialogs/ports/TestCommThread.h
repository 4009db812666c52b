// The port probe of the auxiliary serial-port dialog: a worker thread walks
// the serial ports the system lists, tries to open each for itself alone,
// and hands each name on, marked " *" when the port could not be opened.
// The worker never touches a control: what it finds goes to a callback that
// posts it to the user-interface thread. Stop ends it before the next port
// and waits for it, so the port step under way is the longest wait.
#pragma once

#include <atomic>
#include <functional>
#include <thread>

#include "platform/cstring.h"

class CTelvanoApp;

// Where the probe finds ports; both are called on the worker thread.
struct PortProbeSource {
    // The name of the port at index (0, 1, ...), false past the last.
    std::function<bool(int index, CString& name)> portName;
    // True when the named port opens exclusively (it is closed again at once).
    std::function<bool(const CString& name)> opens;
};

// The application's ports: its list of serial port names, each opened
// through the device the name maps to.
PortProbeSource AppPortSource(CTelvanoApp& app);

class TestCommThread {
public:
    // found: an entry for the list, "COM3" or "COM4 *"; reset: the list is
    // to be emptied first. Both are called on the worker thread.
    TestCommThread(PortProbeSource source, std::function<void()> reset, std::function<void(const CString&)> found);
    ~TestCommThread();  // stops and waits
    TestCommThread(const TestCommThread&) = delete;
    TestCommThread& operator=(const TestCommThread&) = delete;

    // Asks the worker to end before the next port or entry and waits for it.
    void Stop();
    // True until the walk over the ports is finished or stopped.
    bool IsRunning() const { return m_bRunning.load(); }

private:
    void Probe();

    PortProbeSource m_source;
    std::function<void()> m_reset;
    std::function<void(const CString&)> m_found;
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bRunning{true};
    std::thread m_thread;
};
