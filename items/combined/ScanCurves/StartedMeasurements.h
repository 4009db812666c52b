// The tester's measurements a pass of a combined test set has started and
// not yet aborted, by their names in the tester's commands ("POW:MPR"). Its
// steps abort each one as they always have; the closing step aborts those
// that are still running when something ended the pass early, and no other:
// a measurement this pass never started is left as it is. An abort counts
// once the tester has taken the step that sends it: one whose write failed,
// or whose reply was lost, leaves its measurement running for the closing.
#pragma once

#include <vector>

namespace combined {

class StartedMeasurements {
public:
    // A pass forgets what an earlier one started (its step 0).
    void Clear() {
        m_running.clear();
        m_aborting.clear();
    }
    // The step starts it ("INIT:POW:MPR", a trace read); again is once.
    void Started(const char* measurement);
    // Whether it runs; the caller then queues its abort, which counts once
    // the step is taken (the same step sent again queues it again).
    bool Stop(const char* measurement);
    // The step was taken (its evaluation came): the aborts it sent are done.
    void Taken();
    // Every one still running, in the order started, each taken as aborted.
    std::vector<const char*> StopAll();

private:
    std::vector<const char*> m_running;
    // Those whose abort the step under way sends.
    std::vector<const char*> m_aborting;
};

}  // namespace combined
