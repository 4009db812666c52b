// Ids of the program's string-table texts about the GPIB adapter binding.
#pragma once

#include "platform/wintypes.h"

namespace gpibstr {

constexpr UINT IDS_GPIB_NOT_AVAILABLE = 61448;   // binding failed in the remote-port command
constexpr UINT IDS_GPIB_NO_SICL_DRIVER = 61450;  // Busadapt2 failed at start-up
constexpr UINT IDS_GPIB_NO_NI_DRIVER = 61451;    // Busadapt1 failed at start-up

}  // namespace gpibstr
