// The one lock of a run: it guards the document's blocks and the link
// object's step data between the sequencer thread (which holds it while a
// test item prepares or evaluates a step and during the step-end bookkeeping)
// and the report replay on the user-interface thread. It is never held while
// the sequencer waits for the bus; and while its holder waits on the main
// window (a sent message or a message box from inside a test item) the
// lock is let go, so the window can draw the report meanwhile.
#pragma once

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/runhost.h"

class RunDataLock {
public:
    void lock();
    void unlock();
    bool try_lock();
    bool HeldByThisThread() const;

private:
    std::mutex m_mutex;
    std::atomic<std::thread::id> m_owner{};
};

// Wraps the installed run host while a run goes on: synchronous calls to the
// main window (messages sent, message boxes, dialogs) release the run data
// lock for their duration when the calling thread holds it; every other
// call passes straight through. It lives as long as the application object,
// so a thread that took it from the run host can always still call it.
class LockReleasingRunHost : public platform::RunHost {
public:
    explicit LockReleasingRunHost(RunDataLock& lock) : m_lock(lock) {}

    // Installs this host in front of the one installed (none: nothing to
    // wrap, nothing installed); user-interface thread, before a run starts.
    void Install();
    // Puts the wrapped host back (user-interface thread, after the run).
    void Uninstall();

    LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Post(UINT msg, WPARAM wParam, LPARAM lParam) override;
    int MessageBox(const std::string& text, const std::string& caption, UINT style) override;
    void Refresh() override;
    int RunDialog(platform::Dialog& dialog) override;
    void OpenWithDefaultApplication(const std::string& path) override;

private:
    RunDataLock& m_lock;
    platform::RunHost* m_inner = nullptr;
};
