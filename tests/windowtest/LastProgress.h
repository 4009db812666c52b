// A wait's bound counted from the program's last progress, never from the
// wait's start. The test looks at what it can see of the program (where its
// run stands, the windows it shows, what it writes), as often as it likes;
// each change is progress, and the program stands still only once none has
// come for the whole bound. A slow machine makes a wait longer, never makes
// it fail; a hang fails within the bound after the last change, and the
// signs last seen say where the program stood. The run tests
// (tests/run/RunFixture.h), the benchmarks' runs (tests/bench/BenchRun.h)
// and every wait of the window tests (ProgramWindowTest.h) count their
// bounds with it. Signs is any value with ==.
#pragma once

#include <chrono>
#include <utility>

namespace windowtest {

template <typename Signs>
class LastProgress {
public:
    using Clock = std::chrono::steady_clock;

    explicit LastProgress(Signs signs = {}) : m_signs(std::move(signs)) {}

    // The signs now: a change from those seen last is progress.
    void Look(const Signs& now) {
        if (now == m_signs) return;
        m_signs = now;
        m_moved = Clock::now();
    }
    // Progress that the signs do not show (the test's own act, after which
    // it waits): the bound counts afresh from now.
    void Moved() { m_moved = Clock::now(); }
    // Whether nothing has changed for longer than the bound.
    bool StillFor(Clock::duration bound) const { return Clock::now() - m_moved > bound; }
    // The signs last seen: where the program stood.
    const Signs& Last() const { return m_signs; }

private:
    Signs m_signs;
    Clock::time_point m_moved = Clock::now();
};

}  // namespace windowtest
