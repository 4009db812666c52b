// The sequences a folder offers: its sequence files by the names the
// operator sees and picks them by, and the file a sequence is saved to.
#pragma once

#include <string>

#include "platform/filedialog.h"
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

// The path a sequence chosen to be saved under goes to: its name ends in one
// ".SEQ" (in any case; ".SEQ" is added to a name without it, and a second
// one, as a name typed over a selected stem gets, is dropped).
std::string SavePath(const std::string& chosen);

// Asks the operator for the file a sequence is saved to: the save dialog of
// the request, its answer given one ".SEQ", and, when that file is there
// already (its name in any case), whether to replace it (replaceQuestion,
// with %s for the file); No, the answer a Return gives, opens the dialog
// again. False when the operator cancelled.
bool AskSavePath(const platform::FileDialogRequest& request, const CString& replaceQuestion, std::string& path);

}  // namespace seqfiles
