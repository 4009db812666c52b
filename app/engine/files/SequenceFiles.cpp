#include "app/engine/files/SequenceFiles.h"

#include "platform/findfile.h"
#include "platform/paths.h"

namespace seqfiles {

void ListNames(const CString& folder, CStringArray& names) {
    for (const WIN32_FIND_DATA& file : platform::FindFiles(platform::ResolvePath(folder.str()), "*.seq")) {
        CString name = file.cFileName;
        name.MakeUpper();
        name.Replace(".SEQ", "");
        names.Add(name);
    }
}

}  // namespace seqfiles
