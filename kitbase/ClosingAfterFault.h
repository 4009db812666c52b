// After a fault the closing judges and counts nothing. An item runs its
// closing steps after something ended it early (the link's
// m_bClosingAfterFault: a refusal, a lost reply, a walk that ran out, the
// stop at the first failed result, a Stop): the steps between the fault and
// the closing did not run, and the first cause is the one counted and
// noted. The host holds this around every evaluation of the item while it
// runs such a closing, as it holds a refusal (Refusal.h), so no item has to
// remember it: what the call counted is taken back, the item's blocks (the
// run's parameter block and the measurement block) stand as they stood
// before the call, and a failure note the call left is dropped. The item
// chooses only what its closing sends (ItemFrameBase::ClosingAfterFault).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "kitbase/SubModuleLink.h"

namespace kitbase {

// The blocks an evaluation of the item gets: the run's copy of its
// parameter block and its measurement block.
struct ItemBlocks {
    std::span<uint8_t> param;
    std::span<uint8_t> results;
};

class ClosingAfterFaultHold {
public:
    // Outside a closing after a fault the hold keeps nothing and puts
    // nothing back.
    ClosingAfterFaultHold(SubModuleLink& link, const ItemBlocks& blocks);
    ~ClosingAfterFaultHold();
    ClosingAfterFaultHold(const ClosingAfterFaultHold&) = delete;
    ClosingAfterFaultHold& operator=(const ClosingAfterFaultHold&) = delete;

private:
    SubModuleLink& m_link;
    const bool m_held;
    const ItemBlocks m_blocks;
    std::vector<uint8_t> m_paramBefore, m_resultsBefore;
    int m_passed, m_failed, m_invalid;
    CString m_note;
    BYTE m_noteOfFailedRow = 0;
};

}  // namespace kitbase
