// The closing-step table's rows of the basic rate receiver plug-ins
// (items/br/: the bit error rate items and the interferer items).
#include "tests/closingstep/ClosingRows.h"

namespace closingstep {

std::vector<ClosingRow> BrReceiverRows() { return {}; }

}  // namespace closingstep
