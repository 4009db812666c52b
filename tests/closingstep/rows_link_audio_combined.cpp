// The closing-step table's rows of the link, audio and combined (items/link/, items/audio/, items/combined/) plug-ins.
#include "tests/closingstep/ClosingRows.h"

namespace closingstep {

std::vector<ClosingRow> LinkAudioCombinedRows() { return {}; }

}  // namespace closingstep
