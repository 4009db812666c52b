// Operator message boxes: see platform/runhost.h, which carries them.
#pragma once

#include "platform/runhost.h"
