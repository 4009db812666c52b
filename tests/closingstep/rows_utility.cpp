// The closing-step table's rows of the utility (items/utility/) plug-ins.
//
// None: the remark item sends nothing, and the end item, which leaves the
// test mode, is never sent to a closing step (nor is the initialisation
// item, items/init/, which only asks the tester who it is).
#include "tests/closingstep/ClosingRows.h"

namespace closingstep {

std::vector<ClosingRow> UtilityRows() { return {}; }

}  // namespace closingstep
