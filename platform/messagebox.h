// Operator message boxes: see platform/runhost.h, which carries them.
#pragma once

#include "platform/runhost.h"

namespace platform {

// A box with a text of the program's own table.
int AppMessageBox(UINT id);

}  // namespace platform
