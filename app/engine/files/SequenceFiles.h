// The sequences a folder offers: its sequence files by the names the
// operator sees and picks them by.
#pragma once

#include "platform/mfc.h"

namespace seqfiles {

// Every "*.seq" file of the folder (found without regard to case),
// upper-cased with ".SEQ" removed, in the byte order of the file names.
// A folder that is missing or holds none gives none.
void ListNames(const CString& folder, CStringArray& names);

}  // namespace seqfiles
