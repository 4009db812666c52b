/*
 * A scope guard: while the link is closing after a fault, the constructor copies its counters, its
 * failure note and both item blocks, and the destructor writes them back over whatever ran in
 * between.
 */
#include "kitbase/ClosingAfterFault.h"

#include <algorithm>

namespace kitbase {

ClosingAfterFaultHold::ClosingAfterFaultHold(SubModuleLink& link, const ItemBlocks& blocks)
    : m_link(link),
      m_held(link.m_bClosingAfterFault != 0),
      m_blocks(blocks),
      m_passed(link.m_nPassedCount),
      m_failed(link.m_nFailedCount),
      m_invalid(link.m_nInvalidCount) {
    if (!m_held) return;
    m_paramBefore.assign(blocks.param.begin(), blocks.param.end());
    m_resultsBefore.assign(blocks.results.begin(), blocks.results.end());
    m_note = link.m_strFailureNote;
    m_noteOfFailedRow = link.m_bNoteOfFailedRow;
}

ClosingAfterFaultHold::~ClosingAfterFaultHold() {
    // m_held is fixed at construction, so a fault that first arises inside the scope restores
    // nothing.
    if (!m_held) return;
    m_link.m_nPassedCount = m_passed;
    m_link.m_nFailedCount = m_failed;
    m_link.m_nInvalidCount = m_invalid;
    m_link.m_strFailureNote = m_note;
    m_link.m_bNoteOfFailedRow = m_noteOfFailedRow;
    std::copy(m_paramBefore.begin(), m_paramBefore.end(), m_blocks.param.begin());
    std::copy(m_resultsBefore.begin(), m_resultsBefore.end(), m_blocks.results.begin());
}

}  // namespace kitbase
