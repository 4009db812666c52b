// The sequences a folder offers: its sequence files by the names the
// operator sees and picks them by.
#pragma once

#include "platform/mfc.h"

namespace seqfiles {

// Every "*.seq" file of the folder (found without regard to case) that the
// name it is offered by opens: the file name upper-cased without its last
// ".SEQ", which "<folder>\<name>.SEQ" opens again. Of files whose names
// differ in case only, the one that name opens is offered, once. In the
// byte order of the file names; a folder that is missing or holds none
// gives none.
void ListNames(const CString& folder, CStringArray& names);

// The same for the files of any extension ("SEQ"): with keepExtension the
// names are the whole file names upper-cased, which open the file as they
// stand.
void ListNames(const CString& folder, const CString& extension, bool keepExtension, CStringArray& names);

}  // namespace seqfiles
