// The calls a run makes on its serial port, timed inside the run where the
// program calls the system: its waits for the port's input (each together
// with the run's wake-up, one poll of the two descriptors), its writes, its
// reads that took bytes and those that found none, and its purges of the
// received bytes. The waits are the instrument's time: the command on its
// way, the instrument's answer, the reply on its way back and the waking of
// the run's thread. Only the thread that waits for the port is timed, and
// only its calls on the port it waits for.
#pragma once

#include <cstdint>

namespace benchrun {

struct PortCall {
    uint64_t count = 0;
    double seconds = 0;        // all of them
    double medianSeconds = 0;  // one, the median
};

struct PortCalls {
    PortCall waits, writes, dataReads, emptyReads, purges;
};

// Starts timing afresh the calls on the port of a run whose wake-up has
// this descriptor (CTelvanoApp::m_nRunStatus.Wake()); -1 times none. The
// run's first write, before its first wait, is not timed.
void TimePortCallsWith(int wakeDescriptor);
// The calls timed since.
PortCalls PortCallsSoFar();

}  // namespace benchrun
