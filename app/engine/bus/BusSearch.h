// The remote-port dialog's search for the Mestor on the GPIB bus: every
// listener that answers on secondary address 0x60 is asked "*IDN?", and the
// first whose reply names the Mestor gives its primary address. Runs through
// a GPIB function table (the loaded adapter's, or a test's own).
#pragma once

#include "app/engine/bus/GpibFunctions.h"

namespace bussearch {

// Seconds each opened listener may take to answer: a silent one holds the
// search only briefly.
constexpr int kSearchTimeout = 3;

struct Outcome {
    enum Kind { kFound, kNotFound, kInterfaceError };
    Kind kind = kNotFound;
    int primaryAddress = -1;  // with kFound
};

// The table must be usable (GpibFunctions::Usable); board is the NI board index.
Outcome FindMestor(const GpibFunctions& gpib, int board);

}  // namespace bussearch
