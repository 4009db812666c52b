// A GPIB function table of the test's own for the remote port's bus search:
// the listeners it reports, what each answers to "*IDN?", and every call
// made, in order. One bus per test program at a time (the table holds plain
// function pointers).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/engine/bus/GpibFunctions.h"

namespace fakegpib {

struct Bus {
    int ownAddress = 0;
    bool ifcFails = false;
    std::vector<uint16_t> listeners;           // as FindLstn reports them
    std::map<int, std::string> identities;     // primary address -> reply
    std::vector<std::string> calls;            // "SendIFC 0", "ibdev 20,96,3", "ibwrt 20 *IDN?", ...
    std::function<void()> onFirstCall;         // runs at the first call
};

// The bus the table's functions work on, reset for each test.
Bus& Current();
void Reset();
// The sixteen functions over Current().
GpibFunctions Table();

}  // namespace fakegpib
