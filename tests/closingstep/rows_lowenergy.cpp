// The closing-step table's rows of the low-energy (items/lowenergy/) plug-ins.
#include "tests/closingstep/ClosingRows.h"

namespace closingstep {

std::vector<ClosingRow> LowEnergyRows() { return {}; }

}  // namespace closingstep
