// The run status as the user interface and the sequencer thread share it:
// an atomic value, and every change of it wakes the sequencer wherever it
// waits (paused, or for a reply), so a Start, Step, Pause or Stop is seen
// at once instead of at the next look.
#pragma once

#include <atomic>

#include "platform/wakeevent.h"

class RunStatusCell {
public:
    explicit RunStatusCell(int value) : m_value(value) {}
    RunStatusCell(const RunStatusCell&) = delete;
    RunStatusCell& operator=(const RunStatusCell&) = delete;

    operator int() const { return m_value.load(); }
    int load() const { return m_value.load(); }
    RunStatusCell& operator=(int value) {
        m_value.store(value);
        m_wake.Signal();
        return *this;
    }
    bool compare_exchange_strong(int& expected, int desired) {
        return Woken(m_value.compare_exchange_strong(expected, desired));
    }
    bool compare_exchange_weak(int& expected, int desired) {
        return Woken(m_value.compare_exchange_weak(expected, desired));
    }

    // What the sequencer waits on.
    platform::WakeEvent& Wake() { return m_wake; }

private:
    bool Woken(bool changed) {
        if (changed) m_wake.Signal();
        return changed;
    }

    std::atomic<int> m_value;
    platform::WakeEvent m_wake;
};
