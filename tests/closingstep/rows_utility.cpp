// The closing-step table's rows of the utility (items/utility/) plug-ins.
#include "tests/closingstep/ClosingRows.h"

namespace closingstep {

std::vector<ClosingRow> UtilityRows() { return {}; }

}  // namespace closingstep
