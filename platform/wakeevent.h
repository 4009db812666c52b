// A wake-up for one waiting thread: any thread signals it, the waiter
// sleeps until it is signalled or its time is up. A signal given while
// nobody waits is kept for the next wait, so none is lost between a
// waiter's last look at its state and its wait. Its descriptor can be
// waited on together with others (a serial port's, for instance).
#pragma once

#include <cstdint>

namespace platform {

class WakeEvent {
public:
    WakeEvent();
    ~WakeEvent();
    WakeEvent(const WakeEvent&) = delete;
    WakeEvent& operator=(const WakeEvent&) = delete;

    void Signal();
    // Waits at most ms (0: only looks); true when signalled. The signal is
    // taken.
    bool Wait(int64_t ms);
    // Takes a signal that is there; true when there was one.
    bool Take();

    int Descriptor() const { return m_fd; }

private:
    int m_fd;
};

// Waits until fd has something to read or the event is signalled, at most
// ms. A signal is taken; true when the event woke the wait.
bool WaitForInputOrWake(int fd, WakeEvent& wake, int64_t ms);

}  // namespace platform
