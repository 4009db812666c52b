// What the hold item and the tests share: counts the item keeps in its
// module, which the tests reach through the one function it exports.
#pragma once

#include <atomic>

namespace runhold {

struct HoldState {
    std::atomic<int> arrivals{0};   // the runs that came to the item
    std::atomic<int> releases{0};   // the holds the test let go
    std::atomic<bool> holding{false};  // the item's step goes round now
};

}  // namespace runhold

// Exported by the item's module: its one state.
extern "C" runhold::HoldState* RunHoldState();
