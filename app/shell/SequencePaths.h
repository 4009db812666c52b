// The sequence file names of the main frame: the path of the sequence the
// start-up work loads, and the name a loaded or saved sequence file is known
// by.
#pragma once

#include "platform/mfc.h"

struct AppSettings;

namespace seqpaths {

// Last Sequence Directory, "\", Last Sequence Loaded and ".SEQ"; a directory
// that is not absolute is taken relative to the start-up folder.
CString StartupSequencePath(const AppSettings& settings);

// The path with the start-up folder, the sequence folder and the last
// sequence folder removed, one leading separator dropped, upper-cased and
// without ".SEQ".
CString SequenceNameFromPath(const AppSettings& settings, const CString& path);

}  // namespace seqpaths
