// The DUT's power-control state words as the tester reports them, their
// codes in the measurement block and the report's texts for the codes.
#pragma once

#include <cstdint>

namespace levelstepping {

constexpr int32_t kUndefinedStatus = -1;

// A word of the enhanced state reply ("ENH:PCON:STAT?"); an unknown word,
// or none, is undefined.
int32_t EnhancedStatusCode(const char* word);
// The word of the legacy state reply ("PCON:STAT?").
int32_t LegacyStatusCode(const char* word);
// The report's text for a code; every unknown code reads "undefined".
const char* StatusText(int32_t code);

}  // namespace levelstepping
