// The item's closing step as the frame names it to the host (ItemFrame.h):
// the link's field that the host reads after every call of the item.
#include "kitbase/ItemFrame.h"

namespace kitbase {

void ItemFrameBase::ClosingStepFrom(int closingStep) { m_pLink->m_nClosingStep = closingStep > 0 ? closingStep : 0; }

bool ItemFrameBase::ClosingAfterFault() const { return m_pLink->m_bClosingAfterFault != 0; }

}  // namespace kitbase
