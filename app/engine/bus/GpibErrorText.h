// What a failed GPIB call's error number means, for the operator: the two
// adapters report the numbers of their drivers (NI-488.2 error codes on the
// first card, SICL error numbers on the second).
#pragma once

#include <cstdint>
#include <string>

// "ENOL, no listener at the address" for the card (1 or 2) and the number
// the adapter gave; a number without a meaning known here is given as it is.
// status: the call's status word, where it tells more (an NI-488.2 transfer
// aborted by its time-out, or by the device).
std::string GpibErrorText(int32_t card, int32_t error, int32_t status = 0);
