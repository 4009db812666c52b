// The closing-step table's rows of the enhanced data rate (items/edr/) plug-ins.
#include "tests/closingstep/ClosingRows.h"

namespace closingstep {

std::vector<ClosingRow> EdrRows() { return {}; }

}  // namespace closingstep
