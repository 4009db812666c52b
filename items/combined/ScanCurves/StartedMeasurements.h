// The tester's measurements a pass of a combined test set has started and
// not yet aborted, by their names in the tester's commands ("POW:MPR"). Its
// steps abort each one as they always have; the closing step aborts those
// that are still running when something ended the pass early, and no other:
// a measurement this pass never started is left as it is.
#pragma once

#include <vector>

namespace combined {

class StartedMeasurements {
public:
    // A pass forgets what an earlier one started (its step 0).
    void Clear() { m_running.clear(); }
    // The step starts it ("INIT:POW:MPR", a trace read); again is once.
    void Started(const char* measurement);
    // Whether it runs; it is then taken as aborted, the caller queuing the
    // abort.
    bool Stop(const char* measurement);
    // Every one still running, in the order started, each taken as aborted.
    std::vector<const char*> StopAll();

private:
    std::vector<const char*> m_running;
};

}  // namespace combined
