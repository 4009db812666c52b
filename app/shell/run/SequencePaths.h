// The sequence file names of the main frame: the path of the sequence the
// start-up work loads, and the name a loaded or saved sequence file is known
// by.
#pragma once

#include "platform/mfc.h"

struct AppSettings;

namespace seqpaths {

// Last Sequence Directory, "/", Last Sequence Loaded and ".SEQ"; a directory
// that is not absolute is taken relative to the start-up folder, an empty
// one is the start-up folder. Stored names and directories with "\" read
// as well.
CString StartupSequencePath(const AppSettings& settings);

// The path with the start-up folder, the sequence folder and the last
// sequence folder removed, every leading separator dropped, upper-cased,
// without its ".SEQ" and spelled with "/": composed with the folders again by
// StartupSequencePath, it names the same file at every start.
CString SequenceNameFromPath(const AppSettings& settings, const CString& path);

}  // namespace seqpaths
