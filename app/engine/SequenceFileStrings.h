// Ids of the program's string-table texts that the sequence files show
// (an allocation failure shows the run's text, runstr::IDS_ALLOCATION_ERROR).
#pragma once

#include "platform/wintypes.h"

namespace seqstr {

constexpr UINT IDS_SEQUENCE_WRITE_ERROR = 69;   // "Error while writing the sequence file !"
constexpr UINT IDS_SEQUENCE_READ_ERROR = 71;    // "Error while reading the sequence file !"
constexpr UINT IDS_SEQUENCE_INCOMPLETE = 77;    // "Impossible to load the sequence completly !"

}  // namespace seqstr
