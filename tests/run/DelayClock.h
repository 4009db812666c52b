// The run's clock for a run against a tester on a pseudo-terminal: virtual,
// it moves only while the sequencer waits out a step delay (and, while
// `alsoWhileAwaiting` says so, while it waits for a reply), so the items'
// waits and walks take no real time and no reply that does come can be late,
// whatever the machine's pace. Installed for the object's life.
#pragma once

#include <atomic>
#include <chrono>
#include <thread>

#include "app/engine/app/TelvanoApp.h"
#include "platform/clock.h"

namespace runtest {

class DelayClock {
public:
    explicit DelayClock(CTelvanoApp& app) : m_app(app) {
        platform::SetVirtualClock(&m_clock);
        m_ticker = std::thread([this] { Tick(); });
    }
    ~DelayClock() {
        m_stop = true;
        m_ticker.join();
        platform::SetVirtualClock(nullptr);
    }
    DelayClock(const DelayClock&) = delete;
    DelayClock& operator=(const DelayClock&) = delete;

    // Only for a tester that answers no more (silent, hung up, holding the
    // line with its XOFF): the tester's replies take real time, and a clock
    // that moves while one is on its way runs a busy machine's reply past
    // its time-out.
    std::atomic<bool> alsoWhileAwaiting{false};

    // Moves the run's clock by hand, without waking the run: a wait under
    // way ends only by what it waits for (or its own bound, in real time),
    // and the loop then finds the time gone, as one that a busy machine
    // runs again only late does.
    void Advance(DWORD ms) { m_clock.Advance(ms); }

private:
    void Tick() {
        while (!m_stop) {
            const int state = m_app.m_nEngineState;
            if (state == SEQ_DELAY || (alsoWhileAwaiting && state == SEQ_POLL)) {
                m_clock.Advance(100);
                m_app.m_nRunStatus.Wake().Signal();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    CTelvanoApp& m_app;
    platform::VirtualClock m_clock{1000};
    std::atomic<bool> m_stop{false};
    std::thread m_ticker;
};

}  // namespace runtest
