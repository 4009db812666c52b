// Window messages to the main frame, shared by the program, Kitbase, the
// test items and the exporters.
#pragma once

#include "platform/wintypes.h"

// Asked by TestItems::AttTakenFromTable. Reply: 1 or 2 by the application's attenuation options, else 0.
constexpr UINT WM_TV_QUERY_ATTENUATION_SOURCE = WM_USER + 24;
